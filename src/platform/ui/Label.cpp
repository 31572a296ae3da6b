/*
 * Parses colour tags, measures and wraps UTF-8 text, and splits it into coloured runs. A label
 * first wraps its text with the tags left in, and colorRuns then removes them, so a colour carries
 * on across inserted line breaks. colorTagAt is the one place that decides what a tag is;
 * measuring, wrapping and colouring all rely on it and so agree on which bytes take no width.
 */
#include "platform/ui/Label.h"

#include <algorithm>

#include "platform/Fields.h"
#include "platform/Text.h"
#include "platform/Transform.h"

namespace platform::ui {

namespace {
int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool isWide(char32_t cp) {
    return (cp >= 0x1100 && cp <= 0x115F) || (cp >= 0x2E80 && cp <= 0xA4CF) || (cp >= 0xAC00 && cp <= 0xD7A3) ||
           (cp >= 0xF900 && cp <= 0xFAFF) || (cp >= 0xFE30 && cp <= 0xFE4F) || (cp >= 0xFF00 && cp <= 0xFF60) ||
           (cp >= 0xFFE0 && cp <= 0xFFE6);
}
}  // namespace

std::size_t colorTagAt(std::string_view text, std::size_t pos, Color* color) {
    if (pos >= text.size() || text[pos] != '[') return 0;
    if (text.substr(pos, 3) == "[-]") return 3;
    // The length test comes first, because the closing bracket is read seven bytes after the
    // opening one.
    if (pos + 8 > text.size() || text[pos + 7] != ']') return 0;
    int v[6];
    for (int i = 0; i < 6; ++i) {
        v[i] = hexValue(text[pos + 1 + static_cast<std::size_t>(i)]);
        if (v[i] < 0) return 0;
    }
    // Each pair of digits is one channel: in "[ff8000]" the red is 15 * 16 + 15 = 255, giving 1.0,
    // and the green is 8 * 16 + 0 = 128, giving about 0.5.
    if (color) {
        *color = Color(static_cast<float>(v[0] * 16 + v[1]) / 255.0f, static_cast<float>(v[2] * 16 + v[3]) / 255.0f,
                       static_cast<float>(v[4] * 16 + v[5]) / 255.0f, 1.0f);
    }
    return 8;
}

std::string stripColorTags(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) {
        if (const std::size_t n = colorTagAt(text, pos)) {
            pos += n;
            continue;
        }
        out.push_back(text[pos++]);
    }
    return out;
}

// Keeps a stack of colours with `base` at the bottom, which a surplus "[-]" cannot remove.
// "a[ff0000]b[-]c" gives "a" in base, "b" in red and "c" in base again. Empty stretches make no
// run.
std::vector<TextRun> colorRuns(std::string_view text, const Color& base, bool encoding) {
    std::vector<TextRun> runs;
    std::vector<Color> stack{base};
    std::string current;
    auto flush = [&] {
        if (!current.empty()) runs.push_back({std::move(current), stack.back()});
        current.clear();
    };
    for (std::size_t pos = 0; pos < text.size();) {
        Color c;
        if (encoding) {
            if (const std::size_t n = colorTagAt(text, pos, &c)) {
                // The collected text belongs to the colour before the tag, so it must be flushed
                // before the stack changes.
                flush();
                if (n == 3) {
                    if (stack.size() > 1) stack.pop_back();
                } else {
                    // A tag carries no alpha; the base alpha keeps a faded label faded throughout.
                    c.a = base.a;
                    stack.push_back(c);
                }
                pos += n;
                continue;
            }
        }
        utf8Append(current, utf8Next(text, pos));
    }
    flush();
    return runs;
}

const Font& Font::standard() {
    static const Font font;
    return font;
}

float Font::advance(char32_t cp) const {
    if (cp == U'\n') return 0.0f;
    return isWide(cp) ? 1.0f : 0.5f;
}

float Font::measure(std::string_view text, bool encoding) const {
    float widest = 0.0f;
    float line = 0.0f;
    for (std::size_t pos = 0; pos < text.size();) {
        if (encoding) {
            if (const std::size_t n = colorTagAt(text, pos)) {
                pos += n;
                continue;
            }
        }
        const char32_t cp = utf8Next(text, pos);
        if (cp == U'\n') {
            widest = std::max(widest, line);
            line = 0.0f;
            continue;
        }
        line += advance(cp);
    }
    return std::max(widest, line);
}

