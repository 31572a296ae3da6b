// The store's pages: collection, the pager, the page label, the category life, the tabs, the
// arrows, the store tab's interstitials, the coin tab and the equip-bar swap.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MenuFixtures.h"
#include "StoreFixture.h"
#include "core/UIDatabaseScript.h"
#include "core/Source.h"
#include "frontend/StoreTabs.h"
#include "platform/Prefs.h"
#include "platform/audio/AudioBackend.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

namespace {

using namespace store_test;
using game::StoreScript;
using platform::GameObject;
using platform::Transform;
using platform::Vector3;
using testing_support::TestWorld;
using DB = game::UIDatabaseScript;
using Tab = game::MainMenuUIManagerScript::selectLevelStates;
using Ints = std::vector<int>;

// Numbering decides what is collected: the search stops at the missing weapon_2, so weapon_3 is
// left out although it exists, and the length is 2. The slot list has a fixed size of 4 here,
// longer than the number of buttons found.
TEST(StorePages, CollectsNumberedButtonsUpToAGapAndTakesTheirPositionsAsSlots) {
    TestWorld w;
    GameObject& container = w.make("weapons");
    // The x values come out as 5, 15 and 35. No button stands at the origin, so a slot taken from
    // a button can't be mistaken for an unfilled one.
    for (int n : {0, 1, 3}) w.make("weapon_" + std::to_string(n), &container).transform().setPosition({n * 10.0f + 5, 1, 0});
    auto& s = w.make("StoreScript").addComponent<StoreScript>();
    s.weapon = &container.transform();
    w.step();
    ASSERT_EQ(s.getWeaponsLen(), 2);
    // An ASSERT, because the reads below index up to 3 and would run past a shorter list.
    ASSERT_EQ(s.weaponStartPoint.size(), 4u);
    EXPECT_EQ(s.weaponStartPoint[0], Vector3(5, 1, 0));
    EXPECT_EQ(s.weaponStartPoint[1], Vector3(15, 1, 0));
    // The position of weapon_3, (35, 1, 0), must not leak into the slot of its number.
    EXPECT_EQ(s.weaponStartPoint[3], Vector3(0, 0, 0));
}

// The cursor holds the end of the shown page counted in full pages, not the number of buttons
// shown. With 10 buttons and 4 slots it runs 4, 8, 12, and the last page shows only two buttons
// while the cursor still moves by 4.
TEST(StorePager, PagesByTheFullPageSizeAndDropsRequestsPastEitherEnd) {
    TestWorld w;
    StoreScript::Buttons buttons;
    for (int i = 0; i < 10; ++i) buttons.emplace_back(&w.make("b" + std::to_string(i), nullptr, false).transform());
    const std::vector<Vector3> slots{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}};
    int cursor = 0;
    bool up = false, down = false;
    // The flags live outside the lambda because displayButton takes them by reference and clears
    // them; the checks read what the call left behind.
    auto page = [&](bool u, bool d) {
        up = u;
        down = d;
        StoreScript::displayButton(buttons, 10, slots, cursor, 4, up, down);
    };
    // One request with the cursor and the visible button indices expected after it.
    struct Step {
        bool up;
        int cursor;
        Ints visible;
    };
    // From cursor 0, three down requests open the pages ending at 4, 8 and 12. The fourth finds 12
    // past the 10 buttons and changes nothing. Two up requests lead back to 4, and the last one is
    // dropped because 4 is already the first page.
    const std::vector<Step> steps{{false, 4, {0, 1, 2, 3}},  {false, 8, {4, 5, 6, 7}}, {false, 12, {8, 9}},
                                  {false, 12, {8, 9}},       {true, 8, {4, 5, 6, 7}},  {true, 4, {0, 1, 2, 3}},
                                  {true, 4, {0, 1, 2, 3}}};
    for (std::size_t i = 0; i < steps.size(); ++i) {
        // Exactly one flag is set per step, so a step tests a single direction.
        page(steps[i].up, !steps[i].up);
        EXPECT_EQ(cursor, steps[i].cursor) << i;
        EXPECT_EQ(visible(buttons), steps[i].visible) << i;
        EXPECT_FALSE(up || down) << "served or dropped, the flag is cleared";
    }
    EXPECT_EQ(buttons[8]->position(), Vector3(0, 0, 0)) << "the page's first button in slot 0";
    // Both requests on the first page: the up request is dropped now, the down one next time.
    page(true, true);
    // One call handles one request, and up comes first. Dropping it uses up the call, so the
    // cursor stays at 4 and the down flag stays set.
    EXPECT_EQ(cursor, 4);
    EXPECT_FALSE(up);
    EXPECT_TRUE(down);
    // The flags are passed on as the last call left them, up clear and down set, so the waiting
    // request now moves the cursor from 4 to 8.
    StoreScript::displayButton(buttons, 10, slots, cursor, 4, up, down);
    EXPECT_EQ(cursor, 8);
    EXPECT_FALSE(down);
}

