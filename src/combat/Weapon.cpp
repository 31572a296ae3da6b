/*
 * Keeps a weapon's round count and supplies empty operations, so that a kind of weapon overrides
 * just those it needs. Awake fills the magazine without a report, while UseRound and ResetBullet
 * pass each new count to MessageCenter.
 */
#include "combat/Weapon.h"

#include "level/MessageCenter.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/audio/AudioSource.h"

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
// Callers must expect null from a weapon that does not override this.
platform::Transform* Weapon::GetSpawnPoint() { return nullptr; }
void Weapon::SetWeaponType() {}
void Weapon::Start() {}
void Weapon::StartAttackEffect() {}
void Weapon::StartReloadBullet() {}

void Weapon::Awake() { curBulletNum = bulletMaxNum; }

void Weapon::Update() {
    // A paused game must not keep a firing loop sounding.
    if (platform::Time::timeScale() != 0.0f) return;
    if (auto* audio = gameObject().getComponent<platform::AudioSource>()) audio->Stop();
}

float Weapon::GetAttackInterval() { return attackInterval; }
int Weapon::GetBulletNum() { return curBulletNum; }
int Weapon::GetMaxBulletNum() { return bulletMaxNum; }
Weapon::WeaponType Weapon::GetWeaponType() { return weaponType; }

void Weapon::ResetBullet() {
    curBulletNum = bulletMaxNum;
    MessageCenter::Instance().UpdateBulletNum(curBulletNum);
}

void Weapon::SetAttackForce(float attack) {
    if (attack > 0.0f) attackForce = attack;
}

void Weapon::UseRound() {
    curBulletNum -= 1;
    MessageCenter::Instance().UpdateBulletNum(curBulletNum);
    // The count is reported before the reload is requested: from 1 round the display gets 0 and
    // then the request follows, from 2 it gets 1 and nothing more.
    if (curBulletNum <= 0) MessageCenter::Instance().ChangeBullet();
}

}  // namespace game
