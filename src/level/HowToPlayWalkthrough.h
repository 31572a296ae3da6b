/*
 * Holds the store walkthrough's step table as one small class per button, giving the counter value
 * at which the button reacts and the value it then sets. The base class handles the click and
 * reads both numbers through virtual calls, so a subclass needs no click code of its own. A click
 * at another step changes nothing, so buttons pressed out of order leave the counter alone.
 */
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

    // Compared for equality: a counter already past this value is ignored just like one before it.
    virtual int step() const = 0;
    // An absolute value, not an amount to add, so a button can pass over steps.
    virtual int nextStep() const = 0;
};

class HowToPlay_M9_BuyScript : public HowToPlayWalkthroughButton {
    PLATFORM_COMPONENT(HowToPlay_M9_BuyScript, HowToPlayWalkthroughButton)
public:
    int step() const override { return 17; }
    int nextStep() const override { return 18; }
};

class HowToPlay_ReplaceScript : public HowToPlayWalkthroughButton {
    PLATFORM_COMPONENT(HowToPlay_ReplaceScript, HowToPlayWalkthroughButton)
public:
    int step() const override { return 19; }
    int nextStep() const override { return 20; }
};

class HowToPlay_M16_BuyScript : public HowToPlayWalkthroughButton {
    PLATFORM_COMPONENT(HowToPlay_M16_BuyScript, HowToPlayWalkthroughButton)
public:
    int step() const override { return 20; }
    // Goes from 20 straight to 22, the step HowToPlay_PowerScript reacts to, passing over 21.
    int nextStep() const override { return 22; }
};

class HowToPlay_M16_EquipScript : public HowToPlayWalkthroughButton {
    PLATFORM_COMPONENT(HowToPlay_M16_EquipScript, HowToPlayWalkthroughButton)
public:
    int step() const override { return 21; }
    int nextStep() const override { return 22; }
};

class HowToPlay_PowerScript : public HowToPlayWalkthroughButton {
    PLATFORM_COMPONENT(HowToPlay_PowerScript, HowToPlayWalkthroughButton)
public:
    int step() const override { return 22; }
    int nextStep() const override { return 23; }
};

class HowToPlay_Power_HpScript : public HowToPlayWalkthroughButton {
    PLATFORM_COMPONENT(HowToPlay_Power_HpScript, HowToPlayWalkthroughButton)
public:
    int step() const override { return 23; }
    // Goes from 23 to 27, past steps 24 to 26, which belong to the three classes below.
    int nextStep() const override { return 27; }
};

class HowToPlay_Power_AttackScript : public HowToPlayWalkthroughButton {
    PLATFORM_COMPONENT(HowToPlay_Power_AttackScript, HowToPlayWalkthroughButton)
public:
    int step() const override { return 24; }
    int nextStep() const override { return 25; }
};

class HowToPlay_Power_SpeedScript : public HowToPlayWalkthroughButton {
    PLATFORM_COMPONENT(HowToPlay_Power_SpeedScript, HowToPlayWalkthroughButton)
public:
    int step() const override { return 25; }
    int nextStep() const override { return 26; }
};

class HowToPlay_MissionScript : public HowToPlayWalkthroughButton {
    PLATFORM_COMPONENT(HowToPlay_MissionScript, HowToPlayWalkthroughButton)
public:
    int step() const override { return 26; }
    int nextStep() const override { return 27; }
};

}  // namespace game
