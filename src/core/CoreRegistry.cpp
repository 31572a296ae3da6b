// Registers this subsystem's component types with the scene-data loader.
#include "GameRegistry.h"
#include "core/Data.h"
#include "core/Source.h"
#include "core/TextEffects.h"
#include "core/UIDatabaseScript.h"
#include "platform/Content.h"

namespace game {

void registerCoreTypes() {
    platform::ComponentRegistry::add<UIDatabaseScript>();
    platform::ComponentRegistry::add<Data>();
    registerAudioComponents();
    registerTextComponents();
}

}  // namespace game
