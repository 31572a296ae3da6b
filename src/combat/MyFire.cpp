#include "combat/MyFire.h"

#include "platform/Process.h"

namespace game {

platform::Ref<MyFire> MyFire::instance;

namespace {
platform::ResetHook resetHook("MyFire", [] { MyFire::instance.reset(); });
}  // namespace

std::vector<platform::Method> MyFire::byName() { return {platform::method("OnPress", &MyFire::OnPress)}; }

void MyFire::Awake() { instance = this; }

void MyFire::OnDisable() { fire = false; }

void MyFire::OnDestroy() {
    if (instance == this) instance.reset();
}

void MyFire::OnPress(bool isPressed) {
    // The toolkit delivers presses to disabled components too; a disabled button holds nothing.
    fire = isPressed && enabled();
}

}  // namespace game
