/*
 * Looks up the ad identifiers by key and wraps each in an EncryptVal; the lookups happen once,
 * when the object is constructed.
 */
#include "services/AdConf.h"

#include "platform/ads/AdsStandIn.h"

namespace game {

namespace {
EncryptVal setting(const char* key) { return EncryptVal(platform::ads::adsSetting(key)); }
}  // namespace

AdConf::AdConf()
    : appId(setting("appId")),
      adBarUnitId(setting("adBarUnitId")),
      adInterstitialUnitId(setting("adInterstitialUnitId")),
      adRewardVideoUnitId(setting("adRewardVideoUnitId")),
      gameId(setting("gameId")) {}

}  // namespace game
