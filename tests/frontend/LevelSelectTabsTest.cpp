// The level-select screen's map, missions and achievements tabs: their look following the current
// tab, their clicks, the mission icons, the icon highlight names and the camera aspect.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MenuFixtures.h"
#include "frontend/LevelSelectTabs.h"
#include "frontend/MenuSupport.h"
#include "frontend/StoreTabs.h"
#include "level/HowToPlayManagerScript.h"
#include "platform/device/Screen.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

namespace {

using game::LevelSelectTab;
using menu_test::Menu;
using platform::GameObject;
using platform::Vector3;
using platform::ui::ImageButton;
using platform::ui::Sprite;
using testing_support::TestWorld;
using M = game::MainMenuUIManagerScript;

// A tab at (-560, 180) with its picture, an icon at (-40, 0) and a caption at (15, 0).
struct Tab {
    LevelSelectTab* tab = nullptr;
    ImageButton* button = nullptr;
    Sprite* picture = nullptr;
    Sprite* icon = nullptr;
    GameObject* caption = nullptr;
    int pictureWrites = 0;

    // Builds the tab inactive, gives component T its icon and font transforms, and activates it
    // last, so that T's startup already finds both references. T must have icon and font members
    // and convert to LevelSelectTab.
    template <typename T>
    static Tab make(TestWorld& w, const std::string& name, const std::string& iconName) {
        Tab t;
        GameObject& o = w.make(name, nullptr, false);
        o.transform().setLocalPosition({-560, 180, 0});
        t.button = &o.addComponent<ImageButton>();
        t.button->normalSprite = "tab";
        t.button->hoverSprite = "tab_light";
        t.button->pressedSprite = "tab_press";
        t.picture = &w.make("bg", &o).addComponent<Sprite>();
        t.picture->setSpriteName("tab");
        GameObject& i = w.make("Icon", &o);
        i.transform().setLocalPosition({-40, 0, 0});
        t.icon = &i.addComponent<Sprite>();
        t.icon->setSpriteName(iconName);
        t.caption = &w.make("Caption", &o);
        t.caption->transform().setLocalPosition({15, 0, 0});
        t.caption->addComponent<platform::ui::Label>();
        auto& c = o.addComponent<T>();
        c.icon = &i.transform();
        c.font = &t.caption->transform();
        t.tab = &c;
        o.setActive(true);
        return t;
    }
    Vector3 at() const { return tab->transform().localPosition(); }
};

// The world is declared before the menu because members are built in declaration order and the
// menu is built on the world. The coin tab is there so that clicks on the other tabs have a coin
// panel to hide.
struct Screen {
    TestWorld w;
    Menu menu{w};
    GameObject* coinPanel = nullptr;
    Screen() {
        // The guided mode flag is static and outlives a test: TabClick leaves it as its last row
        // set it, so it is cleared before the coin tab starts.
        game::HowToPlayManagerScript::setEnterHowToPlay(false);
        GameObject& coin = w.make("CoinTab", nullptr, false);
        auto& c = coin.addComponent<game::SelectLevel_CoinScript>();
        coinPanel = &w.make("CoinPanel");
        c.coinPanel = coinPanel;
        coin.setActive(true);
    }
};

TEST(MapTab, ShowsThePressedLookWhileCurrentAndRestoresItOnce) {
    Screen s;
    Tab map = Tab::make<game::SelectLevel_MapScript>(s.w, "MapTab", "map");
    // The hook goes in after make() has returned, so it counts into this map and misses the sprite
    // name set during the build. It counts writes and not changes: writing "tab" over "tab" adds
    // one too.
    map.picture->onSpriteSet = [&](const std::string&) { ++map.pictureWrites; };
    s.menu.manager->setCurrentSelectLevelStates(M::selectLevelStates::map);
    s.w.step(2);
    EXPECT_EQ(map.picture->spriteName(), "tab_press");
    EXPECT_EQ(map.button->normalSprite, "tab_press");
    EXPECT_EQ(map.button->hoverSprite, "tab_press");
    EXPECT_EQ(map.icon->spriteName(), "mapHighLight");
    // Positions are local, so the children ride down with the tab: it drops 6.2, to y 173.8, while
    // icon and caption rise 0.5 inside it, a net move of 5.7 down.
    EXPECT_EQ(map.icon->transform().localPosition(), Vector3(-40, 0.5f, 0));
    EXPECT_EQ(map.caption->transform().localPosition(), Vector3(15, 0.5f, 0));
    EXPECT_EQ(map.at(), Vector3(-560, 180 - 6.2f, 0));

    s.menu.manager->setCurrentSelectLevelStates(M::selectLevelStates::achievement);
    s.w.step();
    EXPECT_EQ(map.picture->spriteName(), "tab");
    EXPECT_EQ(map.button->normalSprite, "tab");
    EXPECT_EQ(map.button->hoverSprite, "tab_light");
    EXPECT_EQ(map.icon->spriteName(), "map");
    EXPECT_EQ(map.icon->transform().localPosition(), Vector3(-40, 0, 0));
    EXPECT_EQ(map.at(), Vector3(-560, 180, 0));
    // The count is taken after the restore, and three more frames must leave it as it is: the
    // normal look is written on the change and not frame by frame.
    const int writes = map.pictureWrites;
    s.w.step(3);
    EXPECT_EQ(map.pictureWrites, writes) << "restored once";

    // A press arms the restore again although the tab isn't current, which costs one write on the
    // next frame.
    map.tab->OnPress(true);
    s.w.step();
    EXPECT_EQ(map.pictureWrites, writes + 1) << "a press restores the normal look once more";
}

TEST(LevelSelectTabs, OnTheFirstFrameOnlyTheMapTabShowsItsNormalLook) {
    Screen s;
    // With store current before the tabs exist, neither of them is the current one on its first
    // frame. The map tab still writes its normal look, over a picture that already says "tab"; the
    // achievements tab writes nothing.
    s.menu.manager->setCurrentSelectLevelStates(M::selectLevelStates::store);
    Tab map = Tab::make<game::SelectLevel_MapScript>(s.w, "MapTab", "map");
    Tab achievement = Tab::make<game::SelectLevel_AchievementScript>(s.w, "AchievementTab", "achievement");
    map.picture->onSpriteSet = [&](const std::string&) { ++map.pictureWrites; };
    achievement.picture->onSpriteSet = [&](const std::string&) { ++achievement.pictureWrites; };
    s.w.step();
    EXPECT_EQ(map.pictureWrites, 1);
    EXPECT_EQ(achievement.pictureWrites, 0) << "nothing until it becomes current";
    s.menu.manager->setCurrentSelectLevelStates(M::selectLevelStates::achievement);
    s.w.step();
    EXPECT_EQ(achievement.picture->spriteName(), "tab_press");
    EXPECT_EQ(achievement.button->hoverSprite, "tab_light") << "the achievements tab keeps its hover sprite";
    EXPECT_EQ(achievement.icon->spriteName(), "achievementHighLight");
    EXPECT_EQ(achievement.at(), Vector3(-560, 180 - 6.2f, 0));
}

struct ClickCase {
    std::string tab;  // "map", "missions", "achievements"
    bool guided, blocked;
    // Expected menu state and tab as raw numbers; for -1 the test body compares with its starting
    // values, selectWave and store.
    int stateAfter, tabAfter;  // -1: unchanged
    bool coinPanelHidden;
};

class TabClick : public ::testing::TestWithParam<ClickCase> {};

TEST_P(TabClick, FollowsTheGuidedModeAndTheBlockedButtons) {
    const ClickCase& c = GetParam();
    Screen s;
    Tab map = Tab::make<game::SelectLevel_MapScript>(s.w, "MapTab", "map");
    Tab achievement = Tab::make<game::SelectLevel_AchievementScript>(s.w, "AchievementTab", "achievement");
    GameObject& m = s.w.make("MissionTab");
    auto& mission = m.addComponent<game::SelectLevel_MissionScript>();
    // The first frame lets the components start before the state is forced, so their startup can't
    // overwrite the starting point of the click.
    s.w.step();
    s.menu.manager->setCurrentState(M::states::selectWave, 0);
    s.menu.manager->setCurrentSelectLevelStates(M::selectLevelStates::store);
    s.menu.manager->activateSelectLevelButton = !c.blocked;
    game::HowToPlayManagerScript::setEnterHowToPlay(c.guided);

    // No frame runs between the click and the checks, so OnClick itself has to change the state,
    // the tab and the coin panel.
    if (c.tab == "map") map.tab->OnClick();
    if (c.tab == "missions") mission.OnClick();
    if (c.tab == "achievements") achievement.tab->OnClick();

    EXPECT_EQ(s.menu.manager->getCurrentState(), c.stateAfter < 0 ? M::states::selectWave : c.stateAfter);
    EXPECT_EQ(s.menu.manager->getCurrentSelectLevelStates(), c.tabAfter < 0 ? M::selectLevelStates::store : c.tabAfter);
    EXPECT_EQ(s.coinPanel->activeSelf(), !c.coinPanelHidden);
}

// Guided mode stops the map and missions clicks, while achievements go through unless the buttons
// are blocked. The coin panel goes away with the map and achievements clicks that take effect but
// stays for missions. The row index keeps test names unique where a tab repeats, as in "map0" and
// "map1".
INSTANTIATE_TEST_SUITE_P(
    Table, TabClick,
    ::testing::Values(ClickCase{"map", true, false, -1, -1, false}, ClickCase{"map", false, false, -1, 0, true},
                      ClickCase{"missions", true, false, -1, -1, false},
                      // Leaves the level list first, so the missions open at once.
                      ClickCase{"missions", false, false, 1, 3, false},
                      ClickCase{"achievements", true, true, -1, -1, false},
                      ClickCase{"achievements", true, false, 1, 4, true},
                      ClickCase{"achievements", false, false, 1, 4, true}),
    [](const auto& info) { return info.param.tab + std::to_string(info.index); });

TEST(MissionTab, FromAnOpenLevelListTheMissionsPanelOpens) {
    Screen s;
    GameObject& m = s.w.make("MissionTab");
    auto& mission = m.addComponent<game::SelectLevel_MissionScript>();
    s.w.step(2);
    ASSERT_EQ(s.menu.manager->getCurrentState(), M::states::selectWave) << "the menu opens on a level list";
    // The list is emptied so that a "mission(true)" recorded while the menu opened can't pass for
    // the result of the click.
    menu_test::calls().clear();
    mission.OnClick();
    s.w.step();
    const auto& calls = menu_test::calls();
    EXPECT_NE(std::find(calls.begin(), calls.end(), "mission(true)"), calls.end());
}

TEST(MissionIcon, HidesItselfAndEachHoverChangeTogglesItsIntroduction) {
    TestWorld w;
    game::registerGameTypes();
    GameObject& o = w.make("Icon", nullptr, false);
    auto& icon = o.addComponent<game::SelectLevel_Mission_missionIconScript>();
    GameObject& intro = w.make("Introduce", &o);
    icon.missionIntroduce = &intro.transform();
    o.setActive(true);
    w.step();
    EXPECT_FALSE(o.activeSelf());
    EXPECT_FALSE(intro.activeSelf());
    // The icon is inactive by now, yet OnHover is called directly and still works on the
    // introduction. activeSelf reads the introduction's own flag, so the hidden parent doesn't
    // mask the result.
    icon.OnHover(true);
    EXPECT_TRUE(intro.activeSelf());
    icon.OnHover(false);
    EXPECT_FALSE(intro.activeSelf());
    // The introduction is hidden at this point, so a hover that ignored completeMission would show
    // it and fail the check.
    icon.completeMission = true;
    icon.OnHover(true);
    EXPECT_FALSE(intro.activeSelf()) << "a complete mission shows no introduction";
}

TEST(TabIcons, HighlightNamesGoBothWays) {
    for (const auto& [plain, light] : std::vector<std::pair<std::string, std::string>>{
             {"achievement", "achievementHighLight"}, {"map", "mapHighLight"}, {"shop", "shopHighLight"}}) {
        EXPECT_EQ(game::menu::highlighted(plain, true), light);
        EXPECT_EQ(game::menu::highlighted(light, false), plain);
        // An already lit name must come back as it is, without a second suffix such as
        // "mapHighLightHighLight".
        EXPECT_EQ(game::menu::highlighted(light, true), light);
    }
    EXPECT_EQ(game::menu::highlighted("star", true), "star");
    EXPECT_EQ(game::menu::highlighted("star", false), "star");
}

TEST(CameraAspect, FollowsTheScreenUnlessItHasNoHeight) {
    TestWorld w;
    game::registerGameTypes();
    auto& camera = w.make("Main Camera").addComponent<platform::Camera>();
    GameObject& o = w.make("Aspect", nullptr, false);
    o.addComponent<game::SelectLevel_CameraAspectScript>().camera = &camera;
    o.setActive(true);
    platform::Screen::hostSetSize(1280, 720);
    w.step();
    EXPECT_FLOAT_EQ(camera.aspect(), 1280.0f / 720.0f);
    // A height of zero can't be divided by; the script has to skip the update and keep the 1.78
    // from the frame before.
    platform::Screen::hostSetSize(1280, 0);
    w.step();
    EXPECT_FLOAT_EQ(camera.aspect(), 1280.0f / 720.0f) << "left alone";
}

}  // namespace
