#pragma once
// The melee soldier.
#include "combat/Soldier.h"

namespace game {

class CloseSoldier : public Soldier {
    PLATFORM_COMPONENT(CloseSoldier, Soldier)
public:
    float attackAngle = 0.0f;  // degrees
    float attackRange = 0.0f;

    void fields(platform::Fields& f) override;
};

}  // namespace game
