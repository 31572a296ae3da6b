#pragma once
// The animation step of the frame: every live `Animation` advances by the scaled frame time and
// fires its events. Components join when they wake (or first play); dead ones drop out.
#include <vector>

#include "platform/Object.h"
#include "platform/World.h"

namespace platform {

class Animation;

class AnimationSystem : public Subsystem {
public:
    static AnimationSystem& instance();

    void track(Animation& a);
    void onAnimate() override;
    void reset() { tracked_.clear(); }

private:
    std::vector<Ref<Animation>> tracked_;
};

}  // namespace platform
