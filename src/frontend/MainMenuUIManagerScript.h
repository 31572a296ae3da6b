#pragma once
// The main menu's state machine: each frame it decides which panel switches are on (the
// level-select screen and its five tabs, one region's level list, the buy window). The panels
// apply their switches in their own per-frame steps.
#include <vector>

#include "frontend/MenuSupport.h"
#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/Published.h"

namespace platform::ui {
class Label;
}

namespace game {

class SelectWaveScript;
class StoreScript;
class OptionScript;
class AchievementScript;
class MapScript;
class BuyObjectScript;
class MissionScript;
class MilitaryRankAndEquipScript;
class RotateCharacterScript;

class MainMenuUIManagerScript : public platform::Behaviour {
    PLATFORM_COMPONENT(MainMenuUIManagerScript, platform::Behaviour)
public:
    // The three enumerations, held as plain ints in the state fields.
    struct states {
        static constexpr int loading = 0, selectLevel = 1, selectWave = 2, buyWindow = 3;
    };
    struct selectLevelStates {
        static constexpr int map = 0, store = 1, option = 2, mission = 3, achievement = 4;
    };
    struct characterAttributeStates {
        static constexpr int weapon = 0, toolkit = 1, selectCharacter = 2;
    };

    // --- editor data ---
    std::vector<platform::Ref<SelectWaveScript>> selectWave;  // one level list per region
    platform::Ref<StoreScript> selectLevelStore;
    platform::Ref<OptionScript> selectLevelOption;
    platform::Ref<AchievementScript> selectLevelAchievement;
    platform::Ref<MapScript> selectLevelMap;
    platform::Ref<BuyObjectScript> buyObject;
    platform::Ref<MissionScript> selectLevelMission;
    platform::Ref<MilitaryRankAndEquipScript> militaryRankAndEquip;
    platform::Ref<RotateCharacterScript> rotateChange;
    platform::Ref<platform::GameObject> CameraNoise, CameraSecurity;
    platform::Ref<platform::ui::Label> totalScore;
    platform::Ref<platform::GameObject> NewStoreTitle;  // not used

    // --- state ---
    bool activateSelectLevelButton = true;
    int selectWaveNum = 0;
    int lastState = -1;  // not used
    int lastCharacterAttributeState = -1;
    bool firstInitSelectLevelEvent = false;
    int currentState = 0;
    int currentSelectLevelStates = 0;
    int currentCharacterAttributeState = 0;
    int lastSelectLevelStates = -1;

    static inline platform::Published<MainMenuUIManagerScript> instance;

    void fields(platform::Fields& f) override;
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    // Before the data store's tutorial wipe (which runs last).
    void OnApplicationQuit() override;

    // --- queries and setters ---
    bool getActivateSelectLevelButton() const { return activateSelectLevelButton; }
    int getCurrentState() const { return currentState; }
    int getCurrentSelectLevelStates() const { return currentSelectLevelStates; }
    int getCurrentCharacterAttributeState() const { return currentCharacterAttributeState; }
    // Only state 2 takes the region (-1 meaning 0); a region without a list is refused.
    void setCurrentState(int n, int selectWaveNum);
    void setCurrentSelectLevelStates(int n) { currentSelectLevelStates = n; }
    void setCurrentCharacterAttributeState(int n) { currentCharacterAttributeState = n; }

    // --- store forwarding ---
    void clickEquipButton(platform::Component* obj);
    void clickPreviewButton(platform::Component* obj);
    void clickUnEquipButton(platform::Component* obj);
    void selectLevel_Store_ClickEquipBar(const std::string& name);
    void getBuyObject_perObject(platform::Component* obj, bool buy_Toolkit);
    void makeSureBuy();
    bool updateObject(const std::string& name);

    // --- option forwarding ---
    void setSelectLevelOption_TurnOnTurnOffAutoAim(bool judge);
    void setSelectLevelOption_TurnOnTurnOffMusic(bool judge);
    void setSelectLevelOption_TurnOnTurnOffSound(bool judge);

    // --- arrows ---
    void setSelectStore_downArrow(bool judge);
    void setSelectStore_UpArrow(bool judge);
    void setSelectWave_LeftArrow();
    void setSelectWave_RightArrow();

    // Each turns the other two store pages off.
    void characterAttribute_WeaponEvent2();
    void characterAttribute_ToolkitEvent2();
    void characterAttribute_SelectCharacterEvent2();

private:
    void init();
    // The list of region `n`, or none (logged once) when no list stands there.
    SelectWaveScript* waveList(int n);
    void selectLevelHandler();
    void selectWaveHandler();
    void buyWindowHandler();

    void mapAction();
    void storeAction();
    void optionAction();
    void missionAction();
    void achievementAction();

    void storeOff();
    void optionsOff();
    void storeSwitch(bool on);
    void mapSwitch(bool on);
    void missionSwitch(bool on);
    void achievementSwitch(bool on);
    void setOverlays(bool active);
    void weaponPage();
    void toolkitPage();
    void characterPage();
};

}  // namespace game
