#pragma once
// A region's level list; its statics tell the list which page to reopen after a level.
#include "platform/Component.h"

namespace game {

class SelectWaveScript : public platform::Behaviour {
    PLATFORM_COMPONENT(SelectWaveScript, platform::Behaviour)
public:
    static bool gameFailed;
    static bool enterLevel;
    static bool firstEnterGame;
};

}  // namespace game
