/*
 * Runs the level runner with its goals through whole attempts: advancing steps, showing hints,
 * winning, losing and retrying. The goals sit on the level object ahead of the runner, so a goal
 * that completes in a frame is seen by the runner in that same frame. The stubbed hub calls, the
 * stub goals and the recording sounds all write into one shared trace, and most checks compare
 * that list, so they cover the order of calls too. A test completes a goal by setting its flag or
 * by driving a real goal type, steps the world and then reads the trace. A plain step lasts 0.25
 * s, which is why waits are counted in frames.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MessageCenterFlowFixture.h"
#include "combat/ShooterGameCamera.h"
#include "core/Source.h"
#include "level/Level.h"
#include "level/Mission.h"
#include "level/SpawnPoint.h"
#include "level/TriggerAfterDead.h"
#include "platform/Time.h"
#include "platform/render/Camera.h"
#include "platform/ui/Localization.h"
#include "support/PhysicsFixture.h"
#include "support/RecordingHub.h"

using namespace flow_testing;
using namespace testing_support;
using game::KillAllEnemy;
using game::KillEnemyInTime;
using game::Level;
using game::MessageCenter;
using game::Mission;
using game::SurviveInTime;
using platform::GameObject;
using platform::LogLevel;

namespace {

// The hub as the level runner sees it: its HUD, flow and radar calls are recorded into the trace
// and stop there.
const testing_support::HubRoles kLevelHubRoles{
    .stub = {"ShowHint", "ResetMissionState", "UpdateMissionState", "InitTimer", "StopTimer", "MissionComplete",
             "MissionFailed", "GameComplete", "GameFailed", "PlayerDeath", "AddNoticePoint", "RemoveNoticePoint",
             "GameShowTime"}};

// A goal with no condition of its own: it completes when a test sets the flag. Its reset clears
// that flag, so after a retry the test has to set it again.
class StubGoal : public Mission {
    PLATFORM_COMPONENT(StubGoal, Mission)
public:
    std::string id;
    void Init() override { trace.push_back(id + ".Init"); }
    void MyReset() override {
        completed = false;
        trace.push_back(id + ".MyReset");
    }
};

// The id tells the win sound from the lose sound, as both write to the same trace.
class RecSound : public game::SoundSource {
public:
    FLOW_TESTING_QUIET
    std::string id;
    void Play() override { trace.push_back(id + ".Play"); }
    void Stop() override { trace.push_back(id + ".Stop"); }
};

class LevelTest : public ::testing::Test {
protected:
    // Only the keys h1 and h2 have text. No enemies are counted at the start, so that a kill-all
    // goal is held back only by what its own test sets up.
    LevelTest() {
        hub.traceInto(trace);
        hub.curEnemies = 0;
        platform::ui::Localization::setTable("us", {{"h1", "First"}, {"h2", "Second"}});
        GameObject& loc = w.make("Localization");
        localization = &loc.addComponent<platform::ui::Localization>();
        levelObject = &w.make("Level");
        // Comes last, so that entries made while the world is being built do not reach the checks.
        trace.clear();
    }

    // The level's goals come first on its object, so they update before the runner.
    template <typename T>
    T& goal(const std::string& id = "") {
        T& g = levelObject->addComponent<T>();
        // Only the stub has an id; for the real goal types the argument is ignored.
        if constexpr (std::is_same_v<T, StubGoal>) g.id = id;
        return g;
    }

    // Adds the runner to the shared level object, so a test calls this after all its goal() calls;
    // a goal added later would update behind the runner. The lag defaults to 0, which leaves the
    // end sequence without its first wait.
    Level& level(std::vector<game::Step> steps, float lag = 0.0f) {
        Level& l = levelObject->addComponent<Level>();
        l.steps = std::move(steps);
        l.lag = lag;
        l.localization = localization;
        return l;
    }

    // Frames until `entry` shows in the trace (at most `limit`); -1 when it never does.
    int framesUntil(const std::string& entry, int limit = 60) {
        // An entry that is already in the trace counts as found after the first frame, so the
        // trace has to be cleared before the event that is being timed.
        for (int i = 1; i <= limit; ++i) {
            w.step();
            if (at(entry) >= 0) return i;
        }
        return -1;
    }

    TestWorld w;
    testing_support::RecordingHub hub{kLevelHubRoles};
    platform::ui::Localization* localization = nullptr;
    GameObject* levelObject = nullptr;
};

TEST_F(LevelTest, StepsAdvanceThroughHintsToTheWin) {
    auto& g1 = goal<StubGoal>("g1");
    auto& g2 = goal<StubGoal>("g2");
    Level& l = level({{"h1", {&g1}}, {"h2", {&g2}}});
    // While the hub reports the opening hint, the first frame shows the hint but starts no goal.
    // Clearing the state alone starts nothing here; MissionStart then initializes g1 at once,
    // without a frame in between.
    hub.OrginStart(true);
    w.step();
    EXPECT_EQ(trace, (std::vector<std::string>{"ShowHint(\"First\")"})) << "under the first hint goals wait";
    hub.OrginStart(false);
    l.MissionStart();
    EXPECT_EQ(trace.back(), "g1.Init");

    trace.clear();
    g1.completed = true;
    w.step();
    // The mission display is reset before the next goal is initialized, so whatever that goal puts
    // there is not wiped again. The hint follows last.
    EXPECT_EQ(trace, (std::vector<std::string>{"ResetMissionState", "g2.Init", "ShowHint(\"Second\")"}));
    EXPECT_EQ(l.stepIndex, 1);

    trace.clear();
    g2.completed = true;
    w.step();
    EXPECT_EQ(trace, (std::vector<std::string>{"MissionComplete"}));
    // With two steps the index ends at 2, one past the last. GetHint therefore has to hold on to
    // the last step instead of using the index as it is.
    EXPECT_EQ(l.stepIndex, 2);
    EXPECT_TRUE(l.levelComplete);
    EXPECT_EQ(l.GetHint(), "Second") << "after the last step the last hint stands";
}

TEST_F(LevelTest, EmptyStepIsPassedAndAnEmptyGoalEntryIsLeftOut) {
    auto& g = goal<StubGoal>("g");
    // The first step has no goals and counts as done, so one frame is enough to reach step 1.
    // There the empty reference is dropped with an error; kept in the list, it could not be
    // completed.
    Level& l = level({{"h1", {}}, {"h2", {platform::Ref<Mission>(), &g}}});
    w.step();
    EXPECT_EQ(l.stepIndex, 1);
    ASSERT_EQ(l.listMissions.size(), 1u);
    w.expectLog(LogLevel::Error, "Level \"Level\": step 1 lists an empty goal at 0; it is left out");
}

TEST_F(LevelTest, LevelWithoutStepsIsWonInItsFirstFrame) {
    Level& l = level({});
    w.step();
    w.expectLog(LogLevel::Error, "Level \"Level\": the level has no steps; no hint is shown");
    // `at` gives an entry's position in the trace, or -1 when it is absent. So the win is the very
    // first entry and no hint came before it.
    EXPECT_EQ(at("MissionComplete"), 0);
    EXPECT_EQ(at("ShowHint(\"First\")"), -1);
    EXPECT_EQ(l.GetHint(), "");
}

TEST_F(LevelTest, NoLocalizationGivesEmptyHintsLoggedOnce) {
    auto& g = goal<StubGoal>("g");
    Level& l = level({{"h1", {&g}}});
    l.localization.reset();
    w.step();
    // Asks for the hint a second time, after the first frame has already shown one. The error must
    // still appear only once, and the goal starts in spite of the missing text.
    l.GetHint();
    EXPECT_EQ(trace, (std::vector<std::string>{"g.Init", "ShowHint(\"\")"}));
    w.expectLog(LogLevel::Error, "Level \"Level\": no localization set; every hint is empty");
}

TEST_F(LevelTest, TwoKillAllGoalsInTwoStepsCompleteTogether) {
    GameObject& po = w.make("Point");
    auto& sp = po.addComponent<game::SpawnPointFixed>();
    // There is no ground under the point, so it reports that when it is created. The goal only
    // looks at whether the point has finished releasing.
    w.expectLog(LogLevel::Error, "Spawn Point Error!");
    auto& k1 = goal<KillAllEnemy>();
    auto& k2 = goal<KillAllEnemy>();
    Level& l = level({{"h1", {&k1}}, {"h2", {&k2}}});
    // The goal needs two things together: every spawn point finished and no enemy left. Each is
    // held back in turn, first the point and then one remaining body.
    hub.curEnemies = 0;
    w.step(3);
    EXPECT_FALSE(k1.completed) << "a point that has not released blocks the goal";
    sp.completed = true;
    hub.curEnemies = 1;
    w.step();
    EXPECT_FALSE(k1.completed) << "an uncleared body blocks the goal";
    hub.curEnemies = 0;
    w.step();
    EXPECT_TRUE(k1.completed);
    // The second goal belongs to a step that had not been reached. It watches the same conditions
    // on its own, so it completes in the same frame as the first, and the level is won without any
    // further kills.
    EXPECT_TRUE(k2.completed);
    w.step();
    EXPECT_TRUE(l.levelComplete);
}

TEST_F(LevelTest, WinSequenceWaitsItsLagThenThreeSecondsAndHoldsWhilePaused) {
    struct Case {
        const char* name;
        bool pause;
        int frames;  // 0.25 s frames from the completing frame to the win screen
    };
    // The lag of 2 s and the 3 s after it make 5 s, or 20 frames of 0.25 s. The pause covers
    // frames 4 to 12, and its 8 frames are added on top, giving 28.
    for (const Case& c : {Case{"running", false, 20}, Case{"paused 1 s to 3 s", true, 28}}) {
        SCOPED_TRACE(c.name);
        GameObject& o = w.make(std::string("Level ") + c.name);
        auto& g = o.addComponent<StubGoal>();
        Level& l = o.addComponent<Level>();
        l.steps = {{"h1", {&g}}};
        l.lag = 2.0f;
        auto& win = w.make("Win").addComponent<RecSound>();
        win.id = "win";
        l.winSource = &win;
        l.localization = localization;
        // The first frame shows the hint and starts the goal; the trace is cleared after it so
        // that the next frame's entries are only those of the win.
        w.step();
        trace.clear();
        g.completed = true;
        w.step();
        EXPECT_EQ(trace, (std::vector<std::string>{"win.Play", "MissionComplete"}));
        int frames = 0;
        while (at("GameComplete") < 0 && frames < 60) {
            if (c.pause && frames == 4) platform::Time::setTimeScale(0.0f);
            if (c.pause && frames == 12) platform::Time::setTimeScale(1.0f);
            w.step();
            ++frames;
        }
        EXPECT_EQ(frames, c.frames);
        w.expectLog(LogLevel::Warning, "Level \"" + o.name() + "\": no main camera; the end orbit is skipped");
        // Switches this level off so that its runner does not go on writing into the trace during
        // the next case.
        o.setActive(false);
    }
}

TEST_F(LevelTest, TheEndOrbitStartsTheLagAfterTheWinOrTheLoss) {
    for (bool win : {true, false}) {
        SCOPED_TRACE(win ? "win" : "loss");
        GameObject& cam = w.make("Main Camera");
        cam.setTag("MainCamera");
        cam.addComponent<platform::Camera>();
        auto& orbit = cam.addComponent<game::ShooterGameCamera>();
        GameObject& o = w.make("Level");
        auto& g = o.addComponent<StubGoal>();
        Level& l = o.addComponent<Level>();
        l.steps = {{"h1", {&g}}};
        l.lag = 2.0f;
        l.localization = localization;
        w.step();
        trace.clear();
        if (win)
            g.completed = true;
        else
            l.LevelFailed();
        // Both wait 8 frames for the 2 s lag. A win needs one frame more, because the runner
        // notices the completed goal only in its update, while LevelFailed starts the sequence at
        // the call.
        EXPECT_EQ(framesUntil("GameShowTime"), win ? 9 : 8) << "2 s of 0.25 s frames after the end";
        EXPECT_TRUE(orbit.inWinMode);
        // inWinMode is set for both ends; only the rotate flag tells a win from a loss.
        EXPECT_EQ(win ? orbit.inWinModeRotate : orbit.inLossModeRotate, true);
        platform::destroy(&o);
        // The camera goes too, so that the next round finds only its own object under the
        // MainCamera tag.
        platform::destroy(&cam);
        w.step();
    }
}

TEST_F(LevelTest, OneEndPerAttempt) {
    auto& g = goal<StubGoal>("g");
    Level& l = level({{"h1", {&g}}});
    auto& lose = w.make("Lose").addComponent<RecSound>();
    lose.id = "lose";
    l.loseSource = &lose;
    auto& trigger = w.make("Boss").addComponent<game::TriggerAfterDead>();
    w.step();
    trace.clear();

    l.LevelFailed();
    // One second later the loss sequence is still running. The second loss, the completed goal and
    // the boss's death all fall into it and must not start another end.
    w.advance(1.0);
    l.LevelFailed();
    g.completed = true;  // a goal completing during the loss orbit
    trigger.WinAfterDead();
    w.advance(8.0);
    EXPECT_EQ(count("lose.Play"), 1);
    EXPECT_EQ(count("MissionFailed"), 1);
    EXPECT_EQ(count("GameFailed"), 1);
    EXPECT_EQ(count("MissionComplete"), 0);
    EXPECT_EQ(count("GameComplete"), 0);
    EXPECT_EQ(l.stepIndex, 0) << "the level stays on the failed step";
    w.expectLog(LogLevel::Warning, "Level \"Level\": no main camera; the end orbit is skipped");

    // The retry re-arms the one end: this time the win comes, and a loss after it is ignored.
    l.MyReset();
    EXPECT_EQ(trace.back(), "lose.Stop");
    // The retry cleared the stub's flag, so the goal is completed anew. The trace is not cleared
    // between the attempts: MissionFailed staying at 1 covers both of them.
    g.completed = true;
    w.step();
    EXPECT_EQ(count("MissionComplete"), 1);
    l.LevelFailed();
    w.advance(4.0);
    EXPECT_EQ(count("MissionFailed"), 1);
    EXPECT_EQ(count("GameComplete"), 1);
}

TEST_F(LevelTest, RetryStopsARunningEndSequence) {
    auto& g = goal<StubGoal>("g");
    Level& l = level({{"h1", {&g}}});
    w.step();
    l.LevelFailed();
    // The retry comes in the middle of the loss sequence. The five seconds after it give a
    // sequence that was left running the time to report GameFailed.
    w.advance(1.0);
    l.MyReset();
    w.advance(5.0);
    EXPECT_EQ(count("GameFailed"), 0);
}

TEST_F(LevelTest, DeathTriggeredWinIsTheAttemptsEnd) {
    auto& g = goal<StubGoal>("g");
    Level& l = level({{"h1", {&g}}});
    auto& trigger = w.make("Boss").addComponent<game::TriggerAfterDead>();
    w.step();
    trace.clear();
    trigger.WinAfterDead();
    // The second call must not add another end. With the trigger's default wait nothing has come
    // after 2.75 s, and the win is there by 3.25 s.
    trigger.WinAfterDead();
    w.advance(2.75);
    EXPECT_EQ(count("GameComplete"), 0);
    w.advance(0.5);
    EXPECT_EQ(count("GameComplete"), 1);
    l.LevelFailed();
    w.advance(5.0);
    // The whole trace is this one entry. A win by death takes the attempt's end for itself, so the
    // later LevelFailed finds it already used.
    EXPECT_EQ(trace, (std::vector<std::string>{"GameComplete"})) << "no MissionComplete, no sound, no later loss";
}

TEST_F(LevelTest, DeathTriggeredWinWithoutALevelStartsOnce) {
    // The level object has no runner in this test, so the trigger itself has to remember that it
    // has fired. The second call comes after the first win was reported and must still add
    // nothing.
    auto& trigger = w.make("Boss").addComponent<game::TriggerAfterDead>();
    trigger.interval = 1.0f;
    trigger.WinAfterDead();
    w.advance(1.5);
    trigger.WinAfterDead();
    w.advance(2.0);
    EXPECT_EQ(count("GameComplete"), 1);
}

TEST_F(LevelTest, KillEnemyInTimeCountsItsKind) {
    // The target is an inactive template that only supplies the kind to count; kills are matched
    // by name, not by object.
    GameObject& t = w.make("GunTemplate", nullptr, false);
    auto& target = t.addComponent<FlowEnemy>();
    target.name = "GunSoldier";
    auto kill = [&](const std::string& kind) {
        GameObject& o = w.make(kind);
        auto& e = o.addComponent<FlowEnemy>();
        e.name = kind;
        return &e;
    };

    struct Case {
        const char* name;
        bool withTarget;
        int num;
        int seconds;
        std::vector<std::string> kills;
        bool completed;
        int stops;
        std::string lastLine;
    };
    const std::vector<std::string> five(5, "GunSoldier");
    // Gives two GunSoldiers, an Axeman and four more GunSoldiers. The goal completes at the sixth
    // kill, the fifth of its kind, and the seventh must not push the display beyond 5 of 5.
    std::vector<std::string> fiveAndOthers = five;
    fiveAndOthers.insert(fiveAndOthers.begin() + 2, "Axeman");
    fiveAndOthers.push_back("GunSoldier");
    const Case cases[] = {
        {"five of the kind, others ignored, a sixth changes nothing", true, 5, 60, fiveAndOthers, true, 1,
         "UpdateMissionState(\"GunSoldier\",5,5)"},
        {"no target counts any kill", false, 2, 60, {"Axeman", "GunSoldier"}, true, 1, "UpdateMissionState(\"None\",2,2)"},
        {"num 0 never completes", true, 0, 60, five, false, 0, "UpdateMissionState(\"GunSoldier\",5,0)"},
        {"seconds 0 has no countdown", true, 2, 0, {"GunSoldier", "GunSoldier"}, true, 0, "UpdateMissionState(\"GunSoldier\",2,2)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& g = goal<KillEnemyInTime>();
        g.num = c.num;
        g.seconds = c.seconds;
        if (c.withTarget) g.target = &target;
        g.Init();
        // The trace is cleared at the end of each round, so these counts belong to the current
        // case alone.
        EXPECT_EQ(countStarting("InitTimer("), c.seconds ? 1 : 0) << "a countdown only with a time limit";
        EXPECT_EQ(count("InitTimer(60)"), c.seconds ? 1 : 0);
        trace.clear();
        // The kills go straight to the goal and not through the runner, so the result rests on the
        // goal's own counting.
        for (const auto& k : c.kills) g.Killed(kill(k));
        EXPECT_EQ(g.completed, c.completed);
        EXPECT_EQ(count("StopTimer"), c.stops);
        std::string lastLine;
        // Keeps the last state line, the one that would stay on the display after all the kills.
        for (const auto& t : trace)
            if (t.rfind("UpdateMissionState(", 0) == 0) lastLine = t;
        EXPECT_EQ(lastLine, c.lastLine);
        trace.clear();
        // Takes the goal off the shared object while that object is inactive, and steps once so
        // the removal is done before the next case adds its own.
        levelObject->setActive(false);
        w.world().destroy(&g);
        w.step();
        levelObject->setActive(true);
    }
}

TEST_F(LevelTest, KillsReachEveryKillGoalOfTheLevelObjectAndUnstartedGoalsNeverStopTheTimer) {
    auto& listed = goal<KillEnemyInTime>();
    listed.num = 1;
    listed.seconds = 30;
    auto& later = goal<KillEnemyInTime>();
    later.num = 1;
    later.seconds = 30;
    Level& l = level({{"h1", {&listed}}, {"h2", {&later}}});
    // The first frame starts only the goal of the first step; the other keeps waiting unstarted.
    w.step();
    trace.clear();
    auto& e = w.make("E").addComponent<FlowEnemy>();
    l.EnemyKilled(&e);
    EXPECT_TRUE(listed.completed);
    EXPECT_TRUE(later.completed) << "a later step's goal counts kills too";
    // Both goals are completed by the one kill, but only the listed one started a countdown. If
    // the unstarted goal stopped it too, it could end a timer that belongs to another goal.
    EXPECT_EQ(count("StopTimer"), 1) << "only the started goal stops the countdown";
}

TEST_F(LevelTest, TimeUpReachesOnlyStartedIncompleteTimedGoals) {
    struct Case {
        const char* name;
        bool start;
        bool complete;
        int seconds;
        int deaths;
    };
    // A time-out kills the player only if a goal has started, has a limit and is still incomplete.
    // Each of the other rows breaks exactly one of those conditions.
    const Case cases[] = {
        {"started kill goal", true, false, 60, 1},
        {"completed kill goal", true, true, 60, 0},
        {"kill goal without limit", true, false, 0, 0},
        {"kill goal not started", false, false, 60, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject& o = w.make(std::string("Level ") + c.name);
        auto& g = o.addComponent<KillEnemyInTime>();
        g.num = 5;
        g.seconds = c.seconds;
        Level& l = o.addComponent<Level>();
        l.localization = localization;
        // No frame is stepped in this test, so the runner does not start the goals by itself and
        // the unstarted case stays unstarted.
        if (c.start) g.Init();
        g.completed = c.complete;
        trace.clear();
        l.TimeUp();
        EXPECT_EQ(count("PlayerDeath"), c.deaths);
    }

    GameObject& o = w.make("Survive");
    auto& s = o.addComponent<SurviveInTime>();
    s.seconds = 20;
    Level& l = o.addComponent<Level>();
    l.TimeUp();
    EXPECT_FALSE(s.completed) << "not started";
    s.Init();
    trace.clear();
    // For a survival goal the time-out is the success: it completes and stops the timer, where a
    // kill goal would cost the player his life.
    l.TimeUp();
    EXPECT_TRUE(s.completed);
    EXPECT_EQ(trace, (std::vector<std::string>{"StopTimer"}));
    l.TimeUp();
    EXPECT_EQ(count("StopTimer"), 1) << "a completed goal ignores a second time-out";
}

TEST_F(LevelTest, RetryResetsEveryGoalAndShowsTheFirstHintWithoutStartingGoals) {
    auto& g1 = goal<StubGoal>("g1");
    auto& g2 = goal<StubGoal>("g2");
    // On the level object but in no step. The retry resets it with the others, so goals are found
    // on the object and not through the step list.
    auto& unlisted = goal<StubGoal>("g3");
    auto& timed = goal<SurviveInTime>();
    timed.seconds = 40;
    Level& l = level({{"h1", {&g1}}, {"h2", {&g2, &timed}}});
    auto& lose = w.make("Lose").addComponent<RecSound>();
    lose.id = "lose";
    l.loseSource = &lose;
    w.step();
    // Moves on to the second step so that the timed goal really starts its countdown of 40 s; only
    // then does the retry have something to stop.
    g1.completed = true;
    w.step();
    ASSERT_EQ(l.stepIndex, 1);
    EXPECT_EQ(count("InitTimer(40)"), 1);
    l.LevelFailed();

    trace.clear();
    hub.OrginStart(true);
    l.MyReset();
    // The goals are reset first, in the order they were added, and the StopTimer comes from the
    // timed goal that had started. Then the display is reset, the first hint is shown and the lose
    // sound is stopped.
    EXPECT_EQ(trace, (std::vector<std::string>{"g1.MyReset", "g2.MyReset", "g3.MyReset", "StopTimer",
                                               "ResetMissionState", "ShowHint(\"First\")", "lose.Stop"}));
    EXPECT_EQ(l.stepIndex, 0);
    EXPECT_FALSE(timed.started);
    EXPECT_FALSE(unlisted.completed);
    // Under the opening hint the goals must wait for MissionStart. The trace was cleared before
    // the retry, so the two zero counts speak of the time after it.
    w.advance(2.0);
    EXPECT_EQ(count("InitTimer(40)"), 0) << "no countdown before MissionStart";
    EXPECT_EQ(count("g1.Init"), 0);
}

TEST_F(LevelTest, DestinationGoal) {
    // The flag and its child both start inactive; starting the goal has to switch on the two of
    // them and announce the place on the radar.
    GameObject& dest = w.make("Flag", nullptr, false);
    GameObject& child = w.make("Beacon", &dest, false);
    auto& d = dest.addComponent<game::Destination>();
    auto& volume = dest.addComponent<platform::SphereCollider>();
    volume.isTrigger = true;
    auto& g = goal<game::EnterDestination>();
    g.ptrDest = &d;
    Level& l = level({{"h1", {&g}}});
    (void)l;
    w.step();
    EXPECT_TRUE(dest.activeSelf());
    EXPECT_TRUE(child.activeSelf()) << "activated with its children";
    EXPECT_EQ(trace.front(), "AddNoticePoint(Flag)");

    // Both bodies stand 50 units away from the flag, so the trigger is reached only through the
    // direct calls below and not through physics.
    auto& enemy = addCapsule(w, "Enemy", {0.0f, 0.0f, 50.0f}, 0.5f, 2.0f, Solid("Enemy", "Untagged"));
    auto& player = addCapsule(w, "Hero", {0.0f, 0.0f, 50.0f}, 0.5f, 2.0f, Solid("Player", "Player"));
    d.OnTriggerStay(enemy);
    w.step();
    EXPECT_FALSE(g.completed);
    // The contact alone is only noted. The goal takes it up in its next update, then hides the
    // flag and removes the notice point.
    d.OnTriggerStay(player);
    w.step();
    EXPECT_TRUE(g.completed);
    EXPECT_FALSE(dest.activeSelf());
    EXPECT_EQ(count("RemoveNoticePoint(Flag)"), 1);

    g.MyReset();
    // The goal and the destination each keep an entered mark, and a retry has to clear both. The
    // flag stays hidden after the reset, until the goal is started again.
    EXPECT_FALSE(g.entered);
    EXPECT_FALSE(d.entered);
    EXPECT_FALSE(g.completed);
    EXPECT_FALSE(dest.activeSelf());
}

TEST_F(LevelTest, DestinationGoalCompletesWhenThePlayerWalksIntoIt) {
    addGround(w);
    GameObject& dest = w.make("Flag", nullptr, false);
    dest.transform().setPosition({0.0f, 1.0f, 6.0f});
    auto& d = dest.addComponent<game::Destination>();
    auto& volume = dest.addComponent<platform::SphereCollider>();
    // The sphere is centred at z 6 with radius 1, so it begins at z 5. The player's own width lets
    // him touch it a little earlier, which is why the check below asks only for z 4 or more.
    volume.radius = 1.0f;
    volume.isTrigger = true;
    auto& g = goal<game::EnterDestination>();
    g.ptrDest = &d;
    level({{"h1", {&g}}});
    platform::CharacterController& hero = addController(w, "Hero", {0.0f, 0.0f, 0.0f});
    w.step();
    ASSERT_TRUE(dest.activeSelf());

    int frames = 0;
    // Half a unit per frame over at most 20 frames covers 10 units, well beyond the flag, so a
    // goal that is still incomplete at the limit has missed the contact.
    while (!g.completed && frames < 20) {
        hero.move({0.0f, 0.0f, 0.5f});
        w.step();
        ++frames;
    }
    EXPECT_TRUE(g.completed);
    EXPECT_GE(hero.transform().position().z, 4.0f) << "completed only once the player reached it";
    EXPECT_FALSE(dest.activeSelf());
}

TEST_F(LevelTest, DestinationGoalWithoutDestinationStaysIncomplete) {
    auto& g = goal<game::EnterDestination>();
    level({{"h1", {&g}}});
    // The missing destination is reported once from Init and once from Update, and the goal simply
    // stays open instead of completing by default.
    w.step(3);
    EXPECT_FALSE(g.completed);
    w.expectLog(LogLevel::Error,
                "EnterDestination \"Level\": no destination set (Init); the goal cannot complete");
    w.expectLog(LogLevel::Error,
                "EnterDestination \"Level\": no destination set (Update); the goal cannot complete");
}

}  // namespace
