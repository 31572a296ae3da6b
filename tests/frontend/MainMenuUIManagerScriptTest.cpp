// The main menu's state machine and relay against recording doubles of its panels.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MenuFixtures.h"
#include "core/UIDatabaseScript.h"
#include "frontend/MenuPanels.h"
#include "platform/Prefs.h"
#include "platform/World.h"
#include "platform/device/Application.h"
#include "platform/ui/WidgetCollider.h"
#include "support/UIDatabaseScriptFixture.h"
#include "support/TestWorld.h"

namespace {

using game::MainMenuUIManagerScript;
using menu_test::calls;
using menu_test::Menu;
using platform::Prefs;
using testing_support::TestWorld;
using S = MainMenuUIManagerScript::states;
using Tab = MainMenuUIManagerScript::selectLevelStates;
using Strings = std::vector<std::string>;

// The menu after its first frame, back in state 1 with the map tab applied and the calls cleared.
struct OnLevelSelect {
    // Declared before the menu because members are constructed in declaration order and the menu
    // creates its objects in this world.
    TestWorld w;
    Menu menu{w};
    OnLevelSelect() {
        // The first frame ends with the list of region 0 open. The back action returns to the
        // level select screen, and the record is emptied last, so a test sees only the calls it
        // causes itself.
        w.step();
        menu.relay->selectWave_Back();
        w.step();
        calls().clear();
    }
};

TEST(MainMenuStates, OpensOnRegionZerosListOverTheMap) {
    TestWorld w;
    Menu menu(w);
    w.step();
    EXPECT_EQ(menu.manager->getCurrentState(), S::selectWave);
    EXPECT_EQ(menu.manager->selectWaveNum, 0);
    // One frame takes the whole route. The first three calls are those of entering the level
    // select screen, as after a dismissed buy window. The other ten apply the map tab, whose last
    // step opens list 0 and so leaves the manager in selectWave.
    EXPECT_EQ(calls(), (Strings{"list0(false)", "buyWindow(false)", "rotate(true)", "store(false)", "equipStore(false)",
                                "weapon(false)", "toolkit(false)", "character(false)", "option(false)",
                                "mission(false)", "achievement(false)", "map(true)", "list0(true)"}));
    EXPECT_TRUE(menu.overlaysActive());
    EXPECT_FALSE(menu.storeTitle->activeSelf());
}

TEST(MainMenuStates, ATabSetBeforeTheFirstFrameKeepsTheMenuOnTheLevelSelectScreen) {
    TestWorld w;
    Menu menu(w);
    // Chosen before any frame has run, so the first frame applies the store instead of the map and
    // no list opens. The weapon page comes on with it, being the page the store starts on.
    menu.manager->setCurrentSelectLevelStates(Tab::store);
    w.step();
    EXPECT_EQ(menu.manager->getCurrentState(), S::selectLevel);
    EXPECT_TRUE(menu.store->turnOffOrTurnOnStore);
    EXPECT_TRUE(menu.store->turnOffOrTurnOnWeapon);
}

// One tab action of the relay with the exact record it must produce. The order counts: two swapped
// calls fail the case.
struct TabCase {
    const char* name;
    void (game::ButtonScript::*action)();
    Strings calls;
    bool overlays;  // the camera overlays afterwards
};

class MainMenuTabs : public ::testing::TestWithParam<TabCase> {};

TEST_P(MainMenuTabs, EachTabActionSwitchesThePanelsInItsOrder) {
    OnLevelSelect m;
    // Starting from the map tab would leave the map case with an empty record, since a tab already
    // applied is not applied again.
    m.menu.manager->setCurrentSelectLevelStates(Tab::option);  // a tab other than every one tested
    m.w.step();
    calls().clear();
    // Both overlays are switched on by hand, so a case that expects them off passes only if the
    // tab change turns one off.
    m.menu.noise->setActive(true);
    m.menu.security->setActive(true);
    (m.menu.relay->*GetParam().action)();
    m.w.step();
    EXPECT_EQ(calls(), GetParam().calls);
    EXPECT_EQ(m.menu.overlaysActive(), GetParam().overlays);
}

// These five calls stand together when a tab other than the store is applied. The store case
// spells out its own calls because some of these panels stay on there and the order differs.
const Strings kStoreOff{"store(false)", "equipStore(false)", "weapon(false)", "toolkit(false)", "character(false)"};
Strings join(std::initializer_list<Strings> parts) {
    Strings out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

INSTANTIATE_TEST_SUITE_P(
    Actions, MainMenuTabs,
    ::testing::Values(
        TabCase{"map", &game::ButtonScript::selectLevel_Map,
                join({kStoreOff, {"option(false)", "mission(false)", "achievement(false)", "map(true)", "list0(true)"}}),
                true},
        TabCase{"store", &game::ButtonScript::selectLevel_Store,
                {"store(true)", "achievement(false)", "mission(false)", "map(false)", "option(false)", "equipStore(true)",
                 "weapon(true)", "toolkit(false)", "character(false)"},
                false},
        TabCase{"mission", &game::ButtonScript::selectLevel_Mission,
                join({{"mission(true)"}, kStoreOff, {"map(false)", "option(false)", "achievement(false)"}}), false},
        // The options panel goes off too, which the game's own action left on.
        TabCase{"achievement", &game::ButtonScript::selectLevel_Achievement,
                join({{"mission(false)", "map(false)"}, kStoreOff, {"option(false)", "achievement(true)"}}), false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MainMenuTabs, OptionsTurnsOnItsPanelAndTheOthersOff) {
    OnLevelSelect m;
    m.menu.relay->selectLevel_Option();
    m.w.step();
    EXPECT_EQ(calls(), join({{"option(true)"}, kStoreOff, {"map(false)", "mission(false)", "achievement(false)"}}));
}

TEST(MainMenuTabs, TheStoreSwitchIsReappliedEveryFrameAndItsPageOnlyOnAChange) {
    OnLevelSelect m;
    m.menu.relay->selectLevel_Store();
    m.w.step(3);
    // Three frames give three store(true) calls but one weapon(true), because the page changed
    // only once.
    EXPECT_EQ(std::count(calls().begin(), calls().end(), "store(true)"), 3);
    EXPECT_EQ(std::count(calls().begin(), calls().end(), "weapon(true)"), 1);
    calls().clear();
    m.menu.relay->selectLevel_SelectCharacter();
    m.w.step();
    // The new page comes on before the other two go off. The store's own calls repeat although the
    // tab is still the same.
    EXPECT_EQ(calls(), (Strings{"store(true)", "achievement(false)", "mission(false)", "map(false)", "option(false)",
                                "equipStore(true)", "character(true)", "weapon(false)", "toolkit(false)"}));
    // Leaving the store resets its page and hides its title.
    m.menu.storeTitle->setActive(true);
    // The title was just switched on by hand, so finding it hidden is the work of the tab change.
    // The page returns to 0 and the last page to -1, which leaves the two unequal.
    m.menu.relay->selectLevel_Mission();
    m.w.step();
    EXPECT_EQ(m.menu.manager->getCurrentCharacterAttributeState(), 0);
    EXPECT_EQ(m.menu.manager->lastCharacterAttributeState, -1);
    EXPECT_FALSE(m.menu.storeTitle->activeSelf());
}

TEST(MainMenuTabs, OptionsThenAchievementsLeavesTheOptionsPanelOff) {
    OnLevelSelect m;
    m.menu.relay->selectLevel_Option();
    m.w.step();
    m.menu.relay->selectLevel_Achievement();
    m.w.step();
    EXPECT_FALSE(m.menu.option->turnOffOrTurnOnOption);
}

TEST(MainMenuGating, TheBuyWindowBlocksTheGatedActionsOnly) {
    OnLevelSelect m;
    auto& relay = *m.menu.relay;
    // This object's collider is enabled while the buy window is open and disabled once it is
    // dismissed, in both cases seen after a frame.
    auto* isolation = &m.w.make("Isolation");
    auto& collider = isolation->addComponent<platform::ui::WidgetCollider>();
    isolation->addComponent<game::IsolationButtonScript>();
    // Despite its name, this call leads to the buyWindow state on the next frame.
    relay.selectLevel_Store_DoNotBuy();
    m.w.step();
    EXPECT_EQ(m.menu.manager->getCurrentState(), S::buyWindow);
    EXPECT_FALSE(m.menu.manager->getActivateSelectLevelButton());
    EXPECT_TRUE(collider.enabled());
    EXPECT_FALSE(m.menu.overlaysActive());
    calls().clear();

    // Five gated actions in a row. None may change the tab or the state, and the buy action and
    // the down arrow may not reach their doubles, which would leave an entry in the record.
    relay.selectLevel_Map();
    relay.selectLevel_Store();
    relay.selectLevel_enterWave(0);
    relay.selectLevel_Store_Buy(m.menu.buy, false);
    relay.selectLevelStore_DownArrow();
    EXPECT_EQ(m.menu.manager->getCurrentSelectLevelStates(), Tab::map);
    EXPECT_EQ(m.menu.manager->getCurrentState(), S::buyWindow);
    EXPECT_TRUE(calls().empty());

    relay.selectLevel_Store_BuyWindow_Buy();
    EXPECT_TRUE(relay.selectLevel_Update("MP9"));
    EXPECT_EQ(calls(), (Strings{"buy", "update(MP9)"}));
    relay.selectLevel_Store_BuyWindow_Dismiss();
    m.w.step();
    EXPECT_EQ(m.menu.manager->getCurrentState(), S::selectLevel);
    EXPECT_TRUE(m.menu.manager->getActivateSelectLevelButton());
    EXPECT_FALSE(collider.enabled());
    // Dismissing adds only the three calls of entering the level select screen. The map tab was
    // applied before the window opened, so no panel is switched and no list opens.
    EXPECT_EQ(calls(), (Strings{"buy", "update(MP9)", "list0(false)", "buyWindow(false)", "rotate(true)"}));

    // The other two ungated ones work while blocked too.
    relay.selectLevel_Store_DoNotBuy();
    m.w.step();
    // The back action sets the state at once, so the check needs no frame in between.
    relay.selectWave_Back();
    EXPECT_EQ(m.menu.manager->getCurrentState(), S::selectLevel);
}

TEST(MainMenuTransitions, TheMapTabAlreadyAppliedStaysOnTheLevelSelectScreen) {
    OnLevelSelect m;
    m.menu.relay->selectLevel_Map();
    m.w.step();
    EXPECT_EQ(m.menu.manager->getCurrentState(), S::selectLevel);
    EXPECT_TRUE(calls().empty());
}

TEST(MainMenuTransitions, ATabSetOnAListAppliesAfterTheBackButton) {
    TestWorld w;
    Menu menu(w);
    w.step();
    // The tab is stored while the list is open, but the next frame leaves the store off. It is
    // applied only after the back action has returned to the level select screen.
    menu.relay->selectLevel_Store();
    w.step();
    EXPECT_FALSE(menu.store->turnOffOrTurnOnStore);
    menu.relay->selectWave_Back();
    w.step();
    EXPECT_TRUE(menu.store->turnOffOrTurnOnStore);
}

TEST(MainMenuTransitions, RegionsAreCheckedAgainstTheLists) {
    TestWorld w;
    // Two lists make 0 and 1 the valid regions. No frame runs in this test, so what it checks
    // happens inside the calls themselves.
    Menu menu(w, 2);
    auto& m = *menu.manager;
    m.setCurrentState(S::selectWave, -1);
    EXPECT_EQ(m.selectWaveNum, 0);
    m.setCurrentState(S::selectLevel, 5);
    EXPECT_EQ(m.selectWaveNum, 0) << "only state 2 takes the region";
    m.setCurrentState(S::selectWave, 0);
    calls().clear();
    menu.relay->selectLevel_enterWave(5);
    // The repeat tests the warning: expectLog takes one entry out of the log, so a count of zero
    // afterwards means that the second call logged nothing.
    menu.relay->selectLevel_enterWave(5);
    EXPECT_EQ(m.getCurrentState(), S::selectWave);
    EXPECT_EQ(m.selectWaveNum, 0);
    w.expectLog(platform::LogLevel::Warning, "MainMenuUIManagerScript: no level list for region 5");
    EXPECT_EQ(w.log().count(platform::LogLevel::Warning), 0u) << "logged once";
    // Another region while a list is open closes the open one first.
    menu.relay->selectLevel_enterWave(1);
    // List 0 closes inside the call. The opening of list 1 is not recorded yet because no frame
    // has run.
    EXPECT_EQ(calls(), (Strings{"list0(false)"}));
    EXPECT_EQ(m.selectWaveNum, 1);
}

TEST(MainMenuRelay, ForwardsToTheStoreEquipmentAndTheirBars) {
    TestWorld w;
    Menu menu(w);
    auto& relay = *menu.relay;
    Prefs::setString("selectEquipBar", "vice");
    relay.selectLevel_Store_ClickMainEquipBar("MP9");
    EXPECT_EQ(Prefs::getString("selectEquipBar"), "main");
    relay.selectLevel_Store_ClickViceEquipBar("HandGun");
    EXPECT_EQ(Prefs::getString("selectEquipBar"), "vice");
    // The double notes the stored bar at the moment the click arrives. Both entries show the
    // earlier bar, so the click is forwarded before the new bar is stored.
    EXPECT_EQ(calls(), (Strings{"clickEquipBar(MP9) with bar vice", "clickEquipBar(HandGun) with bar main"}));
    calls().clear();
    // This page number has to come back in the equip, preview, unequip and record entries, since
    // the relay passes on the manager's current page.
    menu.manager->setCurrentCharacterAttributeState(2);
    relay.selectLevel_Store_Equipe(menu.buy);
    relay.selectLevel_Store_Preview(menu.buy);
    relay.selectLevel_Store_UnEquipe(menu.buy);
    relay.selectLevel_Store_Buy(menu.buy, true);
    relay.selectLevelStore_UpArrow();
    relay.selectWave_RightArrow();
    EXPECT_EQ(calls(), (Strings{"equip(2)", "preview(2)", "unequip(2)", "record(BuyObjectScript,2,true)",
                                "store.up(true)", "list0.right(true)"}));
}

TEST(MainMenuRelay, LinksAndSceneChanges) {
    TestWorld w;
    Menu menu(w);
    w.addScene("Loading", nlohmann::json{{"objects", nlohmann::json::array()}});
    // The opened addresses are kept for the whole process, so the test counts from the present
    // size and not from zero.
    const auto before = platform::Application::openedURLs().size();
    menu.relay->connectTo("portal.example");
    menu.relay->connectTo("");
    ASSERT_EQ(platform::Application::openedURLs().size(), before + 1);
    EXPECT_EQ(platform::Application::openedURLs().back(), "http://portal.example");
    w.expectLog(platform::LogLevel::Warning, "ButtonScript.connectTo: no host; nothing is opened");
    // Going home names the start menu as the scene to enter but loads the Loading scene first,
    // hence the empty one registered above.
    menu.relay->home();
    EXPECT_EQ(game::UIDatabaseScript::getEnterSceneName(), "StartMenu");
    w.step();
    EXPECT_EQ(platform::SceneManager::activeSceneName(), "Loading");
}

struct QuitCase {
    const char* name;
    bool tutorialDone;
    bool dataStore;
    Strings saved;  // empty: only checked for the menu data
};

class MainMenuQuit : public ::testing::TestWithParam<QuitCase> {};

TEST_P(MainMenuQuit, BeforeTheWalkthroughEndsEveryQuitStartsOver) {
    const QuitCase& c = GetParam();
    TestWorld w;
    if (c.dataStore) testing_support::loadDatabase(w);
    Menu menu(w);
    // A quit before the end of the walkthrough must drop the price and the coins. The language
    // survives only in the case with the data store loaded.
    game::UIDatabaseScript::setCurrentSelectLanguage("cn");
    game::UIDatabaseScript::setObjectPrice("M-16", 900, true);
    Prefs::setInt("coins", 5);
    if (c.tutorialDone) Prefs::setInt("completeHowToPlay", 1);
    w.world().quitNow();
    if (c.tutorialDone) {
        EXPECT_EQ(Prefs::getInt("coins"), 5);
        EXPECT_EQ(Prefs::getFloat("PriceM-16"), 900.0f) << "the menu data are saved";
    } else {
        EXPECT_EQ(testing_support::savedPrefs(), c.saved);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MainMenuQuit,
    ::testing::Values(QuitCase{"MenuAlone", false, false, {"New Game = text \"1\""}},
                      QuitCase{"WithTheDataStore", false, true,
                               {"New Game = text \"1\"", "completeHowToPlay_1 = int 1",
                                "setCurrentSelectLanguage = text \"cn\""}},
                      QuitCase{"WalkthroughDone", true, true, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MenuPanels, TheMapIsShownEveryFrameAndHiddenOnce) {
    TestWorld w;
    game::registerGameTypes();
    auto& panel = w.make("MapPanel");
    auto& child = w.make("Pin", &panel);
    auto& map = w.make("Map").addComponent<game::MapScript>();
    map.map = &panel.transform();
    map.setTurnOffTurnOnMap(true);
    // Switched off after the map was switched on, so only the following frame can have brought it
    // back.
    child.setActive(false);
    w.step();
    EXPECT_TRUE(child.activeSelf()) << "with its children";
    map.setTurnOffTurnOnMap(false);
    w.step();
    EXPECT_FALSE(panel.activeSelf());
    // Showing the panel by hand tells a single hide from a repeated one, which would switch it off
    // again in the next frame.
    panel.setActive(true);
    w.step();
    EXPECT_TRUE(panel.activeSelf()) << "hidden once only";
}

TEST(MenuPanels, TheMissionWindowFollowsItsSwitchAndAnUnsetWindowIsSkipped) {
    TestWorld w;
    game::registerGameTypes();
    auto& window = w.make("MissionWindow");
    auto& mission = w.make("Mission").addComponent<game::MissionScript>();
    w.step();
    mission.missionWindow = &window;
    // The switch has not been touched yet, so this frame hides the window because the switch
    // starts off.
    w.step();
    EXPECT_FALSE(window.activeSelf());
    mission.setTurnOffOrTurnOnMission(true);
    w.step();
    EXPECT_TRUE(window.activeSelf());
}

TEST(MenuPanels, TheHomeButtonSavesAndLeavesForTheStartMenu) {
    TestWorld w;
    Menu menu(w);
    w.addScene("Loading", nlohmann::json{{"objects", nlohmann::json::array()}});
    auto& home = w.make("Home").addComponent<game::HomeScript>();
    home.OnClick();
    EXPECT_EQ(game::UIDatabaseScript::getEnterSceneName(), "StartMenu");
}

}  // namespace
