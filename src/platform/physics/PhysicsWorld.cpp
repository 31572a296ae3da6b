/*
 * Keeps a Bullet collision world in step with the live colliders and answers rays, sweeps,
 * overlaps and trigger events from it. A collider enters through add; later syncs describe it
 * again only after a move or a shape edit, and updateShape passes the change to Bullet. Casts are
 * clipped to the world's bounds and walk Bullet's tree, where boxes, spheres and capsules are
 * solved by formula inside the filter callback and meshes go on to triangle tests. runTriggers
 * compares the contacts of this step with the stored pairs to send enter, stay and exit.
 */
#include "platform/physics/internal/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <set>
#include <tuple>

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Process.h"
#include "platform/Transform.h"
#include "platform/internal/FloorTape.h"
#include "platform/physics/CharacterController.h"

namespace platform::detail {

// The friend of Collider that reaches its body.
struct BodyAccess {
    static ColliderBody& of(const Collider& c) { return *c.body_; }
};

namespace {

ColliderBody& bodyOf(const Collider& c) { return BodyAccess::of(c); }

// Lower limit for half extents and radii given to Bullet. The ShapeDesc keeps the unclamped sizes,
// so the analytic rays and sweeps still see a flat box as exactly flat.
constexpr float kMinExtent = 1e-4f;
constexpr float kBoxMargin = 0.04f;

float maxAbs(const glm::vec3& v) { return std::max({std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}); }

// Bullet's capsule runs along its local y axis, so only x and z need a turn. The turn is folded
// into the described rotation, which lets the ray code treat local up as the capsule's axis for
// each direction.
glm::quat capsuleAxis(int direction) {
    if (direction == 0) return fromToRotation(Vec3::up, Vec3::right);
    if (direction == 2) return fromToRotation(Vec3::up, Vec3::forward);
    return identityRotation();
}

// Keeps a scale away from zero but preserves its sign, so a mirrored mesh stays mirrored: -1e-9
// becomes -1e-6, and 0 becomes 1e-6. insideClosedMesh divides by these values.
float safeScale(float s) {
    if (std::fabs(s) >= 1e-6f) return s;
    return s < 0.0f ? -1e-6f : 1e-6f;
}

// A character controller counts as solid even with isTrigger set; casts and the trigger pairing
// both depend on this one test.
bool isTriggerVolume(const Collider& c) { return c.isTrigger && !c.isCharacterController(); }

// Casts: the mask filters by layer; triggers count unless they sit on "Ignore Raycast".
bool castAccepts(const Collider& c, std::uint32_t mask) {
    // The range is tested before the shift, since shifting by a layer outside 0 to 31 is
    // undefined.
    const int layer = c.layer();
    if (layer < 0 || layer > 31 || !(mask & (1u << layer))) return false;
    return !(isTriggerVolume(c) && layer == Physics::kIgnoreRaycastLayer);
}

// Position and rotation are left out of the comparison: a change of pose alone keeps the Bullet
// shape and only moves the object. A new field in ShapeDesc that affects the shape has to be added
// here, or edits to it would not rebuild the shape.
bool sameDims(const ShapeDesc& a, const ShapeDesc& b) {
    return a.kind == b.kind && a.halfExtents == b.halfExtents && a.radius == b.radius &&
           a.halfSegment == b.halfSegment && a.scale == b.scale && a.meshVersion == b.meshVersion;
}

// Exact ray against one triangle of a mesh collider (both faces), in world space.
std::optional<PrimitiveHit> rayTriangle(const ColliderBody& b, int triangle, const glm::vec3& origin,
                                        const glm::vec3& dir) {
    // A triangle index that does not fit the stored index array gives no hit instead of reading
    // past its end.
    if (triangle < 0 || static_cast<std::size_t>(triangle) * 3 + 2 >= b.meshIndices.size()) return std::nullopt;
    glm::vec3 v[3];
    for (int k = 0; k < 3; ++k) {
        const auto i = static_cast<std::size_t>(b.meshIndices[static_cast<std::size_t>(triangle) * 3 + static_cast<std::size_t>(k)]);
        const glm::vec3 local(b.meshVertices[i * 3], b.meshVertices[i * 3 + 1], b.meshVertices[i * 3 + 2]);
        // Corners go to world space in the order scale, rotate, translate, so the distance found
        // below is directly in world units along dir.
        v[k] = b.desc.position + b.desc.rotation * (b.desc.scale * local);
    }
    const glm::vec3 e1 = v[1] - v[0];
    const glm::vec3 e2 = v[2] - v[0];
    const glm::vec3 p = glm::cross(dir, e2);
    const float det = glm::dot(e1, p);
    // A determinant near zero means the ray runs parallel to the triangle, or the triangle has no
    // area; dividing by it would give useless numbers.
    if (std::fabs(det) < 1e-12f) return std::nullopt;
    const float inv = 1.0f / det;
    const glm::vec3 s = origin - v[0];
    const float u = glm::dot(s, p) * inv;
    // The small tolerance lets a ray aimed at an edge shared by two triangles hit instead of
    // slipping between them. For corners (0,0,0), (1,0,0), (0,1,0) and a ray from (0.25, 0.25, -2)
    // along +z, det is -1, u and w are both 0.25 and t is 2.
    if (u < -1e-6f || u > 1.0f + 1e-6f) return std::nullopt;
    const glm::vec3 q = glm::cross(s, e1);
    const float w = glm::dot(dir, q) * inv;
    if (w < -1e-6f || u + w > 1.0f + 1e-6f) return std::nullopt;
    const float t = glm::dot(e2, q) * inv;
    if (t < 0.0f) return std::nullopt;
    glm::vec3 n = platform::normalize(glm::cross(e1, e2));
    // The winding would give one fixed side; turning the normal against the ray makes both faces
    // report the side that was struck. In the example above (0,0,1) becomes (0,0,-1).
    if (glm::dot(n, dir) > 0.0f) n = -n;
    return PrimitiveHit{t, n};
}

// A mesh counts as closed when each edge belongs to exactly two triangles. A tetrahedron passes
// with 6 edges used twice; a quad of two triangles fails, because only its diagonal is shared and
// the four outer edges are used once. Only closed meshes get the inside test of insideClosedMesh.
bool isClosed(const std::vector<glm::vec3>& vertices, const std::vector<int>& triangles) {
    // Meshes often repeat a corner once per face: weld by position before counting edges.
    std::map<std::tuple<float, float, float>, int> welded;
    // Maps each vertex to the first vertex with the very same coordinates. The match is exact, so
    // corners that differ by a rounding error stay separate and leave the mesh open.
    std::vector<int> canonical(vertices.size());
    for (std::size_t i = 0; i < vertices.size(); ++i)
        canonical[i] = welded.try_emplace({vertices[i].x, vertices[i].y, vertices[i].z}, static_cast<int>(i))
                           .first->second;
    std::map<std::pair<int, int>, int> edges;
    for (std::size_t t = 0; t + 2 < triangles.size(); t += 3)
        for (int k = 0; k < 3; ++k) {
            int a = canonical[static_cast<std::size_t>(triangles[t + static_cast<std::size_t>(k)])];
            int b = canonical[static_cast<std::size_t>(triangles[t + static_cast<std::size_t>((k + 1) % 3)])];
            // A triangle with two corners at the same place has no proper edges, so the whole mesh
            // is treated as open.
            if (a == b) return false;
            // Neighbouring triangles usually walk a shared edge in opposite directions; ordering
            // the ends makes both count under one key.
            if (a > b) std::swap(a, b);
            ++edges[{a, b}];
        }
    return std::all_of(edges.begin(), edges.end(), [](const auto& e) { return e.second == 2; });
}

// The third value lets the caller discard a count that rounding could have made wrong, instead of
// guessing.
enum class Crossing { None, Through, Unsure };

// Whether a ray crosses a triangle strictly inside it; near an edge, a corner or the plane it is unsure.
Crossing crossing(const btVector3* tri, const glm::dvec3& origin, const glm::dvec3& dir) {
    const glm::dvec3 v0(tri[0].x(), tri[0].y(), tri[0].z());
    const glm::dvec3 e1 = glm::dvec3(tri[1].x(), tri[1].y(), tri[1].z()) - v0;
    const glm::dvec3 e2 = glm::dvec3(tri[2].x(), tri[2].y(), tri[2].z()) - v0;
    const glm::dvec3 p = glm::cross(dir, e2);
    const double det = glm::dot(e1, p);
    const glm::dvec3 s = origin - v0;
    constexpr double kTol = 1e-7;
    // The tolerance is scaled by the edge lengths, so the parallel test does not depend on the
    // size of the triangle.
    if (std::fabs(det) <= kTol * glm::length(e1) * glm::length(e2)) {
        const glm::dvec3 n = glm::cross(e1, e2);
        const double len = glm::length(n);
        // A parallel ray cannot cross the triangle if its origin lies clearly off the plane. A ray
        // within the plane, or a triangle without area, gives no usable answer and is reported as
        // unsure.
        return len > 0.0 && std::fabs(glm::dot(s, n)) / len > kTol ? Crossing::None : Crossing::Unsure;
    }
    const double u = glm::dot(s, p) / det;
    const glm::dvec3 q = glm::cross(s, e1);
    const double w = glm::dot(dir, q) / det;
    const double t = glm::dot(e2, q) / det;
    // Clearly outside is decided first, and what is left within the tolerance of a border is
    // unsure. With u = 0.5 and w = 0.5 the sum is 1, so the ray runs through an edge and would
    // otherwise be counted by both neighbours or by neither.
    if (u < -kTol || w < -kTol || u + w > 1.0 + kTol || t < -kTol) return Crossing::None;
    if (u < kTol || w < kTol || u + w > 1.0 - kTol || t < kTol) return Crossing::Unsure;
    return Crossing::Through;
}

// Tallies the triangles that Bullet's tree offers along one segment. One unsure triangle marks the
// whole count as unreliable, since the parity could be off by one.
struct CrossingCounter : btTriangleCallback {
    CrossingCounter(const glm::dvec3& o, const glm::dvec3& d) : origin(o), dir(d) {}
    glm::dvec3 origin, dir;
    int through = 0;
    bool unsure = false;
    void processTriangle(btVector3* tri, int, int) override {
        switch (crossing(tri, origin, dir)) {
            case Crossing::Through: ++through; break;
            case Crossing::Unsure: unsure = true; break;
            case Crossing::None: break;
        }
    }
};

}  // namespace

// Gathers the hits of one ray, either the nearest one or one per collider. The work happens in two
// callbacks: needsCollision solves the simple shapes at once and returns false, so Bullet does no
// test of its own, while addSingleResult receives the triangles of meshes. The length must already
// be clipped, as the hit fractions are relative to it.
struct RayCollector : btCollisionWorld::RayResultCallback {
    struct Found {
        Collider* collider;
        PrimitiveHit hit;
    };

