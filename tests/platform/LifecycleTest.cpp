/*
 * Drives a TestWorld through scene loads, activation changes and single frames, and checks which
 * component steps run and in what order. Trace components append lines such as "A.a1.update" to
 * one shared list; trace() gives the whole list and traceOf() the lines of one step. The list
 * keeps growing, so tests clear it right before the action they examine. Small components defined
 * between the tests cover throwing steps, dead references and the choice of frame steps by class.
 */
#include <gtest/gtest.h>

#include "platform/ui/Label.h"
#include "support/TestWorld.h"
#include "support/Trace.h"

using namespace platform;
using namespace testing_support;
using nlohmann::json;
using Lines = std::vector<std::string>;

namespace {

// Priority and enabled are written only when they differ from the defaults, so the plain case also
// loads a component with those keys absent.
json traceComp(const std::string& label, int priority = 0, bool enabled = true) {
    json c{{"type", "Trace"}, {"label", label}};
    if (priority) c["priority"] = priority;
    if (!enabled) c["enabled"] = false;
    return c;
}

}  // namespace

TEST(Lifecycle, SceneLoadOrderAndFirstFrames) {
    TestWorld w;
    w.addScene("S", json{{"objects",
                          {{{"name", "A"}, {"components", {traceComp("a1"), traceComp("a2")}}},
                           {{"name", "B"}, {"active", false}, {"components", {traceComp("b1")}}},
                           {{"name", "C"}, {"components", {traceComp("c1", 0, false)}}},
                           {{"name", "L"}, {"components", {traceComp("P", -100)}}}}}});
    ASSERT_TRUE(w.loadScene("S"));
    // L comes last in the scene but its priority of -100 puts it first. Inactive B leaves no line
    // at all, while c1, disabled on an active object, is created without being enabled.
    EXPECT_EQ(trace(), (Lines{"L.P.create", "L.P.enable", "A.a1.create", "A.a1.enable", "A.a2.create",
                              "A.a2.enable", "C.c1.create"}));
    trace().clear();
    w.step();
    // Starts follow priority and all come before the first update. Update and late run in object
    // order instead, so L, first to start, is last here.
    EXPECT_EQ(trace(), (Lines{"L.P.start", "A.a1.start", "A.a2.start", "A.a1.update", "A.a2.update", "L.P.update",
                              "A.a1.late", "A.a2.late", "L.P.late"}));

    auto* c1 = GameObject::find("C")->getComponent<Trace>();
    auto* a1 = GameObject::find("A")->getComponent<Trace>();
    // Enables c1 from inside the running update pass. C comes after A, so a pass that picked up
    // changes as it went would still reach c1 in this frame.
    a1->onStep = [&](Trace&, const std::string& s) {
        if (s == "update") c1->setEnabled(true);
    };
    trace().clear();
    w.step();
    EXPECT_EQ(traceOf("enable"), Lines{"C.c1.enable"});
    EXPECT_TRUE(traceOf("update").size() == 3u) << "no c1.update in the frame it was enabled";
    a1->onStep = nullptr;

    trace().clear();
    w.step();
    EXPECT_EQ(traceOf("start"), Lines{"C.c1.start"});
    // c1 takes the place of its object, between A and L, rather than joining at the end.
    EXPECT_EQ(traceOf("update"), (Lines{"A.a1.update", "A.a2.update", "C.c1.update", "L.P.update"}));

    // An inactive object woken later: create and enable inside the call, start next frame.
    GameObject* b = nullptr;
    for (GameObject* r : w.world().sceneRoots())
        if (r->name() == "B") b = r;
    ASSERT_NE(b, nullptr);
    trace().clear();
    b->setActive(true);
    EXPECT_EQ(trace(), (Lines{"B.b1.create", "B.b1.enable"}));
    trace().clear();
    w.step();
    EXPECT_EQ(traceOf("start"), Lines{"B.b1.start"});
}

