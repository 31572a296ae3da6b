#pragma once
// A time bomb the player defuses by standing at it.
#include "platform/Component.h"

namespace game {

class TimeBomb : public platform::Behaviour {
    PLATFORM_COMPONENT(TimeBomb, platform::Behaviour)
public:
    virtual void Interrupt();
    virtual void Stop();
};

}  // namespace game
