/*
 * Tests the base character by itself: finding the spine bone, the health ratio, the per-frame step
 * and removal, and also the plain BulletDamage record. TestCharacter opens up the protected health
 * and counts steps, while Clearer calls Clear() from inside a running frame, so that a test can
 * tell "still alive during the frame" from "gone after it".
 */
#include <gtest/gtest.h>

#include <cmath>

#include "combat/Character.h"
#include "platform/GameObject.h"
#include "platform/World.h"
#include "support/TestWorld.h"

using namespace testing_support;
using platform::LogLevel;

namespace {

// Overrides nothing but exposes the protected health and counts its per-frame steps.
class TestCharacter : public game::Character {
    PLATFORM_COMPONENT(TestCharacter, game::Character)
public:
    int steps = 0;
    bool UpdateStep() override {
        ++steps;
        // The count goes up before the base step runs, and the base's answer is passed on
        // unchanged.
        return Character::UpdateStep();
    }
    void setCurHP(float hp) { curHP = hp; }
    float currentHP() const { return curHP; }
};

// Clears its target from inside a frame and notes whether it is still there right after.
class Clearer : public platform::Behaviour {
    PLATFORM_COMPONENT(Clearer, platform::Behaviour)
public:
    platform::Ref<game::Character> target;
    bool aliveAfterClear = false;
    void Update() override {
        if (!target) return;
        target->Clear();
        aliveAfterClear = target.isSet();
        // Dropping the target makes this a one-time action; later frames return at the check
        // above.
        target.reset();
    }
};

// "Bip01/Bip01 Pelvis/Bip01 Spine/Bip01 Spine1" under `root`; answers the last bone.
platform::GameObject& addSpineChain(TestWorld& w, platform::GameObject& root) {
    platform::GameObject* at = &root;
    // Each new bone becomes the parent of the next, so the order of the names is the path from the
    // root.
    for (const char* bone : {"Bip01", "Bip01 Pelvis", "Bip01 Spine", "Bip01 Spine1"}) at = &w.make(bone, at);
    return *at;
}

}  // namespace

TEST(CharacterTest, SpineIsFoundOnceAndCached) {
    TestWorld w;
    auto& body = w.make("Soldier");
    auto& spine = addSpineChain(w, body);
    auto& c = body.addComponent<TestCharacter>();

    EXPECT_EQ(c.GetSpine(), &spine.transform());
    // A fresh lookup would now miss the renamed chain; the cached bone is answered without one.
    body.transform().find("Bip01")->gameObject().setName("Renamed");
    EXPECT_EQ(c.GetSpine(), &spine.transform());
    EXPECT_EQ(w.log().count(LogLevel::Error), 0u);
}

TEST(CharacterTest, MissingSpineIsLoggedOnEveryCallAndFoundOnceAdded) {
    TestWorld w;
    auto& body = w.make("Target");
    w.make("Bip01", &body);  // the chain stops short
    auto& c = body.addComponent<TestCharacter>();
    // The display name differs from the object's name on purpose: the error below has to quote
    // "Target", the object.
    c.name = "Display name";

    EXPECT_EQ(c.GetSpine(), nullptr);
    // Takes the entry out of the log, so the second call has to log again for the next check to
    // pass.
    w.expectLog(LogLevel::Error, "Target find spine error!");
    EXPECT_EQ(c.GetSpine(), nullptr);
    w.expectLog(LogLevel::Error, "Target find spine error!");

    platform::Transform* bip = body.transform().find("Bip01");
    platform::GameObject* at = &bip->gameObject();
    // Adds the three bones that were lacking. The lookup must succeed now, which shows that a
    // failed search is not remembered.
    for (const char* bone : {"Bip01 Pelvis", "Bip01 Spine", "Bip01 Spine1"}) at = &w.make(bone, at);
    EXPECT_EQ(c.GetSpine(), &at->transform());
}

TEST(CharacterTest, HealthRatio) {
    struct Row {
        bool setCur;
        float cur, hp, expected;
    };
    // A maximum of zero or less answers 0: 50 / 0 and 0 / 0 would not be finite, and 10 / -5 would
    // give -2. In the first row the current health is left at its initial value.
    for (const Row& r : {Row{false, 0, 100, 0.0f}, Row{true, 50, 100, 0.5f}, Row{true, 50, 0, 0.0f},
                         Row{true, 0, 0, 0.0f}, Row{true, 10, -5, 0.0f}}) {
        TestWorld w;
        auto& c = w.make("C").addComponent<TestCharacter>();
        c.HP = r.hp;
        if (r.setCur) c.setCurHP(r.cur);
        const float ratio = c.GetCurHpRatio();
        EXPECT_FALSE(std::isnan(ratio));
        EXPECT_FLOAT_EQ(ratio, r.expected) << "curHP " << r.cur << " HP " << r.hp;
    }
}

TEST(CharacterTest, BaseIgnoresHitsStepsEachFrameAndClearsAtTheEndOfTheFrame) {
    TestWorld w;
    auto& body = w.make("Dummy");
    auto& c = body.addComponent<TestCharacter>();
    c.HP = 100;
    c.setCurHP(100);

    // Both overloads are called with real damage, 40 as a head hit and then 500, and the base
    // takes neither off the 100.
    c.Attacked(game::BulletDamage("HandGun(Clone)", {0, 0, 5}, 40, {0, 1, 0}, true));
    c.Attacked(500.0f, "RGP(Clone)");
    EXPECT_FLOAT_EQ(c.currentHP(), 100.0f);
    EXPECT_FALSE(c.IsDead());

    w.step(2);
    EXPECT_EQ(c.steps, 2) << "the engine's per-frame call runs the most derived step";

    platform::Ref<platform::GameObject> ref(&body);
    auto& clearer = w.make("Clearer").addComponent<Clearer>();
    clearer.target = &c;
    // Clearer's Update runs within this step and stores what it saw, because afterwards the
    // character is already gone.
    w.step();
    EXPECT_TRUE(clearer.aliveAfterClear) << "still alive within the frame of the call";
    EXPECT_FALSE(ref.isSet()) << "gone after the end of that frame";
}

TEST(CharacterTest, BaseStepAnswersTrue) {
    TestWorld w;
    auto& c = w.make("C").addComponent<TestCharacter>();
    EXPECT_TRUE(c.UpdateStep());
}

TEST(BulletDamageTest, CarriesItsArgumentsInOrder) {
    // The two points hold different values, so swapping them in the constructor would show up.
    const game::BulletDamage bd("HandGun(Clone)", {1, 2, 3}, 24.0f, {4, 5, 6}, true);
    EXPECT_EQ(bd.gunName, "HandGun(Clone)");
    EXPECT_EQ(bd.birthPoint, platform::Vector3(1, 2, 3));
    EXPECT_FLOAT_EQ(bd.damage, 24.0f);
    EXPECT_EQ(bd.hitPoint, platform::Vector3(4, 5, 6));
    EXPECT_TRUE(bd.headShoot);
}
