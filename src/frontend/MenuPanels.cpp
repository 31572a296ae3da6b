/*
 * Turns switches held by the menu's small components into visible panels, and clicks into calls on
 * their partners. The panel setters only store a flag; the map and mission windows follow it in
 * their Update, so nothing changes at the moment of the call. The other components look up their
 * partner by object name in Awake and test the reference at each use, because it may be missing or
 * gone.
 */
#include "frontend/MenuPanels.h"

#include "core/MusicAndSoundManagerScript.h"
#include "core/UIDatabaseScript.h"
#include "frontend/ButtonScript.h"
#include "frontend/MainMenuUIManagerScript.h"
#include "frontend/MenuSupport.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/ui/WidgetCollider.h"

namespace game {

void MapScript::fields(platform::Fields& f) {
    Base::fields(f);
    f("map", map);
}

void MapScript::Update() {
    platform::Transform* panel = map.get();
    if (!panel) return;
    if (turnOffOrTurnOnMap) {
        panel->gameObject().setActiveRecursively(true);
        // Arms the single hide below. The flag starts false, so a panel whose switch is off from
        // the beginning is hidden on the first Update.
        firstInitMap = false;
    } else if (!firstInitMap) {
        panel->gameObject().setActiveRecursively(false);
        firstInitMap = true;
    }
}

void MissionScript::fields(platform::Fields& f) {
    Base::fields(f);
    f("missionWindow", missionWindow);
}

void MissionScript::Update() {
    platform::GameObject* window = missionWindow.get();
    if (!window) return;
    // Unlike the map's, this hide is checked every frame, so a window activated elsewhere closes
    // again while the switch is off.
    if (trunOffOrturnOnMission)
        window->setActiveRecursively(true);
    else if (window->activeSelf())
        window->setActive(false);
}

void HomeScript::Awake() { button = menu::findRelay(); }

void HomeScript::OnClick() {
    // Saving comes before the relay test, so it happens even when the click goes nowhere.
    UIDatabaseScript::SaveMainMenuData();
    if (ButtonScript* relay = button.get())
        relay->home();
    else
        menu::warnOnce(*this, "HomeScript: no \"ButtonScript\"; the click goes nowhere");
}

std::vector<platform::Method> HomeScript::byName() { return {platform::method("OnClick", &HomeScript::OnClick)}; }

void IsolationButtonScript::Awake() { mainMenuUIManagerScript = menu::findManager(); }

void IsolationButtonScript::LateUpdate() {
    auto* collider = getComponent<platform::ui::WidgetCollider>();
    MainMenuUIManagerScript* manager = mainMenuUIManagerScript.get();
    if (!collider || !manager) {
        menu::warnOnce(*this, collider ? "IsolationButtonScript: no \"MainMenuUIManagerScript\""
                                       : "IsolationButtonScript: no hit box on its object");
        return;
    }
    collider->setEnabled(!manager->getActivateSelectLevelButton());
}

void ExitMissionScript::Awake() { musicAndSoundManagerScript = menu::findSoundManager(); }

void ExitMissionScript::OnDisable() {
    // Also runs in the teardown, when the sound manager may be gone already.
    if (MusicAndSoundManagerScript* sounds = musicAndSoundManagerScript.get()) sounds->turnOffTypeSound();
}

}  // namespace game
