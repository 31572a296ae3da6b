#pragma once
// The store walkthrough's button companions: each sits on the store button its step asks for and,
// clicked at its own step before the walkthrough is done, moves the step counter on.
#include <vector>

#include "platform/Component.h"

namespace game {

class HowToPlayWalkthroughButton : public platform::Behaviour {
    PLATFORM_COMPONENT(HowToPlayWalkthroughButton, platform::Behaviour)
public:
    static std::vector<platform::Method> byName();
    void OnClick();

    virtual int step() const = 0;
    virtual int nextStep() const = 0;
};

#define HOW_TO_PLAY_BUTTON(Class, Step, NextStep)                 \
    class Class : public HowToPlayWalkthroughButton {             \
        PLATFORM_COMPONENT(Class, HowToPlayWalkthroughButton)     \
    public:                                                       \
        int step() const override { return Step; }                \
        int nextStep() const override { return NextStep; }        \
    };

HOW_TO_PLAY_BUTTON(HowToPlay_M9_BuyScript, 17, 18)
HOW_TO_PLAY_BUTTON(HowToPlay_ReplaceScript, 19, 20)
HOW_TO_PLAY_BUTTON(HowToPlay_M16_BuyScript, 20, 22)
HOW_TO_PLAY_BUTTON(HowToPlay_M16_EquipScript, 21, 22)
HOW_TO_PLAY_BUTTON(HowToPlay_PowerScript, 22, 23)
HOW_TO_PLAY_BUTTON(HowToPlay_Power_HpScript, 23, 27)
HOW_TO_PLAY_BUTTON(HowToPlay_Power_AttackScript, 24, 25)
HOW_TO_PLAY_BUTTON(HowToPlay_Power_SpeedScript, 25, 26)
HOW_TO_PLAY_BUTTON(HowToPlay_MissionScript, 26, 27)

#undef HOW_TO_PLAY_BUTTON

}  // namespace game
