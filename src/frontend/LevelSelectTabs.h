#pragma once
// The level-select screen's map, missions and achievements tabs, the mission icons, and the
// component that keeps the menu camera's aspect equal to the screen's. The map and achievements
// tabs show the current tab by a pressed look, the tab lowered and its icon and label raised.
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/math.h"

namespace platform {
class Camera;
namespace ui {
class ImageButton;
class Sprite;
}  // namespace ui
}  // namespace platform

namespace game {

class ButtonScript;
class MainMenuUIManagerScript;

// What the map and achievements tabs share: the found parts, the rest and moved points and the
// look that follows the state machine's current tab.
class LevelSelectTab : public platform::Behaviour {
    PLATFORM_COMPONENT(LevelSelectTab, platform::Behaviour)
public:
    // --- editor data ---
    platform::Ref<platform::Transform> icon, font;
    float move_y = 0.5f;  // icon and label rise
    platform::Ref<platform::ui::Sprite> target;  // made pixel-perfect; default the first sprite under the tab

    // --- state ---
    platform::Ref<ButtonScript> button;
    platform::Ref<platform::ui::ImageButton> uiImageButton;
    bool selectStatusJudge = false;
    std::string normalImage;
    platform::Ref<MainMenuUIManagerScript> mainMenuUIManagerScript;
    platform::Vector3 iconStartPoint{0.0f}, iconEndPoint{0.0f};
    platform::Ref<platform::ui::Sprite> icon_UISprite;
    platform::Vector3 gameObject_StartPoint{0.0f}, gameObject_endPoint{0.0f}, fontStarePoint{0.0f}, fontEndPoint{0.0f};
    platform::Ref<platform::ui::Sprite> uiSprite;

    void fields(platform::Fields& f) override;
    void Awake() override;
    // Every frame while its tab is current; the normal look once when another tab becomes current.
    void LateUpdate() override;
    void OnPress(bool pressed);
    void OnClick();
    static std::vector<platform::Method> byName();

protected:
    virtual int tab() const = 0;
    virtual float ownShift() const { return 6.2f; }
    // The map tab also moves its hover sprite.
    virtual void pressedHover() {}
    virtual void normalHover() {}
    virtual void click(ButtonScript& relay, MainMenuUIManagerScript& manager) = 0;
    // The store's coin panel, when there is one.
    static void hideCoinPanel();

private:
    void selectedLook();
    void normalLook();
};

class SelectLevel_MapScript : public LevelSelectTab {
    PLATFORM_COMPONENT(SelectLevel_MapScript, LevelSelectTab)
public:
    int selectWaveNum = 0;  // not used
    std::string hoverImage;
    float gameObject_y = 6.2f;

    SelectLevel_MapScript() { selectStatusJudge = true; }
    void fields(platform::Fields& f) override;
    void Awake() override;

protected:
    int tab() const override { return 0; }
    float ownShift() const override { return gameObject_y; }
    void pressedHover() override;
    void normalHover() override;
    // Ignored in the guided tutorial.
    void click(ButtonScript& relay, MainMenuUIManagerScript& manager) override;
};

class SelectLevel_AchievementScript : public LevelSelectTab {
    PLATFORM_COMPONENT(SelectLevel_AchievementScript, LevelSelectTab)

protected:
    int tab() const override { return 4; }
    // Ignored while the level-select buttons are blocked; leaves a level list first.
    void click(ButtonScript& relay, MainMenuUIManagerScript& manager) override;
};

// The missions tab: outside the guided tutorial it leaves a level list and opens the missions.
class SelectLevel_MissionScript : public platform::Behaviour {
    PLATFORM_COMPONENT(SelectLevel_MissionScript, platform::Behaviour)
public:
    platform::Ref<ButtonScript> button;

    void Awake() override;
    void OnClick();
    static std::vector<platform::Method> byName();
};

// A mission icon: hides itself before its first frame; each hover change toggles its introduction.
class SelectLevel_Mission_missionIconScript : public platform::Behaviour {
    PLATFORM_COMPONENT(SelectLevel_Mission_missionIconScript, platform::Behaviour)
public:
    platform::Ref<platform::Transform> missionIntroduce;
    bool completeMission = false;
    int missionId = 0;  // not used
    int openMissionIntroduce = 0;

    void fields(platform::Fields& f) override;
    void Start() override;
    void OnHover(bool over);
    static std::vector<platform::Method> byName();
};

// After each frame the camera's aspect is the screen's width over its height (left alone while
// the screen has no height).
class SelectLevel_CameraAspectScript : public platform::Behaviour {
    PLATFORM_COMPONENT(SelectLevel_CameraAspectScript, platform::Behaviour)
public:
    platform::Ref<platform::Camera> camera;

    void fields(platform::Fields& f) override;
    void LateUpdate() override;
};

}  // namespace game
