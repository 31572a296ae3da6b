#pragma once
// Stand-in for the video-ads service: placements "video" and "rewardedVideo" that become ready
// over time after initialisation, shows that start and finish with a result, and listeners whose
// events reach game code only through the AdEvents queue.
#include <string>

namespace platform::ads {

enum class ShowResult { Failed, Skipped, Finished };
// "Failed", "Skipped", "Finished".
const char* toString(ShowResult r);

// Slots in the service's order: ready, error, show started, show finished.
class VideoAdsListener {
public:
    virtual ~VideoAdsListener() = default;
    virtual void onVideoAdsReady(const std::string& placement) = 0;
    virtual void onVideoAdsError(const std::string& message) = 0;
    virtual void onVideoAdsStart(const std::string& placement) = 0;
    virtual void onVideoAdsFinish(const std::string& placement, ShowResult result) = 0;
};

class VideoAds {
public:
    static bool isSupported();
    // A listener that is also an engine object (a component) is skipped once it is destroyed.
    static void addListener(VideoAdsListener* listener);
    static void removeListener(VideoAdsListener* listener);
    static void initialize(const std::string& gameId, bool testMode);
    static bool isInitialized();
    static const std::string& gameId();
    static bool testMode();

    // The default placement.
    static bool isReady();
    static bool isReady(const std::string& placement);
    // A placement that is not ready raises an error event and shows nothing.
    static void show(const std::string& placement);
    static int showCount(const std::string& placement);

    // --- stand-in controls (main thread) ---
    // Readiness now; becoming ready raises the ready event.
    static void setReady(const std::string& placement, bool ready);
    // Raises a finish event as the service would (a duplicate, say).
    static void raiseFinish(const std::string& placement, ShowResult result);

    static void reset();
};

}  // namespace platform::ads
