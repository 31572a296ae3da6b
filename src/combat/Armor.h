#pragma once
// The armoured unit: chases the player and plays its attack clip when it faces him. Only bullets
// hurt it, spending its HP itself; it leaves the level at once when it dies. A tank is one.
#include <string>
#include <vector>

#include "combat/Enemy.h"

namespace game {

class Armor : public Enemy {
    PLATFORM_COMPONENT(Armor, Enemy)
public:
    // --- editor data ---
    float rotateSpeed = 0.0f;
    std::string attackAnimation;
    float attackAnimationSpeed = 1.0f;
    std::string runAnimation;
    float runAnimationSpeed = 1.0f;

    // --- state ---
    platform::Ref<platform::AnimationState> attackAS;
    float orginRotateSpeed = 0.0f;

    void fields(platform::Fields& f) override;

    using Character::Attacked;
    void Attacked(const BulletDamage& bd) override;
    void Attacked(float damage, const std::string& name) override;
    void Awake() override;
    void Dead() override;
    void EndBulletTime() override;
    void SetupAimations() override;
    void Start() override;
    void StartBulletTime() override;
    bool UpdateStep() override;

private:
    bool AttackPlaying() const;
    void TurnTowards(const platform::Vector3& v);
};

class Tank : public Armor {
    PLATFORM_COMPONENT(Tank, Armor)
};

}  // namespace game
