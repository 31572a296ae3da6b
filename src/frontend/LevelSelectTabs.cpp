/*
 * Gives the map and achievement tabs a look that follows the menu state and passes tab clicks on
 * to the relay. Awake records the rest look and positions, LateUpdate compares the manager's state
 * with tab() and applies the selected or the normal look, and the subclasses supply the click
 * action and the hover sprite handling. Clicks change no look directly; the tab follows once the
 * manager's state has changed. The mission tab and icons and the camera aspect are independent
 * components beside them.
 */
#include "frontend/LevelSelectTabs.h"

#include "frontend/ButtonScript.h"
#include "frontend/MainMenuUIManagerScript.h"
#include "frontend/MenuSupport.h"
#include "frontend/StoreTabs.h"
#include "level/HowToPlayManagerScript.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/device/Screen.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Sprite.h"

namespace game {

using platform::method;
using platform::Vec3::down;
using platform::ui::ImageButton;
using platform::ui::Sprite;

// --- the map and achievements tabs ---------------------------------------------------------------

void LevelSelectTab::fields(platform::Fields& f) {
    Base::fields(f);
    f("icon", icon);
    f("font", font);
    f("move_y", move_y);
    f("target", target);
}

std::vector<platform::Method> LevelSelectTab::byName() {
    return {method("OnPress", &LevelSelectTab::OnPress), method("OnClick", &LevelSelectTab::OnClick)};
}

void LevelSelectTab::Awake() {
    mainMenuUIManagerScript = menu::findManager();
    button = menu::findRelay();
    uiImageButton = getComponent<ImageButton>();
    // Has to be read before the first selectedLook, which overwrites normalSprite with the pressed
    // sprite; normalLook could not restore it otherwise.
    if (ImageButton* b = uiImageButton.get()) normalImage = b->normalSprite;
    uiSprite = gameObject().getComponentInChildren<Sprite>(true);
    menu::restAndRaised(icon.get(), move_y, iconStartPoint, iconEndPoint, &icon_UISprite);
    menu::restAndRaised(font.get(), move_y, fontStarePoint, fontEndPoint);
    // Needs uiSprite from above: a tab without a target in the scene data resizes its own sprite.
    if (!target) target = uiSprite;
    // Both positions are fixed once, from the resting place. The looks set one or the other
    // instead of adding an offset, so repeated calls do not make the tab drift.
    gameObject_StartPoint = transform().localPosition();
    gameObject_endPoint = gameObject_StartPoint + down * ownShift();
}

void LevelSelectTab::LateUpdate() {
    MainMenuUIManagerScript* manager = mainMenuUIManagerScript.get();
    if (!manager) {
        menu::warnOnce(*this, std::string(className()) + ": no \"MainMenuUIManagerScript\"; the tab keeps its look");
        return;
    }
    // The selected look is applied anew every frame while the tab is current. The normal look runs
    // once, as it clears selectStatusJudge, and then leaves the tab alone until it is selected or
    // pressed again.
    if (manager->getCurrentSelectLevelStates() == tab())
        selectedLook();
    else if (selectStatusJudge)
        normalLook();
}

void LevelSelectTab::selectedLook() {
    ImageButton* b = uiImageButton.get();
    if (b) {
        if (Sprite* s = uiSprite.get()) s->setSpriteName(b->pressedSprite);
        // The button's own normal sprite is replaced too, so that a return to its normal state
        // does not undo the selected look.
        b->normalSprite = b->pressedSprite;
        // Lets a subclass adapt the hover sprite; the map tab shows its pressed sprite there as
        // well.
        pressedHover();
    }
    if (Sprite* t = target.get()) t->MakePixelPerfect();
    if (platform::Transform* i = icon.get()) {
        i->setLocalPosition(iconEndPoint);
        menu::highlightIcon(i, true);
    }
    if (platform::Transform* t = font.get()) t->setLocalPosition(fontEndPoint);
    transform().setLocalPosition(gameObject_endPoint);
    selectStatusJudge = true;
}

void LevelSelectTab::normalLook() {
    if (Sprite* s = uiSprite.get()) s->setSpriteName(normalImage);
    if (ImageButton* b = uiImageButton.get()) {
        b->normalSprite = normalImage;
        normalHover();
    }
    if (Sprite* t = target.get()) t->MakePixelPerfect();
    selectStatusJudge = false;
    if (platform::Transform* i = icon.get()) {
        i->setLocalPosition(iconStartPoint);
        menu::highlightIcon(i, false);
    }
    if (platform::Transform* t = font.get()) t->setLocalPosition(fontStarePoint);
    transform().setLocalPosition(gameObject_StartPoint);
}

// A press marks the look as changed. If the tab does not become the current one, the next
// LateUpdate then restores the normal look.
void LevelSelectTab::OnPress(bool pressed) {
    if (pressed) selectStatusJudge = true;
}

void LevelSelectTab::OnClick() {
    ButtonScript* relay = button.get();
    MainMenuUIManagerScript* manager = mainMenuUIManagerScript.get();
    if (!relay || !manager) {
        menu::warnOnce(*this, std::string(className()) + ": no relay or state machine; the click is skipped");
        return;
    }
    // Both references are valid here, so the subclasses take them without a check of their own.
    click(*relay, *manager);
}

// Reaches the panel through the coin tab's static instance; without an instance or a panel nothing
// happens.
void LevelSelectTab::hideCoinPanel() {
    if (SelectLevel_CoinScript* coin = SelectLevel_CoinScript::instance.get())
        if (platform::GameObject* panel = coin->coinPanel.get()) panel->setActive(false);
}

void SelectLevel_MapScript::fields(platform::Fields& f) {
    // Loads the shared tab data first; without this call icon, font, move_y and target would stay
    // unset for the map tab.
    Base::fields(f);
    f("selectWaveNum", selectWaveNum);
    f("gameObject_y", gameObject_y);
}

void SelectLevel_MapScript::Awake() {
    // The base has to run first, because it finds uiImageButton. The hover sprite is then saved
    // before pressedHover can replace it.
    LevelSelectTab::Awake();
    if (ImageButton* b = uiImageButton.get()) hoverImage = b->hoverSprite;
}

void SelectLevel_MapScript::pressedHover() {
    if (ImageButton* b = uiImageButton.get()) b->hoverSprite = b->pressedSprite;
}

void SelectLevel_MapScript::normalHover() {
    if (ImageButton* b = uiImageButton.get()) b->hoverSprite = hoverImage;
}

void SelectLevel_MapScript::click(ButtonScript& relay, MainMenuUIManagerScript&) {
    // During the guided tour the map tab ignores clicks.
    if (HowToPlayManagerScript::getEnterHowToPlay()) return;
    hideCoinPanel();
    relay.selectLevel_Map();
}

void SelectLevel_AchievementScript::click(ButtonScript& relay, MainMenuUIManagerScript& manager) {
    // This tab asks the manager whether its buttons are active, where the map and mission tabs ask
    // about the guided tour.
    if (!manager.getActivateSelectLevelButton()) return;
    hideCoinPanel();
    // The level list is closed before the new tab is requested; the order matters for the same
    // reason as in the mission tab.
    relay.selectWave_Back();
    relay.selectLevel_Achievement();
}

// --- the missions tab and its icons --------------------------------------------------------------

std::vector<platform::Method> SelectLevel_MissionScript::byName() {
    return {method("OnClick", &SelectLevel_MissionScript::OnClick)};
}

void SelectLevel_MissionScript::Awake() { button = menu::findRelay(); }

void SelectLevel_MissionScript::OnClick() {
    if (HowToPlayManagerScript::getEnterHowToPlay()) return;
    ButtonScript* relay = button.get();
    if (!relay) {
        menu::warnOnce(*this, "SelectLevel_MissionScript: no \"ButtonScript\"; the click is skipped");
        return;
    }
    // A tab chosen over an open level list would wait for the list to close.
    relay->selectWave_Back();
    relay->selectLevel_Mission();
}

void SelectLevel_Mission_missionIconScript::fields(platform::Fields& f) {
    Base::fields(f);
    f("missionIntroduce", missionIntroduce);
    f("missionId", missionId);
}

std::vector<platform::Method> SelectLevel_Mission_missionIconScript::byName() {
    return {method("OnHover", &SelectLevel_Mission_missionIconScript::OnHover)};
}

void SelectLevel_Mission_missionIconScript::Start() {
    if (platform::Transform* intro = missionIntroduce.get()) intro->gameObject().setActive(false);
    completeMission = false;
    openMissionIntroduce = 0;
    // The icon switches itself off with all its children once its state is set, so it stays out of
    // sight until something activates it.
    gameObject().setActiveRecursively(false);
}

// A toggle that ignores its argument: 0 opens the introduction, 1 closes it. completeMission
// blocks opening but not closing, so an introduction that is open when the mission completes can
// still be closed.
void SelectLevel_Mission_missionIconScript::OnHover(bool) {
    platform::Transform* intro = missionIntroduce.get();
    if (!intro) return;
    if (openMissionIntroduce == 0 && !completeMission) {
        intro->gameObject().setActive(true);
        openMissionIntroduce = 1;
    } else if (openMissionIntroduce == 1) {
        intro->gameObject().setActive(false);
        openMissionIntroduce = 0;
    }
}

// --- the camera aspect ---------------------------------------------------------------------------

void SelectLevel_CameraAspectScript::fields(platform::Fields& f) {
    Base::fields(f);
    f("camera", camera);
}

void SelectLevel_CameraAspectScript::LateUpdate() {
    platform::Camera* c = camera.get();
    if (!c) {
        menu::warnOnce(*this, "SelectLevel_CameraAspectScript: camera is not set");
        return;
    }
    // Read every frame, so a resized or rotated screen is followed. A height of 0 would mean a
    // division by zero; the camera then keeps its last aspect.
    const int h = platform::Screen::height();
    if (h <= 0) return;
    // The casts come before the division: 1920 by 1080 gives about 1.78, while whole numbers would
    // give 1.
    c->setAspect(static_cast<float>(platform::Screen::width()) / static_cast<float>(h));
}

}  // namespace game
