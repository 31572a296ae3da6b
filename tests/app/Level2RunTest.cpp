// Plays the second level scene from its input script: a fixed and a triggered spawn point release
// a gun and a melee soldier, the player shoots both down and the level is won.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "../../app/Game.h"
#include "../../app/Script.h"
#include "ScriptedLevel.h"
#include "support/FixtureContent.h"
#include "combat/CloseSoldier.h"
#include "combat/GunSoldier.h"
#include "combat/Player.h"
#include "level/InGameUIMain.h"
#include "level/Mission.h"
#include "level/SpawnPoint.h"
#include "level/WinUI.h"
#include "platform/Content.h"
#include "platform/GameObject.h"
#include "platform/PrefArray.h"
#include "platform/Prefs.h"
#include "platform/World.h"
#include "platform/ui/Label.h"
#include "support/TestWorld.h"

namespace {

using platform::GameObject;

struct Frame {
    int gunSoldiers = 0;
    int meleeSoldiers = 0;
    float gunHp = -1.0f;
    float meleeHp = -1.0f;
    platform::Vector3 meleePos{0.0f};
    bool gunPointDone = false;
    bool meleePointDone = false;
    bool goalDone = false;
    bool winShown = false;
    float playerHp = 0.0f;
    platform::Vector3 playerPos{0.0f};
};

class Level2RunTest : public ::testing::Test {
protected:
    void SetUp() override {
        scripted_level::openContent(tw, testing_support::fixtureContentDir());
        scripted_level::writeFirstRunDefaults(tw);
        ASSERT_TRUE(tw.world().loadSceneNow("Level2"));
    }

    void play() {
        scripted_level::playScript(tw, testing_support::fixtureScript("Level2"), [this] {
            frames.push_back(sample());
            lastLabels = labels();
        });
    }

    static game::SpawnPoint* point(const std::string& name) {
        GameObject* o = GameObject::find(name);
        return o ? o->getComponent<game::SpawnPoint>() : nullptr;
    }

    Frame sample() {
        Frame f;
        for (game::GunSoldier* g : platform::findAll<game::GunSoldier>()) {
            ++f.gunSoldiers;
            f.gunHp = g->CurHP();
        }
        for (game::CloseSoldier* c : platform::findAll<game::CloseSoldier>()) {
            ++f.meleeSoldiers;
            f.meleeHp = c->CurHP();
            f.meleePos = c->transform().position();
        }
        if (game::SpawnPoint* p = point("GunPoint")) f.gunPointDone = p->IsCompleted();
        if (game::SpawnPoint* p = point("MeleePoint")) f.meleePointDone = p->IsCompleted();
        if (auto* goal = platform::findFirst<game::KillAllEnemy>()) f.goalDone = goal->IsCompleted();
        if (GameObject* win = GameObject::find("InGameUI/Camera/Anchor/Win")) f.winShown = win->activeInHierarchy();
        if (game::Player* p = platform::findFirst<game::Player>()) {
            f.playerHp = p->CurHP();
            f.playerPos = p->transform().position();
        }
        return f;
    }

    static std::map<std::string, std::string> labels() {
        return scripted_level::resultLabels("InGameUI/Camera/Anchor/Win");
    }

    int firstFrame(const std::function<bool(const Frame&)>& pred, int from = 0) const {
        return scripted_level::firstFrame(frames, pred, from);
    }

