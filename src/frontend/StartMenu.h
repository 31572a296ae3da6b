#pragma once
// The start menu's buttons: new game (with its confirmation panel), continue and more games, the
// text labels beside them, the language buttons, the site button, the how-to-play panel and the
// version label. New game and continue hand their scene to the start menu's own loader.
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/Published.h"
#include "platform/math.h"

namespace platform::ui {
class ImageButton;
class Label;
class Sprite;
}  // namespace platform::ui

namespace game {

class ButtonScript;
class ButtonSound;
class StartMenu_LoadingScript;
class UIDatabaseScript;

// What the three image buttons share: the relay, their image button and picture, and a re-skin.
class StartMenuImageButton : public platform::Behaviour {
    PLATFORM_COMPONENT(StartMenuImageButton, platform::Behaviour)
public:
    std::string normal;  // the scene's normal sprite name; not read

protected:
    void takeParts();
    // Normal, hover and pressed names set; with `show` the picture takes the normal one.
    void skin(const std::string& normalName, const std::string& lit, bool show);

    platform::Ref<ButtonScript> button;
    platform::Ref<platform::ui::ImageButton> uiImageButton;
    platform::Ref<platform::ui::Sprite> uiSprite;
};

class Play_PlayButtonScript : public StartMenuImageButton {
    PLATFORM_COMPONENT(Play_PlayButtonScript, StartMenuImageButton)
public:
    platform::Ref<platform::GameObject> wantTORestart;  // the confirmation panel
    static bool updateCountry;
    static inline platform::Published<Play_PlayButtonScript> instance;

    void fields(platform::Fields& f) override;
    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;
    static std::vector<platform::Method> byName();

    void OnClick() { enterOnClick(); }
    // With a game saved the confirmation panel shows; otherwise a new game starts.
    void enterOnClick();
    // Wipes the saved progress but the language, marks a game as started, re-runs the data
    // store's start-up and loads the tutorial scene.
    void restartGame();
    void setDisplay_WantToRestart(bool judge);
    void UpdateIcon();

private:
    platform::Ref<UIDatabaseScript> dataBase;
    platform::Ref<StartMenu_LoadingScript> startMenu_LoadingScript;
};

class Play_PlayButton_YesOrNoScript : public platform::Behaviour {
    PLATFORM_COMPONENT(Play_PlayButton_YesOrNoScript, platform::Behaviour)
public:
    std::string yesOrNo;  // "yes" confirms

    void fields(platform::Fields& f) override;
    void Awake() override;
    void OnDisable() override;
    void OnClick();
    static std::vector<platform::Method> byName();

private:
    platform::Ref<Play_PlayButtonScript> newGame;
    platform::Ref<platform::ui::ImageButton> uiImageButton;
    platform::Ref<platform::ui::Sprite> uiSprite;
};

class Play_continueButtonScript : public StartMenuImageButton {
    PLATFORM_COMPONENT(Play_continueButtonScript, StartMenuImageButton)
public:
    platform::Ref<platform::GameObject> playbg;
    static bool updateCountry;

    void fields(platform::Fields& f) override;
    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    static std::vector<platform::Method> byName();

    void OnClick() { enterOnClick(); }
    // A new game when none or no tutorial has been played, else the main menu.
    void enterOnClick();
    void UpdateIcon();
    // The button's sounds go silent.
    void replaceMusic();

private:
    platform::Ref<Play_PlayButtonScript> playButtonScript;
    platform::Ref<StartMenu_LoadingScript> startMenu_LoadingScript;
};

// An object of this class named "Vostra" keeps the sprites the scene gave it.
class Play_MoreGameScript : public StartMenuImageButton {
    PLATFORM_COMPONENT(Play_MoreGameScript, StartMenuImageButton)
public:
    static bool updateCountry;

    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    static std::vector<platform::Method> byName();

    void OnClick() {}
    void enterOnClick() {}
    void UpdateIcon();
};

// What the three text labels share: the highlight and the image button's sound.
class StartMenuTextLabel : public platform::Behaviour {
    PLATFORM_COMPONENT(StartMenuTextLabel, platform::Behaviour)
public:
    platform::Ref<platform::GameObject> light;

