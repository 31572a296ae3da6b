/*
 * Carries out the settings switches: a click works out the next state, applies it, and updates the
 * icon to match. Music, sound and quality load their saved value at startup and write it back
 * through the same routine that a click uses, so loading and clicking give the same look. Full
 * screen reads the live screen state instead of a saved one. The scene name is checked at each of
 * these steps to choose between changing a sprite alone and changing an image button too.
 */
#include "frontend/OptionSwitches.h"

#include "core/GameQualityManager.h"
#include "core/MusicAndSoundManagerScript.h"
#include "core/UIDatabaseScript.h"
#include "frontend/MenuSupport.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/World.h"
#include "platform/device/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Localization.h"
#include "platform/ui/Sprite.h"

namespace game {

using DB = UIDatabaseScript;
using platform::method;
using platform::ui::ImageButton;
using platform::ui::Sprite;

// --- shared --------------------------------------------------------------------------------------

void OptionSwitch::fields(platform::Fields& f) {
    Base::fields(f);
    f("button_Background", button_Background);
}

std::vector<platform::Method> OptionSwitch::byName() {
    return {method("OnHover", &OptionSwitch::OnHover), method("OnClick", &OptionSwitch::OnClick)};
}

bool OptionSwitch::startMenuVariant() { return platform::SceneManager::activeSceneName() == "StartMenu"; }

void OptionSwitch::OnHover(bool over) {
    if (platform::Transform* b = button_Background.get()) b->gameObject().setActive(over);
}

// Registered once in byName for all the switches; the virtual click() then picks the action of the
// concrete one.
void OptionSwitch::OnClick() { click(); }

void OptionSwitch::hideBackground() {
    if (platform::Transform* b = button_Background.get()) b->gameObject().setActive(false);
}

// A null icon and an icon without a sprite end the same way, with a warning and a null result, so
// callers must test what they get.
Sprite* OptionSwitch::iconSprite(platform::Transform* icon, bool below) {
    Sprite* s = nullptr;
    if (icon) s = below ? icon->gameObject().getComponentInChildren<Sprite>(true) : icon->gameObject().getComponent<Sprite>();
    if (!s) menu::warnOnce(*this, std::string(className()) + ": no sprite on its icon; the icon keeps its look");
    return s;
}

ImageButton* OptionSwitch::iconButton(platform::Transform* icon) {
    ImageButton* b = icon ? icon->gameObject().getComponent<ImageButton>() : nullptr;
    if (!b) menu::warnOnce(*this, std::string(className()) + ": no image button on its icon");
    return b;
}

// --- music and sound -----------------------------------------------------------------------------

void OnOffSwitch::fields(platform::Fields& f) {
    Base::fields(f);
    f("uiSprite_GameObject", uiSprite_GameObject);
    f("move_x", move_x);
    f("move_y", move_y);
}

void OnOffSwitch::Start() {
    level() = stored();
    platform::Transform* icon = uiSprite_GameObject.get();
    // Must be read before apply() moves the icon, as this position is the "on" place for the rest
    // of the object's life.
    if (icon) startPoint = icon->localPosition();
    else menu::warnOnce(*this, std::string(className()) + ": uiSprite_GameObject is not set");
    // offPoint() is computed from startPoint, so it has to follow the line that fills it.
    endPoint = offPoint();
    // apply() skips the lookup for a switch of this kind, so the sprite must be in place before
    // the call below.
    if (spriteTakenOnce()) uiSprite = iconSprite(icon, true);
    // Also writes the value just read back to the store. A stored 2, for example, stays 2 and is
    // shown as off. The manager is not told here, only on a click.
    apply(level(), startMenuVariant());
    hideBackground();
    musicAndSoundManagerScript = menu::findSoundManager();
}

// Relies on the two points Start has set; before that both are zero and the icon would go to its
// parent's origin.
void OnOffSwitch::apply(int n, bool startMenu) {
    platform::Transform* icon = uiSprite_GameObject.get();
    if (!spriteTakenOnce()) uiSprite = iconSprite(icon, startMenu);
    level() = n;
    store(n);
    const std::string name = n == 1 ? onName() : offName();
    // All three names change together, otherwise hovering or pressing would bring back the look of
    // the previous state.
    if (startMenu)
        if (ImageButton* b = iconButton(icon)) b->normalSprite = b->hoverSprite = b->pressedSprite = name;
    if (Sprite* s = uiSprite.get()) s->setSpriteName(name);
    if (icon) icon->setLocalPosition(n == 1 ? startPoint : endPoint);
    // Comes after the new name is set, so that it works on the sprite now shown.
    if (Sprite* s = uiSprite.get()) s->MakePixelPerfect();
}

void OnOffSwitch::click() {
    // Only 1 counts as on: 1 becomes 0, while 0 or a stray value such as 2 becomes 1.
    level() = level() == 1 ? 0 : 1;
    if (Sprite* s = uiSprite.get()) s->MakePixelPerfect();
    apply(level(), startMenuVariant());
    // The value is saved already; only the manager's own update is skipped without it.
    if (MusicAndSoundManagerScript* m = musicAndSoundManagerScript.get()) tellManager(*m, level());
}

// Uses the store's music status number, a different entry from the boolean music switch that
// OptionScript reads and writes.
int SelectMusicScript::stored() const { return DB::getMusicStatus(); }
void SelectMusicScript::store(int n) const { DB::setMusicStatus(n); }
// With left as (-1, 0, 0) and the default moves -0.6 and 0.5, "off" lies at the start point plus
// (0.6, 0.5, 0): a negative move_x shifts the icon right.
platform::Vector3 SelectMusicScript::offPoint() const {
    return startPoint + platform::Vec3::left * move_x + platform::Vec3::up * move_y;
}
void SelectMusicScript::tellManager(MusicAndSoundManagerScript& m, int n) const { m.turnOffOrTurnOnPerMusic(n); }

int SelectSoundScript::stored() const { return DB::getSoundStatus(); }
void SelectSoundScript::store(int n) const { DB::setSoundStatus(n); }
// The offset is subtracted here, so the sign works the other way from music: the default -3.5 puts
// "off" 3.5 units to the left of the start point.
platform::Vector3 SelectSoundScript::offPoint() const { return startPoint - platform::Vec3::left * move_x; }
void SelectSoundScript::tellManager(MusicAndSoundManagerScript& m, int n) const { m.turnOffOrTurnOnPerSound(n); }

// --- quality -------------------------------------------------------------------------------------

void SelectQualityScript::fields(platform::Fields& f) {
    Base::fields(f);
    f("qualityIcon_GameObject", qualityIcon_GameObject);
}

void SelectQualityScript::Awake() {
    const int saved = DB::getQuality();
    // With -1 saved, neither the icon nor currentQuality is touched. The latter keeps its initial
    // 0, so the first click selects 1.
    if (saved == -1)
        GameQualityManager::Instance().Init();
    else if (startMenuVariant())
        selectQuality_StartMenu(saved);
    else
        selectQuality(saved);
    hideBackground();
}

// Does not check the range of n, which goes straight into the sprite name and the store: 2 gives
// "quality_2". Callers must pass a level that has a sprite.
void SelectQualityScript::selectQuality(int n) {
    qualityIcon = iconSprite(qualityIcon_GameObject.get(), false);
    GameQualityManager::Instance().SwitchQualityLevel(n);
    if (Sprite* s = qualityIcon.get()) s->setSpriteName("quality_" + std::to_string(n));
    currentQuality = n;
    DB::setQuality(n);
    if (Sprite* s = qualityIcon.get()) s->MakePixelPerfect();
}

void SelectQualityScript::selectQuality_StartMenu(int n) {
    platform::Transform* icon = qualityIcon_GameObject.get();
    // Looked up without iconSprite(), so a missing sprite is not logged at this point; the image
    // button still gets its warning from iconButton().
    qualityIcon = icon ? icon->gameObject().getComponentInChildren<Sprite>(true) : nullptr;
    GameQualityManager::Instance().SwitchQualityLevel(n);
    const std::string name = "quality_" + std::to_string(n);
    menu::showOnButton(iconButton(icon), qualityIcon.get(), name);
    currentQuality = n;
    DB::setQuality(n);
}

void SelectQualityScript::click() {
    int next = currentQuality + 1;
    // Steps 0, 1, 2, 0. A saved value above the range, such as 5, also comes back to 0 on the next
    // click.
    if (next > 2) next = 0;
    if (startMenuVariant())
        selectQuality_StartMenu(next);
    else
        selectQuality(next);
}

// --- full screen ---------------------------------------------------------------------------------

void SelectFullScreenScript::fields(platform::Fields& f) {
    Base::fields(f);
    f("uiSprite_GameObject", uiSprite_GameObject);
    f("uiLabel", uiLabel);
    f("uiSprite", uiSprite);
}

void SelectFullScreenScript::OnEnable() {
    if (!localization)
        if (platform::ui::Label* l = uiLabel.get()) localization = l->getComponent<platform::ui::Localize>();
}

void SelectFullScreenScript::Start() {
    platform::ui::Label* l = uiLabel.get();
    localization = l ? l->getComponent<platform::ui::Localize>() : nullptr;
    // A sprite set in the editor acts as the request for one: it is replaced by the sprite on the
    // icon object, while an empty reference stays empty and causes no warning.
    if (uiSprite) uiSprite = iconSprite(uiSprite_GameObject.get(), false);
    lastStatus = platform::Screen::fullScreen();
    showIcon();
    hideBackground();
}

void SelectFullScreenScript::click() {
    checkOnClick = true;
    // Must come before showIcon(), which draws from the lastStatus set in this call.
    ToggleFullScreen();
    showIcon();
}

void SelectFullScreenScript::ToggleFullScreen() {
    // Decides from the real screen state, not from lastStatus, so a click still goes the right way
    // if the mode was changed elsewhere since the last one.
    if (platform::Screen::fullScreen()) {
        platform::Screen::setFullScreen(false);
        lastStatus = false;
    } else {
        platform::Screen::setFullScreen(true);
        lastStatus = true;
        GameQualityManager::Instance().FullScreen();
    }
}

void SelectFullScreenScript::showIcon() {
    if (startMenuVariant())
        replaceIcon_StartMenu();
    else
        replaceIcon();
}

void SelectFullScreenScript::showLabel() {
    // lastStatus is the present mode, while the label and icon stand for the next one: in full
    // screen the key is "5" and the icon "normalScreen", in a window "4" and "FullScreen".
    const std::string key = lastStatus ? "5" : "4";
    if (platform::ui::Label* l = uiLabel.get())
        l->setText(platform::ui::Localization::Get(key));
    else
        menu::warnOnce(*this, "SelectFullScreenScript: uiLabel is not set");
    // Gives the Localize component the same key as the text set directly above, so the two cannot
    // disagree.
    if (platform::ui::Localize* loc = localization.get()) loc->setKey(key);
}

void SelectFullScreenScript::replaceIcon() {
    if (Sprite* s = uiSprite.get()) s->setSpriteName(lastStatus ? "normalScreen" : "FullScreen");
    showLabel();
}

void SelectFullScreenScript::replaceIcon_StartMenu() {
    platform::Transform* icon = uiSprite_GameObject.get();
    // Found again on each call, so this variant does not depend on the sprite reference that Start
    // may have left empty.
    uiSprite = icon ? icon->gameObject().getComponentInChildren<Sprite>(true) : nullptr;
    menu::showOnButton(iconButton(icon), uiSprite.get(), lastStatus ? "normalScreen" : "FullScreen");
    showLabel();
}

}  // namespace game
