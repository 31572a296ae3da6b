#pragma once
// The options tab of the level-select screen: the tab button, the panel with its three on/off
// pairs for music, sound and auto-aim (switches the data store keeps in memory only), and the
// tooltip that follows the pointer.
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Object.h"

namespace platform::ui {
class ImageButton;
}

namespace game {

class ButtonScript;

class OptionScript : public platform::Behaviour {
    PLATFORM_COMPONENT(OptionScript, platform::Behaviour)
public:
    // --- editor data ---
    platform::Ref<platform::Transform> option;  // the panel's root
    platform::Ref<platform::ui::ImageButton> turnOnMusicButton, turnOffMusicButton, turnOnSoundButton,
        turnOffSoundButton, turnOnAutoAimButton, turnOffAutoAimButton;
    platform::Ref<platform::Transform> music, sound;  // not used

    // --- state ---
    bool autoAimJudge = true;
    bool firstInitOption = false;
    bool musicJudge = true;
    bool soundJudge = true;
    bool turnOffOrTurnOnOption = false;

    void fields(platform::Fields& f) override;
    void Start() override;
    // The open panel is restyled every frame; closing happens once.
    void Update() override;

    virtual void setTurnOffTurnOnOption(bool judge) { turnOffOrTurnOnOption = judge; }
    virtual void setTurnOffTurnOnAutoAim(bool judge);
    virtual void setTurnOffTurnOnMusic(bool judge);
    virtual void setTurnOffTurnOnSound(bool judge);

    void init();
    void turnOnOption();
    void turnOffOption();
    // The button of the current state shows no touch feedback; the other one its "_touch" sprite.
    void turnOnMusic();
    void turnOffMusic();
    void turnOnSound();
    void turnOffSound();
    void turnOnAutoAim();
    void turnOffAutonAim();
};

// The options tab button: ignored in the guided tutorial.
class SelectLevel_OptionScript : public platform::Behaviour {
    PLATFORM_COMPONENT(SelectLevel_OptionScript, platform::Behaviour)
public:
    platform::Ref<ButtonScript> button;

    void Awake() override;
    void OnClick();
    static std::vector<platform::Method> byName();
};

// A button of one on/off pair: `turnOnOrTurnOff` true on the "on" button.
class OptionPairButton : public platform::Behaviour {
    PLATFORM_COMPONENT(OptionPairButton, platform::Behaviour)
public:
    bool turnOnOrTurnOff = false;
    platform::Ref<ButtonScript> button;

    void fields(platform::Fields& f) override;
    void Start() override;
    void OnClick();
    static std::vector<platform::Method> byName();

protected:
    virtual void forward(ButtonScript& relay) = 0;
};

class SelectLevel_Option_MusicScript : public OptionPairButton {
    PLATFORM_COMPONENT(SelectLevel_Option_MusicScript, OptionPairButton)
protected:
    void forward(ButtonScript& relay) override;
};

class SelectLevel_Option_SoundScript : public OptionPairButton {
    PLATFORM_COMPONENT(SelectLevel_Option_SoundScript, OptionPairButton)
protected:
    void forward(ButtonScript& relay) override;
};

class SelectLevel_Option_AutoAimScript : public OptionPairButton {
    PLATFORM_COMPONENT(SelectLevel_Option_AutoAimScript, OptionPairButton)
protected:
    void forward(ButtonScript& relay) override;
};

// Shows `prompt` under the pointer while it rests over the object's hit box.
class OptionHelper : public platform::Behaviour {
    PLATFORM_COMPONENT(OptionHelper, platform::Behaviour)
public:
    platform::Ref<platform::Transform> prompt;

    void fields(platform::Fields& f) override;
    void OnMouseOver();
    void OnMouseExit();
    static std::vector<platform::Method> byName();
};

}  // namespace game