    void fields(platform::Fields& f) override;
    void Start() override;
    virtual void OnMouseEnter();
    virtual void OnMouseOver();
    virtual void OnMouseExit();
    virtual void OnMouseUpAsButton();
    static std::vector<platform::Method> byName();

    void displayLight(bool judge);

protected:
    virtual platform::Component* imageButton() const = 0;
    virtual void press() = 0;
    // The image button's hover and press sounds; the button sounds play them.
    void hoverSound();
    void pressSound();

    platform::Ref<ButtonSound> buttonSound;
};

class StartMenu_Button_Text_NewGameScript : public StartMenuTextLabel {
    PLATFORM_COMPONENT(StartMenu_Button_Text_NewGameScript, StartMenuTextLabel)
public:
    platform::Ref<Play_PlayButtonScript> play_PlayButtonScript;

    void fields(platform::Fields& f) override;
    // The toolkit's click, as the release.
    void OnClick();
    static std::vector<platform::Method> byName();

protected:
    platform::Component* imageButton() const override { return play_PlayButtonScript.get(); }
    void press() override;
};

// Answers pointers only once a game exists.
class StartMenu_Button_Text_ContinueScript : public StartMenuTextLabel {
    PLATFORM_COMPONENT(StartMenu_Button_Text_ContinueScript, StartMenuTextLabel)
public:
    platform::Ref<Play_continueButtonScript> play_continueButtonScript;
    platform::Ref<platform::GameObject> playbg;

    void fields(platform::Fields& f) override;
    void Awake() override;
    void Start() override;
    void OnMouseEnter() override;
    void OnMouseOver() override;
    void OnMouseExit() override;
    void OnMouseUpAsButton() override;
    void OnClick();
    static std::vector<platform::Method> byName();

protected:
    platform::Component* imageButton() const override { return play_continueButtonScript.get(); }
    void press() override;
};

class StartMenu_Button_Text_MoreGameScript : public StartMenuTextLabel {
    PLATFORM_COMPONENT(StartMenu_Button_Text_MoreGameScript, StartMenuTextLabel)
public:
    platform::Ref<Play_MoreGameScript> play_moreButtonScript;

    void fields(platform::Fields& f) override;

protected:
    platform::Component* imageButton() const override { return play_moreButtonScript.get(); }
    void press() override;
};

// Shows the flag buttons for "cn", "us" and "gb" and the text buttons for every other language.
class StartMenu_Button_CountryScript : public platform::Behaviour {
    PLATFORM_COMPONENT(StartMenu_Button_CountryScript, platform::Behaviour)
public:
    std::vector<platform::Ref<platform::GameObject>> Country_Icon_button, Country_Text_button;
    std::vector<platform::Vector3> icon_position, text_Position;
    static bool updateCountry;

    void fields(platform::Fields& f) override;
    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void UpdateIcon();
};

class StartMenu_SiteScript : public platform::Behaviour {
    PLATFORM_COMPONENT(StartMenu_SiteScript, platform::Behaviour)
public:
    platform::Ref<ButtonScript> button;

    void Awake() override;
    void OnClick();
    static std::vector<platform::Method> byName();
};

class StartScene_HowToPlayScript : public platform::Behaviour {
    PLATFORM_COMPONENT(StartScene_HowToPlayScript, platform::Behaviour)
public:
    platform::Ref<platform::GameObject> howToPlay;

    void fields(platform::Fields& f) override;
    void Awake() override;
    void OnClick();
    static std::vector<platform::Method> byName();
};

class StartScene_HowToPlay_OKScript : public platform::Behaviour {
    PLATFORM_COMPONENT(StartScene_HowToPlay_OKScript, platform::Behaviour)
public:
    platform::Ref<platform::GameObject> howToPlay;

    void fields(platform::Fields& f) override;
    void OnClick();
    static std::vector<platform::Method> byName();
};

class VersionScript : public platform::Behaviour {
    PLATFORM_COMPONENT(VersionScript, platform::Behaviour)
public:
    std::string version;  // not shown

    void fields(platform::Fields& f) override;
    void Start() override;
};

}  // namespace game
