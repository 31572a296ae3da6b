#pragma once
// The four self-contained settings switches, which act and save at once wherever they stand:
// music on/off, sound on/off, graphics quality in three levels and full screen on/off. In the
// scene "StartMenu" each also writes its image button's three sprite names; elsewhere it changes
// only its sprite.
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/math.h"

namespace platform::ui {
class ImageButton;
class Label;
class Localize;
class Sprite;
}  // namespace platform::ui

namespace game {

class MusicAndSoundManagerScript;

// What the four share: the hover highlight and the scene variant.
class OptionSwitch : public platform::Behaviour {
    PLATFORM_COMPONENT(OptionSwitch, platform::Behaviour)
public:
    platform::Ref<platform::Transform> button_Background;  // optional: shown while hovered

    void fields(platform::Fields& f) override;
    void OnHover(bool over);
    void OnClick();
    static std::vector<platform::Method> byName();

    // The loaded scene is "StartMenu".
    static bool startMenuVariant();

protected:
    virtual void click() = 0;
    void hideBackground();
    // The sprite on `icon`'s object, or the first one on it or below it; logged when there is none.
    platform::ui::Sprite* iconSprite(platform::Transform* icon, bool below);
    platform::ui::ImageButton* iconButton(platform::Transform* icon);
};

// Music and sound: 1 on, anything else off; the icon at its scene position for on and moved for off.
class OnOffSwitch : public OptionSwitch {
    PLATFORM_COMPONENT(OnOffSwitch, OptionSwitch)
public:
    platform::Ref<platform::Transform> uiSprite_GameObject;
    platform::Vector3 endPoint{0.0f}, startPoint{0.0f};
    float move_x = 0.0f, move_y = 0.0f;
    platform::Ref<MusicAndSoundManagerScript> musicAndSoundManagerScript;
    platform::Ref<platform::ui::Sprite> uiSprite;

    void fields(platform::Fields& f) override;
    void Start() override;

protected:
    virtual int& level() = 0;
    virtual int stored() const = 0;
    virtual void store(int n) const = 0;
    virtual const char* onName() const = 0;
    virtual const char* offName() const = 0;
    virtual platform::Vector3 offPoint() const = 0;
    // The sound switch takes its sprite once, before its first frame.
    virtual bool spriteTakenOnce() const { return false; }
    virtual void tellManager(MusicAndSoundManagerScript& m, int n) const = 0;
    void apply(int n, bool startMenu);
    void click() override;
};

class SelectMusicScript : public OnOffSwitch {
    PLATFORM_COMPONENT(SelectMusicScript, OnOffSwitch)
public:
    int currentSelectMusicLevel = 0;

    SelectMusicScript() {
        move_x = -0.6f;
        move_y = 0.5f;
    }
    void setMusicLevel(int n) { apply(n, false); }
    void setMusicLevel_StartMenu(int n) { apply(n, true); }

protected:
    int& level() override { return currentSelectMusicLevel; }
    int stored() const override;
    void store(int n) const override;
    const char* onName() const override { return "Music_on"; }
    const char* offName() const override { return "Music_off"; }
    platform::Vector3 offPoint() const override;
    void tellManager(MusicAndSoundManagerScript& m, int n) const override;
};

class SelectSoundScript : public OnOffSwitch {
    PLATFORM_COMPONENT(SelectSoundScript, OnOffSwitch)
public:
    int currentSelectSoundLevel = 0;

    SelectSoundScript() { move_x = -3.5f; }
    void setSoundLevel(int n) { apply(n, false); }
    void setSoundLevel_StartMenu(int n) { apply(n, true); }

protected:
    int& level() override { return currentSelectSoundLevel; }
    int stored() const override;
    void store(int n) const override;
    const char* onName() const override { return "sound_on"; }
    const char* offName() const override { return "sound_off"; }
    platform::Vector3 offPoint() const override;
    bool spriteTakenOnce() const override { return true; }
    void tellManager(MusicAndSoundManagerScript& m, int n) const override;
};

// Graphics quality 0 to 2, stepping round on each click; a fresh install only runs the automatic
// choice until the first click.
class SelectQualityScript : public OptionSwitch {
    PLATFORM_COMPONENT(SelectQualityScript, OptionSwitch)
public:
    platform::Ref<platform::Transform> qualityIcon_GameObject;
    int currentQuality = 0;
    platform::Ref<platform::ui::Sprite> qualityIcon;

    void fields(platform::Fields& f) override;
    void Awake() override;
    void selectQuality(int n);
    void selectQuality_StartMenu(int n);

protected:
    void click() override;
};

// Full screen on and off; its label says what a click does next. Nothing is saved.
class SelectFullScreenScript : public OptionSwitch {
    PLATFORM_COMPONENT(SelectFullScreenScript, OptionSwitch)
public:
    platform::Ref<platform::Transform> uiSprite_GameObject;
    platform::Ref<platform::ui::Label> uiLabel;
    bool checkOnClick = false;
    bool lastStatus = false;
    platform::Ref<platform::ui::Localize> localization;
    platform::Ref<platform::ui::Sprite> uiSprite;  // optional in plain scenes

    void fields(platform::Fields& f) override;
    void OnEnable() override;
    void Start() override;
    void ToggleFullScreen();
    void replaceIcon();
    void replaceIcon_StartMenu();

protected:
    void click() override;

private:
    void showIcon();
    void showLabel();
};

}  // namespace game
