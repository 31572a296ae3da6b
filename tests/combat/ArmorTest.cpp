/*
 * Runs an armoured enemy through a small simulated scene to check how it takes damage, attacks,
 * chases and slows down in bullet time. A scene builds the unit, puts the player's position in the
 * hub, wakes the unit and then steps the world, so a result can be tied to an exact frame. Damage
 * and time scaling act at once, while turning, running and attacking need steps.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/BomberArmorFixture.h"
#include "combat/BulletDamage.h"

using namespace enemy_test;
using game::Armor;
using game::BulletDamage;

namespace {

// The final true marks a head hit, yet the call list expected below has no "HeadShoot" entry for
// this unit.
BulletDamage bullet(float damage) { return BulletDamage("Gatling(Clone)", {0, 1, -5}, damage, {0, 1, 0}, true); }

TEST(ArmorTest, OnlyBulletsHurtItAndItDiesOnceLeavingTheLevelAtOnce) {
    BomberScene s;
    Armor& a = s.awake({0, 0, 30}, s.armor({0, 0, 0}));
    s.w.step();
    // Damage given as a plain number with a gun name must not touch HP, though 20 hits of 100 far
    // exceed the 50 it has.
    for (int i = 0; i < 20; ++i) a.Attacked(100.0f, "");
    EXPECT_FLOAT_EQ(a.HP, 50.0f);
    EXPECT_FLOAT_EQ(a.GetCurHpRatio(), 0.0f);  // its boss bar stays hidden

    a.Attacked(bullet(30.0f));
    a.Attacked(bullet(20.0f));  // exactly 0: alive
    EXPECT_FALSE(a.IsDead());
    a.Attacked(bullet(1.0f));
    // Hits on a dead unit must not report the death or clear the body again.
    a.Attacked(bullet(10.0f));
    a.Attacked(bullet(10.0f));
    EXPECT_TRUE(a.IsDead());
    EXPECT_EQ(s.calls, (std::vector<std::string>{"EnemyDeath(Armor)", "ClearBody(Armor)"}));
    s.w.step();
    EXPECT_EQ(countNamed("Armor"), 0);
}

TEST(ArmorTest, AttacksAtItsIntervalOnlyWhenFacingThePlayerAndTurnsOtherwise) {
    BomberScene s;
    s.hub.playerPos = {0, 0, 5};  // straight ahead, in reach
    s.armor({0, 0, 0});
    s.activate(*s.obj);
    s.w.step(9);  // 2.0 s (the world's first frame has no time): the interval is not yet passed
    EXPECT_FALSE(BomberScene::anim(*s.obj).IsPlaying("Fire"));
    s.w.step();
    EXPECT_TRUE(BomberScene::anim(*s.obj).IsPlaying("Fire"));
    EXPECT_TRUE(s.obj->getComponent<NavMeshAgent>()->isStopped());

    BomberScene side;
    side.hub.playerPos = {5, 3, 0};  // to the right and above: it turns, pitch included
    // Ten frames outlast the 2 s attack interval, so the angle alone holds the attack back at the
    // checks below.
    side.armor({0, 0, 0}).rotateSpeed = 0.5f;  // an eighth of the way per frame
    side.activate(*side.obj);
    side.w.step(10);
    const Vector3 f = side.obj->transform().forward();
    EXPECT_GT(f.x, 0.3f);
    EXPECT_GT(f.y, 0.1f);
    EXPECT_FALSE(BomberScene::anim(*side.obj).IsPlaying("Fire"));
    bool fired = false;
    for (int i = 0; i < 40 && !fired; ++i) {
        side.w.step();
        fired = BomberScene::anim(*side.obj).IsPlaying("Fire");
    }
    EXPECT_TRUE(fired);
    EXPECT_LT(platform::angle(side.obj->transform().forward(), Vector3(5, 3, 0) - side.obj->transform().position()), 5.0f);

    BomberScene far;
    far.awake({0, 0, 25}, far.armor({0, 0, 0}));
    far.w.step(4);
    EXPECT_TRUE(BomberScene::anim(*far.obj).IsPlaying("Run"));
    EXPECT_GT(far.obj->transform().position().z, 0.1f);
}

TEST(ArmorTest, BornDuringBulletTimeReturnsToItsEditorValues) {
    BomberScene s;
    Armor& a = s.awake({0, 0, 30}, s.armor({0, 0, 0}));
    a.StartBulletTime();
    // A repeated start must not scale twice: 4 x 0.2 = 0.8, not 0.16. A repeated end must likewise
    // leave 4, not 20.
    a.StartBulletTime();
    s.w.step();
    EXPECT_FLOAT_EQ(a.rotateSpeed, 4.0f * 0.2f);
    EXPECT_FLOAT_EQ(s.speedOf("Fire"), 0.5f * 0.2f);
    EXPECT_FLOAT_EQ(s.speedOf("Run"), 1.5f * 0.2f);
    a.EndBulletTime();
    a.EndBulletTime();
    EXPECT_FLOAT_EQ(a.rotateSpeed, 4.0f);
    EXPECT_FLOAT_EQ(s.speedOf("Fire"), 0.5f);
    EXPECT_FLOAT_EQ(s.speedOf("Run"), 1.5f);
}

}  // namespace
