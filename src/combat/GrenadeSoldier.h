#pragma once
// The grenade soldier: turns to the player and throws a grenade on a parabola.
#include "combat/Soldier.h"

namespace game {

class GrenadeSoldier : public Soldier {
    PLATFORM_COMPONENT(GrenadeSoldier, Soldier)
public:
    platform::Ref<platform::GameObject> enemyGrenadePrefab;
    platform::Ref<platform::Transform> grenadeInHand;

    static std::vector<platform::Method> byName();
    void fields(platform::Fields& f) override;
    bool UpdateStep() override;
    void Dead() override;
    // The throw: the "Attack" event of the attack clips.
    void Attack() override;
};

}  // namespace game
