#include "combat/Weapon.h"

namespace game {

void Weapon::fields(platform::Fields& f) {
    Base::fields(f);
    f("attackForce", attackForce);
    f("attackInterval", attackInterval);
    f("bulletMaxNum", bulletMaxNum);
    f("changeBulletTime", changeBulletTime);
}

void Weapon::Attack() {}
void Weapon::EndAttackAudio() {}
void Weapon::EndAttackEffect() {}
void Weapon::EndReloadBullet() {}
void Weapon::Equiped() {}
platform::Transform* Weapon::GetSpawnPoint() { return nullptr; }
void Weapon::SetWeaponType() {}
void Weapon::Start() {}
void Weapon::StartAttackEffect() {}
void Weapon::StartReloadBullet() {}

void Weapon::Awake() { curBulletNum = bulletMaxNum; }
void Weapon::Update() {}

float Weapon::GetAttackInterval() { return attackInterval; }
int Weapon::GetBulletNum() { return curBulletNum; }
int Weapon::GetMaxBulletNum() { return bulletMaxNum; }
Weapon::WeaponType Weapon::GetWeaponType() { return weaponType; }
void Weapon::ResetBullet() {}
void Weapon::SetAttackForce(float /*attack*/) {}

}  // namespace game
