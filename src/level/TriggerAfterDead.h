#pragma once
// A win started by an animation event (a boss's death scene), without the level being recorded as won.
#include <vector>

#include "platform/Component.h"
#include "platform/Sequence.h"

namespace game {

class TriggerAfterDead : public platform::Behaviour {
    PLATFORM_COMPONENT(TriggerAfterDead, platform::Behaviour)
public:
    float interval = 3.0f;

    static std::vector<platform::Method> byName();
    void fields(platform::Fields& f) override;
    void WinAfterDead();

private:
    platform::Sequence WinSequence();
    bool fired = false;  // for a scene without a level runner
};

}  // namespace game
