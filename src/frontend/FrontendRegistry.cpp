// The component classes of this folder, for the scene-data loader.
#include "GameRegistry.h"
#include "frontend/AchievementUI.h"
#include "frontend/LoadingMainScript.h"
#include "frontend/SelectWaveScript.h"

namespace game {

ComponentTypes frontendTypes() {
    ComponentTypes types{"frontend", {}};
    types.add<SelectWaveScript>();
    types.add<LoadingMainScript>();
    types.add<AchievementUI>();
    return types;
}

}  // namespace game
