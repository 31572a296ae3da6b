#pragma once
// The ad manager: a banner, interstitials and rewarded videos from the mobile ads SDK and the
// video-ads service. Screens reach it only through the static calls, which are safe while no ad
// manager exists. Every SDK and service event is queued and delivered at the top of the ad
// manager's update, on the main thread. All times are real time since start-up.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/Published.h"

namespace platform::ads {
class BannerView;
class InterstitialAd;
class RewardedVideoAd;
}  // namespace platform::ads

namespace game {

class QmPlinkAds;

enum class QmAdMode { Mix = 0, AdmobOnly = 1, PlinkAdOnly = 2 };

class AdmobScript : public platform::Behaviour {
    PLATFORM_COMPONENT(AdmobScript, platform::Behaviour)
public:
    using Action = std::function<void()>;
    // The game's rewarded-video callback: true when the reward was earned.
    using OnCloseAdCallback = std::function<void(bool bSuccess)>;
    using CallbackFunc = std::function<void()>;

    AdmobScript();
    ~AdmobScript() override;

    // The live ad manager; every static call checks it.
    static inline platform::Published<AdmobScript> Instance;
    // The configuration request has been started in this process.
    static bool requireConfig;
    // Thresholds in percent of a draw from 0 to 99.
    static int s_showAdBar;
    static int s_showInterstitial;
    static int s_showVideo;
    static int s_noAdCount;
    static int s_PlayCount;
    static QmAdMode s_mode;
    // The banner is wanted on screen.
    static bool sbBarStatus;
    static float LastInterstitialAdClosedTime;
    static int VideoCheckCount;

    // --- the game's entry points ---
    // true: s_ShowBannerView; false: s_HideBannerView.
    static void AdsBannerShow(bool bShow);
    static void s_ShowBannerView();
    static void s_HideBannerView();
    // Without the ad manager nothing happens and the action is not run.
    static void s_ShowInterstitial(float time, Action action, bool bForce);
    // Without a ready video the toast "VIDEO IS NOT READY!" shows and the callback never runs.
    static void s_ShowRewardVideo(OnCloseAdCallback closeCallback);
    static bool s_ShowRewardVideoIfReady(OnCloseAdCallback closeCallback);
    static bool s_IsVideoReady();
    static void s_CheckVideoReady(int count);
    static void s_ShowInterstitialOrVideo(float time, OnCloseAdCallback closeCallback);

    // --- lifecycle ---
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // --- instance operations ---
    void RequestBanner();
    void RequestInterstitial();
    void RequestRewardedVideo();
    // The scheduled attempt.
    void ShowInterstitial();
    virtual void ShowInterstitial(float time, Action action, bool bForce);
    bool ShowInterstitial_Admob();
    bool ShowInterstitial_PlinkAds();
    void ShowRewardVideo();
    bool ShowRewardVideo_Admob();
    bool ShowRewardVideo_PlinkAds();
    bool IsRewardVideoReady();
    bool IsRewardVideoReady_Admob();
    bool IsRewardVideoReady_PlinkAds();
    // As IsRewardVideoReady; a rewarded video the mobile ads SDK has not loaded is requested again.
    bool CheckRewardVideoReady();
    void ShowBanner();
    void HideBanner();
    void DestroyBanner();
    virtual void ShowBannerView();
    virtual void HideBannerView();
    void DestoryInterstitial();
    void SetResult(const std::string& result);

    static std::vector<platform::Method> byName();

    // The hooks of the current rewarded video; each runs at most once.
    CallbackFunc onRewardFunc;
    CallbackFunc onCloseFunc;
    // Run when the pending interstitial is over, then cleared.
    Action mOnInterstitialAdClosedFunc;

    std::unique_ptr<platform::ads::BannerView> bannerView;
    std::unique_ptr<platform::ads::InterstitialAd> interstitial;
    platform::ads::RewardedVideoAd* rewardBasedVideo = nullptr;

    bool isBarLoadError = false;
    bool updateLastLoadBarTime = false;
    float lastLoadBarTime = 0.0f;
    int barFailedCount = 0;

    bool isVideoLoadError = false;
    bool updateLastLoadVideoTime = false;
    float lastLoadVideoTime = 0.0f;
    int videoFailedCount = 0;

    bool isVideoClosed = false;
    bool updateVideoCloseTime = false;
    float lastVideoCloseTime = 0.0f;

    bool isSpotoLoadError = false;
    bool updateLastLoadSpotTime = false;
    float lastLoadSpotTime = 0.0f;
    int spotFailedCount = 0;

    std::string appId;
    std::string adBarUnitId;
    std::string adInterstitialUnitId;
    std::string adRewardVideoUnitId;

    platform::Ref<QmPlinkAds> m_QmPlinkAds;
    // The game's callback for a rewarded video of the video-ads service.
    OnCloseAdCallback m_OnCloseAdCallback;

    bool bShowInterstitial = false;
    float fShowInterstitial = 0.0f;

private:
    static constexpr float kRetryAfter = 30.0f;
    static constexpr int kMaxRetriedFailures = 10;
    static constexpr float kVideoReloadAfterClose = 10.0f;
    static constexpr float kInterstitialThrottle = 15.0f;
    static constexpr float kBannerDelay = 3.0f;

    static float now();
    static int draw();
    platform::Sequence RequestBannerAfterStart();
    void bindRewardedVideo();
    void runPendingInterstitialAction();
    void videoClosed();
    // An ad dropped from inside one of its own handlers is freed at the next update.
    template <typename Ad>
    void retire(std::unique_ptr<Ad>& ad);

    bool closePending_ = false;
    std::vector<std::shared_ptr<void>> retired_;
};

}  // namespace game
