#include "combat/Joystick.h"

#include "platform/Process.h"

namespace game {

std::vector<platform::Ref<Joystick>> Joystick::joysticks;
bool Joystick::enumeratedJoysticks = false;

namespace {
platform::ResetHook resetHook("Joystick", [] {
    Joystick::joysticks.clear();
    Joystick::enumeratedJoysticks = false;
});
}  // namespace

void Joystick::Start() {}
void Joystick::Update() {}

void Joystick::JoystickAdjust() {}
void Joystick::ResetJoystick() {}
void Joystick::AdjustGuiTexture(platform::ScreenTexture* /*texture*/) {}
bool Joystick::IsFingerDown() { return lastFingerId != -1; }
void Joystick::LatchedFinger(int /*fingerId*/) {}
void Joystick::Disable() {}

}  // namespace game
