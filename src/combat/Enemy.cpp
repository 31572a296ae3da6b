#include "combat/Enemy.h"

#include "level/SpawnPoint.h"
#include "platform/Log.h"

namespace game {

std::vector<platform::Method> Enemy::byName() { return {platform::method("EnterVision", &Enemy::EnterVision)}; }

void Enemy::fields(platform::Fields& f) {
    Base::fields(f);
    f("attackForce", attackForce);
    f("energy", energy);
    f("partolWaitInterval", partolWaitInterval);
}

void Enemy::StartBulletTime() {}
void Enemy::EndBulletTime() {}
void Enemy::Patrol() {}

}  // namespace game

namespace game {

void Enemy::EnterVision() { isInVision = true; }

void Enemy::SetPatrol(SpawnPointPatrol* ptr) {
    if (!ptr) {
        platform::Log::error("Enemy \"" + gameObject().name() + "\": SetPatrol without a route, ignored");
        return;
    }
    isPartoling = true;
    ptrPartol = ptr;
    partolDest = ptr->GetNextPoint();
    partolWaitInterval = ptr->GetWaitTime();
}

}  // namespace game
