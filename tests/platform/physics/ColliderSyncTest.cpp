// Casts follow only the colliders below a transform that changed, and every shape after a shape
// write: these cases make sure nothing that moved is missed.
#include <gtest/gtest.h>

#include "platform/Transform.h"
#include "platform/World.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Physics.h"
#include "support/PhysicsFixture.h"
#include "support/TestWorld.h"

using namespace platform;
using namespace testing_support;

namespace {

constexpr float kTol = 1e-4f;

// Returns -1 for a miss, which no hit can give, so callers check for a miss with "less than 0".
// The cast itself is what brings moved colliders up to date.
float distanceAlongZ(const glm::vec3& from = {0, 0, 0}) {
    const auto hit = Physics::raycast(from, {0, 0, 1}, 100.0f);
    return hit ? hit->distance : -1.0f;
}

}  // namespace

// The collider sits two levels below the object being moved, so a change has to reach it through
// the whole chain.
TEST(ColliderSync, AMoveOfAnyAncestorBetweenCastsMovesTheCollider) {
    TestWorld w;
    GameObject& grand = w.make("Grand");
    GameObject& parent = w.make("Parent", &grand);
    GameObject& holder = w.make("Holder", &parent);
    holder.addComponent<BoxCollider>().size = {2, 2, 2};
    holder.transform().setLocalPosition({0, 0, 10});
    EXPECT_NEAR(distanceAlongZ(), 9.0f, kTol);
    EXPECT_NEAR(distanceAlongZ(), 9.0f, kTol) << "nothing moved";
    grand.transform().setPosition({0, 0, 5});
    // The grandparent adds 5: 5 + 10 - 1 = 14.
    EXPECT_NEAR(distanceAlongZ(), 14.0f, kTol);
    parent.transform().setLocalScale({1, 1, 2});
    // Scaling z by 2 doubles both the local offset and the half depth: 5 + 20 - 2 = 23.
    EXPECT_NEAR(distanceAlongZ(), 23.0f, kTol);
    grand.transform().setPosition({0, 0, 0});
    parent.transform().setLocalScale({1, 1, 1});
    // Both ancestors are back at their starting values, so a leftover from either earlier pose
    // would show here.
    EXPECT_NEAR(distanceAlongZ(), 9.0f, kTol) << "two moves before one cast";
}

TEST(ColliderSync, ReparentingUnderAMovedObjectTakesItsPose) {
    TestWorld w;
    GameObject& mover = w.make("Mover");
    mover.transform().setPosition({0, 0, 20});
    GameObject& holder = w.make("Holder");
    holder.addComponent<BoxCollider>().size = {2, 2, 2};
    holder.transform().setPosition({0, 0, 10});
    EXPECT_NEAR(distanceAlongZ(), 9.0f, kTol);
    // With false the local z of 10 is kept and now counts from the mover: 20 + 10 - 1 = 29. The
    // holder's own position is not written, so the change of parent alone has to mark the collider
    // as moved.
    holder.transform().setParent(&mover.transform(), false);
    EXPECT_NEAR(distanceAlongZ(), 29.0f, kTol) << "the local pose under the new parent";
    mover.transform().setPosition({0, 0, 30});
    EXPECT_NEAR(distanceAlongZ(), 39.0f, kTol) << "the new parent is followed";
}

TEST(ColliderSync, ACollidersMovesWhileDisabledAreSeenWhenItComesBack) {
    TestWorld w;
    GameObject& holder = w.make("Holder");
    auto& box = holder.addComponent<BoxCollider>();
    box.size = {2, 2, 2};
    holder.transform().setPosition({0, 0, 10});
    EXPECT_NEAR(distanceAlongZ(), 9.0f, kTol);
    box.setEnabled(false);
    // Moved while the box is out of the casts; enabling it must pick up this pose and not the one
    // from the last hit at 9.
    holder.transform().setPosition({0, 0, 20});
    EXPECT_LT(distanceAlongZ(), 0.0f);
    box.setEnabled(true);
    EXPECT_NEAR(distanceAlongZ(), 19.0f, kTol);
    holder.setActive(false);
    // The same check through the object's active flag instead of the component's enabled flag.
    holder.transform().setPosition({0, 0, 30});
    holder.setActive(true);
    EXPECT_NEAR(distanceAlongZ(), 29.0f, kTol);
}

