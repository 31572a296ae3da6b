/*
 * Turns an attack call into a rocket flying from spawnPoint towards the camera's shared aim point,
 * and uses up one round. StartAttackEffect hides the rocket shown on the launcher and plays the
 * sound; EndAttackEffect undoes both. The sound is looked up in Start, and the effect methods do
 * without it if there is none.
 */
#include "combat/RocketLauncher.h"

#include "combat/Bullet.h"
#include "combat/ShooterGameCamera.h"
#include "level/MessageCenter.h"
#include "platform/Fields.h"
#include "platform/Log.h"
#include "platform/LogOnce.h"
#include "platform/Time.h"
#include "platform/World.h"
#include "platform/audio/AudioSource.h"

namespace game {

using platform::Log;
using platform::LogLevel;

void RocketLauncher::fields(platform::Fields& f) {
    Base::fields(f);
    f("rocketPrefab", rocketPrefab);
    f("rocketOnWeapon", rocketOnWeapon);
    f("spawnPoint", spawnPoint);
}

void RocketLauncher::Attack() {
    const float now = platform::Time::time();
    // The comparison is strict: with an interval of 2 s and a shot at 10 s, a call at exactly 12 s
    // is still refused.
    if (!(now > lastAttackTime + attackInterval)) return;
    FireRocket();
    lastAttackTime = now;
    UseRound();
}

void RocketLauncher::FireRocket() {
    if (!spawnPoint) {
        platform::logOnce(*this, LogLevel::Error, "RocketLauncher \"" + gameObject().name() + "\": field \"spawnPoint\" is not set; no rocket is fired");
        return;
    }
    // The prefab is checked before it is copied, so a wrong one leaves no stray object in the
    // level.
    if (!rocketPrefab || !rocketPrefab->getComponent<Bullet>()) {
        platform::logOnce(*this, LogLevel::Error, "RocketLauncher \"" + gameObject().name() + "\": field \"rocketPrefab\" has no Bullet; no rocket is fired");
        return;
    }
    const platform::Vector3 origin = spawnPoint->position();
    platform::GameObject* copy = platform::instantiate(rocketPrefab, origin, platform::identityRotation());
    Bullet* rocket = copy ? copy->getComponent<Bullet>() : nullptr;
    if (!rocket) return;
    platform::Transform* aim = ShooterGameCamera::aimTarget.get();
    // The direction is not normalised: from (0, 1, 5) to an aim point at (0, 1, 20) it is (0, 0,
    // 15). Without an aim point the rocket goes where the spawn point faces.
    const platform::Vector3 dir = aim ? aim->position() - origin : spawnPoint->forward();
    rocket->Init(Bullet::Type::Player, attackForce, dir, gameObject().name());
}

void RocketLauncher::EndAttackEffect() {
    if (rocketOnWeapon) rocketOnWeapon->setActive(true);
    if (ptrSS) ptrSS->Stop();
}

// Drawing an empty launcher asks for a reload straight away.
void RocketLauncher::Equiped() {
    if (curBulletNum <= 0) MessageCenter::Instance().ChangeBullet();
}

platform::Transform* RocketLauncher::GetSpawnPoint() { return spawnPoint.get(); }
void RocketLauncher::SetWeaponType() { weaponType = WeaponType::Rocket; }

void RocketLauncher::Start() {
    Weapon::Start();
    ptrSS = gameObject().getComponent<Source>();
}

void RocketLauncher::StartAttackEffect() {
    if (rocketOnWeapon) rocketOnWeapon->setActive(false);
    auto* audio = gameObject().getComponent<platform::AudioSource>();
    // A sound that is still playing is not started again.
    if (ptrSS && !(audio && audio->isPlaying())) ptrSS->Play();
}

}  // namespace game