    RayCollector(const glm::vec3& o, const glm::vec3& d, float len, std::uint32_t m, bool a)
        : origin(o), dir(d), length(len), mask(m), all(a) {}

    glm::vec3 origin;
    glm::vec3 dir;
    float length;
    std::uint32_t mask;
    bool all;
    std::vector<Found> found;  // every hit
    Found first{nullptr, {}};  // the nearest, without `all`
    float best = std::numeric_limits<float>::infinity();

    void record(Collider* c, const PrimitiveHit& h) {
        if (all) {
            // A mesh can report several triangles for one ray, so an entry is kept for each
            // collider and only replaced by a nearer hit.
            for (auto& f : found)
                if (f.collider == c) {
                    if (h.distance < f.hit.distance) f.hit = h;
                    return;
                }
            found.push_back({c, h});
        } else {
            // Ties go to the older collider, whatever order the tree visits them in.
            if (h.distance > best) return;
            // Two colliders hit at the same distance would otherwise be picked by tree order,
            // which changes as objects move.
            if (h.distance == best && first.collider && first.collider->creationSerial() <= c->creationSerial())
                return;
            first = {c, h};
            best = h.distance;
            // Bullet compares with this fraction to skip whatever lies farther. With a length of
            // 50 and a hit at 20 it becomes 0.4.
            m_closestHitFraction = std::clamp(best / length, 0.0f, 1.0f);
        }
        m_collisionObject = &bodyOf(*c).object;
    }

    // Boxes, spheres and capsules are answered here exactly; meshes go on to Bullet's tree.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        // Bullet declares this callback const, yet hits have to be stored from it.
        auto* self = const_cast<RayCollector*>(this);
        Collider* c = colliderOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        if (!c || !castAccepts(*c, mask)) return false;
        const ShapeDesc& d = bodyOf(*c).desc;
        // A ray that starts within a closed mesh skips that mesh entirely, in line with the rule
        // for the other shapes.
        if (d.kind == ColliderKind::Mesh) return !insideClosedMesh(bodyOf(*c), origin);
        // Passing the best distance as the limit drops farther hits early; an equal distance still
        // gets through, so record can settle the tie by age.
        if (auto h = rayPrimitive(d, origin, dir, all ? length : std::min(length, best)))
            self->record(c, *h);
        return false;
    }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool) override {
        Collider* c = colliderOf(r.m_collisionObject);
        if (c && r.m_localShapeInfo) {
            // The triangle that Bullet found is solved again in world space, so distance and
            // normal come from the same kind of calculation as for the other shapes and Bullet's
            // own fraction is not used.
            if (auto h = rayTriangle(bodyOf(*c), r.m_localShapeInfo->m_triangleIndex, origin, dir))
                if (h->distance <= length) record(c, *h);
        }
        // Returning 1 keeps the full length open so that farther triangles and colliders are still
        // reported; otherwise the nearest fraction narrows the search.
        return all ? btScalar(1) : m_closestHitFraction;
    }
};

namespace {

RaycastHit hitOf(const glm::vec3& origin, const glm::vec3& dir, const RayCollector::Found& f) {
    RaycastHit h;
    h.collider = f.collider;
    h.distance = f.hit.distance;
    h.point = origin + dir * f.hit.distance;
    h.normal = f.hit.normal;
    return h;
}

// Keeps the earliest hit of a convex sweep among the colliders that `accept` lets through. With
// `receding` set, hits whose surface does not face the movement are ignored.
struct SweepCollector : btCollisionWorld::ConvexResultCallback {
    SweepCollector(const glm::vec3& d, std::function<bool(Collider&)> a, bool skipReceding)
        : dir(d), accept(std::move(a)), receding(skipReceding) {}
    glm::vec3 dir;
    std::function<bool(Collider&)> accept;
    bool receding;
    Collider* collider = nullptr;
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        Collider* c = colliderOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        return c && accept(*c);
    }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        // Bullet may deliver the normal in the frame of the object that was hit; it has to be in
        // world space before it is compared with dir.
        glm::vec3 n = fromBt(normalInWorldSpace ? r.m_hitNormalLocal
                                                : r.m_hitCollisionObject->getWorldTransform().getBasis() *
                                                      r.m_hitNormalLocal);
        n = platform::normalize(n);
        // A surface the shape moves along or away from does not stop it.
        if (receding && glm::dot(n, dir) > -1e-4f) return m_closestHitFraction;
        // On equal fractions the first hit stays. The check on `collider` lets a first hit through
        // even at fraction 1, where the comparison alone would refuse it.
        if (r.m_hitFraction >= m_closestHitFraction && collider) return m_closestHitFraction;
        m_closestHitFraction = r.m_hitFraction;
        collider = colliderOf(r.m_hitCollisionObject);
        point = fromBt(r.m_hitPointLocal);
        normal = n;
        return r.m_hitFraction;
    }
};

