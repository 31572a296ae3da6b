/*
 * Holds three independent button behaviours, of which only ButtonStateScript works per frame. Its
 * Awake() finds out whether it sits on the map tab, LateUpdate() decides whether the blink may
 * run, and blink() steps a timer and changes the sprite through show(). OnHover() just sets a flag
 * that blink() reads later. The other two do their work in Awake() and in the handlers listed by
 * byName().
 */
#include "frontend/ButtonDecorations.h"

#include "frontend/LevelSelectTabs.h"
#include "frontend/MainMenuUIManagerScript.h"
#include "frontend/MenuSupport.h"
#include "frontend/OptionScript.h"
#include "frontend/StoreTabs.h"
#include "level/HowToPlayManagerScript.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/Prefs.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

namespace game {

using platform::method;
using platform::Vec3::down;
using platform::ui::Sprite;

// --- the map tab's blink -------------------------------------------------------------------------

void ButtonStateScript::fields(platform::Fields& f) {
    Base::fields(f);
    f("font", font);
    f("icon", icon);
    f("storeButtonBlinkTime", storeButtonBlinkTime);
    f("move_y", move_y);
    f("target", target);
}

std::vector<platform::Method> ButtonStateScript::byName() { return {method("OnHover", &ButtonStateScript::OnHover)}; }

void ButtonStateScript::Awake() {
    mainMenuUIManager = menu::findManager();
    selectLevel_Store = getComponent<SelectLevel_StoreScript>();
    selectLevel_Option = getComponent<SelectLevel_OptionScript>();
    selectLevel_Mission = getComponent<SelectLevel_MissionScript>();
    selectLevel_Map = getComponent<SelectLevel_MapScript>();
    // The other tabs leave the sprite and button references empty; LateUpdate() returns early for
    // them, so nothing there needs these.
    if (selectLevel_Map) {
        store_UibuttonSprite = gameObject().getComponentInChildren<Sprite>(true);
        storeButton = getComponent<platform::ui::ImageButton>();
        if (platform::ui::ImageButton* b = storeButton.get()) {
            // Read before the first blink, because show() overwrites normalSprite and a later read
            // could take "Mission_Light" for the resting name.
            storeButtonNormal = b->normalSprite;
            storeButtonHover = b->hoverSprite;
        }
        // Replaces a value loaded through fields(), so the map tab starts with the lit half.
        storeButtonBlinkTime = 0.0f;
    }
    menu::restAndRaised(icon.get(), move_y, iconStartPoint, iconEndPoint, &icon_UISprite);
    menu::restAndRaised(font.get(), move_y, fontStartPoint, fontEndPoint);
    gameObject_startPoint = transform().localPosition();
    gameObject_endPoint = gameObject_startPoint + down * 6.2f;
    // A target set in the editor is kept; otherwise this is the same lookup that gives
    // store_UibuttonSprite on the map tab.
    if (!target) target = gameObject().getComponentInChildren<Sprite>(true);
    EnterMission_Judge = false;
}

void ButtonStateScript::LateUpdate() {
    if (!selectLevel_Map) return;
    MainMenuUIManagerScript* manager = mainMenuUIManager.get();
    if (!manager) {
        menu::warnOnce(*this, "ButtonStateScript: no \"MainMenuUIManagerScript\"; the map tab does not blink");
        return;
    }
    const bool onMap = manager->getCurrentSelectLevelStates() == MainMenuUIManagerScript::selectLevelStates::map;
    // EnterMission_Judge stays set once the map has been current, so moving on to another tab does
    // not start the blink again.
    if (!onMap && !EnterMission_Judge) blink();
    if (onMap) EnterMission_Judge = true;
}

// Sprite and button get the same name, so the button's normal state agrees with the current half
// of the blink.
void ButtonStateScript::show(const std::string& name) {
    if (Sprite* s = store_UibuttonSprite.get()) s->setSpriteName(name);
    if (platform::ui::ImageButton* b = storeButton.get()) b->normalSprite = name;
}

void ButtonStateScript::blink() {
    // Either condition is enough: step 26 being current, or the key existing, whatever its stored
    // value.
    if (HowToPlayManagerScript::getCurrentSteps() != 26 && !platform::Prefs::hasKey("completeHowToPlay")) return;
    if (!startBling) {
        // The normal sprite comes back first when the hover ends.
        storeButtonBlinkTime = 1.0f;
        startMove = false;
        return;
    }
    // The step is chosen from the time before this frame's delta. After a hover, with frames of
    // 0.02 s, t = 1.0 shows the normal sprite, t = 1.02 changes no sprite and restarts the timer,
    // and t = 0.02 shows "Mission_Light".
    const float t = storeButtonBlinkTime;
    if (t <= 0.5f)
        show("Mission_Light");
    else if (t <= 1.0f)
        show(storeButtonNormal);
    else
        storeButtonBlinkTime = 0.0f;
    storeButtonBlinkTime += platform::Time::deltaTime();
    // The two sprites may differ in size, so the target is fitted again after each step.
    if (Sprite* s = target.get()) s->MakePixelPerfect();
}

void ButtonStateScript::OnHover(bool over) { startBling = !over; }

// --- the white label -----------------------------------------------------------------------------

void ButtonFontColorScript::fields(platform::Fields& f) {
    Base::fields(f);
    f("font", font);
}

std::vector<platform::Method> ButtonFontColorScript::byName() {
    return {method("OnClick", &ButtonFontColorScript::OnClick), method("OnHover", &ButtonFontColorScript::OnHover),
            method("OnPress", &ButtonFontColorScript::OnPress)};
}

void ButtonFontColorScript::white() {
    if (platform::ui::Label* l = font.get())
        l->setColor(platform::Color::white());
    else
        menu::warnOnce(*this, "ButtonFontColorScript: font is not set");
}

void ButtonFontColorScript::Awake() { white(); }
void ButtonFontColorScript::OnClick() { white(); }
// The argument is ignored here and in OnPress(), so the start and the end of a hover or press both
// repaint the label.
void ButtonFontColorScript::OnHover(bool) { white(); }
void ButtonFontColorScript::OnPress(bool) { white(); }

// --- the prepared icon and label points ----------------------------------------------------------

void ButtonFontAndIconMoveScript::fields(platform::Fields& f) {
    Base::fields(f);
    f("move_y", move_y);
    f("icon", icon);
    f("font", font);
}

std::vector<platform::Method> ButtonFontAndIconMoveScript::byName() {
    return {method("OnClick", &ButtonFontAndIconMoveScript::OnClick),
            method("OnPress", &ButtonFontAndIconMoveScript::OnPress),
            method("OnHover", &ButtonFontAndIconMoveScript::OnHover)};
}

void ButtonFontAndIconMoveScript::Awake() {
    // The points are taken once. Taking them again with the icon or label away from rest would
    // record that position as the new rest point.
    if (!initjudge) return;
    initjudge = false;
    menu::restAndRaised(icon.get(), move_y, iconStartPoint, iconEndPoint, &icon_UISprite);
    menu::restAndRaised(font.get(), move_y, fontStartPoint, fontEndPoint);
    clickJudge = true;
}

void ButtonFontAndIconMoveScript::OnClick() { clickJudge = true; }
void ButtonFontAndIconMoveScript::OnPress(bool) { clickJudge = true; }
// Only the end of a hover clears clickJudge; entering leaves it as it was. Press, release and
// leave give true, true, false, and it then stays false through the next entry until a click or
// press event.
void ButtonFontAndIconMoveScript::OnHover(bool over) {
    if (!over) clickJudge = false;
}

void ButtonFontAndIconMoveScript::setIconHighLight(bool on) { menu::highlightIcon(icon.get(), on); }

}  // namespace game
