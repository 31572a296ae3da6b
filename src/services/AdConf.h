#pragma once
// The ad networks' identifiers, Base64 texts from the "ads" settings of project data, decoded on
// first use. Created on first use and kept for the process.
#include <memory>

#include "services/EncryptVal.h"

namespace game {

class AdConf {
public:
    static AdConf& Instance();

    EncryptVal appId;
    EncryptVal adBarUnitId;
    EncryptVal adInterstitialUnitId;
    EncryptVal adRewardVideoUnitId;
    EncryptVal gameId;

private:
    AdConf();
    friend struct AdConfAccess;
    static std::unique_ptr<AdConf> _Instance;
};

}  // namespace game
