#include "combat/MeleeWeapon.h"

namespace game {

void MeleeWeapon::fields(platform::Fields& f) {
    Base::fields(f);
    f("attackRange", attackRange);
    f("attackAngle", attackAngle);
}

void MeleeWeapon::Attack() {}
void MeleeWeapon::EndAttackEffect() {}
void MeleeWeapon::SetWeaponType() { weaponType = WeaponType::Melee; }
void MeleeWeapon::Start() {}
void MeleeWeapon::StartAttackEffect() {}

}  // namespace game
