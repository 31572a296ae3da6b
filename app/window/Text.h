#pragma once
// Text through SDL2_ttf: lines of coloured runs rendered once into a texture and kept while they
// are drawn. DejaVu Sans for most text; code points it lacks (Chinese) come from a CJK font.
#include <memory>
#include <string>
#include <vector>

#include "Gl.h"
#include "platform/ui/Label.h"

namespace app::window {

struct TextBlock {
    GLuint texture = 0;
    int width = 0;
    int height = 0;
};

class Text {
public:
    explicit Text(Gl& gl);
    ~Text();
    Text(const Text&) = delete;
    Text& operator=(const Text&) = delete;

    // Runs may hold newlines. None when nothing can be drawn (no font, empty text).
    const TextBlock* render(const std::vector<platform::ui::TextRun>& runs, int pixelSize);
    // Drops the blocks not drawn since the last call.
    void endFrame();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace app::window
