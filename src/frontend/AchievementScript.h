#pragma once
// The achievements panel as the main menu drives it: its switch.
#include "platform/Component.h"

namespace game {

class AchievementScript : public platform::Behaviour {
    PLATFORM_COMPONENT(AchievementScript, platform::Behaviour)
public:
    bool turnOffOrTurnOnAchievement = false;

    virtual void setTurnOffTurnOnAchievement(bool judge) { turnOffOrTurnOnAchievement = judge; }
};

}  // namespace game