TEST(Lifecycle, ActivationTable) {
    TestWorld w;
    GameObject& o = w.make("O");
    o.addComponent<Trace>();
    trace().clear();

    o.setActive(true);
    EXPECT_TRUE(trace().empty()) << "unchanged state runs nothing";
    o.setActive(false);
    EXPECT_EQ(trace(), Lines{"O.t.disable"});
    trace().clear();
    o.setActive(true);
    EXPECT_EQ(trace(), Lines{"O.t.enable"}) << "no second create";

    // Child activated under an inactive parent: only its flag.
    GameObject& p = w.make("P", nullptr, false);
    // Both objects begin inactive, so the traces added to them are not created until P is
    // activated.
    GameObject& c = w.make("C", &p, false);
    p.addComponent<Trace>();
    c.addComponent<Trace>();
    trace().clear();
    c.setActive(true);
    EXPECT_TRUE(trace().empty());
    EXPECT_TRUE(c.activeSelf());
    EXPECT_FALSE(c.activeInHierarchy());
    // C's own flag was set earlier, so waking P brings C along, and the parent finishes create and
    // enable before the child begins.
    p.setActive(true);
    EXPECT_EQ(trace(), (Lines{"P.t.create", "P.t.enable", "C.t.create", "C.t.enable"}));

    // Recursive deactivation clears the children's own flags.
    trace().clear();
    p.setActiveRecursively(false);
    EXPECT_EQ(trace(), (Lines{"P.t.disable", "C.t.disable"}));
    trace().clear();
    p.setActive(true);
    // Had C kept its own flag, it would be enabled again here together with P.
    EXPECT_EQ(trace(), Lines{"P.t.enable"});
    EXPECT_FALSE(c.activeInHierarchy());
}

TEST(Lifecycle, DisabledComponentCreatesButStartsOnlyOnceEnabled) {
    TestWorld w;
    GameObject& o = w.make("O", nullptr, false);
    auto& t = o.addComponent<Trace>();
    // The object is still inactive, so the component is already disabled when its create step
    // becomes due.
    t.setEnabled(false);
    trace().clear();
    o.setActive(true);
    // Create depends on the object being active, not on the component being enabled; enable and
    // start wait for both.
    EXPECT_EQ(trace(), Lines{"O.t.create"});
    w.step(2);
    EXPECT_TRUE(traceOf("start").empty());
    t.setEnabled(true);
    w.step();
    EXPECT_EQ(traceOf("start"), Lines{"O.t.start"});
}

TEST(Lifecycle, CreateStepThatHidesItsParentWaitsForTheParent) {
    TestWorld w;
    GameObject& p = w.make("P", nullptr, false);
    GameObject& c = w.make("C", &p);
    auto& t = c.addComponent<Trace>();
    // Runs in the middle of p.setActive(true) and switches the parent off again before C's enable
    // step is due.
    t.onStep = [&](Trace&, const std::string& s) {
        if (s == "create") p.setActive(false);
    };
    trace().clear();
    p.setActive(true);
    // No enable, because the parent is already inactive, and no disable either, because enable
    // never ran.
    EXPECT_EQ(trace(), Lines{"C.t.create"});
    w.step();
    EXPECT_TRUE(traceOf("start").empty());
    t.onStep = nullptr;
    p.setActive(true);
    EXPECT_EQ(traceOf("enable"), Lines{"C.t.enable"});
    w.step();
    EXPECT_EQ(traceOf("start"), Lines{"C.t.start"});
}

namespace {
// Throws in the step named by `where`. `after` counts the steps that still run afterwards: enable
// after a failed create, updates after a failed start.
struct Thrower : Behaviour {
    PLATFORM_COMPONENT(Thrower, Behaviour)
public:
    std::string where;
    int after = 0;
    void Awake() override { maybe("create"); }
    void OnEnable() override { after += where == "create" ? 1 : 0; }
    void Start() override { maybe("start"); }
    void Update() override {
        // Counted before maybe() so that the count cannot depend on whether this step throws.
        if (where == "start") ++after;
        maybe("update");
    }
    void maybe(const std::string& step) {
        if (where == step) throw MissingReference("boom");
    }
};
}  // namespace

TEST(Lifecycle, FaultsAreLoggedAndTheFrameGoesOn) {
    TestWorld w;
    GameObject& o = w.make("O", nullptr, false);
    auto& creator = o.addComponent<Thrower>();
    creator.where = "create";
    auto& starter = o.addComponent<Thrower>();
    starter.where = "start";
    GameObject& other = w.make("Other");
    auto& updater = other.addComponent<Thrower>();
    updater.where = "update";
    auto& bystander = other.addComponent<Trace>();

    o.setActive(true);
    // expectLog takes the matching line out of the log, so several equal faults need as many
    // calls.
    w.expectLog(LogLevel::Error, "Fault in create of Thrower on \"O\": boom");
    EXPECT_EQ(creator.after, 1) << "enable still follows a faulting create";

    w.step(3);
    w.expectLog(LogLevel::Error, "Fault in start of Thrower on \"O\": boom");
    // The start fails in the first of three frames, and the update of that same frame already
    // counts: 1, 2, 3.
    EXPECT_EQ(starter.after, 3) << "start is not tried again and updates run from that frame";
    // One line per frame: a failing update neither disables the component nor is logged just once.
    for (int i = 0; i < 3; ++i) w.expectLog(LogLevel::Error, "Fault in update of Thrower on \"Other\": boom");
    // The bystander shares its object with the failing updater and still gets every update.
    EXPECT_EQ(bystander.updates, 3);
}

