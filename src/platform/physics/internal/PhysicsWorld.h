#pragma once
// The Bullet collision world behind colliders, casts, triggers and the character controller.
// Internal to the platform: game code includes Collider.h, CharacterController.h and Physics.h.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <btBulletCollisionCommon.h>

#include "platform/Object.h"
#include "platform/World.h"
#include "platform/math.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"

namespace platform {

class CharacterController;

namespace detail {

struct WorldPose {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 scale{1.0f};
};
WorldPose worldPoseOf(const Transform& t);

// The world-space shape of a collider, derived from its fields and its object's pose.
struct ShapeDesc {
    ColliderKind kind = ColliderKind::Box;
    glm::vec3 position{0.0f};                    // box, sphere and capsule centre; mesh origin
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};  // capsules: local y is the axis
    glm::vec3 halfExtents{0.0f};                 // box
    float radius = 0.0f;                         // sphere, capsule
    float halfSegment = 0.0f;                    // capsule: half the distance between cap centres
    glm::vec3 scale{1.0f};                       // mesh
    std::uint64_t meshVersion = 0;
    bool operator==(const ShapeDesc&) const = default;
};

ShapeDesc describe(const Collider& c);

// The collider's own shape fields, which game code may change directly; with the transform
// chain's change serials they tell whether a collider needs describing again.
struct LocalShape {
    glm::vec3 center{0.0f};
    glm::vec3 size{0.0f};  // box size; sphere, capsule and controller: (radius, height, direction)
    std::uint64_t meshVersion = 0;
    bool operator==(const LocalShape&) const = default;
};

LocalShape localShapeOf(const Collider& c);

struct ColliderBody {
    btCollisionObject object;
    std::unique_ptr<btCollisionShape> shape;
    // Meshes: the triangle data Bullet reads, its tree and the scaled view of it.
    std::vector<float> meshVertices;
    std::vector<int> meshIndices;
    std::unique_ptr<btTriangleIndexVertexArray> meshArray;
    std::unique_ptr<btBvhTriangleMeshShape> meshShape;
    // Every edge shared by exactly two triangles (vertices welded by position): it has an inside.
    bool meshClosed = false;
    glm::vec3 meshMin{0.0f}, meshMax{0.0f};  // local bounds
    ShapeDesc desc;
    LocalShape local;
    std::uint64_t describedAt = 0;  // Transform::poseClock() when desc was taken
    bool described = false;
    bool inBullet = false;
    std::size_t slot = static_cast<std::size_t>(-1);  // index in the live list
};

struct RayCollector;

struct SweepHit {
    Collider* collider = nullptr;
    float distance = 0.0f;
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
};

struct Penetration {
    glm::vec3 normal{0.0f};  // pushes the probe out
    float depth = 0.0f;
};

class PhysicsWorld : public Subsystem {
public:
    static PhysicsWorld& get();

    // --- colliders and bodies ---
    void add(Collider& c);
    // Without `unlink` the collider's transform is not touched (it is being freed with it).
    void remove(Collider& c, bool unlink = true);
    void addBody(Rigidbody& r);
    void removeBody(Rigidbody& r);
    // Poses and shapes of every live collider, or one.
    void sync();
    void sync(Collider& c);
    const std::vector<Collider*>& live() const { return live_; }
    // Live colliders in creation order.
    std::vector<Collider*> liveInOrder() const;

    // --- queries (arguments already checked: unit direction, positive finite distance) ---
    void raycast(const glm::vec3& origin, const glm::vec3& dir, float maxDistance, std::uint32_t mask, bool all,
                 std::vector<RaycastHit>& out);
    // The nearest hit of raycast(), without the list.
    std::optional<RaycastHit> raycastFirst(const glm::vec3& origin, const glm::vec3& dir, float maxDistance,
                                           std::uint32_t mask);
    std::optional<RaycastHit> sphereCast(const glm::vec3& origin, float radius, const glm::vec3& dir,
                                         float maxDistance, std::uint32_t mask);
    std::vector<Ref<Collider>> overlapSphere(const glm::vec3& center, float radius, std::uint32_t mask);

    // --- the character controller's sweeps ---
    using Accept = std::function<bool(Collider&)>;
    // The first surface met by the shape moving from `from` along unit `dir` for `distance`,
    // ignoring surfaces it is moving away from.
    std::optional<SweepHit> sweep(const btConvexShape& shape, const glm::quat& rotation, const glm::vec3& from,
                                  const glm::vec3& dir, float distance, const Accept& accept);
    std::vector<Penetration> penetrations(const btConvexShape& shape, const glm::quat& rotation,
                                          const glm::vec3& at, const Accept& accept);

    // --- frame hooks ---
    void onPhysicsStep(float dt) override;
    void reset();

    btCollisionWorld& bullet() { return *world_; }
    static const ColliderBody& body(const Collider& c);

private:
    PhysicsWorld();
    void updateShape(Collider& c, ColliderBody& b, const ShapeDesc& d);
    // Clips the collector's ray to the world (its length) and runs it through Bullet; false when
    // it misses the world.
    bool castRay(RayCollector& cb);
    // Syncs the live colliders of `o` and its watched descendants; answers whether there were any.
    bool syncBelow(GameObject& o);
    void rebuildMesh(const MeshCollider& m, ColliderBody& b);
    void dropPairs(const Collider& c);
    void runTriggers();
    // The useful length of a ray of `maxDistance`: up to where it leaves every collider's bounds.
    bool clipToWorld(const glm::vec3& origin, const glm::vec3& dir, float pad, float& maxDistance) const;

    struct Pair {
        std::uint64_t trigger = 0;  // creation serials
        std::uint64_t other = 0;
        Ref<Collider> triggerRef;
        Ref<Collider> otherRef;
        bool operator<(const Pair& p) const { return trigger != p.trigger ? trigger < p.trigger : other < p.other; }
    };

    std::unique_ptr<btDefaultCollisionConfiguration> config_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btNullPairCache> pairCache_;
    std::unique_ptr<btDbvtBroadphase> broadphase_;
    std::unique_ptr<btCollisionWorld> world_;
    std::vector<Collider*> live_;
    std::uint64_t shapeEditsSeen_ = 0;
    std::vector<Transform*> moved_;  // reused by sync()
    std::vector<Rigidbody*> bodies_;
    std::vector<Pair> pairs_;  // overlapping in the last fixed step, sorted
};

// Analytic ray against a box, sphere or capsule: the entry distance and outward normal, none
// when the ray misses, starts inside, or meets it beyond `maxDistance`.
struct PrimitiveHit {
    float distance = 0.0f;
    glm::vec3 normal{0.0f};
};
std::optional<PrimitiveHit> rayPrimitive(const ShapeDesc& d, const glm::vec3& origin, const glm::vec3& dir,
                                         float maxDistance);

// Whether a world point lies inside a closed mesh collider (never for an open one).
bool insideClosedMesh(ColliderBody& b, const glm::vec3& point);

inline btVector3 toBt(const glm::vec3& v) { return {v.x, v.y, v.z}; }
inline glm::vec3 fromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion toBt(const glm::quat& q) { return {q.x, q.y, q.z, q.w}; }
inline Collider* colliderOf(const btCollisionObject* o) { return o ? static_cast<Collider*>(o->getUserPointer()) : nullptr; }

}  // namespace detail
}  // namespace platform
