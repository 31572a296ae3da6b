/*
 * Finds the spawn point with a single downward ray, cast by whichever of Point and Awake runs
 * first, and keeps the answer even if the marker moves later.
 */
#include "level/PlayerSpawnPoint.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/physics/Physics.h"
#include "platform/render/Renderer.h"

namespace game {

namespace {
constexpr float kGroundSearch = 100.0f;
}

platform::Vector3 PlayerSpawnPoint::Point() {
    if (!pointResolved) ResolvePoint();
    return point;
}

void PlayerSpawnPoint::Awake() {
    // The marker is an editor aid.
    if (auto* r = getComponent<platform::Renderer>()) r->setEnabled(false);
    if (!pointResolved) ResolvePoint();
}

void PlayerSpawnPoint::ResolvePoint() {
    // Set before the cast, so a miss is final too: the point stays at the world origin.
    pointResolved = true;
    const auto hit = platform::Physics::raycast(transform().position(), -platform::Vec3::up, kGroundSearch);
    if (hit) {
        point = hit->point + platform::Vec3::up;
    } else {
        platform::Log::error("Spawn Point Error!");
        point = platform::Vec3::zero;
    }
}

}  // namespace game
