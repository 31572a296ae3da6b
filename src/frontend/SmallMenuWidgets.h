#pragma once
// Small widgets of the front-end scenes, each working alone on its object: a tooltip that follows
// the pointer, the sounds of a prompt window and of the helicopter, a web link, the credits key
// combination, the tablet shrink and the buttons that leave the cutscene scenes.
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Object.h"

namespace platform::ui {
class Label;
}

namespace game {

class MusicAndSoundManagerScript;

// Shows `prompt` under the pointer while it rests over the widget's hit box.
class AttributeTitleScript : public platform::Behaviour {
    PLATFORM_COMPONENT(AttributeTitleScript, platform::Behaviour)
public:
    platform::Ref<platform::Transform> prompt;
    platform::Ref<platform::ui::Label> promptText;  // found when the prompt starts hidden

    void fields(platform::Fields& f) override;
    void Awake() override;
    void OnMouseOver();
    void OnMouseExit();
    void setPromptText(const std::string& text);
    static std::vector<platform::Method> byName();
};

// The enter and typing sounds when its window opens, the cancel sound when it closes.
class EnterAndCancelPromptScript : public platform::Behaviour {
    PLATFORM_COMPONENT(EnterAndCancelPromptScript, platform::Behaviour)
public:
    platform::Ref<MusicAndSoundManagerScript> musicAndSoundManagerScript;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

// The helicopter-down sound each time its object is shown.
class copter_DownScript : public platform::Behaviour {
    PLATFORM_COMPONENT(copter_DownScript, platform::Behaviour)
public:
    platform::Ref<MusicAndSoundManagerScript> musicAndSoundManagerScript;

    void Awake() override;
    void OnEnable() override;
};

// Opens "http://" + address; a click on the widget itself does nothing.
class ConnectLogoInGameScript : public platform::Behaviour {
    PLATFORM_COMPONENT(ConnectLogoInGameScript, platform::Behaviour)
public:
    void connectTo(const std::string& address);
    static std::vector<platform::Method> byName();
};

// Left Control and Left Alt held while Z is released switch the credits on or off.
class Credits : public platform::Behaviour {
    PLATFORM_COMPONENT(Credits, platform::Behaviour)
public:
    platform::Ref<platform::GameObject> credit;

    void fields(platform::Fields& f) override;
    void Update() override;
};

// Shrinks its object to 0.8 across and up, once, on a near-4:3 screen.
class iPhoneTune : public platform::Behaviour {
    PLATFORM_COMPONENT(iPhoneTune, platform::Behaviour)
public:
    void Start() override;
};

// Leaves a cutscene scene through the loading screen: to "Map(2)" (also on a click of its own
// widget) or to "MainMenu".
class CutScreenControl : public platform::Behaviour {
    PLATFORM_COMPONENT(CutScreenControl, platform::Behaviour)
public:
    void GoToHowtoplay();
    void ReturnToMainMenu();
    void OnClick() { GoToHowtoplay(); }
    static std::vector<platform::Method> byName();
};

}  // namespace game
