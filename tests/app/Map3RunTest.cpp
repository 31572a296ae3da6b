// Plays the wave level "Map(3)" from its input script: three waves come down the lane with the
// banner between them, the second step opens the gate and a patrol guards the way to it, reaching
// the gate wins, and the win screen's continue button leaves through the loading scene.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "MapRunFixture.h"
#include "ScriptedLevel.h"
#include "combat/Enemy.h"
#include "combat/Player.h"
#include "level/Level.h"
#include "level/Mission.h"
#include "level/Radar.h"
#include "platform/GameObject.h"
#include "platform/PrefArray.h"
#include "platform/Prefs.h"

namespace {

using game::InGameUIMain;

constexpr int kLevelIndex = 2;
const char* const kWin = "InGameUI/Camera/Anchor/Win";

struct Frame {
    map_run::HudFrame hud;
    std::set<std::string> kinds;
    std::string waveLine;
    std::string bannerTitle;
    int step = -1;
    bool exitOpen = false;
    bool exitMarked = false;  // the gate's objective marker is on the radar
    int patrolling = 0;       // enemies on the guard's route
    float playerZ = 0.0f;
    bool winShown = false;
};

class Map3RunTest : public map_run::MapRun<Frame> {
protected:
    void SetUp() override { enter("Map(3)", kLevelIndex); }

    Frame sample() {
        Frame f;
        f.hud = map_run::hudFrame();
        for (const auto& e : game::MessageCenter::Instance().enemies)
            if (e) {
                f.kinds.insert(e->name);
                f.patrolling += e->ptrPartol ? 1 : 0;
            }
        f.waveLine = map_run::missionLine("Wave");
        f.bannerTitle = map_run::labelText("InGameUI/Camera/Anchor/Wave/Title");
        if (auto* level = platform::findFirst<game::Level>()) f.step = level->stepIndex;
        if (platform::GameObject* exit = platform::GameObject::find("Exit")) {
            f.exitOpen = true;
            if (auto* radar = platform::findFirst<game::Radar>()) f.exitMarked = radar->Marker(&exit->transform()) != nullptr;
        }
        if (game::Player* p = platform::findFirst<game::Player>()) f.playerZ = p->transform().position().z;
        if (platform::GameObject* win = platform::GameObject::find(kWin)) f.winShown = win->activeInHierarchy();
        return f;
    }


    std::map<std::string, std::string> winLabels;
};

TEST_F(Map3RunTest, ThreeWavesWithTheBannerBetweenThemThenThePatrolledGate) {
    scripted_level::play(tw, "Map(3)", [this] {
        frames.push_back(sample());
        if (frames.back().winShown) winLabels = scripted_level::resultLabels(kWin);
    });
    ASSERT_FALSE(frames.empty());

    // --- the waves: one banner after each, the HUD line counting 1/3, 2/3, 3/3 ---
    const auto banners =
        map_run::spans<Frame>(frames, [](const Frame& f) { return f.hud.uiStatus == InGameUIMain::UI_WAVE; });
    ASSERT_EQ(banners.size(), 3u);
    const std::vector<std::set<std::string>> kinds{
        {"GunSoldier"}, {"CloseSoldier", "GunSoldier"}, {"Axeman", "GrenadeSoldier", "GunSoldier"}};
    int from = 0;
    for (std::size_t k = 0; k < 3; ++k) {
        SCOPED_TRACE(testing::Message() << "wave " << k + 1);
        const auto [open, close] = banners[k];
        // Every kind of the wave came before it ran dry.
        std::set<std::string> seen;
        for (int i = from; i < open; ++i) seen.insert(at(i).kinds.begin(), at(i).kinds.end());
        EXPECT_EQ(seen, kinds[k]);
        EXPECT_EQ(at(open - 1).waveLine, std::to_string(k + 1) + "/3");
        EXPECT_EQ(at(open).hud.listed, 0) << "the last body cleared";
        EXPECT_EQ(at(open).bannerTitle, "Wave " + std::to_string(k + 1) + " incoming");
        EXPECT_NEAR(close - open, 180, 2) << "the banner's 3 s";
        for (int i = open; i < close; ++i) ASSERT_EQ(at(i).hud.listed, 0) << i;
        from = close;
    }
    EXPECT_EQ(at(banners[2].first).hud.kills, 8);

    // --- the way out: the frame after the third banner the next step opens the gate with its marker ---
    const int out = firstFrame([](const Frame& f) { return f.step == 1; });
    EXPECT_EQ(out, banners[2].second + 1);
    EXPECT_TRUE(at(out).exitOpen);
    EXPECT_TRUE(at(out).exitMarked);
    for (int i = 0; i < out; ++i) ASSERT_FALSE(at(i).exitOpen) << i;
    // Crossing the line at z 8 releases the patrol.
    const int guard = firstFrame([](const Frame& f) { return f.patrolling > 0; });
    ASSERT_GT(guard, out);
    EXPECT_GE(at(guard).playerZ, 7.0f);
    EXPECT_LT(at(guard - 1).playerZ, 9.0f);
    // Reaching the gate completes the level: the gate closes, the win screen comes after the
    // lag (1 s) and the win orbit (3 s).
    const int reached = firstFrame([](const Frame& f) { return f.step == 2; });
    ASSERT_GT(reached, guard);
    EXPECT_GE(at(reached).playerZ, 18.0f);
    EXPECT_FALSE(at(reached).exitOpen);
    const int win = firstFrame([](const Frame& f) { return f.winShown; });
    EXPECT_NEAR(win - reached, 240, 3);

    // --- the results: eight body kills, no head shot, no coin ---
    const std::map<std::string, std::string> results{
        {"coinNum", "0"},      {"getCash", "0"},          {"headShotNum", "0"},  {"headshotBonus", "0"},
        {"killEmyNum", "8"},   {"emyKilledScore", "800"}, {"headshotNum2", "0"}, {"headshotScore", "0"},
        {"totalScore", "800"}, {"totalMoney", "0"}};
    EXPECT_EQ(winLabels, results);

    // --- continue: through the loading scene to the main menu ---
    const int loading = firstFrame([](const Frame& f) { return f.hud.scene == "Loading"; });
    ASSERT_GT(loading, win);
    EXPECT_EQ(frames.back().hud.scene, "MainMenu");
    scripted_level::expectSavedCounters({{"enemyKilled", 8}, {"killGrenadeSoldier", 1}});
    std::vector<int> marks(13, 0), scores(13, 0);
    marks[kLevelIndex] = 1;
    scores[kLevelIndex] = 800;
    EXPECT_EQ(platform::PrefArray::getIntArray("missionComplete"), marks);
    EXPECT_EQ(platform::PrefArray::getIntArray("highScore"), scores);
    EXPECT_FLOAT_EQ(platform::Prefs::getFloat("currentMoney"), purseBefore);
    expectNoWarnings();
}

}  // namespace
