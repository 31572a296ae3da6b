// The ad manager on the ads stand-ins: set-up, the banner, interstitials with their throttle,
// rewarded videos from both networks, retries, and events from other threads.
#include <gtest/gtest.h>

#include <thread>

#include "AdmobScriptFixture.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "platform/ads/AdConfigRequest.h"
#include "platform/ads/AdEvents.h"
#include "platform/ads/MobileAds.h"
#include "platform/ads/VideoAds.h"
#include "services/QmPlinkAds.h"

using namespace platform;
using namespace platform::ads;
using namespace ads_testing;
using game::AdmobScript;
using nlohmann::json;

namespace {

// No video-ads placement ever becomes ready.
const json kNoService = {{"readyAfter", {{"video", -1}, {"rewardedVideo", -1}}}};

}  // namespace

// The static calls may come before any manager exists. The banner wish is remembered for the
// manager that starts later, while ad requests are dropped: the interstitial's action and the
// reward callbacks do not run, then or afterwards.
TEST(AdmobScriptTest, WithoutTheManagerTheCallsAreSafeAndTheBannerWishIsKept) {
    for (const bool wanted : {true, false}) {
        SCOPED_TRACE(wanted ? "banner wanted" : "banner not wanted");
        AdsWorld a(adsProject({{"banner", {{"latency", 1.0}}}, {"videoAds", kNoService}}));
        ui::UiText& toast = makeToast(a.w);
        a.w.step();
        // Has to come before start(), since the wish must outlive the time without a manager. Both
        // values are tried so that a fixed default could not pass.
        AdmobScript::AdsBannerShow(wanted);
        int ran = 0;
        AdmobScript::s_ShowInterstitial(0.2f, [&] { ++ran; }, false);
        Results results;
        AdmobScript::s_ShowRewardVideo(results.callback());
        EXPECT_EQ(toast.text(), "VIDEO IS NOT READY!");
        EXPECT_FALSE(AdmobScript::s_ShowRewardVideoIfReady(results.callback()));
        EXPECT_FALSE(AdmobScript::s_IsVideoReady());
        a.w.step(4);
        EXPECT_EQ(ran, 0) << "an interstitial request without the manager drops its action";

        // A draw of 0 lets the banner be asked for; without it there would be no banner whose
        // visibility could be compared with the wish.
        Random::setScripted({0});
        a.start();
        a.until(a.now() + 4.0);  // the banner is asked for 3 s after start and loads 1 s later
        ASSERT_TRUE(a.ads->bannerView);
        EXPECT_EQ(a.ads->bannerView->isVisible(), wanted);
        EXPECT_TRUE(results.got.empty());
    }
}

// Starting the manager decodes the identifiers, sets up both ad networks and makes the first
// requests, each once. The counts are read again after a second manager has appeared, to show that
// it repeats none of this.
TEST(AdmobScriptTest, SetUpPublishesOneManagerThatSurvivesSceneLoads) {
    AdsWorld a(adsProject({{"videoAds", {{"readyAfter", {{"video", 1.0}, {"rewardedVideo", 1.0}}}}}}));
    a.start();
    a.w.step();  // the video-ads wrapper starts a frame later
    EXPECT_EQ(AdmobScript::Instance, a.ads);
    EXPECT_EQ(AdmobScript::s_showAdBar, 0);
    EXPECT_EQ(a.ads->appId, "app-1");
    EXPECT_EQ(a.ads->adBarUnitId, "unit-banner");
    // Asserted rather than expected, because the next check reads through the pointer.
    ASSERT_TRUE(a.ads->interstitial);
    EXPECT_EQ(a.ads->interstitial->unitId(), "unit-interstitial");
    EXPECT_EQ(RewardedVideoAd::instance().unitId(), "unit-rewarded");
    EXPECT_EQ(RewardedVideoAd::instance().loadCount(), 1);
    EXPECT_TRUE(MobileAds::isInitialized());
    EXPECT_EQ(a.ads->m_QmPlinkAds, a.ads->gameObject().getComponent<game::QmPlinkAds>());
    EXPECT_TRUE(VideoAds::isInitialized());
    EXPECT_EQ(VideoAds::gameId(), "game-1");
    EXPECT_FALSE(VideoAds::testMode());
    EXPECT_EQ(AdConfigRequest::startCount(), 1);
    EXPECT_TRUE(a.ads->gameObject().isPersistent());

    GameObject& second = a.w.make("admob 2");
    second.addComponent<AdmobScript>();
    // Frames are needed for the second manager to start, notice the existing one and have its
    // object destroyed.
    a.w.step(2);
    EXPECT_EQ(GameObject::find("admob 2"), nullptr) << "a second manager destroys its object";
    EXPECT_EQ(AdmobScript::Instance, a.ads);
    EXPECT_EQ(AdConfigRequest::startCount(), 1);
    EXPECT_EQ(RewardedVideoAd::instance().loadCount(), 1);

    // The manager's object is persistent, so the pointer taken before the load must still be the
    // one that is found by name.
    ASSERT_TRUE(a.w.loadScene("Test"));
    a.w.step();
    EXPECT_EQ(GameObject::find("admob"), &a.ads->gameObject());
    EXPECT_TRUE(a.w.log().contains(LogLevel::Info, "Mobile ads: initialised"));
}

