/*
 * Builds small scenes of colliders in a TestWorld and compares what Physics casts and overlap
 * queries report with distances worked out by hand from the faces and radii. The queries are
 * static calls that take no world argument, so a TestWorld has to be alive and filled before they
 * run. Writes to a transform, a shape field or an enabled flag are expected to count at the next
 * cast, while a destroyed object goes away after a world step. Later tests cover closed and open
 * triangle meshes, layer masks and scaled spheres.
 */
#include <gtest/gtest.h>

#include "platform/World.h"
#include "platform/physics/Physics.h"
#include "support/PhysicsFixture.h"
#include "support/TestWorld.h"

using namespace platform;
using namespace testing_support;

namespace {

// Folds a miss into the text "none", so a table row can expect a hit or a miss through one string
// comparison.
std::string hitName(const std::optional<RaycastHit>& h) { return h ? h->gameObject()->name() : "none"; }

constexpr float kTol = 1e-4f;

}  // namespace

// The rules every cast shares, on one small scene with the ground's top at y 0.
TEST(PhysicsCasts, RayRules) {
    TestWorld w;
    addGround(w);
    // A spawn point inside its own trigger volume, which content puts on "Ignore Raycast".
    addBox(w, "Sence", {0, 5, 0}, {4, 4, 4}, {"Ignore Raycast", "", true});
    addBox(w, "Solid", {20, 5, 0}, {4, 4, 4});
    addBox(w, "DefaultTrigger", {0, 1, 10}, {2, 2, 0.5f}, {"Default", "", true});
    addBox(w, "IgnoredTrigger", {5, 1, 10}, {2, 2, 0.5f}, {"Ignore Raycast", "", true});
    auto& disabled = addBox(w, "Disabled", {10, 1, 10}, {2, 2, 0.5f});
    // Nothing else stands along z at x 10, so a ray that wrongly saw this box would report
    // "Disabled" instead of "none".
    disabled.setEnabled(false);
    addBox(w, "Fence", {15, 1, 10}, {2, 2, 0.5f}, {"Fence"});
    // Stands behind the fence in the same column: its near face is at 12 - 0.25 = 11.75 and the
    // fence's at 9.75. Masking out the fence must therefore reveal the wall, not a miss.
    addBox(w, "Wall", {15, 1, 12}, {2, 2, 0.5f});

    // One cast and its outcome. An expected "none" means a miss, and distance is then not
    // compared.
    struct Case {
        const char* what;
        glm::vec3 origin, dir;
        float maxDistance;
        std::uint32_t mask;
        const char* expected;
        float distance;
    };
    // Ignore Raycast is named as well because an explicit mask replaces the default one instead of
    // adding to it.
    const std::uint32_t noFence = LayerMask::everythingExcept({"Ignore Raycast", "Fence"});
    const Case cases[] = {
        {"inside a trigger volume, straight down", {0, 5, 0}, {0, -1, 0}, 100, Physics::kDefaultRaycastLayers, "Ground", 5},
        {"inside a solid box, straight down", {20, 5, 0}, {0, -1, 0}, 100, Physics::kDefaultRaycastLayers, "Ground", 5},
        {"a solid box from outside", {20, 20, 0}, {0, -1, 0}, 100, Physics::kDefaultRaycastLayers, "Solid", 13},
        {"ground beyond the maximum distance", {0, 5, 0}, {0, -1, 0}, 4.9f, Physics::kDefaultRaycastLayers, "none", 0},
        {"an unnormalised direction", {0, 5, 0}, {0, -7, 0}, 100, Physics::kDefaultRaycastLayers, "Ground", 5},
        {"maximum distance 0", {0, 5, 0}, {0, -1, 0}, 0, Physics::kDefaultRaycastLayers, "none", 0},
        {"zero direction", {0, 5, 0}, {0, 0, 0}, 100, Physics::kDefaultRaycastLayers, "none", 0},
        {"a trigger on Default", {0, 1, 0}, {0, 0, 1}, 100, Physics::kDefaultRaycastLayers, "DefaultTrigger", 9.75f},
        {"a trigger on Ignore Raycast, even in the mask", {5, 1, 0}, {0, 0, 1}, 100, Physics::kAllLayers, "none", 0},
        {"a disabled collider", {10, 1, 0}, {0, 0, 1}, 100, Physics::kDefaultRaycastLayers, "none", 0},
        {"a fence in the mask", {15, 1, 0}, {0, 0, 1}, 100, Physics::kDefaultRaycastLayers, "Fence", 9.75f},
        {"a fence left out of the mask", {15, 1, 0}, {0, 0, 1}, 100, noFence, "Wall", 11.75f},
        {"unlimited", {15, 1, -5000}, {0, 0, 1}, Physics::kInfinity, Physics::kDefaultRaycastLayers, "Fence", 5009.75f},
    };
    for (const Case& c : cases) {
        // In the unlimited row neighbouring floats near 5009.75 lie about 0.0005 apart, wider than
        // kTol, so that distance has to come out exact.
        const auto hit = Physics::raycast(c.origin, c.dir, c.maxDistance, c.mask);
        EXPECT_EQ(hitName(hit), c.expected) << c.what;
        if (hit) {
            EXPECT_NEAR(hit->distance, c.distance, kTol) << c.what;
            // Normalising here matters for the (0, -7, 0) row: distance is in world units, not in
            // multiples of the direction's length. The zero direction would give NaN, but that row
            // expects a miss and does not get this far.
            EXPECT_NEAR(glm::distance(hit->point, c.origin + glm::normalize(c.dir) * c.distance), 0.0f, 1e-3f) << c.what;
        }
    }
    EXPECT_FALSE(Physics::linecast({0, 5, 0}, {0, 5, 0})) << "a zero-length segment (a paused frame)";

    // Hit point and outward normal on each face kind.
    const auto top = Physics::raycast({0.3f, 50, 0.2f}, {0, -1, 0});
    // ASSERT leaves the test on a miss, before the lines below dereference an empty optional.
    ASSERT_TRUE(top);
    EXPECT_NEAR(top->point.y, 0.0f, kTol);
    EXPECT_NEAR(top->normal.y, 1.0f, kTol);
    const auto side = Physics::raycast({30, 5, 0}, {-1, 0, 0});
    ASSERT_TRUE(side);
    EXPECT_EQ(hitName(side), "Solid");
    // The ray travels toward -x and meets the face at x 22, so the outward normal points back at
    // the ray's origin.
    EXPECT_NEAR(side->normal.x, 1.0f, kTol);
}

