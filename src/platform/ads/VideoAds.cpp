/*
 * Plays the video-ads service from a script, with one process-wide state for listeners, readiness
 * and show counts. Initialising schedules setReady for each scripted placement; a show uses that
 * readiness up, then schedules its start, its finishes and the next readiness. What listeners hear
 * goes through toListeners, which queues the call on AdEvents. Timed calls carry the generation
 * they were made in, so those from before a reset do nothing.
 */
#include "platform/ads/VideoAds.h"

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

#include "platform/Log.h"
#include "platform/Object.h"
#include "platform/ads/AdEvents.h"
#include "platform/ads/AdsStandIn.h"

namespace platform::ads {

namespace {

struct ListenerEntry {
    VideoAdsListener* listener = nullptr;
    // Lets toListeners see that the object is destroyed without touching the listener pointer. A
    // listener that is not an Object has no anchor and must be removed before it is deleted.
    std::shared_ptr<Anchor> anchor;  // set when the listener is an engine object
};

struct ServiceState {
    std::vector<ListenerEntry> listeners;
    bool initialized = false;
    std::string gameId;
    bool testMode = false;
    std::map<std::string, bool> ready;
    std::map<std::string, int> shows;
    std::uint64_t generation = 1;  // bumped by reset, so timed readiness of an old process is dropped
};

ServiceState& state() {
    static ServiceState s;
    return s;
}

template <typename F>
void toListeners(F fn) {
    // The listeners are looked up when the queue is drained, so one added after the event was
    // raised but before the drain still gets it.
    AdEvents::post([fn] {
        // A copy, because a listener may add or remove others while it is called. One added during
        // the loop does not get this event.
        const auto list = state().listeners;
        for (const auto& e : list) {
            if (e.anchor && !e.anchor->alive) continue;
            const auto& now = state().listeners;
            if (std::none_of(now.begin(), now.end(), [&](const ListenerEntry& x) { return x.listener == e.listener; }))
                continue;  // removed by an earlier listener
            fn(*e.listener);
        }
    });
}

// A negative delay means the placement does not become ready by itself.
void scheduleReady(const std::string& placement, double delay) {
    if (delay < 0) return;
    const std::uint64_t gen = state().generation;
    AdsStandIn::schedule(delay, [placement, gen] {
        if (state().generation == gen) VideoAds::setReady(placement, true);
    });
}

}  // namespace

const char* toString(ShowResult r) {
    switch (r) {
        case ShowResult::Failed: return "Failed";
        case ShowResult::Skipped: return "Skipped";
        case ShowResult::Finished: return "Finished";
    }
    return "Failed";
}

bool VideoAds::isSupported() { return AdsStandIn::script().video.supported; }

void VideoAds::addListener(VideoAdsListener* listener) {
    if (!listener) return;
    auto& list = state().listeners;
    if (std::any_of(list.begin(), list.end(), [&](const ListenerEntry& e) { return e.listener == listener; })) return;
    ListenerEntry e{listener, nullptr};
    // The cast finds listeners that are engine objects too; for others the anchor stays null.
    if (const auto* o = dynamic_cast<const Object*>(listener)) e.anchor = o->anchor();
    list.push_back(std::move(e));
}

void VideoAds::removeListener(VideoAdsListener* listener) {
    std::erase_if(state().listeners, [&](const ListenerEntry& e) { return e.listener == listener; });
}

void VideoAds::initialize(const std::string& gameId, bool testMode) {
    ServiceState& s = state();
    if (!isSupported()) {
        Log::once("videoads-unsupported", LogLevel::Warning, "Video ads: not supported on this platform");
        return;
    }
    // A second call is ignored, even with another game id or test mode.
    if (s.initialized) return;
    s.initialized = true;
    s.gameId = gameId;
    s.testMode = testMode;
    for (const auto& [placement, delay] : AdsStandIn::script().video.readyAfter) scheduleReady(placement, delay);
}

bool VideoAds::isInitialized() { return state().initialized; }
const std::string& VideoAds::gameId() { return state().gameId; }
bool VideoAds::testMode() { return state().testMode; }

bool VideoAds::isReady() { return isReady(AdsStandIn::script().video.defaultPlacement); }

// False before initialisation, even for a placement already set ready, and false for an unknown
// name.
bool VideoAds::isReady(const std::string& placement) {
    const ServiceState& s = state();
    if (!s.initialized) return false;
    auto it = s.ready.find(placement);
    return it != s.ready.end() && it->second;
}

void VideoAds::show(const std::string& placement) {
    if (!isReady(placement)) {
        const std::string message = "Placement \"" + placement + "\" is not ready";
        toListeners([message](VideoAdsListener& l) { l.onVideoAdsError(message); });
        return;
    }
    ServiceState& s = state();
    // Cleared at once, so a second show before the reload raises the error event instead.
    s.ready[placement] = false;
    ++s.shows[placement];
    const VideoShowScript show = AdsStandIn::nextVideoShow();
    // A result text that matches none of the three names counts as Failed.
    ShowResult result = ShowResult::Failed;
    for (ShowResult r : {ShowResult::Failed, ShowResult::Skipped, ShowResult::Finished})
        if (show.result == toString(r)) result = r;
    const std::uint64_t gen = s.generation;
    AdsStandIn::schedule(0.0, [placement, gen] {
        if (state().generation == gen) toListeners([placement](VideoAdsListener& l) { l.onVideoAdsStart(placement); });
    });
    // A finishCount of 2 gives two equal finish events at the same time, and 0 gives none.
    for (int i = 0; i < show.finishCount; ++i)
        AdsStandIn::schedule(show.duration, [placement, result, gen] {
            if (state().generation == gen) raiseFinish(placement, result);
        });
    const double reload = AdsStandIn::script().video.reloadAfter;
    // The sign is tested before adding: with duration 5 and reloadAfter -1 the sum would be 4, and
    // scheduleReady would take it for a real delay. With reloadAfter 1 the placement is ready
    // again 6 s after the show.
    if (reload >= 0) scheduleReady(placement, show.duration + reload);
}

int VideoAds::showCount(const std::string& placement) {
    auto it = state().shows.find(placement);
    return it == state().shows.end() ? 0 : it->second;
}

// Only a change from not ready to ready raises the event, and only after initialisation; setting
// it ready twice tells listeners once.
void VideoAds::setReady(const std::string& placement, bool ready) {
    ServiceState& s = state();
    const bool was = s.ready[placement];
    s.ready[placement] = ready;
    if (ready && !was && s.initialized)
        toListeners([placement](VideoAdsListener& l) { l.onVideoAdsReady(placement); });
}

void VideoAds::raiseFinish(const std::string& placement, ShowResult result) {
    toListeners([placement, result](VideoAdsListener& l) { l.onVideoAdsFinish(placement, result); });
}

// The generation is saved first because the fresh state would start again at 1 and could match
// calls scheduled earlier. The listeners go as well, so events still queued find nobody from
// before.
void VideoAds::reset() {
    const std::uint64_t gen = state().generation + 1;
    state() = ServiceState{};
    state().generation = gen;
}

}  // namespace platform::ads
