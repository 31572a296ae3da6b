#include "combat/TransparentObstacles.h"

namespace game {

std::vector<platform::Method> TransparentObstacles::byName() {
    using T = TransparentObstacles;
    return {platform::method("StartBulletTime", &T::StartBulletTime),
            platform::method("EndBulletTime", &T::EndBulletTime)};
}

void TransparentObstacles::Awake() {}
void TransparentObstacles::Start() {}
void TransparentObstacles::Update() {}

void TransparentObstacles::StartBulletTime() {}
void TransparentObstacles::EndBulletTime() {}

}  // namespace game
