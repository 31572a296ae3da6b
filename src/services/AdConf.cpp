#include "services/AdConf.h"

#include "platform/Process.h"
#include "platform/ads/AdsStandIn.h"

namespace game {

std::unique_ptr<AdConf> AdConf::_Instance;

struct AdConfAccess {
    static void reset() { AdConf::_Instance.reset(); }
};

namespace {
platform::ResetHook resetHook("AdConf", [] { AdConfAccess::reset(); });

EncryptVal setting(const char* key) { return EncryptVal(platform::ads::adsSetting(key)); }
}  // namespace

AdConf::AdConf()
    : appId(setting("appId")),
      adBarUnitId(setting("adBarUnitId")),
      adInterstitialUnitId(setting("adInterstitialUnitId")),
      adRewardVideoUnitId(setting("adRewardVideoUnitId")),
      gameId(setting("gameId")) {}

AdConf& AdConf::Instance() {
    if (!_Instance) _Instance.reset(new AdConf());
    return *_Instance;
}

}  // namespace game
