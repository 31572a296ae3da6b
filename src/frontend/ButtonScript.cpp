/*
 * Turns menu clicks into calls on the menu's state machine, scene loads or a stored scene name.
 * byName() ties action names to members, and most actions then fetch the state machine through
 * gated(), which itself builds on manager(). An unset reference or blocked level-select buttons
 * therefore make such an action do nothing. Actions of the buy window and the wave screen call
 * manager() directly and skip the block. The relay holds only the changeState reference; what a
 * click changes is kept by the state machine or UIDatabaseScript.
 */
#include "frontend/ButtonScript.h"

#include "core/UIDatabaseScript.h"
#include "frontend/MainMenuUIManagerScript.h"
#include "frontend/MenuSupport.h"
#include "platform/Fields.h"
#include "platform/World.h"
#include "platform/device/Application.h"

namespace game {

using M = MainMenuUIManagerScript;

void ButtonScript::fields(platform::Fields& f) {
    Base::fields(f);
    f("changeState", changeState);
}

// Actions that take a component, and selectLevel_Update with its result, are not in this table, so
// they need a direct C++ call. A new button action that is to be found by name needs its own line
// here.
std::vector<platform::Method> ButtonScript::byName() {
    using platform::method;
    using B = ButtonScript;
    return {
        method("home", &B::home),
        method("play", &B::play),
        method("connectTo", &B::connectTo),
        method("selectLevel_Back", &B::selectLevel_Back),
        method("selectWave_EnterGame", &B::selectWave_EnterGame),
        method("selectLevel_enterWave", &B::selectLevel_enterWave),
        method("selectLevel_Map", &B::selectLevel_Map),
        method("selectLevel_Store", &B::selectLevel_Store),
        method("selectLevel_Option", &B::selectLevel_Option),
        method("selectLevel_Mission", &B::selectLevel_Mission),
        method("selectLevel_Achievement", &B::selectLevel_Achievement),
        method("selectLevel_Weapon", &B::selectLevel_Weapon),
        method("selectLevel_Toolkit", &B::selectLevel_Toolkit),
        method("selectLevel_SelectCharacter", &B::selectLevel_SelectCharacter),
        method("selectLevel_Store_BuyWindow_Buy", &B::selectLevel_Store_BuyWindow_Buy),
        method("selectLevel_Store_BuyWindow_Dismiss", &B::selectLevel_Store_BuyWindow_Dismiss),
        method("selectLevel_Store_DoNotBuy", &B::selectLevel_Store_DoNotBuy),
        method("selectLevel_Store_ClickMainEquipBar", &B::selectLevel_Store_ClickMainEquipBar),
        method("selectLevel_Store_ClickViceEquipBar", &B::selectLevel_Store_ClickViceEquipBar),
        method("selectLevelOption_TurnOnTurnOffAutoAim", &B::selectLevelOption_TurnOnTurnOffAutoAim),
        method("selectLevelOption_TurnOnTurnOffMusic", &B::selectLevelOption_TurnOnTurnOffMusic),
        method("selectLevelOption_TurnOnTurnOffSound", &B::selectLevelOption_TurnOnTurnOffSound),
        method("selectLevelStore_DownArrow", &B::selectLevelStore_DownArrow),
        method("selectLevelStore_UpArrow", &B::selectLevelStore_UpArrow),
        method("selectWave_Back", &B::selectWave_Back),
        method("selectWave_LeftArrow", &B::selectWave_LeftArrow),
        method("selectWave_RightArrow", &B::selectWave_RightArrow),
    };
}

// May return null, so callers test the result before using it. The warning is tied to this
// component and given once, so repeated clicks do not fill the log.
MainMenuUIManagerScript* ButtonScript::manager() {
    M* m = changeState.get();
    if (!m) menu::warnOnce(*this, "ButtonScript: changeState is not set; menu actions are skipped");
    return m;
}

// The condition groups as (m && active) ? m : nullptr, so a missing manager is never asked for its
// button state. Callers cannot tell "missing" from "blocked"; both mean that the click is dropped.
MainMenuUIManagerScript* ButtonScript::gated() {
    M* m = manager();
    return m && m->getActivateSelectLevelButton() ? m : nullptr;
}

// home() and play() only store a scene name in UIDatabaseScript. Neither loads a scene, unlike
// selectLevel_Back() and selectWave_EnterGame().
void ButtonScript::home() { UIDatabaseScript::setEnterSceneName("StartMenu"); }
void ButtonScript::play() { UIDatabaseScript::setEnterSceneName("MainMenu"); }

void ButtonScript::connectTo(const std::string& host) {
    if (host.empty()) {
        menu::warnOnce(*this, "ButtonScript.connectTo: no host; nothing is opened");
        return;
    }
    // Handed to the system's link opener as one argument, never to a shell.
    platform::Application::openURL("http://" + host);
}

// The state machine serves only as a yes or no here. With changeState unset, the scene is not
// loaded either.
void ButtonScript::selectLevel_Back() {
    if (gated()) platform::SceneManager::loadScene("play");
}

// Asks neither the gate nor changeState, so it loads the scene even when no state machine is set.
void ButtonScript::selectWave_EnterGame() { platform::SceneManager::loadScene("Play"); }

// n travels with the state change in a single call; the other setCurrentState() calls of this
// class pass -1 in its place.
void ButtonScript::selectLevel_enterWave(int n) {
    if (M* m = gated()) m->setCurrentState(M::states::selectWave, n);
}

// This action and the four after it differ only in the selectLevelStates value they set. A further
// tab needs an enum value, a member like these and a line in byName().
void ButtonScript::selectLevel_Map() {
    if (M* m = gated()) m->setCurrentSelectLevelStates(M::selectLevelStates::map);
}
void ButtonScript::selectLevel_Store() {
    if (M* m = gated()) m->setCurrentSelectLevelStates(M::selectLevelStates::store);
}
void ButtonScript::selectLevel_Option() {
    if (M* m = gated()) m->setCurrentSelectLevelStates(M::selectLevelStates::option);
}
void ButtonScript::selectLevel_Mission() {
    if (M* m = gated()) m->setCurrentSelectLevelStates(M::selectLevelStates::mission);
}
void ButtonScript::selectLevel_Achievement() {
    if (M* m = gated()) m->setCurrentSelectLevelStates(M::selectLevelStates::achievement);
}
// Weapon, toolkit and character choice use another enum and another setter than the tabs above, so
// they leave the selectLevelStates value to the state machine.
void ButtonScript::selectLevel_Weapon() {
    if (M* m = gated()) m->setCurrentCharacterAttributeState(M::characterAttributeStates::weapon);
}
void ButtonScript::selectLevel_Toolkit() {
    if (M* m = gated()) m->setCurrentCharacterAttributeState(M::characterAttributeStates::toolkit);
}
void ButtonScript::selectLevel_SelectCharacter() {
    if (M* m = gated()) m->setCurrentCharacterAttributeState(M::characterAttributeStates::selectCharacter);
}

// obj is handed on as it comes: neither its kind nor null is checked here.
void ButtonScript::selectLevel_Store_Buy(platform::Component* obj, bool buy_Toolkit) {
    if (M* m = gated()) m->getBuyObject_perObject(obj, buy_Toolkit);
}
// Uses manager() rather than gated(), so the window's buy button still works while the
// level-select buttons are blocked. With the gate, an open window could not be answered during
// that time.
void ButtonScript::selectLevel_Store_BuyWindow_Buy() {
    if (M* m = manager()) m->makeSureBuy();
}
// BuyObjectScript::dismiss() ends here too, so a finished purchase and a click on the dismiss
// button close the window by the same route. This is a second reason to keep it ungated.
void ButtonScript::selectLevel_Store_BuyWindow_Dismiss() {
    if (M* m = manager()) m->setCurrentState(M::states::selectLevel, -1);
}
void ButtonScript::selectLevel_Store_DoNotBuy() {
    if (M* m = manager()) m->setCurrentState(M::states::buyWindow, -1);
}
// False covers two cases: no state machine is set, or its updateObject() refused.
bool ButtonScript::selectLevel_Update(const std::string& name) {
    M* m = manager();
    return m && m->updateObject(name);
}
void ButtonScript::selectLevel_Store_Equipe(platform::Component* obj) {
    if (M* m = gated()) m->clickEquipButton(obj);
}
void ButtonScript::selectLevel_Store_Preview(platform::Component* obj) {
    if (M* m = gated()) m->clickPreviewButton(obj);
}
void ButtonScript::selectLevel_Store_UnEquipe(platform::Component* obj) {
    if (M* m = gated()) m->clickUnEquipButton(obj);
}

// Both steps sit under one gate check, so a blocked click changes neither the state machine nor
// the stored bar. The bar is stored second: while the click is being handled, UIDatabaseScript
// still holds the earlier choice.
void ButtonScript::storeEquipBar(const std::string& name, const char* bar) {
    if (M* m = gated()) {
        m->selectLevel_Store_ClickEquipBar(name);
        UIDatabaseScript::setSelectEquipBar(bar);
    }
}
void ButtonScript::selectLevel_Store_ClickMainEquipBar(const std::string& name) { storeEquipBar(name, "main"); }
void ButtonScript::selectLevel_Store_ClickViceEquipBar(const std::string& name) { storeEquipBar(name, "vice"); }

// The flag is passed on as given, here and in the music and sound switches below; no current value
// is read or flipped, so the caller must send the wanted one.
void ButtonScript::selectLevelOption_TurnOnTurnOffAutoAim(bool judge) {
    if (M* m = gated()) m->setSelectLevelOption_TurnOnTurnOffAutoAim(judge);
}
void ButtonScript::selectLevelOption_TurnOnTurnOffMusic(bool judge) {
    if (M* m = gated()) m->setSelectLevelOption_TurnOnTurnOffMusic(judge);
}
void ButtonScript::selectLevelOption_TurnOnTurnOffSound(bool judge) {
    if (M* m = gated()) m->setSelectLevelOption_TurnOnTurnOffSound(judge);
}

// The store arrows are gated and pass true, whereas the wave arrows below are ungated and pass
// nothing.
void ButtonScript::selectLevelStore_DownArrow() {
    if (M* m = gated()) m->setSelectStore_downArrow(true);
}
void ButtonScript::selectLevelStore_UpArrow() {
    if (M* m = gated()) m->setSelectStore_UpArrow(true);
}
// Makes the same state change as dismissing the buy window. It skips the gate, so the player can
// leave the wave screen even while level-select buttons are blocked.
void ButtonScript::selectWave_Back() {
    if (M* m = manager()) m->setCurrentState(M::states::selectLevel, -1);
}
void ButtonScript::selectWave_LeftArrow() {
    if (M* m = manager()) m->setSelectWave_LeftArrow();
}
void ButtonScript::selectWave_RightArrow() {
    if (M* m = manager()) m->setSelectWave_RightArrow();
}

}  // namespace game
