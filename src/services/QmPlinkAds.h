#pragma once
// The video-ads service's wrapper on the ad manager's object: a plain "video" placement used as
// an interstitial and a "rewardedVideo" placement. Its listener events arrive through the ad
// manager's queue, on the main thread.
#include <functional>
#include <string>

#include "platform/Component.h"
#include "platform/ads/VideoAds.h"

namespace game {

class QmPlinkAds : public platform::Behaviour, public platform::ads::VideoAdsListener {
    PLATFORM_COMPONENT(QmPlinkAds, platform::Behaviour)
public:
    // Success (the video finished) and the result's name.
    using QmPlinkAdsCallback = std::function<void(bool bSuccess, const std::string& msg)>;

    static constexpr const char* kVideo = "video";
    static constexpr const char* kRewardedVideo = "rewardedVideo";

    void Start() override;
    void OnDestroy() override;

    bool ShowVideoAd(std::function<void()> action);
    bool IsVideoAdReady();
    bool ShowRewardVideo(QmPlinkAdsCallback callback);
    bool IsRewardVideoReady();
    void HandleShowResult(platform::ads::ShowResult result);

    void onVideoAdsReady(const std::string& placement) override;
    void onVideoAdsError(const std::string& message) override;
    void onVideoAdsStart(const std::string& placement) override;
    void onVideoAdsFinish(const std::string& placement, platform::ads::ShowResult result) override;

    // Run and cleared when the "video" placement finishes.
    std::function<void()> mOnInterstitialAdClosedFunc;
    // Of the running rewarded video; run once and cleared.
    QmPlinkAdsCallback mRewardVideoCallback;

private:
    bool listening_ = false;
};

}  // namespace game
