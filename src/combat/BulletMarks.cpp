#include "combat/BulletMarks.h"

namespace game {

void BulletMarks::GenerateDecal(platform::GameObject* /*hitObject*/) {}

}  // namespace game
