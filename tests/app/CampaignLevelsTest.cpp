// Plays each campaign level from its input script, entered with its level index as the level list
// enters it: the script wins, the win screen shows the attempt's results and records the score as
// the level's best, the level is marked won, and the lifetime counters hold what the fight did.
#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "MapRunFixture.h"
#include "ScriptedLevel.h"
#include "combat/BulletTimeManager.h"
#include "combat/Explosive.h"
#include "level/InGameUIMain.h"
#include "level/Level.h"
#include "platform/GameObject.h"
#include "platform/PrefArray.h"
#include "platform/Prefs.h"
#include "platform/World.h"

namespace {

using game::InGameUIMain;
using Labels = std::map<std::string, std::string>;

const char* const kWin = "InGameUI/Camera/Anchor/Win";

struct Road {
    const char* scene;
    int index;  // the level index: the scene's number less one
    int steps;
    int kills;
    int coins;
    int cash;  // what the coins paid: their worth rises with the level index
    std::map<std::string, int> counters;  // the lifetime counters besides "enemyKilled"
    bool bulletTime;
    int explosions;       // props blown up
    const char* end;      // the scene the script quits in
    const char* error;    // the one error the road logs, or none
};

void PrintTo(const Road& r, std::ostream* os) { *os << r.scene; }

// The table of docs/levels.md, as the scripts play it.
const std::vector<Road> kRoads{
    {"Map(1)", 0, 1, 5, 0, 0, {}, false, 0, "MainMenu", nullptr},
    {"Map(2)", 1, 2, 5, 2, 30, {}, false, 0, "MainMenu", nullptr},
    {"Map(3)", 2, 2, 8, 0, 0, {{"killGrenadeSoldier", 1}}, false, 0, "MainMenu", nullptr},
    {"Map(4)", 3, 2, 3, 3, 75, {{"grenadeUsed", 1}, {"carDestroyed", 1}, {"barrelExploed", 4}, {"killGrenadeSoldier", 3}},
     false, 5, "Map(4)", nullptr},
    {"Map(5)", 4, 1, 5, 0, 0, {{"bombRemoved", 3}, {"killGrenadeSoldier", 1}}, false, 0, "MainMenu", nullptr},
    {"Map(6)", 5, 1, 13, 0, 0, {}, true, 0, "Map(6)", nullptr},
    {"Map(7)", 6, 1, 14, 0, 0, {{"barrelExploed", 3}, {"killBlewMan", 4}, {"killGrenadeSoldier", 3}}, true, 3,
     "MainMenu", nullptr},
    {"Map(8)", 7, 1, 9, 0, 0, {{"bombRemoved", 3}, {"killBlewMan", 2}, {"killGrenadeSoldier", 1}}, false, 0,
     "MainMenu", nullptr},
    {"Map(9)", 8, 2, 12, 3, 90, {{"carDestroyed", 1}, {"barrelExploed", 2}}, true, 3, "MainMenu", nullptr},
    // The last story level completes the campaign, whose achievement has no reward in a level.
    {"Map(10)", 9, 3, 13, 0, 0,
     {{"bombRemoved", 2}, {"gameCompleted", 1}, {"killBlewMan", 2}, {"killGrenadeSoldier", 2}}, true, 0, "Map(10)",
     "Achievement is Null8"},
    {"Map(12)", 11, 1, 22, 0, 0, {{"killBlewMan", 4}, {"killGrenadeSoldier", 3}}, true, 0, "MainMenu", nullptr},
};

struct Frame {
    map_run::HudFrame hud;
    int step = -1;
    bool bulletTime = false;
    int exploded = 0;
    bool winShown = false;
};

class CampaignLevel : public map_run::MapRun<Frame>, public ::testing::WithParamInterface<Road> {
protected:
    void SetUp() override { enter(GetParam().scene, GetParam().index); }

    Frame sample() {
        Frame f;
        f.hud = map_run::hudFrame();
        if (auto* level = platform::findFirst<game::Level>()) f.step = level->stepIndex;
        if (auto* bt = platform::findFirst<game::BulletTimeManager>()) f.bulletTime = bt->IsTriggering();
        for (auto* prop : platform::findAll<game::Explosive>()) f.exploded += prop->Exploded() ? 1 : 0;
        if (platform::GameObject* win = platform::GameObject::find(kWin)) f.winShown = win->activeInHierarchy();
        return f;
    }

    Labels winLabels;
};

TEST_P(CampaignLevel, WonByItsScript) {
    const Road& r = GetParam();
    scripted_level::play(tw, r.scene, [this] {
        frames.push_back(sample());
        if (frames.back().winShown) winLabels = scripted_level::resultLabels(kWin);
    });
    ASSERT_FALSE(frames.empty());

    // Won once, never lost: every step passed, then the win screen.
    const auto wins = map_run::spans<Frame>(frames, [](const Frame& f) { return f.hud.uiStatus == InGameUIMain::UI_WIN; });
    ASSERT_EQ(wins.size(), 1u);
    EXPECT_EQ(firstFrame([](const Frame& f) { return f.hud.uiStatus == InGameUIMain::UI_LOSS; }), -1);
    EXPECT_EQ(at(wins[0].first).step, r.steps);
    for (int i = 0; i < wins[0].first; ++i) ASSERT_LE(at(i).step, r.steps) << i;

    // What the fight used.
    EXPECT_EQ(firstFrame([](const Frame& f) { return f.bulletTime; }) != -1, r.bulletTime);
    EXPECT_EQ(at(wins[0].first).exploded, r.explosions);

    // The win screen: kills at 100, no head shot, the coins' pay.
    const std::string score = std::to_string(100 * r.kills);
    const Labels results{{"coinNum", std::to_string(r.coins)}, {"getCash", std::to_string(r.cash)},
                         {"headShotNum", "0"},                 {"headshotBonus", "0"},
                         {"killEmyNum", std::to_string(r.kills)}, {"emyKilledScore", score},
                         {"headshotNum2", "0"},                {"headshotScore", "0"},
                         {"totalScore", score},                {"totalMoney", std::to_string(r.cash)}};
    EXPECT_EQ(winLabels, results);

    // Saved: the best score and the win at the level's index only, the purse, the counters.
    std::vector<int> marks(13, 0), scores(13, 0);
    marks[static_cast<std::size_t>(r.index)] = 1;
    scores[static_cast<std::size_t>(r.index)] = 100 * r.kills;
    EXPECT_EQ(platform::PrefArray::getIntArray("missionComplete"), marks);
    EXPECT_EQ(platform::PrefArray::getIntArray("highScore"), scores);
    EXPECT_FLOAT_EQ(platform::Prefs::getFloat("currentMoney"), purseBefore + static_cast<float>(r.cash));
    std::map<std::string, int> counters = r.counters;
    counters["enemyKilled"] = r.kills;
    scripted_level::expectSavedCounters(counters);

    EXPECT_EQ(frames.back().hud.scene, r.end);
    if (r.error) tw.expectLog(platform::LogLevel::Error, r.error);
    expectNoWarnings();
}

std::string roadName(const ::testing::TestParamInfo<Road>& info) {
    std::string name;
    for (const char* c = info.param.scene; *c; ++c)
        if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
    return name;
}

INSTANTIATE_TEST_SUITE_P(Roads, CampaignLevel, ::testing::ValuesIn(kRoads), roadName);

}  // namespace
