/*
 * Holds the behaviour that enemy kinds share: setup, the choice between patrolling and standing,
 * bullet time, clip helpers and death. Awake stores the agent's speeds, and both bullet time and
 * speed bonuses compute from those stored values, so Awake has to run before either. Clips join in
 * through KeepSpeed, after which they are slowed and restored together with the agent. The agent,
 * the animation and the drop item may be missing; the code then skips that part and carries on
 * with the rest.
 */
#include "combat/Enemy.h"

#include "combat/DropItem.h"
#include "core/UIDatabaseScript.h"
#include "level/MessageCenter.h"
#include "level/SpawnPoint.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/LogOnce.h"
#include "platform/World.h"
#include "platform/animation/Animation.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/physics/Collider.h"

namespace game {

using platform::Log;
using platform::LogLevel;

std::vector<platform::Method> Enemy::byName() { return {platform::method("EnterVision", &Enemy::EnterVision)}; }

void Enemy::fields(platform::Fields& f) {
    Base::fields(f);
    f("attackForce", attackForce);
    f("attackInterval", attackInterval);
    f("attackDistance", attackDistance);
    f("energy", energy);
    f("partolWaitInterval", partolWaitInterval);
}

void Enemy::Awake() {
    Base::Awake();
    agent = getComponent<platform::NavMeshAgent>();
    // Taken before anything can slow the enemy, so bullet time always works from editor speeds.
    if (platform::NavMeshAgent* a = Agent()) {
        orginAgentSpeed = a->speed;
        orginAgentAngularSpeed = a->angularSpeed;
    }
    timeScaleFactor = 1.0f;
}

void Enemy::Start() {
    Base::Start();
    curHP = HP;
    intervalTimer = attackInterval;  // the first attack is ready at once
    ptrDropItem = getComponent<DropItem>();
}

// Answers true once the vision flag is up, and then leaves the agent alone. Until then each call
// either patrols or stops the agent, and answers false.
bool Enemy::UpdateStep() {
    if (isInVision) return true;
    if (ptrPartol && isPartoling) {
        Patrol();
    } else if (platform::NavMeshAgent* a = Agent()) {
        a->stop(true);
    }
    return false;
}

// Empty here, for derived kinds to override. With a route set, UpdateStep does not reach its stop
// branch, so a kind without an override leaves the agent as it was.
void Enemy::Patrol() {}

void Enemy::EnterVision() { isInVision = true; }

// A null route is refused before anything is written, so a patrol already under way keeps its
// route and destination.
void Enemy::SetPatrol(SpawnPointPatrol* ptr) {
    if (!ptr) {
        platform::logOnce(*this, LogLevel::Error, "Enemy \"" + Who() + "\": SetPatrol without a route, ignored");
        return;
    }
    isPartoling = true;
    ptrPartol = ptr;
    partolDest = ptr->GetNextPoint();
    // Replaces the editor's wait time with the route's own.
    partolWaitInterval = ptr->GetWaitTime();
}

// Both set from the stored originals, so a second start or end changes nothing.
void Enemy::StartBulletTime() {
    timeScaleFactor = bulletTimeScale;
    if (platform::NavMeshAgent* a = Agent()) {
        // Computed from the stored speed, not the agent's present one: 5 becomes 1 at a factor of
        // 0.2, and still 1 if bullet time starts twice.
        a->speed = orginAgentSpeed * bulletTimeScale;
        a->angularSpeed = orginAgentAngularSpeed * bulletTimeScale;
    }
    ScaleKeptClips(bulletTimeScale);
}

void Enemy::EndBulletTime() {
    timeScaleFactor = 1.0f;
    if (platform::NavMeshAgent* a = Agent()) {
        a->speed = orginAgentSpeed;
        a->angularSpeed = orginAgentAngularSpeed;
    }
    ScaleKeptClips(1.0f);
}

platform::Animation* Enemy::Anim() const { return gameObject().getComponent<platform::Animation>(); }

void Enemy::Fade(const std::string& clip, float seconds) {
    if (clip.empty()) return;
    if (platform::Animation* anim = Anim()) anim->CrossFade(clip, seconds);
}

bool Enemy::Playing(const std::string& clip) const {
    const platform::Animation* anim = Anim();
    return anim && !clip.empty() && anim->IsPlaying(clip);
}

// Call this while the clip runs at its normal speed, because the speed read here becomes the base
// for all later scaling. An unknown clip is ignored.
void Enemy::KeepSpeed(const std::string& clip) {
    platform::Animation* anim = Anim();
    platform::AnimationState* s = anim && !clip.empty() ? anim->GetState(clip) : nullptr;
    if (!s) return;
    // A clip kept before gets its entry refreshed; a second entry could hold an older speed and
    // overwrite the new one when clips are scaled.
    for (auto& [state, speed] : clipSpeeds)
        if (state.get() == s) {
            speed = s->speed;
            return;
        }
    clipSpeeds.emplace_back(s, s->speed);
}

void Enemy::ScaleKeptClips(float factor) {
    for (auto& [state, speed] : clipSpeeds)
        if (platform::AnimationState* s = state.get()) s->speed = speed * factor;
}

// The first call goes through GetSpine, and later calls read the `spine` reference, so a missing
// bone is not searched for again. The result is a reference, so callers need no null check.
platform::Transform& Enemy::SpineOrRoot() {
    if (!spineLooked) {
        spineLooked = true;
        if (platform::Transform* s = GetSpine()) return *s;
        return transform();
    }
    if (platform::Transform* s = spine.get()) return *s;
    return transform();
}

// The bonus goes into the stored speed and the factor is applied afterwards: a stored 3 plus 1
// gives 4, which is 0.8 during bullet time and 4 again when it ends.
void Enemy::AddAgentSpeedBonus(float bonus) {
    orginAgentSpeed += bonus;
    if (platform::NavMeshAgent* a = Agent()) a->speed = orginAgentSpeed * timeScaleFactor;
}

void Enemy::Dead() {
    // First, so hits later in this frame find a dead enemy.
    isDead = true;
    // The list is taken before anything is destroyed; the destruction itself waits for the end of the frame.
    for (platform::Collider* c : gameObject().getComponentsInChildren<platform::Collider>(true)) platform::destroy(c);
    MessageCenter::Instance().EnemyDeath(this);
    if (DropItem* drop = ptrDropItem.get()) drop->Drop();
    // Compared with the whole object name, suffix included, so renaming a weapon object means
    // changing its string here. A kill with another name adds to none of these counts.
    if (gunName == "HandGun(Clone)")
        UIDatabaseScript::MarkVIIKillEnemy();
    else if (gunName == "Gatling(Clone)")
        UIDatabaseScript::M134KillEnemy();
    else if (gunName == "RGP(Clone)")
        UIDatabaseScript::RPGKillEnemy();
}

platform::NavMeshAgent* Enemy::Agent() {
    if (platform::NavMeshAgent* a = agent.get()) return a;
    if (!agentMissingLogged) {
        agentMissingLogged = true;
        Log::error("Enemy \"" + Who() + "\" has no navigation agent; it does not move");
    }
    return nullptr;
}

platform::Vector3 Enemy::PlayerPos() const { return MessageCenter::Instance().GetPlayerPos(); }

const std::string& Enemy::Who() const { return gameObject().name(); }

}  // namespace game
