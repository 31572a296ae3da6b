/*
 * Hits barrels and cars and checks what they do to themselves, to their neighbours and to the hub.
 * An explosion runs inside Attacked: the prop leaves the hub's list, then its blast goes through
 * the hub and may set off other listed props. The recording hub keeps that order for comparison.
 * The destruction counters are static and outlive a test, so tests compare them with a value read
 * beforehand.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "combat/ExplosiveFixture.h"
#include "core/UIDatabaseScript.h"
#include "level/MessageCenter.h"
#include "platform/Text.h"
#include "support/RecordingHub.h"

using namespace explosive_test;
using game::Explosive;
using game::ExplosiveCar;
using game::MessageCenter;
using game::UIDatabaseScript;

namespace {

// The real hub, with its unlisting and blasts recorded as they happen.
const testing_support::HubRoles kPropHubRoles{.watch = {"RemoveExplo", "PlayerGrenadeAttack"}};

// The unlistings by name and the blasts by their x, in order.
std::vector<std::string> blasts(const testing_support::RecordingHub& hub) {
    std::vector<std::string> out;
    // A blast is told apart by its x, so props in one test need different x positions; B at 1.5
    // gives "Blast at 1.5".
    for (const auto& c : hub.log())
        out.push_back(c.name == "PlayerGrenadeAttack" ? "Blast at " + platform::floatToText(c.arg<Vector3>(0).x)
                                                      : c.text);
    return out;
}

int listed(const MessageCenter& hub, const Explosive* x) {
    // Counts the entries instead of looking for one, so a prop listed twice shows up as 2.
    return static_cast<int>(std::ranges::count(hub.explos, platform::Ref<Explosive>(const_cast<Explosive*>(x))));
}

struct Props : PropWorld {
    // As a member of the derived struct the hub is built after the world and destroyed before it.
    testing_support::RecordingHub hub{kPropHubRoles};
};

TEST(ExplosiveTest, ABarrelSetsOffItsNeighbourOnceAndAThirdBlastFindsNothing) {
    Props p;
    Explosive& a = p.prop<Explosive>("A", {0, 0.5f, 0});
    Explosive& b = p.prop<Explosive>("B", {1.5f, 0.5f, 0});
    b.explosionPrefab = nullptr;  // a prop without an effect still explodes
    p.w.step();
    ASSERT_EQ(p.hub.explos.size(), 2u);
    const int barrels = UIDatabaseScript::GetBarrelExploedNum();

    // No frame passes before the checks, so the whole chain has to finish inside this call. A is
    // unlisted before its blast, which therefore cannot find A again and reaches just B.
    a.Attacked(10.0f);
    EXPECT_EQ(blasts(p.hub), (std::vector<std::string>{"RemoveExplo(A)", "Blast at 0", "RemoveExplo(B)", "Blast at 1.5"}));
    EXPECT_EQ(UIDatabaseScript::GetBarrelExploedNum(), barrels + 2);
    for (Explosive* x : {&a, &b}) {
        EXPECT_TRUE(x->Exploded());
        EXPECT_TRUE(Props::hidden(*x));
        EXPECT_FALSE(Props::solid(*x));
    }
    // One effect for two explosions, because B has no prefab.
    EXPECT_EQ(p.count("Boom(Clone)"), 1);
    EXPECT_TRUE(p.hub.explos.empty());

    p.hub.PlayerGrenadeAttack({0, 0.5f, 0}, 5.0f, 10.0f, "");
    a.gameObject().sendMessage("Attacked", platform::Arg(5.0f));  // as a bullet reaches it
    // The first hit took 10 of 10. The blast found an empty list and took nothing, and the message
    // took 5, which leaves -5. Damage still counts after the explosion but does not set off
    // another.
    EXPECT_FLOAT_EQ(a.CurHP(), -5.0f);
    EXPECT_EQ(UIDatabaseScript::GetBarrelExploedNum(), barrels + 2);
    EXPECT_EQ(p.count("Boom(Clone)"), 1);
}

TEST(ExplosiveTest, AHitTintsForItsTime) {
    Props p;
    Explosive& a = p.prop<Explosive>("A", {0, 0.5f, 0});
    p.w.step();
    a.Attacked(1.0f);
    EXPECT_EQ(Props::color(a), kRed);
    // With frames of 0.25 s the tint is still there at 1.0 s and gone at 1.25 s.
    p.w.step(4);  // 1.0 s
    EXPECT_EQ(Props::color(a), kRed);
    p.w.step();
    EXPECT_EQ(Props::color(a), kGrey);
    EXPECT_FLOAT_EQ(a.CurHP(), 9.0f);
}

TEST(ExplosiveTest, ResetMakesABarrelWholeAndListsItOnce) {
    Props p;
    Explosive& a = p.prop<Explosive>("A", {0, 0.5f, 0});
    p.w.step();
    // Leaves HP at -10, so Reset has to restore the full 10 and not add to what is left.
    a.Attacked(20.0f);
    p.hub.ClearBattle();
    a.Reset();
    EXPECT_TRUE(Props::shown(a));
    EXPECT_TRUE(Props::solid(a));
    EXPECT_FALSE(a.Exploded());
    EXPECT_FLOAT_EQ(a.CurHP(), 10.0f);
    EXPECT_EQ(Props::color(a), kGrey);
    // The explosion took the barrel off the list, so Reset itself has to put it back, and just
    // once.
    EXPECT_EQ(listed(p.hub, &a), 1);
}

TEST(ExplosiveCarTest, BurnsVisibleAndSolidAndResetsItsLook) {
    // Reset has to work both with the explosion effect still in the scene and with the effect
    // already gone.
    for (bool effectGone : {false, true}) {
        SCOPED_TRACE(effectGone);
        Props p;
        ExplosiveCar& car = p.prop<ExplosiveCar>("Car", {0, 0.5f, 0});
        car.explosived = &p.material("Burnt", {0.1f, 0.1f, 0.1f, 1.0f});
        p.w.step();
        const int cars = UIDatabaseScript::GetCarDestroyedNum();

        car.Attacked(10.0f);
        EXPECT_TRUE(car.Exploded());
        EXPECT_TRUE(Props::shown(car));
        EXPECT_TRUE(Props::solid(car));
        EXPECT_EQ(Props::renderer(car).sharedMaterial(), car.explosived.get());
        EXPECT_EQ(UIDatabaseScript::GetCarDestroyedNum(), cars + 1);
        ASSERT_NE(car.explo.get(), nullptr);
        car.Attacked(10.0f);  // a burnt car explodes no more
        EXPECT_EQ(UIDatabaseScript::GetCarDestroyedNum(), cars + 1);

        if (effectGone) {
            platform::destroy(car.explo.get());
            // The frame carries out the destruction, so that Reset meets a reference to an object
            // that no longer exists.
            p.w.step();
        }
        p.hub.ClearBattle();
        car.Reset();
        p.w.step();
        EXPECT_EQ(Props::renderer(car).sharedMaterial(), car.orginMat.get());
        EXPECT_EQ(Props::color(car), kGrey);
        // In the first pass the effect was still alive, so Reset must have removed it.
        EXPECT_EQ(p.count("Boom(Clone)"), 0);
        EXPECT_FALSE(car.Exploded());
        EXPECT_FLOAT_EQ(car.CurHP(), 10.0f);
        EXPECT_EQ(listed(p.hub, &car), 1);
    }
}

}  // namespace
