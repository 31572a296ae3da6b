#include "combat/Player.h"

#include "platform/Process.h"

namespace game {

float Player::baseAttack = 0.0f;
bool Player::howTOPlayEvent = false;

namespace {
platform::ResetHook resetHook("Player", [] {
    Player::baseAttack = 0.0f;
    Player::howTOPlayEvent = false;
});
}  // namespace

void Player::fields(platform::Fields& f) {
    Base::fields(f);
    f("attackAnimations", attackAnimations);
    f("attackAnimationSpeed", attackAnimationSpeed);
    f("attackedAnimations", attackedAnimations);
    f("attackedAnimationSpeed", attackedAnimationSpeed);
    f("runAnimations", runAnimations);
    f("runAnimationSpeed", runAnimationSpeed);
    f("runBackAnimations", runBackAnimations);
    f("runBackAnimationSpeed", runBackAnimationSpeed);
    f("runAttackAnimaitons", runAttackAnimaitons);
    f("runAttackAnimationSpeed", runAttackAnimationSpeed);
    f("runBackAttackAnimations", runBackAttackAnimations);
    f("runBackAttackAnimationSpeed", runBackAttackAnimationSpeed);
    f("idle1Animations", idle1Animations);
    f("idle2Aniamtions", idle2Aniamtions);
    f("idleAnimationSpeed", idleAnimationSpeed);
    f("deadAnimations", deadAnimations);
    f("deadAnimationSpeed", deadAnimationSpeed);
    f("changeBulletAnimations", changeBulletAnimations);
    f("changeBulletAnimationSpeed", changeBulletAnimationSpeed);
    f("throwAnimation", throwAnimation);
    f("throwAnimationSpeed", throwAnimationSpeed);
    f("runThrowAnimation", runThrowAnimation);
    f("runThrowAnimationSpeed", runThrowAnimationSpeed);
    f("runBackThrowAnimation", runBackThrowAnimation);
    f("runBackThrowAniamtionSpeed", runBackThrowAniamtionSpeed);
    f("attackedSource", attackedSource);
    f("deadSource", deadSource);
    f("changeWeaponSource", changeWeaponSource);
    f("throwGrenadeSource", throwGrenadeSource);
    f("runSource", runSource);
    f("burnSource", burnSource);
}

std::vector<platform::Method> Player::byName() {
    return {platform::method("Revive", &Player::Revive), platform::method("ThrowGrenade", &Player::ThrowGrenade),
            platform::method("EndThrowGrenade", &Player::EndThrowGrenade)};
}

void Player::Attack() {}
void Player::Attacked(const BulletDamage& /*bd*/) {}
void Player::Attacked(float /*damage*/, const std::string& /*name*/) {}
void Player::Dead() {}
void Player::EndBulletTime() {}
void Player::Start() {}
void Player::StartBulletTime() {}
bool Player::UpdateStep() { return false; }

void Player::SwitchWeapon() {}
void Player::ChangeBullet() {}
void Player::StartThrowGrenade() {}
void Player::Heal() {}
void Player::ReduceDamage() {}
void Player::SetCurHPRatio(float /*ratio*/) {}
platform::Transform* Player::GetBulletSpawn() { return nullptr; }
std::string Player::GetCurrentWeaponName() { return ""; }
void Player::EquipWeapon() {}
void Player::Revive() {}
void Player::ThrowGrenade() {}
void Player::EndThrowGrenade() {}

}  // namespace game
