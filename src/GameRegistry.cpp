#include "GameRegistry.h"

namespace game {

void registerGameTypes() {
    registerCoreTypes();
    registerLevelTypes();
    registerCombatTypes();
    registerFrontendTypes();
    registerServicesTypes();
}

}  // namespace game
