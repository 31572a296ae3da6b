// Plays the third level scene from its input script: gun soldiers from a fixed and a
// trigger-released point kill the player, the loss screen's retry resets the level in place, the
// player is killed again and the loss screen's quit leaves through the loading scene.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "../../app/Game.h"
#include "../../app/Script.h"
#include "ScriptedLevel.h"
#include "support/FixtureContent.h"
#include "combat/Bullet.h"
#include "combat/GunSoldier.h"
#include "combat/Player.h"
#include "core/UIDatabaseScript.h"
#include "frontend/SelectWaveScript.h"
#include "level/InGameUIMain.h"
#include "level/MessageCenter.h"
#include "level/Mission.h"
#include "level/PlayerSpawnPoint.h"
#include "level/SpawnPoint.h"
#include "platform/Content.h"
#include "platform/GameObject.h"
#include "platform/PrefArray.h"
#include "platform/Prefs.h"
#include "platform/Time.h"
#include "platform/World.h"
#include "platform/ui/Label.h"
#include "support/TestWorld.h"

namespace {

using platform::GameObject;

constexpr int kLevelIndex = 3;  // as the level list would set it on entry
const char* const kLoss = "InGameUI/Camera/Anchor/Loss";

// One soldier as the test sees it: its kind, health and position.
struct Soldier {
    std::string name;
    float hp = 0.0f;
    platform::Vector3 pos{0.0f};
};

struct Frame {
    std::string scene;
    std::vector<Soldier> soldiers;
    int bullets = 0;
    std::map<std::string, bool> pointDone;  // spawn point object name -> completed
    bool killAllDone = false;
    bool killGunDone = false;
    bool killGunStarted = false;
    int killGunCount = 0;
    bool lossShown = false;
    int uiStatus = -1;
    float playerHp = 0.0f;
    float playerMaxHp = 0.0f;
    bool playerDead = false;
    platform::Vector3 playerPos{0.0f};
    int savedKills = -1;

    // The health of the first soldier of that kind; none out reads as -1000.
    float hp(const std::string& name) const {
        for (const Soldier& s : soldiers)
            if (s.name == name) return s.hp;
        return -1000.0f;
    }
    int count(const std::string& name) const {
        return static_cast<int>(std::count_if(soldiers.begin(), soldiers.end(),
                                              [&](const Soldier& s) { return s.name == name; }));
    }
};

class Level3RunTest : public ::testing::Test {
protected:
    void SetUp() override {
        scripted_level::openContent(tw, testing_support::fixtureContentDir());
        scripted_level::writeFirstRunDefaults(tw);
        // The menu walkthrough is done, so quitting takes the quit road itself.
        platform::Prefs::setInt("completeHowToPlay", 1);
        game::SelectWaveScript::gameFailed = false;
        game::MessageCenter::Instance().CurLevel(kLevelIndex);
        ASSERT_TRUE(tw.world().loadSceneNow("Level3"));
        if (auto* spawn = platform::findFirst<game::PlayerSpawnPoint>()) spawnPoint = spawn->Point();
    }

    void play() {
        scripted_level::playScript(tw, testing_support::fixtureScript("Level3"), [this] {
            frames.push_back(sample());
            // The labels as each showing of the loss screen last read.
            const bool wasShown = frames.size() > 1 && frames[frames.size() - 2].lossShown;
            if (frames.back().lossShown && !wasShown) lossLabels.emplace_back();
            if (frames.back().lossShown) lossLabels.back() = labels();
        });
    }

    Frame sample() {
        Frame f;
        f.scene = tw.world().sceneName();
        for (game::GunSoldier* g : platform::findAll<game::GunSoldier>())
            f.soldiers.push_back({g->name, g->CurHP(), g->transform().position()});
        f.bullets = static_cast<int>(platform::findAll<game::Bullet>().size());
        for (const char* n : {"GunPoint", "HeavyPoint", "GatePoint"})
            if (GameObject* o = GameObject::find(n))
                if (auto* sp = o->getComponent<game::SpawnPoint>()) f.pointDone[n] = sp->IsCompleted();
        if (auto* g = platform::findFirst<game::KillAllEnemy>()) f.killAllDone = g->IsCompleted();
        if (auto* g = platform::findFirst<game::KillEnemyInTime>()) {
            f.killGunDone = g->IsCompleted();
            f.killGunStarted = g->started;
            f.killGunCount = g->curNum;
        }
        if (GameObject* loss = GameObject::find(kLoss)) f.lossShown = loss->activeInHierarchy();
        if (auto* hud = platform::findFirst<game::InGameUIMain>()) f.uiStatus = hud->GetUIStatus();
        if (game::Player* p = platform::findFirst<game::Player>()) {
            f.playerHp = p->CurHP();
            f.playerMaxHp = p->HP;
            f.playerDead = p->IsDead();
            f.playerPos = p->transform().position();
        }
        f.savedKills = platform::Prefs::getInt("enemyKilled", -1);
        return f;
    }

    static std::map<std::string, std::string> labels() { return scripted_level::resultLabels(kLoss); }

