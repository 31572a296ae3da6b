#pragma once
#include "platform/Component.h"

namespace game {

// Starts the spawn point on its object when the player walks into its trigger.
class Sence : public platform::Behaviour {
    PLATFORM_COMPONENT(Sence, platform::Behaviour)
public:
    virtual void Init();
    virtual void Stop();
};

}  // namespace game
