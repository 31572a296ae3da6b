// Waves: release pacing under caps, the end of a wave, level scaling with the speed bonus that
// survives bullet time, the finite and endless wave goals, stopping on retry and failure, bad data.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "WaveManagerFixture.h"
#include "core/UIDatabaseScript.h"
#include "platform/Random.h"

using namespace wave_testing;
using game::CompleteWave;
using game::CompleteWaveInfinite;
using game::WaveManager;

namespace {

// Drives the wave manager, alone or through a goal, in a world stepped with chosen frame lengths.
// The manager needs Init and then WaveStart before it releases anything; a goal's Init does both.
// Waves has to be built before a goal's first frame, since the goal takes the number of waves from
// the manager then. Births and wave ends are read from `calls`, living enemies from the world, and
// bodies stay until a test clears them, which is what lets a wave end.
class WaveTest : public ::testing::Test {
protected:
    testing_support::TestWorld w;
    // A fixed seed gives every run the same random draws.
    void SetUp() override { platform::Random::seed(7); }

    // Builds a goal on an inactive object so that `startLevel` is in place before its first frame.
    // Only the endless goal has that field, hence the compile-time branch; for other goals the
    // argument has no effect. The frame has zero length, so no release timer moves on.
    template <typename Goal>
    Goal& goal(int startLevel = 0) {
        platform::GameObject& level = w.make("Level", nullptr, false);
        Goal& g = level.addComponent<Goal>();
        if constexpr (std::is_same_v<Goal, CompleteWaveInfinite>) g.startLevel = startLevel;
        level.setActive(true);
        w.step(1, 0.0);  // the goal's first frame takes the number of waves
        return g;
    }
};

TEST_F(WaveTest, AWaveReleasesInBatchesAndEndsOnceItsBodiesAreCleared) {
    // Three enemies, two a release, with the manager's default interval of 1 s: expect 2, then 1.
    Waves s(w, {{{{"A", 3}}, 2}});
    s.manager->Init();
    s.manager->WaveStart();
    w.step(1, 0.1);
    ASSERT_EQ(s.alive().size(), 2u) << "the first release comes in the next frame";
    std::set<std::pair<float, float>> at;
    for (auto* e : s.alive()) {
        const auto p = e->transform().position();
        at.insert({p.x, p.z});
        EXPECT_TRUE(std::any_of(s.ground.begin(), s.ground.end(), [&](const platform::Vector3& g) {
            return std::abs(g.x - p.x) < 1e-4f && std::abs(g.z - p.z) < 1e-4f;
        }));
    }
    EXPECT_EQ(at.size(), 2u) << "each at another position";
    // 0.9 s after the first release, just short of the interval; the two frames after that carry
    // it past 1 s.
    w.step(9, 0.1);
    EXPECT_EQ(s.alive().size(), 2u);
    w.step(2, 0.1);
    EXPECT_EQ(s.alive().size(), 3u);
    EXPECT_TRUE(s.manager->curWaveOver) << "it asked for 2 and got 1";
    w.step(20, 0.1);
    EXPECT_EQ(s.count("WaveEnd 0"), 0) << "the bodies are still listed";
    s.clearBodies();
    // The end is noticed in the frame after the last body has left the hub's list, not by the
    // clearing itself.
    w.step(1, 0.1);
    EXPECT_EQ(s.count("WaveEnd 0"), 1);
    EXPECT_EQ(s.manager->waveState, WaveManager::End);
    EXPECT_FLOAT_EQ(s.manager->spawnTimer, 0.0f);
    w.step(20, 0.1);
    EXPECT_EQ(s.count("WaveEnd 0"), 1);
}

TEST_F(WaveTest, TheAliveCapHoldsReleasesWithoutEndingTheWave) {
    // Six enemies, two a release, at most three in the scene. The second release is cut to one by
    // the cap, not by a lack of enemies, so it must not mark the wave as over.
    Waves s(w, {{{{"A", 6}}, 2, 3}});
    s.manager->Init();
    s.manager->WaveStart();
    w.step(1, 0.25);
    EXPECT_EQ(s.alive().size(), 2u);
    w.step(5, 0.25);
    EXPECT_EQ(s.alive().size(), 3u) << "one below the cap of 3";
    w.step(15, 0.25);
    EXPECT_EQ(s.alive().size(), 3u);
    EXPECT_FALSE(s.manager->curWaveOver);
    EXPECT_LE(s.manager->spawnTimer, 1.0f) << "the timer still resets every interval";
    s.alive().front()->Clear();
    // 1.5 s spans at least one interval, so the free place is filled: 3 births before, 4 now.
    w.step(6, 0.25);
    EXPECT_EQ(s.alive().size(), 3u) << "the next release has room for one";
    EXPECT_EQ(s.births(), 4);
}

TEST_F(WaveTest, UnsetCapsAndIntervalsResolveToTheLevelAndTheManager) {
    // The first wave leaves its limits at -1 and takes interval and release size from the manager
    // and the scene cap from the hub; the second sets all three itself.
    Waves s(w, {{{{"A", 1}}}, {{{"A", 1}}, 3, 5, 0.5f}});
    s.hub.maxEnemies = 7;
    s.manager->Init();
    s.manager->WaveStart();
    EXPECT_FLOAT_EQ(s.manager->spawnInterval, 1.0f);
    EXPECT_EQ(s.manager->maxEnemyNumInScene, 7);
    EXPECT_EQ(s.manager->maxSpawnNum, 2);
    // The timer starts full, which is why a wave's first release comes in the next frame instead
    // of one interval later.
    EXPECT_FLOAT_EQ(s.manager->spawnTimer, 1.0f);
    s.manager->NextWave();
    EXPECT_FLOAT_EQ(s.manager->spawnInterval, 0.5f);
    EXPECT_EQ(s.manager->maxEnemyNumInScene, 5);
    EXPECT_EQ(s.manager->maxSpawnNum, 3);
    EXPECT_EQ(s.manager->GetWaveNum(), 2);
}

TEST_F(WaveTest, EveryLevelBringsMoreStrongerTougherAndFasterEnemies) {
    struct Row {
        int level, released;
        float attack, hp, speed;
    };
    // The rows fit these rules: the number and the attack force grow by 2 times the base per level
    // (level 2: 1 to 5, 5 to 25), health by 1.5 times (100 to 400), and speed by 2 per level. At
    // level 7 speed would reach 17, but 13 is expected, so its growth is limited.
    for (const Row& r : {Row{0, 1, 5, 100, 3}, Row{2, 5, 25, 400, 7}, Row{7, 15, 75, 1150, 13}}) {
        SCOPED_TRACE(r.level);
        testing_support::TestWorld tw;
        // Twenty positions and a release size of 20 let even the 15 enemies of level 7 come out in
        // one release. The "B" entry checks that a count of 0 stays 0 at a higher level.
        Waves s(tw, {{{{"A", 1}, {"B", 0}}, 20}}, 20);
        s.hub.maxEnemies = 100;
        // The level is set before the wave starts, so it applies to the wave's enemies from the
        // first release.
        s.manager->UpdateLevel(r.level, 0);
        s.manager->Init();
        s.manager->WaveStart();
        tw.step(1, 0.25);
        tw.step(1, 0.25);  // the copies' first frame
        const auto enemies = s.alive();
        ASSERT_EQ(static_cast<int>(enemies.size()), r.released);
        EXPECT_EQ(s.count("EnemyBirth(A,false) in vision"), r.released);
        EXPECT_EQ(s.count("EnemyBirth(B,false) in vision"), 0);
        for (auto* e : enemies) {
            EXPECT_FLOAT_EQ(e->attackForce, r.attack);
            EXPECT_FLOAT_EQ(e->HP, r.hp);
            EXPECT_FLOAT_EQ(e->CurHP(), r.hp) << "the first frame took the scaled health";
            EXPECT_FLOAT_EQ(e->agent->speed, r.speed);
            // Facing the player (0, 0, 30) on the ground plane.
            platform::Vector3 to = *s.hub.playerPos - e->transform().position();
            to.y = 0.0f;
            EXPECT_NEAR(glm::dot(glm::normalize(to), e->transform().forward()), 1.0f, 1e-4f);
        }
        EXPECT_TRUE(s.manager->curWaveOver);
        tw.log().clear();
    }
}

TEST_F(WaveTest, TheSpeedBonusSurvivesBulletTime) {
    Waves s(w, {{{{"A", 1}}, 2}, {{{"A", 1}}, 2}});
    s.manager->UpdateLevel(2, 0);
    s.manager->Init();
    s.manager->WaveStart();
    w.step(1, 0.25);
    const auto first = s.alive();
    ASSERT_EQ(first.size(), 2u);
    for (game::Enemy* e : first) {
        EXPECT_FLOAT_EQ(e->agent->speed, 7.0f);
        e->StartBulletTime();
        e->EndBulletTime();
        EXPECT_FLOAT_EQ(e->agent->speed, 7.0f);
    }

    // Enemies born now must start slowed, at a fifth of their boosted speed (7 * 0.2 = 1.4), and
    // still come back to 7 rather than to the template's 3.
    s.hub.isBulletTiming = true;  // the next ones are born during bullet time
    s.manager->NextWave();
    w.step(1, 0.25);
    int born = 0;
    for (game::Enemy* e : s.alive()) {
        // The first wave was never cleared, so its enemies are still in the list and have to be
        // skipped.
        if (std::find(first.begin(), first.end(), e) != first.end()) continue;
        ++born;
        EXPECT_NEAR(e->agent->speed, 1.4f, 1e-5f);
        e->EndBulletTime();
        EXPECT_FLOAT_EQ(e->agent->speed, 7.0f);
    }
    EXPECT_EQ(born, 2);
    w.log().clear();
}

// Plays the current wave to its end: releases, clears the bodies, one more frame.
void clearWave(testing_support::TestWorld& w, Waves& s) {
    // Each round lasts 1.25 s, longer than the default interval of 1 s, so it gives every round
    // time for a release. Clearing after each round keeps the scene cap from holding back the next
    // one.
    for (int i = 0; i < 10; ++i) {
        w.step(5, 0.25);
        s.clearBodies();
    }
    w.step(1, 0.25);
}

TEST_F(WaveTest, TheFiniteGoalCountsThreeWavesAndCompletesAfterTheLastBanner) {
    Waves s(w, {{{{"A", 1}}}, {{{"A", 1}}}, {{{"A", 1}}}});
    CompleteWave& g = goal<CompleteWave>();
    calls.clear();
    g.Init();
    for (int k = 0; k < 3; ++k) {
        clearWave(w, s);
        EXPECT_EQ(s.count("WaveEnd " + std::to_string(k)), 1) << "the banner's running number";
        // Passed alone does not complete the goal, not even after the third wave; the NextWave
        // that follows does.
        g.Passed();
        EXPECT_FALSE(g.IsCompleted());
        g.NextWave();
    }
    EXPECT_TRUE(g.IsCompleted());
    const std::vector<std::string> lines{"UpdateMissionState(\"Wave\",1,3)", "UpdateMissionState(\"Wave\",2,3)",
                                         "UpdateMissionState(\"Wave\",3,3)"};
    std::vector<std::string> seen;
    for (const auto& c : calls)
        if (c.rfind("UpdateMissionState", 0) == 0) seen.push_back(c);
    EXPECT_EQ(seen, lines);
    // One more Passed after completion changes nothing that matters: the goal stays complete, with
    // `curNum` one past the three waves.
    g.Passed();
    EXPECT_EQ(g.curNum, 4);
    EXPECT_TRUE(g.IsCompleted());
    // One birth a wave; the NextWave after the last wave starts no further release.
    EXPECT_EQ(s.births(), 3);
}

TEST_F(WaveTest, TheEndlessGoalLevelsUpEveryCycleAndKeepsCounting) {
    Waves s(w, {{{{"A", 1}}}, {{{"A", 1}}}, {{{"A", 1}}}});
    CompleteWaveInfinite& g = goal<CompleteWaveInfinite>();
    calls.clear();
    g.Init();
    EXPECT_EQ(calls.back(), "UpdateMissionState(\"Wave\",1,0)");
    std::vector<std::string> lines;
    // With three waves, the third round wraps to wave 0 and raises the level to 1, and the fourth
    // moves on to wave 1. The number shown runs on through the wrap, 3 to 4, and the total is sent
    // as 0.
    for (int k = 0; k < 4; ++k) {
        g.Passed();
        g.NextWave();
        lines.push_back(calls.back());
    }
    EXPECT_EQ(lines, (std::vector<std::string>{"UpdateMissionState(\"Wave\",2,0)", "UpdateMissionState(\"Wave\",3,0)", "UpdateMissionState(\"Wave\",4,0)",
                                               "UpdateMissionState(\"Wave\",5,0)"}));
    EXPECT_EQ(g.level, 1);
    EXPECT_EQ(s.manager->curWaveIndex, 1);
    EXPECT_EQ(s.manager->curLevel, 1);
    EXPECT_FALSE(g.IsCompleted());
    EXPECT_EQ(game::UIDatabaseScript::Is25WaveComplete(), 0) << "only in the endless level";
    // That makes 34 waves passed, well beyond 25, and still no report outside the endless level's
    // scene.
    for (int k = 0; k < 30; ++k) {
        g.Passed();
        g.NextWave();
    }
    EXPECT_EQ(game::UIDatabaseScript::Is25WaveComplete(), 0);
    w.log().clear();
}

TEST_F(WaveTest, TheTwentyFifthWaveOfTheEndlessLevelIsReportedOnce) {
    for (int start : {0, 9}) {
        SCOPED_TRACE(start);
        testing_support::TestWorld tw;
        tw.addScene("Map(11)", {{"objects", nlohmann::json::array()}});
        // The scene is loaded before Waves and the goal are built, since loading it later would
        // take their objects away.
        ASSERT_TRUE(tw.loadScene("Map(11)"));
        Waves s(tw, {{{{"A", 1}}}, {{{"A", 1}}}, {{{"A", 1}}}});
        // Built by hand because the fixture's helper would place the goal in its own world, not in
        // `tw`.
        platform::GameObject& level = tw.make("Level", nullptr, false);
        auto& g = level.addComponent<CompleteWaveInfinite>();
        g.startLevel = start;
        level.setActive(true);
        tw.step(1, 0.0);
        g.Init();
        int reportedAt = -1;
        for (int k = 0; k < 40; ++k) {
            // Read before Passed, which can move them on.
            const int levelBefore = g.level;
            const int numBefore = g.curNum;
            g.Passed();
            if (reportedAt < 0 && game::UIDatabaseScript::Is25WaveComplete() == 1) {
                reportedAt = k;
                // The 25th wave is the first wave after eight full cycles: 8 * 3 + 1 = 25, so
                // level start + 8 and `curNum` 1. Starting at level 9 must not bring it any
                // earlier.
                EXPECT_EQ(levelBefore, start + 8);
                EXPECT_EQ(numBefore, 1);
            }
            g.NextWave();
        }
        EXPECT_EQ(reportedAt, 24);
        tw.log().clear();
    }
}

TEST_F(WaveTest, ResetsStopTheReleasesUntilTheNextInitStartsFromTheFirstWave) {
    Waves s(w, {{{{"A", 4}}}, {{{"B", 4}}}});
    CompleteWave& finite = goal<CompleteWave>();
    finite.Init();
    clearWave(w, s);
    finite.Passed();
    finite.NextWave();
    // Lets the second wave release some "B" enemies, so the reset stops a wave that is under way
    // with more to come.
    w.step(1, 0.25);
    finite.MyReset();
    EXPECT_EQ(s.manager->waveState, WaveManager::End);
    const int born = s.births();
    // 5 s, five default intervals, without a birth.
    w.step(20, 0.25);
    EXPECT_EQ(s.births(), born);
    finite.Init();
    EXPECT_EQ(s.manager->curWaveIndex, 0);
    w.step(1, 0.25);
    // Some "B" bodies are still there, so the check takes the last entry as the newest enemy.
    EXPECT_EQ(s.alive().back()->name, "A");

    // The endless goal's reset stops the releases too; its counters wait for Init.
    s.clearBodies();
    auto& endless = w.make("Endless").addComponent<CompleteWaveInfinite>();
    w.step(1, 0.0);
    endless.Init();
    endless.Passed();
    endless.MyReset();
    EXPECT_EQ(s.manager->waveState, WaveManager::End);
    EXPECT_EQ(endless.curNum, 2);
    const int before = s.births();
    w.step(20, 0.25);
    EXPECT_EQ(s.births(), before);
    w.log().clear();
}

TEST_F(WaveTest, AfterTheMissionFailsNothingMoreIsReleasedAndNoWaveEnds) {
    Waves s(w, {{{{"A", 4}}}});
    s.hub.waveMode = true;
    s.manager->Init();
    s.manager->WaveStart();
    w.step(1, 0.25);
    // Two of the four enemies are still to come, so both a further release and a wave end would
    // show up in the rounds below, which clear the bodies each time.
    s.hub.MissionFailed();
    const int born = s.births();
    for (int i = 0; i < 5; ++i) {
        w.step(5, 0.25);
        s.clearBodies();
    }
    EXPECT_EQ(s.births(), born);
    EXPECT_EQ(s.count("WaveEnd 0"), 0);
    w.log().clear();
}

TEST_F(WaveTest, BadWaveDataIsSkippedAndTheWaveStillRunsDry) {
    Waves s(w, {{{{"A", -2}, {"Crate", 1}, {"B", 1}}, 3, -1, -1.0f, true}});
    // The fixture puts the unset entry second, hence position 1; the four real positions remain.
    w.expectLog(platform::LogLevel::Warning, "Wave \"Wave0\": spawn position 1 is not set; it is left out");
    s.manager->Init();
    s.manager->WaveStart();
    ASSERT_EQ(s.waves[0]->enemyToSpawn.size(), 2u) << "a negative count makes no pair";
    w.step(1, 0.25);
    w.expectLog(platform::LogLevel::Error,
                "Wave \"Wave0\": the enemy template \"Crate\" has no Enemy component; its copy is removed");
    // Only "B" counts here, as `alive` looks for WaveSoldier and the crate has none.
    EXPECT_EQ(s.alive().size(), 1u);
    EXPECT_EQ(s.waves[0]->spawnPoints.size(), 4u);
    // Gives the removed crate copy a frame to disappear before it is looked up by name.
    w.step(1, 0.25);
    EXPECT_EQ(platform::GameObject::find("Crate(Clone)"), nullptr);
    EXPECT_TRUE(s.manager->curWaveOver);
    s.clearBodies();
    w.step(1, 0.25);
    EXPECT_EQ(s.count("WaveEnd 0"), 1);
    w.log().clear();
}

TEST_F(WaveTest, AWaveThatCanReleaseNothingIsReportedOnceAndNeverEnds) {
    Waves s(w, {{{{"A", 2}}, 0}}, 0);
    s.manager->Init();
    s.manager->WaveStart();
    s.manager->WaveStart();  // an endless level starts it again every cycle
    w.expectLog(platform::LogLevel::Error,
                "WaveManager \"WaveManager\": wave 0 on \"Wave0\" can release nothing (no positions); it never ends");
    w.step(20, 0.25);
    EXPECT_EQ(s.births(), 0);
    EXPECT_EQ(s.count("WaveEnd 0"), 0);
    // With no bodies in the scene, a wave marked as over would end at once, so this flag has to
    // stay false.
    EXPECT_FALSE(s.manager->curWaveOver);
}

TEST_F(WaveTest, WithoutAWaveManagerTheGoalsLogOnceAndStayIncomplete) {
    // A hub without Waves leaves `waveManager` unset, so Init, Passed, NextWave and MyReset all
    // have to cope without a manager.
    WaveHub hub;
    platform::GameObject& level = w.make("Level", nullptr, false);
    auto& g = level.addComponent<CompleteWave>();
    level.setActive(true);
    w.step();
    g.Init();
    g.Passed();
    g.NextWave();
    g.MyReset();
    w.expectLog(platform::LogLevel::Error,
                "CompleteWave \"Level\": the scene has no \"WaveManager\" with a WaveManager; the goal cannot complete");
    EXPECT_FALSE(g.IsCompleted());
}

}  // namespace
