/*
 * Throws each kind of grenade in a small simulated world and checks its flight numbers, its path,
 * what stops it and what its end reports. A GrenadeWorld joins the physics world to a recording
 * hub: thrown() makes a grenade from a template and starts it, stepping the world by 0.25 s frames
 * moves it, and the hub's call list shows the blast. Every case builds a fresh world, so no
 * grenade or recorded call carries over. Objects are counted by name, because a grenade is gone
 * once it has exploded or expired.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/ExplosiveFixture.h"
#include "combat/Grenade.h"
#include "combat/GrenadeParabolaEnemy.h"
#include "combat/GrenadeParabolaPlayer.h"
#include "support/RecordingHub.h"

using namespace explosive_test;
using game::GrenadeParabola;
using game::GrenadeParabolaEnemy;
using game::GrenadeParabolaPlayer;
using testing_support::RecordingHub;

namespace {

// The hub as the grenades reach it: their blasts are recorded and stop there.
const testing_support::HubRoles kGrenadeHubRoles{.stub = {"PlayerGrenadeAttack", "EnemyGrenadeAttack"}};

struct GrenadeWorld : PropWorld {
    RecordingHub hub{kGrenadeHubRoles};

    // -1 throws the enemy's grenade.
    GrenadeParabola& thrown(int type, const Vector3& from, const Vector3& dir, const char* tpl = nullptr) {
        // `type` picks the component as well as the default template. A template passed in `tpl`
        // must therefore carry the component that `type` selects, as "Bare" does for type 0,
        // because the lookup below is dereferenced at once.
        GameObject* o = platform::instantiate(templ(tpl ? tpl : (type < 0 ? "EnemyGrenade" : "PlayerGrenade")), from,
                                              platform::identityRotation());
        if (type < 0) {
            auto& g = *o->getComponent<GrenadeParabolaEnemy>();
            g.Init(dir, from);
            return g;
        }
        auto& g = *o->getComponent<GrenadeParabolaPlayer>();
        g.Init(type, dir, from);
        return g;
    }
};

TEST(GrenadeParabolaTest, InitTable) {
    struct Row {
        int type;
        float a, b, speed;
    };
    // The start height becomes c, hence 2 for a throw from (1, 2, 3). Type 7 pins the values for a
    // number outside the 0 to 2 range, and -1 gets the same curve as type 0.
    for (const Row& r : std::vector<Row>{{0, -0.05f, 1.5f, 30}, {1, -0.01f, 0.5f, 50}, {2, -0.05f, 1.5f, 25},
                                         {7, -2, 3, 10}, {-1, -0.05f, 1.5f, 30}}) {
        SCOPED_TRACE(r.type);
        GrenadeWorld g;
        GrenadeParabola& p = g.thrown(r.type, {1, 2, 3}, {0, 0, 1});
        EXPECT_FLOAT_EQ(p.a, r.a);
        EXPECT_FLOAT_EQ(p.b, r.b);
        EXPECT_FLOAT_EQ(p.speed, r.speed);
        EXPECT_FLOAT_EQ(p.c, 2.0f);
        EXPECT_EQ(p.orginPos, Vector3(1, 2, 3));
        EXPECT_EQ(p.orginDir, Vector3(0, 0, 1));
    }
}

TEST(GrenadeParabolaTest, StandingAndRunningThrowsPeakAndComeBackInOneSecond) {
    struct Row {
        int type;
        float peakX, peak, backX;
    };
    // Height above the throw is a*x*x + b*x with x = speed * time. For type 0, 0.5 s gives x = 15
    // and -11.25 + 22.5 = 11.25; 1 s gives x = 30, where -45 + 45 cancels out.
    for (const Row& r : std::vector<Row>{{0, 15, 11.25f, 30}, {1, 25, 6.25f, 50}}) {
        SCOPED_TRACE(r.type);
        GrenadeWorld g;  // nothing to land on
        GrenadeParabola& p = g.thrown(r.type, {0, 1, 0}, {1, 0, 0});
        g.w.step(2);  // 0.5 s
        EXPECT_NEAR(p.transform().position().x, r.peakX, 1e-4f);
        EXPECT_NEAR(p.transform().position().y, 1.0f + r.peak, 1e-3f);
        g.w.step(2);
        EXPECT_NEAR(p.transform().position().x, r.backX, 1e-4f);
        EXPECT_NEAR(p.transform().position().y, 1.0f, 1e-3f);
    }
}

// Thrown along +z from (0, 1, 0): the path crosses a body on "Player" and a trigger on
// "Ignore Raycast", and meets the ground between x 30 (y 1) and x 37.5 (y below 0).
TEST(GrenadeParabolaTest, LandsOnTheGroundThroughThePlayerAndTriggers) {
    struct Row {
        int type;
        const char* tpl;
        std::string call;
        int booms;
    };
    // At 30 units a second a frame covers 7.5 units, so the first and third frames end at the very
    // z of the two boxes, at height 9.4375, inside both. "Bare" sets no explosion prefab: the hub
    // is still called, but no "Boom(Clone)" appears.
    for (const Row& r : std::vector<Row>{{0, nullptr, "PlayerGrenadeAttack((0,1,30),2,10,\"\")", 1},
                                         {-1, nullptr, "EnemyGrenadeAttack((0,1,30),2,10)", 1},
                                         {0, "Bare", "PlayerGrenadeAttack((0,1,30),2,10,\"\")", 0}}) {
        SCOPED_TRACE(r.call + std::to_string(r.booms));
        GrenadeWorld g;
        g.w.addTemplates({{"Bare", nlohmann::json::parse(R"({"name": "Bare", "components": [{"type": "GrenadeParabolaPlayer"}]})")}});
        testing_support::addGround(g.w);
        testing_support::addBox(g.w, "PlayerBody", {0, 5, 7.5f}, {4, 20, 1}, {"Player"});
        testing_support::addBox(g.w, "Zone", {0, 5, 22.5f}, {4, 40, 1}, {"Ignore Raycast", "", true});
        GrenadeParabola& p = g.thrown(r.type, {0, 1, 0}, {0, 0, 1}, r.tpl);
        // Copied now, since `p` refers to a destroyed object once the grenade has landed.
        const std::string name = p.gameObject().name();
        g.w.step(4);
        EXPECT_TRUE(g.hub.calls().empty());
        g.w.step();
        EXPECT_EQ(g.hub.calls(), std::vector<std::string>{r.call});
        EXPECT_EQ(g.count(name), 0);
        ASSERT_EQ(g.count("Boom(Clone)"), r.booms);
        if (r.booms) {
            // The hub gets the last point before the ground, z 30, while the effect stands where
            // the fifth frame ended, z 37.5. The ASSERT above keeps first() from being used when
            // no effect exists.
            const Vector3 at = g.first("Boom(Clone)")->transform().position();
            EXPECT_NEAR(at.z, 37.5f, 1e-4f);
            EXPECT_LT(at.y, 0.0f);
        }
    }
}

TEST(GrenadeParabolaTest, OneThatTouchesNothingGoesQuietlyAfterItsLifeTime) {
    GrenadeWorld g;
    GrenadeParabola& p = g.thrown(0, {0, 1, 0}, {0, 0, 1});
    const std::string name = p.gameObject().name();
    // At exactly 5.0 s the grenade still exists; the next frame removes it, with neither effect
    // nor hub call.
    g.w.step(20);  // 5.0 s of flight
    EXPECT_EQ(g.count(name), 1);
    g.w.step();
    EXPECT_EQ(g.count(name), 0);
    EXPECT_EQ(g.count("Boom(Clone)"), 0);
    EXPECT_TRUE(g.hub.calls().empty());
}

TEST(GrenadeTest, ExplodesWhereItLiesAfterItsTime) {
    GrenadeWorld g;
    GameObject& o = g.w.make("Timed");
    o.transform().setPosition({3, 0, 4});
    auto& t = o.addComponent<game::Grenade>();
    t.explosionPrefab = g.templ("Boom");
    g.w.step(20);  // 5.0 s
    EXPECT_TRUE(g.hub.calls().empty());
    g.w.step();
    EXPECT_EQ(g.hub.calls(), std::vector<std::string>{"PlayerGrenadeAttack((3,0,4),2,10,\"\")"});
    EXPECT_EQ(g.count("Timed"), 0);
    EXPECT_EQ(g.count("Boom(Clone)"), 1);
    // One more frame shows that the blast is reported a single time.
    g.w.step();
    EXPECT_EQ(g.hub.calls().size(), 1u);
}

}  // namespace
