#pragma once
// The kill-combo counter on the object "LevelManager".
#include "platform/Component.h"

namespace game {

class ComboManager : public platform::Behaviour {
    PLATFORM_COMPONENT(ComboManager, platform::Behaviour)
public:
    virtual void Combo();
    virtual void ResetCombo();
};

}  // namespace game
