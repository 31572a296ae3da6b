// The store's item widgets: registration, buying, upgrades, texts, the equipped marker, the
// grenade count, previews and the equip-bar selectors.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StoreWidgetFixture.h"
#include "core/ButtonSound.h"
#include "frontend/StoreTabs.h"
#include "platform/Prefs.h"
#include "platform/Text.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Localization.h"
#include "platform/ui/Sprite.h"

namespace {

using namespace store_widgets;
using game::SelectLevel_Store_Weapon_BuyScript;
using platform::Prefs;
using platform::ui::Label;
using platform::ui::Localize;
using platform::ui::Sprite;
using DB = game::UIDatabaseScript;
using S = game::MainMenuUIManagerScript::states;

// A weapon button with its labels, three stars, its caption, the equipped marker (under its own
// parent) and a linked preview button.
struct WeaponButton {
    // The pointers do not own anything. They point into the test world and are valid only as long
    // as it lives.
    SelectLevel_Store_Weapon_BuyScript* widget = nullptr;
    game::SelectLevel_Store_Weapon_PreviewScript* preview = nullptr;
    Label *price = nullptr, *attack = nullptr, *fireRate = nullptr;
    Localize* caption = nullptr;
    std::vector<Sprite*> stars;
    GameObject *markerParent = nullptr, *lockFont = nullptr, *lockFrame = nullptr;