    int firstFrame(const std::function<bool(const Frame&)>& pred, int from = 0) const {
        return scripted_level::firstFrame(frames, pred, from);
    }

    const Frame& at(int i) const { return frames.at(static_cast<std::size_t>(i)); }

    // Which soldiers are out, by kind and position, in the first frame after `from` with `n` of them.
    std::vector<std::tuple<std::string, float, float>> released(int from, std::size_t n) const {
        const int i = firstFrame([&](const Frame& f) { return f.soldiers.size() == n; }, from);
        std::vector<std::tuple<std::string, float, float>> out;
        if (i < 0) return out;
        for (const Soldier& s : at(i).soldiers) out.emplace_back(s.name, s.pos.x, s.pos.z);
        std::sort(out.begin(), out.end());
        return out;
    }

    testing_support::TestWorld tw;
    platform::Vector3 spawnPoint{0.0f};
    std::vector<Frame> frames;
    std::vector<std::map<std::string, std::string>> lossLabels;
};

TEST_F(Level3RunTest, KilledTwiceRetryResetsTheLevelInPlaceAndQuitLeavesThroughLoading) {
    const float purseBefore = platform::Prefs::getFloat("currentMoney");
    play();
    ASSERT_FALSE(frames.empty());

    // --- first attempt: the fixed points release at the start, the gate's point on the road ---
    const int start = firstFrame([](const Frame& f) { return !f.soldiers.empty(); });
    ASSERT_GE(start, 0);
    EXPECT_EQ(at(start).count("GunSoldier"), 1);
    EXPECT_EQ(at(start).count("HeavyGunSoldier"), 1);
    EXPECT_TRUE(at(start).killGunStarted);
    EXPECT_FALSE(at(start).pointDone.at("GatePoint"));
    const int gate = firstFrame([](const Frame& f) { return f.count("HeavyGunSoldier") == 2; });
    ASSERT_GT(gate, start);
    EXPECT_GT(at(gate).playerPos.z, 3.0f);
    EXPECT_LT(at(gate - 1).playerPos.z, 4.0f);

    // The player shoots the gun soldier down (in the head) before the heavy soldiers kill him.
    // (A copy reads its health from its first update on.)
    const int firstUp = firstFrame([](const Frame& f) { return f.hp("GunSoldier") > 0.0f; }, start);
    ASSERT_GE(firstUp, start);
    EXPECT_LE(firstUp - start, 1);
    const int gunDead = firstFrame([](const Frame& f) { return f.count("GunSoldier") == 1 && f.hp("GunSoldier") <= 0.0f; }, firstUp);
    const int death = firstFrame([](const Frame& f) { return f.playerDead; });
    ASSERT_GT(gunDead, gate);
    ASSERT_GT(death, gunDead);
    EXPECT_LE(at(death).playerHp, 0.0f);
    EXPECT_EQ(at(death).killGunCount, 1) << "the kill-in-time goal counted the gun soldier";
    EXPECT_FALSE(at(death).killAllDone);
    EXPECT_EQ(at(death - 1).savedKills, 0);
    EXPECT_EQ(at(death).savedKills, 1) << "a loss saves the counters at once";

    // One loss screen per attempt, after the lag (0.5 s) and the loss orbit (3 s); it stays up
    // until its retry button is tapped.
    const int loss1 = firstFrame([](const Frame& f) { return f.lossShown; });
    ASSERT_GT(loss1, death);
    EXPECT_NEAR(loss1 - death, 210, 3);
    EXPECT_EQ(at(loss1).uiStatus, game::InGameUIMain::UI_LOSS);
    const int retry = firstFrame([](const Frame& f) { return !f.lossShown; }, loss1);
    ASSERT_GT(retry, loss1);
    for (int i = death; i < loss1; ++i) ASSERT_FALSE(at(i).lossShown) << i;

    // --- the retry, in the frame of the tap: battle cleared, points and goals reset, player back ---
    const Frame& r = at(retry);
    EXPECT_TRUE(r.soldiers.empty());
    EXPECT_EQ(r.bullets, 0);
    for (const auto& [name, done] : r.pointDone) EXPECT_FALSE(done) << name;
    EXPECT_EQ(r.pointDone.size(), 3u);
    EXPECT_FALSE(r.killAllDone);
    EXPECT_FALSE(r.killGunDone);
    EXPECT_FALSE(r.killGunStarted) << "the goals wait for the first hint to close";
    EXPECT_EQ(r.killGunCount, 0);
    EXPECT_EQ(r.uiStatus, game::InGameUIMain::UI_INGAME);
    EXPECT_FALSE(r.playerDead);
    EXPECT_FLOAT_EQ(r.playerHp, r.playerMaxHp);
    EXPECT_NEAR(r.playerPos.x, spawnPoint.x, 0.01f);
    EXPECT_NEAR(r.playerPos.z, spawnPoint.z, 0.01f);
    EXPECT_NEAR(r.playerPos.y, spawnPoint.y, 0.2f);

    // The goals start again and the same soldiers are released again, at full health; the gate's
    // point waits for the player again.
    const int restart = firstFrame([](const Frame& f) { return !f.soldiers.empty(); }, retry);
    ASSERT_GT(restart, retry);
    EXPECT_LE(restart - retry, 3);
    EXPECT_TRUE(at(restart).killGunStarted);
    EXPECT_FALSE(at(restart).killGunDone);
    EXPECT_TRUE(at(restart).pointDone.at("GunPoint"));
    EXPECT_TRUE(at(restart).pointDone.at("HeavyPoint"));
    EXPECT_FALSE(at(restart).pointDone.at("GatePoint"));
    EXPECT_EQ(released(restart, 2), released(start, 2));
    EXPECT_EQ(released(restart, 3), released(start, 3));
    ASSERT_EQ(released(restart, 3).size(), 3u);
    const int againUp = firstFrame([](const Frame& f) { return f.hp("GunSoldier") > 0.0f; }, restart);
    ASSERT_GE(againUp, restart);
    EXPECT_LE(againUp - restart, 1);
    for (int i : {firstUp, againUp})
        for (const Soldier& s : at(i).soldiers) EXPECT_FLOAT_EQ(s.hp, 90.0f) << s.name << " in frame " << i;
    const int gate2 = firstFrame([](const Frame& f) { return f.count("HeavyGunSoldier") == 2; }, restart);
    ASSERT_GT(gate2, restart);
    EXPECT_GT(at(gate2).playerPos.z, 3.0f);
    EXPECT_LT(at(gate2 - 1).playerPos.z, 4.0f);
    EXPECT_TRUE(at(gate2).pointDone.at("GatePoint"));

    // --- second attempt: killed again, one more loss screen, then quit ---
    const int death2 = firstFrame([](const Frame& f) { return f.playerDead; }, retry);
    ASSERT_GT(death2, gate2);
    const int loss2 = firstFrame([](const Frame& f) { return f.lossShown; }, retry);
    ASSERT_GT(loss2, death2);
    EXPECT_NEAR(loss2 - death2, 210, 3);
    int showings = 0;
    for (std::size_t i = 1; i < frames.size(); ++i) showings += frames[i].lossShown && !frames[i - 1].lossShown;
    EXPECT_EQ(showings, 2) << "one loss screen per attempt";

    // Each loss screen shows its own attempt only: a head-shot kill first, a body kill after the retry.
    ASSERT_EQ(lossLabels.size(), 2u);
    const std::map<std::string, std::string> first{
        {"coinNum", "0"},        {"getCash", "0"},          {"headShotNum", "1"},  {"headshotBonus", "10"},
        {"killEmyNum", "1"},     {"emyKilledScore", "100"}, {"headshotNum2", "1"}, {"headshotScore", "100"},
        {"totalScore", "200"},   {"totalMoney", "10"}};
    const std::map<std::string, std::string> second{
        {"coinNum", "0"},        {"getCash", "0"},          {"headShotNum", "0"},  {"headshotBonus", "0"},
        {"killEmyNum", "1"},     {"emyKilledScore", "100"}, {"headshotNum2", "0"}, {"headshotScore", "0"},
        {"totalScore", "100"},   {"totalMoney", "0"}};
    EXPECT_EQ(lossLabels[0], first);
    EXPECT_EQ(lossLabels[1], second);

    // The quit: the loading screen for its 4 s, then the main menu.
    const int loading = firstFrame([](const Frame& f) { return f.scene == "Loading"; });
    ASSERT_GT(loading, loss2);
    EXPECT_EQ(at(loading - 1).scene, "Level3");
    EXPECT_TRUE(at(loading - 1).lossShown) << "the quit is tapped on the loss screen";
    const int menu = firstFrame([](const Frame& f) { return f.scene == "MainMenu"; }, loading);
    ASSERT_GT(menu, loading);
    EXPECT_NEAR(menu - loading, 241, 1) << "4 s of frames at 60 a second";
    for (int i = loading; i < menu; ++i) ASSERT_EQ(at(i).scene, "Loading") << i;
    EXPECT_EQ(frames.back().scene, "MainMenu");
    for (int i = 0; i < loading; ++i) ASSERT_EQ(at(i).scene, "Level3") << i;
    EXPECT_EQ(game::UIDatabaseScript::getEnterSceneName(), "MainMenu");
    EXPECT_TRUE(game::SelectWaveScript::gameFailed);
    EXPECT_FLOAT_EQ(platform::Time::timeScale(), 1.0f);

    // --- the saved preferences: the head-shot bonus of the first loss, the counters of both
    // attempts, the best of the two totals as the level's high score, no level marked won ---
    EXPECT_FLOAT_EQ(platform::Prefs::getFloat("currentMoney"), purseBefore + 10.0f);
    scripted_level::expectSavedCounters({{"enemyKilled", 2}, {"headShot", 1}});
    std::vector<int> highScore(13, 0);
    highScore[kLevelIndex] = 200;
    EXPECT_EQ(platform::PrefArray::getIntArray("highScore"), highScore);
    EXPECT_EQ(platform::PrefArray::getIntArray("missionComplete"), std::vector<int>(13, 0));
}

}  // namespace
