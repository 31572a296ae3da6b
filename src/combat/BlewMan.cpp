/*
 * Drives an enemy that runs at the player and detonates when near enough. Death takes one of two
 * routes into Explode: Blew goes there at once and harms the player, while a killing hit goes
 * through Dead, whose death clip calls BlewAfterDeath at its end and harms nobody. The exploded
 * flag is shared by both routes and lets the blast happen once. Clip speeds and wrap modes come
 * from SetupAimations, which Start runs after the base class has started.
 */
#include "combat/BlewMan.h"

#include "combat/BloodEffect.h"
#include "combat/Player.h"
#include "combat/SoundController.h"
#include "core/UIDatabaseScript.h"
#include "level/MessageCenter.h"
#include "platform/Fields.h"
#include "platform/LogOnce.h"
#include "platform/World.h"
#include "platform/animation/Animation.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/render/Camera.h"

namespace game {

using platform::LogLevel;

void BlewMan::fields(platform::Fields& f) {
    Base::fields(f);
    f("runAnimation", runAnimation);
    f("runAnimationSpeed", runAnimationSpeed);
    f("deadAnimation", deadAnimation);
    f("deadAnimationSpeed", deadAnimationSpeed);
    f("explosionPrefab", explosionPrefab);
    f("explosionPoint", explosionPoint);
}

std::vector<platform::Method> BlewMan::byName() {
    // The event on the death clip reaches the method through this string, so renaming one without
    // the other would leave the body in the level.
    return {platform::method("BlewAfterDeath", &BlewMan::BlewAfterDeath)};
}

void BlewMan::Start() {
    Enemy::Start();
    SetupAimations();
    ptrBloodEffect = getComponent<BloodEffect>();
    ptrSoundController = getComponent<SoundController>();
}

void BlewMan::SetupAimations() {
    platform::Animation* anim = Anim();
    if (!anim) {
        platform::logOnce(*this, LogLevel::Error, "BlewMan \"" + Who() + "\" has no Animation component; it plays no clip");
        return;
    }
    anim->wrapMode = platform::WrapMode::Loop;
    if (platform::AnimationState* s = runAnimation.empty() ? nullptr : anim->GetState(runAnimation)) {
        s->speed = runAnimationSpeed;
        KeepSpeed(runAnimation);
    }
    if (platform::AnimationState* s = deadAnimation.empty() ? nullptr : anim->GetState(deadAnimation)) {
        // Overrides the Loop set for the whole component, so the death clip holds its last pose
        // instead of starting again.
        s->wrapMode = platform::WrapMode::ClampForever;
        s->speed = deadAnimationSpeed;
        KeepSpeed(deadAnimation);
    }
    anim->Stop();
    // Born during bullet time: the slowing applies over the editor speeds just set.
    ScaleKeptClips(timeScaleFactor);
    // Killed before its first frame (a shot in flight at its spawn point): the stop above ended
    // the death clip, whose event is the only way its body leaves the level.
    if (isDead) Fade(deadAnimation, 0.3f);
}

bool BlewMan::UpdateStep() {
    platform::NavMeshAgent* a = Agent();
    if (isDead) {
        if (a) a->stop();
        return false;
    }
    const platform::Vector3 target = PlayerPos();
    // Strictly nearer than attackDistance: at exactly that distance he still runs. Inside it with
    // the player already dead, nothing happens: no blast and no new destination.
    if (platform::distance(transform().position(), target) < attackDistance) {
        Player* p = MessageCenter::Instance().GetPlayer();
        if (!p)
            platform::logOnce(*this, LogLevel::Warning, "BlewMan \"" + Who() + "\": no player to blow up next to");
        else if (!p->IsDead())
            Blew();
    } else {
        if (a) a->setDestination(target);
        Fade(runAnimation, 0.3f);
    }
    return true;
}

void BlewMan::Blew() {
    if (exploded || isDead) return;
    // The qualified call skips this class's own Dead, so no death clip or death sound starts on a
    // body that Explode destroys right after.
    Enemy::Dead();
    Explode(true);
}

void BlewMan::BlewAfterDeath() { Explode(false); }

void BlewMan::Explode(bool hurtPlayer) {
    // The object outlives destroy until the end of the frame, so a second call can still arrive
    // and has to be turned away here.
    if (exploded) return;
    exploded = true;
    if (platform::Camera* cam = platform::Camera::main()) cam->gameObject().sendMessage("Shake");
    // The hub receives this enemy while he is still listed; ClearBody and destroy come last
    // because the steps above still use the object and its transform.
    if (hurtPlayer) MessageCenter::Instance().EnemyBlew(this);
    if (explosionPrefab) {
        const platform::Transform* at = explosionPoint.get();
        if (!at) {
            platform::logOnce(*this, LogLevel::Warning, "BlewMan \"" + Who() + "\" has no \"explosionPoint\"; it explodes at its feet");
            at = &transform();
        }
        platform::instantiate(explosionPrefab, at->position(), platform::identityRotation());
    }
    MessageCenter::Instance().ClearBody(this);
    platform::destroy(&gameObject());
}

void BlewMan::Attacked(const BulletDamage& bd) {
    if (isDead) return;
    gunName = bd.gunName;
    isInVision = true;
    curHP -= bd.damage;
    // A bullet that leaves exactly 0 does not kill.
    if (curHP < 0.0f) {
        if (bd.headShoot) MessageCenter::Instance().HeadShoot();
        Dead();
    }
    HitEffects(bd.hitPoint);
}

void BlewMan::Attacked(float damage, const std::string& name) {
    if (isDead) return;
    gunName = name;
    isInVision = true;
    curHP -= damage;
    // Here exactly 0 does kill: 10 health less 10 damage ends him, while the bullet overload
    // leaves him standing at 0.
    if (curHP <= 0.0f) Dead();
    // This kind of damage brings no hit point, so the blood appears at the spine or, failing that,
    // the root.
    HitEffects(SpineOrRoot().position());
}

void BlewMan::HitEffects(const platform::Vector3& bloodAt) {
    if (BloodEffect* blood = ptrBloodEffect.get()) blood->Spawn(bloodAt);
    if (SoundController* sound = ptrSoundController.get()) sound->Attacked();
}

void BlewMan::Dead() {
    Enemy::Dead();
    Fade(deadAnimation, 0.3f);
    if (SoundController* sound = ptrSoundController.get()) sound->Dead();
    UIDatabaseScript::KillBlewMan();
}

}  // namespace game
