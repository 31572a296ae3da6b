#pragma once
// The tutorial of the level scene "HowToPlay".
#include "platform/Component.h"

namespace game {

class HowToPlayInSceneScript : public platform::Behaviour {
    PLATFORM_COMPONENT(HowToPlayInSceneScript, platform::Behaviour)
public:
    // Enemies the tutorial still waits to see killed.
    static int enemyNum;
};

}  // namespace game
