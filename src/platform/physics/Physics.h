#pragma once
// Scene queries over the live colliders: rays, segments, sphere casts and sphere overlaps, and
// layer masks built from the project's layer names.
//
// Every cast: trigger colliders are reported unless they are on "Ignore Raycast"; a collider
// that contains the origin (for a sphere cast: overlaps the start sphere) is left out; a zero
// direction or a maximum distance of 0 or less hits nothing; the direction is normalised and
// distances are measured along it from the origin. Bad arguments log once and hit nothing.
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Object.h"
#include "platform/math.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Ray.h"

namespace platform {

class GameObject;
class Transform;

struct RaycastHit {
    Ref<Collider> collider;
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};  // outward surface normal (a mesh face is seen from the side of the ray)
    float distance = 0.0f;

    // The collider's object and transform, or null once the collider is gone.
    GameObject* gameObject() const;
    Transform* transform() const;
};

// 32-bit layer sets. Unknown names are left out (logged once per name), never shifted by -1.
class LayerMask {
public:
    // -1 for an unknown name; "" for an unnamed index.
    static int nameToLayer(const std::string& name);
    static std::string layerToName(int layer);
    // The bit of one layer; 0 outside 0..31.
    static std::uint32_t bit(int layer);
    static std::uint32_t getMask(std::initializer_list<std::string_view> names);
    static std::uint32_t getMask(const std::vector<std::string>& names);
    // Every layer except the named ones.
    static std::uint32_t everythingExcept(std::initializer_list<std::string_view> names);
    static std::uint32_t everythingExcept(const std::vector<std::string>& names);
};

class Physics {
public:
    static constexpr int kIgnoreRaycastLayer = 2;
    static constexpr std::uint32_t kAllLayers = 0xFFFFFFFFu;
    static constexpr std::uint32_t kDefaultRaycastLayers = ~(1u << kIgnoreRaycastLayer);
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    // The nearest hit.
    static std::optional<RaycastHit> raycast(const glm::vec3& origin, const glm::vec3& direction,
                                             float maxDistance = kInfinity,
                                             std::uint32_t mask = kDefaultRaycastLayers);
    static std::optional<RaycastHit> raycast(const Ray& ray, float maxDistance = kInfinity,
                                             std::uint32_t mask = kDefaultRaycastLayers);
    // Every collider hit, each once, nearest first.
    static std::vector<RaycastHit> raycastAll(const glm::vec3& origin, const glm::vec3& direction,
                                              float maxDistance = kInfinity,
                                              std::uint32_t mask = kDefaultRaycastLayers);
    static std::vector<RaycastHit> raycastAll(const Ray& ray, float maxDistance = kInfinity,
                                              std::uint32_t mask = kDefaultRaycastLayers);
    // The nearest hit on the segment from `start` to `end`.
    static std::optional<RaycastHit> linecast(const glm::vec3& start, const glm::vec3& end,
                                              std::uint32_t mask = kDefaultRaycastLayers);
    // The first hit of a sphere swept along the ray; `distance` is how far its centre travelled.
    static std::optional<RaycastHit> sphereCast(const glm::vec3& origin, float radius, const glm::vec3& direction,
                                                float maxDistance = kInfinity,
                                                std::uint32_t mask = kDefaultRaycastLayers);
    static std::optional<RaycastHit> sphereCast(const Ray& ray, float radius, float maxDistance = kInfinity,
                                                std::uint32_t mask = kDefaultRaycastLayers);
    // Colliders touching or inside the sphere, in creation order.
    static std::vector<Ref<Collider>> overlapSphere(const glm::vec3& center, float radius,
                                                    std::uint32_t mask = kAllLayers);

    // Brings every live collider to its transform's pose (casts do this themselves).
    static void syncTransforms();
};

}  // namespace platform
