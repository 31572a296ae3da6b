#pragma once
// The player's shield and health-pack effects.
#include "platform/Component.h"

namespace game {

class Buff : public platform::Behaviour {
    PLATFORM_COMPONENT(Buff, platform::Behaviour)
public:
    bool gerBloodBag = false;  // the health-pack effect runs

    virtual void ReduceDamage();
    // While true the player ignores all damage.
    virtual bool GetShield();
    virtual void GetBloodBag();
};

}  // namespace game
