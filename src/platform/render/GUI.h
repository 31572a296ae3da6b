#pragma once
// Immediate-mode drawing from the components' GUI steps (once per frame, after the late steps and
// the pointer routing). Rectangles are pixels with the origin at the top left and y down.
// Headless the calls of a frame are recorded as that frame's drawing.
#include <functional>
#include <string>
#include <vector>

#include "platform/Object.h"
#include "platform/math.h"
#include "platform/render/Rect.h"
#include "platform/render/Texture.h"

namespace platform {

struct GuiCommand {
    enum class Kind { Texture, Label, Button };
    Kind kind = Kind::Texture;
    Rect rect;
    Ref<Texture> texture;
    std::string text;
};

// The primary pointer as the input service sees it this frame: mouse button 0 or touch 0.
struct GuiPointer {
    bool held = false;
    Vector2 position{0.0f, 0.0f};  // screen pixels, origin at the lower left
};

class GUI {
public:
    // A null texture draws nothing (logged once).
    static void drawTexture(const Rect& rect, Texture* texture);
    static void label(const Rect& rect, const std::string& text);
    // True once, in the GUI step of the frame in which a press that began inside the rectangle
    // is released inside it.
    static bool button(const Rect& rect, const std::string& text);

    // What the GUI steps drew in the last rendered frame; the window draws it, tests read it.
    static const std::vector<GuiCommand>& lastFrame();

    // --- host, input service and tests ---
    // Read once per frame before the GUI steps; without one no press is ever seen.
    using PointerSource = std::function<GuiPointer()>;
    static void hostSetPointerSource(PointerSource source);

    // --- the frame loop ---
    static void beginFrame();  // before the GUI steps: samples the pointer, starts a new record
    static void endFrame();    // after them: the record becomes the last frame's
};

}  // namespace platform