// The page number is the cursor divided by the page size, and the total is the length divided by
// the size, rounded up: cursor 8, size 4, length 10 gives 2 of 3.
TEST(StorePages, ThePageLabelCountsWholePagesOfTheCategorysSize) {
    struct Case {
        int cursor, size, length;
        const char* label;
    };
    // Length 8 with size 4 fills its pages exactly and must not gain a third. The sizes 3 and 2
    // show that the divisor is the category's own. An empty category, with cursor and length 0,
    // still reads 1/1 and not 0/0.
    for (const Case& c : {Case{4, 4, 10, "1/3"}, Case{8, 4, 10, "2/3"}, Case{12, 4, 10, "3/3"}, Case{4, 4, 8, "1/2"},
                          Case{8, 4, 8, "2/2"}, Case{3, 3, 7, "1/3"}, Case{6, 3, 7, "2/3"}, Case{9, 3, 7, "3/3"},
                          Case{3, 3, 3, "1/1"}, Case{2, 2, 2, "1/1"}, Case{0, 4, 0, "1/1"}})
        EXPECT_EQ(game::pageLabel({c.cursor, c.size, c.length}), c.label) << c.cursor << "/" << c.length;
}

// Flags only ask for a change; the pages follow in the next step. Each block therefore sets its
// flags first, then steps, then looks at the buttons.
TEST(StorePages, ACategoryShowsItsFirstPageAndTheNextOneResetsIt) {
    TestWorld w;
    load(w);
    w.step();
    StoreScript& s = store();
    s.setTurnOffOrTurnOnStore(true);
    s.setTurnOffOrTurnOnWeapon(true);
    w.step();
    EXPECT_EQ(visible(s.weapons), (Ints{0, 1, 2, 3}));
    // Both flags change before the same step, so one update has to clear the old category and open
    // the new one.
    s.setTurnOffOrTurnOnWeapon(false);
    s.setTurnOffOrTurnOnToolkit(true);
    w.step();
    EXPECT_EQ(visible(s.weapons), Ints{});
    // A cursor of 0 and a raised first-time flag are the starting state, so the weapons open on
    // their first page when they are chosen again.
    EXPECT_EQ(s.getCurrentDisplayWeaponButtonNum(), 0);
    EXPECT_TRUE(s.firstTurnOnWeapon);
    EXPECT_EQ(visible(s.toolkits), (Ints{0, 1, 2}));
    // The title is switched on by hand so that the check after closing can see the store switch it
    // off.
    s.storeTitle->gameObject().setActive(true);
    s.setTurnOffOrTurnOnStore(false);
    w.step();
    EXPECT_FALSE(s.storeTitle->gameObject().activeSelf());
    EXPECT_EQ(visible(s.toolkits), Ints{});
    // Closing has already been handled. Switching the title on again and stepping with the store
    // still closed shows that the reset does not run in each step.
    s.storeTitle->gameObject().setActive(true);
    w.step();
    EXPECT_TRUE(s.storeTitle->gameObject().activeSelf()) << "the closed store is reset once";
}

// Clicking a tab that is already open must not break the link between the pager, the arrows and
// the label. The weapons fill three pages, so first, middle and last page can each be checked.
TEST(StoreArrows, ReclickingTheOpenTabKeepsTheArrowsFollowingThePages) {
    TestWorld w;
    load(w);
    manager().setCurrentSelectLevelStates(Tab::store);
    w.step();
    auto& up = GameObject::find("Up")->transform();
    auto& down = GameObject::find("Down")->transform();
    auto& label = on<platform::ui::Label>("PageNum");
    on<game::SelectLevel_WeaponScript>("WeaponTab").OnClick();
    store().setTurnOffOrTurnOnStore(true);
    w.step();
    // An arrow without a page to lead to is moved along x by 1000 and keeps its y, the up arrow to
    // the left and the down arrow to the right. It is not deactivated.
    EXPECT_EQ(up.localPosition(), Vector3(-1000, 100, 0)) << "first page: the up arrow off screen";
    EXPECT_EQ(down.localPosition(), Vector3(0, -100, 0));
    EXPECT_EQ(label.text(), "1/3");
    // This second click on the open tab comes before the paging, so the checks below fail if it
    // detaches the arrows or returns to the first page.
    on<game::SelectLevel_WeaponScript>("WeaponTab").OnClick();
    // The click leaves a request, which the next step turns into a page change.
    on<game::SelectLevel_DownScript>("Down").OnClick();
    w.step();
    EXPECT_EQ(up.localPosition(), Vector3(0, 100, 0));
    EXPECT_EQ(label.text(), "2/3");
    on<game::SelectLevel_DownScript>("Down").OnClick();
    w.step();
    EXPECT_EQ(label.text(), "3/3");
    EXPECT_EQ(down.localPosition(), Vector3(1000, -100, 0)) << "last page: the down arrow off screen";
}

