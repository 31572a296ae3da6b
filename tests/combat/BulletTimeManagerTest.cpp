/*
 * Checks the bullet-time gauge: earning energy, triggering at full, draining, and the effects that
 * follow each change after a delay. Gauge builds a level object with the manager, optional effect
 * objects and an optional main camera, then runs two frames. Tests drive the manager directly and
 * compare the hub's recorded calls in exact order, so they clear the hub after any set-up that
 * reports to it. Time advances in frames of 0.125 s, which makes four frames half a second and
 * forty frames the five seconds of a full drain.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/BulletTimeManager.h"
#include "platform/Time.h"
#include "platform/render/Camera.h"
#include "support/RecordingHub.h"
#include "support/TestWorld.h"

using game::BulletTimeManager;
using platform::GameObject;
using testing_support::RecordingHub;

namespace {

// The hub as the gauge reaches it: the bullet-time steps and the HUD gauge are recorded and stop there.
const testing_support::HubRoles kGaugeHubRoles{
    .stub = {"StartBulletTime", "EndBulletTime", "ShowBulletTimeNotice", "UpdateAP"}};

// Records the bullet-time messages the main camera receives.
class CameraMessages : public platform::Behaviour {
    PLATFORM_COMPONENT(CameraMessages, platform::Behaviour)
public:
    std::vector<std::string> got;
    // The manager's messages find their methods through these names, so they have to match the
    // strings it sends.
    static std::vector<platform::Method> byName() {
        return {platform::method("StartBulletTime", &CameraMessages::StartBulletTime),
                platform::method("EndBulletTime", &CameraMessages::EndBulletTime)};
    }
    void StartBulletTime() { got.push_back("StartBulletTime"); }
    void EndBulletTime() { got.push_back("EndBulletTime"); }
};

struct Gauge {
    testing_support::TestWorld w;
    RecordingHub hub{kGaugeHubRoles};
    BulletTimeManager* btm = nullptr;
    GameObject* line = nullptr;
    GameObject* plane = nullptr;
    CameraMessages* camera = nullptr;

    explicit Gauge(bool effects = true, bool withCamera = true) {
        // An eighth of a second is exact in binary, so sums of frames land on 0.5 s and 5.0 s
        // without rounding.
        w.frameLength = 0.125;
        if (withCamera) {
            GameObject& cam = w.make("Main Camera");
            // The tag and the Camera component together make this object stand as the main camera.
            cam.setTag("MainCamera");
            cam.addComponent<platform::Camera>();
            camera = &cam.addComponent<CameraMessages>();
        }
        GameObject& lm = w.make("LevelManager");
        btm = &lm.addComponent<BulletTimeManager>();
        // Without effects, line and plane stay null, so effectsShown() and effectsHidden() must
        // not be called on such a Gauge.
        if (effects) {
            line = &w.make("TimeLine");
            plane = &w.make("TimePlane");
            btm->timeLine = line;
            btm->timePlane = plane;
        }
        // Lets the manager start up before the test acts; by then the effect objects are hidden
        // and the hub has recorded nothing.
        w.step(2);
    }

    bool effectsShown() const { return line->activeSelf() && plane->activeSelf(); }
    bool effectsHidden() const { return !line->activeSelf() && !plane->activeSelf(); }
    void fill() {
        // 10 * 20 = 200, the full value. The hub is cleared afterwards so that a test sees just
        // the calls that follow.
        for (int i = 0; i < 10; ++i) btm->EarnEnergy(20.0f);
        hub.clear();
    }
};

TEST(BulletTimeManagerTest, KillsFillTheGaugeAndAFullGaugeShowsTheNotice) {
    Gauge g;
    EXPECT_TRUE(g.effectsHidden());
    // Each kill adds 20 of 200, a ratio of 0.1, and below full no notice is sent.
    for (int i = 0; i < 9; ++i) g.btm->EarnEnergy(20.0f);
    EXPECT_EQ(g.hub.calls(), (std::vector<std::string>{"UpdateAP(0.1)", "UpdateAP(0.2)", "UpdateAP(0.3)", "UpdateAP(0.4)",
                                                     "UpdateAP(0.5)", "UpdateAP(0.6)", "UpdateAP(0.7)", "UpdateAP(0.8)",
                                                     "UpdateAP(0.9)"}));
    g.hub.clear();
    g.btm->EarnEnergy(20.0f);
    // A kill on a full gauge is capped at 200 but is reported again, with the notice ahead of the
    // ratio.
    g.btm->EarnEnergy(20.0f);
    EXPECT_EQ(g.hub.calls(), (std::vector<std::string>{"ShowBulletTimeNotice(true)", "UpdateAP(1)", "ShowBulletTimeNotice(true)",
                                                     "UpdateAP(1)"}));
    EXPECT_FLOAT_EQ(g.btm->CurValue(), 200.0f);

    Gauge empty;
    empty.btm->EarnEnergy(0.0f);
    EXPECT_EQ(empty.hub.calls(), (std::vector<std::string>{"ShowBulletTimeNotice(false)", "UpdateAP(0)"}));
}

TEST(BulletTimeManagerTest, TriggerNeedsAFullGaugeAndShowsTheEffectsHalfASecondLater) {
    Gauge g;
    // 199 of 200 is one point short, so the trigger must do nothing at all; the single point
    // earned below closes the gap.
    g.btm->SetCurAPRatio(199.0f / 200.0f);
    g.hub.clear();
    g.btm->TriggerBulletTime();
    EXPECT_TRUE(g.hub.calls().empty());

    g.btm->EarnEnergy(1.0f);
    g.hub.clear();
    g.btm->TriggerBulletTime();
    EXPECT_EQ(g.hub.calls(), (std::vector<std::string>{"StartBulletTime", "ShowBulletTimeNotice(false)"}));
    g.hub.clear();
    g.btm->EarnEnergy(20.0f);  // a kill during bullet time
    EXPECT_TRUE(g.hub.calls().empty());
    g.btm->TriggerBulletTime();
    EXPECT_TRUE(g.hub.callsTo("StartBulletTime").empty());

    // Three frames are 0.375 s, still inside the half second for which effects and camera message
    // wait.
    g.w.step(3);
    EXPECT_TRUE(g.effectsHidden());
    EXPECT_TRUE(g.camera->got.empty());
    g.w.step();  // 0.5 s
    EXPECT_TRUE(g.effectsShown());
    EXPECT_EQ(g.camera->got, std::vector<std::string>{"StartBulletTime"});
}

TEST(BulletTimeManagerTest, BulletTimeDrainsTheFullGaugeInFiveSeconds) {
    Gauge g;
    g.fill();
    g.btm->TriggerBulletTime();
    g.hub.clear();
    // A drain of 200 in 5 s takes 5 points a frame. The first frame leaves 195 / 200 = 0.975, the
    // 39th leaves 5 / 200 = 0.025, and the 40th reaches zero and ends bullet time.
    g.w.step(39);
    EXPECT_TRUE(g.hub.callsTo("EndBulletTime").empty());
    const auto ap = g.hub.callsTo("UpdateAP");
    ASSERT_EQ(ap.size(), 39u);
    EXPECT_EQ(ap.front(), "UpdateAP(0.975)");
    EXPECT_EQ(ap.back(), "UpdateAP(0.025)");
    g.hub.clear();
    g.w.step();  // 5.0 s
    EXPECT_EQ(g.hub.calls(), (std::vector<std::string>{"EndBulletTime(false)", "UpdateAP(0)"}));
    EXPECT_FALSE(g.btm->IsTriggering());
    // The hub hears of the end at once, while the effects stay up for another four frames.
    EXPECT_TRUE(g.effectsShown());
    g.w.step(4);
    EXPECT_TRUE(g.effectsHidden());
    EXPECT_EQ(g.camera->got, (std::vector<std::string>{"StartBulletTime", "EndBulletTime"}));
    g.hub.clear();
    g.w.step(8);
    EXPECT_TRUE(g.hub.calls().empty());
}

TEST(BulletTimeManagerTest, NoDrainWhilePaused) {
    Gauge g;
    g.fill();
    g.btm->TriggerBulletTime();
    // Four frames take 20 points, so the gauge stands at 180 / 200 = 0.9. While paused it keeps
    // reporting that same ratio each frame.
    g.w.step(4);
    platform::Time::setTimeScale(0.0f);
    g.w.step();  // the new scale applies from this frame
    g.hub.clear();
    g.w.step(10);
    EXPECT_EQ(g.hub.calls(), std::vector<std::string>(10, "UpdateAP(0.9)"));
}

TEST(BulletTimeManagerTest, AnAbruptEndEmptiesTheGaugeAndLeavesNothingBehind) {
    Gauge g;
    g.fill();
    g.btm->TriggerBulletTime();
    g.w.step(2);  // 0.25 s: the start effects still wait
    g.hub.clear();
    // An abrupt end passes true to the hub, where a drained gauge passes false. It also hides the
    // effects without the delay and drops the start that was still waiting, so the camera hears
    // just the end.
    g.btm->EndTriggerBulletTime();
    EXPECT_EQ(g.hub.calls(), std::vector<std::string>{"EndBulletTime(true)"});
    EXPECT_TRUE(g.effectsHidden());
    EXPECT_EQ(g.camera->got, std::vector<std::string>{"EndBulletTime"});
    // One second carries the clock well past the moment when the dropped start would have fired.
    g.w.step(8);
    EXPECT_TRUE(g.effectsHidden());
    EXPECT_EQ(g.camera->got, std::vector<std::string>{"EndBulletTime"});

    // A full gauge emptied by the end of the level cannot start bullet time after the retry.
    Gauge full;
    full.fill();
    full.btm->EndTriggerBulletTime();
    full.btm->SetCurAPRatio(0.0f);
    full.hub.clear();
    full.btm->TriggerBulletTime();
    EXPECT_TRUE(full.hub.calls().empty());
    EXPECT_FALSE(full.btm->CanTrigger());

    full.btm->SetCurAPRatio(0.0f);
    EXPECT_EQ(full.hub.calls(), (std::vector<std::string>{"ShowBulletTimeNotice(false)", "UpdateAP(0)"}));
    full.btm->SetCurAPRatio(1.0f);  // the tutorial's full gauge
    EXPECT_TRUE(full.btm->CanTrigger());
}

TEST(BulletTimeManagerTest, RunsWithoutEffectsOrCamera) {
    Gauge g(false, false);
    g.fill();
    g.btm->TriggerBulletTime();
    // 48 frames are 6 s: the five-second drain plus the half second after it, so both delayed
    // steps run with no objects to act on.
    g.w.step(48);
    EXPECT_EQ(g.hub.callsTo("EndBulletTime"), std::vector<std::string>{"EndBulletTime(false)"});
    g.btm->EndTriggerBulletTime();
    g.w.expectLog(platform::LogLevel::Warning, "BulletTimeManager: no main camera, \"StartBulletTime\" skipped");
}

TEST(BulletTimeManagerTest, BadDataDividesByNothing) {
    Gauge g;
    // With a duration of zero the drain rate cannot be a plain division. The gauge is expected to
    // empty in the first frame instead.
    g.btm->lastTime = 0.0f;
    g.fill();
    g.btm->TriggerBulletTime();
    g.hub.clear();
    g.w.step();
    EXPECT_EQ(g.hub.calls(), (std::vector<std::string>{"EndBulletTime(false)", "UpdateAP(0)"}));

    Gauge none;
    // 0 / 0 would be NaN; the reported ratio has to be 0.
    none.btm->fullValue = 0.0f;
    none.btm->EarnEnergy(0.0f);
    EXPECT_EQ(none.hub.callsTo("UpdateAP"), std::vector<std::string>{"UpdateAP(0)"});
}

}  // namespace
