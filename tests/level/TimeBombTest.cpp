// Time bombs: defusing by standing in the volume, progress lost on leaving, on a hit and on the
// player's death, sounds, pause; the bomb goal's counts; bad data; the hub's handle of the bomb.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TimeBombFixture.h"
#include "level/Mission.h"
#include "platform/World.h"

using namespace bomb_testing;

namespace {

// Drives bombs and the bomb goal in a world stepped by hand at 0.02 s a step. A test builds its
// Bombs on the fixture's world, changes something (walks the player, calls the hub or the goal),
// steps, and then reads two records: `calls` for sounds and hub calls in order, and the hub's own
// record for defuse progress. Progress is not traced into `calls`, so clearing that vector leaves
// the ratios alone. Bombs keeps a reference to the world and must not outlive it.
class TimeBombTest : public ::testing::Test {
protected:
    testing_support::TestWorld w;
};

TEST_F(TimeBombTest, StandingFiveSecondsDefusesOnceAndRisesTheBarOnTheWay) {
    Bombs b(w, 1);
    b.arm(0);
    EXPECT_EQ(calls, (std::vector<std::string>{"AddNoticePoint(Bomb0)", "Dida.Play"}));
    EXPECT_EQ(b.shown(0), 2);
    calls.clear();
    b.enter(0);
    int steps = 0;
    // The limit of 400 steps ends the loop even if the bomb is never defused.
    while (b.count("RemoveTimeBomb") == 0 && steps < 400) {
        w.step();
        ++steps;
    }
    // 5 s at 0.02 s a step is 250 stays; the upper bound leaves room for the entering step and for
    // rounding in the summed time.
    EXPECT_GE(steps, 250);
    EXPECT_LE(steps, 252);
    const std::vector<float> ratios = b.ratios();
    ASSERT_GE(ratios.size(), 250u);
    for (std::size_t i = 1; i < ratios.size(); ++i) ASSERT_GT(ratios[i], ratios[i - 1]) << i;
    EXPECT_NEAR(ratios.front(), 0.02f / 5.0f, 1e-5f);
    EXPECT_EQ(b.lastBomb(), b.bombs[0]);
    EXPECT_EQ(calls, (std::vector<std::string>{"StartRemove.Play", "RemoveNoticePoint(Bomb0)", "RemoveTimeBomb",
                                               "Removed.Play", "Dida.Stop"}));
    EXPECT_EQ(b.shown(0), 0) << "the child's renderer too";
    EXPECT_TRUE(b.bombs[0]->triggered);
    EXPECT_GE(b.input.clears, 250) << "every defusing step ends the zoom";
    const std::size_t sent = b.ratios().size();
    w.step(50);
    EXPECT_EQ(b.ratios().size(), sent) << "later stays send nothing";
    EXPECT_EQ(b.count("RemoveTimeBomb"), 1);
}

TEST_F(TimeBombTest, LeavingAHitAndADeathTakeTheProgressAway) {
    Bombs b(w, 1);
    b.arm(0);
    b.enter(0);
    // 4 s is short of the 5 s needed, so the bomb is still live when the player leaves.
    w.step(200);  // 4 s
    b.leave();
    w.step();
    EXPECT_FLOAT_EQ(b.ratios().back(), 0.0f);
    b.enter(0);
    w.step(2);  // the entering step, then the first stay
    EXPECT_NEAR(b.ratios().back(), 0.02f / 5.0f, 1e-5f) << "the next try starts from 0";
    w.step(50);
    b.hub.InterruptRemoveTimeBomb();  // the player hit
    EXPECT_FLOAT_EQ(b.ratios().back(), 0.0f);
    EXPECT_FALSE(b.bombs[0]->triggered);
    w.step();
    // The player never left the volume, so there is no entering step this time: the very next stay
    // already reports 0.02 / 5 = 0.004.
    EXPECT_NEAR(b.ratios().back(), 0.02f / 5.0f, 1e-5f);
    b.hub.StopRemoveTimeBomb();  // the player killed
    EXPECT_TRUE(b.bombs[0]->triggered);
    // Taken after the stop, so a report made by the stop itself is not counted against the silent
    // steps that follow.
    const std::size_t sent = b.ratios().size();
    w.step(20);
    EXPECT_EQ(b.ratios().size(), sent);
    b.bombs[0]->Init();
    w.step();
    EXPECT_GT(b.ratios().size(), sent);
}

TEST_F(TimeBombTest, OnlyThePlayerCountsAndPauseHoldsTheTimer) {
    Bombs b(w, 1);
    b.arm(0);
    // The crate sits at the centre of Bomb0's volume, while the player still stands outside at the
    // origin.
    testing_support::addBox(w, "Crate", {0, 1, 10}, {1, 1, 1});
    w.step(10);
    EXPECT_TRUE(b.ratios().empty()) << "an untagged collider is ignored";
    b.enter(0);
    w.step(11);  // the entering step, then 10 stays
    EXPECT_EQ(b.ratios().size(), 10u);
    platform::Time::setTimeScale(0.0f);
    w.step(30);
    EXPECT_EQ(b.ratios().size(), 10u) << "no physics steps while paused";
    platform::Time::setTimeScale(1.0f);
    // A stopped bomb plays no start sound when the player comes back.
    b.bombs[0]->Stop();
    // Going out and in again makes a new entry; the clear in between drops the start sound of the
    // first one.
    b.leave();
    w.step();
    calls.clear();
    b.enter(0);
    w.step();
    EXPECT_EQ(b.count("StartRemove.Play"), 0);
}

TEST_F(TimeBombTest, UnsetSoundsAreSkipped) {
    Bombs b(w, 1, 0.5f, false);
    b.arm(0);
    b.enter(0);
    // 0.5 s takes 25 stays after the entering step, so 30 steps are enough.
    w.step(30);
    EXPECT_EQ(b.count("RemoveTimeBomb"), 1);
    EXPECT_EQ(b.shown(0), 0);
}

TEST_F(TimeBombTest, TheGoalShowsArmsAndCountsItsBombs) {
    Bombs b(w, 3);
    platform::GameObject& level = w.make("Level", nullptr, false);
    auto& goal = level.addComponent<game::RemoveTimeBomb>();
    // The list is filled while the level is inactive, because the goal's first frame takes `num`
    // from it.
    for (auto* bomb : b.bombs) goal.timeBombs.emplace_back(&bomb->gameObject());
    level.setActive(true);
    w.step();
    EXPECT_EQ(goal.num, 3);
    calls.clear();
    goal.Init();
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(b.bombs[i]->gameObject().activeSelf());
        EXPECT_EQ(b.shown(i), 2);
        EXPECT_FLOAT_EQ(b.bombs[i]->timer, 0.0f);
    }
    EXPECT_EQ(b.count("AddNoticePoint(Bomb1)"), 1);
    EXPECT_EQ(b.count("Dida.Play"), 3);
    EXPECT_EQ(calls.back(), "UpdateMissionState(\"TimeBomb\",0,3)");
    // Removed is called directly, with nobody in a volume. The goal is checked before each call,
    // so it must still be open at 0, 1 and 2 of 3.
    for (int k = 1; k <= 3; ++k) {
        EXPECT_FALSE(goal.IsCompleted());
        goal.Removed();
        EXPECT_EQ(calls.back(), "UpdateMissionState(\"TimeBomb\"," + std::to_string(k) + ",3)");
    }
    EXPECT_TRUE(goal.IsCompleted());
    calls.clear();
    // A fourth removal is ignored: no row is sent and the count stays at 3.
    goal.Removed();
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(goal.curNum, 3);
    goal.MyReset();
    for (auto* bomb : b.bombs) EXPECT_FALSE(bomb->gameObject().activeSelf());
    goal.Init();
    EXPECT_EQ(goal.curNum, 0);
    EXPECT_FALSE(goal.IsCompleted());
    EXPECT_TRUE(b.bombs[2]->gameObject().activeSelf());
}

