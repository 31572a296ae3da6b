/*
 * Runs a soldier that chases the player until in range, then alternates bursts of fire with reload
 * pauses. UpdateStep advances two timers: reloadTimer decides between burst and pause,
 * intervalTimer spaces the shots within a burst. Attack closes the loop by counting shots and
 * zeroing reloadTimer after the last one. An attack clip already playing is allowed to finish
 * before the soldier idles or runs.
 */
#include "combat/GunSoldier.h"

#include "combat/Bullet.h"
#include "combat/SoundController.h"
#include "level/MessageCenter.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/World.h"
#include "platform/navigation/NavMeshAgent.h"

namespace game {

void GunSoldier::fields(platform::Fields& f) {
    Base::fields(f);
    f("bulletNumber", bulletNumber);
    f("reloadInterval", reloadInterval);
    f("bulletSpawnPoint", bulletSpawnPoint);
    f("muzzleFlash", muzzleFlash);
    f("bulletPrefab", bulletPrefab);
}

void GunSoldier::Start() {
    Soldier::Start();
    reloadTimer = reloadInterval;  // the first burst starts at once
}

bool GunSoldier::UpdateStep() {
    // When the base step returns false, nothing below may move, animate or fire the soldier this
    // frame.
    if (!Soldier::UpdateStep()) return false;
    const float dt = platform::Time::deltaTime();
    platform::NavMeshAgent* agentNow = Agent();
    if (DistanceToPlayer() < attackDistance) {
        if (agentNow) agentNow->stop();
        // Both timers advance only in range, so a reload stands still while the soldier chases.
        intervalTimer += dt;
        reloadTimer += dt;
        // This stays true for the whole burst, since reloadTimer is reset only when Attack has
        // counted the last shot.
        if (reloadTimer > reloadInterval) {
            MuzzleFlash(true);
            // A new clip each frame of the burst, as the soldier always did.
            const std::string clip = RandomClip(attackAnimations, "attackAnimations");
            SetAttackClip(clip);
            Fade(clip, 0.1f);
            if (intervalTimer > attackInterval) {
                Attack();
                // Reset to zero without carrying the excess over, so the spacing rounds up to
                // whole frames: an interval of 0.2 at 0.06 seconds a frame gives a shot every
                // 0.24.
                intervalTimer = 0.0f;
            }
            TurnTowardsPlayer();
        } else {
            // The last attack clip plays out first; until then flash, sound and facing stay as
            // they are.
            if (AttackPlaying()) return true;
            MuzzleFlash(false);
            if (!idleAnimations.empty()) Fade(idleAnimations.front(), 0.3f);
            TurnTowardsPlayer();
            if (SoundController* sound = Sound()) sound->StopAttack();
        }
        return true;
    }
    // Leaving range does not cut the clip short either: the new destination is set only once it
    // has ended.
    if (AttackPlaying()) return true;
    MuzzleFlash(false);
    if (agentNow) agentNow->setDestination(PlayerPos());
    Fade(runAnimation, 0.3f);
    if (SoundController* sound = Sound()) sound->StopAttack();
    return true;
}

void GunSoldier::Attack() {
    MessageCenter& hub = MessageCenter::Instance();
    if (!bulletPrefab) {
        LogOnce("bulletPrefab", "has no \"bulletPrefab\"; its shots fire nothing");
    } else if (platform::Transform* spawn = bulletSpawnPoint.get(); !spawn) {
        LogOnce("bulletSpawnPoint", "has no \"bulletSpawnPoint\"; its shots fire nothing");
    } else if (platform::GameObject* go = platform::instantiate(bulletPrefab, spawn->position(), spawn->rotation())) {
        if (Bullet* bullet = go->getComponent<Bullet>()) {
            bullet->Init(Bullet::Type::Enemy, attackForce, hub.GetPlayerSpinePos() - spawn->position(), "");
            hub.CreateBullet(bullet);
        } else {
            platform::destroy(go);
            LogOnce("bulletComponent", "has a \"bulletPrefab\" without Bullet; its shots fire nothing");
        }
    }
    // A burst is bulletNumber + 1 shots.
    if (++bulletShooted > bulletNumber) {
        bulletShooted = 0;
        reloadTimer = 0.0f;
    }
    if (SoundController* sound = Sound()) sound->Attack();
}

void GunSoldier::Dead() {
    Soldier::Dead();
    // Death can come in mid-burst with the flash lit.
    MuzzleFlash(false);
}

void GunSoldier::MuzzleFlash(bool on) {
    if (platform::GameObject* flash = muzzleFlash.get()) flash->setActive(on);
}

}  // namespace game
