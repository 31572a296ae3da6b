#include "combat/JoystickEvent.h"

#include "platform/Process.h"

namespace game {

platform::Ref<JoystickEvent> JoystickEvent::_instance;

struct JoystickEventReset {
    static void run() { JoystickEvent::_instance.reset(); }
};

namespace {
platform::ResetHook resetHook("JoystickEvent", [] { JoystickEventReset::run(); });
}  // namespace

void JoystickEvent::fields(platform::Fields& f) {
    Base::fields(f);
    f("JoystickBgImg", JoystickBgImg);
    f("JoyStickImg", JoyStickImg);
    f("JoystickS", JoystickS);
    f("JoyStickXMax", JoyStickXMax);
    f("yMaxV", yMaxV);
}

void JoystickEvent::Start() {}
void JoystickEvent::Update() {}
void JoystickEvent::OnDestroy() {}

bool JoystickEvent::IsMoveArea(const platform::Vector3& /*position*/) { return false; }

}  // namespace game
