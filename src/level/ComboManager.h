#pragma once
// The kill-combo counter on the object "LevelManager": the level's kill count with a localised
// word, pulsing at every `comboPerLevel`-th kill; and the counter label's play-on-change.
#include <string>

#include "platform/Component.h"
#include "platform/Object.h"

namespace platform {
class Animation;
}
namespace platform::ui {
class Label;
class Localize;
}  // namespace platform::ui

namespace game {

class ComboManager : public platform::Behaviour {
    PLATFORM_COMPONENT(ComboManager, platform::Behaviour)
public:
    enum ComboState : int { Static = 0, Expand = 1, UnExpand = 2 };

    // --- editor data ---
    platform::Ref<platform::ui::Label> textCombo;  // its object also carries CheckComboNumber
    int comboPerLevel = 10;
    platform::Ref<platform::ui::Label> killed;  // unset: the label of "InGameUI/Camera/Anchor/InGame/Kill"

    // --- state ---
    int comboNum = 0;
    float destScale = 0.0f;
    float orginScale = 0.0f;
    float scaleSpeed = 50.0f;
    ComboState state = Static;

    static constexpr const char* killPath = "InGameUI/Camera/Anchor/InGame/Kill";

    void fields(platform::Fields& f) override;
    void Start() override;
    void Update() override;

    virtual void Combo();
    virtual void ResetCombo();

private:
    void setCounterScale(float x);
};

class CheckComboNumber : public platform::Behaviour {
    PLATFORM_COMPONENT(CheckComboNumber, platform::Behaviour)
public:
    // The Russian words around the number 1; never shown.
    platform::Ref<platform::ui::Label> combo_ru_1;
    platform::Ref<platform::ui::Label> combo_ru_2;

    platform::Ref<platform::Animation> anim;
    platform::Ref<platform::ui::Label> label;
    std::string preText;
    platform::Ref<platform::ui::Localize> uiLocalize;  // not used

    void fields(platform::Fields& f) override;
    void Start() override;
    void Update() override;
};

}  // namespace game