// Collects what a probe object touches: `touching` holds each collider once, while `pens` holds an
// entry for each contact point, so one collider can appear there several times.
struct ContactCollector : btCollisionWorld::ContactResultCallback {
    ContactCollector(const btCollisionObject* p, std::function<bool(Collider&)> a) : probe(p), accept(std::move(a)) {}
    const btCollisionObject* probe;
    std::function<bool(Collider&)> accept;
    std::vector<Collider*> touching;
    std::vector<Penetration> pens;

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        Collider* c = colliderOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        return c && accept(*c);
    }

    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* a, int, int,
                             const btCollisionObjectWrapper* b, int, int) override {
        // Bullet may pass the probe as either side of the pair, so the side is looked up for each
        // contact.
        const bool probeIsA = a->getCollisionObject() == probe;
        const btCollisionObject* other = probeIsA ? b->getCollisionObject() : a->getCollisionObject();
        Collider* c = colliderOf(other);
        // Bullet also reports points that are merely close, with a positive distance; those are
        // gaps and do not count as touching. Exactly 0 does count.
        if (!c || cp.getDistance() > 0) return 0;
        if (std::find(touching.begin(), touching.end(), c) == touching.end()) touching.push_back(c);
        // Bullet's normal points from B towards A. Flipping it when the probe is B makes it point
        // out of the other collider towards the probe, the way the probe has to move to get free.
        // A distance of -0.02 is stored as depth 0.02.
        const glm::vec3 n = fromBt(cp.m_normalWorldOnB) * (probeIsA ? 1.0f : -1.0f);
        pens.push_back({platform::normalize(n), -static_cast<float>(cp.getDistance())});
        return 0;
    }
};

ResetHook physicsReset("Physics", [] { PhysicsWorld::get().reset(); });

// Writes a body with its shape to the tape, using the same lower limits as updateShape so the tape
// holds the sizes that Bullet works with. The shape is appended first because the event refers to
// it by index.
void tapeBody(FloorTape& t, const Collider& c, const ColliderBody& b) {
    TapeShape s;
    s.kind = b.desc.kind;
    s.halfExtents = glm::max(b.desc.halfExtents, glm::vec3(kMinExtent));
    s.margin = b.shape ? b.shape->getMargin() : 0.0f;
    s.radius = std::max(b.desc.radius, kMinExtent);
    s.halfSegment = b.desc.halfSegment;
    s.scale = {safeScale(b.desc.scale.x), safeScale(b.desc.scale.y), safeScale(b.desc.scale.z)};
    if (s.kind == ColliderKind::Mesh) {
        s.vertices = b.meshVertices;
        s.indices = b.meshIndices;
    }
    t.shapes.push_back(std::move(s));
    TapeEvent& e = t.add(TapeEvent::Kind::Body);
    e.id = static_cast<int>(c.creationSerial());
    e.shape = static_cast<int>(t.shapes.size() - 1);
    e.a = b.desc.position;
    e.rotation = b.desc.rotation;
    e.mask = LayerMask::bit(c.layer());
}

void tapeId(TapeEvent::Kind k, const Collider& c) {
    if (FloorTape* t = floorTape()) t->add(k).id = static_cast<int>(c.creationSerial());
}

void tapeCapsule(TapeEvent::Kind k, const btConvexShape& shape, const glm::quat& rotation, const glm::vec3& from,
                 const glm::vec3& to) {
    FloorTape* t = floorTape();
    // Only capsules are recorded; sweeps and contact tests with another shape leave no event.
    if (!t || shape.getShapeType() != CAPSULE_SHAPE_PROXYTYPE) return;
    const auto& capsule = static_cast<const btCapsuleShape&>(shape);
    TapeEvent& e = t->add(k);
    e.value = capsule.getRadius();
    e.value2 = capsule.getHalfHeight();
    e.rotation = rotation;
    e.a = from;
    e.b = to;
    e.id = static_cast<int>(t->self);
}

}  // namespace

// Builds the world pose by walking up to the root. Scales are multiplied per component, so there
// is no shear. With a parent at (10,0,0) scaled by 2 and unrotated, a child at local (1,0,0) ends
// up at (12,0,0).
WorldPose worldPoseOf(const Transform& t) {
    const Transform* p = t.parent();
    if (!p) return {t.localPosition(), t.localRotation(), t.localScale()};
    const WorldPose pp = worldPoseOf(*p);
    return {pp.position + pp.rotation * (pp.scale * t.localPosition()), pp.rotation * t.localRotation(),
            pp.scale * t.localScale()};
}

// Turns a collider's fields and its world pose into plain world-space numbers. The result is what
// sync compares and what the ray code and Bullet's shapes are built from, so anything that affects
// the shape must end up in it.
ShapeDesc describe(const Collider& c) {
    const WorldPose pose = worldPoseOf(c.transform());
    const glm::vec3 s = pose.scale;
    const glm::vec3 as = glm::abs(s);
    ShapeDesc d;
    d.kind = c.kind();
    // The offset takes the signed scale, so mirroring moves the shape to the other side, while the
    // sizes below use absolute values.
    d.position = pose.position + pose.rotation * (s * c.center.get());
    d.rotation = pose.rotation;
    switch (d.kind) {
        case ColliderKind::Box:
            // Size 2 with scale -3 gives |-6| * 0.5 = 3.
            d.halfExtents = glm::abs(static_cast<const BoxCollider&>(c).size.get() * s) * 0.5f;
            break;
        case ColliderKind::Sphere:
            d.radius = std::fabs(static_cast<const SphereCollider&>(c).radius) * maxAbs(s);
            break;
        case ColliderKind::Capsule: {
            const auto& cap = static_cast<const CapsuleCollider&>(c);
            // A direction outside 0 to 2 is pulled to the nearest valid axis, which also keeps the
            // indexing of the scale in range.
            const int axis = std::clamp(cap.direction.get(), 0, 2);
            const float across = std::max(as[(axis + 1) % 3], as[(axis + 2) % 3]);
            d.radius = std::fabs(cap.radius) * across;
            // halfSegment is the distance from the middle to a cap's centre, so the radius comes
            // off half the height. Radius 0.5 and height 2 along y with scale (2,1,1) give a
            // radius of 1 and a half segment of max(0, 1 - 1) = 0: the capsule has become a
            // sphere.
            d.halfSegment = std::max(0.0f, std::fabs(cap.height) * as[axis] * 0.5f - d.radius);
            d.rotation = pose.rotation * capsuleAxis(axis);
            break;
        }
        case ColliderKind::Controller: {
            const auto& cc = static_cast<const CharacterController&>(c);
            d.radius = std::fabs(cc.radius) * std::max(as.x, as.z);
            d.halfSegment = std::max(0.0f, std::fabs(cc.height) * as.y * 0.5f - d.radius);
            d.rotation = identityRotation();  // stays upright whatever the object's rotation
            break;
        }
        case ColliderKind::Mesh:
            // The scale is kept apart from the vertices, so rescaling a mesh needs only a new
            // wrapper and not a new triangle tree.
            d.scale = s;
            d.meshVersion = static_cast<const MeshCollider&>(c).meshVersion();
            break;
    }
    return d;
}

// Takes only the collider's own fields, without looking at the transform, so sync can tell cheaply
// whether the shape was edited. A new shape field has to be copied here as well, or writes to it
// would go unnoticed while the object stands still.
LocalShape localShapeOf(const Collider& c) {
    LocalShape l;
    l.center = c.center;
    switch (c.kind()) {
        case ColliderKind::Box:
            l.size = static_cast<const BoxCollider&>(c).size;
            break;
        case ColliderKind::Sphere:
            l.size.x = static_cast<const SphereCollider&>(c).radius;
            break;
        case ColliderKind::Capsule: {
            const auto& cap = static_cast<const CapsuleCollider&>(c);
            l.size = {cap.radius, cap.height, static_cast<float>(cap.direction)};
            break;
        }
        case ColliderKind::Controller: {
            const auto& cc = static_cast<const CharacterController&>(c);
            l.size = {cc.radius, cc.height, 0.0f};
            break;
        }
        case ColliderKind::Mesh:
            l.meshVersion = static_cast<const MeshCollider&>(c).meshVersion();
            break;
    }
    return l;
}