// Writes are followed straight by a cast with no step between them, so a collider pose cached
// until the next frame would fail here.
TEST(PhysicsCasts, DestroyedDisabledAndMovedColliders) {
    TestWorld w;
    auto& box = addBox(w, "Box", {0, 0, 10}, {2, 2, 2});
    w.step();

    // Destruction takes effect at the end of the frame; until then casts still hit.
    platform::destroy(&box.gameObject());
    EXPECT_EQ(hitName(Physics::raycast({0, 0, 0}, {0, 0, 1})), "Box");
    w.step();
    EXPECT_EQ(hitName(Physics::raycast({0, 0, 0}, {0, 0, 1})), "none");

    // Enabled flag and active flag take effect at once, and so does a transform write.
    auto& b2 = addBox(w, "B2", {0, 0, 10}, {2, 2, 2});
    b2.setEnabled(false);
    EXPECT_FALSE(Physics::raycast({0, 0, 0}, {0, 0, 1}));
    b2.setEnabled(true);
    EXPECT_EQ(hitName(Physics::raycast({0, 0, 0}, {0, 0, 1})), "B2");
    b2.gameObject().setActive(false);
    EXPECT_FALSE(Physics::raycast({0, 0, 0}, {0, 0, 1}));
    b2.gameObject().setActive(true);
    b2.transform().setPosition({0, 0, 4});
    auto hit = Physics::raycast({0, 0, 0}, {0, 0, 1});
    ASSERT_TRUE(hit);
    // The centre is at z 4 and half the depth is 1, so the near face is at 3.
    EXPECT_NEAR(hit->distance, 3.0f, kTol);
    // Size, rotation and a parent's scale are read at the cast too.
    b2.size = {2, 2, 4};
    EXPECT_NEAR(Physics::raycast({0, 0, 0}, {0, 0, 1})->distance, 2.0f, kTol);
    GameObject& parent = w.make("Parent");
    parent.transform().setLocalScale({1, 1, 0.5f});
    // Passing false keeps the local pose, so the parent's scale now acts on the box's position and
    // size alike.
    b2.transform().setParent(&parent.transform(), false);
    b2.transform().setLocalPosition({0, 0, 8});
    // World z is 8 * 0.5 = 4 and half the depth is 4 * 0.5 / 2 = 1, which gives 3.
    EXPECT_NEAR(Physics::raycast({0, 0, 0}, {0, 0, 1})->distance, 3.0f, kTol);
    // Moving an ancestor after the collider was last seen moves it too, at any depth.
    parent.transform().setPosition({0, 0, 2});
    EXPECT_NEAR(Physics::raycast({0, 0, 0}, {0, 0, 1})->distance, 5.0f, kTol);
    GameObject& grand = w.make("Grand");
    parent.transform().setParent(&grand.transform());
    // The new grandparent still has its default pose, so gaining it must not shift the box.
    EXPECT_NEAR(Physics::raycast({0, 0, 0}, {0, 0, 1})->distance, 5.0f, kTol);
    // Half a turn about y carries the box's centre from z 6 to z -6, so the forward ray now misses
    // and the backward one hits at 5.
    grand.transform().rotate(glm::vec3(0, 1, 0), 180.0f);
    EXPECT_FALSE(Physics::raycast({0, 0, 0}, {0, 0, 1}));
    EXPECT_NEAR(Physics::raycast({0, 0, 0}, {0, 0, -1})->distance, 5.0f, kTol);
    b2.center = {0, 0, 2};  // local offset, scaled by the parent's 0.5
    // The offset adds 2 * 0.5 = 1 away from the origin: the centre goes to z -7 and the near face
    // to -6.
    EXPECT_NEAR(Physics::raycast({0, 0, 0}, {0, 0, -1})->distance, 6.0f, kTol);
}

