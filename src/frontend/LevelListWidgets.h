#pragma once
// The widgets around the level lists: the region buttons on the map, the list's back button and
// arrows, and the best-score label. Every one of them reads the list on "SelectWave0Script".
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/math.h"

namespace platform::ui {
class Label;
}

namespace game {

class ButtonScript;
class MainMenuUIManagerScript;
class SelectWaveScript;
class howToPlayButtoncript;

class SelectLevel_WaveScript : public platform::Behaviour {
    PLATFORM_COMPONENT(SelectLevel_WaveScript, platform::Behaviour)
public:
    platform::Ref<platform::ui::Label> levelInTroduce;
    int selectWaveNum = 0;
    int step = 1;
    int enterOnHoverNum = 0;
    static bool openLevelIntroduce;

    void fields(platform::Fields& f) override;
    void Awake() override;
    void Start() override;
    void OnClick();
    void OnHover(bool over);
    static std::vector<platform::Method> byName();

private:
    platform::Ref<ButtonScript> button;
    platform::Ref<howToPlayButtoncript> howToPlayButton;
};

class SelectWave_BackScript : public platform::Behaviour {
    PLATFORM_COMPONENT(SelectWave_BackScript, platform::Behaviour)
public:
    void Awake() override;
    void OnClick();
    static std::vector<platform::Method> byName();

private:
    platform::Ref<ButtonScript> button;
};

// What the two arrows share: the hiding place 1000 units to the right, the list and the relay.
class SelectWaveArrow : public platform::Behaviour {
    PLATFORM_COMPONENT(SelectWaveArrow, platform::Behaviour)
public:
    platform::Vector3 startPoint{0.0f}, endPoint{0.0f};

    void Awake() override;
    void LateUpdate() override;
    void OnClick();
    static std::vector<platform::Method> byName();

protected:
    // Shown (at its start point) for this cursor state.
    virtual bool shown(const SelectWaveScript& list) const = 0;
    virtual void click(ButtonScript& relay) = 0;

    platform::Ref<ButtonScript> button;
    platform::Ref<MainMenuUIManagerScript> mainMenuUIManagerScript;
    platform::Ref<SelectWaveScript> waveScript;
};

class SelectWave_LeftArrowScript : public SelectWaveArrow {
    PLATFORM_COMPONENT(SelectWave_LeftArrowScript, SelectWaveArrow)

protected:
    bool shown(const SelectWaveScript& list) const override;
    void click(ButtonScript& relay) override;
};

class SelectWave_RightArrowScript : public SelectWaveArrow {
    PLATFORM_COMPONENT(SelectWave_RightArrowScript, SelectWaveArrow)

protected:
    bool shown(const SelectWaveScript& list) const override;
    void click(ButtonScript& relay) override;
};

// Appends the level's best score to its label whenever someone else has reset the text.
class DisplayPerLevelScoreScript1 : public platform::Behaviour {
    PLATFORM_COMPONENT(DisplayPerLevelScoreScript1, platform::Behaviour)
public:
    std::string lastStr, str;

    void Awake() override;
    void LateUpdate() override;

private:
    platform::Ref<SelectWaveScript> selectWaveScript;
    platform::Ref<platform::ui::Label> uiLabel;
};

}  // namespace game
