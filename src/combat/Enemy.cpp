#include "combat/Enemy.h"

namespace game {

void Enemy::fields(platform::Fields& f) {
    Base::fields(f);
    f("attackForce", attackForce);
    f("energy", energy);
}

void Enemy::StartBulletTime() {}
void Enemy::EndBulletTime() {}
void Enemy::Patrol() {}

}  // namespace game