// Fast bullets cast the whole segment they cover in one frame.
TEST(PhysicsCasts, ThinWallsDoNotTunnel) {
    TestWorld w;
    addBox(w, "ThinBox", {0, 0, 50}, {4, 4, 0.001f});
    addQuad(w, "Quad", {10, 0, 50}, {0, 0, 0}, {4, 4});
    addQuad(w, "Floor", {20, 0, 0}, {90, 0, 0}, {4, 4});
    for (float x : {0.0f, 10.0f}) {
        for (float dirZ : {1.0f, -1.0f}) {
            // Both directions cross z 50 after 250 of their 500 units. The offsets 0.7 and 0.3
            // stay within the 2 units each face reaches from its centre, without aiming at the
            // centre itself.
            const glm::vec3 from(x + 0.7f, 0.3f, dirZ > 0 ? -200.0f : 300.0f);
            const auto hit = Physics::linecast(from, from + glm::vec3(0, 0, 500 * dirZ));
            ASSERT_TRUE(hit) << x << " " << dirZ;
            // The tolerance of 0.001 covers the box's half thickness of 0.0005, so the same check
            // serves the box and the flat quad.
            EXPECT_NEAR(hit->point.z, 50.0f, 1e-3f);
            EXPECT_NEAR(hit->normal.z, -dirZ, kTol) << "the face seen from the ray's side";
        }
    }
    const auto down = Physics::raycast({20.5f, 10, 0.5f}, {0, -1, 0});
    ASSERT_TRUE(down);
    EXPECT_EQ(hitName(down), "Floor");
    // Turned 90 degrees about x, the quad lies level at y 0, 10 below the ray's start.
    EXPECT_NEAR(down->distance, 10.0f, kTol);
    EXPECT_NEAR(down->normal.y, 1.0f, kTol);
}

