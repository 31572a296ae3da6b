#pragma once
// Guns fire bullets at the camera's aim point; the heavy gun cycles through its muzzles.
#include <vector>

#include "combat/Weapon.h"
#include "core/Source.h"
#include "platform/GameObject.h"
#include "platform/render/Particles.h"

namespace game {

class Gun : public Weapon {
    PLATFORM_COMPONENT(Gun, Weapon)
public:
    // --- editor data ---
    float bulletShellRate = 0.0f;
    platform::Ref<platform::GameObject> bulletPrefab;
    platform::Ref<platform::GameObject> muzzleFlash;
    platform::Ref<platform::Transform> spawnPoint;
    platform::Ref<platform::Transform> plane;
    platform::Ref<platform::ParticleSystem> bulletShell;  // optional
    bool testMode = false;
    platform::Ref<Source> fireSource;               // optional
    platform::Ref<Source> startReloadBulletSource;  // optional
    platform::Ref<Source> endReloadBulletSource;    // optional

    // Only the first gun started in the process moves its plane.
    static bool attachPlane;

    void fields(platform::Fields& f) override;

    void Attack() override;
    void EndAttackAudio() override;
    void EndAttackEffect() override;
    void EndReloadBullet() override;
    void Equiped() override;
    platform::Transform* GetSpawnPoint() override;
    void SetWeaponType() override;
    void Start() override;
    void StartAttackEffect() override;
    void StartReloadBullet() override;
    virtual void InitBullet();

protected:
    // One bullet from `muzzle` towards the aim point.
    void FireFrom(platform::Transform& muzzle);
};

class HeavyGun : public Gun {
    PLATFORM_COMPONENT(HeavyGun, Gun)
public:
    // --- editor data ---
    std::vector<platform::Ref<platform::Transform>> spawnPoints;  // in firing order
    platform::Ref<platform::Transform> spawnPointCenter;

    int pointIndex = 0;

    void fields(platform::Fields& f) override;

    platform::Transform* GetSpawnPoint() override;
    void SetWeaponType() override;
    void InitBullet() override;
};

}  // namespace game
