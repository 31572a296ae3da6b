// Registers this subsystem's component types with the scene-data loader.
#include "GameRegistry.h"
#include "core/TextEffects.h"

namespace game {

void registerCoreTypes() { registerTextComponents(); }

}  // namespace game