TEST(PhysicsCasts, RaycastAllSphereCastAndOverlap) {
    TestWorld w;
    addBox(w, "A", {0, 0, 5}, {2, 2, 2});
    addSphere(w, "B", {0, 0, 10}, 1);
    addCapsule(w, "C", {0, 0, 15}, 0.5f, 3);
    addQuad(w, "D", {0, 0, 20}, {0, 0, 0}, {2, 2});

    const auto all = Physics::raycastAll({0, 0, 0}, {0, 0, 1}, 100);
    // Checked with ASSERT because the loop below uses the hit index to read two arrays of four
    // entries.
    ASSERT_EQ(all.size(), 4u);
    const char* names[] = {"A", "B", "C", "D"};
    // Centre minus half depth or radius: 5 - 1, 10 - 1, 15 - 0.5, and the quad's own plane at 20.
    // Comparing by index also requires the hits to come nearest first.
    const float dists[] = {4, 9, 14.5f, 20};
    for (std::size_t i = 0; i < all.size(); ++i) {
        EXPECT_EQ(all[i].gameObject()->name(), names[i]);
        EXPECT_NEAR(all[i].distance, dists[i], kTol);
    }
    // A limit of 12 keeps A at 4 and B at 9, and drops C at 14.5 and D at 20.
    EXPECT_EQ(Physics::raycastAll({0, 0, 0}, {0, 0, 1}, 12).size(), 2u);
    // A vertical capsule hit from above lands on its cap.
    EXPECT_NEAR(Physics::raycast({0, 10, 15}, {0, -1, 0})->distance, 8.5f, kTol);

    // Sphere casts: a sphere of radius 2 passing 1.5 from a box hits it; one that starts
    // overlapping a box does not report it.
    TestWorld w2;
    // The first world is still in scope, and its box A lies in the path of the sphere cast below.
    // Expecting "Near" therefore relies on casts seeing just the newer world.
    addBox(w2, "Near", {1.5f + 0.5f, 0, 10}, {1, 1, 1});
    const auto rocket = Physics::sphereCast({0, 0, 0}, 2, {0, 0, 1}, 100);
    ASSERT_TRUE(rocket);
    EXPECT_EQ(rocket->gameObject()->name(), "Near");
    // It first touches the box's near edge at x 1.5, z 9.5.
    EXPECT_NEAR(rocket->distance, 9.5f - std::sqrt(4.0f - 2.25f), 2e-3f);
    EXPECT_NEAR(rocket->point.x, 1.5f, 2e-3f);
    EXPECT_NEAR(rocket->point.z, 9.5f, 2e-3f);
    // The normal runs from the touched edge to the sphere's centre: (0 - 1.5) / 2 = -0.75 along x.
    EXPECT_NEAR(rocket->normal.x, -0.75f, 2e-3f);
    // From z 9 the nearest box point is 1.5 across and 0.5 ahead, about 1.58 away and inside the
    // radius of 2.
    EXPECT_FALSE(Physics::sphereCast({0, 0, 9}, 2, {0, 0, 1}, 100)) << "overlapping at the start";
    EXPECT_FALSE(Physics::sphereCast({-10, 0, 10}, 0.4f, {0, 1, 0}, 100));

    // The box's nearest edge is 1.5 away in both x and z, about 2.12 in all, just within 2.2.
    const auto around = Physics::overlapSphere({0, 0, 8}, 2.2f);
    ASSERT_EQ(around.size(), 1u);
    EXPECT_EQ(around[0]->gameObject().name(), "Near");
    EXPECT_TRUE(Physics::overlapSphere({0, 0, 0}, 1).empty());
}

