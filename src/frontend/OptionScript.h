#pragma once
// The options panel as the main menu drives it: its switch and the three option switches.
#include "platform/Component.h"

namespace game {

class OptionScript : public platform::Behaviour {
    PLATFORM_COMPONENT(OptionScript, platform::Behaviour)
public:
    bool turnOffOrTurnOnOption = false;
    bool autoAim = true, music = true, sound = true;

    virtual void setTurnOffTurnOnOption(bool judge) { turnOffOrTurnOnOption = judge; }
    virtual void setTurnOffTurnOnAutoAim(bool judge) { autoAim = judge; }
    virtual void setTurnOffTurnOnMusic(bool judge) { music = judge; }
    virtual void setTurnOffTurnOnSound(bool judge) { sound = judge; }
};

}  // namespace game
