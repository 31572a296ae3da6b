#include "combat/Gun.h"

#include "platform/Process.h"

namespace game {

bool Gun::attachPlane = false;

namespace {
platform::ResetHook resetHook("Gun", [] { Gun::attachPlane = false; });
}  // namespace

void Gun::fields(platform::Fields& f) {
    Base::fields(f);
    f("bulletShellRate", bulletShellRate);
    f("bulletPrefab", bulletPrefab);
    f("muzzleFlash", muzzleFlash);
    f("spawnPoint", spawnPoint);
    f("plane", plane);
    f("bulletShell", bulletShell);
    f("testMode", testMode);
    f("fireSource", fireSource);
    f("startReloadBulletSource", startReloadBulletSource);
    f("endReloadBulletSource", endReloadBulletSource);
}

void Gun::Attack() {}
void Gun::EndAttackAudio() {}
void Gun::EndAttackEffect() {}
void Gun::EndReloadBullet() {}
void Gun::Equiped() {}
platform::Transform* Gun::GetSpawnPoint() { return spawnPoint.get(); }
void Gun::SetWeaponType() { weaponType = WeaponType::Gun; }
void Gun::Start() {}
void Gun::StartAttackEffect() {}
void Gun::StartReloadBullet() {}
void Gun::InitBullet() {}

void HeavyGun::fields(platform::Fields& f) {
    Base::fields(f);
    f("spawnPoints", spawnPoints);
    f("spawnPointCenter", spawnPointCenter);
}

platform::Transform* HeavyGun::GetSpawnPoint() { return spawnPointCenter.get(); }
void HeavyGun::SetWeaponType() { weaponType = WeaponType::Gatling; }
void HeavyGun::InitBullet() {}

}  // namespace game
