/*
 * Records the drawing calls of a frame and works out button clicks from a pointer sampled once per
 * frame. beginFrame must run before the GUI calls, because button() reads the press state it
 * leaves, and endFrame after them, to publish the record as the last frame's. All of it shares one
 * state, which the reset hook replaces as a whole.
 */
#include "platform/render/GUI.h"

#include "platform/Log.h"
#include "platform/Process.h"
#include "platform/device/Screen.h"

namespace platform {
namespace {

struct GuiState {
    GUI::PointerSource source;
    std::vector<GuiCommand> current;
    std::vector<GuiCommand> last;
    bool wasHeld = false;
    Vector2 pressAt{0.0f, 0.0f};  // GUI coordinates
    bool pressActive = false;
    bool released = false;  // a press ended in this frame
    Vector2 releaseAt{0.0f, 0.0f};
};

GuiState& state() {
    static GuiState s;
    return s;
}

ResetHook guiReset("GUI", [] { state() = GuiState{}; });

// Flips y from lower left to top left: on a screen 600 high, y 580 becomes 20.
Vector2 toGui(const Vector2& screen) { return {screen.x, static_cast<float>(Screen::height()) - screen.y}; }

}  // namespace

void GUI::drawTexture(const Rect& rect, Texture* texture) {
    if (!texture) {
        Log::once("platform.gui.nullTexture", LogLevel::Warning, "GUI: drawing without a texture is skipped");
        return;
    }
    GuiCommand c;
    c.kind = GuiCommand::Kind::Texture;
    c.rect = rect;
    c.texture = Ref<Texture>(texture);
    state().current.push_back(std::move(c));
}

void GUI::label(const Rect& rect, const std::string& text) {
    GuiCommand c;
    c.kind = GuiCommand::Kind::Label;
    c.rect = rect;
    c.text = text;
    state().current.push_back(std::move(c));
}

bool GUI::button(const Rect& rect, const std::string& text) {
    GuiCommand c;
    c.kind = GuiCommand::Kind::Button;
    c.rect = rect;
    c.text = text;
    state().current.push_back(std::move(c));
    const GuiState& s = state();
    // Both ends must lie in the rectangle, so dragging onto or off a button does not click it. The
    // released flag is not consumed, so overlapping buttons can both answer true.
    return s.released && rect.contains(s.pressAt) && rect.contains(s.releaseAt);
}

const std::vector<GuiCommand>& GUI::lastFrame() { return state().last; }

void GUI::hostSetPointerSource(PointerSource source) { state().source = std::move(source); }

void GUI::beginFrame() {
    GuiState& s = state();
    s.current.clear();
    s.released = false;
    const GuiPointer p = s.source ? s.source() : GuiPointer{};
    const Vector2 at = toGui(p.position);
    if (p.held && !s.wasHeld) {
        // Set on the change to held alone, so pressAt keeps the starting point however far the
        // pointer then moves.
        s.pressActive = true;
        s.pressAt = at;
    } else if (!p.held && s.wasHeld && s.pressActive) {
        s.pressActive = false;
        s.released = true;
        s.releaseAt = at;
    }
    // Updated last, since the tests above compare this sample with the previous frame's.
    s.wasHeld = p.held;
}

void GUI::endFrame() {
    GuiState& s = state();
    // Swapping hands over the finished record without copying it; the clear then drops the older
    // one that came back.
    s.last.swap(s.current);
    s.current.clear();
}

}  // namespace platform
