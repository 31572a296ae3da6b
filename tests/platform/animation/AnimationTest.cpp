/*
 * Steps a small world frame by frame and checks what an Animation does to clip times, fade
 * weights, playing flags and clip events. Most tests build their object through rig, which puts an
 * Animation beside a ClipEvents, so an event fired during a step lands in hits with its name, time
 * and argument. After a hit is stored, the optional react hook runs, and tests use it to throw or
 * to change playback from inside the delivery. The order is set up the clips, start one, step,
 * then compare. The last two tests feed clips in as scene data instead.
 */
#include <gtest/gtest.h>

#include "platform/Time.h"
#include "platform/animation/Animation.h"
#include "support/TestWorld.h"

using namespace platform;
using namespace testing_support;
using nlohmann::json;

namespace {

// Receives clip events and writes down when they came.
class ClipEvents : public Behaviour {
    PLATFORM_COMPONENT(ClipEvents, Behaviour)
public:
    // One delivered event; value stays 0 for handlers that take no argument.
    struct Hit {
        std::string name;
        double time;
        int value;
    };
    std::vector<Hit> hits;
    std::function<void(const std::string&)> react;

    // Events find their handler through these strings, not through the C++ names: "Start" leads to
    // StartEvent. A function name absent from this list, such as "Nobody" further down, has no
    // receiver.
    static std::vector<Method> byName() {
        return {method("End", &ClipEvents::End), method("Half", &ClipEvents::Half),
                method("Start", &ClipEvents::StartEvent), method("Count", &ClipEvents::Count)};
    }
    void End() { rec("End"); }
    void Half() { rec("Half"); }
    void StartEvent() { rec("Start"); }
    void Count(int n) { rec("Count", n); }
    void rec(const std::string& n, int value = 0) {
        // The hit is stored before react runs, so a hook that throws or switches the object off
        // still leaves its event on record.
        hits.push_back({n, Time::timeAsDouble(), value});
        if (react) react(n);
    }
    std::vector<double> timesOf(const std::string& n) const {
        std::vector<double> out;
        for (const auto& h : hits)
            if (h.name == n) out.push_back(h.time);
        return out;
    }
};

AnimationEvent event(float t, const std::string& fn) {
    AnimationEvent e;
    e.time = t;
    e.function = fn;
    return e;
}

AnimationClipData clipOf(const std::string& name, float length, WrapMode wrap, std::vector<AnimationEvent> events = {}) {
    AnimationClipData c;
    c.name = name;
    c.length = length;
    c.wrapMode = wrap;
    c.events = std::move(events);
    return c;
}

// Plain pointers to an object and components made in the TestWorld. A Rig owns nothing, so it must
// not be used after its world has gone.
struct Rig {
    GameObject* object;
    Animation* anim;
    ClipEvents* events;
};

Rig rig(TestWorld& w, std::vector<AnimationClipData> clips, const std::string& name = "Rig") {
    GameObject& o = w.make(name);
    auto& anim = o.addComponent<Animation>();
    // Keeps clips still until a test calls Play or CrossFade, so the tests decide in which frame a
    // clip starts.
    anim.playAutomatically = false;
    for (const auto& c : clips) anim.AddClip(c);
    // The receiver sits on the same object as the Animation. The default name "Rig" also appears
    // in expected log texts, so changing it breaks those tests.
    auto& ev = o.addComponent<ClipEvents>();
    return {&o, &anim, &ev};
}

}  // namespace

// Frames are 0.25 s; the first frame has no time, so frame n ends at (n - 1) × 0.25 s.