// --- analytic rays -------------------------------------------------------------------

std::optional<PrimitiveHit> rayPrimitive(const ShapeDesc& d, const glm::vec3& origin, const glm::vec3& dir,
                                         float maxDistance) {
    switch (d.kind) {
        case ColliderKind::Box: {
            // The ray is turned into the box's frame, where the box is aligned with the axes. A
            // rotation keeps lengths, so the distances found there hold in the world too.
            const glm::quat inv = glm::conjugate(d.rotation);
            const glm::vec3 o = inv * (origin - d.position);
            const glm::vec3 v = inv * dir;
            // Starting at minus infinity lets an entry point behind the origin show up as a
            // negative tmin, which the final test reads as inside or behind.
            float tmin = -std::numeric_limits<float>::infinity();
            float tmax = std::numeric_limits<float>::infinity();
            int axis = -1;
            float sign = 0.0f;
            for (int i = 0; i < 3; ++i) {
                const float h = d.halfExtents[i];
                // A ray parallel to this pair of faces either runs between them for its whole
                // length or misses the box; dividing by the tiny component is avoided.
                if (std::fabs(v[i]) < 1e-12f) {
                    if (o[i] < -h || o[i] > h) return std::nullopt;
                    continue;
                }
                const float t1 = (-h - o[i]) / v[i];
                const float t2 = (h - o[i]) / v[i];
                const float tn = std::min(t1, t2);
                const float tf = std::max(t1, t2);
                // The ray is inside the box only once it has passed the last of its entry faces,
                // so the largest near value wins and its axis gives the normal. With half extents
                // 1 and a ray from (-5, 0.5, 0) along +x, x gives 4 and 6, y and z are skipped,
                // and the hit is at 4 with normal (-1,0,0).
                if (tn > tmin) {
                    tmin = tn;
                    axis = i;
                    sign = v[i] > 0.0f ? -1.0f : 1.0f;
                }
                tmax = std::min(tmax, tf);
                if (tmin > tmax) return std::nullopt;
            }
            if (axis < 0 || tmin < 0.0f || tmin > maxDistance) return std::nullopt;  // inside, behind or beyond
            glm::vec3 n(0.0f);
            n[axis] = sign;
            return PrimitiveHit{tmin, d.rotation * n};
        }
        case ColliderKind::Sphere: {
            const glm::vec3 oc = origin - d.position;
            // This relies on dir being a unit vector, which makes the quadratic's leading factor
            // 1. For radius 1 and a centre 5 ahead, b is -5, c is 24, disc is 1 and t is 4.
            const float b = glm::dot(oc, dir);
            const float c = glm::dot(oc, oc) - d.radius * d.radius;
            if (c < 0.0f) return std::nullopt;  // starts inside
            const float disc = b * b - c;
            if (disc < 0.0f) return std::nullopt;
            const float t = -b - std::sqrt(disc);
            if (t < 0.0f || t > maxDistance) return std::nullopt;
            return PrimitiveHit{t, platform::normalize(origin + dir * t - d.position)};
        }
        case ColliderKind::Capsule:
        case ColliderKind::Controller: {
            const glm::vec3 axis = d.rotation * Vec3::up;
            const glm::vec3 a = d.position - axis * d.halfSegment;
            const glm::vec3 ba = axis * (2.0f * d.halfSegment);
            const float r = d.radius;
            const float baba = glm::dot(ba, ba);
            auto closestOnSegment = [&](const glm::vec3& p) {
                // Without a straight part the segment shrinks to a point, and the division below
                // would be by zero; the capsule is then handled as a sphere by the cap loop.
                if (baba <= 0.0f) return a;
                return a + ba * std::clamp(glm::dot(p - a, ba) / baba, 0.0f, 1.0f);
            };
            const glm::vec3 toOrigin = origin - closestOnSegment(origin);
            if (glm::dot(toOrigin, toOrigin) < r * r) return std::nullopt;  // starts inside
            float best = std::numeric_limits<float>::infinity();
            if (baba > 0.0f) {
                const glm::vec3 oa = origin - a;
                const float bard = glm::dot(ba, dir);
                const float baoa = glm::dot(ba, oa);
                const float qa = baba - bard * bard;
                // When the ray runs almost along the axis it can only enter through a cap, and the
                // quadratic for the side loses its leading term.
                if (qa > 1e-9f * baba) {
                    const float qb = baba * glm::dot(dir, oa) - baoa * bard;
                    const float qc = baba * glm::dot(oa, oa) - baoa * baoa - r * r * baba;
                    // The quadratic is scaled by baba throughout. For a half segment of 1, radius
                    // 0.5 and a ray from (-3,0,0) along +x, qa is 4, qb -12, qc 35 and h 4, so t
                    // is (12 - 2) / 4 = 2.5.
                    const float h = qb * qb - qa * qc;
                    if (h >= 0.0f) {
                        const float t = (-qb - std::sqrt(h)) / qa;
                        // y tells where along the axis the hit lies, from 0 to baba. Beyond that
                        // range the endless cylinder was hit but not the capsule's side, and the
                        // caps decide.
                        const float y = baoa + t * bard;
                        if (t >= 0.0f && y > 0.0f && y < baba) best = t;
                    }
                }
            }
            // Both ends are tested as full spheres. The half buried in the cylinder is reached
            // after the side, so keeping the smallest distance is enough.
            for (const glm::vec3& cap : {a, a + ba}) {
                const glm::vec3 oc = origin - cap;
                const float b = glm::dot(oc, dir);
                const float c = glm::dot(oc, oc) - r * r;
                const float disc = b * b - c;
                if (disc < 0.0f) continue;
                const float t = -b - std::sqrt(disc);
                if (t >= 0.0f && t < best) best = t;
            }
            // `best` is still infinite when nothing was hit, and this comparison turns that into
            // no hit as long as maxDistance is finite. The collectors pass a length already
            // clipped by clipToWorld.
            if (!(best <= maxDistance)) return std::nullopt;
            const glm::vec3 p = origin + dir * best;
            return PrimitiveHit{best, platform::normalize(p - closestOnSegment(p))};
        }
        case ColliderKind::Mesh:
            break;
    }
    return std::nullopt;
}

// Counts how often a ray from the point crosses the surface, in the mesh's own unscaled frame and
// in double precision. An open mesh has no inside and returns false.
bool insideClosedMesh(ColliderBody& b, const glm::vec3& point) {
    if (!b.meshClosed || !b.meshShape) return false;
    const glm::dvec3 scale(safeScale(b.desc.scale.x), safeScale(b.desc.scale.y), safeScale(b.desc.scale.z));
    const glm::dvec3 local = glm::dvec3(glm::conjugate(b.desc.rotation) * (point - b.desc.position)) / scale;
    const glm::dvec3 lo(b.meshMin), hi(b.meshMax);
    // A point outside the mesh's box cannot be inside, which spares the ray walk for most distant
    // meshes.
    if (glm::any(glm::lessThan(local, lo)) || glm::any(glm::greaterThan(local, hi))) return false;
    // Odd crossings to the outside mean inside; a ray that grazes an edge tries another direction.
    static const glm::dvec3 kDirections[] = {{0.267261, 0.534522, 0.801784}, {-0.801784, 0.267261, 0.534522},
                                             {0.534522, -0.801784, 0.267261}, {-0.577350, -0.577350, 0.577350}};
    // The box diagonal plus 1 is longer than the way out from a point in the box, so the segment
    // ends outside.
    const double reach = glm::length(hi - lo) + 1.0;
    bool inside = false;
    for (const glm::dvec3& dir : kDirections) {
        CrossingCounter counter(local, dir);
        const glm::dvec3 end = local + dir * reach;
        b.meshShape->performRaycast(&counter, btVector3(btScalar(local.x), btScalar(local.y), btScalar(local.z)),
                                    btVector3(btScalar(end.x), btScalar(end.y), btScalar(end.z)));
        inside = counter.through % 2 == 1;
        // A count without unsure triangles is final. If all four directions graze something, the
        // parity of the last one is used.
        if (!counter.unsure) break;
    }
    return inside;
}

