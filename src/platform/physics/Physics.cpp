/*
 * Answers scene queries by checking the arguments first and then handing them to the one physics
 * world. Each cast turns its direction into a unit vector, syncs the colliders to their transforms
 * and lets the world do the search, so the world can rely on a unit direction and current poses.
 * The ray and segment overloads reduce to the origin and direction form, so the checks live in one
 * place. Layer masks are built by looking names up in the loaded content, or in a short built-in
 * list when there is none.
 */
#include "platform/physics/Physics.h"

#include <algorithm>
#include <cmath>

#include "platform/Content.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/World.h"
#include "platform/physics/internal/PhysicsWorld.h"

namespace platform {

GameObject* RaycastHit::gameObject() const { return collider ? &collider->gameObject() : nullptr; }
Transform* RaycastHit::transform() const { return collider ? &collider->transform() : nullptr; }

// --- layer masks -----------------------------------------------------------------------

int LayerMask::nameToLayer(const std::string& name) {
    if (const Content* c = World::get().content()) return c->layerIndex(name);
    // No project data: only the built-in layers are known.
    static const char* const builtIn[] = {"Default", "TransparentFX", "Ignore Raycast", "", "Water", "UI"};
    // The built-in list has an empty slot at index 3, so an empty name must be refused here or it
    // would come back as layer 3. "Water" gives 4.
    for (int i = 0; i < 6; ++i)
        if (!name.empty() && name == builtIn[i]) return i;
    return -1;
}

std::string LayerMask::layerToName(int layer) {
    if (layer < 0 || layer > 31) return "";
    if (const Content* c = World::get().content()) return c->layerName(layer);
    return "";
}

// Shifting a 32-bit value by a negative count or by 32 and more is undefined, hence the range
// test. Layer 2 gives 4, layer -1 gives 0.
std::uint32_t LayerMask::bit(int layer) { return layer >= 0 && layer <= 31 ? (1u << layer) : 0u; }

namespace {
template <typename Names>
std::uint32_t maskOf(const Names& names) {
    std::uint32_t mask = 0;
    for (const auto& n : names) {
        const std::string name(n);
        const int layer = LayerMask::nameToLayer(name);
        if (layer < 0) {
            Log::once("LayerMask.unknown:" + name, LogLevel::Warning,
                      "Layer \"" + name + "\" is not defined; it is left out of the mask");
            continue;
        }
        mask |= LayerMask::bit(layer);
    }
    return mask;
}
}  // namespace

std::uint32_t LayerMask::getMask(std::initializer_list<std::string_view> names) { return maskOf(names); }
std::uint32_t LayerMask::getMask(const std::vector<std::string>& names) { return maskOf(names); }
// The complement is taken after unknown names were dropped, so if no name is known the mask is 0
// and the result has all 32 bits set.
std::uint32_t LayerMask::everythingExcept(std::initializer_list<std::string_view> names) { return ~maskOf(names); }
std::uint32_t LayerMask::everythingExcept(const std::vector<std::string>& names) { return ~maskOf(names); }

// --- casts -----------------------------------------------------------------------------

namespace {

// A unit direction, or false for a cast that hits nothing (a bad argument logs once).
bool castDirection(const char* what, const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                   glm::vec3& dir) {
    if (!isFinite(origin) || !isFinite(direction) || std::isnan(maxDistance)) {
        Log::once(std::string("Physics.nonfinite.") + what, LogLevel::Warning,
                  std::string("Physics.") + what + " with a non-finite origin, direction or distance hits nothing");
        return false;
    }
    // Infinity passes this test and is a valid distance; the world later cuts it to a finite
    // length.
    if (!(maxDistance > 0.0f)) return false;
    // Dividing by the largest component first keeps the squared length from overflowing or
    // vanishing for extreme inputs. For (3e30, 4e30, 0), m is 4e30, v is (0.75, 1, 0) with length
    // 1.25, and the result is (0.6, 0.8, 0).
    const float m = std::max({std::fabs(direction.x), std::fabs(direction.y), std::fabs(direction.z)});
    if (!(m > 0.0f)) return false;
    const glm::vec3 v = direction / m;
    dir = v / glm::length(v);
    return true;
}

bool castRadius(const char* what, float radius) {
    if (std::isfinite(radius) && radius > 0.0f) return true;
    Log::once(std::string("Physics.radius.") + what, LogLevel::Warning,
              std::string("Physics.") + what + " needs a positive finite radius; it hits nothing");
    return false;
}

}  // namespace

std::optional<RaycastHit> Physics::raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                           std::uint32_t mask) {
    glm::vec3 dir;
    if (!castDirection("raycast", origin, direction, maxDistance, dir)) return std::nullopt;
    auto& world = detail::PhysicsWorld::get();
    world.sync();
    return world.raycastFirst(origin, dir, maxDistance, mask);
}

std::optional<RaycastHit> Physics::raycast(const Ray& ray, float maxDistance, std::uint32_t mask) {
    return raycast(ray.origin, ray.direction, maxDistance, mask);
}

std::vector<RaycastHit> Physics::raycastAll(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                            std::uint32_t mask) {
    std::vector<RaycastHit> hits;
    glm::vec3 dir;
    if (!castDirection("raycastAll", origin, direction, maxDistance, dir)) return hits;
    auto& world = detail::PhysicsWorld::get();
    world.sync();
    world.raycast(origin, dir, maxDistance, mask, true, hits);
    return hits;
}

std::vector<RaycastHit> Physics::raycastAll(const Ray& ray, float maxDistance, std::uint32_t mask) {
    return raycastAll(ray.origin, ray.direction, maxDistance, mask);
}

std::optional<RaycastHit> Physics::linecast(const glm::vec3& start, const glm::vec3& end, std::uint32_t mask) {
    // Non-finite ends still go through raycast, so that castDirection logs and refuses them.
    if (!isFinite(start) || !isFinite(end)) return raycast(start, end - start, kInfinity, mask);
    // Two equal points give length 0, which castDirection turns into no hit without a log line.
    return raycast(start, end - start, glm::length(end - start), mask);
}

std::optional<RaycastHit> Physics::sphereCast(const glm::vec3& origin, float radius, const glm::vec3& direction,
                                              float maxDistance, std::uint32_t mask) {
    glm::vec3 dir;
    // The direction is tested first, so a zero direction or distance returns before the radius is
    // looked at or logged.
    if (!castDirection("sphereCast", origin, direction, maxDistance, dir) || !castRadius("sphereCast", radius))
        return std::nullopt;
    auto& world = detail::PhysicsWorld::get();
    world.sync();
    return world.sphereCast(origin, radius, dir, maxDistance, mask);
}

std::optional<RaycastHit> Physics::sphereCast(const Ray& ray, float radius, float maxDistance, std::uint32_t mask) {
    return sphereCast(ray.origin, radius, ray.direction, maxDistance, mask);
}

std::vector<Ref<Collider>> Physics::overlapSphere(const glm::vec3& center, float radius, std::uint32_t mask) {
    if (!isFinite(center) || !castRadius("overlapSphere", radius)) return {};
    auto& world = detail::PhysicsWorld::get();
    world.sync();
    return world.overlapSphere(center, radius, mask);
}

void Physics::syncTransforms() { detail::PhysicsWorld::get().sync(); }

}  // namespace platform
