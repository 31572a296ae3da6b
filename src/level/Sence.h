#pragma once
#include "platform/Component.h"

namespace platform {
class Collider;
}

namespace game {

// Starts the spawn point on its object when the player walks into its trigger, once until re-armed.
class Sence : public platform::Behaviour {
    PLATFORM_COMPONENT(Sence, platform::Behaviour)
public:
    bool entered = false;

    void fields(platform::Fields& f) override;
    void OnTriggerEnter(platform::Collider& other) override;

    // Arms the trigger again.
    virtual void Init();
    // Disarms it.
    virtual void Stop();
};

}  // namespace game
