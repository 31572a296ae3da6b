#pragma once
// The window's pointer, finger and key events as the engine's input, apart from SDL so the
// mapping is tested without a display. The left mouse button is touch contact 0 on a touch device
// (the contact a script's "touch" lines name, so a click is a scripted tap); fingers are contacts
// from 1000; window points become drawable pixels with the origin at the lower left.
#include <cstdint>
#include <string_view>

#include <glm/glm.hpp>

namespace app::window {

enum class MouseButton { Left, Right, Middle, Other };
enum class FingerPhase { Down, Move, Up };

class EventFeed {
public:
    // Window points and drawable pixels differ on high-density screens.
    void resize(int windowWidth, int windowHeight, int drawableWidth, int drawableHeight);
    glm::vec2 toEngine(int x, int y) const;

    void mouseMove(int x, int y, bool leftHeld);
    void mouseButton(MouseButton button, bool down, int x, int y);
    // `x` and `y` from 0 to 1 across the window, from the top left.
    void finger(std::int64_t id, FingerPhase phase, float x, float y);
    // By SDL's key name; keys the engine does not name are dropped.
    void key(std::string_view sdlName, bool down);
    void focusLost();

private:
    int windowWidth_ = 0, windowHeight_ = 0, width_ = 0, height_ = 0;
};

}  // namespace app::window
