#include <gtest/gtest.h>

#include <cmath>

#include "platform/Time.h"
#include "platform/World.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavMeshAgent.h"
#include "support/PhysicsFixture.h"
#include "support/TestWorld.h"

using namespace platform;
using namespace testing_support;

namespace {

struct NavScene {
    TestWorld w;

    NavScene() {
        w.frameLength = 0.05;
        auto& ground = addGround(w);
        ground.size = {40, 1, 40};
        ground.navigation = true;
    }

    BoxCollider& obstacle(const glm::vec3& centre, const glm::vec3& size) {
        auto& b = addBox(w, "Obstacle", centre, size);
        b.navigation = true;
        return b;
    }

    NavMeshAgent& agent(const std::string& name, const glm::vec3& at) {
        GameObject& o = w.make(name);
        o.transform().setPosition(at);
        return o.addComponent<NavMeshAgent>();
    }

    void build() { ASSERT_TRUE(NavMesh::build()); }
};

glm::vec3 pos(const NavMeshAgent& a) { return a.transform().position(); }
// Distance on the ground plane; an agent stands within a voxel height above the surface.
float flatDistance(const glm::vec3& a, const glm::vec3& b) { return glm::length(flat(a - b)); }

}  // namespace

TEST(Navigation, WalksAStraightLineOnAFlatMeshAndStopsAtTheGoal) {
    NavScene s;
    s.build();
    auto& a = s.agent("Soldier", {-10, 0, 0});
    a.speed = 4;
    a.acceleration = 100;
    s.w.step();
    EXPECT_TRUE(a.isOnNavMesh());
    ASSERT_TRUE(a.setDestination({10, 0, 0}));
    EXPECT_TRUE(a.pathPending());
    EXPECT_TRUE(std::isinf(a.remainingDistance()));
    s.w.step();
    EXPECT_FALSE(a.pathPending());
    EXPECT_TRUE(a.hasPath());
    EXPECT_NEAR(a.remainingDistance() + (pos(a).x + 10), 20.0f, 0.05f);

    float lastX = pos(a).x;
    for (int i = 0; i < 40; ++i) {
        s.w.step();
        EXPECT_NEAR(pos(a).z, 0.0f, 0.02f) << "a straight line";
        EXPECT_GE(pos(a).x, lastX - 1e-4f);
        EXPECT_LE(glm::length(a.velocity()), 4.0f + 1e-3f);
        lastX = pos(a).x;
    }
    s.w.advance(5);
    EXPECT_TRUE(a.arrived());
    EXPECT_FALSE(a.hasPath());
    EXPECT_NEAR(flatDistance(pos(a), glm::vec3(10, 0, 0)), 0.0f, 0.06f);
    EXPECT_NEAR(pos(a).y, 0.0f, NavMesh::settings().cellHeight + 1e-4f);
    EXPECT_EQ(a.velocity(), glm::vec3(0.0f));
    EXPECT_NEAR(a.destination().x, 10.0f, 1e-3f);
    // It faces the way it walked.
    EXPECT_GT(a.transform().forward().x, 0.98f);
}

TEST(Navigation, WalksAroundAnObstacleAndStopsAtStoppingDistance) {
    NavScene s;
    // A wall across the straight line, from z -6 to 6.
    s.obstacle({0, 1, 0}, {1, 2, 12});
    s.build();
    auto direct = NavMesh::pathLength({-8, 0, 0}, {8, 0, 0});
    ASSERT_TRUE(direct);
    EXPECT_GT(*direct, 16.0f + 2.0f) << "the path goes round the wall";

    auto& a = s.agent("Soldier", {-8, 0, 0});
    a.stoppingDistance = 2;
    ASSERT_TRUE(a.setDestination({8, 0, 0}));
    float maxAbsZ = 0.0f;
    for (int i = 0; i < 400 && !a.arrived(); ++i) {
        s.w.step();
        const glm::vec3 p = pos(a);
        maxAbsZ = std::max(maxAbsZ, std::fabs(p.z));
        // Never inside the wall, kept at least most of a radius from it.
        EXPECT_FALSE(std::fabs(p.x) < 0.5f + 0.4f && std::fabs(p.z) < 6.0f + 0.4f)
            << "frame " << i << " at " << p.x << ", " << p.z;
    }
    ASSERT_TRUE(a.arrived());
    EXPECT_GT(maxAbsZ, 6.0f);
    EXPECT_LE(a.remainingDistance(), 2.0f + 1e-3f);
    EXPECT_GT(a.remainingDistance(), 1.5f) << "stopped at the stopping distance, not at the goal";
    EXPECT_GT(pos(a).x, 0.5f) << "on the far side of the wall";
    const glm::vec3 stoppedAt = pos(a);
    // Sent to the same goal every frame, as a chaser does: it stays put.
    for (int i = 0; i < 20; ++i) {
        EXPECT_TRUE(a.setDestination({8, 0, 0}));
        s.w.step();
    }
    EXPECT_EQ(pos(a), stoppedAt);
    EXPECT_TRUE(a.arrived());
}

