#include "level/PlayerSpawnPoint.h"

namespace game {

platform::Vector3 PlayerSpawnPoint::Point() { return point; }

void PlayerSpawnPoint::Awake() {}

void PlayerSpawnPoint::ResolvePoint() { pointResolved = true; }

}  // namespace game
