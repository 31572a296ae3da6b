/*
 * Drives an enemy that closes on the player by dashing. UpdateStep() strikes inside attackRange;
 * outside it, once no attack clip plays, StartDash() sets the dash speeds and later frames run
 * DashStep() until the player is near or dashTime has passed. EndDashStep() then plays the
 * post-dash clip and one attack, spread over several frames, with the bool flags carrying the
 * phase between calls.
 */
#include "combat/Axeman.h"

#include "combat/BloodEffect.h"
#include "combat/SoundController.h"
#include "platform/Fields.h"
#include "platform/Time.h"
#include "platform/animation/Animation.h"
#include "platform/navigation/NavMeshAgent.h"

namespace game {

void Axeman::fields(platform::Fields& f) {
    Base::fields(f);
    f("dashRange", dashRange);
    f("preDashAnimation", preDashAnimation);
    f("preDashAnimationSpeed", preDashAnimationSpeed);
    f("dashAnimation", dashAnimation);
    f("dashAnimationSpeed", dashAnimationSpeed);
    f("postDashAnimation", postDashAnimation);
    f("postDashAnimationSpeed", postDashAnimationSpeed);
    f("dashTime", dashTime);
}

void Axeman::Awake() {
    CloseSoldier::Awake();
    // Taken before any dash overwrites it; TakeOriginals() refreshes only the two speeds.
    if (platform::NavMeshAgent* a = agent.get()) orginAcceleration = a->acceleration;
}

void Axeman::Start() {
    CloseSoldier::Start();
    TakeOriginals();
    intervalTimer = 0.0f;
    // Born during bullet time, it starts slowed.
    curTimeScale = timeScaleFactor;
}

void Axeman::SetupAimations() {
    CloseSoldier::SetupAimations();
    platform::Animation* anim = Anim();
    if (!anim) return;
    const std::pair<const std::string*, float> dashClips[] = {
        {&preDashAnimation, preDashAnimationSpeed},
        {&dashAnimation, dashAnimationSpeed},
        {&postDashAnimation, postDashAnimationSpeed}};
    for (const auto& [clip, speed] : dashClips) {
        if (clip->empty()) continue;
        if (platform::AnimationState* s = anim->GetState(*clip)) {
            s->speed = speed;
            KeepSpeed(*clip);
        }
    }
}

// Copies the saved base values, not the agent's live ones, which may hold dash or slowed speeds.
void Axeman::TakeOriginals() {
    orginSpeed = orginAgentSpeed;
    orginAngularSpeed = orginAgentAngularSpeed;
}

bool Axeman::UpdateStep() {
    platform::NavMeshAgent* a = Agent();
    if (!isInVision) {
        if (a) a->stop();
        return false;
    }
    if (isDead) {
        if (a) a->stop();
        // A body kept for ever (-1) stays listed with the hub.
        if (clearBodyTime != -1.0f) DeadStep();
        return false;
    }
    const float d = DistanceToPlayer();
    if (dashing) {
        // dashAttack keeps the end phase running if the player steps out of range during the blow.
        if (d < attackRange || dashTimeUp || dashAttack)
            EndDashStep();
        else
            DashStep();
        return true;
    }
    if (d < attackRange) {
        StrikeStep();
    } else if (!AttackPlaying()) {
        StartDash();
    }
    return true;
}

// Dash values are stored without bullet time, which DashStep() applies on each running frame. With
// orginSpeed 4, dashSpeedFactor 2 and curTimeScale 0.5, dashSpeed is 8 and the agent gets 4.
void Axeman::StartDash() {
    dashing = true;
    TakeOriginals();
    dashSpeed = orginSpeed * dashSpeedFactor;
    dashAngularSpeed = orginAngularSpeed * dashAngularFactor;
    dashAcceleration = orginAcceleration * dashAccelerationFactor;
    // The previous EndDashStep() or a spell out of vision may have left the agent stopped.
    if (platform::NavMeshAgent* a = Agent()) a->resume();
}

void Axeman::DashStep() {
    if (!enterDashRange) {
        Fade(preDashAnimation, 0.3f);
        enterDashRange = true;
        return;
    }
    // The dash timer waits for this clip too, so the wind-up doesn't use up dashTime.
    if (Playing(preDashAnimation)) return;
    SetAgentSpeeds(dashSpeed * curTimeScale, dashAngularSpeed * curTimeScale, dashAcceleration * curTimeScale);
    Fade(dashAnimation, 0.3f);
    if (platform::NavMeshAgent* a = Agent()) a->setDestination(PlayerPos());
    // Plain frame time: bullet time slows the dash, not its length.
    dashTimer += platform::Time::deltaTime();
    // Strictly greater: with dashTime 1 and frames of 0.25, the fifth running frame sets it, and
    // the next UpdateStep() ends the dash even far from the player.
    if (dashTimer > dashTime) dashTimeUp = true;
}

void Axeman::EndDashStep() {
    if (platform::NavMeshAgent* a = Agent()) a->stop();
    if (!enterAttackRange) {
        Fade(postDashAnimation, 0.3f);
        enterAttackRange = true;
        return;
    }
    if (!dashAttack) {
        if (Playing(postDashAnimation)) return;
        std::string clip;
        // An index outside the list leaves the clip empty, yet the sequence still moves on to
        // dashAttack.
        if (animIndex >= 0 && animIndex < static_cast<int>(attackAnimations.size()))
            clip = attackAnimations[static_cast<std::size_t>(animIndex)];
        else
            LogOnce("attackAnimations", "has no attack clip for its dash");
        SetAttackClip(clip);
        Fade(clip, 0.3f);
        dashAttack = true;
        return;
    }
    if (AttackPlaying()) return;
    // Cleared together, since a leftover dashTimeUp would cut the next dash short and a leftover
    // enterDashRange would skip its wind-up.
    enterDashRange = dashTimeUp = dashing = dashAttack = enterAttackRange = false;
    dashTimer = 0.0f;
    TakeOriginals();
    SetAgentSpeeds(orginSpeed * curTimeScale, orginAngularSpeed * curTimeScale, orginAcceleration * curTimeScale);
}

void Axeman::SetAgentSpeeds(float speed, float angular, float acceleration) {
    platform::NavMeshAgent* a = Agent();
    if (!a) return;
    a->speed = speed;
    a->angularSpeed = angular;
    a->acceleration = acceleration;
}

void Axeman::HitReaction(const platform::Vector3& bloodAt) {
    // No hit clip while dashing, and the attack sound plays on.
    if (!dashing) {
        const std::string clip = RandomClip(attackedAnimations, "attackedAnimations");
        if (platform::Animation* anim = Anim(); anim && !clip.empty()) {
            // Rewound so that a second hit restarts a clip still playing.
            anim->Rewind(clip);
            anim->CrossFade(clip, 0.3f);
        }
    }
    isAttacked = true;
    attackedTimer = 0.0f;
    if (BloodEffect* blood = ptrBloodEffect.get()) blood->Spawn(bloodAt);
    if (SoundController* sound = Sound()) sound->Attacked();
}

// Changes only the scale here; a running dash picks it up on its next frame.
void Axeman::StartBulletTime() {
    CloseSoldier::StartBulletTime();
    curTimeScale = bulletTimeScale;
}

void Axeman::EndBulletTime() {
    CloseSoldier::EndBulletTime();
    curTimeScale = 1.0f;
}

}  // namespace game
