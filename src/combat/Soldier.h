#pragma once
// The base of the gun, grenade and melee soldiers.
#include "combat/Enemy.h"

namespace game {

class Soldier : public Enemy {
    PLATFORM_COMPONENT(Soldier, Enemy)
};

}  // namespace game
