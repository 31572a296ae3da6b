#include "combat/BulletMarkManager.h"

namespace game {

void BulletMarkManager::ClearMarks() {}

}  // namespace game
