// Plays each campaign level from its input script. From the level list: a saved game that has won
// every level before it, the main menu opening on its entry, the entry tapped, the level played by
// its script and left through the win screen, in this process and in the real `game` binary; the
// win screen shows the attempt's results, the score becomes the level's best and the level is
// marked won at its index, the lifetime counters hold what the fight did. Started straight in the
// level, as `scripts/play.sh --scene` starts it, the script wins the same way.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "GameProcess.h"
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

namespace fs = std::filesystem;
using game::InGameUIMain;
using Labels = std::map<std::string, std::string>;

const char* const kWin = "InGameUI/Camera/Anchor/Win";
// Frames from tapping a level's entry to the level's first frame: the loading scene's 4 s.
constexpr int kEntryToLevel = 243;

struct Road {
    const char* scene;
    int index;  // the level index: the scene's number less one
    int steps;  // 0: the endless level, never won
    int kills;
    int coins;
    int cash;  // what the coins paid: their worth rises with the level index
    std::map<std::string, int> counters;  // the lifetime counters besides "enemyKilled"
    bool bulletTime;
    int explosions;     // props blown up
    const char* end;    // the scene the script quits in
    // The achievement the level completes: its reward, paid into the purse when the main menu has
    // priced the achievements; started straight in the level its price is missing, an error.
    int reward;
    const char* error;
};

void PrintTo(const Road& r, std::ostream* os) { *os << r.scene; }

// The table of docs/levels.md, as the scripts play it.
const std::vector<Road> kRoads{
    {"Map(1)", 0, 1, 5, 0, 0, {}, false, 0, "MainMenu", 0, nullptr},
    {"Map(2)", 1, 2, 5, 2, 30, {}, false, 0, "MainMenu", 0, nullptr},
    {"Map(3)", 2, 2, 8, 0, 0, {{"killGrenadeSoldier", 1}}, false, 0, "MainMenu", 0, nullptr},
    {"Map(4)", 3, 2, 3, 3, 75, {{"grenadeUsed", 1}, {"carDestroyed", 1}, {"barrelExploed", 4}, {"killGrenadeSoldier", 3}},
     false, 5, "Map(4)", 0, nullptr},
    {"Map(5)", 4, 1, 5, 0, 0, {{"bombRemoved", 3}, {"killGrenadeSoldier", 1}}, false, 0, "MainMenu", 0, nullptr},
    {"Map(6)", 5, 1, 13, 0, 0, {}, true, 0, "Map(6)", 0, nullptr},
    {"Map(7)", 6, 1, 14, 0, 0, {{"barrelExploed", 3}, {"killBlewMan", 4}, {"killGrenadeSoldier", 3}}, true, 3,
     "MainMenu", 0, nullptr},
    {"Map(8)", 7, 1, 9, 0, 0, {{"bombRemoved", 3}, {"killBlewMan", 2}, {"killGrenadeSoldier", 1}}, false, 0,
     "MainMenu", 0, nullptr},
    {"Map(9)", 8, 2, 12, 3, 90, {{"carDestroyed", 1}, {"barrelExploed", 2}}, true, 3, "MainMenu", 0, nullptr},
    // The last story level completes the campaign (achievement 8).
    {"Map(10)", 9, 3, 13, 0, 0,
     {{"bombRemoved", 2}, {"gameCompleted", 1}, {"killBlewMan", 2}, {"killGrenadeSoldier", 2}}, true, 0, "Map(10)",
     1500, "Achievement is Null8"},
    // Entered, the endless level counts as won; its 25th wave is the 25-wave achievement (20).
    {"Map(11)", 10, 0, 33, 0, 0, {{"killGrenadeSoldier", 6}, {"complete25Wave", 1}}, false, 0, "MainMenu", 5000,
     "Achievement is Null20"},
    {"Map(12)", 11, 1, 22, 0, 0, {{"killBlewMan", 4}, {"killGrenadeSoldier", 3}}, true, 0, "MainMenu", 0, nullptr},
};

