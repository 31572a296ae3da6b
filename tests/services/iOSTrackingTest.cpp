// The tracking request: asked once, then the ad manager is created once the platform answers.
#include <gtest/gtest.h>

#include "platform/GameObject.h"
#include "platform/World.h"
#include "platform/ads/TrackingPrompt.h"
#include "services/AdmobScript.h"
#include "services/iOSTracking.h"
#include "support/TestWorld.h"

using namespace platform;
using game::AdmobScript;
using game::iOSTracking;
using nlohmann::json;
using testing_support::TestWorld;

namespace {

json trackingProject(const json& tracking) {
    json p = TestWorld::defaultProject();
    p["settings"] = {{"ads", {{"standIn", {{"tracking", tracking}, {"videoAds", {{"supported", false}}}}}}}};
    p["scenes"] = json::array({"Test", "First", "Second"});
    return p;
}

// The scene-data form of the object the start scene carries.
json sceneWithTracking() {
    return {{"objects", json::array({{{"name", "iOSTracking"}, {"components", json::array({{{"type", "iOSTracking"}}})}}})}};
}

// Objects that are no longer alive are skipped, so one that is destroyed but still visited does
// not count as a second manager.
int admobObjects(TestWorld& w) {
    int n = 0;
    w.world().forEachObject([&](GameObject& o) {
        if (o.name() == "admob" && o.alive()) ++n;
    });
    return n;
}

}  // namespace

// Each case gets its own TestWorld, and the ask count is expected to be 1 each time, so that count
// has to start over with the world.
TEST(iOSTrackingTest, TheAnswerCreatesOnePersistentAdManager) {
    struct Case {
        const char* name;
        json tracking;
        int framesToAdmob;  // frames stepped after the scene load until "admob" exists; 0: at once
        std::string result;
    };
    // With "frames" 3 the loop below finds no manager before steps one, two and three, and the
    // third step brings it. With 0 the loop is skipped, so the "-1" result and the manager must
    // already be there when loadScene returns.
    const Case cases[] = {
        {"no prompt on this platform", {{"prompt", false}}, 1, "unsupported"},
        {"answered three frames later", {{"prompt", true}, {"result", "3"}, {"frames", 3}}, 3, "3"},
        {"asking raised an error", {{"prompt", true}, {"error", true}}, 0, "-1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestWorld w(trackingProject(c.tracking));
        w.addScene("First", sceneWithTracking());
        w.addScene("Second", json{{"objects", json::array()}});
        ASSERT_TRUE(w.loadScene("First"));
        iOSTracking* tracking = iOSTracking::instance.get();
        ASSERT_TRUE(tracking);
        EXPECT_EQ(platform::ads::TrackingPrompt::askCount(), 1);
        for (int frame = 0; frame < c.framesToAdmob; ++frame) {
            EXPECT_EQ(admobObjects(w), 0) << "still waiting at frame " << frame;
            EXPECT_TRUE(tracking->m_result.empty());
            w.step();
        }
        EXPECT_EQ(tracking->m_result, c.result);
        ASSERT_EQ(admobObjects(w), 1);
        // Extra frames give a wrongly repeated creation time to show up before the manager is
        // looked at.
        w.step(4);
        GameObject* admob = GameObject::find("admob");
        ASSERT_TRUE(admob);
        EXPECT_EQ(AdmobScript::Instance, admob->getComponent<AdmobScript>());
        EXPECT_TRUE(admob->isPersistent());

        // A late answer must not restart the finished sequence. Scene "Second" has no objects of
        // its own, so whatever is found after the load got there by persisting.
        tracking->SetResult("again");
        ASSERT_TRUE(w.loadScene("Second"));
        w.step(4);
        EXPECT_EQ(admobObjects(w), 1) << "the sequence ended with the one manager";
        EXPECT_EQ(iOSTracking::instance, tracking) << "the request's object survives scene loads";
        w.log().clear();
    }
}

// The answer is due after two frames, so the duplicates are added while the first request is still
// waiting.
TEST(iOSTrackingTest, ASecondRequestDoesNothing) {
    TestWorld w(trackingProject({{"prompt", true}, {"result", "3"}, {"frames", 2}}));
    w.addScene("First", sceneWithTracking());
    ASSERT_TRUE(w.loadScene("First"));
    iOSTracking* first = iOSTracking::instance.get();
    GameObject& other = w.make("Other");
    // Two more components on the same object cover both a rival on another object and a repeat
    // beside it. Neither may replace `instance`, ask again or make its object persistent.
    auto& second = other.addComponent<iOSTracking>();
    other.addComponent<iOSTracking>();
    EXPECT_EQ(iOSTracking::instance, first);
    EXPECT_EQ(platform::ads::TrackingPrompt::askCount(), 1);
    EXPECT_FALSE(other.isPersistent());
    // Handing an answer to the rejected component must not create a manager; six frames run well
    // past the real answer, leaving exactly one.
    second.SetResult("7");
    w.step(6);
    EXPECT_EQ(admobObjects(w), 1) << "only the first request creates the manager";
    w.log().clear();
}
