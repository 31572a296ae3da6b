/*
 * Awake requests the tracking prompt and starts a sequence that polls m_result once a frame and
 * creates "admob" when it is non-empty, either from SetResult or from the "-1" of a request that
 * returned false.
 */
#include "services/iOSTracking.h"

#include "platform/GameObject.h"
#include "platform/World.h"
#include "platform/ads/TrackingPrompt.h"
#include "services/AdmobScript.h"

namespace game {

std::vector<platform::Method> iOSTracking::byName() {
    return {platform::method("SetResult", &iOSTracking::SetResult)};
}

void iOSTracking::Awake() {
    if (instance) return;
    instance.publish(*this);
    platform::keepAcrossLoads(&gameObject());
    // Cleared before the request, so an answer arriving during it is kept.
    m_result.clear();
    if (!platform::ads::TrackingPrompt::request(gameObject().name())) m_result = "-1";
    startSequence(StartAdsWhenAnswered());
}

void iOSTracking::SetResult(const std::string& result) { m_result = result; }

platform::Sequence iOSTracking::StartAdsWhenAnswered() {
    while (m_result.empty()) co_await platform::next_frame();
    platform::World::get().createObject("admob").addComponent<AdmobScript>();
}

}  // namespace game