TEST(Navigation, StopModesAndRelease) {
    NavScene s;
    s.build();
    auto& a = s.agent("Soldier", {-10, 0, 0});
    a.setDestination({10, 0, 0});
    s.w.step(20);
    const float walked = pos(a).x;
    ASSERT_GT(walked, -9.0f);

    // Stop: halts at once, keeps the goal, still places its object.
    a.stop();
    EXPECT_TRUE(a.isStopped());
    EXPECT_EQ(a.velocity(), glm::vec3(0.0f));
    s.w.step(10);
    EXPECT_NEAR(pos(a).x, walked, 1e-3f);
    EXPECT_NEAR(a.destination().x, 10.0f, 1e-3f);
    // Released: walks on toward the kept goal.
    a.resume();
    s.w.step(10);
    EXPECT_GT(pos(a).x, walked + 1.0f);

    // Stop with updates off: the object is the game's to turn; the agent writes nothing.
    a.stop(true);
    const glm::vec3 here = pos(a);
    a.transform().setEulerAngles({0, 180, 0});
    s.w.step(10);
    EXPECT_EQ(pos(a), here);
    EXPECT_NEAR(a.transform().eulerAngles().y, 180.0f, 1e-3f);
    // A new destination releases it, updates included.
    a.setDestination({-10, 0, 0});
    EXPECT_FALSE(a.isStopped());
    s.w.step(20);
    EXPECT_LT(pos(a).x, here.x - 1.0f);
}

TEST(Navigation, PropertyWritesPauseAndTurning) {
    NavScene s;
    s.build();
    auto& a = s.agent("Soldier", {-10, 0, 0});
    s.w.step();
    a.transform().setEulerAngles({0, 0, 0});  // facing +z, the goal is along +x
    a.speed = 10;
    a.acceleration = 2;
    a.angularSpeed = 120;
    a.setDestination({10, 0, 0});
    s.w.step(1, 0.25);  // the path is found and the first step taken
    // One frame of 0.25 s turns at most 30 degrees.
    EXPECT_NEAR(a.transform().eulerAngles().y, 30.0f, 0.5f);
    s.w.step(1, 0.25);
    EXPECT_NEAR(glm::length(a.velocity()), 1.0f, 0.05f) << "accelerates at 2 units/s²";

    // Paused: no motion.
    const glm::vec3 p = pos(a);
    Time::setTimeScale(0.0f);
    s.w.step(10);
    EXPECT_EQ(pos(a), p);
    Time::setTimeScale(1.0f);

    // Speed 0 written at run time: takes effect at the next advance.
    a.speed = 0;
    a.acceleration = 1000;
    s.w.step(2);
    const glm::vec3 q = pos(a);
    s.w.step(5);
    EXPECT_NEAR(glm::distance(pos(a), q), 0.0f, 1e-3f);
    a.speed = 3;
    s.w.step(5);
    EXPECT_GT(glm::distance(pos(a), q), 0.5f);
}

TEST(Navigation, WarpAndTeleportByTheGame) {
    NavScene s;
    s.build();
    auto& a = s.agent("Soldier", {-10, 0, 0});
    a.setDestination({10, 0, 0});
    s.w.step(5);
    ASSERT_TRUE(a.warp({0, 0, 8}));
    EXPECT_NEAR(pos(a).z, 8.0f, 0.05f);
    EXPECT_TRUE(a.hasDestination());
    // A position written by the game (a respawn) moves the agent too.
    a.transform().setPosition({5, 0, -8});
    s.w.step();
    EXPECT_NEAR(pos(a).z, -8.0f, 0.3f);
    s.w.advance(10);
    EXPECT_TRUE(a.arrived());
    EXPECT_NEAR(flatDistance(pos(a), glm::vec3(10, 0, 0)), 0.0f, 0.06f);
    EXPECT_FALSE(a.warp({500, 0, 0}));
    s.w.expectLog(LogLevel::Warning, "Navigation agent on \"Soldier\" cannot be placed off the navigation mesh");
}

