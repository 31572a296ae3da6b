#include "services/QmPlinkAds.h"

#include <utility>

#include "platform/Time.h"
#include "services/AdConf.h"
#include "services/AdmobScript.h"
#include "platform/LogOnce.h"

namespace game {

using platform::ads::ShowResult;
using platform::ads::VideoAds;

void QmPlinkAds::Start() {
    if (!VideoAds::isSupported()) return;
    VideoAds::addListener(this);
    listening_ = true;
    const std::string& gameId = AdConf::Instance().gameId.RawValue();
    if (gameId.empty()) {
        platform::logOnce(*this, platform::LogLevel::Warning,
                          "QmPlinkAds: the video-ads game id is empty; the service is not initialised");
        return;
    }
    VideoAds::initialize(gameId, false);
}

void QmPlinkAds::OnDestroy() {
    if (listening_) VideoAds::removeListener(this);
}

bool QmPlinkAds::ShowVideoAd(std::function<void()> action) {
    if (!VideoAds::isReady()) return false;
    mOnInterstitialAdClosedFunc = [action = std::move(action)] {
        if (action) action();
    };
    VideoAds::show(kVideo);
    return true;
}

bool QmPlinkAds::IsVideoAdReady() { return VideoAds::isReady(); }

bool QmPlinkAds::ShowRewardVideo(QmPlinkAdsCallback callback) {
    if (!VideoAds::isReady(kRewardedVideo)) return false;
    mRewardVideoCallback = [callback = std::move(callback)](bool ok, const std::string& msg) {
        if (callback) callback(ok, msg);
    };
    VideoAds::show(kRewardedVideo);
    return true;
}

bool QmPlinkAds::IsRewardVideoReady() { return VideoAds::isReady(kRewardedVideo); }

void QmPlinkAds::HandleShowResult(ShowResult) {}

void QmPlinkAds::onVideoAdsReady(const std::string&) {}
void QmPlinkAds::onVideoAdsError(const std::string&) {}
void QmPlinkAds::onVideoAdsStart(const std::string&) {}

void QmPlinkAds::onVideoAdsFinish(const std::string& placement, ShowResult result) {
    if (placement == kVideo) {
        AdmobScript::LastInterstitialAdClosedTime = platform::Time::realtimeSinceStartup();
        if (auto action = std::exchange(mOnInterstitialAdClosedFunc, nullptr)) action();
    } else if (placement == kRewardedVideo) {
        if (auto callback = std::exchange(mRewardVideoCallback, nullptr))
            callback(result == ShowResult::Finished, platform::ads::toString(result));
    }
}

}  // namespace game
