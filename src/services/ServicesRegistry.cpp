// The component classes of this folder, for the scene-data loader.
#include "GameRegistry.h"
#include "services/AdmobScript.h"
#include "services/BubbleInfoUGUI.h"
#include "services/CapScreen.h"
#include "services/DontDestory.h"
#include "services/QmPlinkAds.h"
#include "services/TalkingDataScript.h"
#include "services/iOSTracking.h"

namespace game {

// The string "services" is the name of this folder under src. GameRegistryTest scans that folder
// for declared component classes and expects exactly the set added here, so a new class needs its
// line too.
ComponentTypes servicesTypes() {
    ComponentTypes types{"services", {}};
    types.add<AdmobScript>();
    types.add<BubbleInfoUGUI>();
    types.add<CapScreen>();
    types.add<DontDestory>();
    types.add<QmPlinkAds>();
    types.add<TalkingDataScript>();
    types.add<iOSTracking>();
    return types;
}

}  // namespace game
