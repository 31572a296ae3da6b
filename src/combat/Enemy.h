#pragma once
// The base of the enemy kinds.
#include "combat/Character.h"
#include "platform/Object.h"
#include "platform/math.h"

namespace game {

class SpawnPointPatrol;

class Enemy : public Character {
    PLATFORM_COMPONENT(Enemy, Character)
public:
    // Bullet time slows enemies and the enemy bullets the hub lists by this factor.
    static constexpr float bulletTimeScale = 0.2f;

    float attackForce = 0.0f;
    float energy = 20.0f;  // bullet-time energy a kill gives
    float partolWaitInterval = 0.0f;

    platform::Ref<SpawnPointPatrol> ptrPartol;
    platform::Vector3 partolDest{0.0f, 0.0f, 0.0f};
    bool isInVision = false;
    bool isPartoling = false;

    static std::vector<platform::Method> byName();

    void fields(platform::Fields& f) override;

    using Character::Attacked;
    void StartBulletTime() override;
    void EndBulletTime() override;
    virtual void Patrol();

    void EnterVision();
    void SetPatrol(SpawnPointPatrol* ptr);
};

}  // namespace game
