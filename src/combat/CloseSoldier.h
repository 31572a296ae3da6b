#pragma once
// The melee soldier: turns to the player and strikes when facing him.
#include "combat/Soldier.h"

namespace game {

class CloseSoldier : public Soldier {
    PLATFORM_COMPONENT(CloseSoldier, Soldier)
public:
    float attackAngle = 0.0f;  // degrees
    float attackRange = 0.0f;

    static std::vector<platform::Method> byName();
    void fields(platform::Fields& f) override;
    bool UpdateStep() override;
    // The strike: the "Attack" event of the attack clips.
    void Attack() override;
};

}  // namespace game