// Requests are counted per click: the running totals grow at clicks 3 and 6 only.
TEST(StoreTab, EveryThirdAllowedClickAsksForAnInterstitial) {
    TestWorld w;
    load(w);
    // The spy has to be installed before the first click, or the early requests would not be in
    // its list.
    auto& ads = w.make("Ads").addComponent<menu_test::AdsSpy>();
    menu_test::installAds(ads);
    w.step();
    auto& tab = on<game::SelectLevel_StoreScript>("StoreTab");
    std::vector<std::size_t> after;
    for (int click = 1; click <= 6; ++click) {
        tab.OnClick();
        after.push_back(ads.requests.size());
    }
    EXPECT_EQ(after, (std::vector<std::size_t>{0, 0, 1, 1, 1, 2}));
    EXPECT_EQ(manager().getCurrentSelectLevelStates(), Tab::store);
    // Three blocked clicks are enough to reach the next request if they were counted: clicks 7 to
    // 9 would raise the total to 3.
    manager().activateSelectLevelButton = false;
    for (int click = 0; click < 3; ++click) tab.OnClick();
    EXPECT_EQ(ads.requests.size(), 2u) << "blocked clicks do not count";
}

// The coin tab works at the click itself, so the checks after each OnClick need no step in
// between.
TEST(StoreCoinTab, ShowsItsPacksAndHidesTheCategories) {
    TestWorld w;
    load(w);
    manager().setCurrentSelectLevelStates(Tab::store);
    w.step();
    // The four labels read X 1000, X 2000, X 3000 and X 4000.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(on<platform::ui::Label>("CoinPanel/amount" + std::to_string(i)).text(), "X " + std::to_string(1000 * (i + 1)));
    StoreScript& s = store();
    s.setTurnOffOrTurnOnStore(true);
    // The weapons are opened first so that the coin tab has a visible page to hide and a selected
    // tab to take over from.
    on<game::SelectLevel_WeaponScript>("WeaponTab").OnClick();
    w.step();
    GameObject* right = on<game::SelectLevel_CoinScript>("CoinTab").right.get();
    GameObject* panel = on<game::SelectLevel_CoinScript>("CoinTab").coinPanel.get();
    on<game::SelectLevel_CoinScript>("CoinTab").OnClick();
    EXPECT_FALSE(right->activeSelf());
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_FALSE(s.turnOffOrTurnOnWeapon || s.turnOffOrTurnOnToolkit || s.turnOffOrTurnOnCharacter);
    EXPECT_EQ(visible(s.weapons), Ints{});
    // The selection flags are static, one per tab class, so choosing a tab has to clear the flag
    // of the one before it.
    EXPECT_TRUE(game::SelectLevel_CoinScript::selectStatusJudge);
    EXPECT_FALSE(game::SelectLevel_WeaponScript::selectStatusJudge);
    on<game::SelectLevel_ToolkitScript>("ToolkitTab").OnClick();
    // Leaving the coin tab for the toolkits closes the coin panel but does not bring the
    // right-hand object back; the weapon tab does that below.
    EXPECT_FALSE(right->activeSelf());
    EXPECT_FALSE(panel->activeSelf());
    on<game::SelectLevel_WeaponScript>("WeaponTab").OnClick();
    EXPECT_TRUE(right->activeSelf());
}

// The button mirrors the bar being edited: main shows label 1 and the main weapon, vice shows
// label 2 and the second weapon.
TEST(StoreEquipReplace, ShowsTheEditedBarsWeaponAndSwapsBars) {
    TestWorld w;
    load(w);
    // The edited bar and both weapons are stored before the first step, so the button starts from
    // known values.
    platform::Prefs::setString("selectEquipBar", "main");
    DB::setCurrectEquipId("MP9");
    DB::setCurrentViceEquipId("HandGun");
    w.step(2);
    auto& button = on<platform::ui::ImageButton>("Replace");
    auto& sprite = on<platform::ui::Sprite>("Replace/sprite");
    auto& label = on<platform::ui::Label>("Replace/label");
    EXPECT_EQ(sprite.spriteName(), "MP9");
    EXPECT_EQ(button.normalSprite, "MP9");
    EXPECT_EQ(button.pressedSprite, "MP9");
    // Only the hover sprite takes the _light ending; the other two use the plain weapon id.
    EXPECT_EQ(button.hoverSprite, "MP9_light");
    EXPECT_EQ(label.text(), "1");
    on<game::SelectLevel_EquipReplacecript>("Replace").OnClick();
    // The stored bar changes at the click, while the label and the sprite follow in the next step.
    EXPECT_EQ(DB::getSelectEquipBar(), "vice");
    w.step();
    EXPECT_EQ(label.text(), "2");
    EXPECT_EQ(sprite.spriteName(), "HandGun");
    auto* player = on<game::SoundSource>("EquipSound").player();
    ASSERT_NE(player, nullptr);
    const auto events = platform::AudioBackend::instance().eventsOf(*player);
    // Only one-shot events are counted, so other kinds of event on the same player can't disturb
    // the result.
    EXPECT_EQ(std::count_if(events.begin(), events.end(),
                            [](const auto& e) { return e.kind == platform::AudioEvent::Kind::OneShot; }),
              1)
        << "the equip sound";
    // The state machine has no preview to show the bar's weapon on.
    w.expectLog(platform::LogLevel::Warning, "MainMenuUIManagerScript: militaryRankAndEquip is not set; the call is skipped");
}

}  // namespace
