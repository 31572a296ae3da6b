/*
 * Carries out a melee strike by passing range, angle and force to MessageCenter, and plays the
 * weapon's sound around it.
 */
#include "combat/MeleeWeapon.h"

#include "level/MessageCenter.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/audio/AudioSource.h"

namespace game {

void MeleeWeapon::fields(platform::Fields& f) {
    Base::fields(f);
    f("attackRange", attackRange);
    f("attackAngle", attackAngle);
}

void MeleeWeapon::Attack() { MessageCenter::Instance().PlayerMeleeAttack(attackRange, attackAngle, attackForce); }

void MeleeWeapon::EndAttackEffect() {
    if (ptrSS) ptrSS->Stop();
}

void MeleeWeapon::SetWeaponType() { weaponType = WeaponType::Melee; }

void MeleeWeapon::Start() {
    // The base start runs first, then the sound is looked up on the same object.
    Weapon::Start();
    ptrSS = gameObject().getComponent<Source>();
}

void MeleeWeapon::StartAttackEffect() {
    auto* audio = gameObject().getComponent<platform::AudioSource>();
    // While the audio source still plays, a repeated call leaves the sound running rather than
    // restarting it.
    if (ptrSS && !(audio && audio->isPlaying())) ptrSS->Play();
}

}  // namespace game
