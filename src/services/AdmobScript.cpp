/*
 * Runs the game's banner, interstitial and rewarded-video ads from one published component, with
 * QmPlinkAds as a second source selected by s_mode. Game code enters through static functions that
 * reach the component through Instance. Start requests the first ads; after that Update drives
 * everything: it drains ad events, whose handlers set flags or swap ads, and then turns those
 * flags into time stamps, retries and delayed shows. What the game wants done after an ad waits in
 * one-shot hooks. Draws from 0 to 99 against static thresholds thin out banners and interstitials.
 */
#include "services/AdmobScript.h"

#include <utility>

#include "platform/GameObject.h"
#include "platform/Process.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "platform/World.h"
#include "platform/ads/AdConfigRequest.h"
#include "platform/ads/AdEvents.h"
#include "platform/ads/MobileAds.h"
#include "services/AdConf.h"
#include "services/BubbleInfoUGUI.h"
#include "services/QmPlinkAds.h"
#include "platform/LogOnce.h"

namespace game {

namespace ads = platform::ads;
using platform::Ref;

bool AdmobScript::requireConfig = false;
int AdmobScript::s_showAdBar = 35;
int AdmobScript::s_showInterstitial = 85;
int AdmobScript::s_showVideo = 0;
int AdmobScript::s_noAdCount = 3;
int AdmobScript::s_PlayCount = 0;
QmAdMode AdmobScript::s_mode = QmAdMode::Mix;
bool AdmobScript::sbBarStatus = false;
// Starting at -100 makes the last close look at least 100 seconds old when the process begins,
// before any interstitial has been shown.
float AdmobScript::LastInterstitialAdClosedTime = -100.0f;
int AdmobScript::VideoCheckCount = 0;

namespace {
// Repeats the initial values above, so a changed default has to be changed in both places.
platform::ResetHook resetHook("AdmobScript", [] {
    AdmobScript::requireConfig = false;
    AdmobScript::s_showAdBar = 35;
    AdmobScript::s_showInterstitial = 85;
    AdmobScript::s_showVideo = 0;
    AdmobScript::s_noAdCount = 3;
    AdmobScript::s_PlayCount = 0;
    AdmobScript::s_mode = QmAdMode::Mix;
    AdmobScript::sbBarStatus = false;
    AdmobScript::LastInterstitialAdClosedTime = -100.0f;
    AdmobScript::VideoCheckCount = 0;
});

// The hook is emptied before it runs, so it fires once and may install a successor. Clearing it
// afterwards would erase, for example, the action of an interstitial requested from inside the
// hook.
template <typename F>
void runOnce(F& hook) {
    if (auto run = std::exchange(hook, nullptr)) run();
}
}  // namespace

AdmobScript::AdmobScript() = default;
AdmobScript::~AdmobScript() = default;

std::vector<platform::Method> AdmobScript::byName() {
    return {platform::method("SetResult", &AdmobScript::SetResult)};
}

float AdmobScript::now() { return platform::Time::realtimeSinceStartup(); }

int AdmobScript::draw() { return platform::Random::rangeIntInclusive(0, 99); }

// Ads are often retired from inside their own handlers, where deleting them would destroy the
// function still running. The object therefore moves to retired_, which Update empties at the
// start of a later frame, and the caller's pointer becomes null at once.
template <typename Ad>
void AdmobScript::retire(std::unique_ptr<Ad>& ad) {
    if (!ad) return;
    ad->destroy();
    retired_.push_back(std::shared_ptr<Ad>(std::move(ad)));
}

// --- static entry points ---------------------------------------------------------------

void AdmobScript::AdsBannerShow(bool bShow) {
    if (bShow) s_ShowBannerView();
    else s_HideBannerView();
}

void AdmobScript::s_ShowBannerView() {
    if (sbBarStatus) return;
    // Records the wish even when no banner or component exists yet; the banner's onLoaded handler
    // reads it and leaves a later banner visible.
    sbBarStatus = true;
    if (AdmobScript* ads = Instance.get()) ads->ShowBannerView();
}

void AdmobScript::s_HideBannerView() {
    if (!sbBarStatus) return;
    sbBarStatus = false;
    if (AdmobScript* ads = Instance.get()) ads->HideBannerView();
}

void AdmobScript::s_ShowInterstitial(float time, Action action, bool bForce) {
    if (AdmobScript* ads = Instance.get()) ads->ShowInterstitial(time, std::move(action), bForce);
}

void AdmobScript::s_ShowRewardVideo(OnCloseAdCallback closeCallback) {
    if (!s_ShowRewardVideoIfReady(std::move(closeCallback))) BubbleInfoUGUI::s_ShowText("VIDEO IS NOT READY!");
}

bool AdmobScript::s_ShowRewardVideoIfReady(OnCloseAdCallback closeCallback) {
    AdmobScript* ads = Instance.get();
    if (!ads || !ads->IsRewardVideoReady()) return false;
    // The flag is shared because both hooks outlive this call: the reward hook sets it and the
    // close hook reads it.
    auto rewarded = std::make_shared<bool>(false);
    // Both close roads share the game's callback, so it runs at most once per show.
    auto callback = std::make_shared<OnCloseAdCallback>(std::move(closeCallback));
    ads->onRewardFunc = [rewarded] { *rewarded = true; };
    // Clears what an earlier show may have left, so that a show without a callback cannot trigger
    // the previous caller's.
    ads->onCloseFunc = nullptr;
    ads->m_OnCloseAdCallback = nullptr;
    if (*callback) {
        ads->onCloseFunc = [rewarded, callback] {
            if (auto cb = std::exchange(*callback, nullptr)) cb(*rewarded);
        };
        ads->m_OnCloseAdCallback = [callback](bool result) {
            if (auto cb = std::exchange(*callback, nullptr)) cb(result);
        };
    }
    ads->ShowRewardVideo();
    return true;
}

bool AdmobScript::s_IsVideoReady() {
    AdmobScript* ads = Instance.get();
    return ads && ads->IsRewardVideoReady();
}

void AdmobScript::s_CheckVideoReady(int count) {
    // With a count of 3 the first three calls return here, and the fourth resets the counter and
    // checks.
    if (++VideoCheckCount <= count) return;
    VideoCheckCount = 0;
    if (AdmobScript* ads = Instance.get()) ads->CheckRewardVideoReady();
}

void AdmobScript::s_ShowInterstitialOrVideo(float time, OnCloseAdCallback closeCallback) {
    // The comparison is strict, so at the default threshold of 0 no draw passes and the call
    // always goes on to the interstitial.
    if (draw() < s_showVideo && s_ShowRewardVideoIfReady(std::move(closeCallback))) return;
    s_ShowInterstitial(time, nullptr, false);
}

// --- set-up and frame -------------------------------------------------------------------

void AdmobScript::Start() {
    // A second manager, for instance from a scene loaded again, removes its whole object before it
    // publishes itself or touches any ad.
    if (Instance && !(Instance == this)) {
        platform::destroy(&gameObject());
        return;
    }
    AdConf& conf = AdConf::Instance();
    appId = conf.appId.RawValue();
    adBarUnitId = conf.adBarUnitId.RawValue();
    adInterstitialUnitId = conf.adInterstitialUnitId.RawValue();
    adRewardVideoUnitId = conf.adRewardVideoUnitId.RawValue();
    Instance.publish(*this);
    platform::keepAcrossLoads(&gameObject());
    ads::MobileAds::initialize([] {});
    m_QmPlinkAds = &gameObject().addComponent<QmPlinkAds>();
    rewardBasedVideo = &ads::RewardedVideoAd::instance();
    // Bound before the first load below, so that its result finds the handlers in place.
    bindRewardedVideo();
    // The flag is static, so a manager created later does not request the configuration again
    // until a reset.
    if (!requireConfig) {
        requireConfig = true;
        ads::AdConfigRequest::start([](const auto&) {});
    }
    RequestInterstitial();
    RequestRewardedVideo();
    s_showAdBar = 0;
    startSequence(RequestBannerAfterStart());
}

platform::Sequence AdmobScript::RequestBannerAfterStart() {
    co_await platform::wait_real_seconds(kBannerDelay);
    RequestBanner();
}

void AdmobScript::OnDestroy() { Instance.withdraw(*this); }

void AdmobScript::Update() {
    // Only the published manager may drain the shared event queue and act on it.
    if (!(Instance == this)) return;
    // Must come before the drain: ads retired by this frame's handlers then stay alive until the
    // next Update.
    retired_.clear();
    ads::AdEvents::drain();
    // After the whole burst, so that a reward raised after the close still counts.
    if (std::exchange(closePending_, false)) videoClosed();

    // The time is taken and the flags are consumed after the drain and videoClosed, so the checks
    // below work with this frame's events. Otherwise a video that has just closed would be
    // measured against an older close time and could reload too early.
    const float t = now();
    if (std::exchange(updateLastLoadBarTime, false)) lastLoadBarTime = t;
    if (std::exchange(updateLastLoadVideoTime, false)) lastLoadVideoTime = t;
    if (std::exchange(updateLastLoadSpotTime, false)) lastLoadSpotTime = t;
    if (std::exchange(updateVideoCloseTime, false)) lastVideoCloseTime = t;

    // A successful load resets the failure count. Failures 1 to kMaxRetriedFailures in a row each
    // earn one retry after kRetryAfter; the next failure ends the automatic retries. Clearing the
    // error flag keeps the retry from repeating every frame.
    if (isBarLoadError && barFailedCount <= kMaxRetriedFailures && t - lastLoadBarTime >= kRetryAfter) {
        lastLoadBarTime = t;
        isBarLoadError = false;
        RequestBanner();
    }
    // RequestRewardedVideo clears both flags and stamps both times itself, so nothing is reset
    // here.
    if ((isVideoLoadError && videoFailedCount <= kMaxRetriedFailures && t - lastLoadVideoTime >= kRetryAfter) ||
        (isVideoClosed && t - lastVideoCloseTime >= kVideoReloadAfterClose))
        RequestRewardedVideo();
    if (isSpotoLoadError && spotFailedCount <= kMaxRetriedFailures && t - lastLoadSpotTime >= kRetryAfter) {
        isSpotoLoadError = false;
        lastLoadSpotTime = t;
        RequestInterstitial();
    }
    if (bShowInterstitial && t >= fShowInterstitial) {
        // Cleared before the show, because the show may run the pending action at once and that
        // action may schedule another interstitial, which a later clear would cancel.
        bShowInterstitial = false;
        ShowInterstitial();
    }
}

// --- banner ----------------------------------------------------------------------------------

void AdmobScript::RequestBanner() {
    // The current banner goes first, so a lost draw or an empty id leaves no banner at all.
    retire(bannerView);
    // The threshold itself passes: 0, as set in Start, lets 1 draw in 100 through, and 35 lets 36
    // through.
    if (draw() > s_showAdBar) return;
    if (adBarUnitId.empty()) {
        platform::logOnce(*this, platform::LogLevel::Warning,
                          "AdmobScript: the banner id is empty; no banner is requested");
        return;
    }
    bannerView = std::make_unique<ads::BannerView>(adBarUnitId, ads::AdSize::Banner, ads::AdPosition::Top);
    ads::BannerView& banner = *bannerView;
    banner.onLoaded = [this] {
        isBarLoadError = false;
        updateLastLoadBarTime = true;
        barFailedCount = 0;
        if (!sbBarStatus && bannerView) bannerView->hide();
    };
    banner.onFailedToLoad = [this](const ads::AdError&) {
        isBarLoadError = true;
        updateLastLoadBarTime = true;
        ++barFailedCount;
    };
    banner.onLeavingApplication = [this] { retire(bannerView); };
    banner.load(ads::AdRequest{});
}

void AdmobScript::ShowBanner() { RequestBanner(); }
void AdmobScript::HideBanner() { retire(bannerView); }
void AdmobScript::DestroyBanner() { retire(bannerView); }

void AdmobScript::ShowBannerView() {
    if (bannerView) bannerView->show();
}

void AdmobScript::HideBannerView() {
    if (bannerView) bannerView->hide();
}

// --- interstitial ----------------------------------------------------------------------------

void AdmobScript::RequestInterstitial() {
    retire(interstitial);
    if (adInterstitialUnitId.empty()) {
        platform::logOnce(*this, platform::LogLevel::Warning,
                          "AdmobScript: the interstitial id is empty; no interstitial is requested");
        return;
    }
    interstitial = std::make_unique<ads::InterstitialAd>(adInterstitialUnitId);
    ads::InterstitialAd& ad = *interstitial;
    ad.onLoaded = [this] {
        isSpotoLoadError = false;
        updateLastLoadSpotTime = true;
        spotFailedCount = 0;
    };
    ad.onFailedToLoad = [this](const ads::AdError&) {
        isSpotoLoadError = true;
        updateLastLoadSpotTime = true;
        ++spotFailedCount;
    };
    ad.onClosed = [this] {
        // Stamped before the action runs, so an unforced interstitial requested by that action is
        // already measured against this close.
        LastInterstitialAdClosedTime = now();
        runPendingInterstitialAction();
        // Replaces the ad whose handler is running; retire keeps the old object alive until a
        // later Update.
        RequestInterstitial();
    };
    ad.onLeavingApplication = [this] { retire(interstitial); };
    ad.load(ads::AdRequest{});
}

void AdmobScript::DestoryInterstitial() { retire(interstitial); }

void AdmobScript::runPendingInterstitialAction() { runOnce(mOnInterstitialAdClosedFunc); }

// Only schedules: Update shows the ad once the delay has passed. A further call before then
// replaces both the due time and the action.
void AdmobScript::ShowInterstitial(float time, Action action, bool bForce) {
    if (!bForce && now() - LastInterstitialAdClosedTime < kInterstitialThrottle) {
        mOnInterstitialAdClosedFunc = nullptr;
        // A throttled call still runs its action, at once, so the caller's flow continues without
        // an ad.
        if (action) action();
        return;
    }
    bShowInterstitial = true;
    fShowInterstitial = now() + time;
    // The wrapper makes the hook non-empty even for an empty action.
    mOnInterstitialAdClosedFunc = [action = std::move(action)] {
        if (action) action();
    };
}

void AdmobScript::ShowInterstitial() {
    bool shown = false;
    switch (s_mode) {
        // Each source makes its own draw. With both ready and the threshold at 85, each loses on
        // 86 to 99, 14 in 100, so neither shows in about 2 of 100 cases.
        case QmAdMode::Mix: shown = ShowInterstitial_Admob() || ShowInterstitial_PlinkAds(); break;
        case QmAdMode::AdmobOnly: shown = ShowInterstitial_Admob(); break;
        case QmAdMode::PlinkAdOnly: shown = ShowInterstitial_PlinkAds(); break;
    }
    // With no ad on screen no close event will come, so the pending action runs now.
    if (!shown) runPendingInterstitialAction();
}

bool AdmobScript::ShowInterstitial_Admob() {
    if (interstitial && interstitial->isLoaded()) {
        // A lost draw keeps the loaded ad for the next attempt.
        if (draw() > s_showInterstitial) return false;
        // Throttling counts from the moment of showing; the close handler then moves the stamp
        // forward.
        LastInterstitialAdClosedTime = now();
        interstitial->show();
        return true;
    }
    isSpotoLoadError = false;
    RequestInterstitial();
    return false;
}

bool AdmobScript::ShowInterstitial_PlinkAds() {
    QmPlinkAds* plink = m_QmPlinkAds.get();
    if (!plink || !plink->IsVideoAdReady()) return false;
    if (draw() > s_showInterstitial) return false;
    Action whenFinished;
    // The hook stays in place and is only reached through the reference. If ShowVideoAd returns
    // false, ShowInterstitial still finds the action and runs it; if the manager is gone when the
    // ad finishes, nothing happens.
    if (mOnInterstitialAdClosedFunc)
        whenFinished = [self = Ref<AdmobScript>(this)] {
            if (AdmobScript* ads = self.get()) ads->runPendingInterstitialAction();
        };
    return plink->ShowVideoAd(std::move(whenFinished));
}

// --- rewarded video --------------------------------------------------------------------------

void AdmobScript::bindRewardedVideo() {
    ads::RewardedVideoAd& video = *rewardBasedVideo;
    // The SDK's object outlives this component: its handlers check that the manager still exists.
    const Ref<AdmobScript> self(this);
    video.onLoaded = [self] {
        if (AdmobScript* a = self.get()) {
            a->isVideoLoadError = false;
            a->updateLastLoadVideoTime = true;
            a->videoFailedCount = 0;
        }
    };
    video.onFailedToLoad = [self](const ads::AdError&) {
        if (AdmobScript* a = self.get()) {
            a->isVideoLoadError = true;
            a->updateLastLoadVideoTime = true;
            ++a->videoFailedCount;
        }
    };
    video.onRewarded = [self](const ads::Reward&) {
        if (AdmobScript* a = self.get()) runOnce(a->onRewardFunc);
    };
    video.onClosed = [self] {
        // Only notes the close; Update calls videoClosed when the drain is over.
        if (AdmobScript* a = self.get()) a->closePending_ = true;
    };
    // The video object is shared, so handlers from an earlier binding would otherwise stay on it.
    video.onOpening = nullptr;
    video.onStarted = nullptr;
    video.onLeavingApplication = nullptr;
}

void AdmobScript::videoClosed() {
    runOnce(onCloseFunc);
    // Starts the wait for the reload: Update stamps the close time in the same frame and requests
    // the next video after kVideoReloadAfterClose.
    isVideoClosed = true;
    updateVideoCloseTime = true;
}

void AdmobScript::RequestRewardedVideo() {
    const float t = now();
    // The flags are reset before the early returns, so a null video or an empty id does not make
    // Update ask again every frame.
    isVideoLoadError = false;
    lastLoadVideoTime = t;
    isVideoClosed = false;
    lastVideoCloseTime = t;
    if (!rewardBasedVideo) return;
    if (adRewardVideoUnitId.empty()) {
        platform::logOnce(*this, platform::LogLevel::Warning,
                          "AdmobScript: the rewarded-video id is empty; no rewarded video is requested");
        return;
    }
    rewardBasedVideo->load(ads::AdRequest{}, adRewardVideoUnitId);
}

void AdmobScript::ShowRewardVideo() {
    switch (s_mode) {
        case QmAdMode::Mix:
            // The second source is tried only when the first has nothing loaded.
            if (!ShowRewardVideo_Admob()) ShowRewardVideo_PlinkAds();
            break;
        case QmAdMode::AdmobOnly: ShowRewardVideo_Admob(); break;
        case QmAdMode::PlinkAdOnly: ShowRewardVideo_PlinkAds(); break;
    }
}

bool AdmobScript::ShowRewardVideo_Admob() {
    if (rewardBasedVideo && rewardBasedVideo->isLoaded()) {
        rewardBasedVideo->show();
        return true;
    }
    // Nothing to show now, but the request may have a video ready for a later call.
    RequestRewardedVideo();
    return false;
}

bool AdmobScript::ShowRewardVideo_PlinkAds() {
    QmPlinkAds* plink = m_QmPlinkAds.get();
    if (!plink) return false;
    return plink->ShowRewardVideo([self = Ref<AdmobScript>(this)](bool ok, const std::string&) {
        if (AdmobScript* a = self.get())
            if (auto cb = std::exchange(a->m_OnCloseAdCallback, nullptr)) cb(ok);
    });
}

bool AdmobScript::IsRewardVideoReady_Admob() { return rewardBasedVideo && rewardBasedVideo->isLoaded(); }

bool AdmobScript::IsRewardVideoReady_PlinkAds() {
    QmPlinkAds* plink = m_QmPlinkAds.get();
    return plink && plink->IsRewardVideoReady();
}

bool AdmobScript::IsRewardVideoReady() {
    switch (s_mode) {
        case QmAdMode::Mix: return IsRewardVideoReady_Admob() || IsRewardVideoReady_PlinkAds();
        case QmAdMode::AdmobOnly: return IsRewardVideoReady_Admob();
        case QmAdMode::PlinkAdOnly: return IsRewardVideoReady_PlinkAds();
    }
    // Reached only if s_mode holds a value outside the enumeration.
    return false;
}

bool AdmobScript::CheckRewardVideoReady() {
    // In Mix mode the first source is reloaded even when the other one is ready. The result tells
    // what can be shown now, not whether the new request will succeed.
    if (s_mode != QmAdMode::PlinkAdOnly && !IsRewardVideoReady_Admob()) RequestRewardedVideo();
    return IsRewardVideoReady();
}

// Does nothing, but byName lists it, so a call by that name still finds a target.
void AdmobScript::SetResult(const std::string&) {}

}  // namespace game
