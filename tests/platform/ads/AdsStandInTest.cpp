/*
 * Drives the scripted ad SDK through loads, shows, video placements and the tracking prompt, with
 * behaviour set by a JSON script in the test's project. Ad events are queued when raised and reach
 * the handlers only when the queue is drained, so tests that expect them step and drain in turn.
 * Latencies and durations count in frame time, 0.25 s a frame after the first, which brings none;
 * several tests therefore take one plain step before they start timing. Results are gathered as
 * text lines, so order and duplicates show in one comparison.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <thread>

#include <nlohmann/json.hpp>

#include "platform/World.h"
#include "platform/ads/AdEvents.h"
#include "platform/ads/AdsStandIn.h"
#include "platform/ads/MobileAds.h"
#include "platform/ads/TrackingPrompt.h"
#include "platform/ads/VideoAds.h"
#include "support/TestWorld.h"
#include "support/UiFixture.h"

using namespace platform;
using namespace platform::ads;
using namespace testing_support;
using nlohmann::json;
using Lines = std::vector<std::string>;

namespace {

// Starts from the default project and replaces its settings, so the script given here is the only
// setting the world sees.
json projectWith(const json& standIn) {
    json p = TestWorld::defaultProject();
    p["settings"] = {{"ads", {{"standIn", standIn}}}};
    return p;
}

// Steps frames of 0.25 s, draining the queue at each as the ad manager's update does.
void run(TestWorld& w, int frames) {
    for (int i = 0; i < frames; ++i) {
        w.step();
        AdEvents::drain();
    }
}

struct Recorder : VideoAdsListener {
    Lines lines;
    void onVideoAdsReady(const std::string& p) override { lines.push_back("ready " + p); }
    void onVideoAdsError(const std::string& m) override { lines.push_back("error " + m); }
    void onVideoAdsStart(const std::string& p) override { lines.push_back("start " + p); }
    void onVideoAdsFinish(const std::string& p, ShowResult r) override {
        lines.push_back("finish " + p + " " + toString(r));
    }
};

void record(RewardedVideoAd& ad, Lines& lines) {
    // The handlers keep a reference to `lines`, so the list must live for as long as the ad can
    // still deliver events.
    ad.onLoaded = [&] { lines.push_back("loaded"); };
    ad.onFailedToLoad = [&](const AdError& e) { lines.push_back("failed " + std::to_string(e.code) + " " + e.message); };
    ad.onOpening = [&] { lines.push_back("opening"); };
    ad.onStarted = [&] { lines.push_back("started"); };
    ad.onRewarded = [&](const Reward& r) { lines.push_back("rewarded " + r.type + " " + std::to_string(int(r.amount))); };
    ad.onClosed = [&] { lines.push_back("closed"); };
}

}  // namespace

TEST(AdsStandIn, RewardedLoadFailsRetriesThenRewards) {
    // Entries in "loads" are used one per load call: the first fails after 0.5 s, the second fills
    // after 1 s. At 0.25 s a frame that is two frames and four frames, which the run counts below
    // follow.
    TestWorld w(projectWith({{"rewarded",
                              {{"loads", {{{"fill", false}, {"latency", 0.5}, {"errorCode", 2}, {"error", "Network"}},
                                          {{"fill", true}, {"latency", 1.0}}}},
                               {"show", {{"events", {"opening", "started", "rewarded", "closed"}}, {"duration", 2.0}}},
                               {"reward", {{"type", "gold"}, {"amount", 50}}}}}}));
    auto& ad = RewardedVideoAd::instance();
    Lines lines;
    record(ad, lines);
    w.step();
    ad.load(AdRequest{}, "unit-r");
    EXPECT_TRUE(lines.empty()) << "nothing arrives inside the SDK's own call";
    run(w, 2);
    EXPECT_EQ(lines, Lines{"failed 2 Network"});
    EXPECT_FALSE(ad.isLoaded());

    ad.load(AdRequest{}, "unit-r");
    run(w, 3);
    EXPECT_TRUE(lines.size() == 1u) << "still loading";
    run(w, 1);
    EXPECT_EQ(lines.back(), "loaded");
    ASSERT_TRUE(ad.isLoaded());

    ad.show();
    EXPECT_FALSE(ad.isLoaded()) << "a shown video is used up";
    run(w, 1);
    EXPECT_EQ(lines, (Lines{"failed 2 Network", "loaded", "opening", "started"}));
    // The script's 2 s show has its first two events at the beginning and the reward and closing
    // later; 1 + 8 frames give 2.25 s, enough to see them all.
    run(w, 8);
    EXPECT_EQ(lines, (Lines{"failed 2 Network", "loaded", "opening", "started", "rewarded gold 50", "closed"}));
    EXPECT_EQ(ad.loadCount(), 2);
    EXPECT_EQ(ad.showCount(), 1);
}

TEST(AdsStandIn, EventsRaisedOnAnotherThreadWaitForTheMainThreadDrain) {
    TestWorld w;
    auto& ad = RewardedVideoAd::instance();
    std::vector<std::thread::id> threads;
    ad.onRewarded = [&](const Reward&) { threads.push_back(std::this_thread::get_id()); };
    ad.onClosed = [&] { threads.push_back(std::this_thread::get_id()); };
    // Raising from the other thread must only queue the events. The join makes sure both are in
    // the queue before it is counted, and the plain steps that follow show that a frame alone does
    // not deliver them.
    std::thread sdk([&] {
        ad.raise(AdEvent::Rewarded);
        ad.raise(AdEvent::Closed);
    });
    sdk.join();
    w.step(3);
    EXPECT_TRUE(threads.empty());
    EXPECT_EQ(AdEvents::pending(), 2u);
    EXPECT_EQ(AdEvents::drain(), 2u);
    // Both handlers ran on the thread that called drain, not on the one that raised the events.
    EXPECT_EQ(threads, (std::vector<std::thread::id>{std::this_thread::get_id(), std::this_thread::get_id()}));
}

TEST(AdsStandIn, ScriptedShowOrdersAndDuplicates) {
    // The script may hold orders that a tidy sequence would not, here "closed" twice and
    // "leavingApplication" after it. They must arrive exactly as written, since handlers have to
    // cope with them.
    TestWorld w(projectWith(
        {{"interstitial",
          {{"latency", 0.0},
           {"shows", {{{"events", {"opening", "closed", "closed", "leavingApplication"}}, {"duration", 0.5}}}}}}}));
    InterstitialAd ad("unit-i");
    Lines lines;
    ad.onLoaded = [&] { lines.push_back("loaded"); };
    ad.onOpening = [&] { lines.push_back("opening"); };
    ad.onClosed = [&] { lines.push_back("closed"); };
    ad.onLeavingApplication = [&] { lines.push_back("leaving"); };
    // Does not count as a show either, which is why showCount() is 1 at the end.
    ad.show();  // nothing loaded: nothing shown
    ad.load(AdRequest{});
    run(w, 1);
    ad.show();
    run(w, 3);
    EXPECT_EQ(lines, (Lines{"loaded", "opening", "closed", "closed", "leaving"}));
    EXPECT_EQ(ad.showCount(), 1);
}

TEST(AdsStandIn, StaleAndDestroyedAdsDeliverNothing) {
    TestWorld w(projectWith({{"banner", {{"latency", 0.5}}}}));
    Lines lines;
    auto banner = std::make_unique<BannerView>("unit-b", AdSize::Banner, AdPosition::Top);
    banner->onLoaded = [&] { lines.push_back("loaded"); };
    // The reset destroys the view that owns this handler, so it comes last and nothing captured is
    // used after it.
    banner->onLeavingApplication = [&] {
        lines.push_back("leaving");
        banner.reset();  // the game drops the banner from inside its own handler
    };
    banner->onClosed = [&] { lines.push_back("closed"); };
    w.step();
    banner->load(AdRequest{});
    run(w, 1);
    banner->load(AdRequest{});  // replaces the first load
    // Both loads would have come due within these frames, at 0.5 s after each call. A single
    // "loaded" shows that the second load made the first one stale.
    run(w, 4);
    EXPECT_EQ(lines, Lines{"loaded"});
    EXPECT_TRUE(banner->isVisible()) << "a loaded banner shows itself";
    banner->hide();
    EXPECT_FALSE(banner->isVisible());

    banner->raise(AdEvent::LeavingApplication);
    // Queued before the drain, but by the time its turn comes the handler above has dropped the
    // banner, so "closed" must not arrive.
    banner->raise(AdEvent::Closed);
    AdEvents::drain();
    EXPECT_EQ(lines, (Lines{"loaded", "leaving"}));
    EXPECT_TRUE(banner == nullptr);

    InterstitialAd destroyed("unit-i");
    destroyed.onLoaded = [&] { lines.push_back("destroyed loaded"); };
    destroyed.load(AdRequest{});
    // Destroyed while its load is still pending; the unchanged line count shows that the late
    // result is discarded.
    destroyed.destroy();
    run(w, 8);
    EXPECT_EQ(lines.size(), 2u);

    InterstitialAd noUnit("");
    noUnit.onFailedToLoad = [&](const AdError& e) { lines.push_back(e.message); };
    noUnit.load(AdRequest{});
    run(w, 8);
    EXPECT_EQ(lines.back(), "Invalid request: no ad unit id");
}

TEST(VideoAds, PlacementsBecomeReadyShowAndFinish) {
    // The negative time keeps "rewardedVideo" from becoming ready by itself, while "video" is
    // ready after 0.5 s, that is two frames. Each show takes the next entry of "shows", and
    // finishCount 2 makes the first one report its end twice.
    TestWorld w(projectWith({{"videoAds",
                              {{"readyAfter", {{"video", 0.5}, {"rewardedVideo", -1}}},
                               {"reloadAfter", 1.0},
                               {"shows", {{{"result", "Finished"}, {"duration", 1.0}, {"finishCount", 2}},
                                          {{"result", "Skipped"}, {"duration", 0.5}}}}}}}));
    Recorder listener;
    EXPECT_TRUE(VideoAds::isSupported());
    VideoAds::addListener(&listener);
    w.step();
    EXPECT_FALSE(VideoAds::isReady()) << "before initialisation";
    VideoAds::initialize("game-1", false);
    run(w, 1);
    EXPECT_FALSE(VideoAds::isReady());
    run(w, 1);
    EXPECT_TRUE(VideoAds::isReady());
    EXPECT_FALSE(VideoAds::isReady("rewardedVideo"));
    EXPECT_EQ(listener.lines, Lines{"ready video"});

    VideoAds::show("video");
    EXPECT_FALSE(VideoAds::isReady("video"));
    run(w, 5);
    EXPECT_EQ(listener.lines,
              (Lines{"ready video", "start video", "finish video Finished", "finish video Finished"}));
    // The placement is not ready, so this gives an error line and no show. Meanwhile "video" ended
    // 1 s after its start and reloads for 1 s more; the 5 + 4 frames since its show make 2.25 s,
    // so its second "ready" falls within this run.
    VideoAds::show("rewardedVideo");
    run(w, 4);
    EXPECT_EQ(listener.lines.back(), "ready video") << "ready again 1 s after its show ended";
    EXPECT_EQ(listener.lines[4], "error Placement \"rewardedVideo\" is not ready");

    VideoAds::setReady("rewardedVideo", true);
    VideoAds::show("rewardedVideo");
    // Removed after the show was asked for but before the next drain, so even events of a show
    // already under way are not delivered to it.
    VideoAds::removeListener(&listener);
    run(w, 4);
    EXPECT_EQ(listener.lines.size(), 6u) << "a removed listener hears nothing more";
    EXPECT_EQ(VideoAds::showCount("video"), 1);
}

namespace {
// Kept outside the component so that it can still be read after the component is destroyed.
int heardByComponent = 0;
struct ListeningComponent : Behaviour, VideoAdsListener {
    void onVideoAdsReady(const std::string&) override { ++heardByComponent; }
    void onVideoAdsError(const std::string&) override { ++heardByComponent; }
    void onVideoAdsStart(const std::string&) override { ++heardByComponent; }
    void onVideoAdsFinish(const std::string&, ShowResult) override { ++heardByComponent; }
};
}  // namespace

TEST(VideoAds, ADestroyedComponentListenerIsSkipped) {
    TestWorld w;
    heardByComponent = 0;
    GameObject& o = w.make("admob");
    VideoAds::addListener(&o.addComponent<ListeningComponent>());
    VideoAds::initialize("g", false);
    // The component never removes itself as a listener, so the registration outlives it. Delivery
    // must notice that and skip it, while the placements still become ready.
    destroy(&o);
    run(w, 8);  // the "ready" events come due after the component is gone
    EXPECT_EQ(heardByComponent, 0);
    EXPECT_TRUE(VideoAds::isReady("rewardedVideo"));
}

TEST(TrackingPrompt, AnswersBySetResultAtTheStartOfALaterFrame) {
    struct Case {
        const char* name;
        json tracking;
        bool asked;
        int frames;  // frames after the ask until the answer; 0: never
        std::string result;
    };
    // Without a prompt the request still counts as asked and is answered one frame later with
    // "unsupported". Only the failing request returns false, and then no answer follows.
    const Case cases[] = {
        {"no prompt on this platform", {{"prompt", false}}, true, 1, "unsupported"},
        {"answered after three frames", {{"prompt", true}, {"result", "3"}, {"frames", 3}}, true, 3, "3"},
        {"asking fails", {{"prompt", true}, {"error", true}}, false, 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestWorld w(projectWith({{"tracking", c.tracking}}));
        UiFixture fixture(w);
        w.make("iOSTracking").addComponent<EventRecorder>();
        w.step();
        EXPECT_EQ(TrackingPrompt::request("iOSTracking"), c.asked);
        int answeredAfter = 0;
        // Stops at the first answer, so answeredAfter holds its frame, or stays 0 if none comes
        // within five. Only step() is called: the answer does not pass through the ad event queue.
        for (int i = 1; i <= 5 && !answeredAfter; ++i) {
            w.step();
            if (!uiEvents().empty()) answeredAfter = i;
        }
        EXPECT_EQ(answeredAfter, c.frames);
        if (c.frames) {
            // The answer is a SetResult call on the object whose name was given to request(),
            // recorded as object, method and argument.
            EXPECT_EQ(uiEvents(), Lines{"iOSTracking.SetResult(" + c.result + ")"});
        }
    }
}

TEST(AdsStandIn, BadSettingsAreLoggedAndDefaultsKept) {
    // One bad value does not spoil its neighbours: "fill" has the wrong type and stays true, while
    // the latency of 2.0 beside it is taken over. A frame count of 1.5 is refused rather than
    // rounded and stays 1.
    TestWorld w(projectWith({{"banner", {{"fill", "yes"}, {"latency", 2.0}}}, {"tracking", {{"frames", 1.5}}}}));
    const AdsScript& s = AdsStandIn::script();
    EXPECT_TRUE(s.banner.fallback.fill);
    EXPECT_EQ(s.banner.fallback.latency, 2.0);
    EXPECT_EQ(s.tracking.frames, 1);
    w.expectLog(LogLevel::Error, "Setting ads.standIn.banner.fill: expected true or false");
    w.expectLog(LogLevel::Error, "Setting ads.standIn.tracking.frames: expected an integer");
    EXPECT_FALSE(AdsStandIn::configure("{"));
    w.expectLog(LogLevel::Error, "Setting ads.standIn: not valid JSON");
}

TEST(AdsSettings, ShippedProjectHoldsTheIdentifiersAndAValidScript) {
    std::ifstream in(std::string(SHOOTER_CONTENT_DIR) + "/project.json");
    // Parsing throws when the file is missing or malformed, so the test fails here before any
    // setting is looked at.
    const json project = json::parse(in);
    TestWorld w(project);
    for (const char* key : {"appId", "adBarUnitId", "adInterstitialUnitId", "adRewardVideoUnitId", "gameId"}) {
        SCOPED_TRACE(key);
        EXPECT_FALSE(adsSetting(key).empty());
    }
    EXPECT_EQ(adsSetting("standIn"), "") << "not a text";
    EXPECT_EQ(adsSetting("missing"), "");
    // Written back to text because configure() takes JSON text; true means the project's own
    // script was accepted. The check after it then reads the order of events from that script.
    EXPECT_TRUE(AdsStandIn::configure(project["settings"]["ads"]["standIn"].dump()));
    EXPECT_EQ(AdsStandIn::script().rewarded.show.events, (Lines{"opening", "started", "rewarded", "closed"}));
}
