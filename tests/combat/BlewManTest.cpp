/*
 * Exercises an enemy that runs at the player and explodes, either on getting close or when its
 * death clip ends. The scene gathers the hub's calls and the camera's shake in one list, so the
 * tests can check their order as well as their number. Both ways end with an explosion and the
 * removal of the body, but "EnemyBlew" is expected just when it blows up beside the player.
 * Bullets and area damage take separate paths and differ at exactly zero HP.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/BomberArmorFixture.h"
#include "combat/BulletDamage.h"
#include "core/UIDatabaseScript.h"

using namespace enemy_test;
using game::BlewMan;
using game::BulletDamage;

namespace {

BulletDamage bullet(float damage, bool head = false) {
    return BulletDamage("MP9(Clone)", {0, 1, -5}, damage, {0.2f, 1.1f, 0.0f}, head);
}

TEST(BlewManTest, BlowsUpNextToALivingPlayer) {
    struct Row {
        const char* player;
        bool blows;
    };
    // The distance of 1 is within the reach of 2 in each row, so the player's state alone decides.
    // A dead or absent player must cause no calls and leave the bomber alive.
    for (const Row& r : std::vector<Row>{{"alive", true}, {"dead", false}, {"none", false}}) {
        SCOPED_TRACE(r.player);
        BomberScene s;
        if (std::string(r.player) == "dead") s.player->Kill();
        if (std::string(r.player) == "none") s.hub.player = nullptr;
        s.hub.playerPos = {0, 0, 1};
        BlewMan& b = s.bomber({0, 0, 0});
        s.activate(*s.obj);
        s.w.step(2);
        if (r.blows) {
            // The death is reported before the explosion, and the body is cleared last.
            EXPECT_EQ(s.calls, (std::vector<std::string>{"EnemyDeath(Bomber)", "Shake", "EnemyBlew(Bomber)", "ClearBody(Bomber)"}));
            EXPECT_EQ(countNamed("Bomber"), 0);
            ASSERT_EQ(named("Boom(Clone)").size(), 1u);
            EXPECT_EQ(named("Boom(Clone)")[0]->transform().position(), Vector3(0, 1, 0));
        } else {
            EXPECT_TRUE(s.calls.empty());
            EXPECT_EQ(countNamed("Bomber"), 1);
            EXPECT_FALSE(b.IsDead());
        }
    }
}

TEST(BlewManTest, RunsAtAPlayerOutOfReach) {
    BomberScene s;
    s.awake({0, 0, 10}, s.bomber({0, 0, 0}));
    s.w.step(3);
    EXPECT_TRUE(BomberScene::anim(*s.obj).IsPlaying("Run"));
    EXPECT_TRUE(s.obj->getComponent<NavMeshAgent>()->hasDestination());
    EXPECT_GT(s.obj->transform().position().z, 0.1f);
}

TEST(BlewManTest, HitTable) {
    BomberScene s;
    BlewMan& b = s.awake({0, 0, 20}, s.bomber({0, 0, 0}));
    s.w.step();
    // The kill counter is static and may carry kills from other tests, so the checks compare
    // against this starting value.
    const int kills = game::UIDatabaseScript::GetKillBlewManNum();

    // A bullet kills when HP falls below zero: 10 - 10 leaves it alive, and the next hit of 1
    // takes it to -1.
    b.Attacked(bullet(10.0f));  // exactly 0 left
    EXPECT_FALSE(b.IsDead());
    ASSERT_EQ(named("Blood(Clone)").size(), 1u);
    EXPECT_EQ(named("Blood(Clone)")[0]->transform().position(), Vector3(0.2f, 1.1f, 0.0f));
    EXPECT_TRUE(s.hitSound->isPlaying());

    b.Attacked(bullet(1.0f, true));
    EXPECT_TRUE(b.IsDead());
    EXPECT_EQ(s.calls, (std::vector<std::string>{"HeadShoot", "EnemyDeath(Bomber)"}));
    EXPECT_EQ(game::UIDatabaseScript::GetKillBlewManNum(), kills + 1);
    EXPECT_EQ(named("Blood(Clone)").size(), 2u);
    EXPECT_TRUE(s.deadSound->isPlaying());
    s.w.step();
    EXPECT_TRUE(BomberScene::anim(*s.obj).IsPlaying("Die"));

    // Both kinds of damage must be ignored while the death clip runs: no blood, no call and no
    // second kill.
    b.Attacked(bullet(5.0f));
    b.Attacked(5.0f, "");
    EXPECT_EQ(named("Blood(Clone)").size(), 2u);
    EXPECT_EQ(s.calls.size(), 2u);

    // 1 s at speed 2 lasts 0.5 s, which is two frames of 0.25 s. The clip's end event sets off the
    // explosion, without "EnemyBlew" and without counting the kill again.
    s.w.step(2);  // the death clip (1 s at speed 2) ends: "BlewAfterDeath"
    EXPECT_EQ(s.calls, (std::vector<std::string>{"HeadShoot", "EnemyDeath(Bomber)", "Shake", "ClearBody(Bomber)"}));
    EXPECT_EQ(countNamed("Bomber"), 0);
    EXPECT_EQ(named("Boom(Clone)").size(), 1u);
    EXPECT_EQ(game::UIDatabaseScript::GetKillBlewManNum(), kills + 1);
}

TEST(BlewManTest, ShotDeadInTheFrameItIsReleasedStillBlowsUpThroughItsDeathClip) {
    BomberScene s;
    s.hub.playerPos = {0, 0, 20};
    BlewMan& b = s.bomber({0, 0, 0});
    s.activate(*s.obj);
    // The hit starts the death clip before the start-up code has run. If start-up then stopped or
    // replaced that clip, its end event would never come and the body would stay without
    // exploding.
    b.Attacked(bullet(100.0f));  // before its first frame, as a shot in flight at a spawn point can
    EXPECT_TRUE(b.IsDead());
    s.w.step();
    EXPECT_TRUE(BomberScene::anim(*s.obj).IsPlaying("Die")) << "its start-up does not stop the death clip";
    s.w.step(2);
    EXPECT_EQ(s.calls, (std::vector<std::string>{"EnemyDeath(Bomber)", "Shake", "ClearBody(Bomber)"}));
    EXPECT_EQ(countNamed("Bomber"), 0);
}

TEST(BlewManTest, AreaDamageKillsAtZeroWithBloodAtTheSpine) {
    BomberScene s;
    BlewMan& b = s.awake({0, 0, 20}, s.bomber({0, 0, 0}));
    s.w.step();
    // Unlike a bullet, area damage kills at exactly zero: 10 - 10 = 0 is death here. It brings no
    // hit point, so the blood needs a place on the body.
    b.Attacked(10.0f, "RGP(Clone)");
    EXPECT_TRUE(b.IsDead());
    ASSERT_EQ(named("Blood(Clone)").size(), 1u);
    EXPECT_EQ(named("Blood(Clone)")[0]->transform().position(), Vector3(0, 1.2f, 0));
    EXPECT_EQ(b.gunName, "RGP(Clone)");
}

TEST(BlewManTest, BornDuringBulletTimeReturnsToItsEditorSpeeds) {
    BomberScene s;
    BlewMan& b = s.awake({0, 0, 20}, s.bomber({0, 0, 0}));
    b.StartBulletTime();  // as the hub does right after the release
    // The second start must leave the factor at 0.2, so the run clip is at 1.5 x 0.2 = 0.3 and not
    // at 0.06.
    b.StartBulletTime();
    s.w.step();
    EXPECT_FLOAT_EQ(s.speedOf("Run"), 1.5f * 0.2f);
    EXPECT_FLOAT_EQ(s.speedOf("Die"), 2.0f * 0.2f);
    EXPECT_FLOAT_EQ(s.obj->getComponent<NavMeshAgent>()->speed, 2.0f * 0.2f);
    b.EndBulletTime();
    EXPECT_FLOAT_EQ(s.speedOf("Run"), 1.5f);
    EXPECT_FLOAT_EQ(s.speedOf("Die"), 2.0f);
    EXPECT_FLOAT_EQ(s.obj->getComponent<NavMeshAgent>()->speed, 2.0f);
}

}  // namespace
