#pragma once
// Strikes through the hub: every enemy and prop within range and angle of the player is hit.
#include "combat/Weapon.h"
#include "core/Source.h"

namespace game {

class MeleeWeapon : public Weapon {
    PLATFORM_COMPONENT(MeleeWeapon, Weapon)
public:
    // --- editor data ---
    float attackRange = 0.0f;
    float attackAngle = 0.0f;  // degrees

    platform::Ref<Source> ptrSS;  // its own sound, found at start; its clip must not loop

    void fields(platform::Fields& f) override;

    void Attack() override;
    void EndAttackEffect() override;
    void SetWeaponType() override;
    void Start() override;
    void StartAttackEffect() override;
};

}  // namespace game
