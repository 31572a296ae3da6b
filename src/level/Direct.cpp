#include "level/Direct.h"

namespace game {

void Direct::Init() {}

}  // namespace game
