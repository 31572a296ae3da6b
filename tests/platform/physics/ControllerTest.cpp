#include <gtest/gtest.h>

#include "platform/World.h"
#include "platform/physics/Physics.h"
#include "support/PhysicsFixture.h"
#include "support/TestWorld.h"

using namespace platform;
using namespace testing_support;

namespace {
glm::vec3 feet(const CharacterController& c) { return c.transform().position(); }
}  // namespace

TEST(PhysicsController, FallsOntoTheGroundAndIsGrounded) {
    TestWorld w;
    addGround(w);
    auto& c = addController(w, "Player", {0, 3, 0});
    EXPECT_FALSE(c.isGrounded());
    int flags = c.move({0, -1, 0});
    EXPECT_EQ(flags, CharacterController::None);
    EXPECT_NEAR(feet(c).y, 2.0f, 1e-4f);
    flags = c.move({0, -5, 0});
    EXPECT_EQ(flags & CharacterController::Below, CharacterController::Below);
    EXPECT_TRUE(c.isGrounded());
    EXPECT_NEAR(feet(c).y, c.skinWidth, 0.02f) << "lands on the ground, kept a skin away";
    // Walking on the level keeps it grounded under a small gravity push.
    c.move({1, -0.1f, 0});
    EXPECT_TRUE(c.isGrounded());
    EXPECT_NEAR(feet(c).x, 1.0f, 1e-3f);
    // A move straight up leaves the ground.
    c.move({0, 0.5f, 0});
    EXPECT_FALSE(c.isGrounded());
}

TEST(PhysicsController, SlidesAlongAWall) {
    TestWorld w;
    addGround(w);
    // A wall across z = 5 (its near face at z 4.5).
    addBox(w, "Wall", {0, 2, 5}, {40, 4, 1});
    auto& c = addController(w, "Player", {0, 0.1f, 0});
    c.move({0, -1, 0});
    ASSERT_TRUE(c.isGrounded());

    // Straight at it: stopped a radius (and the skin) short of its face, touching it at the side.
    int flags = c.move({0, -0.1f, 10});
    EXPECT_TRUE(flags & CharacterController::Sides);
    EXPECT_TRUE(flags & CharacterController::Below);
    EXPECT_NEAR(feet(c).z, 4.5f - 0.5f, c.skinWidth + 0.02f);
    EXPECT_LT(feet(c).z, 4.0f);

    // At 45 degrees into it: the blocked part is lost, the part along the wall is kept.
    const float x0 = feet(c).x;
    const float z0 = feet(c).z;
    flags = c.move({3, -0.1f, 3});
    EXPECT_TRUE(flags & CharacterController::Sides);
    EXPECT_NEAR(feet(c).x - x0, 3.0f, 0.05f);
    EXPECT_GT(feet(c).z, z0 - 1e-3f);
    EXPECT_LT(feet(c).z, 4.0f) << "kept out of the wall";

    // Into a corner: a second wall across x = 6 stops the slide as well.
    addBox(w, "Side", {6.5f, 2, 0}, {1, 4, 20});
    c.move({10, -0.1f, 10});
    EXPECT_LT(feet(c).x, 6.0f - 0.5f + 1e-3f);
    EXPECT_GT(feet(c).x, 6.0f - 0.5f - c.skinWidth - 0.02f);
    EXPECT_LT(feet(c).z, 4.0f);

    // Trigger volumes do not block it.
    addBox(w, "Zone", {0, 1, 2}, {4, 2, 1}, {"Ignore Raycast", "", true});
    c.transform().setPosition({0, c.skinWidth, 0});
    c.move({0, -0.1f, 3});
    EXPECT_NEAR(feet(c).z, 3.0f, 1e-3f);
}

TEST(PhysicsController, ClimbsStepsAndIgnoresItsOwnColliders) {
    TestWorld w;
    addGround(w);
    addBox(w, "Kerb", {0, 0.1f, 7}, {10, 0.2f, 10});   // 0.2 high: below the step offset
    addBox(w, "Ledge", {5, 0.5f, 0}, {2, 1, 10});     // 1.0 high: a wall
    auto& c = addController(w, "Player", {0, 0.1f, 0});
    // A hit box on the player's own object does not block it.
    c.gameObject().addComponent<BoxCollider>().size = {2, 2, 2};
    c.move({0, -1, 0});
    for (int i = 0; i < 10; ++i) c.move({0, -0.2f, 0.5f});
    EXPECT_NEAR(feet(c).y, 0.2f + c.skinWidth, 0.03f) << "stepped onto the kerb";
    EXPECT_GT(feet(c).z, 4.0f);
    EXPECT_TRUE(c.isGrounded());

    c.transform().setPosition({0, 0.1f, -3});
    c.move({0, -1, 0});
    for (int i = 0; i < 10; ++i) c.move({1, -0.2f, 0});
    EXPECT_LT(feet(c).x, 4.0f - 0.5f + 1e-3f) << "the ledge is too high to climb";
    EXPECT_NEAR(feet(c).y, c.skinWidth, 0.02f);
}

TEST(PhysicsController, TeleportIsSeenAtOnceAndBlockedByCeilings) {
    TestWorld w;
    addGround(w);
    auto& c = addController(w, "Player", {0, 0.1f, 0});
    c.transform().setPosition({30, 0.1f, 0});
    const auto hit = Physics::raycast({30, 10, 0}, {0, -1, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider.get(), &c) << "the next cast sees the new pose";
    EXPECT_NEAR(hit->point.y, 2.1f, 1e-3f);

    addBox(w, "Ceiling", {30, 3.5f, 0}, {4, 1, 4});
    const int flags = c.move({0, 2, 0});
    EXPECT_TRUE(flags & CharacterController::Above);
    EXPECT_LT(feet(c).y + 2.0f, 3.0f + 1e-3f);
}
