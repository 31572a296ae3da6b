#pragma once
// Places the stick under a thumb that touches the left part of the screen, and tells the camera
// which touches belong to the stick.
#include "combat/Joystick.h"
#include "platform/Component.h"
#include "platform/Published.h"
#include "platform/math.h"
#include "platform/render/ScreenTexture.h"

namespace game {

class JoystickEvent : public platform::Behaviour {
    PLATFORM_COMPONENT(JoystickEvent, platform::Behaviour)
public:
    // --- editor data ---
    platform::Ref<platform::ScreenTexture> JoystickBgImg;  // the base
    platform::Ref<platform::ScreenTexture> JoyStickImg;    // the knob
    platform::Ref<Joystick> JoystickS;
    // The stick area's right and top edges: reference units, screen pixels after the first frame.
    float JoyStickXMax = 300.0f;
    float yMaxV = 425.0f;

    // The stick of the loaded scene, or none.
    static inline platform::Published<JoystickEvent> instance;

    void fields(platform::Fields& f) override;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Inside the stick area (screen pixels; x and y used).
    bool IsMoveArea(const platform::Vector3& position);
};

}  // namespace game
