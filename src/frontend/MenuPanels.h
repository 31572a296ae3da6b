#pragma once
// The main menu's small components beside its state machine: the map and mission panels, the home
// button, the click blocker behind the buy window and the type-sound stopper.
#include "platform/Component.h"
#include "platform/Object.h"

namespace game {

class ButtonScript;
class MainMenuUIManagerScript;
class MusicAndSoundManagerScript;

// Shows the map panel (with its children) every frame while its switch is on; hides it once.
class MapScript : public platform::Behaviour {
    PLATFORM_COMPONENT(MapScript, platform::Behaviour)
public:
    platform::Ref<platform::Transform> map;
    bool firstInitMap = false;
    bool turnOffOrTurnOnMap = false;

    void fields(platform::Fields& f) override;
    void Update() override;
    virtual void setTurnOffTurnOnMap(bool judge) { turnOffOrTurnOnMap = judge; }
};

class MissionScript : public platform::Behaviour {
    PLATFORM_COMPONENT(MissionScript, platform::Behaviour)
public:
    platform::Ref<platform::GameObject> missionWindow;
    bool trunOffOrturnOnMission = false;

    void fields(platform::Fields& f) override;
    void Update() override;
    virtual void setTurnOffOrTurnOnMission(bool judge) { trunOffOrturnOnMission = judge; }
};

class HomeScript : public platform::Behaviour {
    PLATFORM_COMPONENT(HomeScript, platform::Behaviour)
public:
    platform::Ref<ButtonScript> button;

    void Awake() override;
    void OnClick();
    static std::vector<platform::Method> byName();
};

// Its own hit box is on exactly while the level-select buttons are blocked, so it takes the
// clicks behind the buy window.
class IsolationButtonScript : public platform::Behaviour {
    PLATFORM_COMPONENT(IsolationButtonScript, platform::Behaviour)
public:
    platform::Ref<MainMenuUIManagerScript> mainMenuUIManagerScript;

    void Awake() override;
    void LateUpdate() override;
};

// Stops the typing sound when its object is disabled.
class ExitMissionScript : public platform::Behaviour {
    PLATFORM_COMPONENT(ExitMissionScript, platform::Behaviour)
public:
    platform::Ref<MusicAndSoundManagerScript> musicAndSoundManagerScript;

    void Awake() override;
    void OnDisable() override;
};

}  // namespace game
