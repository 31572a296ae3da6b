/*
 * Checks the clock and the order of work within a frame. Small components note what they see in
 * their callbacks while the test steps the world with chosen frame lengths, and the notes are
 * compared with worked-out tables. The frames within a test build on each other: left-over fixed
 * time, the time scale and the running clocks carry over from one step to the next.
 */
#include <gtest/gtest.h>

#include "platform/Prefs.h"
#include "support/TestWorld.h"
#include "support/Trace.h"

using namespace platform;
using namespace testing_support;
using Lines = std::vector<std::string>;

namespace {
struct FixedCounter : Behaviour {
    PLATFORM_COMPONENT(FixedCounter, Behaviour)
public:
    int fixed = 0;
    float dtInside = -1;
    void FixedUpdate() override {
        ++fixed;
        dtInside = Time::deltaTime();
    }
};
}  // namespace

TEST(Time, FixedStepTable) {
    TestWorld w;
    // 1/32 s is exact in binary floating point, so the step counts below don't hang on rounding.
    Time::setFixedDeltaTime(0.03125f);
    auto& c = w.make("o").addComponent<FixedCounter>();
    w.step();  // frame 1: start, no time
    struct Row {
        double unscaled;
        float scale;
        int steps;
    };
    // Row order matters because the remainder carries over. 0.078125 s is 2.5 steps: the first row
    // runs 2 and keeps half a step, the second has 2.5 + 0.5 and runs 3. Scale 0 adds nothing, and
    // 0.125 s at half speed is 0.0625 s, or 2 steps.
    for (const Row& r : {Row{0.078125, 1, 2}, Row{0.078125, 1, 3}, Row{0.25, 0, 0}, Row{0.125, 0.5f, 2}}) {
        Time::setTimeScale(r.scale);
        w.step(1, 0.0);  // the new scale applies from the next frame
        c.fixed = 0;
        w.step(1, r.unscaled);
        EXPECT_EQ(c.fixed, r.steps) << r.unscaled << " x " << r.scale;
        if (r.steps) {
            // Inside FixedUpdate deltaTime() answers the fixed step and not the frame's length.
            EXPECT_EQ(c.dtInside, 0.03125f);
        }
    }
}

TEST(Time, ClockTable) {
    TestWorld w;
    struct Seen {
        float unscaled, scaled, game, real;
    };
    std::vector<Seen> seen;
    auto& t = w.make("o").addComponent<Trace>();
    t.onStep = [&](Trace&, const std::string& s) {
        if (s != "update" && s != "start") return;
        if (s == "start") return;
        seen.push_back({Time::unscaledDeltaTime(), Time::deltaTime(), Time::time(), Time::realtimeSinceStartup()});
        const auto f = w.world().frameCount();
        // The values are recorded before the scale is changed, and a change made in frame 2 first
        // shows in the scaled delta of frame 3.
        if (f == 2) {
            Time::setTimeScale(0);
            EXPECT_EQ(Time::timeScale(), 0.0f);
        }
        if (f == 4) Time::setTimeScale(1);
    };
    w.step();
    w.step(1, 0.25);
    w.step(1, 0.25);
    w.step(1, 2.0);
    w.step(1, 0.25);
    ASSERT_EQ(seen.size(), 5u);
    // In frame 4 a 2 s step is cut to 0.3333333 s for the unscaled delta, while real time takes it
    // in full: 0.5 + 2.0 = 2.5. Game time stands still in frames 3 and 4 and goes on from 0.25 to
    // 0.5 in frame 5.
    const std::vector<Seen> expected{{0, 0, 0, 0},
                                     {0.25f, 0.25f, 0.25f, 0.25f},
                                     {0.25f, 0, 0.25f, 0.5f},
                                     {0.3333333f, 0, 0.25f, 2.5f},
                                     {0.25f, 0.25f, 0.5f, 2.75f}};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE("frame " + std::to_string(i + 1));
        EXPECT_FLOAT_EQ(seen[i].unscaled, expected[i].unscaled);
        EXPECT_FLOAT_EQ(seen[i].scaled, expected[i].scaled);
        EXPECT_FLOAT_EQ(seen[i].game, expected[i].game);
        EXPECT_FLOAT_EQ(seen[i].real, expected[i].real);
    }
    Time::setTimeScale(-1);
    w.expectLog(LogLevel::Error, "Time scale -1 refused");
    EXPECT_EQ(Time::timeScale(), 1.0f);
}

