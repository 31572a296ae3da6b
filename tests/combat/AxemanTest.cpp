/*
 * Follows an axeman's dash attack from step to step: pre-dash clip, timed dash, post-dash clip,
 * attack clip, then a full reset and the next dash. The tests read the public flags and the
 * agent's speeds after stepping the world, since each flag marks one stage of the cycle. Melee,
 * bullet time, death and being hit are then checked as departures from that cycle. The agent
 * carries the dash speeds just while it dashes, so its starting values must come back afterwards.
 */
#include <gtest/gtest.h>

#include "combat/Axeman.h"
#include "combat/SoldierFixture.h"
#include "platform/Random.h"

using namespace enemy_test;
using game::Axeman;
using game::BulletDamage;

namespace {

struct AxeScene : SoldierScene {
    Axeman* axe = nullptr;

    // `more` runs after the defaults, so a test can override any of them while the axeman is still
    // being set up.
    Axeman& makeAxe(const std::function<void(Axeman&)>& more = {}) {
        axe = &make<Axeman>({0, 0, 0}, [&](Axeman& a) {
            a.attackRange = 2.0f;
            a.attackAngle = 30.0f;
            a.preDashAnimation = "PreDash";
            a.dashAnimation = "Dash";
            a.postDashAnimation = "PostDash";
            a.dashAnimationSpeed = 1.5f;
            a.isInVision = true;
            NavMeshAgent& ag = *obj->getComponent<NavMeshAgent>();
            ag.speed = 0.25f;
            ag.angularSpeed = 120.0f;
            ag.acceleration = 8.0f;
            if (more) more(a);
        });
        // 28 units is far beyond the reach of 2, so the axeman begins with a dash. A test that
        // wants melee must move the player after this call, or its position is overwritten.
        hub.playerPos = {0, 0, 28};
        return *axe;
    }
};

// The first frame (from now) at which `cond` holds, or -1 within `limit` frames.
template <typename F>
int framesUntil(AxeScene& s, F cond, int limit = 200) {
    // The world steps before the condition is checked, so the lowest result is 1 even if the
    // condition already held. A check for more than 1 therefore proves that a clip took time,
    // while a check for more than 0 just rules out the -1 of a timeout.
    for (int i = 1; i <= limit; ++i) {
        s.w.step();
        if (cond()) return i;
    }
    return -1;
}

}  // namespace

TEST(AxemanTest, DashCycleRunsThroughItsStepsAndDashesAgain) {
    AxeScene s;
    Axeman& a = s.makeAxe();
    NavMeshAgent& ag = s.agent();
    s.w.step();  // out of reach: the dash starts and the agent is released
    EXPECT_TRUE(a.dashing);
    EXPECT_FALSE(ag.isStopped());
    // The dash values are multiples of the agent's own: 0.25 x 8 = 2, 120 x 5 = 600 and 8 x 10 =
    // 80.
    EXPECT_FLOAT_EQ(a.dashSpeed, 2.0f);
    EXPECT_FLOAT_EQ(a.dashAngularSpeed, 600.0f);
    EXPECT_FLOAT_EQ(a.dashAcceleration, 80.0f);

    s.w.step();
    EXPECT_TRUE(a.enterDashRange);
    EXPECT_TRUE(s.playing("PreDash"));
    EXPECT_FLOAT_EQ(ag.speed, 0.25f) << "no dash speed during the pre-dash clip";

    ASSERT_GT(framesUntil(s, [&] { return s.playing("Dash"); }), 1) << "after the pre-dash clip";
    EXPECT_FLOAT_EQ(ag.speed, 2.0f);
    EXPECT_FLOAT_EQ(ag.angularSpeed, 600.0f);
    EXPECT_FLOAT_EQ(ag.acceleration, 80.0f);
    EXPECT_NEAR(platform::distance(ag.destination(), *s.hub.playerPos), 0.0f, 0.1f);

    // 5 s of dashing in plain frame time: 20 frames add up to 5, the 21st passes it.
    const int dashFrames = framesUntil(s, [&] { return a.dashTimeUp; });
    // The frame that started the dash clip was used up by the previous wait and counts as the
    // first, so 20 more make 21: 21 x 0.25 = 5.25 s, past the limit of 5.
    EXPECT_EQ(dashFrames, 20);
    EXPECT_FALSE(a.enterAttackRange);

    s.w.step();
    // Running out of time is enough to set this flag; the distance check below shows that the
    // player was not reached.
    EXPECT_TRUE(a.enterAttackRange);
    EXPECT_TRUE(s.playing("PostDash"));
    EXPECT_TRUE(ag.isStopped());
    EXPECT_GT(platform::distance(s.obj->transform().position(), *s.hub.playerPos), 2.0f) << "still out of reach";

    ASSERT_GT(framesUntil(s, [&] { return a.dashAttack; }), 1) << "after the post-dash clip";
    EXPECT_TRUE(s.playing("A1")) << "the attack clip animIndex";
    EXPECT_TRUE(a.AttackPlaying());
    ASSERT_GT(framesUntil(s, [&] { return !a.dashing; }), 1) << "after the attack clip";
    // One entry means that the whole cycle strikes once.
    EXPECT_EQ(s.hub.objects<game::Enemy>("EnemyMeleeAttack"), std::vector<game::Enemy*>{&a}) << "the attack clip's event strikes";
    EXPECT_FALSE(a.enterDashRange || a.dashTimeUp || a.dashAttack || a.enterAttackRange);
    EXPECT_FLOAT_EQ(a.dashTimer, 0.0f);
    EXPECT_FLOAT_EQ(ag.speed, 0.25f);
    EXPECT_FLOAT_EQ(ag.angularSpeed, 120.0f);
    EXPECT_FLOAT_EQ(ag.acceleration, 8.0f);

    s.w.step();
    EXPECT_TRUE(a.dashing) << "an axeman out of reach always dashes";
}