TEST(Animation, PlayEveryFrameDoesNotRewindAndOnceEndsAtItsLength) {
    TestWorld w;
    auto r = rig(w, {clipOf("fire", 1.0f, WrapMode::Once)});
    std::vector<float> times;
    std::vector<bool> playing;
    for (int i = 0; i < 6; ++i) {
        r.anim->Play("fire");
        EXPECT_TRUE(r.anim->IsPlaying("fire")) << "true in the very call that starts it";
        w.step();
        // Sampled after the step, so an end reached within the frame already shows. Exact float
        // comparison works because multiples of 0.25 have exact binary forms.
        times.push_back(r.anim->GetState("fire")->time());
        playing.push_back(r.anim->IsPlaying("fire"));
    }
    // Up to its end it keeps its time; the advance that reaches 1.0 stops it (time back to 0), and the
    // next play restarts it, advancing in that same frame.
    EXPECT_EQ(times, (std::vector<float>{0.0f, 0.25f, 0.5f, 0.75f, 0.0f, 0.25f}));
    // The fifth step starts at 0.75 and reaches 1.0. IsPlaying is therefore true right after that
    // frame's Play and false after its step.
    EXPECT_EQ(playing, (std::vector<bool>{true, true, true, true, false, true}));
}

TEST(Animation, CrossFadeIsPlayingAtOnceAndClampForeverHoldsItsLastPose) {
    TestWorld w;
    auto r = rig(w, {clipOf("idle", 1.0f, WrapMode::Loop), clipOf("death", 0.5f, WrapMode::ClampForever)});
    r.anim->Play("idle");
    w.step(2);
    r.anim->CrossFade("death");
    EXPECT_TRUE(r.anim->IsPlaying("death"));
    EXPECT_TRUE(r.anim->IsPlaying("idle")) << "fading out, not stopped yet";
    // Six frames add 1.5 s, three times the length of "death" and enough for the default fade to
    // finish and stop "idle".
    w.step(6);
    EXPECT_TRUE(r.anim->IsPlaying("death"));
    EXPECT_FALSE(r.anim->IsPlaying("idle"));
    // Accepts a time held at 0.5 as well as one that runs on past it; what matters is that the
    // clip neither wraps nor resets to 0.
    EXPECT_GE(r.anim->GetState("death")->time(), 0.5f);
    EXPECT_FLOAT_EQ(r.anim->GetState("death")->weight(), 1.0f);
}

