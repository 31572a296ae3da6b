#pragma once
// Small dressings of the menu buttons: the map tab's blink that calls the player back to the map,
// a label kept white, and the prepared rest and raised points of a button's icon and label.
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/math.h"

namespace platform::ui {
class ImageButton;
class Label;
class Sprite;
}  // namespace platform::ui

namespace game {

class MainMenuUIManagerScript;
class SelectLevel_MapScript;
class SelectLevel_MissionScript;
class SelectLevel_OptionScript;
class SelectLevel_StoreScript;

// On the map tab: until the map tab has been current in this scene, and once the tutorial's last
// menu step is reached or the tutorial is complete, it blinks "Mission_Light" and its normal
// sprite every half second; hovering holds the normal sprite.
class ButtonStateScript : public platform::Behaviour {
    PLATFORM_COMPONENT(ButtonStateScript, platform::Behaviour)
public:
    // --- editor data ---
    platform::Ref<platform::Transform> font, icon;
    float storeButtonBlinkTime = 0.0f;
    float move_y = 3.0f;
    platform::Ref<platform::ui::Sprite> target;

    // --- state ---
    bool EnterMission_Judge = false;
    std::string storeButtonNormal, storeButtonHover;
    platform::Ref<platform::ui::ImageButton> storeButton;
    platform::Ref<platform::ui::Sprite> store_UibuttonSprite;
    bool startMove = true;
    bool startBling = true;  // not hovered
    platform::Ref<SelectLevel_StoreScript> selectLevel_Store;
    platform::Ref<SelectLevel_OptionScript> selectLevel_Option;
    platform::Ref<SelectLevel_MissionScript> selectLevel_Mission;
    platform::Ref<MainMenuUIManagerScript> mainMenuUIManager;
    bool initjudge = true;
    platform::Vector3 iconStartPoint{0.0f}, iconEndPoint{0.0f};
    platform::Ref<platform::ui::Sprite> icon_UISprite;
    platform::Vector3 gameObject_startPoint{0.0f}, gameObject_endPoint{0.0f}, fontStartPoint{0.0f}, fontEndPoint{0.0f};
    platform::Ref<SelectLevel_MapScript> selectLevel_Map;

    void fields(platform::Fields& f) override;
    void Awake() override;
    void LateUpdate() override;
    void OnHover(bool over);
    static std::vector<platform::Method> byName();

private:
    void blink();
    void show(const std::string& name);
};

// Keeps `font` opaque white on waking and after every click, hover and press.
class ButtonFontColorScript : public platform::Behaviour {
    PLATFORM_COMPONENT(ButtonFontColorScript, platform::Behaviour)
public:
    platform::Ref<platform::ui::Label> font;

    void fields(platform::Fields& f) override;
    void Awake() override;
    void OnClick();
    void OnHover(bool over);
    void OnPress(bool pressed);
    static std::vector<platform::Method> byName();

private:
    void white();
};

// Prepares the rest and raised points of a button's icon and label; nothing moves them.
class ButtonFontAndIconMoveScript : public platform::Behaviour {
    PLATFORM_COMPONENT(ButtonFontAndIconMoveScript, platform::Behaviour)
public:
    float move_y = 0.5f;
    platform::Ref<platform::Transform> icon, font;
    bool clickJudge = false;
    platform::Vector3 fontEndPoint{0.0f}, fontStartPoint{0.0f};
    platform::Ref<platform::ui::Sprite> icon_UISprite;
    platform::Vector3 iconEndPoint{0.0f}, iconStartPoint{0.0f};
    bool initjudge = true;

    void fields(platform::Fields& f) override;
    void Awake() override;
    void OnClick();
    void OnPress(bool pressed);
    void OnHover(bool over);
    static std::vector<platform::Method> byName();

    // The icon's highlight name on or off (no caller).
    void setIconHighLight(bool on);
};

}  // namespace game