namespace {
struct Phases : Behaviour {
    PLATFORM_COMPONENT(Phases, Behaviour)
public:
    static std::vector<Method> byName() { return {method("F", &Phases::F)}; }
    // Shared by all instances and used without a null check, so it must be set before the first
    // callback runs.
    static inline Lines* out = nullptr;
    void F() { out->push_back("F"); }
    void Start() override { out->push_back("start"); }
    void Update() override { out->push_back("update"); }
    void LateUpdate() override { out->push_back("late"); }
    void FixedUpdate() override { out->push_back("fixed"); }
    void OnGUI() override { out->push_back("gui"); }
    void OnDestroy() override { out->push_back("destroy"); }
};
// Sequence bodies take what they use as parameters: a capturing lambda's closure dies before it resumes.
Sequence oneFrameLater(Lines* lines) {
    co_await next_frame();
    lines->push_back("one-frame sequence");
}
Sequence endOfNextFrame(Lines* lines, GameObject* late) {
    co_await next_frame();
    co_await end_of_frame();
    lines->push_back("end-of-frame sequence");
    // Both requests take effect later in the same frame: first the newcomer's destruction, then
    // the scene change, which destroys the host as well.
    destroy(late);
    SceneManager::loadScene("Test");
}

struct ClickCatcher : Subsystem {
    Lines* out;
    bool armed = false;
    void onPointerRouting() override {
        if (armed) out->push_back("click");
    }
};
}  // namespace

TEST(Frame, PhaseOrder) {
    TestWorld w;
    Lines lines;
    Phases::out = &lines;
    auto& host = w.make("host").addComponent<Phases>();
    ClickCatcher clicks;
    clicks.out = &lines;
    w.world().addSubsystem(&clicks);
    w.step(2);
    // Frame N: schedule everything for frame N+1.
    w.world().scheduler().post([&] { lines.push_back("posted"); });
    host.invoke("F", 0);
    host.startSequence(oneFrameLater(&lines));
    GameObject& late = w.make("newcomer");
    host.startSequence(endOfNextFrame(&lines, &late));
    late.addComponent<Phases>();
    clicks.armed = true;
    Prefs::setInt("written", 1);
    // Drops what the first two frames wrote, including the host's own "start"; the single "start"
    // expected below is the newcomer's.
    lines.clear();
    std::string prefsPhaseSaw;
    w.world().phaseHook = [&](FramePhase p) {
        if (p == FramePhase::SceneChange) lines.push_back("scene change");
        if (p == FramePhase::PrefsWrite) lines.push_back("prefs write");
        // Read in the Quit phase, after the prefs were written, so "stored" shows that the value
        // had reached storage by the end of this frame.
        if (p == FramePhase::Quit) prefsPhaseSaw = Prefs::storedSnapshot().empty() ? "not stored" : "stored";
    };
    w.step();
    // The world holds a plain pointer, and `clicks` is destroyed before `w`.
    w.world().removeSubsystem(&clicks);
    Lines expected{"posted"};
    // 0.25 s would allow 12 steps, but the limit cuts them to 8. Each step gives one line, not
    // two, because the newcomer is not started until after the fixed steps.
    expected.insert(expected.end(), 8, "fixed");  // 0.25 s of 0.02 s steps, at most 8 a frame
    for (const char* l : {"start", "update", "update", "F", "one-frame sequence", "late", "late", "click", "gui", "gui",
                          "end-of-frame sequence", "destroy", "scene change", "destroy", "prefs write"})
        expected.push_back(l);
    EXPECT_EQ(lines, expected);
    EXPECT_EQ(prefsPhaseSaw, "stored");
}