TEST(Animation, EventsFollowClipSpeedAndFireOncePerPass) {
    struct Case {
        const char* what;
        WrapMode wrap;
        float eventAt;
        float speed;
        int frames;
        double frameLength;
        std::vector<double> expected;
    };
    // Expected times are the event's clip time divided by speed: 1.0 / 0.2 gives 5.0 s. The frame
    // counts run past the last expected hit to catch extra ones: 30 frames of 0.25 s cover 7.25 s,
    // and 33 frames of 0.1 s cover 3.2 s, which takes in 0.5, 1.5 and 2.5 but not 3.5.
    const std::vector<Case> cases{
        {"once, event at its end", WrapMode::Once, 1.0f, 1.0f, 12, 0.25, {1.0}},
        {"once at bullet-time speed", WrapMode::Once, 1.0f, 0.2f, 30, 0.25, {5.0}},
        {"loop, event in the middle", WrapMode::Loop, 0.5f, 1.0f, 33, 0.1, {0.5, 1.5, 2.5}},
        {"event at time 0, first advance", WrapMode::Once, 0.0f, 1.0f, 6, 0.25, {0.0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TestWorld w;
        // Set before the first step so that the whole run uses one frame length.
        w.frameLength = c.frameLength;
        auto r = rig(w, {clipOf("clip", 1.0f, c.wrap, {event(c.eventAt, "Half")})});
        r.anim->GetState("clip")->speed = c.speed;
        r.anim->Play("clip");
        w.step(c.frames);
        const auto got = r.events->timesOf("Half");
        // Stops here on a wrong count, since the loop below indexes both lists by the same i.
        ASSERT_EQ(got.size(), c.expected.size());
        // Needs a tolerance because sums of 0.1 s frames are not exact.
        for (std::size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], c.expected[i], 1e-4);
    }
}

TEST(Animation, OneAdvanceCoveringSeveralPassesFiresEachPass) {
    TestWorld w;
    auto r = rig(w, {clipOf("spin", 0.125f, WrapMode::Loop, {event(0.0625f, "Half")})});
    r.anim->Play("spin");
    w.step(2);  // 0 s, then one advance of 0.25 s: two passes
    // The advance from 0 to 0.25 crosses the event at 0.0625 and again at 0.1875, one pass of
    // 0.125 s later. Checking only the final wrapped time would miss both.
    EXPECT_EQ(r.events->timesOf("Half").size(), 2u);
}

TEST(Animation, AdditiveLayerLeavesTheBaseClipPlaying) {
    TestWorld w;
    auto r = rig(w, {clipOf("run", 1.0f, WrapMode::Loop), clipOf("walk", 1.0f, WrapMode::Loop),
                     clipOf("hit", 0.5f, WrapMode::Once)});
    auto* hit = r.anim->GetState("hit");
    // CrossFade fades out clips of the same layer. On layer 1 "hit" leaves "run" on layer 0 at
    // full weight, even though these two steps cover 0.5 s and the fade takes 0.3 s.
    hit->layer = 1;
    hit->blendMode = AnimationBlendMode::Additive;
    r.anim->Play("run");
    w.step();
    r.anim->CrossFade("hit", 0.3f);
    w.step(2);
    EXPECT_TRUE(r.anim->IsPlaying("run"));
    EXPECT_FLOAT_EQ(r.anim->GetState("run")->weight(), 1.0f);

    // The same layer fades out: halfway after one frame, stopped after two.
    r.anim->CrossFade("walk", 0.5f);
    w.step();
    // One frame is 0.25 s of a 0.5 s fade, so one weight has fallen to 0.5 while the other has
    // risen to 0.5.
    EXPECT_FLOAT_EQ(r.anim->GetState("run")->weight(), 0.5f);
    EXPECT_FLOAT_EQ(r.anim->GetState("walk")->weight(), 0.5f);
    w.step();
    EXPECT_FALSE(r.anim->IsPlaying("run"));
    // A time of 0 shows that the faded clip was really stopped, not just left running at weight 0.
    EXPECT_EQ(r.anim->GetState("run")->time(), 0.0f);
    EXPECT_FLOAT_EQ(r.anim->GetState("walk")->weight(), 1.0f);

    // A fade of 0 switches at once.
    r.anim->CrossFade("run", 0.0f);
    EXPECT_TRUE(r.anim->IsPlaying("run"));
    EXPECT_FALSE(r.anim->IsPlaying("walk"));
}

TEST(Animation, MissingClipsAndInactiveObjects) {
    TestWorld w;
    auto r = rig(w, {clipOf("idle", 1.0f, WrapMode::Loop, {event(0.0f, "Start")})});
    EXPECT_FALSE(r.anim->Play("nope"));
    EXPECT_EQ(r.anim->GetState("nope"), nullptr);
    // These calls must accept an unknown name without failing. Together with the lookups around
    // them, six calls for "nope" leave a single warning.
    r.anim->CrossFade("nope");
    r.anim->Stop("nope");
    r.anim->Rewind("nope");
    EXPECT_FALSE(r.anim->IsPlaying("nope"));
    EXPECT_EQ(w.log().ofLevel(LogLevel::Warning).size(), 1u) << "one log per name";

    r.object->setActive(false);
    // A Play refused on an inactive object is dropped, not kept for later: three steps bring no
    // event.
    EXPECT_FALSE(r.anim->Play("idle"));
    EXPECT_FALSE(r.anim->IsPlaying("idle"));
    w.step(3);
    EXPECT_TRUE(r.events->hits.empty());

    // A clip playing when its object is switched off stands still and fires nothing.
    r.object->setActive(true);
    r.anim->Play("idle");
    // The world has stepped before, so this frame already carries 0.25 s, and the clip moves from
    // 0 to 0.25 and fires its time-0 event.
    w.step();
    r.object->setActive(false);
    w.step(4);
    EXPECT_EQ(r.anim->GetState("idle")->time(), 0.25f);
    // Switching the object on again resumes from 0.25. A restart would give 0.25 after the next
    // step instead of 0.5, and would fire "Start" a second time.
    r.object->setActive(true);
    w.step();
    EXPECT_EQ(r.anim->GetState("idle")->time(), 0.5f);
    EXPECT_EQ(r.events->hits.size(), 1u);

    // A disabled component does not advance either.
    r.anim->setEnabled(false);
    w.step(2);
    EXPECT_EQ(r.anim->GetState("idle")->time(), 0.5f);
}

TEST(Animation, StopRewindAndPauseFireNoEvents) {
    TestWorld w;
    auto r = rig(w, {clipOf("walk", 1.0f, WrapMode::Loop, {event(0.0f, "Start"), event(0.5f, "Half")})});
    r.anim->Play("walk");
    w.step(2);  // 0, 0.25: "Start" once
    r.anim->Stop("walk");
    EXPECT_FALSE(r.anim->IsPlaying("walk"));
    EXPECT_EQ(r.anim->GetState("walk")->time(), 0.0f);
    w.step(4);
    EXPECT_EQ(r.events->hits.size(), 1u);

    // Play after Stop begins a new pass from 0, so "Start" is due again in the next advance.
    r.anim->Play("walk");
    w.step(2);  // 0.25, 0.5: "Start" again, then "Half"
    r.anim->Rewind("walk");
    // Rewind sets the time to 0 but leaves the clip playing, whereas Stop does both.
    EXPECT_TRUE(r.anim->IsPlaying("walk"));
    EXPECT_EQ(r.anim->GetState("walk")->time(), 0.0f);
    w.step();  // a rewound clip fires its time-0 event again
    EXPECT_EQ(r.events->timesOf("Start").size(), 3u);
    EXPECT_EQ(r.events->timesOf("Half").size(), 1u);

    // Time scale 0: frozen.
    w.world().setTimeScale(0.0f);
    const float t = r.anim->GetState("walk")->time();
    w.step(8);
    EXPECT_EQ(r.anim->GetState("walk")->time(), t);
    // Three "Start" and one "Half"; the eight frozen frames add nothing, although the clip still
    // counts as playing.
    EXPECT_EQ(r.events->hits.size(), 4u);
    w.world().setTimeScale(1.0f);

    // Without a name, Stop applies to the whole component, and isPlaying asks whether any clip is
    // left playing.
    r.anim->Stop();
    EXPECT_FALSE(r.anim->isPlaying());
}

TEST(Animation, AFaultInAnEventHandlerIsLoggedAsAnAnimationEvent) {
    TestWorld w;
    auto r = rig(w, {clipOf("clip", 1.0f, WrapMode::Once, {event(0.0f, "Start")})});
    r.events->react = [](const std::string&) { throw MissingReference("gone"); };
    r.anim->Play("clip");
    // The exception must not leave the step. It becomes a log entry naming the receiver's type,
    // the object and the exception's text.
    w.step();
    w.expectLog(LogLevel::Error, "Fault in animation event of ClipEvents on \"Rig\": gone");
    EXPECT_EQ(r.events->timesOf("Start").size(), 1u);
}

TEST(Animation, EventHandlersMayReplayStopOrSwitchClips) {
    TestWorld w;
    auto r = rig(w, {clipOf("appear", 0.5f, WrapMode::Once, {event(0.5f, "End")}),
                     clipOf("hide", 0.5f, WrapMode::Once)});
    // The handler of a clip's end event starts the next clip; it is playing afterwards.
    r.events->react = [&](const std::string&) { r.anim->Play("hide"); };
    r.anim->Play("appear");
    // The frames end at 0, 0.25 and 0.5 s, so "appear" reaches its end event in the third.
    w.step(3);
    EXPECT_EQ(r.events->timesOf("End").size(), 1u);
    EXPECT_FALSE(r.anim->IsPlaying("appear"));
    // Ending "appear" must not also stop the clip its handler has just started.
    EXPECT_TRUE(r.anim->IsPlaying("hide"));

    // Replaying the ended clip from its own end event restarts it.
    r.events->react = [&](const std::string&) { r.anim->Play("appear"); };
    r.anim->Play("appear");
    w.step(2);
    EXPECT_TRUE(r.anim->IsPlaying("appear"));
    // The time is 0 rather than 0.5: the replay from the handler survives the end of the old pass
    // and does not advance again in that step.
    EXPECT_EQ(r.anim->GetState("appear")->time(), 0.0f);

    // A handler that switches the object off ends the delivery of that advance.
    auto two = rig(w, {clipOf("x", 1.0f, WrapMode::Once, {event(0.25f, "Half"), event(0.25f, "End")})}, "Two");
    two.events->react = [&](const std::string&) { two.object->setActive(false); };
    two.anim->Play("x");
    w.step(2);
    ASSERT_EQ(two.events->hits.size(), 1u);
    EXPECT_EQ(two.events->hits[0].name, "Half");
}

TEST(Animation, EventArgumentsAndMissingReceivers) {
    TestWorld w;
    AnimationEvent counted = event(0.25f, "Count");
    // Selects which argument field is passed on; with "int" the handler receives intParameter,
    // here 7.
    counted.parameter = "int";
    counted.intParameter = 7;
    auto r = rig(w, {clipOf("a", 1.0f, WrapMode::Once, {counted, event(0.5f, "Nobody")})});
    r.anim->Play("a");
    // The third frame reaches 0.5 and fires "Nobody", which adds no hit and logs an error instead.
    w.step(3);
    ASSERT_EQ(r.events->hits.size(), 1u);
    EXPECT_EQ(r.events->hits[0].value, 7);
    w.expectLog(LogLevel::Error, "Message \"Nobody\" has no receiver on \"Rig\"");
}

TEST(Animation, StatesKeepTheirSettingsAndMixingTransforms) {
    TestWorld w;
    GameObject& body = w.make("Body");
    GameObject& spine = w.make("Spine", &body);
    GameObject& arm = w.make("Arm", &spine);
    GameObject& leg = w.make("Leg", &body);
    auto& anim = body.addComponent<Animation>();
    anim.wrapMode = WrapMode::Loop;
    anim.AddClip(clipOf("reload", 2.0f, WrapMode::Default));
    AnimationState* s = anim.GetState("reload");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->effectiveWrapMode(), WrapMode::Loop) << "Default follows the component";
    s->wrapMode = WrapMode::Once;
    // Playing 2 s of clip in 0.5 s needs a speed of 4.
    s->speed = 2.0f / 0.5f;
    s->layer = 2;
    // Mixing covers the transform and what lies below it: Arm is a child of Spine, while Leg hangs
    // from Body on another branch.
    s->AddMixingTransform(spine.transform());
    anim.SyncLayer(0);

    AnimationState* again = anim.GetState("reload");
    // GetState hands back the same object, so settings made through an earlier pointer stay in
    // force.
    EXPECT_EQ(again, s);
    EXPECT_EQ(again->effectiveWrapMode(), WrapMode::Once);
    EXPECT_FLOAT_EQ(again->speed, 4.0f);
    EXPECT_TRUE(s->affects(arm.transform()));
    EXPECT_FALSE(s->affects(leg.transform()));
    EXPECT_TRUE(anim.isLayerSynced(0));
    EXPECT_FALSE(anim.isLayerSynced(1));

    // Played at speed 4, the 2 s clip lasts 0.5 s.
    anim.Play("reload");
    // Two frames give 0.25 s, which is 1.0 s of clip time; the third brings it to 2.0, where Once
    // ends it.
    w.step(2);
    EXPECT_TRUE(anim.IsPlaying("reload"));
    w.step();
    EXPECT_FALSE(anim.IsPlaying("reload"));

    // Handles read empty once the component is gone.
    Ref<AnimationState> handle(s);
    destroy(&anim);
    w.step();
    EXPECT_FALSE(handle);
}