TEST(Navigation, AFreshAgentPlacedByTheGameStaysWhereItWasPut) {
    NavScene s;
    s.build();
    s.w.step();
    // Enabled at the template's pose (off the mesh, then on it), then placed at its spawn point.
    auto& far = s.agent("Far", {100, 0, 0});
    far.transform().setPosition({3, 0, 3});
    auto& near = s.agent("Near", {0, 0, 0});
    near.transform().setPosition({-4, 0, 6});
    s.w.step(3);
    EXPECT_NEAR(flatDistance(pos(far), {3, 0, 3}), 0.0f, 0.05f);
    EXPECT_NEAR(flatDistance(pos(near), {-4, 0, 6}), 0.0f, 0.05f);
    EXPECT_TRUE(far.isOnNavMesh());
    EXPECT_FALSE(s.w.log().take(LogLevel::Warning, "Navigation agent on \"Far\" is not near the navigation mesh"));
}

TEST(Navigation, AgentsAvoidEachOther) {
    NavScene s;
    s.build();
    auto& a = s.agent("A", {-6, 0, 0});
    auto& b = s.agent("B", {6, 0, 0.05f});
    a.setDestination({6, 0, 0});
    b.setDestination({-6, 0, 0});
    float closest = 100.0f;
    for (int i = 0; i < 200; ++i) {
        s.w.step();
        closest = std::min(closest, glm::distance(pos(a), pos(b)));
    }
    EXPECT_GT(closest, 0.8f) << "two agents of radius 0.5 pass each other";
    EXPECT_TRUE(a.arrived());
    EXPECT_TRUE(b.arrived());
}

TEST(Navigation, MeshFromSceneDataAndNoMesh) {
    NavScene s;
    // Without a mesh an agent answers false and logs once.
    NavMesh::clear();
    auto& lost = s.agent("Lost", {0, 0, 0});
    EXPECT_FALSE(lost.setDestination({1, 0, 0}));
    EXPECT_FALSE(lost.setDestination({2, 0, 0}));
    s.w.step(2);
    s.w.expectLog(LogLevel::Warning, "Navigation agent on \"Lost\" has no navigation mesh to walk on");
    EXPECT_FALSE(s.w.log().take(LogLevel::Warning, "Navigation agent on \"Lost\" has no navigation mesh to walk on"));

    s.w.addScene("Yard", nlohmann::json::parse(R"({"objects": [
        {"name": "Floor", "transform": {"position": [0, -0.5, 0]},
         "components": [{"type": "BoxCollider", "size": [30, 1, 30], "navigation": true}]},
        {"name": "Crate", "transform": {"position": [0, 1, 0]},
         "components": [{"type": "BoxCollider", "size": [2, 2, 2]}]},
        {"name": "Enemy", "transform": {"position": [-5, 0, 0]},
         "components": [{"type": "NavMeshAgent", "speed": 2, "stoppingDistance": 1}]}
    ]})"));
    ASSERT_TRUE(s.w.loadScene("Yard"));
    EXPECT_TRUE(NavMesh::isBuilt());
    auto* enemy = GameObject::find("Enemy")->getComponent<NavMeshAgent>();
    ASSERT_NE(enemy, nullptr);
    EXPECT_TRUE(enemy->isOnNavMesh());
    EXPECT_FLOAT_EQ(enemy->speed, 2.0f);
    // The crate is not marked, so the way through it is open.
    auto len = NavMesh::pathLength({-5, 0, 0}, {5, 0, 0});
    ASSERT_TRUE(len);
    EXPECT_NEAR(*len, 10.0f, 0.05f);
    EXPECT_TRUE(NavMesh::samplePosition({3, 0.5f, 3}, 1.0f));
    EXPECT_FALSE(NavMesh::samplePosition({100, 0, 0}, 1.0f));
}
