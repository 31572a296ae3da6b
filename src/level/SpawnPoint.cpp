#include "level/SpawnPoint.h"

namespace game {

void SpawnPoint::Init() {}
void SpawnPoint::Stop() {}

}  // namespace game