// --- the world -----------------------------------------------------------------------

PhysicsWorld& PhysicsWorld::get() {
    // Never destroyed: colliders freed during static teardown still leave it safely.
    static PhysicsWorld* world = new PhysicsWorld();
    return *world;
}

// The dispatcher, broadphase and world keep raw pointers to the parts built before them, so the
// members need to be declared in this order, which also destroys them in reverse.
PhysicsWorld::PhysicsWorld()
    : config_(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher_(std::make_unique<btCollisionDispatcher>(config_.get())),
      pairCache_(std::make_unique<btNullPairCache>()),
      broadphase_(std::make_unique<btDbvtBroadphase>(pairCache_.get())),
      world_(std::make_unique<btCollisionWorld>(dispatcher_.get(), broadphase_.get(), config_.get())) {
    // Pairs are never read (queries go to the tree), so do not search for them on every move.
    broadphase_->m_deferedcollide = true;
}

// Only the remembered trigger pairs are forgotten; colliders and their Bullet objects stay. Pairs
// still touching at the next step are then reported as entering again.
void PhysicsWorld::reset() { pairs_.clear(); }

const ColliderBody& PhysicsWorld::body(const Collider& c) { return *c.body_; }

// Makes a collider live. A slot of -1 marks one that is not, so a second call does nothing. The
// slot must be set before the final sync, which ignores colliders without one.
void PhysicsWorld::add(Collider& c) {
    ColliderBody& b = *c.body_;
    if (b.slot != static_cast<std::size_t>(-1)) return;
    b.slot = live_.size();
    live_.push_back(&c);
    b.object.setUserPointer(&c);
    // The pose and shape may have changed while the collider was off, so the old description is
    // discarded and the sync below must build and insert the body.
    b.described = false;
    Transform& t = c.transform();
    c.nextOnObject_ = t.colliders_;
    t.colliders_ = &c;
    t.watchForColliders();
    sync(c);
}

// Takes a collider out of the live list, Bullet and the trigger pairs. With `unlink` false the
// transform is not touched, and its list of colliders still holds this one.
void PhysicsWorld::remove(Collider& c, bool unlink) {
    ColliderBody& b = *c.body_;
    if (b.slot == static_cast<std::size_t>(-1)) return;
    if (unlink)
        for (Collider** at = &c.transform().colliders_; *at; at = &(*at)->nextOnObject_)
            if (*at == &c) {
                *at = c.nextOnObject_;
                break;
            }
    c.nextOnObject_ = nullptr;
    // The last entry fills the gap: removing B from [A, B, C, D] leaves [A, D, C] with D in slot
    // 1. The collider's own slot is cleared only afterwards, because when it is itself the last
    // entry the line before has just written to it.
    Collider* last = live_.back();
    live_[b.slot] = last;
    last->body_->slot = b.slot;
    live_.pop_back();
    b.slot = static_cast<std::size_t>(-1);
    // A live collider can be absent from Bullet, for example a mesh without triangles.
    if (b.inBullet) {
        world_->removeCollisionObject(&b.object);
        tapeId(TapeEvent::Kind::Unbody, c);
    }
    b.inBullet = false;
    b.described = false;
    // The pairs vanish without an exit event, and if the collider goes live again while touching,
    // that is a new enter.
    dropPairs(c);
}

void PhysicsWorld::addBody(Rigidbody& r) {
    if (std::find(bodies_.begin(), bodies_.end(), &r) == bodies_.end()) bodies_.push_back(&r);
}

void PhysicsWorld::removeBody(Rigidbody& r) { std::erase(bodies_, &r); }

// live_ loses its order through the swaps in remove, so a copy is sorted by serial.
std::vector<Collider*> PhysicsWorld::liveInOrder() const {
    std::vector<Collider*> out(live_);
    std::sort(out.begin(), out.end(),
              [](const Collider* a, const Collider* b) { return a->creationSerial() < b->creationSerial(); });
    return out;
}

void PhysicsWorld::sync() {
    // Only colliders below a transform that changed, and after a shape write, every shape.
    if (shapeEditsSeen_ != shapeEdits) {
        // The edit counter is shared by all colliders and does not say which one was written,
        // hence the pass over the whole list; unchanged ones drop out quickly in sync.
        shapeEditsSeen_ = shapeEdits;
        for (Collider* c : live_) sync(*c);
    }
    Transform::takeMoved(moved_);
    // Moving a transform moves everything under it, so its whole watched subtree is visited.
    for (Transform* t : moved_) syncBelow(t->gameObject());
}

bool PhysicsWorld::syncBelow(GameObject& o) {
    Transform& t = o.transform();
    bool live = t.colliders_ != nullptr;
    for (Collider* c = t.colliders_; c; c = c->nextOnObject_) sync(*c);
    // Children that are not watched have no live collider to update and are skipped with their
    // subtrees. The recursive call must run for each watched child, even once `live` is already
    // true.
    for (const auto& child : o.children())
        if (child->transform().watched() && syncBelow(*child)) live = true;
    // Nothing live below: its moves need not be listed until a collider goes live here again.
    o.transform().setWatched(live);
    return live;
}

void PhysicsWorld::sync(Collider& c) {
    ColliderBody& b = *c.body_;
    if (b.slot == static_cast<std::size_t>(-1)) return;
    // Most colliders stand still between two casts: skip the world-pose walk for them.
    const LocalShape local = localShapeOf(c);
    // Both checks are needed: the first catches edits to the shape's own fields, the second a
    // change of pose since the last description.
    if (b.described && local == b.local && !c.transform().poseChangedSince(b.describedAt)) return;
    const ShapeDesc d = describe(c);
    b.local = local;
    b.describedAt = Transform::poseClock();
    // The pose may have changed without effect on the shape, such as a controller with a zero
    // centre that only turned. The time stamp was already renewed, so the next call stops at the
    // cheap test.
    if (b.described && d == b.desc) return;
    updateShape(c, b, d);
}

// Rebuilds the unscaled triangle tree. The shapes are released from the outside in, because the
// scaled wrapper refers to the tree, the tree to the array, and the array to the two vectors
// changed afterwards.
void PhysicsWorld::rebuildMesh(const MeshCollider& m, ColliderBody& b) {
    b.shape.reset();
    b.meshShape.reset();
    b.meshArray.reset();
    b.meshVertices.clear();
    b.meshIndices = m.triangles();
    b.meshClosed = false;
    // An empty mesh leaves meshShape null; updateShape then keeps the collider out of Bullet.
    if (b.meshIndices.empty()) return;
    for (const glm::vec3& v : m.vertices()) {
        b.meshVertices.push_back(v.x);
        b.meshVertices.push_back(v.y);
        b.meshVertices.push_back(v.z);
    }
    b.meshClosed = isClosed(m.vertices(), b.meshIndices);
    b.meshMin = b.meshMax = m.vertices().front();
    for (const glm::vec3& v : m.vertices()) {
        b.meshMin = glm::min(b.meshMin, v);
        b.meshMax = glm::max(b.meshMax, v);
    }
    // Bullet's array keeps pointers into these two vectors and does not copy them, so they must
    // not change or grow while the shape exists.
    b.meshArray = std::make_unique<btTriangleIndexVertexArray>(
        static_cast<int>(b.meshIndices.size() / 3), b.meshIndices.data(), static_cast<int>(3 * sizeof(int)),
        static_cast<int>(m.vertices().size()), b.meshVertices.data(), static_cast<int>(3 * sizeof(float)));
    b.meshShape = std::make_unique<btBvhTriangleMeshShape>(b.meshArray.get(), true);
}

// Brings the Bullet object in line with a new description. A change of dimensions replaces the
// shape, while a change of pose only moves the object. Afterwards the object is in Bullet exactly
// when it has a shape.
void PhysicsWorld::updateShape(Collider& c, ColliderBody& b, const ShapeDesc& d) {
    const bool reshape = !b.described || !sameDims(b.desc, d) || !b.shape;
    if (reshape) {
        if (b.inBullet) {
            // The object leaves Bullet before its shape is replaced, so the tree does not refer to
            // a shape that has been freed; it is added again further down.
            world_->removeCollisionObject(&b.object);
            tapeId(TapeEvent::Kind::Unbody, c);
            b.inBullet = false;
        }
        switch (d.kind) {
            case ColliderKind::Box: {
                const glm::vec3 h = glm::max(d.halfExtents, glm::vec3(kMinExtent));
                auto box = std::make_unique<btBoxShape>(toBt(h));
                // Bullet takes the margin off the inside of the box, so it may not exceed the
                // smallest half extent: for (0.5, 0.01, 0.5) it is 0.01 instead of 0.04.
                box->setMargin(std::min(kBoxMargin, std::min({h.x, h.y, h.z})));
                b.shape = std::move(box);
                break;
            }
            case ColliderKind::Sphere:
                b.shape = std::make_unique<btSphereShape>(std::max(d.radius, kMinExtent));
                break;
            case ColliderKind::Capsule:
            case ColliderKind::Controller:
                // Bullet's capsule height is the distance between the cap centres, without the
                // caps.
                b.shape = std::make_unique<btCapsuleShape>(std::max(d.radius, kMinExtent), 2.0f * d.halfSegment);
                break;
            case ColliderKind::Mesh: {
                // The old wrapper goes first because it refers to meshShape, which rebuildMesh may
                // replace. With an unchanged mesh version only the wrapper is made anew, so a
                // change of scale does not rebuild the tree.
                b.shape.reset();
                if (!b.described || b.desc.meshVersion != d.meshVersion || !b.meshShape)
                    rebuildMesh(static_cast<const MeshCollider&>(c), b);
                if (b.meshShape)
                    b.shape = std::make_unique<btScaledBvhTriangleMeshShape>(
                        b.meshShape.get(), btVector3(safeScale(d.scale.x), safeScale(d.scale.y), safeScale(d.scale.z)));
                break;
            }
        }
        b.object.setCollisionShape(b.shape.get());
    }
    // The transform has to be set before the object is added or refreshed, since Bullet works out
    // its box in the tree from it.
    b.object.setWorldTransform(btTransform(toBt(d.rotation), toBt(d.position)));
    b.desc = d;
    b.described = true;
    if (!b.shape) {
        if (b.inBullet) {
            world_->removeCollisionObject(&b.object);
            tapeId(TapeEvent::Kind::Unbody, c);
        }
        b.inBullet = false;
    } else if (!b.inBullet) {
        world_->addCollisionObject(&b.object);
        b.inBullet = true;
        if (FloorTape* t = floorTape()) tapeBody(*t, c, b);
    } else {
        // Without this the tree would keep the box of the old pose, and queries would miss the
        // collider in its new place.
        world_->updateSingleAabb(&b.object);
        if (FloorTape* t = floorTape()) {
            TapeEvent& e = t->add(TapeEvent::Kind::Pose);
            e.id = static_cast<int>(c.creationSerial());
            e.a = d.position;
            e.rotation = d.rotation;
        }
    }
}

// Sets the tape that later events go to, or stops recording with null. Bodies already in Bullet
// are written first, in creation order, so the events that follow refer to ids the tape knows.
void startFloorTape(FloorTape* tape) {
    floorTape() = tape;
    if (!tape) return;
    for (Collider* c : PhysicsWorld::get().liveInOrder())
        if (const ColliderBody& b = PhysicsWorld::body(*c); b.inBullet) tapeBody(*tape, *c, b);
}

// Shortens a cast to where it leaves the box around the whole world, and returns false if it
// misses that box. This turns an infinite distance into a finite end point for Bullet. With bounds
// up to x = 10 and a ray from x = -50 along +x, the length becomes 60.01 without a pad. `pad`
// widens the box for a swept sphere's radius.
bool PhysicsWorld::clipToWorld(const glm::vec3& origin, const glm::vec3& dir, float pad, float& maxDistance) const {
    if (live_.empty()) return false;
    btVector3 lo, hi;
    broadphase_->getBroadphaseAabb(lo, hi);
    const glm::vec3 mn = fromBt(lo) - glm::vec3(pad + 0.01f);
    const glm::vec3 mx = fromBt(hi) + glm::vec3(pad + 0.01f);
    float t0 = 0.0f;
    float t1 = maxDistance;
    for (int i = 0; i < 3; ++i) {
        if (std::fabs(dir[i]) < 1e-12f) {
            if (origin[i] < mn[i] || origin[i] > mx[i]) return false;
            continue;
        }
        float a = (mn[i] - origin[i]) / dir[i];
        float b = (mx[i] - origin[i]) / dir[i];
        if (a > b) std::swap(a, b);
        t0 = std::max(t0, a);
        t1 = std::min(t1, b);
        if (t0 > t1) return false;
    }
    // Only the far end is cut. The length still counts from the origin, so the distances of hits
    // need no correction.
    maxDistance = t1;
    return maxDistance > 0.0f;
}

// The length is clipped inside the collector before the test starts, because both the end point
// and the collector's hit fractions are based on it.
bool PhysicsWorld::castRay(RayCollector& cb) {
    if (!clipToWorld(cb.origin, cb.dir, 0.0f, cb.length)) return false;
    const glm::vec3 end = cb.origin + cb.dir * cb.length;
    world_->rayTest(toBt(cb.origin), toBt(end), cb);
    if (FloorTape* t = floorTape()) {
        TapeEvent& e = t->add(TapeEvent::Kind::Ray);
        e.a = cb.origin;
        e.b = end;
        e.mask = cb.mask;
        e.flag = cb.all;
    }
    return true;
}

void PhysicsWorld::raycast(const glm::vec3& origin, const glm::vec3& dir, float maxDistance, std::uint32_t mask,
                           bool all, std::vector<RaycastHit>& out) {
    if (!all) {
        if (auto h = raycastFirst(origin, dir, maxDistance, mask)) out.push_back(*h);
        return;
    }
    RayCollector cb(origin, dir, maxDistance, mask, true);
    if (!castRay(cb)) return;
    // Bullet reports hits in tree order; equal distances are ordered by age so the result is
    // stable.
    std::sort(cb.found.begin(), cb.found.end(), [](const RayCollector::Found& a, const RayCollector::Found& b) {
        if (a.hit.distance != b.hit.distance) return a.hit.distance < b.hit.distance;
        return a.collider->creationSerial() < b.collider->creationSerial();
    });
    for (const auto& f : cb.found)
        if (f.hit.distance <= maxDistance) out.push_back(hitOf(origin, dir, f));
}

std::optional<RaycastHit> PhysicsWorld::raycastFirst(const glm::vec3& origin, const glm::vec3& dir,
                                                     float maxDistance, std::uint32_t mask) {
    RayCollector cb(origin, dir, maxDistance, mask, false);
    if (!castRay(cb) || !cb.first.collider || cb.first.hit.distance > maxDistance) return std::nullopt;
    return hitOf(origin, dir, cb.first);
}

namespace {

// The point of a box, sphere or capsule nearest to `p`.
glm::vec3 closestOnPrimitive(const ShapeDesc& d, const glm::vec3& p) {
    // For spheres and capsules this is the nearest point on the surface. For a box, a point inside
    // is returned unchanged; the sweep below passes a centre that lies outside.
    switch (d.kind) {
        case ColliderKind::Box: {
            const glm::vec3 local = inverse(d.rotation) * (p - d.position);
            return d.position + d.rotation * glm::clamp(local, -d.halfExtents, d.halfExtents);
        }
        case ColliderKind::Sphere: {
            const glm::vec3 n = platform::normalize(p - d.position);
            return d.position + n * d.radius;
        }
        default: {
            const glm::vec3 axis = d.rotation * Vec3::up;
            const float s = std::clamp(glm::dot(p - d.position, axis), -d.halfSegment, d.halfSegment);
            const glm::vec3 onAxis = d.position + axis * s;
            return onAxis + platform::normalize(p - onAxis) * d.radius;
        }
    }
}

// With `pad` as a sphere's radius this tells whether that sphere overlaps the shape; mere contact
// counts too.
bool insidePrimitive(const ShapeDesc& d, const glm::vec3& p, float pad) {
    switch (d.kind) {
        case ColliderKind::Box: {
            const glm::vec3 local = inverse(d.rotation) * (p - d.position);
            return glm::distance(local, glm::clamp(local, -d.halfExtents, d.halfExtents)) <= pad;
        }
        case ColliderKind::Sphere:
            return glm::distance(p, d.position) <= d.radius + pad;
        default: {
            const glm::vec3 axis = d.rotation * Vec3::up;
            const float s = std::clamp(glm::dot(p - d.position, axis), -d.halfSegment, d.halfSegment);
            return glm::distance(p, d.position + axis * s) <= d.radius + pad;
        }
    }
}

// Exact sweep of a sphere against a box, sphere or capsule: a ray against the shape grown by the
// radius (a box grows into three slabs and twelve edge capsules). None when they overlap at the start.
std::optional<SweepHit> sweepSpherePrimitive(const ShapeDesc& d, const glm::vec3& origin, float radius,
                                             const glm::vec3& dir, float maxDistance) {
    if (insidePrimitive(d, origin, radius)) return std::nullopt;
    std::optional<float> best;
    auto consider = [&](const ShapeDesc& grown) {
        // The best distance so far limits the next test, so farther parts are refused early.
        if (auto h = rayPrimitive(grown, origin, dir, best ? std::min(*best, maxDistance) : maxDistance))
            if (!best || h->distance < *best) best = h->distance;
    };
    if (d.kind == ColliderKind::Box) {
        const glm::vec3 h = d.halfExtents;
        // Each slab is the box grown along one axis only, which covers the flat faces of the
        // rounded box. For half extents 1 and radius 0.5, a sweep along +x from x = -5 at y = 0
        // meets the x slab at 3.5.
        for (int axis = 0; axis < 3; ++axis) {
            ShapeDesc slab = d;
            slab.halfExtents[axis] += radius;
            consider(slab);
        }
        for (int axis = 0; axis < 3; ++axis) {
            const int u = (axis + 1) % 3;
            const int v = (axis + 2) % 3;
            glm::vec3 along(0.0f);
            along[axis] = 1.0f;
            // The two bits of `corner` pick the signs of the other two axes, giving the four edges
            // parallel to this one; the capsules' round ends cover the box's corners. In the same
            // example at y = 1.2 the x slab is missed, and the edge capsule is met at about 3.54.
            for (int corner = 0; corner < 4; ++corner) {
                glm::vec3 mid(0.0f);
                mid[u] = (corner & 1) ? h[u] : -h[u];
                mid[v] = (corner & 2) ? h[v] : -h[v];
                ShapeDesc edge;
                edge.kind = ColliderKind::Capsule;
                edge.position = d.position + d.rotation * mid;
                edge.rotation = d.rotation * fromToRotation(Vec3::up, along);
                edge.radius = radius;
                edge.halfSegment = h[axis];
                consider(edge);
            }
        }
    } else {
        ShapeDesc grown = d;
        grown.radius += radius;
        consider(grown);
    }
    if (!best) return std::nullopt;
    // The hit is where the sphere's centre stops, so the contact point is looked up on the
    // original shape and the normal points from there back to the centre. The collider is filled
    // in by the caller.
    const glm::vec3 centre = origin + dir * *best;
    const glm::vec3 contact = closestOnPrimitive(d, centre);
    return SweepHit{nullptr, *best, contact, platform::normalize(centre - contact)};
}

// Sphere casts: boxes, spheres and capsules are answered exactly here; meshes go to Bullet's sweep.
struct SphereSweep : btCollisionWorld::ConvexResultCallback {
    SphereSweep(const glm::vec3& o, float r, const glm::vec3& d, float len, std::uint32_t m,
                const std::vector<Collider*>& meshesAtStart)
        : origin(o), radius(r), dir(d), length(len), mask(m), atStart(meshesAtStart) {}
    glm::vec3 origin;
    float radius;
    glm::vec3 dir;
    float length;
    std::uint32_t mask;
    // Held by reference, so the vector has to outlive the sweep.
    const std::vector<Collider*>& atStart;
    std::optional<SweepHit> best;

    void record(Collider* c, SweepHit h) {
        // The nearer hit wins, and on a tie the older collider. Without this the result would
        // depend on the order in which the tree is walked.
        if (best && (h.distance > best->distance ||
                     (h.distance == best->distance && best->collider->creationSerial() <= c->creationSerial())))
            return;
        h.collider = c;
        best = h;
        m_closestHitFraction = std::clamp(h.distance / length, 0.0f, 1.0f);
    }

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto* self = const_cast<SphereSweep*>(this);
        Collider* c = colliderOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        if (!c || !castAccepts(*c, mask)) return false;
        const ShapeDesc& d = bodyOf(*c).desc;
        // A mesh is skipped if the start sphere touches its surface or its origin lies within the
        // closed mesh. Both tests are needed, because a small sphere deep inside touches no
        // triangle.
        if (d.kind == ColliderKind::Mesh)
            return std::find(atStart.begin(), atStart.end(), c) == atStart.end() &&
                   !insideClosedMesh(bodyOf(*c), origin);
        const float reach = best ? std::min(best->distance, length) : length;
        if (auto h = sweepSpherePrimitive(d, origin, radius, dir, reach)) self->record(c, *h);
        return false;
    }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        Collider* c = colliderOf(r.m_hitCollisionObject);
        if (!c) return m_closestHitFraction;
        glm::vec3 n = fromBt(normalInWorldSpace ? r.m_hitNormalLocal
                                                : r.m_hitCollisionObject->getWorldTransform().getBasis() *
                                                      r.m_hitNormalLocal);
        n = platform::normalize(n);
        // A mesh face can be struck from either side; the normal is made to face the incoming
        // sphere.
        if (glm::dot(n, dir) > 0.0f) n = -n;
        record(c, SweepHit{c, r.m_hitFraction * length, fromBt(r.m_hitPointLocal), n});
        return m_closestHitFraction;
    }
};

}  // namespace