// With the time scale at 0 only real time moves on, so a banner that appears shows that the 3 s do
// not depend on game time. A draw of 1 gives none.
TEST(AdmobScriptTest, TheBannerIsAskedForThreeRealSecondsAfterStartOnlyOnADrawOfZero) {
    for (const int drawn : {0, 1}) {
        SCOPED_TRACE("draw " + std::to_string(drawn));
        AdsWorld a(adsProject({{"videoAds", kNoService}}));
        a.start();
        // Scripted after the start, because the draw is made when the 3 s are over.
        Random::setScripted({drawn});
        Time::setTimeScale(0.0f);
        // One frame before the due time, so the next step lands on exactly 3.0. Quarter seconds
        // are exact in a double, which allows the plain comparison.
        a.until(2.75);
        EXPECT_FALSE(a.ads->bannerView);
        a.w.step();
        ASSERT_EQ(a.now(), 3.0);
        ASSERT_EQ(static_cast<bool>(a.ads->bannerView), drawn == 0);
        if (drawn == 0) {
            EXPECT_EQ(a.ads->bannerView->unitId(), "unit-banner");
            EXPECT_EQ(a.ads->bannerView->position(), AdPosition::Top);
        }
    }
}

// Each case breaks one identifier. Text that is not Base64 decodes to an empty id, that ad kind is
// then not requested, and the other three must be requested as usual.
TEST(AdmobScriptTest, AMalformedIdentifierLogsOnceAndSkipsOnlyItsAdKind) {
    struct Case {
        const char* key;
        const char* skipped;  // the warning naming what is not requested
        std::function<bool(AdsWorld&)> requested;
    };
    // Each entry pairs a settings key with its warning and with a check that its ad kind was
    // requested, so the same table serves for the broken kind and for the ones that must still
    // work.
    const Case cases[] = {
        {"adBarUnitId", "AdmobScript: the banner id is empty; no banner is requested",
         [](AdsWorld& a) { return static_cast<bool>(a.ads->bannerView); }},
        {"adInterstitialUnitId", "AdmobScript: the interstitial id is empty; no interstitial is requested",
         [](AdsWorld& a) { return static_cast<bool>(a.ads->interstitial); }},
        {"adRewardVideoUnitId", "AdmobScript: the rewarded-video id is empty; no rewarded video is requested",
         [](AdsWorld&) { return RewardedVideoAd::instance().loadCount() > 0; }},
        {"gameId", "QmPlinkAds: the video-ads game id is empty; the service is not initialised",
         [](AdsWorld&) { return VideoAds::isInitialized(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        // Rewarded videos get no fill, so the manager keeps retrying them. That gives a missing
        // rewarded-video id several chances to log its warning more than once.
        AdsWorld a(adsProject({{"rewarded", {{"fill", false}}}}, {{c.key, "not*base64"}}));
        a.start();
        // Plenty of zeros, so that no draw keeps an ad from being requested and the broken id is
        // the only reason for a missing one.
        Random::setScripted(std::vector<ScriptedDraw>(20, 0));
        a.until(70.0);  // the banner, a failed video's retries and two interstitial attempts
        AdmobScript::s_ShowInterstitial(0.0f, nullptr, true);
        a.until(75.0);
        AdmobScript::s_ShowInterstitial(0.0f, nullptr, true);
        a.until(80.0);
        EXPECT_EQ(AdmobScript::Instance, a.ads);
        EXPECT_FALSE(c.requested(a));
        for (const auto& other : cases) {
            if (&other == &c) continue;
            EXPECT_TRUE(other.requested(a)) << other.key << " is still requested";
        }
        // Expecting a log line also uses it up, so the two checks below would find a second copy.
        a.w.expectLog(LogLevel::Warning, "Base64ToString: the text is not valid Base64");
        a.w.expectLog(LogLevel::Warning, c.skipped);
        EXPECT_FALSE(a.w.log().contains(LogLevel::Warning, "Base64ToString: the text is not valid Base64"));
        EXPECT_FALSE(a.w.log().contains(LogLevel::Warning, c.skipped)) << "logged once";
    }
}

// Follows one interstitial from request to close and then makes two more requests soon after. The
// unforced one is turned away and runs its action at once; the forced one passes the throttle but
// still depends on the draw. The service is unsupported here, so no video can step in.
TEST(AdmobScriptTest, InterstitialThrottleDrawsAndForcedRequests) {
    AdsWorld a(adsProject({{"interstitial", {{"latency", 1.0}, {"show", {{"events", {"opening", "closed"}}, {"duration", 5.0}}}}},
                {"videoAds", {{"supported", false}}}}));
    a.start();
    // 99 keeps the banner away. 85 and 86 lie on either side of the limit for showing an
    // interstitial.
    Random::setScripted({99, 85, 86});  // the banner's draw, then one per interstitial attempt
    a.until(95.0);
    int first = 0, second = 0, forced = 0;
    AdmobScript::s_ShowInterstitial(0.0f, [&] { ++first; }, false);
    a.w.step();
    ASSERT_TRUE(a.ads->interstitial);
    EXPECT_EQ(a.ads->interstitial->showCount(), 1) << "a draw of 85 shows";
    EXPECT_EQ(first, 0) << "the action waits for the close";
    a.until(110.0);
    EXPECT_EQ(first, 1);
    // Shown in the frame at 95.25 and closed 5 s later.
    EXPECT_FLOAT_EQ(AdmobScript::LastInterstitialAdClosedTime, 100.25f);
    ASSERT_TRUE(a.ads->interstitial->isLoaded()) << "reloaded after the close";

    // 110 - 100.25 = 9.75 s since the close, which is under the 15 s.
    AdmobScript::s_ShowInterstitial(0.2f, [&] { ++second; }, false);
    EXPECT_EQ(second, 1) << "within 15 s of the last close the action runs at once";
    EXPECT_FALSE(a.ads->bShowInterstitial);

    AdmobScript::s_ShowInterstitial(0.2f, [&] { ++forced; }, true);
    EXPECT_TRUE(a.ads->bShowInterstitial);
    // The request is only scheduled, for now plus the delay: 110 + 0.2. The frame at 110.25 is the
    // first to reach it.
    EXPECT_FLOAT_EQ(a.ads->fShowInterstitial, 110.2f);
    a.w.step(4);
    EXPECT_EQ(forced, 1) << "a draw of 86 shows nothing, so the action runs at the scheduled time";
    // The count belongs to the interstitial loaded after the close, not to the one shown before.
    EXPECT_EQ(a.ads->interstitial->showCount(), 0);
    // Neither earlier action has run a second time.
    EXPECT_EQ(first + second, 2);
}

// Follows both ad kinds for 400 s without any fill. A failure is answered by a new request 30 s
// later, until the eleventh failure ends the retries.
TEST(AdmobScriptTest, NoFillRetriesEveryThirtySecondsUntilTheEleventhFailure) {
    AdsWorld a(adsProject({{"banner", {{"fill", false}, {"latency", 1.0}}},
                {"interstitial", {{"fill", false}, {"latency", 1.0}}},
                {"videoAds", kNoService}}));
    a.start();
    Random::setScripted(std::vector<ScriptedDraw>(30, 0));
    std::vector<double> bannerRequests;
    std::vector<int> interstitialLoads;
    const BannerView* last = nullptr;
    // The first interstitial was already asked for during the start, so it is the baseline and
    // does not count as a retry.
    const InterstitialAd* lastInterstitial = a.ads->interstitial.get();
    int ran = 0;
    while (a.now() < 400.0) {
        a.w.step();
        // A new request shows up as a new object, so comparing pointers from frame to frame gives
        // the time of each one.
        if (a.ads->bannerView && a.ads->bannerView.get() != last) bannerRequests.push_back(a.now());
        last = a.ads->bannerView.get();
        if (a.ads->interstitial.get() != lastInterstitial) interstitialLoads.push_back(static_cast<int>(a.now()));
        lastInterstitial = a.ads->interstitial.get();
        if (a.now() == 350.0) AdmobScript::s_ShowInterstitial(0.5f, [&] { ++ran; }, false);
    }
    std::vector<double> expected;
    // Requests fall at 3, 34, 65 and so on up to 313: 1 s until the failure plus 30 s of waiting.
    // The failure at 314 is the eleventh and brings no further request.
    for (int k = 0; k <= 10; ++k) expected.push_back(3.0 + 31.0 * k);  // fails 1 s after each request
    EXPECT_EQ(bannerRequests, expected);
    EXPECT_EQ(a.ads->barFailedCount, 11);
    // Retries at 31, 62 and on to 310 end with the eleventh failure at 311. The request made at
    // 350.5 fails 1 s later as the twelfth.
    EXPECT_EQ(a.ads->spotFailedCount, 12) << "the attempt at 350.5 asked once more";
    // Ten retries and the one request made by the attempt.
    EXPECT_EQ(interstitialLoads.size(), 11u);
    EXPECT_EQ(interstitialLoads.back(), 350) << "the attempt finds nothing loaded and asks again";
    EXPECT_EQ(ran, 1) << "with nothing to show the action runs when its time comes, once";
}

// The banner fails at 4 s and 35 s and loads at 66 s, so the count is read once after the second
// failure and once after the success.
TEST(AdmobScriptTest, ASuccessResetsTheFailuresAndATappedBannerIsGone) {
    AdsWorld a(adsProject({{"banner", {{"latency", 1.0}, {"loads", {{{"fill", false}}, {{"fill", false}}, {{"fill", true}}}}}},
                {"videoAds", kNoService}}));
    a.start();
    Random::setScripted({0, 0, 0});
    a.until(40.0);
    EXPECT_EQ(a.ads->barFailedCount, 2);
    a.until(70.0);
    EXPECT_EQ(a.ads->barFailedCount, 0);
    EXPECT_FALSE(a.ads->isBarLoadError);
    ASSERT_TRUE(a.ads->bannerView);
    EXPECT_FALSE(a.ads->bannerView->isVisible()) << "not wanted";
    AdmobScript::AdsBannerShow(true);
    EXPECT_TRUE(a.ads->bannerView->isVisible());

    // Raising an event only queues it. The banner must still be there on the next line and
    // disappear with the following frame.
    a.ads->bannerView->raise(AdEvent::LeavingApplication);
    EXPECT_TRUE(a.ads->bannerView) << "events wait for the manager's update";
    a.w.step();
    EXPECT_FALSE(a.ads->bannerView) << "the tapped banner is destroyed and forgotten";
    // Changing the wish acts on an existing banner but does not ask for a new one. The long wait
    // rules out a late retry as well.
    AdmobScript::AdsBannerShow(false);
    AdmobScript::AdsBannerShow(true);
    a.until(200.0);
    EXPECT_FALSE(a.ads->bannerView) << "and not asked for again";
}

namespace {

struct RewardedCase {
    const char* name;
    json standIn;
    // The values handed to the callback, in order. The length matters too: one entry means exactly
    // one call, and an empty list means none.
    std::vector<bool> expected;
};

// Shows a rewarded video at 5 s with the callback and lets it run to its end.
std::vector<bool> playRewarded(const json& standIn, int* serviceShows = nullptr, int* videoLoads = nullptr) {
    AdsWorld a(adsProject(standIn));
    a.start();
    a.until(5.0);
    // Read just before the show and compared right after it, so the difference contains only
    // requests made by the show call itself.
    const int loadsBefore = RewardedVideoAd::instance().loadCount();
    Results results;
    EXPECT_TRUE(AdmobScript::s_ShowRewardVideoIfReady(results.callback()));
    if (videoLoads) *videoLoads = RewardedVideoAd::instance().loadCount() - loadsBefore;
    // Long enough for the 10 s shows to end and for a late second callback to be noticed.
    a.until(40.0);
    if (serviceShows) *serviceShows = VideoAds::showCount(game::QmPlinkAds::kRewardedVideo);
    return results.got;
}

// Only the mobile-ads SDK can deliver: its video is loaded after 1 s, well before the show at 5 s,
// and the service's placements stay unready. The events passed in are what the show reports.
json mobileShow(std::vector<std::string> events) {
    return {{"rewarded", {{"latency", 1.0}, {"show", {{"events", events}, {"duration", 10.0}}}}}, {"videoAds", kNoService}};
}

// The opposite of mobileShow: the SDK's video gets no fill, and the service's rewarded placement
// is ready after 0.5 s. The finish count sets how often the end of the show is reported.
json serviceShow(const char* result, int finishCount) {
    return {{"rewarded", {{"fill", false}, {"latency", 1.0}}},
            {"videoAds",
             {{"readyAfter", {{"video", -1}, {"rewardedVideo", 0.5}}},
              {"shows", {{{"result", result}, {"duration", 2.0}, {"finishCount", finishCount}}}}}}};
}

}  // namespace

// The callback belongs to the close, not to the reward: a close without a reward gives false, and
// without a close there is no call. A reward that comes just after the close in the same burst
// still counts, and repeated events do not call twice.
TEST(AdmobScriptTest, RewardedVideoFromTheMobileAdsSdkCallsBackOnceAtItsClose) {
    const RewardedCase cases[] = {
        {"rewarded then closed", mobileShow({"opening", "started", "rewarded", "closed"}), {true}},
        {"closed without a reward", mobileShow({"opening", "started", "closed"}), {false}},
        {"closed then rewarded in one burst", mobileShow({"opening", "closed", "rewarded"}), {true}},
        {"duplicate rewards and closes", mobileShow({"opening", "rewarded", "rewarded", "closed", "closed"}), {true}},
        {"a show that never closes", mobileShow({"opening", "started"}), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts at -1, so that a count which was not filled in could not pass for 0.
        int serviceShows = -1;
        EXPECT_EQ(playRewarded(c.standIn, &serviceShows), c.expected);
        EXPECT_EQ(serviceShows, 0);
    }
}

// Only a finished video earns the reward; a skipped or failed one calls back with false. An end
// that is reported twice must still give one call.
TEST(AdmobScriptTest, RewardedVideoFromTheServiceWhenOnlyItIsReady) {
    const RewardedCase cases[] = {
        {"finished", serviceShow("Finished", 1), {true}},
        {"skipped", serviceShow("Skipped", 1), {false}},
        {"failed", serviceShow("Failed", 1), {false}},
        {"finished twice", serviceShow("Finished", 2), {true}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        int serviceShows = -1, videoLoads = -1;
        EXPECT_EQ(playRewarded(c.standIn, &serviceShows, &videoLoads), c.expected);
        EXPECT_EQ(serviceShows, 1);
        EXPECT_EQ(videoLoads, 1) << "the mobile-ads video is asked for again";
    }
}

// The video asked for at the start loads at 20 s, so the same call is refused at 10 s and accepted
// at 20 s.
TEST(AdmobScriptTest, SlowFillRefusesWithTheToastUntilTheVideoHasLoaded) {
    AdsWorld a(adsProject({{"rewarded", {{"latency", 20.0}, {"show", {{"events", {"opening", "rewarded", "closed"}}, {"duration", 5.0}}}}},
                {"videoAds", kNoService}}));
    ui::UiText& toast = makeToast(a.w);
    a.start();
    a.until(10.0);
    Results early, later;
    AdmobScript::s_ShowRewardVideo(early.callback());
    EXPECT_EQ(toast.text(), "VIDEO IS NOT READY!");
    a.until(20.0);
    // Emptied so that the check after the next call would notice a new refusal.
    toast.setText("");
    AdmobScript::s_ShowRewardVideo(later.callback());
    EXPECT_EQ(toast.text(), "");
    // The 5 s show started at 20 s is over by then, which also leaves time for a late call to the
    // refused callback.
    a.until(30.0);
    EXPECT_TRUE(early.got.empty()) << "a refused request never calls back";
    EXPECT_EQ(later.got, std::vector<bool>{true});
}

// The first show opens at 5 s and does not close, so its callback is still waiting when the second
// show starts. The second one's reward and close must not reach it.
TEST(AdmobScriptTest, ALaterShowRunsNoEarlierHookAndAClosedVideoReloadsTenSecondsLater) {
    AdsWorld a(adsProject({{"rewarded",
                 {{"latency", 1.0},
                  {"shows", {{{"events", {"opening"}}, {"duration", 4.0}},
                             {{"events", {"opening", "rewarded", "closed"}}, {"duration", 4.0}}}}}},
                {"videoAds", kNoService}}));
    a.start();
    a.until(5.0);
    Results first;
    ASSERT_TRUE(AdmobScript::s_ShowRewardVideoIfReady(first.callback()));  // never closes
    a.until(8.0);
    // Asked at 8 s, the new video is loaded by 9 s and ready for the show at 10 s. With an
    // argument of 0 the first call already does the check.
    AdmobScript::s_CheckVideoReady(0);  // finds the video used up and asks for another
    a.until(10.0);
    // A show without a callback is allowed; here it also means that a call recorded in `first`
    // could only come from the earlier show.
    ASSERT_TRUE(AdmobScript::s_ShowRewardVideoIfReady(nullptr));
    a.until(14.0);  // the second show is rewarded and closed at 14.0
    EXPECT_TRUE(first.got.empty()) << "the earlier show's hooks were reset";
    EXPECT_TRUE(a.ads->isVideoClosed);

    const int loads = RewardedVideoAd::instance().loadCount();
    // The last frame before close + 10 s = 24 s, to show that the reload does not come early.
    a.until(23.75);
    EXPECT_EQ(RewardedVideoAd::instance().loadCount(), loads);
    a.w.step();
    EXPECT_EQ(a.now(), 24.0);
    EXPECT_EQ(RewardedVideoAd::instance().loadCount(), loads + 1) << "reloaded at close + 10 s";
}

// Events may be raised on any thread but are only queued there. The manager handles them in its
// next update, so the game's callback runs on the main thread.
TEST(AdmobScriptTest, EventsFromAnotherThreadTakeEffectInTheNextUpdateOnTheMainThread) {
    AdsWorld a(adsProject(mobileShow({})));  // a show whose events the SDK raises itself
    a.start();
    a.until(5.0);
    std::thread::id calledOn;
    bool called = false;
    bool rewarded = false;
    ASSERT_TRUE(AdmobScript::s_ShowRewardVideoIfReady([&](bool ok) {
        called = true;
        rewarded = ok;
        calledOn = std::this_thread::get_id();
    }));
    std::thread sdk([] {
        RewardedVideoAd::instance().raise(AdEvent::Rewarded);
        RewardedVideoAd::instance().raise(AdEvent::Closed);
    });
    // Joined before the checks, so that both events are in the queue for certain and the count of
    // 2 does not depend on timing.
    sdk.join();
    EXPECT_FALSE(called);
    EXPECT_EQ(AdEvents::pending(), 2u);
    a.w.step();
    EXPECT_TRUE(called);
    EXPECT_TRUE(rewarded);
    // Compares with the test's own thread, the one that steps the world.
    EXPECT_EQ(calledOn, std::this_thread::get_id());
    EXPECT_TRUE(a.ads->isVideoClosed);
    EXPECT_EQ(a.ads->lastVideoCloseTime, static_cast<float>(a.now())) << "stamped in the same update";
}

// The first interstitial gets no fill, so at the scheduled time the service's plain video is shown
// in its place. Its end counts as the interstitial's close: it runs the action and sets the close
// time.
TEST(AdmobScriptTest, TheServicesVideoStandsInForAnInterstitialAndItsActionRunsOnce) {
    AdsWorld a(adsProject({{"interstitial", {{"latency", 1.0}, {"loads", {{{"fill", false}}}}}},
                {"videoAds", {{"readyAfter", {{"video", 0.5}, {"rewardedVideo", -1}}}, {"reloadAfter", -1},
                              {"shows", {{{"result", "Finished"}, {"duration", 2.0}}}}}}}));
    a.start();
    Random::setScripted({99, 0});  // no banner; the video's draw passes
    a.until(5.0);
    int ran = 0;
    AdmobScript::s_ShowInterstitial(0.0f, [&] { ++ran; }, false);
    a.w.step();
    EXPECT_EQ(VideoAds::showCount(game::QmPlinkAds::kVideo), 1);
    EXPECT_EQ(ran, 0);
    a.until(8.0);
    EXPECT_EQ(ran, 1);
    // Shown in the frame at 5.25 and finished 2 s later.
    EXPECT_FLOAT_EQ(AdmobScript::LastInterstitialAdClosedTime, 7.25f);
    ASSERT_TRUE(a.ads->interstitial);
    // The first load failed at 1 s and its ordinary retry would come only at 31 s, so a loaded
    // interstitial at 8 s must come from the request made by the attempt.
    ASSERT_TRUE(a.ads->interstitial->isLoaded()) << "asked for again by the attempt";

    // A later close of the real interstitial must find no action left over from the video.
    a.ads->interstitial->raise(AdEvent::Closed);
    a.w.step();
    EXPECT_EQ(ran, 1) << "the pending action was cleared when it ran";
}

TEST(AdmobScriptTest, CallsWithoutCallers) {
    AdsWorld a(adsProject({{"rewarded", {{"fill", false}}}, {"videoAds", kNoService}}));
    a.start();
    Random::setScripted({99, 50});
    a.until(5.0);
    const int loads = RewardedVideoAd::instance().loadCount();
    // The argument is the number of calls to let pass: with 2, the first two only count, and the
    // third does the check and sets the counter back to 0.
    AdmobScript::s_CheckVideoReady(2);
    AdmobScript::s_CheckVideoReady(2);
    EXPECT_EQ(RewardedVideoAd::instance().loadCount(), loads);
    AdmobScript::s_CheckVideoReady(2);
    EXPECT_EQ(RewardedVideoAd::instance().loadCount(), loads + 1) << "the third call checks and asks again";
    EXPECT_EQ(AdmobScript::VideoCheckCount, 0);

    Results results;
    AdmobScript::s_ShowInterstitialOrVideo(0.5f, results.callback());
    EXPECT_TRUE(a.ads->bShowInterstitial) << "with s_showVideo 0 it is always the interstitial";
    // Requested at 5.0 with a delay of 0.5 s.
    EXPECT_FLOAT_EQ(a.ads->fShowInterstitial, 5.5f);
    // Neither this call nor the next needs a show in progress, and the second leaves the manager
    // without an interstitial.
    a.ads->SetResult("anything");
    a.ads->DestoryInterstitial();
    EXPECT_FALSE(a.ads->interstitial);
}
