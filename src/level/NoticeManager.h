#pragma once
// A stack of rising, fading HUD notices of one kind (money, health bag, attack up, shield).
#include "platform/Component.h"

namespace game {

class NoticeManager : public platform::Behaviour {
    PLATFORM_COMPONENT(NoticeManager, platform::Behaviour)
public:
    // A notice without a number (shield, attack up).
    virtual void ShowNotice() {}
    // A numbered notice (money, health bag).
    virtual void ShowNotice(float /*num*/) {}
};

}  // namespace game
