/*
 * Links colliders and kinematic bodies to the physics world and supplies their geometry in world
 * space. Enabling registers a component with PhysicsWorld and disabling takes it out; in between,
 * `slot` in the collider's body record tells whether it is live. Shape changes made here do not
 * touch the world directly: they raise the shared counter `detail::shapeEdits`. Mesh colliders
 * keep the source they were given apart from the triangles derived from it, and every change of
 * source has to end in rebuild().
 */
#include "platform/physics/Collider.h"

#include <algorithm>
#include <cmath>

#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Transform.h"
#include "platform/physics/internal/PhysicsWorld.h"

namespace platform {

namespace {
// Starts at 1 and is taken once per constructed collider, so a lower serial means an earlier
// construction.
std::uint64_t nextSerial = 1;

// Appends 12 triangles, 36 points, for a box with centre `c`, rotation `q` and half extents `h`.
void addBox(std::vector<glm::vec3>& out, const glm::vec3& c, const glm::quat& q, const glm::vec3& h) {
    glm::vec3 k[8];
    for (int i = 0; i < 8; ++i) {
        // The bits of the corner number pick the signs: bit 0 for x, bit 1 for y, bit 2 for z.
        // Corner 5 (binary 101) is (+x, -y, +z). The face table depends on this numbering.
        const glm::vec3 s((i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y, (i & 4) ? h.z : -h.z);
        k[i] = c + q * s;
    }
    // Two triangles per side, wound counter-clockwise seen from outside, so that cross(b - a, c -
    // a) points out of the box. For {0, 2, 1} that is y cross x, which gives -z.
    static constexpr int faces[12][3] = {{0, 2, 1}, {1, 2, 3}, {4, 5, 6}, {5, 7, 6}, {0, 1, 4}, {1, 5, 4},
                                         {2, 6, 3}, {3, 6, 7}, {0, 4, 2}, {2, 4, 6}, {1, 3, 5}, {3, 7, 5}};
    for (const auto& f : faces)
        for (int v : f) out.push_back(k[v]);
}
}  // namespace

// --- Collider ----------------------------------------------------------------------

Collider::Collider() : body_(std::make_unique<detail::ColliderBody>()), serial_(nextSerial++) {}

Collider::~Collider() {
    // Freed live (a process reset): its object, transform included, goes with it.
    if (body_ && body_->slot != static_cast<std::size_t>(-1)) detail::PhysicsWorld::get().remove(*this, false);
}

void Collider::fields(Fields& f) {
    Base::fields(f);
    f("isTrigger", isTrigger);
    f("center", center.stored());
    f("navigation", navigation);
    f("navigationWalkable", navigationWalkable);
    // Loads and copies reach colliders before they go live; a live one is looked at again.
    if ((f.mode() == Fields::Mode::Load || f.mode() == Fields::Mode::CloneWrite) && isLive()) ++detail::shapeEdits;
}

int Collider::layer() const { return gameObject().layer(); }
const std::string& Collider::tag() const { return gameObject().tag(); }
// The largest size_t in `slot` marks a collider that is not in the physics world.
bool Collider::isLive() const { return body_->slot != static_cast<std::size_t>(-1); }

void Collider::OnEnable() { detail::PhysicsWorld::get().add(*this); }
void Collider::OnDisable() { detail::PhysicsWorld::get().remove(*this); }

Bounds Collider::bounds() const {
    auto& world = detail::PhysicsWorld::get();
    // Outside the world the answer is a box of no size at the object's position, with `center`
    // left out.
    if (!isLive()) {
        const glm::vec3 p = transform().position();
        return {p, p};
    }
    // Brings the body up to date with the current pose and shape before it is read; the cast is
    // needed because sync takes a mutable collider.
    world.sync(const_cast<Collider&>(*this));
    // Without a Bullet object there is no shape to ask, so the box shrinks to the described
    // position.
    if (!body_->inBullet) {
        const glm::vec3 p = body_->desc.position;
        return {p, p};
    }
    btVector3 lo, hi;
    body_->object.getCollisionShape()->getAabb(body_->object.getWorldTransform(), lo, hi);
    return {detail::fromBt(lo), detail::fromBt(hi)};
}

// Appends to `out` without clearing it, three points per triangle. The shape is described afresh
// rather than read from the body record, so this does not ask whether the collider is live. Round
// shapes are replaced by the box around them.
void Collider::worldTriangles(std::vector<glm::vec3>& out) const {
    const detail::ShapeDesc d = detail::describe(*this);
    switch (d.kind) {
        case ColliderKind::Box:
            addBox(out, d.position, d.rotation, d.halfExtents);
            break;
        case ColliderKind::Sphere:
            addBox(out, d.position, d.rotation, glm::vec3(d.radius));
            break;
        case ColliderKind::Capsule:
        case ColliderKind::Controller:
            // The caps add one radius at each end of the segment: radius 0.5 and half segment 0.5
            // give a box with half extents (0.5, 1, 0.5).
            addBox(out, d.position, d.rotation, glm::vec3(d.radius, d.halfSegment + d.radius, d.radius));
            break;
        case ColliderKind::Mesh: {
            const auto& m = static_cast<const MeshCollider&>(*this);
            for (int i : m.triangles())
                out.push_back(d.position + d.rotation * (d.scale * m.vertices()[static_cast<std::size_t>(i)]));
            break;
        }
    }
}

// The search starts at the collider's own object and climbs, so the nearest body wins over one
// further up.
Rigidbody* Collider::attachedRigidbody() const {
    for (GameObject* o = &gameObject(); o; o = o->parent())
        if (Rigidbody* r = o->getComponent<Rigidbody>()) return r;
    return nullptr;
}

// --- primitives --------------------------------------------------------------------

void BoxCollider::fields(Fields& f) {
    Base::fields(f);
    f("size", size.stored());
}

void SphereCollider::fields(Fields& f) {
    Base::fields(f);
    f("radius", radius.stored());
}

float SphereCollider::worldRadius() const {
    const glm::vec3 s = detail::worldPoseOf(transform()).scale;
    // A sphere stays a sphere under uneven scale by taking the largest axis, signs ignored: radius
    // 0.5 at scale (1, -3, 2) gives 1.5.
    return std::fabs(radius) * std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
}

void CapsuleCollider::fields(Fields& f) {
    Base::fields(f);
    f("radius", radius.stored());
    f("height", height.stored());
    f("direction", direction.stored());
    // The range is checked on loading only; other modes pass the value through.
    if (f.mode() == Fields::Mode::Load && (direction < 0 || direction > 2))
        f.fail("direction: expected 0 (x), 1 (y) or 2 (z)");
}

// --- mesh --------------------------------------------------------------------------

namespace {
// Empty when the indices are sound, else what is wrong with them.
std::string meshProblem(const std::vector<glm::vec3>& vertices, const std::vector<int>& triangles) {
    // An empty list passes, which is how a collider without a mesh is accepted.
    if (triangles.size() % 3 != 0) return "the triangle list is not a multiple of 3 indices";
    for (int i : triangles)
        if (i < 0 || static_cast<std::size_t>(i) >= vertices.size())
            return "triangle index " + std::to_string(i) + " is outside the " + std::to_string(vertices.size()) +
                   " vertices";
    for (const glm::vec3& v : vertices)
        if (!isFinite(v)) return "a vertex is not a finite number";
    return {};
}
}  // namespace

void MeshCollider::fields(Fields& f) {
    Base::fields(f);
    f("vertices", sourceVertices_);
    f("triangles", sourceTriangles_);
    f("quad", quad_);
    if (f.mode() == Fields::Mode::Load) {
        if (const std::string p = meshProblem(sourceVertices_, sourceTriangles_); !p.empty()) f.fail(p);
        if (quad_.x < 0.0f || quad_.y < 0.0f) f.fail("quad: expected a size of 0 or more");
    }
    // The derived triangles are not fields themselves, so they are made again once the source has
    // been read in. Other modes leave the version and the edit counter alone.
    if (f.mode() == Fields::Mode::Load || f.mode() == Fields::Mode::CloneWrite) rebuild();
}

void MeshCollider::setMesh(std::vector<glm::vec3> vertices, std::vector<int> triangles) {
    if (const std::string p = meshProblem(vertices, triangles); !p.empty()) {
        Log::once("MeshCollider.bad:" + std::to_string(instanceId()), LogLevel::Warning,
                  "Mesh collider on \"" + gameObject().name() + "\" ignores its mesh: " + p);
        // A bad mesh leaves the collider empty; the previous mesh is not kept.
        vertices.clear();
        triangles.clear();
    }
    sourceVertices_ = std::move(vertices);
    sourceTriangles_ = std::move(triangles);
    // Otherwise an empty mesh would bring back an earlier quad, which rebuild() falls back to.
    quad_ = glm::vec2(0.0f);
    rebuild();
}

void MeshCollider::setQuad(const glm::vec2& size) {
    // Source triangles take precedence in rebuild(), so they must go for the quad to show.
    sourceVertices_.clear();
    sourceTriangles_.clear();
    quad_ = glm::max(size, glm::vec2(0.0f));
    rebuild();
}

void MeshCollider::rebuild() {
    // Both counters rise on every call, even when the resulting triangles are the same as before.
    ++version_;
    ++detail::shapeEdits;
    // Triangles decide, not vertices: a source with vertices alone counts as no mesh. A quad needs
    // both sides above zero, otherwise the result is empty.
    if (!sourceTriangles_.empty()) {
        vertices_ = sourceVertices_;
        triangles_ = sourceTriangles_;
    } else if (quad_.x > 0.0f && quad_.y > 0.0f) {
        const float x = quad_.x * 0.5f;
        const float y = quad_.y * 0.5f;
        // Centred on the local origin in the plane z = 0: a size of (2, 4) gives corners at x = -1
        // and 1, y = -2 and 2.
        vertices_ = {{-x, -y, 0.0f}, {x, -y, 0.0f}, {-x, y, 0.0f}, {x, y, 0.0f}};
        // Both triangles are wound to face -z.
        triangles_ = {0, 2, 1, 2, 3, 1};
    } else {
        vertices_.clear();
        triangles_.clear();
    }
}

// --- kinematic body ----------------------------------------------------------------

Rigidbody::~Rigidbody() { detail::PhysicsWorld::get().removeBody(*this); }

void Rigidbody::fields(Fields& f) {
    Base::fields(f);
    f("isKinematic", isKinematic);
}

void Rigidbody::OnEnable() { detail::PhysicsWorld::get().addBody(*this); }
// The destructor makes the same call without asking whether the body was ever enabled, so
// removeBody has to accept one that is not registered.
void Rigidbody::OnDisable() { detail::PhysicsWorld::get().removeBody(*this); }

}  // namespace platform