std::optional<RaycastHit> PhysicsWorld::sphereCast(const glm::vec3& origin, float radius, const glm::vec3& dir,
                                                   float maxDistance, std::uint32_t mask) {
    // The clipped length is a separate variable, so the final check can still use the distance the
    // caller asked for.
    float length = maxDistance;
    // The radius widens the bounds, because the sphere can touch a collider while its centre is
    // still outside them.
    if (!clipToWorld(origin, dir, radius, length)) return std::nullopt;
    btSphereShape sphere(radius);
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), toBt(origin)));
    // Meshes the start sphere already touches are left out.
    ContactCollector start(&probe, [](Collider& c) { return c.kind() == ColliderKind::Mesh; });
    // This has to run before the sweep, which reads the touched meshes to leave them out.
    world_->contactTest(&probe, start);
    SphereSweep cb(origin, radius, dir, length, mask, start.touching);
    const btTransform from(btQuaternion::getIdentity(), toBt(origin));
    const btTransform to(btQuaternion::getIdentity(), toBt(origin + dir * length));
    world_->convexSweepTest(&sphere, from, to, cb);
    if (FloorTape* t = floorTape()) {
        TapeEvent& e = t->add(TapeEvent::Kind::SphereCast);
        e.a = origin;
        e.b = origin + dir * length;
        e.value = radius;
        e.mask = mask;
    }
    if (!cb.best || cb.best->distance > maxDistance) return std::nullopt;
    RaycastHit h;
    h.collider = cb.best->collider;
    h.distance = cb.best->distance;
    h.point = cb.best->point;
    h.normal = cb.best->normal;
    return h;
}