// Fills a line greedily and looks back to its last space when a character does not fit. With width
// 3, "aaa bbb" reaches 3.0 after the second "b"; the third one moves "bb" to a new line, giving
// "aaa" and "bbb".
std::string Font::WrapText(std::string_view text, float width, int maxLines, bool encoding) const {
    const bool limited = width > 0.0f;
    std::vector<std::string> lines;
    std::string line;
    float lineWidth = 0.0f;
    std::size_t lastSpace = std::string::npos;  // byte index of the line's last space
    float afterSpace = 0.0f;                    // advances after that space

    auto newLine = [&](std::string rest, float restWidth) {
        lines.push_back(std::move(line));
        line = std::move(rest);
        lineWidth = restWidth;
        lastSpace = std::string::npos;
        afterSpace = 0.0f;
    };

    for (std::size_t pos = 0; pos < text.size();) {
        if (encoding) {
            if (const std::size_t n = colorTagAt(text, pos)) {
                // A tag adds bytes but no width, so lastSpace is a byte index while lineWidth
                // counts advances.
                line.append(text.substr(pos, n));
                pos += n;
                continue;
            }
        }
        const char32_t cp = utf8Next(text, pos);
        if (cp == U'\n') {
            newLine({}, 0.0f);
            continue;
        }
        const float adv = advance(cp);
        // An empty line takes its first character even if that alone is too wide; otherwise it
        // would break without getting any further.
        if (limited && lineWidth > 0.0f && lineWidth + adv > width) {
            if (cp == U' ') {
                newLine({}, 0.0f);
                continue;
            }
            if (lastSpace != std::string::npos) {
                std::string rest = line.substr(lastSpace + 1);
                line.resize(lastSpace);
                newLine(std::move(rest), afterSpace);
                // The moved part may still leave no room. With width 1, a space, "a" and a wide
                // character end as an empty line, "a" and the wide character.
                if (lineWidth > 0.0f && lineWidth + adv > width) newLine({}, 0.0f);
            } else {
                newLine({}, 0.0f);
            }
        }
        if (cp == U' ') {
            lastSpace = line.size();
            afterSpace = 0.0f;
        } else if (lastSpace != std::string::npos) {
            afterSpace += adv;
        }
        utf8Append(line, cp);
        lineWidth += adv;
    }
    lines.push_back(std::move(line));
    // Tags on the dropped lines go with them.
    if (maxLines > 0 && lines.size() > static_cast<std::size_t>(maxLines)) lines.resize(static_cast<std::size_t>(maxLines));
    return join(lines, "\n");
}

void Label::fields(Fields& f) {
    Base::fields(f);
    f("text", text_);
    f("supportEncoding", supportEncoding);
    f("symbols", symbols);
    f("maxLineCount", maxLineCount);
    f("lineWidth", lineWidth);
    f("font", fontName);
}

void Label::setText(const std::string& text) {
    text_ = text;
    // Runs after the text is stored, also when it equals the old one.
    if (onTextSet) onTextSet(text_);
}

float Label::fontSize() const { return transform().localScale().x; }

// A lineWidth of 300 at font size 20 gives 15, room for 30 narrow characters. The 0 returned for
// an unusable size means no limit to WrapText. The negated test also catches a NaN size.
float Label::wrapWidth() const {
    const float size = fontSize();
    if (lineWidth <= 0 || !(size > 0.0f)) return 0.0f;
    return static_cast<float>(lineWidth) / size;
}

std::string Label::wrap(std::string_view text, int maxLines, bool encoding) const {
    return font().WrapText(text, wrapWidth(), maxLines, encoding);
}

std::string Label::processedText() const { return wrap(text_, maxLineCount, supportEncoding); }

std::vector<TextRun> Label::runs() const { return colorRuns(processedText(), color_, supportEncoding); }

std::size_t Label::length() const { return utf8Length(text_); }

}  // namespace platform::ui
