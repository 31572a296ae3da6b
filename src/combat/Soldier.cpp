/*
 * Drives an animated enemy through patrol, chase, attack, hit and death on top of the Enemy base.
 * Awake prepares the clips; after that UpdateStep decides each frame whether the soldier may act,
 * and ChaseOrStrikeStep goes on to move or strike only when it answers true. Attacked lowers curHP
 * and ends in Dead or in HitReaction, whose isAttacked and attackedTimer are read back by
 * UpdateStep. animIndex links the attack clip last drawn to the idle clip shown between attacks.
 */
#include "combat/Soldier.h"

#include <algorithm>

#include "combat/BloodEffect.h"
#include "combat/SoundController.h"
#include "level/MessageCenter.h"
#include "level/SpawnPoint.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "platform/World.h"
#include "platform/animation/Animation.h"
#include "platform/navigation/NavMeshAgent.h"

namespace game {

using platform::Animation;
using platform::AnimationBlendMode;
using platform::AnimationState;
using platform::WrapMode;

void Soldier::fields(platform::Fields& f) {
    Base::fields(f);
    f("rotateSpeed", rotateSpeed);
    f("clearBodyTime", clearBodyTime);
    f("attackAnimations", attackAnimations);
    f("attackAnimationSpeed", attackAnimationSpeed);
    f("attackedAnimations", attackedAnimations);
    f("attackedAnimationSpeed", attackedAnimationSpeed);
    f("idleAnimations", idleAnimations);
    f("idleAnimationSpeed", idleAnimationSpeed);
    f("deadAnimations", deadAnimations);
    f("deadAnimationSpeed", deadAnimationSpeed);
    f("runAnimation", runAnimation);
    f("runAnimationSpeed", runAnimationSpeed);
    f("standWhenAttacked", standWhenAttacked);
}

void Soldier::Awake() {
    Enemy::Awake();
    SetupAimations();
    // Taken here, before the hub can slow a soldier born during bullet time.
    orginRotateSpeed = rotateSpeed;
}

void Soldier::Start() {
    Enemy::Start();
    // Either component may be absent, so the code here tests both references at each use.
    ptrBloodEffect = getComponent<BloodEffect>();
    ptrSoundController = getComponent<SoundController>();
}

void Soldier::SetupAimations() {
    Animation* anim = Anim();
    if (!anim) {
        LogOnce("animation", "has no Animation component; it plays no clip");
        return;
    }
    // Default for the whole component; the run clip is given no wrap mode of its own below.
    anim->wrapMode = WrapMode::Loop;
    platform::Transform* spineBone = &SpineOrRoot();
    // A spine equal to the soldier's own transform means there is no separate bone. The hit clips
    // then get no mixing transform and are not limited to the upper part of the body.
    if (spineBone == &transform()) spineBone = nullptr;
    auto setUp = [&](const std::vector<std::string>& set, WrapMode wrap, float speed, bool hit) {
        for (const std::string& clip : set) {
            if (clip.empty()) continue;
            AnimationState* s = anim->GetState(clip);
            if (!s) continue;
            s->wrapMode = wrap;
            s->speed = speed;
            if (hit) {
                // Hit clips lie on a higher layer and add to the pose beneath, so a soldier can
                // flinch while a run or attack clip goes on playing.
                s->layer = 1;
                s->blendMode = AnimationBlendMode::Additive;
                if (spineBone) s->AddMixingTransform(*spineBone);
            }
            KeepSpeed(clip);
        }
    };
    // The order matters for a clip listed in two sets: the later call overwrites its wrap mode and
    // speed, while the layer and blend mode from the hit set stay.
    setUp(attackedAnimations, WrapMode::Once, attackedAnimationSpeed, true);
    setUp(attackAnimations, WrapMode::Once, attackAnimationSpeed, false);
    setUp(idleAnimations, WrapMode::Loop, idleAnimationSpeed, false);
    // ClampForever holds the last frame, so the body stays down until DeadStep removes it.
    setUp(deadAnimations, WrapMode::ClampForever, deadAnimationSpeed, false);
    if (!runAnimation.empty()) {
        if (AnimationState* s = anim->GetState(runAnimation)) {
            s->speed = runAnimationSpeed;
            KeepSpeed(runAnimation);
        }
    }
    // The first attack clip is current until StrikeStep draws one, which gives AttackPlaying a
    // state to ask about from the start.
    SetAttackClip(attackAnimations.empty() ? std::string() : attackAnimations.front());
    anim->Stop();
    if (idleAnimations.empty())
        LogOnce("idle", "has no idle clip");
    else
        Fade(idleAnimations.front(), 0.3f);
}

bool Soldier::UpdateStep() {
    if (!Enemy::UpdateStep()) return false;
    if (isDead) return DeadStep();
    // The stand lasts standAfterHit seconds from the latest hit, because HitReaction resets the
    // timer. Hits at 0 s and 0.4 s hold the soldier until about 0.9 s. The frame that ends the
    // stand still answers false, so action resumes on the next one.
    if (isAttacked && standWhenAttacked) {
        if (platform::NavMeshAgent* a = Agent()) a->stop();
        attackedTimer += platform::Time::deltaTime();
        if (attackedTimer >= standAfterHit) isAttacked = false;
        PlayIdle(animIndex);
        return false;
    }
    return true;
}

bool Soldier::DeadStep() {
    if (platform::NavMeshAgent* a = Agent()) a->stop();
    // The body's time is scaled, unlike the stand after a hit: with clearBodyTime 5 and a factor
    // of 0.5 the body would lie for 10 seconds. bodyCleared keeps the removal to one call even if
    // this step runs again.
    clearBodyTimer += platform::Time::deltaTime() * timeScaleFactor;
    if (clearBodyTimer > clearBodyTime && !bodyCleared) {
        bodyCleared = true;
        // Unlisted first; the destruction waits for the end of the frame.
        MessageCenter::Instance().ClearBody(this);
        platform::destroy(&gameObject());
    }
    return false;
}

void Soldier::Attacked(const BulletDamage& bd) {
    // A dead soldier ignores further hits, so the death clip, blood and sound are not started
    // twice.
    if (isDead) return;
    gunName = bd.gunName;
    isInVision = true;
    curHP -= bd.damage;
    if (curHP <= 0.0f) {
        // A head shot is reported only when it kills, and before Dead runs. A hit of 30 on 30
        // health leaves exactly 0 and counts as lethal.
        if (bd.headShoot) MessageCenter::Instance().HeadShoot();
        Dead();
        return;
    }
    HitReaction(bd.hitPoint);
}

// This form carries no hit point and no head-shot flag, so the blood appears at the spine, or at
// the root without one, and no head shot is reported.
void Soldier::Attacked(float damage, const std::string& name) {
    if (isDead) return;
    gunName = name;
    isInVision = true;
    curHP -= damage;
    if (curHP <= 0.0f) {
        Dead();
        return;
    }
    HitReaction(SpineOrRoot().position());
}

void Soldier::HitReaction(const platform::Vector3& bloodAt) {
    const std::string clip = RandomClip(attackedAnimations, "attackedAnimations");
    if (Animation* anim = Anim(); anim && !clip.empty()) {
        // A cross-fade does not restart a clip that still plays.
        anim->Rewind(clip);
        anim->CrossFade(clip, 0.3f);
    }
    // Set even when no hit clip was found, so the stand in UpdateStep does not depend on the
    // animation.
    isAttacked = true;
    attackedTimer = 0.0f;
    if (BloodEffect* blood = ptrBloodEffect.get()) blood->Spawn(bloodAt);
    if (SoundController* sound = Sound()) {
        sound->Attacked();
        // The hit silences the attack sound, but nothing here stops the attack clip itself.
        sound->StopAttack();
    }
}

void Soldier::Dead() {
    Enemy::Dead();
    Fade(RandomClip(deadAnimations, "deadAnimations"), 0.3f);
    if (BloodEffect* blood = ptrBloodEffect.get()) blood->Dead(SpineOrRoot().position());
    if (SoundController* sound = Sound()) sound->Dead();
}

void Soldier::Patrol() {
    platform::NavMeshAgent* a = Agent();
    // Within one unit counts as arrived. The wait then runs until it exceeds partolWaitInterval;
    // without a route the destination stays the same and the soldier waits again on the spot.
    if (platform::distance(transform().position(), partolDest) > 1.0f) {
        if (a) a->setDestination(partolDest);
        Fade(runAnimation, 0.3f);
        return;
    }
    if (a) a->stop();
    PlayIdle(animIndex);
    // Plain frame time: bullet time does not lengthen the wait.
    partolWaitTimer += platform::Time::deltaTime();
    if (partolWaitTimer > partolWaitInterval) {
        if (SpawnPointPatrol* route = ptrPartol.get()) partolDest = route->GetNextPoint();
        partolWaitTimer = 0.0f;
        // Undoes the stop made on each waiting frame, before the walk to the next point.
        if (a) a->resume();
    }
}

void Soldier::StartBulletTime() {
    Enemy::StartBulletTime();
    // Computed from the recorded rate, not the current one, so repeated starts do not add up: a
    // rate of 4 with a scale of 0.5 gives 2 however often this is called.
    rotateSpeed = orginRotateSpeed * bulletTimeScale;
}

void Soldier::EndBulletTime() {
    Enemy::EndBulletTime();
    rotateSpeed = orginRotateSpeed;
}

void Soldier::StrikeStep() {
    if (platform::NavMeshAgent* a = Agent()) a->stop();
    // Height is left out, so a player on higher or lower ground can still be faced.
    const platform::Vector3 toPlayer = platform::flat(PlayerPos() - transform().position());
    const float a = platform::angle(toPlayer, transform().forward());
    intervalTimer += platform::Time::deltaTime();
    // Both conditions must hold. The timer also runs while the soldier turns, so one who is 12
    // degrees off with the interval already over strikes on the first frame that finds him under 5
    // degrees.
    if (a < 5.0f && intervalTimer > attackInterval) {
        // The draw is kept in animIndex, so that PlayIdle later picks the idle clip with the same
        // position as this attack.
        const std::string clip = RandomClip(attackAnimations, "attackAnimations", &animIndex);
        SetAttackClip(clip);
        Fade(clip, 0.1f);
        intervalTimer = 0.0f;
    } else if (!AttackPlaying()) {
        PlayIdle(animIndex);
        TurnTowardsPlayer();
    }
}

void Soldier::Chase() {
    if (AttackPlaying()) return;
    if (platform::NavMeshAgent* a = Agent()) a->setDestination(PlayerPos());
    Fade(runAnimation, 0.3f);
}

void Soldier::TurnTowardsPlayer() {
    platform::Transform& t = transform();
    const auto target = platform::tryLookRotation(platform::flat(PlayerPos() - t.position()));
    if (!target) return;  // standing on the player's spot: keep the facing
    // The share of the remaining turn made this frame. At rotateSpeed 5 and a frame of 0.02 s it
    // is a tenth, so the turn slows as it closes in; the clamp stops a long frame from
    // overshooting.
    const float step = std::clamp(platform::Time::deltaTime() * rotateSpeed, 0.0f, 1.0f);
    t.setRotation(platform::slerp(t.rotation(), *target, step));
}

float Soldier::DistanceToPlayer() const { return platform::distance(transform().position(), PlayerPos()); }

bool Soldier::AttackPlaying() const {
    const AnimationState* s = attackAS.get();
    const Animation* anim = Anim();
    return s && anim && anim->IsPlaying(s->name());
}

std::string Soldier::RandomClip(const std::vector<std::string>& set, const char* setName, int* index) {
    if (set.empty()) {
        LogOnce(setName, std::string("has no clip in \"") + setName + "\"");
        return {};
    }
    // The result indexes the set unchecked, so the upper bound has to be exclusive: three clips
    // give 0, 1 or 2.
    const int k = platform::Random::rangeInt(0, static_cast<int>(set.size()));
    if (index) *index = k;
    return set[static_cast<std::size_t>(k)];
}

void Soldier::SetAttackClip(const std::string& clip) {
    Animation* anim = Anim();
    attackAS = (anim && !clip.empty()) ? anim->GetState(clip) : nullptr;
}

void Soldier::PlayIdle(int index) {
    if (idleAnimations.empty()) {
        LogOnce("idle", "has no idle clip");
        return;
    }
    // With two idle clips, index 3 plays clip 1 and a negative index plays clip 0.
    const int last = static_cast<int>(idleAnimations.size()) - 1;
    if (index > last || index < 0) {
        LogOnce("idleIndex", "has fewer idle clips than attack clips; the last idle clip stands in");
        index = index < 0 ? 0 : last;
    }
    Fade(idleAnimations[static_cast<std::size_t>(index)], 0.3f);
}

void Soldier::LogOnce(const std::string& what, const std::string& text) {
    // The key alone decides what counts as repeated, for each soldier separately. SetupAimations
    // and PlayIdle share the key "idle", so a missing idle clip is logged once between them.
    if (std::find(logged.begin(), logged.end(), what) != logged.end()) return;
    logged.push_back(what);
    platform::Log::error(std::string(className()) + " \"" + Who() + "\" " + text);
}

SoundController* Soldier::Sound() const { return ptrSoundController.get(); }

bool Soldier::ChaseOrStrikeStep() {
    // The qualified call skips a subclass's own UpdateStep, so an override can call this method
    // without recursing.
    if (!Soldier::UpdateStep()) return false;
    if (DistanceToPlayer() >= attackDistance)
        Chase();
    else
        StrikeStep();
    return true;
}

}  // namespace game