std::vector<Ref<Collider>> PhysicsWorld::overlapSphere(const glm::vec3& center, float radius, std::uint32_t mask) {
    std::vector<Ref<Collider>> out;
    if (live_.empty()) return out;
    btSphereShape sphere(std::max(radius, kMinExtent));
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), toBt(center)));
    // Uses the same layer and trigger rule as the casts.
    ContactCollector cb(&probe, [mask](Collider& c) { return castAccepts(c, mask); });
    world_->contactTest(&probe, cb);
    if (FloorTape* t = floorTape()) {
        TapeEvent& e = t->add(TapeEvent::Kind::Overlap);
        e.a = center;
        e.value = radius;
        e.mask = mask;
    }
    std::sort(cb.touching.begin(), cb.touching.end(),
              [](const Collider* a, const Collider* b) { return a->creationSerial() < b->creationSerial(); });
    for (Collider* c : cb.touching) out.emplace_back(c);
    return out;
}

// Sweeps a convex shape and gives the first collider in its way, with the distance travelled. It
// does not sync, so the poses are those of the last sync.
std::optional<SweepHit> PhysicsWorld::sweep(const btConvexShape& shape, const glm::quat& rotation,
                                            const glm::vec3& from, const glm::vec3& dir, float distance,
                                            const Accept& accept) {
    if (!(distance > 0.0f)) return std::nullopt;
    // Receding surfaces are skipped, so a shape resting on a floor can slide along it or lift off.
    SweepCollector cb(dir, accept, true);
    const btTransform a(toBt(rotation), toBt(from));
    const btTransform b(toBt(rotation), toBt(from + dir * distance));
    world_->convexSweepTest(&shape, a, b, cb);
    tapeCapsule(TapeEvent::Kind::Sweep, shape, rotation, from, from + dir * distance);
    if (!cb.collider) return std::nullopt;
    // The fraction is relative to the distance asked for: 0.25 of a sweep of 2 is 0.5.
    return SweepHit{cb.collider, cb.m_closestHitFraction * distance, cb.point, cb.normal};
}