TEST(AxemanTest, StrikesInMeleeWhenThePlayerIsWithinReach) {
    AxeScene s;
    Axeman& a = s.makeAxe([](Axeman& ax) { ax.attackInterval = 0.1f; });
    s.hub.playerPos = {0, 0, 1.5f};
    // The world's first frame has no time, so it takes the second one to bring the timer to 0.25
    // s, past the 0.1 s interval.
    s.w.step(2);
    EXPECT_FALSE(a.dashing);
    EXPECT_TRUE(a.AttackPlaying()) << "interval starts at 0 and passes 0.1 s in one frame";
    EXPECT_TRUE(s.agent().isStopped());
}

TEST(AxemanTest, BornDuringBulletTimeDashesSlowedAndReturnsToItsEditorSpeeds) {
    AxeScene s;
    Axeman& a = s.makeAxe();
    NavMeshAgent& ag = s.agent();
    a.StartBulletTime();  // the hub's birth call, before the first frame
    // The bonus arrives while time is already slowed, yet it must count in full: 0.25 + 0.25 =
    // 0.5, not 0.25 x 0.2 + 0.25.
    a.AddAgentSpeedBonus(0.25f);  // a wave's bonus after it
    s.w.step();
    EXPECT_FLOAT_EQ(a.curTimeScale, 0.2f);
    EXPECT_FLOAT_EQ(s.state("Dash").speed, 1.5f * 0.2f);
    EXPECT_FLOAT_EQ(a.dashSpeed, 0.5f * 8.0f) << "from the originals with the bonus";
    ASSERT_GT(framesUntil(s, [&] { return s.playing("Dash"); }), 0);
    EXPECT_FLOAT_EQ(ag.speed, 4.0f * 0.2f);
    EXPECT_FLOAT_EQ(ag.acceleration, 80.0f * 0.2f);

    a.EndBulletTime();
    EXPECT_FLOAT_EQ(a.curTimeScale, 1.0f);
    EXPECT_FLOAT_EQ(s.state("Dash").speed, 1.5f);
    // Ending bullet time rescales the clip at once, but the agent's dash speed is checked after
    // another frame of the dash.
    s.w.step();
    EXPECT_FLOAT_EQ(ag.speed, 4.0f) << "the dash goes on at full speed";
    ASSERT_GT(framesUntil(s, [&] { return a.dashAttack; }), 0);
    ASSERT_GT(framesUntil(s, [&] { return !a.dashing; }), 0);
    // The speed to return to includes the bonus, so it is 0.5 and not the 0.25 set at the start.
    EXPECT_FLOAT_EQ(ag.speed, 0.5f);
    EXPECT_FLOAT_EQ(ag.angularSpeed, 120.0f);
    EXPECT_FLOAT_EQ(ag.acceleration, 8.0f);
}

TEST(AxemanTest, DeadAxemanStandsAndKeepsOrClearsItsBody) {
    // A negative time keeps the body for good; 5 clears it 5 s after death.
    for (float clearTime : {-1.0f, 5.0f}) {
        SCOPED_TRACE(clearTime);
        AxeScene s;
        Axeman& a = s.makeAxe([&](Axeman& ax) { ax.clearBodyTime = clearTime; });
        s.w.step(4);
        ASSERT_TRUE(a.dashing);
        a.Attacked(1000.0f, "");
        s.w.step();
        EXPECT_TRUE(s.agent().isStopped());
        // The player is now within reach, so an axeman that still acted after death would strike
        // and show up in the hub's records.
        s.hub.playerPos = {0, 0, 1};
        // This makes 4.25 s since the hit, still short of 5, so the body can be examined in both
        // rows. The 3 s further down bring it to 7.25 s, past the clearing time.
        s.w.advance(4.0);
        EXPECT_FALSE(s.playing("Dash"));
        EXPECT_TRUE(s.playing("D1"));
        EXPECT_TRUE(s.agent().isStopped());
        s.w.advance(3.0);
        EXPECT_TRUE(s.hub.objects<game::Enemy>("EnemyMeleeAttack").empty());
        if (clearTime < 0) {
            EXPECT_TRUE(s.hub.objects<game::Enemy>("ClearBody").empty());
            EXPECT_EQ(countNamed("Soldier"), 1) << "the body stays";
        } else {
            EXPECT_EQ(s.hub.objects<game::Enemy>("ClearBody").size(), 1u);
            EXPECT_EQ(countNamed("Soldier"), 0);
        }
    }
}

TEST(AxemanTest, HitWhileDashingPlaysNoHitClipAndKeepsTheAttackSound) {
    AxeScene s;
    Axeman& a = s.makeAxe();
    s.w.step(2);
    ASSERT_TRUE(a.dashing);
    // Started by hand so that a hit that cuts off the attack sound would be noticed.
    s.attackSound->Play();
    a.Attacked(BulletDamage("HandGun(Clone)", {}, 10.0f, {0, 1, 0}, false));
    EXPECT_FALSE(s.state("H1").enabled() || s.state("H2").enabled());
    EXPECT_TRUE(s.attackSound->isPlaying());
    EXPECT_TRUE(s.hitSound->isPlaying());
    EXPECT_TRUE(a.isAttacked);
    EXPECT_EQ(named("Hit(Clone)").size(), 1u);
}
