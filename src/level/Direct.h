#pragma once
#include "platform/Component.h"

namespace game {

// Starts the spawn point on its object when the level's goals start.
class Direct : public platform::Behaviour {
    PLATFORM_COMPONENT(Direct, platform::Behaviour)
public:
    virtual void Init();
};

}  // namespace game
