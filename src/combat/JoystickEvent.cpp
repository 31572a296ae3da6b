/*
 * Brings up the on-screen stick where a touch begins inside the stick area, and hides and resets
 * it when a touch ends there. Start scales the area's edges to screen pixels and publishes the
 * component; from then on Update tests each touch against those edges through IsMoveArea.
 * OnDestroy withdraws the published instance.
 */
#include "combat/JoystickEvent.h"

#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/LogOnce.h"
#include "platform/device/Screen.h"
#include "platform/input/Input.h"

namespace game {

using platform::Screen;

namespace {

// The rectangle is placed by its corner, so half its size is taken off: a texture 100 wide centred
// on x 200 gets pixelRect.x 150.
void centreOn(platform::ScreenTexture& texture, const platform::Vector2& point) {
    texture.pixelRect.x = point.x - texture.pixelRect.width / 2.0f;
    texture.pixelRect.y = point.y - texture.pixelRect.height / 2.0f;
}

}  // namespace

void JoystickEvent::fields(platform::Fields& f) {
    Base::fields(f);
    f("JoystickBgImg", JoystickBgImg);
    f("JoyStickImg", JoyStickImg);
    f("JoystickS", JoystickS);
    f("JoyStickXMax", JoyStickXMax);
    f("yMaxV", yMaxV);
}

void JoystickEvent::Start() {
    // The area's edges are laid out on the 800 x 480 reference screen.
    JoyStickXMax = JoyStickXMax * (static_cast<float>(Screen::width()) / 800.0f);
    // On a screen 960 high the default 425 becomes 850. The field is scaled in place, so a second
    // run would scale it again.
    yMaxV = yMaxV * (static_cast<float>(Screen::height()) / 480.0f);
    instance.publish(*this);
}

void JoystickEvent::Update() {
    for (const platform::Touch& touch : platform::Input::touches()) {
        if (!IsMoveArea(platform::Vector3(touch.position, 0.0f))) continue;
        const bool began = touch.phase == platform::TouchPhase::Began;
        // Touches in between are passed over: the stick is placed once, at the start of a touch,
        // and does not follow the thumb from here.
        if (!began && touch.phase != platform::TouchPhase::Ended) continue;
        platform::ScreenTexture* base = JoystickBgImg.get();
        platform::ScreenTexture* knob = JoyStickImg.get();
        Joystick* stick = JoystickS.get();
        if (!base || !knob || !stick) {
            platform::logOnce(*this, platform::LogLevel::Error, "JoystickEvent on \"" + gameObject().name() + "\": JoystickBgImg, JoyStickImg and JoystickS must all be set");
            continue;
        }
        if (began) {
            centreOn(*base, touch.position);
            centreOn(*knob, touch.position);
            stick->JoystickAdjust();
            base->gameObject().setActive(true);
            knob->gameObject().setActive(true);
        } else {
            base->gameObject().setActive(false);
            knob->gameObject().setActive(false);
            stick->ResetJoystick();
        }
    }
}

void JoystickEvent::OnDestroy() { instance.withdraw(*this); }

bool JoystickEvent::IsMoveArea(const platform::Vector3& position) {
    return position.x <= JoyStickXMax && position.y <= yMaxV;
}

}  // namespace game
