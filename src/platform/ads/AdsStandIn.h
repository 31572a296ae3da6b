#pragma once
// How the ad stand-ins behave: fill, latency, show events and results, read once per process
// from the "standIn" entry of the "ads" settings block of project data, and changeable from code
// (tests script it):
//
//   "ads": {"standIn": {
//     "banner" | "interstitial" | "rewarded": {
//       "fill": true, "latency": 1.0, "errorCode": 3, "error": "No fill",  // loads past the list
//       "loads": [{"fill": false, "latency": 0.5, "errorCode": 2, "error": "Network error"}, ...],
//       "show": {"events": ["opening", "closed"], "duration": 5.0},          // shows past the list
//       "shows": [{"events": ["opening", "started", "closed", "rewarded"], "duration": 30.0}, ...],
//       "reward": {"type": "coins", "amount": 1}
//     },
//     "videoAds": {
//       "supported": true, "defaultPlacement": "video",
//       "readyAfter": {"video": 1.0, "rewardedVideo": 1.0},  // seconds after initialise; < 0: never
//       "reloadAfter": 1.0,                                   // ready again after a show; < 0: never
//       "result": "Finished", "duration": 5.0, "finishCount": 1,
//       "shows": [{"result": "Skipped", "duration": 2.0, "finishCount": 2}, ...]
//     },
//     "tracking": {"prompt": false, "result": "authorized", "frames": 1, "error": false}
//   }}
//
// Times are real seconds on the engine's clock (the test world's manual clock). Show events
// "opening" and "started" come at the show, the others after its duration, in list order.
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace platform::ads {

enum class AdKind { Banner, Interstitial, Rewarded };

struct LoadOutcome {
    bool fill = true;
    double latency = 1.0;
    int errorCode = 3;
    std::string error = "No fill";
};

struct ShowScript {
    std::vector<std::string> events;
    double duration = 0.0;
};

struct KindScript {
    LoadOutcome fallback;
    std::deque<LoadOutcome> loads;
    ShowScript show;
    std::deque<ShowScript> shows;
    std::string rewardType = "coins";
    double rewardAmount = 1.0;
};

struct VideoShowScript {
    std::string result = "Finished";
    double duration = 5.0;
    int finishCount = 1;
};

struct VideoScript {
    bool supported = true;
    std::string defaultPlacement = "video";
    std::map<std::string, double> readyAfter{{"video", 1.0}, {"rewardedVideo", 1.0}};
    double reloadAfter = 1.0;
    VideoShowScript fallback;
    std::deque<VideoShowScript> shows;
};

struct TrackingScript {
    bool prompt = false;  // the desktop build has none
    std::string result = "authorized";
    int frames = 1;
    bool error = false;
};

struct AdsScript {
    KindScript banner;
    KindScript interstitial;
    KindScript rewarded;
    VideoScript video;
    TrackingScript tracking;

    KindScript& of(AdKind kind);
};

// A text of the "ads" settings block (the ad identifiers live there); empty when absent or not a
// text. The values are handed over as they are: they are never logged.
std::string adsSetting(const std::string& key);

class AdsStandIn {
public:
    // Read from settings on first use in a process; bad entries are logged and left at their defaults.
    static AdsScript& script();
    // Replaces the script from a JSON text of the settings' form (tests); answers false on bad data.
    static bool configure(const std::string& json);

    static LoadOutcome nextLoad(AdKind kind);
    static ShowScript nextShow(AdKind kind);
    static VideoShowScript nextVideoShow();

    // Runs `fire` on the main thread at the first frame start at or after now + delay (real seconds).
    static void schedule(double delay, std::function<void()> fire);
    static std::size_t scheduled();

    // --- engine use ---
    static void onFrameStart();
    static void reset();
};

}  // namespace platform::ads
