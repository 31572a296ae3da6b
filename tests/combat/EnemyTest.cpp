/*
 * Tests the enemy base class with its item drops and its vision trigger. EnemyFixture adds a
 * TestEnemy to an inactive body from EnemyScene, sets its data and wakes it; most checks then
 * follow a step() of the world. Drops are steered by scripted random draws, taken in the order in
 * which the code asks for them, and are counted as "(Clone)" objects. Kill counters are static and
 * outlive a world, so tests compare differences and not totals.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "combat/DropItem.h"
#include "combat/Enemy.h"
#include "combat/EnemyFixture.h"
#include "combat/Vision.h"
#include "core/UIDatabaseScript.h"
#include "platform/Random.h"
#include "platform/World.h"

using namespace enemy_test;
using game::DropItem;
using game::Enemy;
using game::UIDatabaseScript;
using platform::LogLevel;
using platform::Random;

namespace {

// Patrol is replaced by a counter, so the tests see whether the base step chose to patrol without
// the enemy moving along a route.
class TestEnemy : public Enemy {
    PLATFORM_COMPONENT(TestEnemy, Enemy)
public:
    int patrols = 0;
    bool lastStep = false;
    void Patrol() override { ++patrols; }
    // Stores the base's answer on the way out. True means that the enemy may act in this frame.
    bool UpdateStep() override { return lastStep = Enemy::UpdateStep(); }
};

struct EnemyFixture : EnemyScene {
    GameObject* obj = nullptr;
    TestEnemy* enemy = nullptr;

    // Health and interval are set before the body wakes, so the enemy's start-up reads these
    // values and not the defaults.
    TestEnemy& make(const Vector3& at = {0, 0, 0}, bool withAgent = true) {
        obj = &body("Enemy", at, withAgent);
        enemy = &obj->addComponent<TestEnemy>();
        enemy->HP = 50.0f;
        enemy->attackInterval = 2.0f;
        activate(*obj);
        return *enemy;
    }
    // Dereferences the lookup directly, so it is meant for enemies that were made with an agent.
    NavMeshAgent& agent() { return *obj->getComponent<NavMeshAgent>(); }
};

// A live object stands in for a pickup template; copies are named "<name>(Clone)".
GameObject& templateObject(testing_support::TestWorld& w, const std::string& name, const std::string& tag = "") {
    GameObject& t = w.make(name);
    // Parked far from the bodies, so a copy that kept the template's position would be noticed.
    // The template's own name has no "(Clone)" and is not counted.
    t.transform().setPosition({100, 0, 100});
    if (!tag.empty()) t.setTag(tag);
    return t;
}

}  // namespace

TEST(EnemyTest, StartSetsHealthAndReadiesTheFirstAttack) {
    EnemyFixture f;
    Enemy& e = f.make();
    f.w.step();
    EXPECT_FLOAT_EQ(e.CurHP(), 50.0f);
    // The timer starts at the full interval of 2, so the first attack does not have to wait.
    EXPECT_FLOAT_EQ(e.intervalTimer, 2.0f);
    EXPECT_FLOAT_EQ(e.timeScaleFactor, 1.0f);
    EXPECT_EQ(e.ptrDropItem.get(), nullptr);
}

TEST(EnemyTest, PerFrameGateStopsAnIdleEnemyPatrolsOnARouteAndActsInVision) {
    EnemyFixture f;
    TestEnemy& e = f.make();
    f.w.step();
    EXPECT_FALSE(e.lastStep);
    EXPECT_TRUE(f.agent().isStopped());
    EXPECT_TRUE(f.agent().updatesSuspended()) << "position and rotation updates off";
    EXPECT_EQ(e.patrols, 0);

    GameObject& route = f.w.make("Route");
    auto& stub = route.addComponent<PatrolStub>();
    stub.points = {{5, 0, 0}};
    e.SetPatrol(&stub);
    f.w.step();
    // The patrol runs, yet the step still answers false: walking a route does not let the enemy
    // act.
    EXPECT_EQ(e.patrols, 1);
    EXPECT_FALSE(e.lastStep);

    e.isPartoling = false;  // a route but not patrolling: stands still
    f.w.step();
    EXPECT_EQ(e.patrols, 1);

    // Being in vision comes before the route, so the step answers true even though patrolling is
    // switched off here.
    e.EnterVision();
    f.w.step();
    EXPECT_TRUE(e.lastStep);
}

TEST(EnemyTest, SetPatrolTakesTheFirstPointAndTheWaitTime) {
    EnemyFixture f;
    Enemy& e = f.make();
    GameObject& route = f.w.make("Route");
    auto& stub = route.addComponent<PatrolStub>();
    stub.points = {{4, 0, 1}, {8, 0, 1}};
    stub.wait = 3.5f;
    e.SetPatrol(&stub);
    EXPECT_TRUE(e.isPartoling);
    EXPECT_EQ(e.ptrPartol.get(), &stub);
    EXPECT_EQ(e.partolDest, Vector3(4, 0, 1));
    EXPECT_FLOAT_EQ(e.partolWaitInterval, 3.5f);
    // Setting the route uses up one point; asking twice would make the enemy skip the first stop.
    EXPECT_EQ(stub.asked, 1);
}

TEST(EnemyTest, DeadCountsTheWeaponByItsObjectName) {
    struct Row {
        const char* gun;
        int markVII, m134, rpg;
    };
    // The whole object name has to match, including the spelling "RGP(Clone)". Similar names such
    // as "RPG2(Clone)" count for no weapon.
    const Row rows[] = {{"HandGun(Clone)", 1, 0, 0}, {"Gatling(Clone)", 0, 1, 0}, {"RGP(Clone)", 0, 0, 1},
                        {"Gatlingmk2(Clone)", 0, 0, 0}, {"RPG2(Clone)", 0, 0, 0}, {"", 0, 0, 0}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.gun);
        EnemyFixture f;
        Enemy& e = f.make();
        GameObject& pickup = templateObject(f.w, "Pickup");
        auto& drop = f.obj->addComponent<DropItem>();
        drop.items = {&pickup};
        // With a weight of 100, a roll below 1 picks this item, which keeps the drop out of the
        // way of the counter checks.
        drop.itemProbability = {100.0f};
        f.w.step();
        ASSERT_EQ(e.ptrDropItem.get(), &drop);
        const int mark0 = UIDatabaseScript::GetMarkVIIKillEnemyNum();
        const int m0 = UIDatabaseScript::GetM134KillEnemyNum();
        const int r0 = UIDatabaseScript::GetRPGKillEnemyNum();

        e.gunName = r.gun;
        e.Dead();
        EXPECT_TRUE(e.IsDead());
        EXPECT_EQ(f.hub.objects<game::Enemy>("EnemyDeath"), std::vector<Enemy*>{&e});
        EXPECT_EQ(countNamed("Pickup(Clone)"), 1) << "the drop runs";
        EXPECT_EQ(UIDatabaseScript::GetMarkVIIKillEnemyNum() - mark0, r.markVII);
        EXPECT_EQ(UIDatabaseScript::GetM134KillEnemyNum() - m0, r.m134);
        EXPECT_EQ(UIDatabaseScript::GetRPGKillEnemyNum() - r0, r.rpg);
        // The colliders go at the end of the frame, the body stays.
        EXPECT_EQ(f.obj->getComponentsInChildren<platform::Collider>(true).size(), 2u);
        // The capsule on the root and the sphere on the head are both still there directly after
        // Dead().
        f.w.step();
        EXPECT_TRUE(f.obj->getComponentsInChildren<platform::Collider>(true).empty());
        EXPECT_FALSE(f.obj->destroyRequested());
    }
}

TEST(EnemyTest, DropWalksTheWeightsAgainstTheRoll) {
    struct Row {
        float roll;
        int item;  // -1: nothing
    };
    // Weights of 30 and 20 give running limits of 0.30 and 0.50, and a roll has to be below a
    // limit to win. So 0.299 picks the first item, 0.30 the second, and 0.5 falls past both.
    const Row rows[] = {{0.0f, 0}, {0.299f, 0}, {0.30f, 1}, {0.499f, 1}, {0.5f, -1}, {1.0f, -1}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.roll);
        testing_support::TestWorld w;
        GameObject& a = templateObject(w, "ItemA");
        GameObject& b = templateObject(w, "ItemB");
        GameObject& body = w.make("Body");
        auto& drop = body.addComponent<DropItem>();
        drop.items = {&a, &b};
        drop.itemProbability = {30.0f, 20.0f};
        Random::setScripted({r.roll});
        drop.Drop();
        EXPECT_EQ(countNamed("ItemA(Clone)"), r.item == 0 ? 1 : 0);
        EXPECT_EQ(countNamed("ItemB(Clone)"), r.item == 1 ? 1 : 0);
    }
}

TEST(EnemyTest, DropReadsOnlyWeightsThatHaveAnItemAndSkipsAnEmptyTemplate) {
    testing_support::TestWorld w;
    GameObject& a = templateObject(w, "ItemA");
    GameObject& body = w.make("Body");
    auto& drop = body.addComponent<DropItem>();
    drop.items = {&a};
    drop.itemProbability = {30.0f, 20.0f};
    // 0.4 would land in the second weight's share, between 0.30 and 0.50, but that weight has no
    // item and is not read.
    Random::setScripted({0.4f});
    drop.Drop();
    EXPECT_EQ(countNamed("ItemA(Clone)"), 0);

    // The weight is won but the reference is empty, so the drop logs a message where a copy would
    // have been made.
    drop.items = {platform::Ref<GameObject>()};
    drop.itemProbability = {100.0f};
    Random::setScripted({0.1f});
    drop.Drop();
    EXPECT_TRUE(w.log().containsText("has no template"));
}

TEST(EnemyTest, CoinRingUsesAbsoluteYawAndLeavesTheBodyFacingTheLastAngle) {
    testing_support::TestWorld w;
    GameObject& coin = templateObject(w, "Coin", "Money");
    // Template and body are both turned beforehand, so a ring that used either rotation would
    // fail: the copies must come out unrotated and start at yaw 0, not at 50.
    coin.transform().setRotation(platform::euler(0, 33, 0));
    GameObject& body = w.make("Body");
    body.transform().setPosition({1, 0, 2});
    body.transform().setRotation(platform::euler(10, 50, 0));
    auto& drop = body.addComponent<DropItem>();
    drop.items = {&coin};
    drop.itemProbability = {100.0f};
    drop.moneyNum = {3, 3};
    drop.radius = 5;
    // The first draw is the roll that picks the item, the second is the number of coins.
    Random::setScripted({0.0f, 3});
    drop.Drop();
    const auto coins = named("Coin(Clone)");
    ASSERT_EQ(coins.size(), 3u);
    const float yaws[] = {0.0f, 120.0f, 240.0f};
    for (std::size_t j = 0; j < 3; ++j) {
        const float y = glm::radians(yaws[j]);
        // Three coins are 360 / 3 = 120 degrees apart. Yaw 0 points along +z, which puts the first
        // coin at (1, 0, 7).
        const Vector3 want = Vector3(1, 0, 2) + 5.0f * Vector3(std::sin(y), 0, std::cos(y));
        EXPECT_NEAR(platform::distance(coins[j]->transform().position(), want), 0.0f, 1e-4f) << j;
        EXPECT_NEAR(platform::angle(coins[j]->transform().rotation(), platform::identityRotation()), 0.0f, 1e-3f);
    }
    // The body itself is turned to place the coins and is not turned back, so it ends at the last
    // yaw of 240 and loses its pitch of 10.
    EXPECT_NEAR(platform::angle(body.transform().rotation(), platform::euler(0, 240, 0)), 0.0f, 1e-3f);
}

TEST(EnemyTest, CoinCountsFromTheWholeBoundsInEitherOrder) {
    struct Row {
        platform::Vector2 bounds;
        std::vector<platform::ScriptedDraw> draws;
        int coins;
    };
    // The second draw is brought into the allowed range: with bounds 2 to 5, a scripted 9 gives 5
    // and a 0 gives 2. The first row scripts no second draw, because zero bounds skip the count.
    const Row rows[] = {
        {{0, 0}, {0.0f}, 1},          // no bounds: one copy of the template
        {{-2, 0}, {0.0f, -1}, 0},     // a draw of 0 or less drops nothing
        {{5, 2}, {0.0f, 9}, 5},       // reversed bounds: drawn from 2 to 5
        {{5, 2}, {0.0f, 0}, 2},
        {{2.9f, 2.2f}, {0.0f, 7}, 2}, // whole parts
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.bounds.x << "," << r.bounds.y);
        testing_support::TestWorld w;
        GameObject& coin = templateObject(w, "Coin", "Money");
        GameObject& body = w.make("Body");
        body.transform().setPosition({3, 0, 3});
        auto& drop = body.addComponent<DropItem>();
        drop.items = {&coin};
        drop.itemProbability = {100.0f};
        drop.moneyNum = r.bounds;
        Random::setScripted(r.draws);
        drop.Drop();
        const auto coins = named("Coin(Clone)");
        EXPECT_EQ(static_cast<int>(coins.size()), r.coins);
        // Without a count the single copy lands on the body's own position, not out on a ring.
        if (r.bounds == platform::Vector2(0, 0) && coins.size() == 1) {
            EXPECT_EQ(coins[0]->transform().position(), Vector3(3, 0, 3));
        }
    }
}

TEST(EnemyTest, BulletTimeWorksFromTheEditorSpeedsAndIsIdempotent) {
    EnemyFixture f;
    GameObject& o = f.body("Enemy", {0, 0, 0});
    auto& e = o.addComponent<TestEnemy>();
    f.activate(o);
    NavMeshAgent& a = *o.getComponent<NavMeshAgent>();
    // Slowed right after its creation, before its first frame (a birth during bullet time).
    e.StartBulletTime();
    // A second start must not slow the agent again, which would give 2 * 0.2 * 0.2 = 0.08 instead
    // of 0.4.
    e.StartBulletTime();
    EXPECT_FLOAT_EQ(a.speed, 2.0f * 0.2f);
    EXPECT_FLOAT_EQ(a.angularSpeed, 120.0f * 0.2f);
    EXPECT_FLOAT_EQ(e.timeScaleFactor, 0.2f);
    // The first frame runs while slowed. If the original speeds were taken there, 0.4 would be
    // kept as normal and the end of bullet time could not bring back 2.
    f.w.step();
    e.EndBulletTime();
    e.EndBulletTime();
    EXPECT_FLOAT_EQ(a.speed, 2.0f);
    EXPECT_FLOAT_EQ(a.angularSpeed, 120.0f);
    EXPECT_FLOAT_EQ(e.timeScaleFactor, 1.0f);

    e.StartBulletTime();
    e.AddAgentSpeedBonus(4.0f);
    // The bonus goes onto the original speed and is then scaled: 6 * 0.2 = 1.2. Added straight to
    // the slowed speed, it would give 4.4.
    EXPECT_FLOAT_EQ(a.speed, (2.0f + 4.0f) * 0.2f);
    e.EndBulletTime();
    EXPECT_FLOAT_EQ(a.speed, 6.0f);
    EXPECT_FLOAT_EQ(e.orginAgentSpeed, 6.0f);
}

TEST(EnemyTest, WithoutAnAgentLogsOnceAndSkipsAgentCalls) {
    EnemyFixture f;
    Enemy& e = f.make({0, 0, 0}, false);
    f.w.expectLog(LogLevel::Error, "Enemy \"Enemy\" has no navigation agent; it does not move");
    // Three more frames must run without another error, although each step would normally use the
    // agent.
    f.w.step(3);
    e.StartBulletTime();
    e.AddAgentSpeedBonus(1.0f);
    // With no agent to read from, the stored speed starts at 0, and the bonus is still recorded.
    EXPECT_FLOAT_EQ(e.orginAgentSpeed, 1.0f);
    EXPECT_EQ(f.w.log().count(LogLevel::Error), 0u);
}

TEST(EnemyTest, VisionWakesItsOwnEnemyOnceInsideTheRange) {
    struct Row {
        float distance;
        bool wakes;
    };
    // The comparison is strict: a player at exactly the range of 10 does not wake the enemy.
    for (const Row& r : {Row{9.99f, true}, Row{10.0f, false}}) {
        SCOPED_TRACE(r.distance);
        EnemyFixture f;
        GameObject& o = f.body("Enemy", {0, 0, 0});
        auto& e = o.addComponent<TestEnemy>();
        auto& v = o.addComponent<game::Vision>();
        v.range = 10.0f;
        f.activate(o);
        f.hub.playerPos = {r.distance, 0, 0};
        f.w.step();
        EXPECT_EQ(e.isInVision, r.wakes);
        EXPECT_EQ(v.triggered, r.wakes);
        if (r.wakes) {
            // Triggered: a second approach sends nothing more.
            e.isInVision = false;
            f.w.step();
            EXPECT_FALSE(e.isInVision);
        }
    }
}

TEST(EnemyTest, VisionWithoutAReceiverLogsAnError) {
    testing_support::TestWorld w;
    testing_support::RecordingHub hub;
    GameObject& o = w.make("Lonely");
    // Vision is the sole component added here, so nothing on the object takes the message, and
    // that has to be logged and not pass silently.
    o.addComponent<game::Vision>().range = 5.0f;
    w.step();
    w.expectLog(LogLevel::Error, "Message \"EnterVision\" has no receiver on \"Lonely\"");
}
