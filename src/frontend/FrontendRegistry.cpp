// Registers this subsystem's component types with the scene-data loader.
#include "GameRegistry.h"
#include "frontend/LoadingMainScript.h"
#include "frontend/SelectWaveScript.h"
#include "platform/Content.h"

namespace game {

void registerFrontendTypes() {
    platform::ComponentRegistry::add<SelectWaveScript>();
    platform::ComponentRegistry::add<LoadingMainScript>();
}

}  // namespace game
