/*
 * Turns window events into engine input, passing each one straight to InputFeed. The only state is
 * the window and drawable sizes, which start at 0, so resize must be called before the first
 * pointer or finger event for positions to come out right.
 */
#include "Events.h"

#include "KeyNames.h"
#include "platform/input/Input.h"

namespace app::window {

namespace {

using platform::InputFeed;

constexpr int kMouseContact = 0;
// Finger contacts run from 1000 to 66535, so they never meet the mouse's contact 0.
constexpr int kFingerContacts = 1000;

}  // namespace

void EventFeed::resize(int windowWidth, int windowHeight, int drawableWidth, int drawableHeight) {
    windowWidth_ = windowWidth;
    windowHeight_ = windowHeight;
    width_ = drawableWidth;
    height_ = drawableHeight;
}

// Scales, then flips y. With an 800x600 window and a 1600x1200 drawable, point (100, 50) becomes
// (200, 1100). A zero window size falls back to scale 1 instead of dividing by zero.
glm::vec2 EventFeed::toEngine(int x, int y) const {
    const float sx = windowWidth_ > 0 ? static_cast<float>(width_) / static_cast<float>(windowWidth_) : 1.0f;
    const float sy = windowHeight_ > 0 ? static_cast<float>(height_) / static_cast<float>(windowHeight_) : 1.0f;
    return {static_cast<float>(x) * sx, static_cast<float>(height_) - static_cast<float>(y) * sy};
}

void EventFeed::mouseMove(int x, int y, bool leftHeld) {
    const glm::vec2 p = toEngine(x, y);
    InputFeed::mouseMove(p.x, p.y);
    // The contact exists only between press and release, so a move without the button held is
    // pointer movement alone.
    if (leftHeld && platform::Input::touchSupported()) InputFeed::touchMove(kMouseContact, p.x, p.y);
}

void EventFeed::mouseButton(MouseButton button, bool down, int x, int y) {
    const glm::vec2 p = toEngine(x, y);
    // The pointer moves first, so the press or release happens at its own position.
    InputFeed::mouseMove(p.x, p.y);
    switch (button) {
        case MouseButton::Left:
            if (!platform::Input::touchSupported()) InputFeed::mouseButton(0, down);
            else if (down) InputFeed::touchDown(kMouseContact, p.x, p.y);
            else InputFeed::touchUp(kMouseContact, p.x, p.y);
            break;
        case MouseButton::Right: InputFeed::mouseButton(1, down); break;
        case MouseButton::Middle: InputFeed::mouseButton(2, down); break;
        case MouseButton::Other: break;
    }
}

void EventFeed::finger(std::int64_t id, FingerPhase phase, float x, float y) {
    const int contact = kFingerContacts + static_cast<int>(id & 0xffff);
    // Finger positions are fractions of the window, so only the drawable size matters: y 0.25 of
    // 1200 pixels becomes 900.
    const float px = x * static_cast<float>(width_);
    const float py = (1.0f - y) * static_cast<float>(height_);
    switch (phase) {
        case FingerPhase::Down: InputFeed::touchDown(contact, px, py); break;
        case FingerPhase::Move: InputFeed::touchMove(contact, px, py); break;
        case FingerPhase::Up: InputFeed::touchUp(contact, px, py); break;
    }
}

void EventFeed::key(std::string_view sdlName, bool down) { InputFeed::key(engineKeyName(sdlName), down); }

// Releases that happen while another window has the focus may never arrive here, so everything
// held is let go now.
void EventFeed::focusLost() { InputFeed::releaseAll(); }

}  // namespace app::window
