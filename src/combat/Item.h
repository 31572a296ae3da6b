#pragma once
// The base of the pickups.
#include "platform/Component.h"

namespace game {

class Item : public platform::Behaviour {
    PLATFORM_COMPONENT(Item, platform::Behaviour)
public:
    // Removes the pickup (the retry's clean-up).
    virtual void Clear();
};

}  // namespace game
