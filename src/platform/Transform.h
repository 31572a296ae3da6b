#pragma once
// Pose and place in the hierarchy. World = parent's world composed with local (translate, rotate, scale).
#include <cstdint>
#include <string>
#include <vector>

#include "platform/math.h"

#include "platform/Component.h"

namespace platform {

class Collider;
namespace detail {
class PhysicsWorld;
}

class Transform : public Component {
    PLATFORM_COMPONENT(Transform, Component)
public:
    Transform() = default;
    ~Transform() override;
    void fields(Fields& f) override;

    // --- local pose ---
    glm::vec3 localPosition() const { return localPosition_; }
    void setLocalPosition(const glm::vec3& p) {
        localPosition_ = p;
        touch();
    }
    glm::quat localRotation() const { return localRotation_; }
    void setLocalRotation(const glm::quat& q);
    glm::vec3 localScale() const { return localScale_; }
    void setLocalScale(const glm::vec3& s) {
        localScale_ = s;
        touch();
    }
    glm::vec3 localEulerAngles() const;
    void setLocalEulerAngles(const glm::vec3& e);

    // --- world pose ---
    glm::vec3 position() const;
    void setPosition(const glm::vec3& p);
    glm::quat rotation() const;
    void setRotation(const glm::quat& q);
    glm::vec3 eulerAngles() const;
    void setEulerAngles(const glm::vec3& e);
    // Accumulated scale (exact without rotated non-uniform parents).
    glm::vec3 lossyScale() const;

    glm::vec3 forward() const;
    glm::vec3 right() const;
    glm::vec3 up() const;
    // Look rotation of `dir` with world up; a zero vector leaves the rotation unchanged with a warning.
    void setForward(const glm::vec3& dir);
    // Shortest-arc rotation from world up to `dir`.
    void setUp(const glm::vec3& dir);

    glm::vec3 transformPoint(const glm::vec3& p) const;
    glm::vec3 inverseTransformPoint(const glm::vec3& p) const;
    glm::vec3 transformDirection(const glm::vec3& d) const;
    glm::vec3 inverseTransformDirection(const glm::vec3& d) const;

    enum class Space { Self, World };
    void rotate(const glm::vec3& eulerDegrees, Space space = Space::Self);
    void rotate(const glm::vec3& axis, float degrees, Space space = Space::Self);
    void rotateAround(const glm::vec3& point, const glm::vec3& axis, float degrees);
    void translate(const glm::vec3& delta, Space space = Space::Self);
    void lookAt(const glm::vec3& worldPoint, const glm::vec3& worldUp = glm::vec3(0, 1, 0));
    void lookAt(const Transform& target) { lookAt(target.position()); }

    // --- hierarchy ---
    Transform* parent() const;
    // With keepWorldPose the world pose stays and local values are recomputed; a cycle is refused.
    void setParent(Transform* parent, bool keepWorldPose = true);
    Transform& root();
    int childCount() const;
    Transform* child(int index) const;
    std::vector<Transform*> children() const;
    // Direct child by name, or a relative "a/b/c" path; inactive objects included.
    Transform* find(const std::string& path) const;
    // First descendant with that name, depth-first pre-order, itself excluded.
    Transform* findDescendant(const std::string& name) const;
    bool isChildOf(const Transform& other) const;
    // Depth-first pre-order list; without includeInactive, inactive subtrees are left out.
    std::vector<Transform*> walk(bool includeSelf, bool includeInactive);

    // Copies (instantiate): the local pose of `source`, as the field visit would copy it.
    void copyLocalPose(const Transform& source) {
        localPosition_ = source.localPosition_;
        localRotation_ = source.localRotation_;
        localScale_ = source.localScale_;
        touch();
    }

    // --- change tracking ---
    // Every change of a local pose or a parent takes the next value of one process-wide clock, so a
    // cache of world poses (the physics colliders) can skip what did not move since it looked.
    static std::uint64_t poseClock() { return poseClock_; }
    // True when this transform or one of its ancestors changed after `stamp` (a poseClock() value).
    bool poseChangedSince(std::uint64_t stamp) const;

    // A collider on this object went live: this transform and its ancestors are watched, so a
    // change of any of their poses lists the transform that changed (once until taken). The
    // collider itself is described when it goes live.
    void watchForColliders();
    // Whether this transform or a descendant may carry a live collider (a stale true is allowed).
    bool watched() const { return watched_; }
    // The recorded value of watched(), after a look at the subtree found no live collider.
    void setWatched(bool on) { watched_ = on; }
    // Swaps out the watched transforms that changed since the last call (never a freed one).
    static void takeMoved(std::vector<Transform*>& out);

private:
    friend class detail::PhysicsWorld;
    void touch() {
        poseSerial_ = ++poseClock_;
        if (watched_ && movedSlot_ == kNotMoved) listMoved();
    }
    void listMoved();

    static constexpr std::size_t kNotMoved = static_cast<std::size_t>(-1);
    static inline std::vector<Transform*> moved_;

    glm::vec3 localPosition_{0.0f};
    glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale_{1.0f};
    static inline std::uint64_t poseClock_ = 0;
    std::uint64_t poseSerial_ = ++poseClock_;
    std::size_t movedSlot_ = kNotMoved;  // index in moved_
    bool watched_ = false;
    Collider* colliders_ = nullptr;  // the live colliders on this object, linked by the physics world
};

}  // namespace platform
