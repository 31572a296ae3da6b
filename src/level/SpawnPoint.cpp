#include "level/SpawnPoint.h"

#include "platform/Transform.h"

namespace game {

void SpawnPoint::Init() {}
void SpawnPoint::Stop() {}

platform::Vector3 SpawnPointPatrol::GetNextPoint() { return transform().position(); }
float SpawnPointPatrol::GetWaitTime() { return 0.0f; }

}  // namespace game
