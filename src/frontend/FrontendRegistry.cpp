// Registers this subsystem's component types with the scene-data loader.
#include "GameRegistry.h"
#include "frontend/SelectWaveScript.h"
#include "platform/Content.h"

namespace game {

void registerFrontendTypes() { platform::ComponentRegistry::add<SelectWaveScript>(); }

}  // namespace game
