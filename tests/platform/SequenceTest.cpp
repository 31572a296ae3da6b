/*
 * Runs coroutine sequences and delayed calls against counted frames, with a host component that
 * writes "tag@frame" lines into a shared trace. Each case builds a fresh world, starts work before
 * the first frame or from the host's callbacks, steps the world and then checks which lines exist
 * and in what order. With the default step, frame 1 brings no time and later frames 0.25 s each,
 * so a time t is reached in frame 1 + t / 0.25. A sequence runs to its first wait inside the start
 * call, so one started before any step marks frame 0.
 */
#include <gtest/gtest.h>

#include "support/TestWorld.h"
#include "support/Trace.h"

using namespace platform;
using namespace testing_support;
using Lines = std::vector<std::string>;

namespace {

// A host whose sequences record "<tag>@<frame>" into the shared trace.
struct Host : Behaviour {
    PLATFORM_COMPONENT(Host, Behaviour)
public:
    // Names through which startSequence("Wait", ...) and invoke("F", ...) find a method.
    // Coroutines and the plain method F share the list; asking for a name that is not in it, as
    // with "Nope" below, ends in a logged error.
    static std::vector<Method> byName() {
        return {method("Wait", &Host::Wait), method("Shake", &Host::Shake), method("F", &Host::F)};
    }
    std::function<void(Host&)> onUpdate, onLate, onF;
    int fCalls = 0;

    void Update() override {
        // The callback runs before the line is written, so a sequence started from it puts "a@1"
        // ahead of "update@1".
        if (onUpdate) onUpdate(*this);
        trace().push_back("update@" + std::to_string(Time::frameCount()));
    }
    void LateUpdate() override {
        if (onLate) onLate(*this);
        trace().push_back("late@" + std::to_string(Time::frameCount()));
    }
    // Counts first and calls onF last, so a callback already finds its own call included in
    // fCalls. The case that asks again relies on this to stop after the second call.
    void F() {
        ++fCalls;
        trace().push_back("F@" + std::to_string(Time::frameCount()));
        if (onF) onF(*this);
    }
    Sequence Wait(float seconds) {
        mark("a");
        co_await wait_seconds(seconds);
        mark("b");
    }
    // Started before any frame, this resumes without a mark in frame 1 and writes "shake-end" in
    // frame 2. A host that goes away in between leaves only "shake".
    Sequence Shake() {
        mark("shake");
        co_await next_frame();
        co_await next_frame();
        mark("shake-end");
    }
    // Static, so free coroutines and lambdas without a host can write to the trace too.
    static void mark(const std::string& tag) { trace().push_back(tag + "@" + std::to_string(Time::frameCount())); }
};

bool has(const std::string& line) {
    return std::find(trace().begin(), trace().end(), line) != trace().end();
}

// Gives the position of the first match, or -1 when the line is absent. Lines are appended as
// things happen, so comparing two positions compares their order in time.
long indexOf(const std::string& line) {
    auto it = std::find(trace().begin(), trace().end(), line);
    return it == trace().end() ? -1 : it - trace().begin();
}

// Starts `make` from the host's update in the first frame; answers the first frame number.
struct SeqWorld : TestWorld {
    Host* host = nullptr;
    SeqWorld() { host = &make("H").addComponent<Host>(); }
    void startInFrame(std::function<Sequence()> make) {
        // `started` lives in the closure: the callback is entered in each frame, but `make` runs
        // only the first time. Holding `make` by value here also keeps the closure of a capturing
        // coroutine lambda alive while the host keeps this callback.
        host->onUpdate = [make, started = false](Host& h) mutable {
            if (started) return;
            started = true;
            h.startSequence(make());
        };
    }
};

}  // namespace

TEST(Sequence, ZeroWaitRunsToItsFirstWaitAndResumesNextFrameBeforeLate) {
    SeqWorld w;
    w.startInFrame([&] { return w.host->Wait(0); });
    w.step();  // frame 1: start (first wait inside the start call)
    EXPECT_TRUE(has("a@1"));
    EXPECT_FALSE(has("b@1"));
    w.step();
    EXPECT_TRUE(has("b@2"));
    EXPECT_LT(indexOf("update@2"), indexOf("b@2"));
    EXPECT_LT(indexOf("b@2"), indexOf("late@2"));
}

