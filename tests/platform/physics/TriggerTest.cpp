/*
 * Checks which trigger callbacks arrive, in what order and on which fixed step, by moving a
 * character controller or a rigid sphere into and out of a trigger box. The probes on these
 * objects write to one shared list, so the order of lines across objects is part of what is
 * checked. A test moves or switches something, steps the world, then drains the list with take()
 * and compares the text. The list outlives a scene, so the scene's constructor empties it before
 * the test body starts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Time.h"
#include "platform/World.h"
#include "platform/physics/Physics.h"
#include "support/PhysicsFixture.h"
#include "support/TestWorld.h"

using namespace platform;
using namespace testing_support;

namespace {

std::vector<std::string> events;

// Writes "<label> enter|stay|exit <other object>" for every trigger callback it receives.
class TriggerProbe : public Behaviour {
    PLATFORM_COMPONENT(TriggerProbe, Behaviour)
public:
    std::string label;
    // Adds up the delta time read inside the stay callbacks, which shows what the clock gives
    // within a fixed step.
    float stayTime = 0.0f;
    void OnTriggerEnter(Collider& c) override { events.push_back(label + " enter " + c.gameObject().name()); }
    void OnTriggerStay(Collider& c) override {
        stayTime += Time::deltaTime();
        events.push_back(label + " stay " + c.gameObject().name());
    }
    void OnTriggerExit(Collider& c) override { events.push_back(label + " exit " + c.gameObject().name()); }
};

// Each call adds one more probe, so calling it twice on an object gives two handlers told apart by
// their labels.
TriggerProbe& probe(GameObject& o, const std::string& label) {
    auto& p = o.addComponent<TriggerProbe>();
    p.label = label;
    return p;
}

// The player starts at z 0 and the zone sits at z 10, so move({0, 0, 9}) puts the player inside
// and the opposite move takes it out again.
struct TriggerScene {
    TestWorld w;
    CharacterController* player = nullptr;
    BoxCollider* zone = nullptr;

    TriggerScene() {
        events.clear();
        // The frame length equals the fixed step, so a plain step() holds one fixed step and
        // events can be counted per frame.
        w.frameLength = 0.02;
        Time::setFixedDeltaTime(0.02f);
        addGround(w);
        zone = &addBox(w, "Zone", {0, 1, 10}, {4, 2, 4}, {"Ignore Raycast", "", true});
        probe(zone->gameObject(), "zone");
        player = &addController(w, "Player", {0, 0, 0});
        probe(player->gameObject(), "player");
        w.step(2);
        events.clear();
    }
    // Returns the events since the last call and leaves the list empty, so consecutive checks
    // don't see each other's lines.
    std::vector<std::string> take() { return std::exchange(events, {}); }
};

using Events = std::vector<std::string>;

}  // namespace

TEST(PhysicsTriggers, EnterStayExitOnePerFixedStep) {
    TriggerScene s;
    s.player->move({0, 0, 9});  // into the zone
    s.w.step();
    EXPECT_EQ(s.take(), (Events{"zone enter Player", "player enter Zone"}));
    s.w.step(3);
    EXPECT_EQ(s.take(), (Events{"zone stay Player", "player stay Zone", "zone stay Player", "player stay Zone",
                                "zone stay Player", "player stay Zone"}));
    s.player->move({0, 0, -9});
    // Two steps but one exit pair: the exit is sent once and no stay comes with it.
    s.w.step(2);
    EXPECT_EQ(s.take(), (Events{"zone exit Player", "player exit Zone"}));
}

TEST(PhysicsTriggers, FixedStepsFollowScaledTime) {
    TriggerScene s;
    s.player->move({0, 0, 9});
    s.w.step();
    s.take();
    auto* zone = s.zone->gameObject().getComponent<TriggerProbe>();
    zone->stayTime = 0.0f;
    // A frame of 0.04 s holds two steps, and the frame time inside them reads the step.
    s.w.step(1, 0.04);
    // Two steps times two probes, the zone's and the player's.
    EXPECT_EQ(s.take().size(), 4u);
    // Two stays of 0.02 each. If the clock gave the whole frame inside a step, the sum would be
    // 0.08.
    EXPECT_FLOAT_EQ(zone->stayTime, 0.04f);
    // Paused: no steps, no callbacks; the step length still reads 0.02.
    Time::setTimeScale(0.0f);
    s.w.step(10);
    EXPECT_TRUE(s.take().empty());
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.02f);
    Time::setTimeScale(1.0f);
    s.w.step(2);
    EXPECT_FALSE(s.take().empty());
}

namespace {
class UpdateProbe : public Behaviour {
    PLATFORM_COMPONENT(UpdateProbe, Behaviour)
public:
    void Update() override { events.push_back("update"); }
};
}  // namespace

TEST(PhysicsTriggers, DisabledHandlersReceiveAndTheFixedStepRunsBeforeUpdates) {
    TriggerScene s;
    probe(s.zone->gameObject(), "zone disabled").setEnabled(false);
    // Added before the step that is drained, so the one "update" expected below comes from the
    // entering frame alone.
    s.player->gameObject().addComponent<UpdateProbe>();
    s.w.step();
    s.take();
    s.player->move({0, 0, 9});
    s.w.step();
    EXPECT_EQ(s.take(), (Events{"zone enter Player", "zone disabled enter Player", "player enter Zone", "update"}));
}

TEST(PhysicsTriggers, SwitchedOffOrDestroyedSendsNoExit) {
    struct Case {
        const char* what;
        // Lambdas without captures convert to these plain function pointers; each works on the
        // scene passed to it.
        void (*switchOff)(TriggerScene&);
        void (*switchOn)(TriggerScene&);  // null: gone for good
    };
    const Case cases[] = {
        {"collider disabled", [](TriggerScene& s) { s.zone->setEnabled(false); },
         [](TriggerScene& s) { s.zone->setEnabled(true); }},
        {"trigger object deactivated", [](TriggerScene& s) { s.zone->gameObject().setActive(false); },
         [](TriggerScene& s) { s.zone->gameObject().setActive(true); }},
        {"controller disabled", [](TriggerScene& s) { s.player->setEnabled(false); },
         [](TriggerScene& s) { s.player->setEnabled(true); }},
        // Still seen by the fixed steps of the frame it was destroyed in, then gone without an exit.
        {"trigger object destroyed", [](TriggerScene& s) { platform::destroy(&s.zone->gameObject()); }, nullptr},
    };
    for (const Case& c : cases) {
        TriggerScene s;
        s.player->move({0, 0, 9});
        s.w.step();
        s.take();
        c.switchOff(s);
        s.w.step(3);
        const Events after = s.take();
        // The destroyed zone may still send stays in its last frame, so only exits are ruled out
        // for every case. Silence is demanded just where the switch can be undone.
        for (const auto& e : after) EXPECT_EQ(e.find("exit"), std::string::npos) << c.what << ": " << e;
        if (c.switchOn) {
            EXPECT_TRUE(after.empty()) << c.what;
            c.switchOn(s);
            // The player never left, yet it enters anew: switching off forgets the overlap.
            s.w.step();
            EXPECT_EQ(s.take(), (Events{"zone enter Player", "player enter Zone"})) << c.what << ": enters again";
        }
    }
}

TEST(PhysicsTriggers, DestroyedTriggerStillOverlapsUntilTheEndOfTheFrame) {
    TriggerScene s;
    s.player->move({0, 0, 9});
    s.w.step();
    s.take();
    // Destroyed before the frame's fixed steps: they still see it.
    platform::destroy(&s.zone->gameObject());
    s.w.step();
    EXPECT_EQ(s.take(), (Events{"zone stay Player", "player stay Zone"}));
    s.w.step();
    EXPECT_TRUE(s.take().empty());
}

TEST(PhysicsTriggers, HandlersRunInComponentAndTriggerCreationOrder) {
    TriggerScene s;
    probe(s.zone->gameObject(), "zone second");
    // Same place as the first zone but larger, so one move enters both in the same step.
    auto& later = addBox(s.w, "LaterZone", {0, 1, 10}, {6, 2, 6}, {"Ignore Raycast", "", true});
    probe(later.gameObject(), "later");
    // Static scenery overlapping a trigger raises nothing.
    addBox(s.w, "Crate", {0, 0.5f, 10}, {1, 1, 1});
    s.w.step();
    EXPECT_TRUE(s.take().empty());
    s.player->move({0, 0, 9});
    s.w.step();
    // Triggers go in creation order. Within one, its own probes come first, in the order they were
    // added, then the player's.
    EXPECT_EQ(s.take(), (Events{"zone enter Player", "zone second enter Player", "player enter Zone",
                                "later enter Player", "player enter LaterZone"}));
    // Deactivating the trigger's object while the player is inside sends no exit.
    s.zone->gameObject().setActive(false);
    s.w.step();
    EXPECT_EQ(s.take(), (Events{"later stay Player", "player stay LaterZone"}));
}

TEST(PhysicsTriggers, KinematicBodiesRaiseTriggers) {
    TriggerScene s;
    auto& rocket = addSphere(s.w, "Rocket", {10, 1, 10}, 0.3f);
    rocket.gameObject().addComponent<Rigidbody>();
    s.w.step();
    EXPECT_TRUE(s.take().empty());
    rocket.transform().setPosition({1, 1, 10});
    s.w.step();
    // A single line, because the rocket carries no probe and the player is still outside.
    EXPECT_EQ(s.take(), (Events{"zone enter Rocket"}));
}
