/*
 * Sends named messages to game objects and checks which component methods run, in what order, and
 * what gets logged. The small behaviours list their reachable methods in byName and push a line to
 * the shared trace when called, so a test clears the trace, sends, and compares the lines. A call
 * posted by name from another thread takes a different path: it waits in the world's scheduler
 * until the next step delivers it.
 */
#include <gtest/gtest.h>

#include <thread>

#include "support/TestWorld.h"
#include "support/Trace.h"

using namespace platform;
using namespace testing_support;
using Lines = std::vector<std::string>;

namespace {

struct X : Behaviour {
    PLATFORM_COMPONENT(X, Behaviour)
public:
    static std::vector<Method> byName() { return {method("Init", &X::Init)}; }
    // Runs inside Init after the trace line is pushed, so a test can destroy the target or throw
    // in the middle of a delivery and the call still shows in the trace.
    std::function<void()> hook;
    void Init() {
        trace().push_back("X.Init");
        if (hook) hook();
    }
};
struct Y : Behaviour {
    PLATFORM_COMPONENT(Y, Behaviour)
public:
    static std::vector<Method> byName() { return {method("Init", &Y::Init)}; }
    void Init() { trace().push_back("Y.Init"); }
};
struct Z : Behaviour {
    PLATFORM_COMPONENT(Z, Behaviour)
};
// Registers the name Init like X does, but with an int parameter, so a send without an argument
// must pass it by.
struct Timer : Behaviour {
    PLATFORM_COMPONENT(Timer, Behaviour)
public:
    static std::vector<Method> byName() { return {method("Init", &Timer::Init)}; }
    void Init(int) { trace().push_back("Timer.Init"); }
};
struct Explosive : Behaviour {
    PLATFORM_COMPONENT(Explosive, Behaviour)
public:
    static std::vector<Method> byName() { return {method("Attacked", &Explosive::Attacked)}; }
    virtual void Attacked(float) { trace().push_back("Explosive.Attacked"); }
};
// Has no byName of its own. The inherited table holds &Explosive::Attacked, and calling a virtual
// method through a member pointer runs the override, so one entry yields one call.
struct ExplosiveCar : Explosive {
    PLATFORM_COMPONENT(ExplosiveCar, Explosive)
public:
    void Attacked(float) override { trace().push_back("ExplosiveCar.Attacked"); }
};
struct Soldier : Behaviour {
    PLATFORM_COMPONENT(Soldier, Behaviour)
public:
    static std::vector<Method> byName() { return {method("Attacked", &Soldier::Attacked)}; }
    void Attacked(GameObject*) { trace().push_back("Soldier.Attacked"); }
};


}  // namespace

TEST(Message, DeliveryTable) {
    struct Case {
        const char* name;
        std::function<void(TestWorld&, GameObject&)> setup;
        std::string message;
        Arg arg;
        bool require;
        Lines called;
        // True when the send must log a missing receiver. That takes both require set and an
        // active target: the inactive row requires a receiver, reaches none and still logs
        // nothing.
        bool missingLogged;
    };
    const std::vector<Case> cases{
        {"two receivers in component order",
         [](TestWorld&, GameObject& p) {
             p.addComponent<X>();
             p.addComponent<Y>();
             p.addComponent<Z>();
         },
         "Init", {}, true, {"X.Init", "Y.Init"}, false},
        {"disabled receiver is called",
         [](TestWorld&, GameObject& p) { p.addComponent<X>().setEnabled(false); }, "Init", {}, true, {"X.Init"}, false},
        {"receiver only on a child",
         [](TestWorld& w, GameObject& p) { w.make("child", &p).addComponent<X>(); }, "Init", {}, true, {}, true},
        {"no receiver, none required",
         [](TestWorld&, GameObject&) {}, "Attacked", Arg(5.0f), false, {}, false},
        {"inactive target", [](TestWorld&, GameObject& p) {
             p.addComponent<X>();
             p.setActive(false);
         },
         "Init", {}, true, {}, false},
        {"arity: no-argument Init never reaches Init(int)",
         [](TestWorld&, GameObject& p) {
             p.addComponent<X>();
             p.addComponent<Timer>();
         },
         "Init", {}, true, {"X.Init"}, false},
        {"only Init(int)", [](TestWorld&, GameObject& p) { p.addComponent<Timer>(); }, "Init", {}, true, {}, true},
        {"argument type picks the overload",
         [](TestWorld&, GameObject& p) {
             p.addComponent<Explosive>();
             p.addComponent<Soldier>();
         },
         "Attacked", Arg(5.0f), true, {"Explosive.Attacked"}, false},
        {"override called once", [](TestWorld&, GameObject& p) { p.addComponent<ExplosiveCar>(); }, "Attacked",
         Arg(5.0f), true, {"ExplosiveCar.Attacked"}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestWorld w;
        GameObject& p = w.make("P");
        c.setup(w, p);
        // Drops whatever setup traced, so the comparison sees the send alone.
        trace().clear();
        p.sendMessage(c.message, c.arg, c.require);
        EXPECT_EQ(trace(), c.called);
        // Must come before the emptiness check below, which fails on a log line nobody expected.
        if (c.missingLogged) w.expectLog(LogLevel::Error, "Message \"" + c.message + "\" has no receiver on \"P\"");
        EXPECT_TRUE(w.log().lines().empty());
    }
}

TEST(Message, ReceiverThatDestroysTheTargetDoesNotStopTheOthers) {
    TestWorld w;
    GameObject& p = w.make("P");
    Ref<GameObject> handle(&p);
    // The destroy is requested while the message is still being delivered. The object lives until
    // the next step, so Y is still reached and the handle turns false only after w.step().
    p.addComponent<X>().hook = [&] { destroy(&p); };
    p.addComponent<Y>();
    trace().clear();
    p.sendMessage("Init");
    EXPECT_EQ(trace(), (Lines{"X.Init", "Y.Init"}));
    EXPECT_TRUE(handle);
    w.step();
    EXPECT_FALSE(handle);
}

TEST(Message, AFaultInOneReceiverStillCallsTheNext) {
    TestWorld w;
    GameObject& p = w.make("P");
    // The exception is caught around the single receiver: it becomes an error line naming X and
    // "P", and delivery goes on to Y.
    p.addComponent<X>().hook = [] { throw MissingReference("none"); };
    p.addComponent<Y>();
    trace().clear();
    p.sendMessage("Init");
    EXPECT_EQ(trace(), (Lines{"X.Init", "Y.Init"}));
    w.expectLog(LogLevel::Error, "Fault in message of X on \"P\": none");
}

namespace {
struct Tracking : Behaviour {
    PLATFORM_COMPONENT(Tracking, Behaviour)
public:
    static std::vector<Method> byName() { return {method("SetResult", &Tracking::SetResult)}; }
    std::string result;
    void SetResult(const std::string& r) { result = r; }
};
}  // namespace

TEST(Message, PostedCallsByNameArriveInTheNextFrame) {
    TestWorld w;
    auto& t = w.make("iOSTracking").addComponent<Tracking>();
    // Joining first means the call is already posted when result is checked, so the empty result
    // shows that posting does not run the method itself. It runs on the thread that steps the
    // world.
    std::thread([&] { w.world().scheduler().postCallByName("iOSTracking", "SetResult", "3"); }).join();
    EXPECT_EQ(t.result, "");
    w.step();
    EXPECT_EQ(t.result, "3");
}
