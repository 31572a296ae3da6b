#include "combat/GrenadeParabolaEnemy.h"

namespace game {

void GrenadeParabolaEnemy::Init(const platform::Vector3& dir, const platform::Vector3& pos) {
    orginDir = dir;
    orginPos = pos;
    c = pos.y;
    a = -0.05f;
    b = 1.5f;
    speed = 30.0f;
}

}  // namespace game
