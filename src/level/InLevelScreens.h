#pragma once
// The in-level screens the HUD root switches: pause, wave banner, quit warning, and the
// mission-hint box with its extra click area.
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/Sequence.h"

namespace platform::ui {
class ImageButton;
class Label;
class Localize;
class Slider;
}  // namespace platform::ui

namespace game {

class PauseUI : public platform::Behaviour {
    PLATFORM_COMPONENT(PauseUI, platform::Behaviour)
public:
    // --- editor data ---
    std::vector<platform::Ref<platform::GameObject>> sound;       // [0] sound on, [1] off
    std::vector<platform::Ref<platform::GameObject>> music;       // [0] music on, [1] off
    std::vector<platform::Ref<platform::GameObject>> quality;     // one marker per level 0..2
    std::vector<platform::Ref<platform::GameObject>> fullScreen;  // [0] windowed, [1] full screen
    std::vector<platform::Ref<platform::GameObject>> prompts;
    platform::Ref<platform::ui::Label> hint;
    platform::Ref<platform::ui::Label> money;
    platform::Ref<platform::ui::Slider> sensitivity;
    platform::Ref<platform::ui::ImageButton> resume;
    platform::Ref<platform::ui::ImageButton> quit;

    // --- state ---
    bool closeHint = false;
    float closeTime = 0.0f;
    int qualityLevel = 0;

    // How long the hint label stays hidden after entering full screen, in physics-step time.
    static constexpr float hintHiddenTime = 2.0f;

    void fields(platform::Fields& f) override;
    void Start() override;
    void Update() override;

    // Opens the pause screen: the game stops until the hub resumes it.
    virtual void Init();
    void ToggleSound();
    void ToggleMusic();
    void ToggleQuality();
    void ToggleFullScreen();
    void OnSliderChange();
    void Resume();
    void Quit();

    static std::vector<platform::Method> byName();

private:
    void ShowQuality();
};

class WaveUI : public platform::Behaviour {
    PLATFORM_COMPONENT(WaveUI, platform::Behaviour)
public:
    float lifeTime = 0.0f;  // seconds the banner stays
    platform::Ref<platform::ui::Label> title;

    platform::Ref<platform::ui::Localize> uiLoaclize;

    void fields(platform::Fields& f) override;
    void Start() override;
    // The banner of the wave just cleared (0-based running number), then the next wave.
    virtual void Init(int waveIndex);

    static std::vector<platform::Method> byName();

private:
    platform::Sequence Show();
};

class QuitWarningUI : public platform::Behaviour {
    PLATFORM_COMPONENT(QuitWarningUI, platform::Behaviour)
public:
    platform::Ref<platform::ui::ImageButton> no;

    void fields(platform::Fields& f) override;
    virtual void Yes();
    virtual void No();

    static std::vector<platform::Method> byName();
};

// The mission-hint box. Its parts stay hidden while the appear clip plays; input comes back at the
// end of the disappear clip, whose event calls DisAppearAnimEnd.
class Prompt : public platform::Behaviour {
    PLATFORM_COMPONENT(Prompt, platform::Behaviour)
public:
    platform::Ref<platform::GameObject> head;
    platform::Ref<platform::ui::Label> label;
    platform::Ref<platform::GameObject> lable2;  // may be empty
    platform::Ref<platform::GameObject> bg;      // may be empty

    void fields(platform::Fields& f) override;

    virtual void Init(const std::string& str, bool orginStart);
    virtual void AppearAnimEnd();
    virtual void DisAppearAnimEnd();
    virtual void OnClick();

    static std::vector<platform::Method> byName();

private:
    void showParts(bool on);
    std::string content;
};

class PromptClick : public platform::Behaviour {
    PLATFORM_COMPONENT(PromptClick, platform::Behaviour)
public:
    void OnClick();
    static std::vector<platform::Method> byName() { return {platform::method("OnClick", &PromptClick::OnClick)}; }
};

}  // namespace game
