// Registers this subsystem's component types with the scene-data loader.
#include "GameRegistry.h"
#include "platform/Content.h"
#include "services/AdmobScript.h"
#include "services/BubbleInfoUGUI.h"
#include "services/CapScreen.h"
#include "services/DontDestory.h"
#include "services/QmPlinkAds.h"
#include "services/TalkingDataScript.h"
#include "services/iOSTracking.h"

namespace game {

void registerServicesTypes() {
    using platform::ComponentRegistry;
    ComponentRegistry::add<AdmobScript>();
    ComponentRegistry::add<BubbleInfoUGUI>();
    ComponentRegistry::add<CapScreen>();
    ComponentRegistry::add<DontDestory>();
    ComponentRegistry::add<QmPlinkAds>();
    ComponentRegistry::add<TalkingDataScript>();
    ComponentRegistry::add<iOSTracking>();
}

}  // namespace game
