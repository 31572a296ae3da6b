// Registers this subsystem's component types with the scene-data loader.
#include "GameRegistry.h"

namespace game {

void registerCoreTypes() {}

}  // namespace game
