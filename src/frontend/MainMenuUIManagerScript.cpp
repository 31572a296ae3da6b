// The main menu's state machine: its handlers, tab actions and forwarding.
#include "frontend/MainMenuUIManagerScript.h"

#include "core/UIDatabaseScript.h"
#include "frontend/AchievementScript.h"
#include "frontend/BuyObjectScript.h"
#include "frontend/MenuPanels.h"
#include "frontend/MilitaryRankAndEquipScript.h"
#include "frontend/OptionScript.h"
#include "frontend/SelectWaveScript.h"
#include "frontend/StoreScript.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/Prefs.h"
#include "platform/input/Input.h"
#include "platform/ui/Label.h"

namespace game {

using platform::Prefs;

void MainMenuUIManagerScript::fields(platform::Fields& f) {
    Base::fields(f);
    f("selectWave", selectWave);
    f("selectLevelStore", selectLevelStore);
    f("selectLevelOption", selectLevelOption);
    f("selectLevelAchievement", selectLevelAchievement);
    f("selectLevelMap", selectLevelMap);
    f("buyObject", buyObject);
    f("selectLevelMission", selectLevelMission);
    f("militaryRankAndEquip", militaryRankAndEquip);
    f("rotateChange", rotateChange);
    f("CameraNoise", CameraNoise);
    f("CameraSecurity", CameraSecurity);
    f("totalScore", totalScore);
    f("NewStoreTitle", NewStoreTitle);
}

// The last-state values are set to -1 so that they differ from the current ones and the first
// update runs the tab's action. Clearing firstInitSelectLevelEvent makes that same update do the
// entry work in selectLevelHandler.
void MainMenuUIManagerScript::init() {
    activateSelectLevelButton = true;
    currentState = states::selectLevel;
    currentSelectLevelStates = selectLevelStates::map;
    currentCharacterAttributeState = characterAttributeStates::weapon;
    lastState = lastSelectLevelStates = lastCharacterAttributeState = -1;
    firstInitSelectLevelEvent = false;
}

void MainMenuUIManagerScript::Awake() {
    instance.publish(*this);
    platform::Cursor::setLockState(platform::CursorLockMode::None);
    init();
}

// Takes back what Awake published, so the instance doesn't outlast this object.
void MainMenuUIManagerScript::OnDestroy() { instance.withdraw(*this); }

void MainMenuUIManagerScript::Start() {
    const int score = UIDatabaseScript::getTotalScore();
    if (platform::ui::Label* label = totalScore.get())
        label->setText(std::to_string(score));
    else
        menu::warnOnce(*this, "MainMenuUIManagerScript: totalScore is not set; the score is not shown");
}

// Progress is saved on quit only once completeHowToPlay exists; before that the preferences are
// wiped.
void MainMenuUIManagerScript::OnApplicationQuit() {
    if (Prefs::hasKey("completeHowToPlay")) {
        UIDatabaseScript::SaveMainMenuData();
        return;
    }
    // Before the walkthrough ends every quit starts the game over.
    Prefs::deleteAll();
    // Must follow deleteAll, which would otherwise remove this key too.
    Prefs::setString("New Game", "1");
}

// Gives null both for a number outside the list and for an unset entry, with a warning in either
// case, so callers only need to test the pointer.
SelectWaveScript* MainMenuUIManagerScript::waveList(int n) {
    if (n < 0 || n >= static_cast<int>(selectWave.size())) {
        menu::warnOnce(*this, "MainMenuUIManagerScript: no level list for region " + std::to_string(n));
        return nullptr;
    }
    SelectWaveScript* list = selectWave[static_cast<std::size_t>(n)].get();
    if (!list) menu::warnOnce(*this, "MainMenuUIManagerScript: the level list of region " + std::to_string(n) + " is not set");
    return list;
}

// Only records the request; the next Update opens or closes the panels. waveNum matters for
// selectWave alone, where -1 means region 0. A region without a list is refused before anything
// changes, so the menu stays in its present state. Going from region 0 to 2 closes list 0 here,
// and Update then opens list 2.
void MainMenuUIManagerScript::setCurrentState(int n, int waveNum) {
    if (n == states::selectWave) {
        if (waveNum == -1) waveNum = 0;
        if (waveNum < 0 || waveNum >= static_cast<int>(selectWave.size())) {
            menu::warnOnce(*this, "MainMenuUIManagerScript: no level list for region " + std::to_string(waveNum));
            return;
        }
        // A list open for another region closes first.
        if (currentState == states::selectWave && waveNum != selectWaveNum)
            if (SelectWaveScript* old = waveList(selectWaveNum)) old->setActivateSelectWave(false);
        // Set only after the old list is closed, because that list is found through the previous
        // number.
        selectWaveNum = waveNum;
    }
    currentState = n;
}

// Does nothing until the level lists, store, options and map are set. The mission, achievement,
// buy and equip parts are not required here, so their users warn when one is unset.
void MainMenuUIManagerScript::Update() {
    if (selectWave.empty() || !selectLevelStore || !selectLevelOption || !selectLevelMap) return;
    switch (currentState) {
        case states::selectLevel: selectLevelHandler(); break;
        case states::selectWave: selectWaveHandler(); break;
        case states::buyWindow: buyWindowHandler(); break;
        default: break;
    }
}

// On the first update after init, the entry work closes list 0 and the buy window, then mapAction
// moves the state to selectWave and opens list 0 again, all in one pass. Later a tab that wants to
// leave a level list has to bring the state back to selectLevel, since the tab switch below is
// read only here.
void MainMenuUIManagerScript::selectLevelHandler() {
    // Entry work, done once per arrival. The level list and buy window handlers clear the flag, so
    // coming back from either one closes both and enables the buttons again.
    if (!firstInitSelectLevelEvent) {
        if (SelectWaveScript* list = waveList(selectWaveNum)) list->setActivateSelectWave(false);
        activateSelectLevelButton = true;
        if (BuyObjectScript* buy = buyObject.get())
            buy->setTurnOffOrTurnOnBuyWindow(false);
        else
            menu::warnOnce(*this, "MainMenuUIManagerScript: buyObject is not set");
        if (RotateCharacterScript* rotate = rotateChange.get())
            rotate->setMouseEventJudge(true);
        else
            menu::warnOnce(*this, "MainMenuUIManagerScript: rotateChange is not set");
        firstInitSelectLevelEvent = true;
    }
    switch (currentSelectLevelStates) {
        case selectLevelStates::map:
            // The action runs only on a change of tab. Returning to selectLevel with the map still
            // recorded as last doesn't reopen a level list.
            if (lastSelectLevelStates != selectLevelStates::map) {
                lastSelectLevelStates = selectLevelStates::map;
                mapAction();
            }
            break;
        case selectLevelStates::store:
            // Unlike the other tabs, the store acts on each update, because storeAction is also
            // where a change of page inside the store is noticed.
            lastSelectLevelStates = selectLevelStates::store;
            storeAction();
            break;
        case selectLevelStates::option:
        case selectLevelStates::mission:
        case selectLevelStates::achievement:
            if (lastSelectLevelStates != currentSelectLevelStates) {
                lastSelectLevelStates = currentSelectLevelStates;
                if (currentSelectLevelStates == selectLevelStates::option)
                    optionAction();
                else if (currentSelectLevelStates == selectLevelStates::mission)
                    missionAction();
                else
                    achievementAction();
            }
            break;
        default: break;
    }
}

// Runs on each update while a level list is open, so the list and both camera overlays are
// switched on again if something turned them off.
void MainMenuUIManagerScript::selectWaveHandler() {
    if (SelectWaveScript* list = waveList(selectWaveNum)) list->setActivateSelectWave(true);
    firstInitSelectLevelEvent = false;
    setOverlays(true);
}

void MainMenuUIManagerScript::buyWindowHandler() {
    // Keeps the level-select buttons blocked while the window is open; the entry work in
    // selectLevelHandler lifts this.
    activateSelectLevelButton = false;
    if (BuyObjectScript* buy = buyObject.get())
        buy->setTurnOffOrTurnOnBuyWindow(true);
    else
        menu::warnOnce(*this, "MainMenuUIManagerScript: buyObject is not set");
    // Makes the return to selectLevel run its entry work, which is what closes the window.
    firstInitSelectLevelEvent = false;
    setOverlays(true);
    setOverlays(false);
}

// --- tab actions ------------------------------------------------------------------------

void MainMenuUIManagerScript::mapAction() {
    storeOff();
    optionsOff();
    missionSwitch(false);
    achievementSwitch(false);
    mapSwitch(true);
    currentState = states::selectWave;
    selectWaveNum = 0;
    // Called directly so the list appears in this same update. It has to come after optionsOff,
    // which turns off the overlays that the list needs on.
    selectWaveHandler();
}

// Called on each update in the store, so the panel switches repeat, but a page is only switched
// when it differs from the last one shown. After storeOff the last page is -1 and the current one
// is weapon, so a new visit begins with the weapon page.
void MainMenuUIManagerScript::storeAction() {
    storeSwitch(true);
    achievementSwitch(false);
    missionSwitch(false);
    mapSwitch(false);
    optionsOff();
    if (MilitaryRankAndEquipScript* equip = militaryRankAndEquip.get())
        equip->setTurnOffOrTurnOnStore(true);
    else
        menu::warnOnce(*this, "MainMenuUIManagerScript: militaryRankAndEquip is not set");
    if (currentCharacterAttributeState == characterAttributeStates::selectCharacter && lastCharacterAttributeState != characterAttributeStates::selectCharacter) {
        // Recorded before the switch so that the following updates leave the page alone until
        // another is chosen.
        lastCharacterAttributeState = characterAttributeStates::selectCharacter;
        characterPage();
    } else if (currentCharacterAttributeState == characterAttributeStates::toolkit && lastCharacterAttributeState != characterAttributeStates::toolkit) {
        lastCharacterAttributeState = characterAttributeStates::toolkit;
        toolkitPage();
    } else if (currentCharacterAttributeState == characterAttributeStates::weapon && lastCharacterAttributeState != characterAttributeStates::weapon) {
        lastCharacterAttributeState = characterAttributeStates::weapon;
        weaponPage();
    }
}

// The one tab action that leaves the camera overlays as they were; the others set them, directly
// or through optionsOff.
void MainMenuUIManagerScript::optionAction() {
    if (OptionScript* o = selectLevelOption.get()) o->setTurnOffTurnOnOption(true);
    storeOff();
    mapSwitch(false);
    missionSwitch(false);
    achievementSwitch(false);
}

void MainMenuUIManagerScript::missionAction() {
    missionSwitch(true);
    storeOff();
    mapSwitch(false);
    optionsOff();
    achievementSwitch(false);
}

void MainMenuUIManagerScript::achievementAction() {
    missionSwitch(false);
    mapSwitch(false);
    storeOff();
    // Not in the game's action: without it the options panel stays on beside the achievements.
    optionsOff();
    achievementSwitch(true);
    setOverlays(false);
}

// Closes the store with its equip panel and three pages, and forgets the page that was open.
// Called by the tab actions other than the store's own.
void MainMenuUIManagerScript::storeOff() {
    storeSwitch(false);
    if (MilitaryRankAndEquipScript* equip = militaryRankAndEquip.get())
        equip->setTurnOffOrTurnOnStore(false);
    else
        menu::warnOnce(*this, "MainMenuUIManagerScript: militaryRankAndEquip is not set");
    if (StoreScript* s = selectLevelStore.get()) {
        s->setTurnOffOrTurnOnWeapon(false);
        s->setTurnOffOrTurnOnToolkit(false);
        s->setTurnOffOrTurnOnCharacter(false);
    }
    // No page matches -1, so the next storeAction is sure to switch one on.
    lastCharacterAttributeState = -1;
    currentCharacterAttributeState = characterAttributeStates::weapon;
    // The title is reached through the published store, not through selectLevelStore, so either
    // can be absent without the other. A published store without a title is passed over silently.
    StoreScript* published = StoreScript::Instance();
    if (published && published->storeTitle)
        published->storeTitle->gameObject().setActive(false);
    else if (!published)
        menu::warnOnce(*this, "MainMenuUIManagerScript: no store in the scene; its title is left alone");
}

// Also turns both camera overlays off, so a caller that wants them on must do so afterwards, as
// mapAction does.
void MainMenuUIManagerScript::optionsOff() {
    if (OptionScript* o = selectLevelOption.get()) o->setTurnOffTurnOnOption(false);
    setOverlays(false);
}

// No warning for an unset store: Update doesn't reach the tab actions without one. The same holds
// for the options and the map.
void MainMenuUIManagerScript::storeSwitch(bool on) {
    if (StoreScript* s = selectLevelStore.get()) s->setTurnOffOrTurnOnStore(on);
}

void MainMenuUIManagerScript::mapSwitch(bool on) {
    if (MapScript* m = selectLevelMap.get()) m->setTurnOffTurnOnMap(on);
}

// Warns because Update runs without a mission panel; the tab then changes but shows no missions.
void MainMenuUIManagerScript::missionSwitch(bool on) {
    if (MissionScript* m = selectLevelMission.get())
        m->setTurnOffOrTurnOnMission(on);
    else
        menu::warnOnce(*this, "MainMenuUIManagerScript: selectLevelMission is not set");
}

void MainMenuUIManagerScript::achievementSwitch(bool on) {
    if (AchievementScript* a = selectLevelAchievement.get())
        a->setTurnOffTurnOnAchievement(on);
    else
        menu::warnOnce(*this, "MainMenuUIManagerScript: selectLevelAchievement is not set");
}

// Each overlay is checked on its own, so one that is unset doesn't stop the other from switching.
void MainMenuUIManagerScript::setOverlays(bool active) {
    for (auto* overlay : {&CameraNoise, &CameraSecurity}) {
        if (platform::GameObject* o = overlay->get())
            o->setActive(active);
        else
            menu::warnOnce(*this, "MainMenuUIManagerScript: a camera overlay is not set");
    }
}

// Switches its own page on and the other two off, so one store page shows at a time whichever was
// open before.
void MainMenuUIManagerScript::weaponPage() {
    if (StoreScript* s = selectLevelStore.get()) {
        s->setTurnOffOrTurnOnWeapon(true);
        s->setTurnOffOrTurnOnToolkit(false);
        s->setTurnOffOrTurnOnCharacter(false);
    }
}

void MainMenuUIManagerScript::toolkitPage() {
    if (StoreScript* s = selectLevelStore.get()) {
        s->setTurnOffOrTurnOnToolkit(true);
        s->setTurnOffOrTurnOnWeapon(false);
        s->setTurnOffOrTurnOnCharacter(false);
    }
}

void MainMenuUIManagerScript::characterPage() {
    if (StoreScript* s = selectLevelStore.get()) {
        s->setTurnOffOrTurnOnCharacter(true);
        s->setTurnOffOrTurnOnWeapon(false);
        s->setTurnOffOrTurnOnToolkit(false);
    }
}

// The Event2 methods only close the other two pages; the page they are named after keeps whatever
// state it has.
void MainMenuUIManagerScript::characterAttribute_WeaponEvent2() {
    if (StoreScript* s = selectLevelStore.get()) {
        s->setTurnOffOrTurnOnToolkit(false);
        s->setTurnOffOrTurnOnCharacter(false);
    }
}

void MainMenuUIManagerScript::characterAttribute_ToolkitEvent2() {
    if (StoreScript* s = selectLevelStore.get()) {
        s->setTurnOffOrTurnOnWeapon(false);
        s->setTurnOffOrTurnOnCharacter(false);
    }
}

void MainMenuUIManagerScript::characterAttribute_SelectCharacterEvent2() {
    if (StoreScript* s = selectLevelStore.get()) {
        s->setTurnOffOrTurnOnWeapon(false);
        s->setTurnOffOrTurnOnToolkit(false);
    }
}

// --- forwarding ----------------------------------------------------------------------------

namespace {
// Returns the part or, after a warning that names the field, null. Callers then skip the call, so
// a button press in a scene without that part does nothing else.
template <typename T>
T* needed(const MainMenuUIManagerScript& owner, const platform::Ref<T>& ref, const char* field) {
    T* t = ref.get();
    if (!t) menu::warnOnce(owner, std::string("MainMenuUIManagerScript: ") + field + " is not set; the call is skipped");
    return t;
}
}  // namespace

// The current store page goes along with the pressed object, here and in the preview, unequip and
// buy calls, so the receiver knows which page the press came from. It is read at the moment of the
// press.
void MainMenuUIManagerScript::clickEquipButton(platform::Component* obj) {
    if (auto* e = needed(*this, militaryRankAndEquip, "militaryRankAndEquip"))
        e->setAnalysisObject(obj, currentCharacterAttributeState);
}
void MainMenuUIManagerScript::clickPreviewButton(platform::Component* obj) {
    if (auto* e = needed(*this, militaryRankAndEquip, "militaryRankAndEquip"))
        e->setPreviewObject(obj, currentCharacterAttributeState);
}
void MainMenuUIManagerScript::clickUnEquipButton(platform::Component* obj) {
    if (auto* e = needed(*this, militaryRankAndEquip, "militaryRankAndEquip"))
        e->setUnEquipAnalysisObject(obj, currentCharacterAttributeState);
}
void MainMenuUIManagerScript::selectLevel_Store_ClickEquipBar(const std::string& name) {
    if (auto* e = needed(*this, militaryRankAndEquip, "militaryRankAndEquip")) e->setClickEquipBar(name);
}
void MainMenuUIManagerScript::getBuyObject_perObject(platform::Component* obj, bool buy_Toolkit) {
    if (auto* b = needed(*this, buyObject, "buyObject"))
        b->getBuyObject_prObject(obj, currentCharacterAttributeState, buy_Toolkit);
}
void MainMenuUIManagerScript::makeSureBuy() {
    if (auto* b = needed(*this, buyObject, "buyObject")) b->click_BuyWindwow_Buy();
}
// False when buyObject is unset, the same answer as when the buy window itself returns false.
bool MainMenuUIManagerScript::updateObject(const std::string& name) {
    auto* b = needed(*this, buyObject, "buyObject");
    return b && b->updateObject(name);
}

// The three option switches are skipped without a warning when the options panel is unset.
void MainMenuUIManagerScript::setSelectLevelOption_TurnOnTurnOffAutoAim(bool judge) {
    if (OptionScript* o = selectLevelOption.get()) o->setTurnOffTurnOnAutoAim(judge);
}
void MainMenuUIManagerScript::setSelectLevelOption_TurnOnTurnOffMusic(bool judge) {
    if (OptionScript* o = selectLevelOption.get()) o->setTurnOffTurnOnMusic(judge);
}
void MainMenuUIManagerScript::setSelectLevelOption_TurnOnTurnOffSound(bool judge) {
    if (OptionScript* o = selectLevelOption.get()) o->setTurnOffTurnOnSound(judge);
}

void MainMenuUIManagerScript::setSelectStore_downArrow(bool judge) {
    if (StoreScript* s = selectLevelStore.get()) s->setDownArrow(judge);
}
void MainMenuUIManagerScript::setSelectStore_UpArrow(bool judge) {
    if (StoreScript* s = selectLevelStore.get()) s->setUpArrow(judge);
}
// The arrows act on the list of the region chosen last; waveList warns if there is none, and the
// press is dropped.
void MainMenuUIManagerScript::setSelectWave_LeftArrow() {
    if (SelectWaveScript* list = waveList(selectWaveNum)) list->setLeftArrow(true);
}
void MainMenuUIManagerScript::setSelectWave_RightArrow() {
    if (SelectWaveScript* list = waveList(selectWaveNum)) list->setRightArrow(true);
}

}  // namespace game
