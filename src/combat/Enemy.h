#pragma once
// The base of the enemy kinds.
#include "combat/Character.h"

namespace game {

class Enemy : public Character {
    PLATFORM_COMPONENT(Enemy, Character)
public:
    // Bullet time slows enemies and the enemy bullets the hub lists by this factor.
    static constexpr float bulletTimeScale = 0.2f;

    float attackForce = 0.0f;
    float energy = 20.0f;  // bullet-time energy a kill gives

    void fields(platform::Fields& f) override;

    using Character::Attacked;
    void StartBulletTime() override;
    void EndBulletTime() override;
    virtual void Patrol();
};

}  // namespace game