    testing_support::TestWorld tw;
    std::vector<Frame> frames;
    std::map<std::string, std::string> lastLabels;
};

TEST_F(Level2RunTest, BothSpawnPointsAreClearedTheGoalCompletesAndTheWinScreenPaysOnce) {
    const float purseBefore = platform::Prefs::getFloat("currentMoney");
    play();
    ASSERT_FALSE(frames.empty());

    // The fixed point releases its gun soldier when the goals start; the gate on the road
    // releases the melee soldier only once the player has walked into it.
    const int gunBorn = firstFrame([](const Frame& f) { return f.gunSoldiers == 1; });
    const int meleeBorn = firstFrame([](const Frame& f) { return f.meleeSoldiers == 1; });
    ASSERT_GE(gunBorn, 0);
    ASSERT_GT(meleeBorn, gunBorn);
    EXPECT_GT(frames[static_cast<std::size_t>(meleeBorn)].playerPos.z, 3.0f);
    EXPECT_LT(frames[static_cast<std::size_t>(meleeBorn - 1)].playerPos.z, 4.0f);
    EXPECT_FALSE(frames[static_cast<std::size_t>(meleeBorn - 1)].meleePointDone);
    for (const Frame& f : frames) ASSERT_LE(f.gunSoldiers + f.meleeSoldiers, 2) << "each point releases once";

    // Both are shot down and their bodies cleared; the kill-all goal completes only after that.
    // (A copy reads its health from its first update on.)
    const int gunUp = firstFrame([](const Frame& f) { return f.gunHp > 0.0f; });
    const int meleeUp = firstFrame([](const Frame& f) { return f.meleeHp > 0.0f; });
    ASSERT_GE(gunUp, gunBorn);
    ASSERT_GE(meleeUp, meleeBorn);
    const int gunDead = firstFrame([](const Frame& f) { return f.gunSoldiers == 1 && f.gunHp <= 0.0f; }, gunUp);
    const int meleeDead =
        firstFrame([](const Frame& f) { return f.meleeSoldiers == 1 && f.meleeHp <= 0.0f; }, meleeUp);
    ASSERT_GT(gunDead, gunBorn);
    ASSERT_GT(meleeDead, gunDead);
    const int goal = firstFrame([](const Frame& f) { return f.goalDone; });
    ASSERT_GT(goal, meleeDead);
    EXPECT_EQ(frames[static_cast<std::size_t>(goal)].gunSoldiers + frames[static_cast<std::size_t>(goal)].meleeSoldiers, 0);
    EXPECT_TRUE(frames[static_cast<std::size_t>(goal)].gunPointDone);
    EXPECT_TRUE(frames[static_cast<std::size_t>(goal)].meleePointDone);
    EXPECT_GT(frames.back().playerHp, 0.0f) << "the soldiers fought back but the player lives";
    EXPECT_LT(frames.back().playerHp, frames.front().playerHp) << "the gun soldier's shots reached the player";

    // The win screen comes after the lag (0.5 s) and the orbit (3 s), then shows the results:
    // two kills, one of the shots in the head.
    const int win = firstFrame([](const Frame& f) { return f.winShown; });
    ASSERT_GT(win, goal);
    EXPECT_NEAR(win - goal, 210, 3);
    EXPECT_TRUE(game::WinUI::isWinUI);
    const std::map<std::string, std::string> expected{
        {"coinNum", "0"},          {"getCash", "0"},        {"headShotNum", "1"},  {"headshotBonus", "10"},
        {"killEmyNum", "2"},       {"emyKilledScore", "200"}, {"headshotNum2", "1"}, {"headshotScore", "100"},
        {"totalScore", "300"},     {"totalMoney", "10"}};
    EXPECT_EQ(lastLabels, expected);

    // The head-shot bonus is banked once and the score recorded as the level's high score.
    EXPECT_FLOAT_EQ(platform::Prefs::getFloat("currentMoney"), purseBefore + 10.0f);
    EXPECT_EQ(platform::PrefArray::getIntArray("highScore").at(0), 300);

    // The lifetime counters of the run are saved: two kills, one of them a head shot; the melee
    // soldier falls to the hand gun (the second weapon), which has a kill counter of its own, the
    // gun soldier to the MP9, which has none. The level is marked won.
    scripted_level::expectSavedCounters({{"enemyKilled", 2}, {"headShot", 1}, {"markVIIKillEnemy", 1}});
    std::vector<int> won(13, 0);
    won[0] = 1;
    EXPECT_EQ(platform::PrefArray::getIntArray("missionComplete"), won);
    std::vector<int> best(13, 0);
    best[0] = 300;
    EXPECT_EQ(platform::PrefArray::getIntArray("highScore"), best) << "only the level played has a high score";
}

}  // namespace