    std::string key() const { return caption->key(); }
    // Gives one character per star in order, so level 1 of 3 reads as a star followed by two dots.
    std::string litStars() const {
        std::string out;
        for (auto* s : stars) out += s->spriteName() == "lightStar" ? "*" : ".";
        return out;
    }
};

// Builds the button on an inactive object and activates it last, once the children, the values and
// the links are in place. The defaults suit the upgrade tests: 500 to buy, then 100, 200 and 300
// for the levels.
WeaponButton weaponButton(TestWorld& w, const std::string& id, float price = 500, int starCount = 3) {
    WeaponButton b;
    GameObject& o = w.make(id, nullptr, false);
    o.addComponent<platform::ui::ImageButton>();
    o.addComponent<game::ButtonSound>();
    auto label = [&](const char* n) { return &w.make(n, &o).addComponent<Label>(); };
    b.price = label("price");
    b.attack = label("attack");
    b.fireRate = label("fireRate");
    GameObject& caption = w.make("caption", &o);
    caption.addComponent<Label>();
    b.caption = &caption.addComponent<Localize>();
    for (int i = 0; i < starCount; ++i) {
        auto& s = w.make("star" + std::to_string(i), &o).addComponent<Sprite>();
        // The stars start dark, so a lit one in a test was lit by the widget.
        s.setSpriteName("darkStar");
        b.stars.push_back(&s);
    }
    // The marker's two parts get a parent of their own below the button, because that parent is
    // switched on and off with the marker.
    b.markerParent = &w.make("marker", &o);
    b.lockFont = &w.make("lockFont", b.markerParent);
    b.lockFont->addComponent<Label>();
    b.lockFont->addComponent<Localize>();
    b.lockFrame = &w.make("lockFrame", b.markerParent);
    // The preview is an object outside the button's tree. It gets its id before it is activated
    // and is already active when the button that links to it starts.
    GameObject& previewObject = w.make(id + "Preview", nullptr, false);
    b.preview = &previewObject.addComponent<game::SelectLevel_Store_Weapon_PreviewScript>();
    b.preview->objectName = id;
    previewObject.setActive(true);
    b.widget = &o.addComponent<SelectLevel_Store_Weapon_BuyScript>();
    auto& c = *b.widget;
    c.objectName = id;
    c.initObjectPrice = price;
    c.initObjectAttack = 10;
    c.initObjectFireRate = 12.5f;
    // The three lists run in parallel, indexed by level: entry 0 is the price of the step from
    // level 0 to 1 and the values that level 1 then has.
    c.objectPrice = {100, 200, 300};
    c.objectAttack = {11, 12, 13};
    c.objectFireRate = {21, 22, 23};
    c.displayPrice = b.price;
    c.displayAttack = b.attack;
    c.displayFireRate = b.fireRate;
    for (auto* s : b.stars) c.star.emplace_back(s);
    c.lockFont = &b.lockFont->transform();
    c.lockFrame = &b.lockFrame->transform();
    // The link lets a successful purchase click the preview, which equips the weapon.
    c.selectLevel_Store_Weapon_PreviewScript = b.preview;
    o.setActive(true);
    return b;
}

struct Fixture : World {
    Fixture() { menu->manager->setCurrentSelectLevelStates(1); }
};

// A widget's starting price has three sources: the saved price if there is one, the first
// upgrade's price if the weapon is owned, and otherwise the initial price.
TEST(StoreWidgets, RegisterTheirEditorValuesWithTheSavedOnesWinning) {
    Fixture f;
    // The price is stored before the widgets exist, so they find it when they register. It differs
    // from the 500 set on the widget, which shows which of the two wins.
    Prefs::setFloat("PriceAWP", 1500);
    DB::SaveMainMenuData();
    auto m9 = weaponButton(f.w, "MP9");
    auto hand = weaponButton(f.w, "HandGun");
    auto m16 = weaponButton(f.w, "M-16");
    auto awp = weaponButton(f.w, "AWP");
    // This one gets an id but no price list, and so must not leave an entry in the price table.
    auto& empty = widget<SelectLevel_Store_Weapon_BuyScript>(f.w, "Gatling", [](auto& c) { c.objectName = "Gatling"; });
    f.w.step();
    EXPECT_EQ(m9.price->text(), "100") << "owned by a new game: the first upgrade's price";
    EXPECT_EQ(hand.price->text(), "100");
    EXPECT_EQ(m16.price->text(), "500");
    EXPECT_EQ(awp.price->text(), "1500") << "the saved price";
    // The fire rate keeps its fraction while the attack of 10 prints without one.
    EXPECT_EQ(m16.fireRate->text(), "12.5");
    EXPECT_EQ(m16.attack->text(), "10");
    EXPECT_FALSE(DB::classState().objectPrice.contains("PriceGatling")) << "an empty price list registers nothing";
    (void)empty;
}

// Both toolkits have the same numbers, so the id alone accounts for the difference in the text.
TEST(StoreWidgets, ToolkitBonusesShowAPlusForAttackOnly) {
    Fixture f;
    auto make = [&](const std::string& id) {
        auto& price = f.w.make(id + "Price").addComponent<Label>();
        auto& bonus = f.w.make(id + "Bonus").addComponent<Label>();
        widget<game::SelectLevel_Store_Toolkit_BuyScript>(f.w, id, [&](auto& c) {
            c.objectName = id;
            c.needToSpendMoney = false;
            c.objectPrice = {300, 400};
            c.objectAttribute = {20, 30};
            // Without an upgrade the initial value of 10 is shown, not the 20 of the first level.
            c.initAttribute = 10;
            c.displayPrice = &price;
            c.displayAttribute = &bonus;
        });
        return &bonus;
    };
    Label* atk = make("Atk");
    Label* hp = make("Hp");
    f.w.step();
    EXPECT_EQ(atk->text(), "+10");
    EXPECT_EQ(hp->text(), "10");
}

TEST(StoreWidgets, BuyingPaysOnceAndEquipsThroughThePreview) {
    Fixture f;
    auto m16 = weaponButton(f.w, "M-16", 500);
    f.w.step();
    // Exactly the price: money equal to the price is enough, and the purse ends at 0.
    DB::setCurrentMoney(500);
    m16.widget->OnClick();
    EXPECT_TRUE(m16.widget->have);
    EXPECT_FLOAT_EQ(DB::GetCurrentMoney(), 0.0f);
    // A purchase also moves the stored price on, from 500 to entry 0 of the upgrade list, so the
    // next click is an upgrade at 100.
    EXPECT_FLOAT_EQ(DB::getObjectPrice("M-16"), 100.0f) << "now the first upgrade's price";
    EXPECT_EQ(m16.price->text(), "100");
    EXPECT_EQ(menu_test::calls().back(), "equip(0)") << "the preview's click equips it";
}

TEST(StoreWidgets, ShortMoneyOpensTheBuyWindowAndChangesNothing) {
    Fixture f;
    auto m16 = weaponButton(f.w, "M-16", 500);
    f.w.step();
    // One less than the price, the largest whole amount that must still be refused.
    DB::setCurrentMoney(499);
    m16.widget->OnClick();
    // The window's state is read after a step, as the change is not checked at the click itself.
    f.w.step();
    EXPECT_EQ(f.menu->manager->getCurrentState(), S::buyWindow);
    EXPECT_FALSE(m16.widget->have);
    EXPECT_FLOAT_EQ(DB::getObjectPrice("M-16"), 500.0f);
    EXPECT_FLOAT_EQ(DB::GetCurrentMoney(), 499.0f);
}

TEST(StoreWidgets, ARefusedPurchaseLeavesThePriceAndThePreviewAlone) {
    Fixture f;
    auto m16 = weaponButton(f.w, "M-16", 500);
    f.w.step();
    // The money would cover the price, so the refusal can only come from the category.
    DB::setCurrentMoney(500);
    // With the character page open the window takes no weapon record, so it buys nothing.
    f.menu->manager->setCurrentCharacterAttributeState(2);
    // The call list is emptied here so that the check for no calls covers this click alone.
    menu_test::calls().clear();
    m16.widget->OnClick();
    EXPECT_FLOAT_EQ(DB::GetCurrentMoney(), 500.0f);
    EXPECT_FALSE(m16.widget->have);
    // The widget must not move its price on or mark the weapon as owned merely because the money
    // was sufficient; it depends on the purchase having gone through.
    EXPECT_FLOAT_EQ(DB::getObjectPrice("M-16"), 500.0f);
    EXPECT_EQ(m16.price->text(), "500");
    EXPECT_TRUE(menu_test::calls().empty()) << "no preview click";
    f.w.expectLog(platform::LogLevel::Warning,
                  "BuyObjectScript: a SelectLevel_Store_Weapon_BuyScript does not fit store category 2; nothing is recorded");
}

// The money is chosen to cover everything with some left: 1600 - 500 for the weapon - 100 - 200 -
// 300 for the levels leaves 500.
TEST(StoreWidgets, UpgradesClimbToTheTopLevelAndStopThere) {
    Fixture f;
    auto m16 = weaponButton(f.w, "M-16");
    f.w.step();
    DB::setCurrentMoney(1600);
    m16.widget->OnClick();
    // Ownership changes at the click, but the caption is read after a step, when the widget has
    // updated it.
    f.w.step();
    EXPECT_FLOAT_EQ(DB::GetCurrentMoney(), 1100.0f) << "bought";
    EXPECT_EQ(m16.key(), "97") << "owned, stars unlit: the upgrade text";
    m16.widget->OnClick();
    EXPECT_FLOAT_EQ(DB::GetCurrentMoney(), 1000.0f) << "level 0 to 1 costs the first price";
    EXPECT_EQ(DB::getObjectLevelNum("M-16"), 1);
    // The labels look at different entries: at level 1 the price is that of the next level, entry
    // 1, while attack and fire rate are those reached, entry 0.
    EXPECT_EQ(m16.price->text(), "200");
    EXPECT_EQ(m16.attack->text(), "11");
    EXPECT_EQ(m16.fireRate->text(), "21");
    EXPECT_EQ(m16.litStars(), "*..");
    // Two clicks without a step between them, paying 200 and then 300: each click reads the level
    // left by the one before.
    m16.widget->OnClick();
    m16.widget->OnClick();
    EXPECT_FLOAT_EQ(DB::GetCurrentMoney(), 500.0f);
    EXPECT_EQ(DB::getObjectLevelNum("M-16"), 3);
    // There is no fourth entry to move to, so the index stops at the last one.
    EXPECT_EQ(m16.price->text(), "300") << "the top level keeps the last price";
    EXPECT_EQ(m16.attack->text(), "13");
    EXPECT_EQ(m16.litStars(), "***");
    f.w.step();
    EXPECT_EQ(m16.key(), "101");
    auto* sound = m16.widget->buttonSound();
    ASSERT_NE(sound, nullptr);
    // At the top level the button keeps a hover sound but answers a click with the invalid one.
    EXPECT_EQ(sound->hoverAudioName, "BookMark_touch");
    EXPECT_EQ(sound->clickAudioName, "ButtonInvalid");
    // The remaining 500 would pay the displayed 300, so the unchanged money is due to the level
    // and not to a lack of funds.
    m16.widget->OnClick();
    EXPECT_FLOAT_EQ(DB::GetCurrentMoney(), 500.0f);
    f.w.step();
    EXPECT_EQ(m16.key(), "101") << "and it stays";
}

TEST(StoreWidgets, ShortMoneyForAnUpgradeOpensTheBuyWindow) {
    Fixture f;
    // Ownership is set before the widget is made, so the click counts as an upgrade and not as a
    // first purchase.
    DB::setWeaponselected("M-16", true);
    auto m16 = weaponButton(f.w, "M-16");
    f.w.step();
    // Half the first upgrade's price of 100.
    DB::setCurrentMoney(50);
    m16.widget->OnClick();
    f.w.step();
    EXPECT_EQ(f.menu->manager->getCurrentState(), S::buyWindow);
    EXPECT_EQ(DB::getObjectLevelNum("M-16"), 0);
}

// The stored level goes beyond the three entries. Used as an index without a limit it would read
// past the price, attack and star lists.
TEST(StoreWidgets, ASavedLevelAboveTheTopCountsAsTheTop) {
    Fixture f;
    DB::setWeaponselected("M-16", true);
    // Stored before the button is made, so the widget meets the level when it starts.
    Prefs::setInt("LevelM-16", 4);
    auto m16 = weaponButton(f.w, "M-16");
    f.w.step(2);
    EXPECT_EQ(m16.key(), "101");
    EXPECT_EQ(m16.litStars(), "***");
    // More than the highest price, so the money would change if the click still bought an upgrade.
    DB::setCurrentMoney(1000);
    m16.widget->OnClick();
    EXPECT_FLOAT_EQ(DB::GetCurrentMoney(), 1000.0f);
}

// Either bar is enough for the marker: HandGun is only in the vice bar and still shows it, while
// M-16 is in neither. Parent, text and frame are checked one by one, since each has its own active
// flag.
TEST(StoreWidgets, TheEquippedMarkerFollowsTheBars) {
    Fixture f;
    DB::setCurrectEquipId("MP9");
    DB::setCurrentViceEquipId("HandGun");
    auto hand = weaponButton(f.w, "HandGun");
    auto m16 = weaponButton(f.w, "M-16");
    f.w.step(2);
    EXPECT_TRUE(hand.markerParent->activeSelf());
    EXPECT_TRUE(hand.lockFont->activeSelf());
    EXPECT_TRUE(hand.lockFrame->activeSelf());
    EXPECT_EQ(hand.lockFont->getComponent<Localize>()->key(), "100");
    EXPECT_FALSE(m16.markerParent->activeSelf());
    EXPECT_FALSE(m16.lockFont->activeSelf());
    EXPECT_FALSE(m16.lockFrame->activeSelf());
}

// A click buys one grenade for 100. The money is tested before the limit of 99, and at the limit a
// click with enough money takes nothing.
TEST(StoreWidgets, GrenadesCostEachAndStopAtNinetyNine) {
    Fixture f;
    auto& count = f.w.make("count").addComponent<Label>();
    Localize* caption = nullptr;
    auto& grenades = widget<game::SelectLevel_Store_Toolkit_BuyScript>(f.w, "Grenades", [&](auto& c) {
        c.objectName = "grenades";
        c.objectMoney = 100;
        c.displayObjectNum = &count;
        // The caption is made as a child of the widget's object before activation, so the widget
        // has it from the start.
        GameObject& o = f.w.make("caption", &c.gameObject());
        o.addComponent<Label>();
        caption = &o.addComponent<Localize>();
    });
    f.w.step();
    EXPECT_EQ(count.text(), "X5");
    // setToolkitSelected adds to the count: a new game's 5 plus 93 makes 98, one below the limit.
    DB::setToolkitSelected("grenades", 93);
    DB::setCurrentMoney(1000);
    grenades.OnClick();
    EXPECT_EQ(DB::getGrenadesNum(), 99);
    EXPECT_EQ(count.text(), "X99");
    EXPECT_FLOAT_EQ(DB::GetCurrentMoney(), 900.0f);
    // With 900 left the price is no obstacle, so this click is stopped by the limit alone.
    grenades.OnClick();
    EXPECT_EQ(DB::getGrenadesNum(), 99);
    EXPECT_FLOAT_EQ(DB::GetCurrentMoney(), 900.0f);
    EXPECT_EQ(caption->key(), "101") << "only the maximum text";
    ASSERT_NE(grenades.buttonSound(), nullptr);
    EXPECT_EQ(grenades.buttonSound()->clickAudioName, "ButtonInvalid");
    // Still at 99 grenades, but now short of money. The buy window opens, which tells the order of
    // the two tests.
    DB::setCurrentMoney(50);
    grenades.OnClick();
    f.w.step();
    EXPECT_EQ(f.menu->manager->getCurrentState(), S::buyWindow) << "the money is tested first";
}

// The label follows the stored count in each step tried here except at 99, where it keeps what it
// showed before.
TEST(StoreWidgets, TheCountLabelKeepsItsTextAtNinetyNine) {
    Fixture f;
    auto& label = f.w.make("count").addComponent<Label>();
    widget<game::SelectLevel_Store_Toolkit_NumScript>(f.w, "Num", [&](auto& c) {
        c.objectName = "grenades";
        c.grenadesNum = &label;
    });
    f.w.step();
    EXPECT_EQ(label.text(), "5");
    // 5 + 94 = 99, so the label stays at 5.
    DB::setToolkitSelected("grenades", 94);
    f.w.step();
    EXPECT_EQ(label.text(), "5");
    // One more makes 100, and the label is written again.
    DB::setToolkitSelected("grenades", 1);
    f.w.step();
    EXPECT_EQ(label.text(), "100");
}

TEST(StoreWidgets, PreviewsEquipOwnedItemsAndShowOthers) {
    Fixture f;
    auto m16 = weaponButton(f.w, "M-16");
    GameObject& captionObject = f.w.make("previewCaption");
    f.w.step();
    (void)captionObject;
    menu_test::calls().clear();
    // The flag is static and may hold a value from an earlier test. Clearing it first makes sure
    // that the click is what sets it.
    game::SelectLevel_EquipReplacecript::replaceJudge = false;
    m16.preview->OnClick();
    // The whole list is compared, so an equip call beside the preview would fail the test too.
    EXPECT_EQ(menu_test::calls(), std::vector<std::string>{"preview(0)"});
    EXPECT_TRUE(game::SelectLevel_EquipReplacecript::replaceJudge);
    // Only the ownership changes between the two clicks, which makes the same button equip instead
    // of preview.
    DB::setWeaponselected("M-16", true);
    m16.preview->OnClick();
    EXPECT_EQ(menu_test::calls().back(), "equip(0)");
}

// The caption is updated in a step and needs no click: it changes in the first step after the
// weapon becomes owned.
TEST(StoreWidgets, ThePreviewShowsTheEquipTextOnceOwned) {
    Fixture f;
    GameObject& o = f.w.make("Preview", nullptr, false);
    // The caption is created under the preview before activation, so that it is in place when the
    // script starts.
    GameObject& caption = f.w.make("caption", &o);
    caption.addComponent<Label>();
    auto& key = caption.addComponent<Localize>();
    o.addComponent<game::SelectLevel_Store_Weapon_PreviewScript>().objectName = "M-16";
    o.setActive(true);
    f.w.step();
    EXPECT_EQ(key.key(), "");
    DB::setWeaponselected("M-16", true);
    f.w.step();
    EXPECT_EQ(key.key(), "98");
}

// Two selectors share one stored choice. Each compares it with its own bar in a step, so a click
// on one also puts out the other.
TEST(StoreWidgets, TheBarSelectorsLightWhileTheirBarIsEdited) {
    Fixture f;
    auto make = [&](const std::string& name, bool main) {
        GameObject& o = f.w.make(name, nullptr, false);
        o.addComponent<platform::ui::ImageButton>();
        // Each selector gets its own plain sprite name, which shows later that it returns to its
        // own sprite and not to a common one.
        f.w.make("sprite", &o).addComponent<Sprite>().setSpriteName(name + "Plain");
        if (main)
            o.addComponent<game::SelectLevel_Store_MainEquipBarSelectScript>();
        else
            o.addComponent<game::SelectLevel_Store_ViceEquipBarSelectScript1>();
        o.setActive(true);
        return &o;
    };
    GameObject* main = make("MainBar", true);
    GameObject* vice = make("ViceBar", false);
    // Written after the selectors were activated and before the first step, so the lighting must
    // come from the step's read of the stored value.
    Prefs::setString("selectEquipBar", "main");
    f.w.step();
    // Joins the sprite's name and the button's three state sprites, so one comparison catches a
    // state that was left behind.
    auto names = [](GameObject* o) {
        auto* b = o->getComponent<platform::ui::ImageButton>();
        return o->transform().find("sprite")->gameObject().getComponent<Sprite>()->spriteName() + "," + b->normalSprite +
               "," + b->pressedSprite + "," + b->hoverSprite;
    };
    EXPECT_EQ(names(main), "Equip_2,Equip_2,Equip_2,Equip_2");
    // Unlit, the three state sprites take the plain name of the child sprite as well.
    EXPECT_EQ(names(vice), "ViceBarPlain,ViceBarPlain,ViceBarPlain,ViceBarPlain");
    vice->getComponent<game::SelectLevel_Store_ViceEquipBarSelectScript1>()->OnClick();
    f.w.step();
    // The main selector was not clicked; it goes out because the stored bar is now vice.
    EXPECT_EQ(names(main), "MainBarPlain,MainBarPlain,MainBarPlain,MainBarPlain");
    EXPECT_EQ(names(vice), "Equip_2,Equip_2,Equip_2,Equip_2");
}

// Checks the two layout rules that the other tests rely on.
TEST(StoreWidgets, EveryWidgetHasAStarPerLevelAndItsMarkerUnderItsOwnParent) {
    Fixture f;
    auto m16 = weaponButton(f.w, "M-16");
    EXPECT_EQ(m16.widget->star.size(), m16.widget->objectPrice.size());
    // The marker's parent is deactivated while the weapon is not equipped. If that parent were the
    // widget's own object, the whole button would vanish with it.
    EXPECT_NE(m16.widget->lockFont->parent(), &m16.widget->transform());
}

}  // namespace