namespace {

// CornerPerFace has neighbouring faces that share positions but no vertex indices, so a test for
// closedness that matched indices alone would take it for open.
enum class CubeMesh { Welded, CornerPerFace, Open };

// A unit cube of triangles: eight shared corners, four corners per face, or without its top face.
MeshCollider& addCube(TestWorld& w, const std::string& name, const glm::vec3& position, float size, CubeMesh kind) {
    const glm::vec3 corners[] = {{-0.5f, -0.5f, -0.5f}, {0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, -0.5f}, {-0.5f, 0.5f, -0.5f},
                                 {-0.5f, -0.5f, 0.5f},  {0.5f, -0.5f, 0.5f},  {0.5f, 0.5f, 0.5f},  {-0.5f, 0.5f, 0.5f}};
    // The top face must stay last, since Open drops it by ending the loop one face early. The rows
    // wind alike: the cross product of the first two edges points into the cube.
    const int faces[6][4] = {{0, 1, 2, 3}, {5, 4, 7, 6}, {4, 0, 3, 7}, {1, 5, 6, 2}, {4, 5, 1, 0}, {3, 2, 6, 7}};
    std::vector<glm::vec3> vertices;
    std::vector<int> triangles;
    if (kind != CubeMesh::CornerPerFace) vertices.assign(std::begin(corners), std::end(corners));
    for (int f = 0; f < (kind == CubeMesh::Open ? 5 : 6); ++f) {
        int q[4];
        for (int k = 0; k < 4; ++k) {
            if (kind == CubeMesh::CornerPerFace) {
                // The index is taken before the push, so it names the corner about to be added;
                // six faces give 24 vertices.
                q[k] = static_cast<int>(vertices.size());
                vertices.push_back(corners[faces[f][k]]);
            } else {
                q[k] = faces[f][k];
            }
        }
        // Splits the quad along its 0-2 diagonal, giving 12 triangles for a closed cube and 10 for
        // an open one.
        triangles.insert(triangles.end(), {q[0], q[1], q[2], q[0], q[2], q[3]});
    }
    GameObject& o = w.make(name);
    o.transform().setPosition(position);
    // A turn about y tilts the sides off the axes but leaves top and bottom level, so vertical
    // distances are unchanged.
    o.transform().setEulerAngles({0, 30, 0});
    o.transform().setLocalScale(glm::vec3(size));
    auto& c = o.addComponent<MeshCollider>();
    c.setMesh(vertices, triangles);
    return c;
}

}  // namespace

// A cast that starts inside a closed mesh does not report it, as for the other shapes; an open mesh has no inside.
TEST(PhysicsCasts, ACastFromInsideAClosedMeshLeavesItOut) {
    // The cube spans y 3 to 7. From y 5 its bottom is 2 away and the ground 5, so the expected
    // distance tells which of the two was reported.
    struct Case {
        const char* what;
        CubeMesh mesh;
        glm::vec3 origin;
        float radius;  // 0: a ray
        const char* expected;
        float distance;
    };
    const Case cases[] = {
        {"a ray from inside", CubeMesh::Welded, {0, 5, 0}, 0, "Ground", 5},
        {"a ray from inside, a corner per face", CubeMesh::CornerPerFace, {0.3f, 4.1f, -0.2f}, 0, "Ground", 4.1f},
        {"a sphere from inside", CubeMesh::Welded, {0, 5, 0}, 0.5f, "Ground", 4.5f},
        {"a ray from above", CubeMesh::Welded, {0, 20, 0}, 0, "Cube", 13},
        {"a sphere from above", CubeMesh::CornerPerFace, {0, 20, 0}, 0.5f, "Cube", 12.5f},
        {"a ray from inside an open box", CubeMesh::Open, {0, 5, 0}, 0, "Cube", 2},
    };
    for (const Case& c : cases) {
        // A new world per row keeps the cubes of earlier rows out of the cast.
        TestWorld w;
        addGround(w);
        addCube(w, "Cube", {0, 5, 0}, 4, c.mesh);
        const auto hit = c.radius > 0 ? Physics::sphereCast(c.origin, c.radius, {0, -1, 0}, 100)
                                      : Physics::raycast(c.origin, {0, -1, 0}, 100);
        EXPECT_EQ(hitName(hit), c.expected) << c.what;
        if (hit) {
            EXPECT_NEAR(hit->distance, c.distance, 1e-3f) << c.what;
        }
    }
}

