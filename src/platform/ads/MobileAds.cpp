/*
 * Turns load and show calls on ads into timed events. Each ad keeps its state in a shared
 * AdUnitState; startLoad and startShow take the next scripted outcome, schedule it on AdsStandIn
 * and hold the state only weakly. When the time comes, post puts the event on the AdEvents queue,
 * and the queued call updates the state and then runs the matching handler through the virtual
 * deliver. So isLoaded becomes true only when the queue is drained, and startShow does nothing
 * before that.
 */
#include "platform/ads/MobileAds.h"

#include "platform/Log.h"
#include "platform/ads/AdEvents.h"

namespace platform::ads {

// Shared by the ad and, through weak pointers, by its scheduled and queued calls, so a late call
// can find out that the ad is gone without touching the ad itself.
struct AdUnitState {
    AdKind kind = AdKind::Banner;
    std::string unitId;
    AdUnit* owner = nullptr;  // main thread only
    bool loaded = false;
    bool destroyed = false;
    bool visible = false;
    // Number of the newest load. A result carries the number of its own load and is dropped when
    // the two differ: once load 2 has started, the answer to load 1 compares 1 with 2 and is
    // ignored.
    std::uint64_t loadSerial = 0;
    int loads = 0;
    int shows = 0;
};

// AdUnit::deliver is protected; this friend lets the free function post reach it.
struct AdUnitAccess {
    static void deliver(AdUnit& u, AdEvent e, const AdError& err, const Reward& r) { u.deliver(e, err, r); }
};

namespace {

bool& initialized() {
    static bool b = false;
    return b;
}

// Queues one event; `serial` 0 is not tied to a load.
void post(const std::shared_ptr<AdUnitState>& s, AdEvent event, AdError error, std::uint64_t serial) {
    std::weak_ptr<AdUnitState> weak = s;
    AdEvents::post([weak, event, error = std::move(error), serial] {
        // Checked at the drain rather than at the posting, because the ad may be destroyed in
        // between. The locked pointer also keeps the state alive while a handler deletes its ad.
        auto st = weak.lock();
        if (!st || !st->owner || st->destroyed) return;
        if (serial != 0 && serial != st->loadSerial) return;
        Reward reward;
        switch (event) {
            case AdEvent::Loaded:
                // The state changes before the handler runs, so an onLoaded handler can show the
                // ad at once.
                st->loaded = true;
                if (st->kind == AdKind::Banner) st->visible = true;
                break;
            case AdEvent::FailedToLoad: st->loaded = false; break;
            case AdEvent::Rewarded: {
                // Read at delivery, so a script changed after the show began still decides the
                // reward.
                const KindScript& k = AdsStandIn::script().of(st->kind);
                reward = {k.rewardType, k.rewardAmount};
                break;
            }
            default: break;
        }
        AdUnitAccess::deliver(*st->owner, event, error, reward);
    });
}

// The arguments may stay references: they live in the queued call, not in the ad, and so outlast
// it.
template <typename F, typename... Args>
void call(const F& handler, const Args&... args) {
    const F copy = handler;  // a handler may destroy the ad it belongs to
    if (copy) copy(args...);
}

}  // namespace

const char* toString(AdEvent e) {
    switch (e) {
        case AdEvent::Loaded: return "loaded";
        case AdEvent::FailedToLoad: return "failedToLoad";
        case AdEvent::Opening: return "opening";
        case AdEvent::Started: return "started";
        case AdEvent::Rewarded: return "rewarded";
        case AdEvent::Closed: return "closed";
        case AdEvent::LeavingApplication: return "leavingApplication";
    }
    return "?";
}

// Compares against toString, so both directions share one spelling and case matters. A new event
// must be added to this list too, or its name gives nullopt.
std::optional<AdEvent> adEventFromName(const std::string& name) {
    for (AdEvent e : {AdEvent::Loaded, AdEvent::FailedToLoad, AdEvent::Opening, AdEvent::Started, AdEvent::Rewarded,
                      AdEvent::Closed, AdEvent::LeavingApplication})
        if (name == toString(e)) return e;
    return std::nullopt;
}

// The flag is set at once, while the handler waits in the queue. A repeated call logs nothing but
// still gets its own handler run.
void MobileAds::initialize(std::function<void()> onComplete) {
    // Headless, this line is the only sign that the ads started.
    if (!initialized()) Log::info("Mobile ads: initialised");
    initialized() = true;
    AdEvents::post([onComplete = std::move(onComplete)] {
        if (onComplete) onComplete();
    });
}

bool MobileAds::isInitialized() { return initialized(); }

void MobileAds::reset() { initialized() = false; }

// --- the common part -----------------------------------------------------------------

AdUnit::AdUnit(AdKind kind, std::string unitId) : state_(std::make_shared<AdUnitState>()) {
    state_->kind = kind;
    state_->unitId = std::move(unitId);
    state_->owner = this;
}

// Clearing the owner makes a call that still holds the state drop its event instead of reaching a
// deleted ad.
AdUnit::~AdUnit() {
    state_->owner = nullptr;
    state_->destroyed = true;
}

AdKind AdUnit::kind() const { return state_->kind; }
const std::string& AdUnit::unitId() const { return state_->unitId; }
bool AdUnit::isLoaded() const { return state_->loaded && !state_->destroyed; }
bool AdUnit::isDestroyed() const { return state_->destroyed; }
int AdUnit::loadCount() const { return state_->loads; }
int AdUnit::showCount() const { return state_->shows; }

// Serial 0 skips the load check, so the event arrives whatever load is under way. It changes the
// state as a scripted one does: a raised Loaded makes the ad showable.
void AdUnit::raise(AdEvent event, AdError error) { post(state_, event, std::move(error), 0); }

// Gives up an ad that is already loaded, even if the new load then fails.
void AdUnit::startLoad() {
    AdUnitState& s = *state_;
    if (s.destroyed) return;
    s.loaded = false;
    ++s.loads;
    const std::uint64_t serial = ++s.loadSerial;
    LoadOutcome o = AdsStandIn::nextLoad(s.kind);
    // An ad without an id fails with its own error, but still after the scripted latency and
    // through the queue.
    if (s.unitId.empty()) {
        o.fill = false;
        o.errorCode = 1;
        o.error = "Invalid request: no ad unit id";
    }
    std::weak_ptr<AdUnitState> weak = state_;
    AdsStandIn::schedule(o.latency, [weak, o, serial] {
        if (auto st = weak.lock())
            post(st, o.fill ? AdEvent::Loaded : AdEvent::FailedToLoad, AdError{o.errorCode, o.error}, serial);
    });
}

// Uses up the loaded ad: the flag falls before the events are scheduled, so a second show without
// a new load answers false.
bool AdUnit::startShow() {
    AdUnitState& s = *state_;
    if (s.destroyed || !s.loaded) return false;
    s.loaded = false;
    ++s.shows;
    const ShowScript show = AdsStandIn::nextShow(s.kind);
    std::weak_ptr<AdUnitState> weak = state_;
    for (const std::string& name : show.events) {
        const auto e = adEventFromName(name);
        if (!e) {
            Log::once("ad-event:" + name, LogLevel::Error, "Ads stand-in: unknown show event \"" + name + "\"");
            continue;
        }
        // With duration 30 and the events opening, closed and rewarded, opening is scheduled for 0
        // s and the other two for 30 s.
        const bool atStart = *e == AdEvent::Opening || *e == AdEvent::Started;
        AdsStandIn::schedule(atStart ? 0.0 : show.duration, [weak, ev = *e] {
            // Not tied to a load: the next load may start while this show runs, and its closed
            // event must still arrive.
            if (auto st = weak.lock()) post(st, ev, AdError{}, 0);
        });
    }
    return true;
}

// The object can still be queried, but nothing sets destroyed back, so later loads and shows do
// nothing and post drops what is queued.
void AdUnit::markDestroyed() {
    state_->destroyed = true;
    state_->loaded = false;
    state_->visible = false;
}

// --- banner ------------------------------------------------------------------------------

BannerView::BannerView(std::string unitId, AdSize size, AdPosition position)
    : AdViewEvents(AdKind::Banner, std::move(unitId)), size_(size), position_(position) {}

BannerView::~BannerView() = default;

void BannerView::load(const AdRequest&) { startLoad(); }

// Only sets the flag, with no show count or events. A Loaded event sets it too, so a hide made
// during a load lasts only until that load succeeds.
void BannerView::show() {
    if (!state_->destroyed) state_->visible = true;
}

void BannerView::hide() { state_->visible = false; }

void BannerView::destroy() { markDestroyed(); }

bool BannerView::isVisible() const { return state_->visible && !state_->destroyed; }

// Started and Rewarded have no handler here and end without effect, even when the script lists
// them.
void AdViewEvents::deliver(AdEvent event, const AdError& error, const Reward&) {
    switch (event) {
        case AdEvent::Loaded: call(onLoaded); break;
        case AdEvent::FailedToLoad: call(onFailedToLoad, error); break;
        case AdEvent::Opening: call(onOpening); break;
        case AdEvent::Closed: call(onClosed); break;
        case AdEvent::LeavingApplication: call(onLeavingApplication); break;
        default: break;
    }
}

// --- interstitial -------------------------------------------------------------------------

InterstitialAd::InterstitialAd(std::string unitId) : AdViewEvents(AdKind::Interstitial, std::move(unitId)) {}

InterstitialAd::~InterstitialAd() = default;

void InterstitialAd::load(const AdRequest&) { startLoad(); }

void InterstitialAd::show() { startShow(); }

void InterstitialAd::destroy() { markDestroyed(); }

// --- rewarded video -------------------------------------------------------------------------

namespace {
std::unique_ptr<RewardedVideoAd>& sharedRewarded() {
    static std::unique_ptr<RewardedVideoAd> r;
    return r;
}
}  // namespace

RewardedVideoAd::RewardedVideoAd() : AdUnit(AdKind::Rewarded, "") {}

RewardedVideoAd& RewardedVideoAd::instance() {
    auto& r = sharedRewarded();
    // The constructor is private, so make_unique could not call it.
    if (!r) r.reset(new RewardedVideoAd());
    return *r;
}

void RewardedVideoAd::load(const AdRequest&, const std::string& unitId) {
    state_->unitId = unitId;
    startLoad();
}

void RewardedVideoAd::show() { startShow(); }

// Deletes the shared ad, so references from instance() must not be kept across this call; the next
// instance() starts with no handlers and zero counts.
void RewardedVideoAd::reset() { sharedRewarded().reset(); }

void RewardedVideoAd::deliver(AdEvent event, const AdError& error, const Reward& reward) {
    switch (event) {
        case AdEvent::Loaded: call(onLoaded); break;
        case AdEvent::FailedToLoad: call(onFailedToLoad, error); break;
        case AdEvent::Opening: call(onOpening); break;
        case AdEvent::Started: call(onStarted); break;
        case AdEvent::Rewarded: call(onRewarded, reward); break;
        case AdEvent::Closed: call(onClosed); break;
        case AdEvent::LeavingApplication: call(onLeavingApplication); break;
    }
}

}  // namespace platform::ads
