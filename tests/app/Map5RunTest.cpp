// Plays the time-bomb level "Map(5)" from its input script: the bombs are armed when the goals
// start, each is defused by standing at it, a hit while defusing empties the bar, the squad comes
// in order and the ambush is released on the way, and the countdown stops at the last kill.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "MapRunFixture.h"
#include "ScriptedLevel.h"
#include "combat/Enemy.h"
#include "combat/Player.h"
#include "level/Level.h"
#include "level/Radar.h"
#include "level/TimeBomb.h"
#include "platform/GameObject.h"
#include "platform/PrefArray.h"
#include "platform/Prefs.h"
#include "platform/ui/Slider.h"

namespace {

using game::InGameUIMain;

constexpr int kLevelIndex = 4;
constexpr int kBombs = 3;
const float kBombZ[kBombs] = {12.0f, 26.0f, 40.0f};
const char* const kWin = "InGameUI/Camera/Anchor/Win";

struct Frame {
    map_run::HudFrame hud;
    bool armed[kBombs] = {};
    bool defused[kBombs] = {};
    int markers = 0;
    bool barShown = false;
    float bar = 0.0f;
    std::string bombLine;
    std::string killLine;
    std::string timer;
    float playerZ = 0.0f;
    float playerHp = 0.0f;
    int step = -1;
    bool winShown = false;
};

class Map5RunTest : public map_run::MapRun<Frame> {
protected:
    void SetUp() override { enter("Map(5)", kLevelIndex); }

    Frame sample() {
        Frame f;
        f.hud = map_run::hudFrame();
        for (int i = 0; i < kBombs; ++i)
            if (platform::GameObject* o = platform::GameObject::find("Bombs/TimeBomb" + std::to_string(i + 1))) {
                f.armed[i] = true;
                f.defused[i] = o->getComponent<game::TimeBomb>()->triggered;
            }
        if (auto* radar = platform::findFirst<game::Radar>()) f.markers = static_cast<int>(radar->NoticePointCount());
        if (platform::GameObject* bar = platform::GameObject::find("InGameUI/Camera/Anchor/InGame/RBBar")) {
            f.barShown = true;
            f.bar = bar->getComponent<platform::ui::Slider>()->value();
        }
        f.bombLine = map_run::missionLine("TimeBomb");
        f.killLine = map_run::missionLine("None");
        f.timer = map_run::labelText("InGameUI/Camera/Anchor/Timer/Label");
        if (game::Player* p = platform::findFirst<game::Player>()) {
            f.playerZ = p->transform().position().z;
            f.playerHp = p->CurHP();
        }
        if (auto* level = platform::findFirst<game::Level>()) f.step = level->stepIndex;
        if (platform::GameObject* win = platform::GameObject::find(kWin)) f.winShown = win->activeInHierarchy();
        return f;
    }

    bool atBomb(const Frame& f, int i) const { return std::abs(f.playerZ - kBombZ[i]) < 1.5f; }

