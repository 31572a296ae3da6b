// The ad stand-ins' frame hooks: scripted events come due at the start of a frame (queued for the
// ad manager's drain), tracking answers are posted at its end.
#include "platform/Process.h"
#include "platform/Services.h"
#include "platform/World.h"
#include "platform/ads/AdConfigRequest.h"
#include "platform/ads/AdEvents.h"
#include "platform/ads/AdsStandIn.h"
#include "platform/ads/MobileAds.h"
#include "platform/ads/TrackingPrompt.h"
#include "platform/ads/VideoAds.h"

namespace platform {

namespace {
class AdsSubsystem final : public Subsystem {
public:
    void onInput() override { ads::AdsStandIn::onFrameStart(); }
    void onRender() override { ads::TrackingPrompt::onFrameEnd(); }
};

AdsSubsystem& subsystem() {
    static AdsSubsystem s;
    return s;
}
}  // namespace

void installAds() {
    Process::registerReset("ads", [] {
        ads::AdEvents::reset();
        ads::RewardedVideoAd::reset();
        ads::MobileAds::reset();
        ads::VideoAds::reset();
        ads::TrackingPrompt::reset();
        ads::AdsStandIn::reset();
        ads::AdConfigRequest::reset();
    });
    World::get().addSubsystem(&subsystem());
}

}  // namespace platform