namespace {
// `reached` grows only if the line before it did not throw, so it tells a completed update from
// one cut short by a dead target.
struct User : Behaviour {
    PLATFORM_COMPONENT(User, Behaviour)
public:
    Ref<GameObject> target;
    int reached = 0;
    void Update() override {
        target->setName("x");
        ++reached;
    }
};

}  // namespace

TEST(Lifecycle, DeadHandleInUpdateSkipsOnlyThatStep) {
    TestWorld w;
    GameObject& victim = w.make("Victim");
    auto& user = w.make("U").addComponent<User>();
    auto& other = w.make("V").addComponent<Trace>();
    user.target = &victim;
    // Destruction takes effect at the end of the frame, so the next step still finds a live target
    // and the reference reads as empty only afterwards.
    destroy(&victim);
    w.step();
    EXPECT_EQ(user.reached, 1) << "alive until the end of the frame";
    EXPECT_FALSE(user.target);
    w.step();
    w.expectLog(LogLevel::Error, "Fault in update of User on \"U\": The object has been destroyed");
    EXPECT_EQ(user.reached, 1);
    // The object after the failing one was updated in both frames.
    EXPECT_EQ(other.updates, 2);
}

namespace {
// This class and LateOnly override one frame step each, so a pass that visits them for anything
// else shows up in frameSteps().
struct GuiOnly : Behaviour {
    PLATFORM_COMPONENT(GuiOnly, Behaviour)
public:
    void OnGUI() override { trace().push_back(name() + ".gui"); }
};
struct LateOnly : Behaviour {
    PLATFORM_COMPONENT(LateOnly, Behaviour)
public:
    void LateUpdate() override { trace().push_back(name() + ".late"); }
};
// Its steps come from its base.
struct TraceKind : Trace {
    PLATFORM_COMPONENT(TraceKind, Trace)
};
// Written without the macro: visited for every step, as a class that overrides them all.
struct Unmarked : Behaviour {
    void Update() override { trace().push_back(name() + ".unmarked"); }
};
}  // namespace

TEST(Lifecycle, TheFrameVisitsOnlyTheStepsAClassOverrides) {
    TestWorld w;
    // The components are built without an object or a world: the set of steps belongs to the
    // class. Trace counts as three of four because it leaves out the gui step.
    const struct {
        const char* what;
        std::unique_ptr<Component> component;
        unsigned steps;
    } cases[] = {
        {"a transform", std::make_unique<Transform>(), 0u},
        {"a behaviour", std::make_unique<Behaviour>(), 0u},
        {"a label", std::make_unique<ui::Label>(), 0u},
        {"gui only", std::make_unique<GuiOnly>(), kGuiStep},
        {"late only", std::make_unique<LateOnly>(), kLateUpdateStep},
        {"three of four", std::make_unique<Trace>(), kUpdateStep | kLateUpdateStep | kFixedUpdateStep},
        {"inherited", std::make_unique<TraceKind>(), kUpdateStep | kLateUpdateStep | kFixedUpdateStep},
        {"without the macro", std::make_unique<Unmarked>(), kEveryFrameStep},
    };
    for (const auto& c : cases) EXPECT_EQ(c.component->frameSteps(), c.steps) << c.what;

    // Objects in creation order, components in order, each pass only where it is overridden.
    GameObject& a = w.make("A");
    a.addComponent<GuiOnly>();
    a.addComponent<LateOnly>();
    GameObject& b = w.make("B");
    b.addComponent<Unmarked>();
    b.addComponent<TraceKind>();
    // An ordinary frame first gets the start steps out of the way, so the list checked below holds
    // frame steps alone.
    w.step();
    trace().clear();
    // 0.02 seconds of frame time makes one fixed step fall due.
    w.step(1, 0.02);
    // Each pass runs over all objects before the next pass begins: fixed, update, late, gui.
    // Unmarked is visited in all four but writes a line only in its update.
    EXPECT_EQ(trace(), (Lines{"B.t.fixed", "B.unmarked", "B.t.update", "A.late", "B.t.late", "A.gui"}));
}
