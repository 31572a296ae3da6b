#include "combat/MyFire.h"

#include "platform/Process.h"

namespace game {

platform::Ref<MyFire> MyFire::instance;

namespace {
platform::ResetHook resetHook("MyFire", [] { MyFire::instance.reset(); });
}  // namespace

std::vector<platform::Method> MyFire::byName() { return {platform::method("OnPress", &MyFire::OnPress)}; }

void MyFire::Awake() {}
void MyFire::OnDisable() {}
void MyFire::OnDestroy() {}
void MyFire::OnPress(bool /*isPressed*/) {}

}  // namespace game