TEST(Sequence, WaitTable) {
    struct Case {
        const char* name;
        std::function<Sequence()> body;
        std::function<void(SeqWorld&)> during;  // called before each frame after the start
        int expectedFrame;
    };
    auto scaled = [](float t) -> Sequence {
        co_await wait_seconds(t);
        Host::mark("done");
    };
    auto real = [](float t) -> Sequence {
        co_await wait_real_seconds(t);
        Host::mark("done");
    };
    auto oneFrame = []() -> Sequence {
        co_await next_frame();
        Host::mark("done");
    };
    // Started in frame 1 at 0 s, a 1 s wait needs four frames of 0.25 s and ends in frame 5. In
    // the paused case frames 2 to 5 add no scaled time and frames 6 to 9 add 4 x 0.25 s, hence 9.
    // Real time goes on during the pause, hence 5 again.
    std::vector<Case> cases{
        {"scaled 1 s", [&] { return scaled(1); }, nullptr, 5},
        {"scaled 1 s, paused for 4 frames",
         [&] { return scaled(1); },
         [](SeqWorld& w) {
             if (w.world().frameCount() == 1) Time::setTimeScale(0);
             if (w.world().frameCount() == 5) Time::setTimeScale(1);
         },
         9},
        {"real 1 s while paused",
         [&] { return real(1); },
         [](SeqWorld& w) {
             if (w.world().frameCount() == 1) Time::setTimeScale(0);
         },
         5},
        {"one frame", [&] { return oneFrame(); }, nullptr, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SeqWorld w;
        w.startInFrame(c.body);
        // Ends at the first "done@" line or after 12 frames, so a wait that never finishes fails
        // the check below instead of looping on. A "done@" left in the trace by an earlier case
        // would end the loop before its first step.
        for (int f = 1; f <= 12 && !std::any_of(trace().begin(), trace().end(),
                                                 [](const std::string& l) { return l.rfind("done@", 0) == 0; });
             ++f) {
            if (c.during && f > 1) c.during(w);
            w.step();
            // In the first round the hook runs after the step, when the sequence has started and
            // the frame count is 1. The second round calls it with count 1 once more before
            // stepping, so a hook must bear being repeated.
            if (c.during && f == 1) c.during(w);
        }
        EXPECT_TRUE(has("done@" + std::to_string(c.expectedFrame)));
    }
}

TEST(Sequence, EndOfFrameResumesAfterLateAndBeforeDestruction) {
    SeqWorld w;
    GameObject& victim = w.make("Victim");
    victim.addComponent<Trace>().label = "v";
    w.startInFrame([&]() -> Sequence {
        // The destruction asked for during update is carried out later in the frame, after the
        // end-of-frame resumption; `victim` is used only before the wait.
        destroy(&victim);
        co_await end_of_frame();
        Host::mark("eof");
    });
    w.step();
    EXPECT_LT(indexOf("late@1"), indexOf("eof@1"));
    EXPECT_LT(indexOf("eof@1"), indexOf("Victim.v.destroy"));
}

TEST(Sequence, StartedInLateStepWithZeroWaitResumesNextFrame) {
    SeqWorld w;
    w.host->onLate = [started = false](Host& h) mutable {
        if (started) return;
        started = true;
        h.startSequence("Wait", 0.0f);
    };
    w.step();
    EXPECT_TRUE(has("a@1"));
    w.step();
    EXPECT_TRUE(has("b@2"));
}

TEST(Sequence, LifetimeTable) {
    {
        SCOPED_TRACE("deactivated host: ended for good");
        SeqWorld w;
        w.host->startSequence("Wait", 0.5f);
        w.host->gameObject().setActive(false);
        // Activating the object again must not revive the sequence. Its 0.5 s wait would have
        // ended in frame 3, which the five steps pass.
        w.host->gameObject().setActive(true);
        w.step(5);
        EXPECT_FALSE(has("b@3"));
        EXPECT_FALSE(w.host->isRunning("Wait"));
    }
    {
        SCOPED_TRACE("disabled host: keeps running");
        SeqWorld w;
        w.host->startSequence("Wait", 0.5f);
        w.host->setEnabled(false);
        w.step(3);
        EXPECT_TRUE(has("b@3"));
    }
    {
        SCOPED_TRACE("destroyed host: resumes in its last frame, then ends");
        SeqWorld w;
        Ref<Host> handle(w.host);
        w.host->startSequence("Shake");
        destroy(&w.host->gameObject());
        w.step(3);  // frame 1 still resumes it once; it is gone before its second resumption
        EXPECT_FALSE(has("shake-end@2"));
        EXPECT_FALSE(handle);
    }
    {
        SCOPED_TRACE("stop by name, several instances");
        SeqWorld w;
        w.host->startSequence("Wait", 1.0f);
        w.host->startSequence("Wait", 1.0f);
        w.host->startSequence("Shake");
        EXPECT_TRUE(w.host->isRunning("Wait"));
        // Stopping by name ends both "Wait" instances and leaves "Shake" alone. The six steps
        // reach 1.25 s, so a surviving 1 s wait would have written "b@5".
        w.host->stopSequence("Wait");
        EXPECT_FALSE(w.host->isRunning("Wait"));
        EXPECT_TRUE(w.host->isRunning("Shake"));
        w.step(6);
        EXPECT_EQ(std::count_if(trace().begin(), trace().end(), [](auto& l) { return l.rfind("b@", 0) == 0; }), 0);
        EXPECT_TRUE(has("shake-end@2"));
    }
    {
        SCOPED_TRACE("start on an inactive host is refused");
        SeqWorld w;
        w.host->gameObject().setActive(false);
        SequenceHandle h = w.host->startSequence("Wait", 1.0f);
        EXPECT_FALSE(h.valid());
        // The empty trace shows that the body was not even run up to its first wait.
        EXPECT_TRUE(trace().empty());
        w.expectLog(LogLevel::Error, "Cannot start sequence \"Wait\": \"H\" is inactive");
    }
}

TEST(Sequence, FaultAfterAWaitEndsOnlyThatSequence) {
    SeqWorld w;
    // The lambda is called on the spot and its closure dies with the statement, so it must not
    // capture anything that the body reads after the wait.
    w.host->startSequence([]() -> Sequence {
        co_await next_frame();
        throw MissingReference("gone");
    }());
    w.host->startSequence("Shake");
    w.step(3);
    w.expectLog(LogLevel::Error, "Fault in sequence of Host on \"H\": gone");
    EXPECT_TRUE(has("shake-end@2"));
}

Sequence child() {
    Host::mark("child");
    co_await next_frame();
    Host::mark("child-end");
}
Sequence parent() {
    // Awaiting the child runs it at once, inside the parent's start call, hence "child@0". When
    // the child ends, the parent goes on in the same frame, so nesting adds no frame of its own.
    co_await child();
    Host::mark("parent-end");
}

TEST(Sequence, NestedSequenceRunsInsideItsParent) {
    SeqWorld w;
    w.host->startSequence(parent());
    w.step(2);
    EXPECT_TRUE(has("child@0"));
    EXPECT_TRUE(has("child-end@1"));
    EXPECT_TRUE(has("parent-end@1"));
}

TEST(DelayedCall, Table) {
    {
        SCOPED_TRACE("runs once after its delay, before sequences");
        SeqWorld w;
        w.host->invoke("F", 1.0f);
        w.host->startSequence("Shake");
        w.step(6);
        EXPECT_EQ(w.host->fCalls, 1);
        EXPECT_TRUE(has("F@5")) << "frame 1 has no time, so 1 s is reached in frame 5";
    }
    {
        SCOPED_TRACE("cancelled");
        SeqWorld w;
        w.host->invoke("F", 1.0f);
        w.host->cancelInvoke("F");
        EXPECT_FALSE(w.host->isInvoking("F"));
        w.step(6);
        EXPECT_EQ(w.host->fCalls, 0);
    }
    {
        SCOPED_TRACE("object deactivated: still runs");
        SeqWorld w;
        w.host->invoke("F", 0.5f);
        w.host->gameObject().setActive(false);
        w.step(4);
        EXPECT_EQ(w.host->fCalls, 1);
    }
    {
        SCOPED_TRACE("component destroyed: never runs");
        SeqWorld w;
        w.host->invoke("F", 0.5f);
        destroy(w.host);
        w.step(4);
        EXPECT_FALSE(std::any_of(trace().begin(), trace().end(), [](auto& l) { return l.rfind("F@", 0) == 0; }));
    }
    {
        SCOPED_TRACE("several leaving in one frame: only theirs end");
        SeqWorld w;
        Host& onVictim = w.make("V").addComponent<Host>();
        Host& alone = w.make("A").addComponent<Host>();
        Host& survivor = w.make("S2").addComponent<Host>();
        // All four calls would fall due in frame 3, but three hosts leave before that: one with
        // its whole object, two as single components. The counts are taken from the trace because
        // the destroyed hosts can no longer be read.
        for (Host* h : {w.host, &onVictim, &alone, &survivor}) h->invoke("F", 0.5f);
        onVictim.startSequence("Shake");
        survivor.startSequence("Shake");
        Ref<Host> kept(&survivor);
        destroy(&onVictim.gameObject());
        destroy(&alone);
        destroy(w.host);
        w.step(4);
        ASSERT_TRUE(kept);
        EXPECT_EQ(kept->fCalls, 1);
        EXPECT_EQ(std::count_if(trace().begin(), trace().end(), [](auto& l) { return l.rfind("F@", 0) == 0; }), 1);
        EXPECT_EQ(std::count_if(trace().begin(), trace().end(), [](auto& l) { return l.rfind("shake-end@", 0) == 0; }), 1);
    }
    {
        SCOPED_TRACE("due together: by time, then by asking; one may cancel a later one or ask again");
        SeqWorld w;
        Host& later = w.make("L").addComponent<Host>();
        Host& sooner = w.make("E").addComponent<Host>();
        w.host->invoke("F", 0.5f);
        later.invoke("F", 0.5f);
        // 0.3 s lies between frame 2 (0.25 s) and frame 3 (0.5 s), so this call comes due together
        // with the other two. It still runs first, though asked last, because its time is earlier.
        sooner.invoke("F", 0.3f);
        sooner.onF = [&](Host&) { trace().push_back("E.F"); };
        later.onF = [&](Host&) { trace().push_back("L.F"); };
        // This host asked before `later` for the same 0.5 s, so it runs first and can still cancel
        // the other call. A new request with delay 0 waits for frame 4 instead of running again at
        // once; the fCalls check then ends the chain.
        w.host->onF = [&](Host& h) {
            trace().push_back("H.F");
            later.cancelInvoke("F");
            if (h.fCalls > 1) return;
            h.invoke("F", 0.0f);
            EXPECT_TRUE(h.isInvoking("F"));
        };
        w.step(3);  // frame 3 is at 0.5 s: all three are due
        EXPECT_EQ(traceOf("F"), (Lines{"E.F", "H.F"}));
        EXPECT_EQ(later.fCalls, 0);
        EXPECT_FALSE(later.isInvoking("F"));
        EXPECT_EQ(w.host->fCalls, 1);
        w.step();
        EXPECT_EQ(w.host->fCalls, 2) << "asked again from its own call: the next frame";
        EXPECT_FALSE(w.host->isInvoking("F"));
    }
    {
        SCOPED_TRACE("unknown method");
        SeqWorld w;
        w.host->invoke("Nope", 1.0f);
        w.expectLog(LogLevel::Error, "No method \"Nope\" on Host for a delayed call");
        EXPECT_FALSE(w.host->isInvoking("Nope"));
    }
    {
        SCOPED_TRACE("cancel at each enable: counted from the second enable");
        SeqWorld w;
        auto restart = [&] {
            w.host->cancelInvoke();
            w.host->invoke("F", 1.0f);
        };
        restart();
        w.step(2);  // frames 1, 2: 0.25 s passed
        // At 0.25 s the old request is dropped and a new one made, due at 0.25 + 1.0 = 1.25 s,
        // which is frame 6. Without the cancel a second call would come in frame 5.
        restart();
        w.step(6);
        EXPECT_EQ(w.host->fCalls, 1);
        EXPECT_TRUE(has("F@6"));
    }
}
