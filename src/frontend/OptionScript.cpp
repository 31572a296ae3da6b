/*
 * Runs the options panel from flags set from outside, passes clicks on its tab and pair buttons to
 * a ButtonScript, and shows a tooltip at the pointer. The panel handles no clicks itself: its
 * setters change a cached switch and the data store together, and Update restyles the buttons from
 * that cache while the panel is open. The open flag is only a request, carried out by the next
 * Update. Start loads the cache and hides the panel before that.
 */
#include "frontend/OptionScript.h"

#include "core/UIDatabaseScript.h"
#include "frontend/ButtonScript.h"
#include "frontend/MenuSupport.h"
#include "level/HowToPlayManagerScript.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Transform.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"

namespace game {

using DB = UIDatabaseScript;
using platform::method;
using platform::ui::ImageButton;

namespace {
// `current` shows no touch feedback; `other` its normal sprite + "_touch" while hovered or pressed.
void pairLook(ImageButton* current, ImageButton* other) {
    // Hover and pressed names are both built from normalSprite, which is never changed here, so
    // calling this every frame cannot pile up suffixes. With normalSprite "a", the current button
    // gets "a" for both and the other one "a_touch". Either pointer may be null, and its button is
    // then left out.
    if (current) current->hoverSprite = current->pressedSprite = current->normalSprite;
    if (other) other->hoverSprite = other->pressedSprite = other->normalSprite + "_touch";
}
}  // namespace

// --- the panel -----------------------------------------------------------------------------------

void OptionScript::fields(platform::Fields& f) {
    Base::fields(f);
    f("option", option);
    f("turnOnMusicButton", turnOnMusicButton);
    f("turnOffMusicButton", turnOffMusicButton);
    f("turnOnSoundButton", turnOnSoundButton);
    f("turnOffSoundButton", turnOffSoundButton);
    f("turnOnAutoAimButton", turnOnAutoAimButton);
    f("turnOffAutoAimButton", turnOffAutoAimButton);
    f("music", music);
    f("sound", sound);
}

void OptionScript::Start() { init(); }

void OptionScript::init() {
    // True means the panel is already hidden, so Update has nothing to close until it has been
    // opened once.
    firstInitOption = true;
    turnOffOrTurnOnOption = false;
    // The store is read only here. A value written to it later without going through the setters
    // below does not reach the panel until init runs again.
    musicJudge = DB::getTurnOnOrTurnOffMusic();
    soundJudge = DB::getTurnOnOrTurnOffSound();
    autoAimJudge = DB::getTurnOnOrTurnOffAutoAim();
    turnOffOption();
}

void OptionScript::Update() {
    // Without a panel both flags stay as they are, so an open request is kept rather than lost.
    if (!option) return;
    if (turnOffOrTurnOnOption) {
        turnOnOption();
        // Arms the closing branch: the first Update after the request is withdrawn hides the panel
        // and sets the flag back, and later ones do nothing.
        firstInitOption = false;
    } else if (!firstInitOption) {
        turnOffOption();
        firstInitOption = true;
    }
}

void OptionScript::turnOnOption() {
    platform::Transform* panel = option.get();
    if (!panel) return;
    // The recursive activation runs only when the root itself is off, while the restyling below
    // runs on each call. A switch changed while the panel is open therefore shows at the next
    // Update.
    if (!panel->gameObject().activeSelf()) panel->gameObject().setActiveRecursively(true);
    musicJudge ? turnOnMusic() : turnOffMusic();
    soundJudge ? turnOnSound() : turnOffSound();
    autoAimJudge ? turnOnAutoAim() : turnOffAutonAim();
}

void OptionScript::turnOffOption() {
    if (platform::Transform* panel = option.get()) panel->gameObject().setActiveRecursively(false);
}

void OptionScript::turnOnMusic() { pairLook(turnOnMusicButton.get(), turnOffMusicButton.get()); }
void OptionScript::turnOffMusic() { pairLook(turnOffMusicButton.get(), turnOnMusicButton.get()); }
void OptionScript::turnOnSound() { pairLook(turnOnSoundButton.get(), turnOffSoundButton.get()); }
void OptionScript::turnOffSound() { pairLook(turnOffSoundButton.get(), turnOnSoundButton.get()); }
void OptionScript::turnOnAutoAim() { pairLook(turnOnAutoAimButton.get(), turnOffAutoAimButton.get()); }
void OptionScript::turnOffAutonAim() { pairLook(turnOffAutoAimButton.get(), turnOnAutoAimButton.get()); }

// Changes the cache and the store but no sprite; the open panel picks the new value up in Update.
// Both writes are needed, or the next init would bring the old state back.
void OptionScript::setTurnOffTurnOnMusic(bool judge) {
    musicJudge = judge;
    DB::setTurnOnOrTurnOffMusic(judge);
}
void OptionScript::setTurnOffTurnOnSound(bool judge) {
    soundJudge = judge;
    DB::setTurnOnOrTurnOffSound(judge);
}
void OptionScript::setTurnOffTurnOnAutoAim(bool judge) {
    autoAimJudge = judge;
    DB::setTurnOnOrTurnOffAutoAim(judge);
}

// --- the tab and the pair buttons ----------------------------------------------------------------

std::vector<platform::Method> SelectLevel_OptionScript::byName() {
    return {method("OnClick", &SelectLevel_OptionScript::OnClick)};
}

void SelectLevel_OptionScript::Awake() { button = menu::findRelay(); }

void SelectLevel_OptionScript::OnClick() {
    if (HowToPlayManagerScript::getEnterHowToPlay()) return;
    ButtonScript* relay = button.get();
    if (!relay) {
        menu::warnOnce(*this, "SelectLevel_OptionScript: no \"ButtonScript\"; the click is skipped");
        return;
    }
    // As for the missions tab: a tab chosen over an open level list would wait for it to close.
    relay->selectWave_Back();
    relay->selectLevel_Option();
}

void OptionPairButton::fields(platform::Fields& f) {
    Base::fields(f);
    f("turnOnOrTurnOff", turnOnOrTurnOff);
}

std::vector<platform::Method> OptionPairButton::byName() { return {method("OnClick", &OptionPairButton::OnClick)}; }

void OptionPairButton::Start() { button = menu::findRelay(); }

// The base class deals with a missing relay, so each forward() gets a valid reference and only has
// to choose the relay method for its own setting.
void OptionPairButton::OnClick() {
    if (ButtonScript* relay = button.get())
        forward(*relay);
    else
        menu::warnOnce(*this, std::string(className()) + ": no \"ButtonScript\"; the click is skipped");
}

// Sends the button's fixed value, not a toggle: clicking the "on" button twice sends true twice.
void SelectLevel_Option_MusicScript::forward(ButtonScript& relay) {
    relay.selectLevelOption_TurnOnTurnOffMusic(turnOnOrTurnOff);
}
void SelectLevel_Option_SoundScript::forward(ButtonScript& relay) {
    relay.selectLevelOption_TurnOnTurnOffSound(turnOnOrTurnOff);
}
void SelectLevel_Option_AutoAimScript::forward(ButtonScript& relay) {
    relay.selectLevelOption_TurnOnTurnOffAutoAim(turnOnOrTurnOff);
}

// --- the tooltip ---------------------------------------------------------------------------------

void OptionHelper::fields(platform::Fields& f) {
    Base::fields(f);
    f("prompt", prompt);
}

std::vector<platform::Method> OptionHelper::byName() {
    return {method("OnMouseOver", &OptionHelper::OnMouseOver), method("OnMouseExit", &OptionHelper::OnMouseExit)};
}

void OptionHelper::OnMouseOver() {
    platform::Log::info("OnMouseOver");
    platform::Transform* p = prompt.get();
    if (!p) return;
    p->gameObject().setActiveRecursively(true);
    // When there is no point for the pointer, the prompt is still shown, at its last position.
    // Otherwise only x and y change: a point (10, 20) with a prompt at z -5 gives (10, 20, -5),
    // which keeps its depth.
    if (auto at = menu::tooltipPoint(platform::Input::mousePosition()))
        p->setLocalPosition({at->x, at->y, p->localPosition().z});
}

void OptionHelper::OnMouseExit() {
    if (platform::Transform* p = prompt.get()) p->gameObject().setActiveRecursively(false);
}

}  // namespace game
