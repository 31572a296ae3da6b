#pragma once
// Wakes the enemy on its own object when the player comes within range.
#include "platform/Component.h"

namespace game {

class Vision : public platform::Behaviour {
    PLATFORM_COMPONENT(Vision, platform::Behaviour)
public:
    float range = 0.0f;
    bool triggered = false;

    void fields(platform::Fields& f) override;
    void Update() override;
};

}  // namespace game
