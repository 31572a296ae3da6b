#pragma once
// Labels: UTF-8 text with colour tags, wrapped by a deterministic font metric.
//
// Colour tags: "[rrggbb]" (six hex digits, either case) colours the text after it and "[-]" goes
// back to the colour before. With encoding on they are not drawn and take no width; with it off,
// or for a "[" that starts no valid tag, they are plain text.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/Widget.h"

namespace platform::ui {

// The length in bytes of the colour tag starting at byte `pos`, 0 when none starts there.
// For "[rrggbb]" the colour is written to `color` (alpha 1) when given.
std::size_t colorTagAt(std::string_view text, std::size_t pos, Color* color = nullptr);
std::string stripColorTags(std::string_view text);

struct TextRun {
    std::string text;
    Color color;
    bool operator==(const TextRun&) const = default;
};
// The text as drawn: runs of one colour each, tags removed with encoding on. Newlines stay in the runs.
std::vector<TextRun> colorRuns(std::string_view text, const Color& base, bool encoding);

// Advances in units of the font size: 0.5 for a code point below U+1100, 1 for wide (East Asian)
// code points, 0 for a newline and, with encoding, for colour tags.
class Font {
public:
    static const Font& standard();

    float advance(char32_t cp) const;
    // The widest line.
    float measure(std::string_view text, bool encoding) const;
    // Line breaks inserted so each line's advances sum to at most `width` (0 or less: no limit):
    // at the line's last space that fits (the space is dropped), else inside the word. Newlines
    // are kept; with `maxLines` > 0 the lines past it are dropped; tags stay in the answer. The
    // answer is valid UTF-8 (invalid bytes read as U+FFFD).
    std::string WrapText(std::string_view text, float width, int maxLines, bool encoding) const;
};

class Label : public Widget {
    PLATFORM_COMPONENT(Label, Widget)
public:
    bool supportEncoding = true;
    bool symbols = true;   // symbol replacement switch; no symbols are defined
    int maxLineCount = 0;  // 0: unlimited
    int lineWidth = 0;     // UI units; 0: unlimited
    std::string fontName;

    void fields(Fields& f) override;

    const std::string& text() const { return text_; }
    void setText(const std::string& text);

    const Font& font() const { return Font::standard(); }
    // The local scale's x.
    float fontSize() const;
    // The wrap width in font units: line width / font size; 0 when either is 0 or less.
    float wrapWidth() const;
    // `text` wrapped for this label's width.
    std::string wrap(std::string_view text, int maxLines, bool encoding) const;
    // The text as drawn: wrapped to the label's width and line count.
    std::string processedText() const;
    std::vector<TextRun> runs() const;
    // Code points of the text.
    std::size_t length() const;

    // Test hook: called with every text written.
    std::function<void(const std::string&)> onTextSet;

private:
    std::string text_;
};

}  // namespace platform::ui