// After setup no transform is written, so shape fields have to report their own changes. The four
// shapes stand 5 apart in x, so each ray meets one of them.
TEST(ColliderSync, ShapeWritesAreSeenWithoutAMove) {
    TestWorld w;
    auto& box = addBox(w, "Box", {0, 0, 10}, {2, 2, 2});
    auto& capsule = addCapsule(w, "Capsule", {5, 0, 10}, 0.5f, 2.0f);
    auto& sphere = addSphere(w, "Sphere", {10, 0, 10}, 1.0f);
    auto& controller = addController(w, "Controller", {15, -1, 10});
    EXPECT_NEAR(distanceAlongZ(), 9.0f, kTol);
    box.size = {2, 2, 4};
    EXPECT_NEAR(distanceAlongZ(), 8.0f, kTol);
    box.center = {0, 0, -1};
    // The centre shifts to z 9 and half the depth is 2, hence 7.
    EXPECT_NEAR(distanceAlongZ(), 7.0f, kTol);
    EXPECT_NEAR(distanceAlongZ({5, 0, 0}), 9.5f, kTol);
    capsule.direction = 2;  // the height now lies along z
    // Upright, the ray met the radius of 0.5; lying down it meets half the height of 2, so the
    // distance drops from 9.5 to 9.
    EXPECT_NEAR(distanceAlongZ({5, 0, 0}), 9.0f, kTol);
    capsule.height = 4.0f;
    EXPECT_NEAR(distanceAlongZ({5, 0, 0}), 8.0f, kTol);
    sphere.radius = 2.0f;
    EXPECT_NEAR(distanceAlongZ({10, 0, 0}), 8.0f, kTol);
    controller.radius = 1.0f;
    // The controller's feet are at y -1, so this ray at y 0 crosses its body and meets the radius
    // of 1.
    EXPECT_NEAR(distanceAlongZ({15, 0, 0}), 9.0f, kTol);
    EXPECT_EQ(static_cast<float>(controller.radius), 1.0f) << "a shape field reads as its value";
}

// No cast runs between the moves and the destruction, so the pending changes refer to objects that
// are gone by the next sync. The last cast must get through that and report a miss.
TEST(ColliderSync, AnObjectFreedAfterAMoveLeavesNothingBehind) {
    TestWorld w;
    GameObject& parent = w.make("Parent");
    GameObject& holder = w.make("Holder", &parent);
    holder.addComponent<BoxCollider>().size = {2, 2, 2};
    holder.transform().setPosition({0, 0, 10});
    EXPECT_NEAR(distanceAlongZ(), 9.0f, kTol);
    parent.transform().setPosition({0, 0, 1});
    holder.transform().setPosition({0, 0, 12});
    destroy(&parent);
    w.step();  // freed while listed as moved
    EXPECT_LT(distanceAlongZ(), 0.0f);
}

// A watched transform is one whose moves have to reach a collider at or below it. Adding or
// enabling a collider marks its object and the ancestors at once.
TEST(ColliderSync, ATransformStopsBeingWatchedOnceNoColliderIsLeftBelowIt) {
    TestWorld w;
    GameObject& parent = w.make("Parent");
    GameObject& holder = w.make("Holder", &parent);
    GameObject& bare = w.make("Bare");
    EXPECT_FALSE(bare.transform().watched());
    auto& box = holder.addComponent<BoxCollider>();
    EXPECT_TRUE(holder.transform().watched());
    EXPECT_TRUE(parent.transform().watched());
    box.setEnabled(false);
    parent.transform().setPosition({0, 0, 1});
    // The mark is checked after a move and a sync, not right after disabling, so dropping it may
    // wait until then.
    Physics::syncTransforms();
    EXPECT_FALSE(parent.transform().watched());
    EXPECT_FALSE(holder.transform().watched());
    box.setEnabled(true);
    EXPECT_TRUE(parent.transform().watched());
    box.size = {2, 2, 2};
    holder.transform().setLocalPosition({0, 0, 10});
    // The parent was moved to z 1 while unwatched, and that still counts: 1 + 10 - 1 = 10.
    EXPECT_NEAR(distanceAlongZ(), 10.0f, kTol);
}
