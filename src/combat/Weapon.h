#pragma once
// The base of the player's weapons: ammunition, attack force and the overridable operations the
// player drives (fire, effects and sounds, reload, equip).
#include "platform/Component.h"
#include "platform/Transform.h"

namespace game {

class Weapon : public platform::Behaviour {
    PLATFORM_COMPONENT(Weapon, platform::Behaviour)
public:
    // Indexes the player's animation sets.
    enum class WeaponType : int { Gun = 0, Melee = 1, Rocket = 2, Gatling = 3 };

    // --- editor data ---
    float attackForce = 0.0f;
    float attackInterval = 0.0f;
    int bulletMaxNum = 30;  // -1 and -2 mean something to the ammunition display; -2 never reloads
    float changeBulletTime = 0.0f;

    void fields(platform::Fields& f) override;

    // Overridable operations.
    virtual void Attack();
    virtual void EndAttackAudio();
    virtual void EndAttackEffect();
    virtual void EndReloadBullet();
    virtual void Equiped();
    virtual platform::Transform* GetSpawnPoint();
    virtual void SetWeaponType();
    void Start() override;
    virtual void StartAttackEffect();
    virtual void StartReloadBullet();

    void Awake() override;
    void Update() override;

    float GetAttackInterval();
    int GetBulletNum();
    int GetMaxBulletNum();
    WeaponType GetWeaponType();
    void ResetBullet();
    // A force of 0 or less keeps the template's.
    void SetAttackForce(float attack);

protected:
    // One round spent: report it, and ask for a reload when the magazine is empty.
    void UseRound();

    int curBulletNum = 0;
    WeaponType weaponType = WeaponType::Gun;
};

}  // namespace game
