#pragma once
// The menu's action relay on the object "ButtonScript": every menu button reaches the state
// machine through it. A gated action does nothing while the level-select buttons are blocked.
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Object.h"

namespace game {

class MainMenuUIManagerScript;

class ButtonScript : public platform::Behaviour {
    PLATFORM_COMPONENT(ButtonScript, platform::Behaviour)
public:
    platform::Ref<MainMenuUIManagerScript> changeState;

    void fields(platform::Fields& f) override;
    static std::vector<platform::Method> byName();

    // --- scene changes ---
    void home();
    void play();
    // Opens "http://" + host; an empty host opens nothing.
    void connectTo(const std::string& host);
    void selectLevel_Back();
    void selectWave_EnterGame();

    // --- level select (gated) ---
    void selectLevel_enterWave(int n);
    void selectLevel_Map();
    void selectLevel_Store();
    void selectLevel_Option();
    void selectLevel_Mission();
    void selectLevel_Achievement();
    void selectLevel_Weapon();
    void selectLevel_Toolkit();
    void selectLevel_SelectCharacter();

    // --- store ---
    void selectLevel_Store_Buy(platform::Component* obj, bool buy_Toolkit);
    void selectLevel_Store_BuyWindow_Buy();
    void selectLevel_Store_BuyWindow_Dismiss();
    void selectLevel_Store_DoNotBuy();
    bool selectLevel_Update(const std::string& name);
    void selectLevel_Store_Equipe(platform::Component* obj);
    void selectLevel_Store_Preview(platform::Component* obj);
    void selectLevel_Store_UnEquipe(platform::Component* obj);
    void selectLevel_Store_ClickMainEquipBar(const std::string& name);
    void selectLevel_Store_ClickViceEquipBar(const std::string& name);

    // --- options (gated) ---
    void selectLevelOption_TurnOnTurnOffAutoAim(bool judge);
    void selectLevelOption_TurnOnTurnOffMusic(bool judge);
    void selectLevelOption_TurnOnTurnOffSound(bool judge);

    // --- arrows and the level list ---
    void selectLevelStore_DownArrow();
    void selectLevelStore_UpArrow();
    void selectWave_Back();
    void selectWave_LeftArrow();
    void selectWave_RightArrow();

private:
    // The state machine, or none (logged once).
    MainMenuUIManagerScript* manager();
    // The state machine while the level-select buttons answer clicks.
    MainMenuUIManagerScript* gated();
    void storeEquipBar(const std::string& name, const char* bar);
};

}  // namespace game