TEST(PhysicsCasts, MasksAndTheControllerAsTarget) {
    TestWorld w;
    // "Every layer except Player, Ignore Raycast and a missing name": the missing name is skipped.
    const std::uint32_t mask = LayerMask::everythingExcept({"Player", "Ignore Raycast", "NoSuchLayer"});
    // Pins Player to layer 8 and Ignore Raycast to layer 2; the unknown name clears no bit.
    EXPECT_EQ(mask, ~((1u << 8) | (1u << 2)));
    EXPECT_EQ(LayerMask::getMask({"NoSuchLayer"}), 0u);
    std::size_t warnings = 0;
    for (const auto& l : w.log().lines()) warnings += l.text.find("NoSuchLayer") != std::string::npos;
    // Two calls above used the missing name, so one line means the warning is not repeated per
    // call. The count is taken before nameToLayer asks for it again.
    EXPECT_EQ(warnings, 1u) << "logged once";
    EXPECT_EQ(LayerMask::nameToLayer("Player"), 8);
    EXPECT_EQ(LayerMask::nameToLayer("NoSuchLayer"), -1);
    EXPECT_EQ(LayerMask::layerToName(3), "");
    // Indices outside 0 to 31 must give an empty mask, because shifting a 32-bit value by them is
    // undefined in C++.
    EXPECT_EQ(LayerMask::bit(-1), 0u);
    EXPECT_EQ(LayerMask::bit(32), 0u);

    // An enemy bullet hits the player's controller; the player's own mask passes it.
    auto& player = addController(w, "Player", {0, 0, 10});
    const std::uint32_t enemyBullet = LayerMask::everythingExcept({"Fence", "Ignore Raycast", "Enemy"});
    const auto hit = Physics::linecast({0, 1, 0}, {0, 1, 20}, enemyBullet);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider.get(), &player);
    // The controller stands at z 10 and is met at 9.5, a radius of 0.5 nearer.
    EXPECT_NEAR(hit->distance, 9.5f, kTol);
    EXPECT_FALSE(Physics::linecast({0, 1, 0}, {0, 1, 20}, mask));
}

TEST(PhysicsColliders, WorldRadiusFollowsTheLargestScale) {
    TestWorld w;
    GameObject& parent = w.make("Parent");
    parent.transform().setLocalScale({2, 1, 1});
    auto& s = addSphere(w, "Coin", {0, 0, 0}, 0.5f);
    s.transform().setParent(&parent.transform(), false);
    s.transform().setLocalScale({1, 3, -1});
    // The combined scale is (2, 3, -1), the largest magnitude is 3, and 0.5 * 3 = 1.5. The sphere
    // stays round instead of stretching, so the ray from y 10 meets it at 8.5.
    EXPECT_FLOAT_EQ(s.worldRadius(), 1.5f);
    EXPECT_NEAR(Physics::raycast({0, 10, 0}, {0, -1, 0})->distance, 8.5f, kTol);
    const Bounds b = s.bounds();
    EXPECT_NEAR(b.max.y, 1.5f, 0.05f);
}
