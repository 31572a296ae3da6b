#pragma once
// Scene data only: no behaviour.
#include "platform/Component.h"

namespace game {

class DontDestory : public platform::Behaviour {
    PLATFORM_COMPONENT(DontDestory, platform::Behaviour)
};

}  // namespace game