    std::map<std::string, std::string> winLabels;
    std::set<std::uint64_t> seen;
    std::vector<std::string> births;  // enemy kinds in the order they were first listed
    std::vector<int> birthFrames;
};

TEST_F(Map5RunTest, ThreeBombsDefusedByStandingAtThemAHitEmptiesTheBar) {
    scripted_level::play(tw, "Map(5)", [this] {
        frames.push_back(sample());
        for (const auto& e : game::MessageCenter::Instance().enemies)
            if (e && seen.insert(e.id()).second) {
                births.push_back(e->name);
                birthFrames.push_back(static_cast<int>(frames.size()) - 1);
            }
        if (frames.back().winShown) winLabels = scripted_level::resultLabels(kWin);
    });
    ASSERT_FALSE(frames.empty());

    // --- the goals start with the first hint closed: bombs armed and marked, countdown, squad ---
    const int armed = firstFrame([](const Frame& f) { return f.armed[0]; });
    ASSERT_GT(armed, 0);
    for (int i = 0; i < kBombs; ++i) EXPECT_TRUE(at(armed).armed[i]);
    EXPECT_EQ(at(armed).markers, kBombs);
    EXPECT_EQ(at(armed).bombLine, "0/3");
    EXPECT_EQ(at(armed).killLine, "0/5");
    EXPECT_EQ(at(armed).timer, "2:00");
    // The squad comes in its order, then the ambush's two (in the order its draws made).
    EXPECT_EQ(births, (std::vector<std::string>{"GunSoldier", "CloseSoldier", "GunSoldier", "GrenadeSoldier", "GunSoldier"}));
    ASSERT_EQ(birthFrames.size(), 5u);
    const int ambush = birthFrames[3];
    EXPECT_GT(at(ambush).playerZ, 19.0f) << "released by crossing the line at z 20";
    EXPECT_LT(at(ambush - 1).playerZ, 21.0f);

    // --- each bomb: defused by standing at it, its marker taken off, the line counting up ---
    int from = armed;
    for (int i = 0; i < kBombs; ++i) {
        SCOPED_TRACE(testing::Message() << "bomb " << i + 1);
        const int done = firstFrame([i](const Frame& f) { return f.defused[i]; }, from);
        ASSERT_GT(done, from);
        EXPECT_TRUE(atBomb(at(done), i));
        EXPECT_EQ(at(done).bombLine, std::to_string(i + 1) + "/3");
        EXPECT_EQ(at(done).markers, kBombs - i - 1);
        EXPECT_FALSE(at(done).barShown) << "a full bar goes";
        // The bar filled while he stood there, over the bomb's 3 s at least (his arrival counted from
        // the edge of the volume).
        const int in = firstFrame([this, i](const Frame& f) { return atBomb(f, i); }, from);
        EXPECT_GE(done - in, 175);
        EXPECT_GT(at(done - 1).bar, 0.95f);
        from = done;
    }

    // --- at the third bomb the gunner's hits empty the bar, until he is down ---
    const int in3 = firstFrame([this](const Frame& f) { return atBomb(f, 2); });
    const int done3 = firstFrame([](const Frame& f) { return f.defused[2]; });
    int resets = 0;
    for (int i = in3 + 1; i < done3; ++i)
        if (at(i).playerHp < at(i - 1).playerHp) {
            ++resets;
            EXPECT_LT(at(i).bar, at(i - 1).bar) << "frame " << i;
        }
    EXPECT_GE(resets, 1);
    EXPECT_EQ(at(done3).hud.kills, 5) << "the gunner went down before the last bomb";

    // --- the countdown stops at the fifth kill, long before its end; the level is won ---
    const int fifth = firstFrame([](const Frame& f) { return f.hud.kills == 5; });
    EXPECT_EQ(at(fifth).killLine, "5/5");
    EXPECT_NE(at(fifth).timer, "0:00");
    for (int i = fifth + 1; i < done3; ++i) ASSERT_EQ(at(i).timer, at(fifth).timer) << i;
    const int won = firstFrame([](const Frame& f) { return f.step == 1; });
    EXPECT_EQ(won, done3) << "defused in the frame's physics step, the step moves on in its update";
    const int win = firstFrame([](const Frame& f) { return f.winShown; });
    EXPECT_NEAR(win - won, 240, 3);
    const std::map<std::string, std::string> results{
        {"coinNum", "0"},      {"getCash", "0"},          {"headShotNum", "0"},  {"headshotBonus", "0"},
        {"killEmyNum", "5"},   {"emyKilledScore", "500"}, {"headshotNum2", "0"}, {"headshotScore", "0"},
        {"totalScore", "500"}, {"totalMoney", "0"}};
    EXPECT_EQ(winLabels, results);

    // --- continue, and what was saved ---
    EXPECT_EQ(frames.back().hud.scene, "MainMenu");
    scripted_level::expectSavedCounters({{"enemyKilled", 5}, {"bombRemoved", 3}, {"killGrenadeSoldier", 1}});
    std::vector<int> marks(13, 0), scores(13, 0);
    marks[kLevelIndex] = 1;
    scores[kLevelIndex] = 500;
    EXPECT_EQ(platform::PrefArray::getIntArray("missionComplete"), marks);
    EXPECT_EQ(platform::PrefArray::getIntArray("highScore"), scores);
    EXPECT_FLOAT_EQ(platform::Prefs::getFloat("currentMoney"), purseBefore);
    expectNoWarnings();
}

}  // namespace