TEST(Animation, SceneDataPlaysAutomaticallyAndCopiesCarryClips) {
    TestWorld w;
    // In these nested braces a list of name and value pairs becomes an object, and one more pair
    // of braces around it makes an array. Dropping a level changes the shape of the data.
    json anim{{"type", "Animation"},
              {"clip", "idle"},
              {"wrapMode", "Loop"},
              {"clips",
               {{{"name", "idle"}, {"length", 2.0}},
                {{"name", "shot"},
                 {"length", 0.5},
                 {"wrapMode", "Once"},
                 {"events", {{{"time", 0.5}, {"function", "End"}}}}}}}};
    w.addScene("S", json{{"objects", {{{"name", "Hero"}, {"components", {anim}}},
                                      {{"name", "Later"}, {"active", false}, {"components", {anim}}}}}});
    ASSERT_TRUE(w.loadScene("S"));
    auto* hero = GameObject::find("Hero")->getComponent<Animation>();
    EXPECT_TRUE(hero->IsPlaying("idle"));
    // "idle" names no wrap mode and takes Loop from the component; "shot" keeps its own Once.
    EXPECT_EQ(hero->GetState("idle")->effectiveWrapMode(), WrapMode::Loop);
    EXPECT_EQ(hero->GetState("shot")->effectiveWrapMode(), WrapMode::Once);
    ASSERT_EQ(hero->GetState("shot")->clip().events.size(), 1u);

    GameObject* later = nullptr;
    // Walks the scene roots to reach "Later" while it is still inactive.
    for (GameObject* root : w.world().sceneRoots())
        if (root->name() == "Later") later = root;
    ASSERT_NE(later, nullptr);
    EXPECT_FALSE(later->getComponent<Animation>()->IsPlaying("idle"));
    later->setActive(true);
    EXPECT_TRUE(later->getComponent<Animation>()->IsPlaying("idle")) << "plays at its first activation";

    GameObject* copy = instantiate(GameObject::find("Hero"));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->getComponent<Animation>()->GetClipCount(), 2);
    // The copy plays its own "idle" straight after instantiate, before any step.
    EXPECT_TRUE(copy->getComponent<Animation>()->IsPlaying("idle"));
}

