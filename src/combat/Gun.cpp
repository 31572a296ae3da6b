/*
 * Fires bullets and runs a gun's flash, shells and sounds. Attack calls the virtual InitBullet,
 * which picks a muzzle and hands it to FireFrom; that creates the bullet and gives it its
 * direction. HeavyGun changes only the choice of muzzle, its spawn point and its weapon type.
 * Optional parts are tested before use, so a gun without them still fires.
 */
#include "combat/Gun.h"

#include "combat/Bullet.h"
#include "combat/ShooterGameCamera.h"
#include "level/MessageCenter.h"
#include "platform/Fields.h"
#include "platform/Log.h"
#include "platform/LogOnce.h"
#include "platform/Process.h"
#include "platform/World.h"

namespace game {

using platform::Log;
using platform::LogLevel;

bool Gun::attachPlane = false;

namespace {
// The flag is static and outlives any one gun; once this hook has run, the next gun started with a
// plane attaches it again.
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

void Gun::Attack() {
    InitBullet();
    // Test mode fires without using up a round.
    if (!testMode) UseRound();
}

void Gun::EndAttackAudio() {
    if (fireSource) fireSource->Stop();
}

void Gun::EndAttackEffect() {
    if (muzzleFlash) muzzleFlash->setActive(false);
    if (bulletShell) bulletShell->emissionEnabled = false;
}

void Gun::EndReloadBullet() {
    if (endReloadBulletSource) endReloadBulletSource->Play();
}

void Gun::Equiped() {
    if (muzzleFlash) muzzleFlash->setActive(false);
    // A gun drawn with no bullets left asks for a bullet change at once, without waiting for an
    // attack.
    if (curBulletNum <= 0) MessageCenter::Instance().ChangeBullet();
}

platform::Transform* Gun::GetSpawnPoint() { return spawnPoint.get(); }
void Gun::SetWeaponType() { weaponType = WeaponType::Gun; }

void Gun::Start() {
    Weapon::Start();
    if (muzzleFlash) muzzleFlash->setActive(false);
    if (bulletShell) bulletShell->emissionRate = bulletShellRate;
    // A gun without a plane leaves the flag clear, so a later gun can still attach its own. The
    // plane ends up at the origin of the hierarchy's top object, unrotated.
    if (!attachPlane && plane) {
        plane->setParent(&transform().root(), false);
        plane->setLocalPosition(platform::Vector3(0.0f));
        plane->setLocalRotation(platform::identityRotation());
        attachPlane = true;
    }
}

void Gun::StartAttackEffect() {
    if (muzzleFlash) muzzleFlash->setActive(true);
    if (bulletShell) bulletShell->emissionEnabled = true;
    if (fireSource) fireSource->Play();
}

void Gun::StartReloadBullet() {
    if (startReloadBulletSource) startReloadBulletSource->Play();
}

void Gun::InitBullet() {
    if (!spawnPoint) {
        platform::logOnce(*this, LogLevel::Error, "Gun \"" + gameObject().name() + "\": field \"spawnPoint\" is not set; no bullet is fired");
        return;
    }
    FireFrom(*spawnPoint);
}

void Gun::FireFrom(platform::Transform& muzzle) {
    // The prefab is examined before it is copied, so a wrong one leaves no stray object in the
    // scene.
    Bullet* prefabBullet = bulletPrefab ? bulletPrefab->getComponent<Bullet>() : nullptr;
    if (!prefabBullet) {
        platform::logOnce(*this, LogLevel::Error, "Gun \"" + gameObject().name() + "\": field \"bulletPrefab\" has no Bullet; no bullet is fired");
        return;
    }
    const platform::Vector3 origin = muzzle.position();
    // The copy starts unrotated; its course is given to Init as dir.
    platform::GameObject* copy = platform::instantiate(bulletPrefab, origin, platform::identityRotation());
    Bullet* bullet = copy ? copy->getComponent<Bullet>() : nullptr;
    if (!bullet) return;
    platform::Vector3 dir;
    // Test mode fires along the muzzle's negative right axis and ignores the camera. Otherwise the
    // bullet heads from the muzzle to the aim point, and dir is not normalized: its length is then
    // the distance between the two.
    if (testMode)
        dir = -muzzle.right();
    else if (platform::Transform* aim = ShooterGameCamera::aimTarget.get())
        dir = aim->position() - origin;
    else
        dir = muzzle.forward();  // no aim point yet (or it belonged to an earlier scene)
    bullet->Init(Bullet::Type::Player, attackForce, dir, gameObject().name());
}

void HeavyGun::fields(platform::Fields& f) {
    Base::fields(f);
    f("spawnPoints", spawnPoints);
    f("spawnPointCenter", spawnPointCenter);
}

// Callers wanting a single point get the centre, while the bullets leave from the entries of
// spawnPoints.
platform::Transform* HeavyGun::GetSpawnPoint() { return spawnPointCenter.get(); }
void HeavyGun::SetWeaponType() { weaponType = WeaponType::Gatling; }

void HeavyGun::InitBullet() {
    if (spawnPoints.empty()) {
        platform::logOnce(*this, LogLevel::Error, "HeavyGun \"" + gameObject().name() + "\": field \"spawnPoints\" is empty; no bullet is fired");
        return;
    }
    // The index is public and the list is editor data, so it is brought back into range before it
    // is used.
    if (pointIndex < 0 || pointIndex >= static_cast<int>(spawnPoints.size())) pointIndex = 0;
    if (platform::Transform* muzzle = spawnPoints[static_cast<std::size_t>(pointIndex)].get())
        FireFrom(*muzzle);
    else
        platform::logOnce(*this, LogLevel::Error, "HeavyGun \"" + gameObject().name() + "\": an entry of \"spawnPoints\" is not set");
    // The step is taken even past an unset entry, so a missing muzzle costs only its own shot.
    // With three muzzles the order is 0, 1, 2, 0.
    pointIndex += 1;
    if (pointIndex > static_cast<int>(spawnPoints.size()) - 1) pointIndex = 0;
}

}  // namespace game
