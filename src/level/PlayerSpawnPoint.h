#pragma once
// Marks where the player is placed: the ground below the marker, raised by one unit.
#include "platform/Component.h"
#include "platform/math.h"

namespace game {

class PlayerSpawnPoint : public platform::Behaviour {
    PLATFORM_COMPONENT(PlayerSpawnPoint, platform::Behaviour)
public:
    // Found on first read or at the marker's creation, whichever comes first, so the level
    // manager's earlier creation step reads the same point.
    platform::Vector3 Point();

    void Awake() override;

private:
    // Casts once, down from the marker, for the ground point.
    void ResolvePoint();

    platform::Vector3 point{0.0f, 0.0f, 0.0f};
    bool pointResolved = false;
};

}  // namespace game