TEST(Animation, BadClipDataIsALoadError) {
    TestWorld w;
    auto scene = [](json clip) {
        return json{{"objects", {{{"name", "A"}, {"components", {{{"type", "Animation"}, {"clips", {clip}}}}}}}}};
    };
    // Each clip is paired with the word its error must contain. The last one also leaves out
    // length, yet the complaint has to be about parameter.
    const std::vector<std::pair<json, std::string>> cases{
        {{{"name", "x"}, {"length", 1}, {"wrapMode", "Sometimes"}}, "wrapMode"},
        {{{"name", "x"}, {"length", -1}}, "length"},
        {{{"name", "x"}, {"length", 1}, {"events", {{{"time", 0.5}}}}}, "function"},
        {{{"name", "x"}, {"events", {{{"time", 0}, {"function", "F"}, {"parameter", "double"}}}}}, "parameter"},
    };
    for (const auto& [clip, needle] : cases) {
        SCOPED_TRACE(needle);
        w.addScene("Bad", scene(clip));
        try {
            w.content().buildScene("Bad");
            // Reached only when buildScene returns normally. An exception of another type is not
            // caught here and fails the test as well.
            ADD_FAILURE() << "loaded";
        } catch (const LoadError& e) {
            EXPECT_NE(std::string(e.what()).find(needle), std::string::npos) << e.what();
            EXPECT_EQ(e.object(), "A");
        }
    }
}
