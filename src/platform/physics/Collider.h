#pragma once
// Colliders: shapes on objects that casts, triggers and the character controller see. A collider
// takes part while it is enabled and its object is active in the hierarchy; it follows its
// transform (every cast and every fixed step reads the current pose).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/math.h"

namespace platform {

class Rigidbody;
namespace detail {
struct ColliderBody;
struct BodyAccess;
class PhysicsWorld;
}  // namespace detail

enum class ColliderKind { Box, Sphere, Capsule, Mesh, Controller };

namespace detail {
// Counts writes to collider shape fields: a query after a write looks at every shape again.
inline std::uint64_t shapeEdits = 0;
}  // namespace detail

// A collider's shape field: reads as its value; a write is counted, so the physics world only
// compares shapes after one (poses are followed through their transforms).
template <typename T>
class ShapeField {
public:
    ShapeField(const T& v) : value_(v) {}  // NOLINT: reads and writes as a plain T
    ShapeField(const ShapeField&) = default;
    ShapeField& operator=(const T& v) {
        value_ = v;
        ++detail::shapeEdits;
        return *this;
    }
    ShapeField& operator=(const ShapeField& o) { return *this = o.value_; }
    operator const T&() const { return value_; }
    const T& get() const { return value_; }
    const T* operator->() const { return &value_; }
    // The stored value, for the field visit (loads and copies reach colliders before they go live).
    T& stored() { return value_; }

private:
    T value_;
};

// An axis-aligned box in world space.
struct Bounds {
    glm::vec3 min{0.0f};
    glm::vec3 max{0.0f};
    glm::vec3 center() const { return (min + max) * 0.5f; }
    glm::vec3 size() const { return max - min; }
    bool contains(const glm::vec3& p) const {
        return p.x >= min.x && p.y >= min.y && p.z >= min.z && p.x <= max.x && p.y <= max.y && p.z <= max.z;
    }
};

class Collider : public Component {
    PLATFORM_COMPONENT(Collider, Component)
public:
    Collider();
    ~Collider() override;

    // Editor data.
    bool isTrigger = false;
    ShapeField<glm::vec3> center{glm::vec3(0.0f)};  // local offset of the shape
    // Marks the collider as geometry for the navigation mesh built at scene load.
    bool navigation = false;
    // With `navigation`: false keeps the surfaces out of the walkable area (an obstacle only).
    bool navigationWalkable = true;

    void fields(Fields& f) override;

    virtual ColliderKind kind() const = 0;
    bool isCharacterController() const { return kind() == ColliderKind::Controller; }

    // The object's layer and tag.
    int layer() const;
    const std::string& tag() const;
    bool compareTag(const std::string& t) const { return tag() == t; }

    // Enabled, created and on an object active in the hierarchy: seen by casts and triggers.
    bool isLive() const;
    // World bounds of the current pose; empty bounds at the object's position when not live.
    Bounds bounds() const;
    // The shape as world-space triangles, three corners each (spheres and capsules as their box).
    void worldTriangles(std::vector<glm::vec3>& out) const;
    // The nearest Rigidbody on this object or an ancestor, or none.
    Rigidbody* attachedRigidbody() const;
    // Construction order; trigger pairs run in this order.
    std::uint64_t creationSerial() const { return serial_; }

    void OnEnable() final;
    void OnDisable() final;

private:
    friend class detail::PhysicsWorld;
    friend struct detail::BodyAccess;
    std::unique_ptr<detail::ColliderBody> body_;
    std::uint64_t serial_ = 0;
    Collider* nextOnObject_ = nullptr;  // the next live collider on this object
};

class BoxCollider : public Collider {
    PLATFORM_COMPONENT(BoxCollider, Collider)
public:
    ShapeField<glm::vec3> size{glm::vec3(1.0f)};  // local size

    void fields(Fields& f) override;
    ColliderKind kind() const override { return ColliderKind::Box; }
};

class SphereCollider : public Collider {
    PLATFORM_COMPONENT(SphereCollider, Collider)
public:
    ShapeField<float> radius = 0.5f;  // local radius

    void fields(Fields& f) override;
    ColliderKind kind() const override { return ColliderKind::Sphere; }
    // The local radius times the largest absolute component of the object's world scale.
    float worldRadius() const;
};

class CapsuleCollider : public Collider {
    PLATFORM_COMPONENT(CapsuleCollider, Collider)
public:
    ShapeField<float> radius = 0.5f;
    ShapeField<float> height = 2.0f;  // end to end, caps included
    ShapeField<int> direction = 1;    // axis of the height: 0 x, 1 y, 2 z

    void fields(Fields& f) override;
    ColliderKind kind() const override { return ColliderKind::Capsule; }
};

// A triangle mesh in the object's local space: explicit vertices and triangle indices, or a quad
// of `quad` size in the local x-y plane centred on the origin (its face looks along -z).
class MeshCollider : public Collider {
    PLATFORM_COMPONENT(MeshCollider, Collider)
public:
    void fields(Fields& f) override;
    ColliderKind kind() const override { return ColliderKind::Mesh; }

    // Bad indices drop the mesh with a warning (logged once per object).
    void setMesh(std::vector<glm::vec3> vertices, std::vector<int> triangles);
    void setQuad(const glm::vec2& size);

    // The mesh in use (a quad is expanded into its four corners and two triangles).
    const std::vector<glm::vec3>& vertices() const { return vertices_; }
    const std::vector<int>& triangles() const { return triangles_; }
    std::uint64_t meshVersion() const { return version_; }

private:
    void rebuild();
    std::vector<glm::vec3> sourceVertices_;
    std::vector<int> sourceTriangles_;
    glm::vec2 quad_{0.0f};
    std::vector<glm::vec3> vertices_;
    std::vector<int> triangles_;
    std::uint64_t version_ = 0;
};

// A kinematic body: no dynamics. Colliders on its object and below it raise trigger events
// against static trigger volumes, as a character controller does.
class Rigidbody : public Component {
    PLATFORM_COMPONENT(Rigidbody, Component)
public:
    bool isKinematic = true;

    ~Rigidbody() override;
    void fields(Fields& f) override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace platform
