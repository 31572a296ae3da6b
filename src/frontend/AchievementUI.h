#pragma once
// The achievement popup, shared by the level HUD and the menu's achievements panel.
#include "platform/Component.h"

namespace game {

class AchievementUI : public platform::Behaviour {
    PLATFORM_COMPONENT(AchievementUI, platform::Behaviour)
public:
    // Hides the popup.
    virtual void Init() {}
    // Shows the popup of achievement `index`.
    virtual void NoticeAppear(int /*index*/) {}
};

}  // namespace game