std::string readText(const std::string& path) {
    std::ifstream in(path);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// A game that has won every level before this one (levels 0 to 10 at most: the endless level is
// won by entering it); the last level also needs the 25-wave achievement's notice.
void seedSavedGame(int index) {
    platform::Prefs::setString("New Game", "1");
    platform::Prefs::setInt("completeHowToPlay", 1);
    platform::Prefs::setInt("completeHowToPlay_1", 1);
    std::vector<int> marks(13, 0);
    for (int i = 0; i < index; ++i) marks[static_cast<std::size_t>(i)] = 1;
    platform::PrefArray::setIntArray("missionComplete", marks);
    if (index == 11) {
        std::vector<int> notices(21, 0);
        notices[20] = 1;
        platform::PrefArray::setIntArray("noticeAppear", notices);
    }
}

// The main menu opens on the furthest open level unwon among 1 to 10; the first and the last level
// are paged to. Then the level's own script.
std::string roadScript(const Road& r) {
    std::string s = "# the main menu opens on the level list\nwait 30\n";
    const std::string arrows = "tap UI/SelectWave0Script/waveTitle/";
    if (r.index == 0) s += arrows + "leftArrow\nwait 5\n";
    if (r.index == 11)
        for (int i = 0; i < 11; ++i) s += arrows + "rightArrow\nwait 5\n";
    s += "tap UI/SelectWave0Script/waves/wavesButton_" + std::to_string(r.index) + "/Entry\n";
    s += "wait " + std::to_string(kEntryToLevel) + "\n";
    return s + readText(scripted_level::scriptFile(r.scene));
}

std::string joined(const std::vector<int>& v) {
    std::string out;
    for (int x : v) out += (out.empty() ? "" : "|") + std::to_string(x);
    return out;
}

struct Frame {
    map_run::HudFrame hud;
    int level = -1;  // the hub's level index
    int step = -1;
    bool bulletTime = false;
    int exploded = 0;
    bool winShown = false;
};

class CampaignLevel : public map_run::MapRun<Frame>, public ::testing::WithParamInterface<Road> {
protected:
    Frame sample() {
        Frame f;
        f.hud = map_run::hudFrame();
        f.level = game::MessageCenter::Instance().CurLevel();
        if (auto* level = platform::findFirst<game::Level>()) f.step = level->stepIndex;
        if (auto* bt = platform::findFirst<game::BulletTimeManager>()) f.bulletTime = bt->IsTriggering();
        for (auto* prop : platform::findAll<game::Explosive>()) f.exploded += prop->Exploded() ? 1 : 0;
        if (platform::GameObject* win = platform::GameObject::find(kWin)) f.winShown = win->activeInHierarchy();
        return f;
    }

    void playScript(const std::string& path) {
        scripted_level::playScript(tw, path, [this] {
            frames.push_back(sample());
            if (frames.back().winShown) winLabels = scripted_level::resultLabels(kWin);
        });
    }

    // The score the road's win screen shows.
    static int score(const Road& r) { return r.steps ? 100 * r.kills : 0; }

    // What the level did, frame by frame, and its win screen; `fromList`: entered from the level list.
    void expectPlayed(const Road& r, bool fromList) {
        ASSERT_FALSE(frames.empty());
        EXPECT_EQ(firstFrame([](const Frame& f) { return f.hud.uiStatus == InGameUIMain::UI_LOSS; }), -1);
        const auto wins =
            map_run::spans<Frame>(frames, [](const Frame& f) { return f.hud.uiStatus == InGameUIMain::UI_WIN; });
        if (r.steps == 0) {
            EXPECT_TRUE(wins.empty());
        } else {
            // Won once, every step passed.
            ASSERT_EQ(wins.size(), 1u);
            EXPECT_EQ(at(wins[0].first).step, r.steps);
            EXPECT_EQ(at(wins[0].first).exploded, r.explosions);
            EXPECT_EQ(at(wins[0].first).level, r.index);
            // The win screen: kills at 100, no head shot, the coins' pay.
            const std::string total = std::to_string(score(r));
            const Labels results{{"coinNum", std::to_string(r.coins)}, {"getCash", std::to_string(r.cash)},
                                 {"headShotNum", "0"},                 {"headshotBonus", "0"},
                                 {"killEmyNum", std::to_string(r.kills)}, {"emyKilledScore", total},
                                 {"headshotNum2", "0"},                {"headshotScore", "0"},
                                 {"totalScore", total},                {"totalMoney", std::to_string(r.cash)}};
            EXPECT_EQ(winLabels, results);
        }
        EXPECT_EQ(firstFrame([](const Frame& f) { return f.bulletTime; }) != -1, r.bulletTime);
        EXPECT_EQ(frames.back().hud.scene, r.end);
        if (r.error && !fromList) tw.expectLog(platform::LogLevel::Error, r.error);
        expectNoWarnings();
    }

    // The saved best scores and wins: `won` the levels won before, and this one.
    static std::vector<int> marksAfter(const Road& r, int won) {
        std::vector<int> marks(13, 0);
        for (int i = 0; i < won; ++i) marks[static_cast<std::size_t>(i)] = 1;
        marks[static_cast<std::size_t>(r.index)] = 1;
        return marks;
    }
    static std::vector<int> scoresAfter(const Road& r) {
        std::vector<int> scores(13, 0);
        scores[static_cast<std::size_t>(r.index)] = score(r);
        return scores;
    }
    static std::map<std::string, int> countersOf(const Road& r) {
        std::map<std::string, int> counters = r.counters;
        counters["enemyKilled"] = r.kills;
        return counters;
    }

    Labels winLabels;
};

TEST_P(CampaignLevel, WonByItsScriptFromTheLevelList) {
    const Road& r = GetParam();
    const std::string script = (fs::path(::testing::TempDir()) / ("road_" + std::to_string(::getpid()) + "_" +
                                                                    std::to_string(r.index) + ".txt")).string();
    std::ofstream(script) << roadScript(r);

    // --- in this process: the level list, the level, the results ---
    scripted_level::openContent(tw);
    scripted_level::writeFirstRunDefaults(tw);
    seedSavedGame(r.index);
    purseBefore = platform::Prefs::getFloat("currentMoney");
    ASSERT_TRUE(tw.world().loadSceneNow("MainMenu"));
    playScript(script);
    expectPlayed(r, true);
    EXPECT_EQ(platform::PrefArray::getIntArray("missionComplete"), marksAfter(r, r.index));
    EXPECT_EQ(platform::PrefArray::getIntArray("highScore"), scoresAfter(r));
    EXPECT_FLOAT_EQ(platform::Prefs::getFloat("currentMoney"), purseBefore + static_cast<float>(r.cash + r.reward));
    scripted_level::expectSavedCounters(countersOf(r));

    // --- the game binary on a preferences file of its own: the same road, the same saves ---
    const fs::path dir = fs::path(::testing::TempDir()) / ("campaign_" + std::to_string(::getpid()) + "_" +
                                                            std::to_string(r.index));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string prefs = (dir / "prefs.sqlite").string();
    const auto defaults = game_process::run(dir, {"--scene", "Database", "--frames", "2", "--prefs", prefs});
    ASSERT_EQ(defaults.status, 0) << defaults.err;
    game_process::seedPrefs(prefs, [&] { seedSavedGame(r.index); });
    const auto run = game_process::run(dir, {"--scene", "MainMenu", "--script", script, "--prefs", prefs});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    auto saved = game_process::savedPrefs(prefs);
    EXPECT_EQ(saved["missionComplete"], "string " + joined(marksAfter(r, r.index)));
    EXPECT_EQ(saved["highScore"], "string " + joined(scoresAfter(r)));
    EXPECT_EQ(saved["currentMoney"], "float " + std::to_string(2500 + r.cash + r.reward));
    for (const auto& [key, value] : countersOf(r)) EXPECT_EQ(saved[key], "int " + std::to_string(value)) << key;
    fs::remove_all(dir);
    fs::remove(script);
}

// Started straight in the level; the endless level has its own run (Map11RunTest.cpp).
class CampaignLevelInScene : public CampaignLevel {};

TEST_P(CampaignLevelInScene, WonByItsScript) {
    const Road& r = GetParam();
    enter(r.scene, r.index);
    playScript(scripted_level::scriptFile(r.scene));
    expectPlayed(r, false);
    EXPECT_EQ(platform::PrefArray::getIntArray("missionComplete"), marksAfter(r, 0));
    EXPECT_EQ(platform::PrefArray::getIntArray("highScore"), scoresAfter(r));
    EXPECT_FLOAT_EQ(platform::Prefs::getFloat("currentMoney"), purseBefore + static_cast<float>(r.cash));
    scripted_level::expectSavedCounters(countersOf(r));
}

std::string roadName(const ::testing::TestParamInfo<Road>& info) {
    std::string name;
    for (const char* c = info.param.scene; *c; ++c)
        if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
    return name;
}

std::vector<Road> winnable() {
    std::vector<Road> out;
    for (const Road& r : kRoads)
        if (r.steps > 0) out.push_back(r);
    return out;
}

INSTANTIATE_TEST_SUITE_P(Roads, CampaignLevel, ::testing::ValuesIn(kRoads), roadName);
INSTANTIATE_TEST_SUITE_P(Roads, CampaignLevelInScene, ::testing::ValuesIn(winnable()), roadName);

}  // namespace
