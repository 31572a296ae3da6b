#include "combat/Armor.h"

#include <algorithm>

#include "level/MessageCenter.h"
#include "platform/Fields.h"
#include "platform/LogOnce.h"
#include "platform/Time.h"
#include "platform/World.h"
#include "platform/animation/Animation.h"
#include "platform/navigation/NavMeshAgent.h"

namespace game {

void Armor::fields(platform::Fields& f) {
    Base::fields(f);
    f("rotateSpeed", rotateSpeed);
    f("attackAnimation", attackAnimation);
    f("attackAnimationSpeed", attackAnimationSpeed);
    f("runAnimation", runAnimation);
    f("runAnimationSpeed", runAnimationSpeed);
}

void Armor::Awake() {
    Enemy::Awake();
    // The editor value, before a birth during bullet time can slow it.
    orginRotateSpeed = rotateSpeed;
}

// No Enemy start-up: its HP is what bullets spend, and it drops nothing.
void Armor::Start() { SetupAimations(); }

void Armor::SetupAimations() {
    platform::Animation* anim = Anim();
    if (!anim) {
        platform::logOnce(*this, platform::LogLevel::Error, "Armor \"" + Who() + "\" has no Animation component; it plays no clip");
        return;
    }
    anim->wrapMode = platform::WrapMode::Loop;
    if (platform::AnimationState* s = attackAnimation.empty() ? nullptr : anim->GetState(attackAnimation)) {
        s->wrapMode = platform::WrapMode::Once;
        s->speed = attackAnimationSpeed;
        attackAS = s;
        KeepSpeed(attackAnimation);
    }
    if (platform::AnimationState* s = runAnimation.empty() ? nullptr : anim->GetState(runAnimation)) {
        s->speed = runAnimationSpeed;
        KeepSpeed(runAnimation);
    }
    anim->Stop();
    ScaleKeptClips(timeScaleFactor);
}

bool Armor::AttackPlaying() const {
    const platform::AnimationState* s = attackAS.get();
    return s && Playing(s->name());
}

bool Armor::UpdateStep() {
    if (isDead) return false;
    // Plain frame time: bullet time scales only the timers it names.
    intervalTimer += platform::Time::deltaTime();
    const platform::Vector3 target = PlayerPos();
    const platform::Vector3 v = target - transform().position();
    platform::NavMeshAgent* a = Agent();
    if (platform::length(v) < attackDistance) {
        if (a) a->stop();
        if (platform::angle(v, transform().forward()) < 5.0f && intervalTimer > attackInterval) {
            Fade(attackAnimation, 0.1f);
            intervalTimer = 0.0f;
        } else if (!AttackPlaying()) {
            if (platform::Animation* anim = Anim()) anim->Stop();
            TurnTowards(v);
        }
    } else if (!AttackPlaying()) {
        if (a) a->setDestination(target);
        Fade(runAnimation, 0.3f);
    }
    return true;
}

void Armor::TurnTowards(const platform::Vector3& v) {
    const auto look = platform::tryLookRotation(v);
    if (!look) return;  // on the player's spot: keep the facing
    const float t = std::clamp(platform::Time::deltaTime() * rotateSpeed, 0.0f, 1.0f);
    transform().setRotation(platform::slerp(transform().rotation(), *look, t));
}

void Armor::Attacked(const BulletDamage& bd) {
    // Several bullets can reach it in the frame it dies.
    if (isDead) return;
    HP -= bd.damage;
    if (HP < 0.0f) Dead();
}

// Grenades, rockets and melee do nothing to armour.
void Armor::Attacked(float /*damage*/, const std::string& /*name*/) {}

void Armor::Dead() {
    Enemy::Dead();
    MessageCenter::Instance().ClearBody(this);
    platform::destroy(&gameObject());
}

void Armor::StartBulletTime() {
    Enemy::StartBulletTime();
    rotateSpeed = orginRotateSpeed * bulletTimeScale;
}

void Armor::EndBulletTime() {
    Enemy::EndBulletTime();
    rotateSpeed = orginRotateSpeed;
}

}  // namespace game
