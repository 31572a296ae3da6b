#pragma once
// Every store purchase and upgrade payment, the menu's money label and the buy window; beside it
// the window's two buttons, the coin-pack buttons and the free-money button.
#include <functional>
#include <string>

#include "frontend/MenuSupport.h"
#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/Published.h"

namespace platform::ui {
class Label;
}

namespace game {

class ButtonScript;
class MusicAndSoundManagerScript;
class SelectLevel_Store_Weapon_BuyScript;
class SelectLevel_Store_Toolkit_BuyScript;
class SelectLevel_Store_Character_BuyScript;

class BuyObjectScript : public platform::Behaviour {
    PLATFORM_COMPONENT(BuyObjectScript, platform::Behaviour)
public:
    // --- editor data ---
    platform::Ref<platform::Transform> buyWindow;
    platform::Ref<platform::ui::Label> label_money;

    // --- state ---
    float currentMoney = 1000;
    // The record of the object to buy: its id, price and the widget that recorded it.
    std::string objectName;
    float objectMoney = 0;
    platform::Ref<SelectLevel_Store_Weapon_BuyScript> weapon_buy;
    platform::Ref<SelectLevel_Store_Toolkit_BuyScript> toolkit_buy;
    platform::Ref<SelectLevel_Store_Character_BuyScript> character_buy;
    bool turnOffOrTurnOnBuy = false;
    bool firstInitBuy = false;
    platform::Ref<ButtonScript> button;
    platform::Ref<platform::GameObject> buyObject;  // not used
    bool unlock = false;                            // not used

    static inline platform::Published<BuyObjectScript> instance;

    void fields(platform::Fields& f) override;
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Records the object to buy from a store widget of category `n` (0 weapons, 1 toolkits,
    // 2 characters; the toolkit flag counts as 1). A widget of another kind records nothing.
    virtual void getBuyObject_prObject(platform::Component* o, int n, bool buy_Toolkit);
    void setBuyObject_prObject(const std::string& name, float price);
    // Carries out the recorded purchase when the money reaches the price, then clears the record.
    virtual void click_BuyWindwow_Buy();
    // Pays the store-table price of `id` for an upgrade; false when the money is short.
    virtual bool updateObject(const std::string& id);
    virtual void setTurnOffOrTurnOnBuyWindow(bool judge) { turnOffOrTurnOnBuy = judge; }
    void turnOnBuyWindow();
    void turnOffBuyWindow();
    void init();
    void addPlayerAttribute();
    void addPlayerHp();
    void addPlayerAttack();
    void addPlayerSpeed();
    bool getUnlockState() const { return unlock; }

    // Shows `money` on the label.
    void showMoney(float money);

private:
    void clearRecord();
    void dismiss();
    bool hasRecord() const;
};

class SelectLevel_Store_BuyWindow_BuyScript : public platform::Behaviour {
    PLATFORM_COMPONENT(SelectLevel_Store_BuyWindow_BuyScript, platform::Behaviour)
public:
    platform::Ref<ButtonScript> button;

    void Start() override;
    void OnClick();
    static std::vector<platform::Method> byName();
};

// Plays the invalid-button sound each time the window opens.
class SelectLevel_Store_BuyWindow_DismissScript : public platform::Behaviour {
    PLATFORM_COMPONENT(SelectLevel_Store_BuyWindow_DismissScript, platform::Behaviour)
public:
    platform::Ref<ButtonScript> button;
    platform::Ref<MusicAndSoundManagerScript> musicAndSoundManagerScript;

    void Awake() override;
    void OnEnable() override;
    void OnClick();
    static std::vector<platform::Method> byName();
};

// A coin pack: adds the coin tab's amount `clickId` (0 to 3) to the money.
class CostCoins : public platform::Behaviour {
    PLATFORM_COMPONENT(CostCoins, platform::Behaviour)
public:
    int clickId = 0;

    void fields(platform::Fields& f) override;
    void OnClick();
    static std::vector<platform::Method> byName();
};

// Free money: a rewarded video, paid `free` when the video reports its reward.
class FreeGold : public platform::Behaviour {
    PLATFORM_COMPONENT(FreeGold, platform::Behaviour)
public:
    float free = 60.0f;

    void fields(platform::Fields& f) override;
    void OnClick();
    static std::vector<platform::Method> byName();

    // The video's close callback: pays `amount` once, when the reward was earned.
    static std::function<void(bool)> reward(float amount);
};

}  // namespace game
