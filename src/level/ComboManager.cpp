#include "level/ComboManager.h"

namespace game {

void ComboManager::Combo() {}
void ComboManager::ResetCombo() {}

}  // namespace game