TEST_F(TimeBombTest, BadDataNoDefuseTimeAnEmptyEntryAndNoBombs) {
    Bombs b(w, 3, 0.0f);
    b.arm(0);
    b.enter(0);
    w.step(2);
    EXPECT_EQ(b.ratios(), std::vector<float>{1.0f}) << "defused in the first stay with a full bar";
    EXPECT_EQ(b.count("RemoveTimeBomb"), 1);

    platform::GameObject& level = w.make("Level", nullptr, false);
    auto& goal = level.addComponent<game::RemoveTimeBomb>();
    // The unset middle entry is left out of the count, giving 2 from three entries, and Init has
    // to step over it.
    goal.timeBombs = {&b.bombs[1]->gameObject(), platform::Ref<platform::GameObject>(), &b.bombs[2]->gameObject()};
    auto& none = level.addComponent<game::RemoveTimeBomb>();
    level.setActive(true);
    w.step();
    EXPECT_EQ(goal.num, 2);
    goal.Init();
    EXPECT_EQ(calls.back(), "UpdateMissionState(\"TimeBomb\",0,2)");
    none.Init();
    w.expectLog(platform::LogLevel::Warning, "RemoveTimeBomb \"Level\": no time bombs set; the goal is complete at once");
    EXPECT_TRUE(none.IsCompleted());
}

TEST_F(TimeBombTest, TheHubForgetsABombWhoseSceneIsGone) {
    {
        Bombs b(w, 1);
        b.arm(0);
        b.enter(0);
        w.step(5);
        EXPECT_EQ(b.hub.removeingTimeBomb.get(), b.bombs[0]);
        // The next scene is empty. From here on the pointers in `b.bombs` must not be followed;
        // only the hub's handle and its record are read.
        w.addScene("Next", {{"objects", nlohmann::json::array()}});
        ASSERT_TRUE(w.loadScene("Next"));
        EXPECT_FALSE(b.hub.removeingTimeBomb);
        const std::size_t sent = b.ratios().size();
        b.hub.InterruptRemoveTimeBomb();  // a hit in the next level
        b.hub.StopRemoveTimeBomb();
        EXPECT_EQ(b.ratios().size(), sent);
    }
}

}  // namespace
