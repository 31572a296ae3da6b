/*
 * Carries a purchase from the chosen store widget to the stored money. A widget is recorded first;
 * the buy button then compares price and money, grants the item, takes the price, clears the
 * record and closes the window through the ButtonScript relay. The money itself lives in
 * UIDatabaseScript, while currentMoney is a copy and the label changes only through showMoney().
 * Coin packs and rewarded videos add to the same stored money and reach the label through the
 * published instance.
 */
#include "frontend/BuyObjectScript.h"

#include <memory>

#include "core/MusicAndSoundManagerScript.h"
#include "core/UIDatabaseScript.h"
#include "frontend/ButtonScript.h"
#include "frontend/StoreItems.h"
#include "frontend/StoreTabs.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/Text.h"
#include "platform/ui/Label.h"
#include "services/AdmobScript.h"

namespace game {

using DB = UIDatabaseScript;
using platform::method;

void BuyObjectScript::fields(platform::Fields& f) {
    Base::fields(f);
    f("buyWindow", buyWindow);
    f("label_money", label_money);
}

// CostCoins and FreeGold find this component through instance. Withdrawing it on destruction
// matters because a reward can arrive after the menu is gone; both test for null.
void BuyObjectScript::Awake() { instance.publish(*this); }
void BuyObjectScript::OnDestroy() { instance.withdraw(*this); }

// Writes the label only. Whoever changes the money must also store it with setCurrentMoney().
void BuyObjectScript::showMoney(float money) {
    if (platform::ui::Label* l = label_money.get())
        l->setText(platform::floatToText(money));
    else
        menu::warnOnce(*this, "BuyObjectScript: label_money is not set; the money is not shown");
}

void BuyObjectScript::Start() { init(); }

// Setting firstInitBuy tells Update() that closing is already done, as turnOffBuyWindow() does it
// here. That call also empties the record, so init() must not run between recording an object and
// buying it.
void BuyObjectScript::init() {
    currentMoney = DB::GetCurrentMoney();
    showMoney(currentMoney);
    turnOffOrTurnOnBuy = false;
    firstInitBuy = true;
    button = menu::findRelay();
    turnOffBuyWindow();
}

// firstInitBuy makes closing a one-time step. While turnOffOrTurnOnBuy is true, each frame opens
// the window again and sets firstInitBuy to false; the first frame with it false closes the window
// and sets it back to true, and later frames do nothing. Closing on every frame would keep wiping
// a record made before the window opens.
void BuyObjectScript::Update() {
    if (buyWindow) {
        if (turnOffOrTurnOnBuy) {
            turnOnBuyWindow();
            firstInitBuy = false;
        } else if (!firstInitBuy) {
            firstInitBuy = true;
            turnOffBuyWindow();
        }
    }
    // Refreshes the copy after money was added elsewhere; the label is not redrawn here.
    currentMoney = DB::GetCurrentMoney();
}

void BuyObjectScript::turnOnBuyWindow() {
    if (platform::Transform* w = buyWindow.get()) w->gameObject().setActiveRecursively(true);
}

// The record goes even when no window is set.
void BuyObjectScript::turnOffBuyWindow() {
    if (platform::Transform* w = buyWindow.get()) w->gameObject().setActiveRecursively(false);
    clearRecord();
}

void BuyObjectScript::clearRecord() {
    objectName.clear();
    objectMoney = 0;
    weapon_buy.reset();
    toolkit_buy.reset();
    character_buy.reset();
}

bool BuyObjectScript::hasRecord() const { return weapon_buy || toolkit_buy || character_buy; }

// Clearing first means that a widget of the wrong kind cannot leave an earlier purchase armed. The
// toolkit flag overrides n: with n = 2 and the flag set, a character widget is tried as a toolkit,
// fails the cast and is reported. A null widget fails the cast as well, and an n outside 0 to 2
// goes straight to the warning.
void BuyObjectScript::getBuyObject_prObject(platform::Component* o, int n, bool buy_Toolkit) {
    clearRecord();
    if (buy_Toolkit) n = 1;
    if (n == 0) {
        if (auto* w = dynamic_cast<SelectLevel_Store_Weapon_BuyScript*>(o)) {
            weapon_buy = w;
            objectName = w->id();
            // The price is copied now, so a later change on the widget does not alter what is
            // charged.
            objectMoney = w->initObjectPrice;
            return;
        }
    } else if (n == 1) {
        if (auto* t = dynamic_cast<SelectLevel_Store_Toolkit_BuyScript*>(o)) {
            toolkit_buy = t;
            objectName = t->id();
            objectMoney = t->objectMoney;
            return;
        }
    } else if (n == 2) {
        if (auto* c = dynamic_cast<SelectLevel_Store_Character_BuyScript*>(o)) {
            character_buy = c;
            objectName = c->id();
            objectMoney = c->objectMoney;
            return;
        }
    }
    menu::warnOnce(*this, "BuyObjectScript: a " + std::string(o ? o->className() : "missing widget") +
                              " does not fit store category " + std::to_string(n) + "; nothing is recorded");
}

// Replaces name and price but leaves the widget references alone. hasRecord() looks only at those,
// so a widget must have been recorded as well; recording one afterwards overwrites both values.
void BuyObjectScript::setBuyObject_prObject(const std::string& name, float price) {
    objectName = name;
    objectMoney = price;
}

void BuyObjectScript::dismiss() {
    if (ButtonScript* relay = button.get())
        relay->selectLevel_Store_BuyWindow_Dismiss();
    else
        menu::warnOnce(*this, "BuyObjectScript: no \"ButtonScript\"; the window stays");
}

void BuyObjectScript::click_BuyWindwow_Buy() {
    // Without a record (the last purchase cleared it) the window's buy button only closes it.
    if (!hasRecord()) {
        clearRecord();
        dismiss();
        return;
    }
    // Exact money is enough: 300 buys a 300 item and leaves 0. With 299 the click ends here,
    // keeping record and window, so the player can retry after earning more.
    if (DB::GetCurrentMoney() < objectMoney) return;
    if (SelectLevel_Store_Weapon_BuyScript* w = weapon_buy.get()) {
        // Guards against paying twice for one weapon. The record is cleared but the window stays;
        // the next click finds no record and closes it.
        if (DB::getWeaponselected(objectName)) {
            platform::Log::warning("BuyObjectScript: \"" + objectName + "\" is owned already; nothing is charged");
            clearRecord();
            return;
        }
        // Ownership is noted in two places, the widget and the database, and both must be set
        // together to agree.
        w->setHave(true);
        DB::setWeaponselected(objectName, true);
    } else if (toolkit_buy) {
        // Toolkits have no ownership test, so the same one can be bought repeatedly. The name must
        // be known before anything is granted, since addPlayerAttribute() ignores unknown names
        // silently and the price would still be taken.
        if (!DB::classState().buy_ToolkitNum.contains(objectName)) {
            platform::Log::warning("BuyObjectScript: the toolkit \"" + objectName + "\" is unknown; nothing is bought");
            clearRecord();
            return;
        }
        addPlayerAttribute();
        DB::setToolkitSelected(objectName, 1);
    } else if (SelectLevel_Store_Character_BuyScript* c = character_buy.get()) {
        if (DB::getCharacterSelected(objectName)) {
            platform::Log::warning("BuyObjectScript: \"" + objectName + "\" is owned already; nothing is charged");
            clearRecord();
            return;
        }
        c->setHave(true);
        DB::setCharacterSelected(objectName, true);
    } else {
        // The widget went away since it recorded the purchase.
        clearRecord();
        dismiss();
        return;
    }
    // Read now: money paid in since this component's last frame must not be lost.
    currentMoney = DB::GetCurrentMoney() - objectMoney;
    showMoney(currentMoney);
    DB::setCurrentMoney(currentMoney);
    // Cleared before closing, so a further click cannot charge again even if the relay is missing
    // and the window stays open.
    clearRecord();
    dismiss();
}

// Pays at once, without record or window. With price 50 and money 120 it stores 70 and returns
// true; with money 49 it returns false and stores nothing. The caller must apply the upgrade
// itself.
bool BuyObjectScript::updateObject(const std::string& id) {
    const float price = DB::getObjectPrice(id);
    currentMoney = DB::GetCurrentMoney();
    if (price > currentMoney) return false;
    currentMoney -= price;
    showMoney(currentMoney);
    DB::setCurrentMoney(currentMoney);
    return true;
}

// Names are compared exactly, including case, and a name other than these three changes no
// attribute.
void BuyObjectScript::addPlayerAttribute() {
    if (objectName == "Hp")
        addPlayerHp();
    else if (objectName == "Attack")
        addPlayerAttack();
    else if (objectName == "Speed")
        addPlayerSpeed();
}

// Each purchase passes a fixed 10, whatever the toolkit cost.
void BuyObjectScript::addPlayerHp() { DB::setAddPlayerHp(10); }
void BuyObjectScript::addPlayerAttack() { DB::setAddPlayerAttack(10); }
void BuyObjectScript::addPlayerSpeed() { DB::setAddPlayerSpeed(10); }

// --- the window's buttons ----------------------------------------------------------------------

void SelectLevel_Store_BuyWindow_BuyScript::Start() { button = menu::findRelay(); }

// Goes through the relay to the state machine instead of calling BuyObjectScript, and does nothing
// when no relay was found at Start().
void SelectLevel_Store_BuyWindow_BuyScript::OnClick() {
    if (ButtonScript* relay = button.get()) relay->selectLevel_Store_BuyWindow_Buy();
}

std::vector<platform::Method> SelectLevel_Store_BuyWindow_BuyScript::byName() {
    return {method("OnClick", &SelectLevel_Store_BuyWindow_BuyScript::OnClick)};
}

void SelectLevel_Store_BuyWindow_DismissScript::Awake() {
    button = menu::findRelay();
    musicAndSoundManagerScript = menu::findSoundManager();
}

void SelectLevel_Store_BuyWindow_DismissScript::OnEnable() {
    // Looks again on each opening until a sound manager is found, in case there was none at
    // Awake().
    if (!musicAndSoundManagerScript) musicAndSoundManagerScript = menu::findSoundManager();
    if (MusicAndSoundManagerScript* s = musicAndSoundManagerScript.get()) s->turnOnButtonInvalid_Sound();
}

void SelectLevel_Store_BuyWindow_DismissScript::OnClick() {
    if (ButtonScript* relay = button.get()) relay->selectLevel_Store_BuyWindow_Dismiss();
}

std::vector<platform::Method> SelectLevel_Store_BuyWindow_DismissScript::byName() {
    return {method("OnClick", &SelectLevel_Store_BuyWindow_DismissScript::OnClick)};
}

// --- coin packs ------------------------------------------------------------------------------

void CostCoins::fields(platform::Fields& f) {
    Base::fields(f);
    f("clickId", clickId);
}

std::vector<platform::Method> CostCoins::byName() { return {method("OnClick", &CostCoins::OnClick)}; }

void CostCoins::OnClick() {
    // Ids outside 0 to 3 are dropped without a message. Ruling out negatives here also keeps the
    // cast to size_t below from turning them into huge indexes. An id of 3 with only three amounts
    // passes this line but is reported by the next check.
    if (clickId < 0 || clickId > 3) return;
    SelectLevel_CoinScript* coin = SelectLevel_CoinScript::instance.get();
    if (!coin || static_cast<std::size_t>(clickId) >= coin->coins.size()) {
        menu::warnOnce(*this, "CostCoins: no coin tab or no amount " + std::to_string(clickId) + "; nothing is added");
        return;
    }
    const float money = DB::GetCurrentMoney() + static_cast<float>(coin->coins[static_cast<std::size_t>(clickId)]);
    // Stored before the label is looked for, so the coins count even when no BuyObjectScript
    // exists.
    DB::setCurrentMoney(money);
    if (BuyObjectScript* buy = BuyObjectScript::instance.get())
        buy->showMoney(money);
    else
        menu::warnOnce(*this, "CostCoins: no \"BuyObjectScript\"; the money label is not updated");
}

// --- free money ------------------------------------------------------------------------------

void FreeGold::fields(platform::Fields& f) {
    Base::fields(f);
    f("free", free);
}

std::vector<platform::Method> FreeGold::byName() { return {method("OnClick", &FreeGold::OnClick)}; }

// A std::function may be copied, and the copies share one paid flag through the shared_ptr; a bool
// captured by value would let each copy pay. A call with false pays nothing and leaves the flag
// open, so a later true still pays, and further calls are ignored.
std::function<void(bool)> FreeGold::reward(float amount) {
    auto paid = std::make_shared<bool>(false);
    return [paid, amount](bool earned) {
        if (!earned || *paid) return;
        *paid = true;
        // Reads the money when the reward arrives, not when the video starts, so anything earned
        // or spent in between is kept.
        const float money = DB::GetCurrentMoney() + amount;
        DB::setCurrentMoney(money);
        // The menu may be gone by the time the video closes.
        if (BuyObjectScript* buy = BuyObjectScript::instance.get()) buy->showMoney(money);
    };
}

// The amount is fixed at the click, and each click gets its own flag, so every video can pay once.
void FreeGold::OnClick() { AdmobScript::s_ShowRewardVideo(reward(free)); }

}  // namespace game
