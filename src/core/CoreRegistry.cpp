// Registers this subsystem's component types with the scene-data loader.
#include "GameRegistry.h"
#include "core/Source.h"

namespace game {

void registerCoreTypes() {
    registerAudioComponents();
}

}  // namespace game