// Lists the overlaps of a shape held at one place, with a direction out and a depth for each
// contact point. Like sweep, it works on the poses of the last sync.
std::vector<Penetration> PhysicsWorld::penetrations(const btConvexShape& shape, const glm::quat& rotation,
                                                    const glm::vec3& at, const Accept& accept) {
    btCollisionObject probe;
    probe.setCollisionShape(const_cast<btConvexShape*>(&shape));
    probe.setWorldTransform(btTransform(toBt(rotation), toBt(at)));
    ContactCollector cb(&probe, accept);
    world_->contactTest(&probe, cb);
    tapeCapsule(TapeEvent::Kind::Contact, shape, rotation, at, at);
    // `pens` is a member of a local object, so it would be copied without the explicit move.
    return std::move(cb.pens);
}

// --- triggers ------------------------------------------------------------------------

void PhysicsWorld::dropPairs(const Collider& c) {
    const std::uint64_t s = c.creationSerial();
    std::erase_if(pairs_, [s](const Pair& p) { return p.trigger == s || p.other == s; });
}

void PhysicsWorld::onPhysicsStep(float) { runTriggers(); }

namespace {

enum class TriggerEvent { Enter, Stay, Exit };

void deliver(GameObject& target, Collider& other, TriggerEvent e) {
    if (!target.activeInHierarchy()) return;
    // Handlers may add or destroy components, which would upset a loop over the live list. The
    // references are collected first, and each is checked again just before its call.
    std::vector<Ref<Component>> comps;
    comps.reserve(target.components().size());
    for (const auto& c : target.components()) comps.emplace_back(c.get());
    for (const auto& ref : comps) {
        Component* c = ref.get();
        if (!c || !target.activeInHierarchy()) continue;
        World::get().guarded(*c, "trigger", [&] {
            switch (e) {
                case TriggerEvent::Enter: c->OnTriggerEnter(other); break;
                case TriggerEvent::Stay: c->OnTriggerStay(other); break;
                case TriggerEvent::Exit: c->OnTriggerExit(other); break;
            }
        });
    }
}

}  // namespace

void PhysicsWorld::runTriggers() {
    sync();
    // Movers: character controllers and the colliders of kinematic bodies.
    std::vector<Collider*> movers;
    for (Collider* c : live_)
        if (c->isCharacterController()) movers.push_back(c);
    // Colliders under a body are added once, even if a controller or another body already brought
    // them in.
    for (Rigidbody* r : bodies_)
        for (Collider* c : r->gameObject().getComponentsInChildren<Collider>())
            if (c->isLive() && std::find(movers.begin(), movers.end(), c) == movers.end()) movers.push_back(c);

    std::vector<Pair> now;
    for (Collider* m : movers) {
        ColliderBody& b = *m->body_;
        if (!b.inBullet) continue;
        GameObject* own = &m->gameObject();
        const bool moverIsTrigger = isTriggerVolume(*m);
        // A pair needs exactly one trigger volume: two solids or two triggers give no event.
        // Colliders on the mover's own object are left out as well.
        ContactCollector cb(&b.object, [&](Collider& o) {
            return &o != m && &o.gameObject() != own && isTriggerVolume(o) != moverIsTrigger;
        });
        world_->contactTest(&b.object, cb);
        tapeId(TapeEvent::Kind::BodyContact, *m);
        for (Collider* o : cb.touching) {
            // The trigger is stored first whichever of the two was the mover, so a pair looks the
            // same from both sides.
            Collider* trigger = moverIsTrigger ? m : o;
            Collider* other = moverIsTrigger ? o : m;
            now.push_back({trigger->creationSerial(), other->creationSerial(), trigger, other});
        }
    }
    // If both colliders are movers, their pair is found twice. Sorting brings the copies together
    // for the removal below and gives the order that the merge needs.
    std::sort(now.begin(), now.end());
    now.erase(std::unique(now.begin(), now.end(),
                          [](const Pair& a, const Pair& b) { return a.trigger == b.trigger && a.other == b.other; }),
              now.end());

    struct Event {
        Pair pair;
        TriggerEvent kind;
    };
    std::vector<Event> events;
    std::size_t i = 0, j = 0;
    // Walks the old and new lists side by side; both are sorted. Old [A, B] and new [B, C] give
    // exit for A, stay for B and enter for C.
    while (i < pairs_.size() || j < now.size()) {
        if (j == now.size() || (i < pairs_.size() && pairs_[i] < now[j])) {
            events.push_back({pairs_[i++], TriggerEvent::Exit});
        } else if (i == pairs_.size() || now[j] < pairs_[i]) {
            events.push_back({now[j++], TriggerEvent::Enter});
        } else {
            events.push_back({now[j++], TriggerEvent::Stay});
            ++i;
        }
    }
    // Stored before the handlers run, because a handler can switch a collider off and remove then
    // drops its pairs from this list. Storing it later would bring them back. The events hold
    // their own copies, so the loop is not disturbed.
    pairs_ = std::move(now);

    for (const Event& e : events) {
        // A collider switched off by an earlier handler of this step takes no further events.
        Collider* trigger = e.pair.triggerRef.get();
        Collider* other = e.pair.otherRef.get();
        if (!trigger || !other || !trigger->isLive() || !other->isLive()) continue;
        // The trigger's object hears first, then the other one.
        deliver(trigger->gameObject(), *other, e.kind);
        // The other side gets this event even when the trigger's own handlers switched it off.
        deliver(other->gameObject(), *trigger, e.kind);
    }
}

}  // namespace platform::detail
