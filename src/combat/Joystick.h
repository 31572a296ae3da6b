#pragma once
// The on-screen stick proper: the knob follows its finger inside a square and reports a
// deflection from -1 to 1 on each axis.
#include <vector>

#include "platform/Component.h"
#include "platform/math.h"
#include "platform/render/Rect.h"
#include "platform/render/ScreenTexture.h"

namespace game {

// The square in which the knob's lower-left corner may move.
class Boundary {
public:
    platform::Vector2 ZuiXiao{0.0f, 0.0f};  // lower-left limit
    platform::Vector2 ZuiDa{0.0f, 0.0f};    // upper-right limit
};

class Joystick : public platform::Behaviour {
    PLATFORM_COMPONENT(Joystick, platform::Behaviour)
public:
    platform::Vector2 position{0.0f, 0.0f};  // the deflection, x right, y up

    // Every stick in the scene, gathered once.
    static std::vector<platform::Ref<Joystick>> joysticks;
    static bool enumeratedJoysticks;

    void Start() override;
    void Update() override;

    // Takes the knob's current rectangle as its rest rectangle and rebuilds the limits.
    void JoystickAdjust();
    void ResetJoystick();
    // Scales a texture's rectangle position from the 800x480 reference screen to the screen.
    void AdjustGuiTexture(platform::ScreenTexture* texture);
    bool IsFingerDown();
    void LatchedFinger(int fingerId);
    void Disable();

    // --- state ---
    int lastFingerId = -1;
    platform::Ref<platform::ScreenTexture> gui;
    platform::Rect defaultRect;
    platform::Vector2 guiTouchOffset{0.0f, 0.0f};
    platform::Vector2 guiCenter{0.0f, 0.0f};
    Boundary guiBoundary;

private:
    // The rest-rectangle step: the knob's rectangle, with the object's screen-relative placement
    // folded in, becomes the rest rectangle and the limits around it.
    void restRectangle();
    bool setUp_ = false;  // gui found (and, at the first frame, scaled to the screen)
};

}  // namespace game
