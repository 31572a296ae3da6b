#pragma once
// The gun soldier: stops in range and fires bursts at the player's spine.
#include "combat/Soldier.h"

namespace game {

class GunSoldier : public Soldier {
    PLATFORM_COMPONENT(GunSoldier, Soldier)
public:
    // --- editor data ---
    int bulletNumber = 0;
    float reloadInterval = 0.0f;
    platform::Ref<platform::Transform> bulletSpawnPoint;
    platform::Ref<platform::GameObject> muzzleFlash;
    platform::Ref<platform::GameObject> bulletPrefab;

    // --- state ---
    int bulletShooted = 0;
    float reloadTimer = 0.0f;

    void fields(platform::Fields& f) override;
    void Start() override;
    bool UpdateStep() override;
    void Dead() override;
    // One shot of the burst.
    void Attack() override;

private:
    void MuzzleFlash(bool on);
};

}  // namespace game
