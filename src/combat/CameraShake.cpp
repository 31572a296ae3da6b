#include "combat/CameraShake.h"

namespace game {

void CameraShake::fields(platform::Fields& f) {
    Base::fields(f);
    f("startingShakeDistance", startingShakeDistance);
    f("decreasePercentage", decreasePercentage);
    f("shakeSpeed", shakeSpeed);
    f("numberOfShakes", numberOfShakes);
}

std::vector<platform::Method> CameraShake::byName() { return {platform::method("Shake", &CameraShake::Shake)}; }

void CameraShake::Shake() {}

platform::Sequence CameraShake::ShakeSequence() { co_return; }

}  // namespace game
