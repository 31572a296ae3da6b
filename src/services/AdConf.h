#pragma once
// The ad networks' identifiers, Base64 texts from the "ads" settings of project data, decoded on
// first use. Created on first use and kept for the process.
#include "platform/Singleton.h"
#include "services/EncryptVal.h"

namespace game {

class AdConf {
public:
    static AdConf& Instance() { return platform::Singleton<AdConf>::get(); }

    // Reads the settings of the loaded project.
    AdConf();

    EncryptVal appId;
    EncryptVal adBarUnitId;
    EncryptVal adInterstitialUnitId;
    EncryptVal adRewardVideoUnitId;
    EncryptVal gameId;
};

}  // namespace game
