#include "combat/RocketLauncher.h"

namespace game {

void RocketLauncher::fields(platform::Fields& f) {
    Base::fields(f);
    f("rocketPrefab", rocketPrefab);
    f("rocketOnWeapon", rocketOnWeapon);
    f("spawnPoint", spawnPoint);
}

void RocketLauncher::Attack() {}
void RocketLauncher::EndAttackEffect() {}
void RocketLauncher::Equiped() {}
platform::Transform* RocketLauncher::GetSpawnPoint() { return spawnPoint.get(); }
void RocketLauncher::SetWeaponType() { weaponType = WeaponType::Rocket; }
void RocketLauncher::Start() {}
void RocketLauncher::StartAttackEffect() {}

}  // namespace game
