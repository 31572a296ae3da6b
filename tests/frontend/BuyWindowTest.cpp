// The buy window: purchases, the record's life, fresh money, upgrade payments, the window's
// opening and its sound, and the coin packs.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "StoreWidgetFixture.h"
#include "core/MusicAndSoundManagerScript.h"
#include "core/Source.h"
#include "core/UIDatabaseScript.h"
#include "frontend/StoreItems.h"
#include "frontend/StoreTabs.h"
#include "platform/Prefs.h"
#include "platform/audio/AudioBackend.h"
#include "platform/audio/Resources.h"
#include "support/UIDatabaseScriptFixture.h"

namespace {

using namespace store_widgets;

using game::BuyObjectScript;
using menu_test::Menu;
using platform::GameObject;
using platform::Prefs;
using testing_support::TestWorld;
using DB = game::UIDatabaseScript;
using S = game::MainMenuUIManagerScript::states;

// One purchase with its expected result. The item is built from category, id and price; bought
// decides whether the price must be gone or untouched.
struct PurchaseCase {
    // Names the generated test. GoogleTest accepts letters, digits and underscores there, so an id
    // such as "M-16" could not be used.
    const char* name;
    int category;  // 0 weapons, 1 toolkits, 2 characters
    std::string id;
    float price;
    bool bought;
    // The part before the colon selects the Prefs getter and the part after it is the expected
    // text, so "float:10" compares a float written out as "10".
    std::map<std::string, std::string> saved;  // key -> "text:..", "int:..", "float:.."
    // Null for a row that expects no warning.
    const char* log = nullptr;
};

std::string saved(const std::string& key, const std::string& kind) {
    if (kind == "int") return std::to_string(Prefs::getInt(key, -1));
    if (kind == "float") return platform::floatToText(Prefs::getFloat(key, -1));
    return Prefs::getString(key, "<none>");
}

class BuyWindowPurchase : public ::testing::TestWithParam<PurchaseCase> {};

TEST_P(BuyWindowPurchase, PaysThePriceAndGivesTheItem) {
    const PurchaseCase& c = GetParam();
    World world;
    TestWorld& w = world.w;
    // Set by exactly one of the three lines below. The category must be 0, 1 or 2, because the
    // pointer is dereferenced for the purchase.
    platform::Component* item = nullptr;
    if (c.category == 0) item = &weapon(w, c.id, c.price);
    if (c.category == 1) item = &toolkit(w, c.id, c.price);
    if (c.category == 2) item = &character(w, c.id, c.price);
    w.step();
    // Exactly the price, so a purchase must leave 0, a refusal must leave the full sum, and having
    // just enough money must suffice.
    DB::setCurrentMoney(c.price);
    world.purchase(*item, c.category, c.category == 1);
    EXPECT_FLOAT_EQ(DB::GetCurrentMoney(), c.bought ? 0.0f : c.price);
    EXPECT_FLOAT_EQ(Prefs::getFloat("currentMoney"), c.bought ? 0.0f : c.price);
    for (const auto& [key, value] : c.saved) {
        const auto colon = value.find(':');
        EXPECT_EQ(saved(key, value.substr(0, colon)), value.substr(colon + 1)) << key;
    }
    if (c.bought && c.category == 0) {
        // The cast fits because the same category chose the widget's type above.
        EXPECT_TRUE(static_cast<game::SelectLevel_Store_Weapon_BuyScript*>(item)->have);
    } else if (c.bought && c.category == 2) {
        EXPECT_TRUE(static_cast<game::SelectLevel_Store_Character_BuyScript*>(item)->have);
    }
    if (c.log) w.expectLog(platform::LogLevel::Warning, c.log);
    // Checked for refused rows too: a purchase that fails must not leave its record behind.
    EXPECT_EQ(world.buy().objectName, "") << "the record is cleared";
}

// The toolkit rows also check bonuses that must stay 0, so that one kind cannot raise another's. A
// purchase writes "True", while the owned MP9 keeps its lower-case "true", which shows that its
// record is not rewritten. Both refused rows have enough money, so the refusal comes from the
// item.
INSTANTIATE_TEST_SUITE_P(
    Records, BuyWindowPurchase,
    ::testing::Values(
        PurchaseCase{"Weapon", 0, "M-16", 500, true, {{"weapons_M-16", "text:True"}}},
        PurchaseCase{"HealthToolkit", 1, "Hp", 100, true, {{"toolkits_Hp", "int:1"}, {"addPlayerHP", "float:10"}}},
        PurchaseCase{"Grenade", 1, "grenades", 100, true,
                     {{"toolkits_grenades", "int:6"}, {"addPlayerHP", "float:0"}, {"addPlayerAttack", "float:0"}}},
        PurchaseCase{"AttackToolkit", 1, "Attack", 100, true, {{"addPlayerAttack", "float:10"}, {"addPlayerHP", "float:0"}}},
        PurchaseCase{"SpeedToolkit", 1, "Speed", 100, true, {{"addPlayerSpeed", "float:10"}}},
        PurchaseCase{"Character", 2, "FutureSoldier", 300, true, {{"character_FutureSoldier", "text:True"}}},
        PurchaseCase{"UnknownToolkit", 1, "Shield", 100, false, {{"addPlayerHP", "float:0"}},
                     "BuyObjectScript: the toolkit \"Shield\" is unknown; nothing is bought"},
        PurchaseCase{"OwnedWeapon", 0, "MP9", 100, false, {{"weapons_MP9", "text:true"}},
                     "BuyObjectScript: \"MP9\" is owned already; nothing is charged"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BuyWindow, ShortMoneyBuysNothingAndTheWindowStays) {
    World world;
    auto& m16 = weapon(world.w, "M-16", 500);
    world.w.step();
    // One short of the price of 500, the nearest whole sum that must be refused.
    DB::setCurrentMoney(499);
    // Opens the buy window, as for a player without enough money. The item is recorded after that,
    // and then the window's own button is pressed.
    world.menu->relay->selectLevel_Store_DoNotBuy();
    world.w.step();
    world.menu->manager->setCurrentCharacterAttributeState(0);
    world.menu->manager->getBuyObject_perObject(&m16, false);
    world.menu->relay->selectLevel_Store_BuyWindow_Buy();
    EXPECT_FLOAT_EQ(DB::GetCurrentMoney(), 499.0f);
    // Read without a step. The state is still the buy window and the widget is still not owned.
    EXPECT_EQ(world.menu->manager->getCurrentState(), S::buyWindow);
    EXPECT_FALSE(m16.have);
}

TEST(BuyWindow, AfterAPurchaseTheWindowsBuyButtonOnlyCloses) {
    World world;
    auto& m16 = weapon(world.w, "M-16", 500);
    world.w.step();
    DB::setCurrentMoney(500);
    world.purchase(m16, 0, false);
    EXPECT_FLOAT_EQ(DB::GetCurrentMoney(), 0.0f);
    // A later short-money click opens the window; its buy button finds no record.
    world.menu->relay->selectLevel_Store_DoNotBuy();
    world.w.step();
    // Enough for the M-16 ten times over, so what stops a payment is the missing record and not
    // the purse.
    DB::setCurrentMoney(5000);
    world.menu->relay->selectLevel_Store_BuyWindow_Buy();
    EXPECT_FLOAT_EQ(DB::GetCurrentMoney(), 5000.0f) << "nothing charged again";
    // Closing takes effect in the next step, so the state is read after it.
    world.w.step();
    EXPECT_EQ(world.menu->manager->getCurrentState(), S::selectLevel) << "and the window closes";
}

TEST(BuyWindow, AWidgetOfAnotherKindRecordsNothing) {
    World world;
    auto& m16 = weapon(world.w, "M-16", 500);
    auto& hp = toolkit(world.w, "Hp", 100);
    world.w.step();
    BuyObjectScript& buy = world.buy();
    buy.getBuyObject_prObject(&m16, 0, false);
    EXPECT_EQ(buy.objectMoney, 500.0f);
    // Category 2 stands for characters but the widget is a toolkit. The valid M-16 record made
    // just before has to be wiped as well, or the next purchase could charge its 500.
    buy.getBuyObject_prObject(&hp, 2, false);
    EXPECT_EQ(buy.objectName, "");
    EXPECT_EQ(buy.objectMoney, 0.0f) << "no old price left";
    EXPECT_FALSE(buy.weapon_buy || buy.toolkit_buy || buy.character_buy);
    world.w.expectLog(platform::LogLevel::Warning,
                      "BuyObjectScript: a SelectLevel_Store_Toolkit_BuyScript does not fit store category 2; nothing is recorded");
}

TEST(BuyWindow, UpgradesPayFromTheMoneyOfThisMoment) {
    World world;
    weapon(world.w, "M-16", 500);
    world.w.step();
    DB::setObjectPrice("M-16", 500, false);
    // 100 below the upgrade's price of 500, so the first attempt must be refused and take nothing.
    DB::setCurrentMoney(400);
    world.w.step();
    EXPECT_FALSE(world.buy().updateObject("M-16"));
    EXPECT_FLOAT_EQ(DB::GetCurrentMoney(), 400.0f);
    // Money paid in after the window's last frame is not overwritten.
    DB::setCurrentMoney(DB::GetCurrentMoney() + 10000);
    // There is no step since the money was paid in, so the window has to read the purse now: 400 +
    // 10000 - 500 = 9900. With the 400 of its last frame it would refuse, or lose the 10000.
    EXPECT_TRUE(world.buy().updateObject("M-16"));
    EXPECT_FLOAT_EQ(Prefs::getFloat("currentMoney"), 9900.0f);
    // Exactly the price is enough and leaves 0. The label follows at once, without a step.
    DB::setCurrentMoney(500);
    EXPECT_TRUE(world.buy().updateObject("M-16"));
    EXPECT_FLOAT_EQ(Prefs::getFloat("currentMoney"), 0.0f);
    EXPECT_EQ(world.label(), "0");
}

TEST(BuyWindow, OpensInStateThreeWithOneInvalidSoundPerOpeningAndClearsOnClosing) {
    World world;
    platform::Resources::addAudioClip("audio/invalid", 0.1f);
    GameObject& soundObject = world.w.make("InvalidSound");
    auto& invalid = soundObject.addComponent<game::SoundSource>();
    invalid.clipName = "invalid";
    // Silent on waking, so the counted plays come from the window alone.
    invalid.playOnAwake = false;
    auto& sounds = world.w.make("MusicAndSoundManagerScript").addComponent<game::MusicAndSoundManagerScript>();
    sounds.buttonInvalid = &invalid;
    DB::setSoundStatus(1);
    GameObject& dismiss = world.w.make("Dismiss", world.menu->buyWindow);
    dismiss.addComponent<game::SelectLevel_Store_BuyWindow_DismissScript>();
    // The window is closed after these steps, so the opening below is a real change from closed to
    // open.
    world.w.step(2);
    EXPECT_FALSE(world.menu->buyWindow->activeSelf());
    auto& m16 = weapon(world.w, "M-16", 500);
    world.w.step();
    world.menu->relay->selectLevel_Store_DoNotBuy();
    world.buy().getBuyObject_prObject(&m16, 0, false);
    // Three frames with the window open must still give one sound: it belongs to the opening, not
    // to a frame.
    world.w.step(3);
    EXPECT_TRUE(world.menu->buyWindow->activeSelf());
    const auto plays = [&] {
        // Takes the events of this source's player and counts the one-shots among them, so other
        // sounds do not matter.
        const auto events = platform::AudioBackend::instance().eventsOf(*invalid.player());
        return std::count_if(events.begin(), events.end(),
                             [](const auto& e) { return e.kind == platform::AudioEvent::Kind::OneShot; });
    };
    EXPECT_EQ(plays(), 1);
    EXPECT_EQ(world.buy().objectName, "M-16");
    dismiss.getComponent<game::SelectLevel_Store_BuyWindow_DismissScript>()->OnClick();
    // The click asks for the closing, and the steps carry it out and clear the record.
    world.w.step(2);
    EXPECT_FALSE(world.menu->buyWindow->activeSelf());
    EXPECT_EQ(world.buy().objectName, "");
    // A second opening brings the total to 2, so the sound is ready again after the window has
    // closed.
    world.menu->relay->selectLevel_Store_DoNotBuy();
    world.w.step(2);
    EXPECT_EQ(plays(), 2);
}

TEST(BuyWindow, CoinPacksAddTheCoinTabsAmounts) {
    World world;
    GameObject& tab = world.w.make("CoinTab");
    tab.addComponent<game::SelectLevel_CoinScript>();
    std::vector<game::CostCoins*> packs;
    // Five packs, although the coin tab has amounts for four. The last tests an id past the end.
    for (int id = 0; id <= 4; ++id) {
        auto& p = world.w.make("Pack" + std::to_string(id)).addComponent<game::CostCoins>();
        p.clickId = id;
        packs.push_back(&p);
    }
    for (int id = 0; id < 4; ++id) {
        // Reset in every round so that the packs do not add up: id 0 gives 3500 and id 3 gives
        // 6500.
        DB::setCurrentMoney(2500);
        packs[static_cast<std::size_t>(id)]->OnClick();
        EXPECT_FLOAT_EQ(Prefs::getFloat("currentMoney"), 2500.0f + 1000.0f * static_cast<float>(id + 1)) << id;
    }
    EXPECT_EQ(world.label(), "6500");
    packs[4]->OnClick();
    EXPECT_FLOAT_EQ(DB::GetCurrentMoney(), 6500.0f) << "pack 4 does not exist";
    DB::setCurrentMoney(2500);
    packs[0]->OnClick();
    // The label shows the new sum directly after the click, with no step in between.
    EXPECT_EQ(world.label(), "3500");
}

TEST(BuyWindow, FreeMoneyPaysOnceForAnEarnedRewardOnly) {
    World world;
    DB::setCurrentMoney(2500);
    // reward returns a callback that remembers having paid. The same object is called twice below:
    // 2500 + 60 = 2560, not 2620.
    auto earned = game::FreeGold::reward(60);
    earned(true);
    earned(true);
    EXPECT_FLOAT_EQ(Prefs::getFloat("currentMoney"), 2560.0f) << "a duplicated close pays once";
    EXPECT_EQ(world.label(), "2560");
    // A new callback that has paid nothing yet, so it is the false that withholds the money.
    game::FreeGold::reward(60)(false);
    EXPECT_FLOAT_EQ(DB::GetCurrentMoney(), 2560.0f);
    // Without an ad manager no video is ready: the toast only, and no callback.
    auto& gold = world.w.make("FreeGold").addComponent<game::FreeGold>();
    gold.OnClick();
    EXPECT_FLOAT_EQ(DB::GetCurrentMoney(), 2560.0f);
}

TEST(BuyWindow, TheMoneyLabelShowsTheShortestForm) {
    World world;
    // A whole sum is shown without decimals, "2500" and not "2500.0"; 60.5 keeps the one digit it
    // needs.
    EXPECT_EQ(world.label(), "2500");
    world.buy().showMoney(60.5f);
    EXPECT_EQ(world.label(), "60.5");
}

}  // namespace
