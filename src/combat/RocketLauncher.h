#pragma once
// Fires rockets at the camera's aim point, with its own rate limit in game time.
#include "combat/Weapon.h"
#include "core/Source.h"
#include "platform/GameObject.h"

namespace game {

class RocketLauncher : public Weapon {
    PLATFORM_COMPONENT(RocketLauncher, Weapon)
public:
    // --- editor data ---
    platform::Ref<platform::GameObject> rocketPrefab;
    platform::Ref<platform::GameObject> rocketOnWeapon;  // the rocket shown on the launcher
    platform::Ref<platform::Transform> spawnPoint;

    float lastAttackTime = 0.0f;
    platform::Ref<Source> ptrSS;  // the launcher's own sound, found at start

    void fields(platform::Fields& f) override;

    void Attack() override;
    void EndAttackEffect() override;
    void Equiped() override;
    platform::Transform* GetSpawnPoint() override;
    void SetWeaponType() override;
    void Start() override;
    void StartAttackEffect() override;

private:
    void FireRocket();
};

}  // namespace game
