#pragma once
// The buttons that leave the cutscene scenes: on to the level after the opening cutscene, or
// back to the main menu, both through the loading screen.
#include <vector>

#include "platform/Component.h"

namespace game {

class CutScreenControl : public platform::Behaviour {
    PLATFORM_COMPONENT(CutScreenControl, platform::Behaviour)
public:
    static std::vector<platform::Method> byName();

    void GoToHowtoplay();
    void ReturnToMainMenu();
};

}  // namespace game
