#include "combat/MyFire.h"

namespace game {

std::vector<platform::Method> MyFire::byName() { return {platform::method("OnPress", &MyFire::OnPress)}; }

void MyFire::Awake() { instance.publish(*this); }

void MyFire::OnDisable() { fire = false; }

void MyFire::OnDestroy() { instance.withdraw(*this); }

void MyFire::OnPress(bool isPressed) {
    // The toolkit delivers presses to disabled components too; a disabled button holds nothing.
    fire = isPressed && enabled();
}

}  // namespace game
