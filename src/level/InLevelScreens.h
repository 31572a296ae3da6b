#pragma once
// The in-level screens the HUD root switches: pause, wave banner, quit warning, and the
// mission-hint box with its extra click area.
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Object.h"

namespace platform::ui {
class Label;
}

namespace game {

class PauseUI : public platform::Behaviour {
    PLATFORM_COMPONENT(PauseUI, platform::Behaviour)
public:
    // Opens the pause screen: the game stops until the hub resumes it.
    virtual void Init();
};

class WaveUI : public platform::Behaviour {
    PLATFORM_COMPONENT(WaveUI, platform::Behaviour)
public:
    virtual void Init(int /*waveIndex*/) {}
};

class QuitWarningUI : public platform::Behaviour {
    PLATFORM_COMPONENT(QuitWarningUI, platform::Behaviour)
public:
    virtual void Yes() {}
    virtual void No() {}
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
