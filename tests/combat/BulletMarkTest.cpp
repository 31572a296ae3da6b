/*
 * Tests the registry that keeps bullet marks from flickering against each other and from piling
 * up, and the components that create or remove marks. Adding a mark drops lost ones, replaces a
 * covered one, enforces the limit and returns a push distance above the marks it overlaps. Marks
 * and push distances sit in two parallel lists, so each removal must take the same entry from
 * both. The manager appears on the first add unless the scene already has one, and it does not
 * outlive its scene.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "combat/BulletMarkManager.h"
#include "combat/BulletMarks.h"
#include "platform/Content.h"
#include "platform/Random.h"
#include "platform/render/DecalProjector.h"
#include "support/TestWorld.h"

using game::BulletMarkManager;
using game::BulletMarks;
using platform::GameObject;
using platform::Ref;
using platform::Vector3;

namespace {

struct Marks {
    testing_support::TestWorld w;

    Marks() {
        w.addTemplates({{"Hole", nlohmann::json{{"name", "Hole"}, {"components", nlohmann::json::array({{{"type", "Texture"}}})}}}});
        // Uses up the world's first frame, which has no time, so that later steps count in full.
        w.step();
    }

    GameObject& mark(const Vector3& at, GameObject* parent = nullptr) {
        GameObject& o = w.make("Mark", parent);
        o.transform().setPosition(at);
        return o;
    }
    float add(const Vector3& at) { return BulletMarkManager::Add(&mark(at)); }
    // Destruction is carried out later than it is requested, so a mark counts as gone as soon as
    // the request is made. That lets the tests check a removal without another step.
    static bool alive(const Ref<GameObject>& o) { return o.get() && !o->destroyRequested(); }
    static BulletMarkManager& manager() { return *BulletMarkManager::Instance(); }

    // A rocket mark with a projector, and textures unless `bare`.
    BulletMarks& rocketMark(bool bare) {
        GameObject& o = w.make("RocketMark");
        o.addComponent<platform::DecalProjector>();
        auto& m = o.addComponent<BulletMarks>();
        // A mark with an empty texture list is the case in which no decal can be built.
        if (!bare) m.generic = {w.content().findTemplate("Hole")->getComponent<platform::Texture>()};
        return m;
    }
};

TEST(BulletMarkManagerTest, PushDistancesRiseAboveTheMarksANewOneOverlaps) {
    Marks m;
    // A mark that overlaps nothing gets 0.0006, and each layer adds 0.0005. The third lies between
    // the first two and overlaps both, so it goes above the higher one: 0.0011 + 0.0005 = 0.0016.
    // The fourth is clear of them all and starts again at 0.0006.
    EXPECT_NEAR(m.add({0, 0, 0}), 0.0006f, 1e-6f);
    EXPECT_NEAR(m.add({1, 0, 0}), 0.0011f, 1e-6f);
    EXPECT_NEAR(m.add({0.5f, 0, 0}), 0.0016f, 1e-6f);
    EXPECT_NEAR(m.add({5, 0, 0}), 0.0006f, 1e-6f);
    GameObject* manager = GameObject::find("BulletMarkManager");
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(Marks::manager().maxMarks, 10);
    EXPECT_EQ(Marks::manager().marks.size(), 4u);
}

TEST(BulletMarkManagerTest, ACoveredMarkIsReplaced) {
    Marks m;
    GameObject& first = m.mark({0, 0, 0});
    const Ref<GameObject> old(&first);
    BulletMarkManager::Add(&first);
    // The covered mark must be gone before the push is worked out; otherwise the new one would get
    // 0.0011.
    EXPECT_NEAR(m.add({0.1f, 0, 0}), 0.0006f, 1e-6f);
    EXPECT_FALSE(Marks::alive(old));
    EXPECT_EQ(Marks::manager().marks.size(), 1u);
    EXPECT_EQ(Marks::manager().pushDistances.size(), 1u);
}

TEST(BulletMarkManagerTest, TheEleventhMarkRemovesTheFirst) {
    Marks m;
    std::vector<Ref<GameObject>> made;
    for (int i = 0; i < 11; ++i) {
        // Marks 10 units apart neither overlap nor cover each other, so the limit of 10 is the
        // sole reason for a removal.
        made.emplace_back(&m.mark({10.0f * static_cast<float>(i), 0, 0}));
        BulletMarkManager::Add(made.back().get());
    }
    EXPECT_FALSE(Marks::alive(made[0]));
    EXPECT_TRUE(Marks::alive(made[1]));
    EXPECT_EQ(Marks::manager().marks.size(), 10u);
    EXPECT_EQ(Marks::manager().pushDistances.size(), 10u);
}

TEST(BulletMarkManagerTest, ASceneManagerWithNoRoomStillKeepsOne) {
    Marks m;
    auto& placed = m.w.make("Marks").addComponent<BulletMarkManager>();
    // Even a limit of 0 must leave the newest mark in place, and the second add must replace the
    // first.
    placed.maxMarks = 0;
    m.w.step();
    ASSERT_EQ(BulletMarkManager::Instance(), &placed);
    m.add({0, 0, 0});
    m.add({10, 0, 0});
    EXPECT_EQ(placed.marks.size(), 1u);
    EXPECT_EQ(GameObject::find("BulletMarkManager"), nullptr);
}

TEST(BulletMarkManagerTest, AMarkGoneWithItsParentIsPrunedWithItsPush) {
    Marks m;
    GameObject& wall = m.w.make("Wall");
    BulletMarkManager::Add(&m.mark({0, 0, 0}, &wall));
    m.add({1, 0, 0});
    platform::destroy(&wall);
    // The step carries out the destruction, which takes the child mark along and leaves an empty
    // reference in the registry.
    m.w.step();
    EXPECT_NEAR(m.add({0.5f, 0, 0}), 0.0016f, 1e-6f);
    EXPECT_EQ(Marks::manager().marks.size(), 2u);
    ASSERT_EQ(Marks::manager().pushDistances.size(), 2u);
    // Shows that the right entry was pruned: 0.0011 belongs to the surviving mark, while the lost
    // one had 0.0006.
    EXPECT_NEAR(Marks::manager().pushDistances[0], 0.0011f, 1e-6f);
}

TEST(BulletMarkManagerTest, ClearMarksEmptiesTheRegistry) {
    Marks m;
    // Clearing must not create a manager when there is none.
    BulletMarkManager::ClearMarks();  // nothing yet
    EXPECT_EQ(BulletMarkManager::Instance(), nullptr);
    std::vector<Ref<GameObject>> made;
    for (float x : {0.0f, 1.0f, 0.5f}) {
        made.emplace_back(&m.mark({x, 0, 0}));
        BulletMarkManager::Add(made.back().get());
    }
    BulletMarkManager::ClearMarks();
    for (const auto& o : made) EXPECT_FALSE(Marks::alive(o));
    EXPECT_TRUE(Marks::manager().marks.empty());
    EXPECT_TRUE(Marks::manager().pushDistances.empty());
    // With the lists empty, a mark at an old position starts at the base value again.
    EXPECT_NEAR(m.add({0, 0, 0}), 0.0006f, 1e-6f);

    m.w.addScene("Next", nlohmann::json{{"objects", nlohmann::json::array()}});
    ASSERT_TRUE(m.w.loadScene("Next"));
    // The old manager went with its scene, so Instance() must not point to it; the next add makes
    // a new one.
    EXPECT_EQ(BulletMarkManager::Instance(), nullptr);
    EXPECT_NEAR(m.add({0, 0, 0}), 0.0006f, 1e-6f);
    EXPECT_EQ(Marks::manager().marks.size(), 1u);
}

TEST(BulletMarksTest, GenerateDecalFitsTheMarkOntoTheHitObject) {
    Marks m;
    GameObject& wall = m.w.make("Wall");
    BulletMarks& mark = m.rocketMark(false);
    // Fixes the random roll so that the angle can be checked.
    platform::Random::setScripted({0.75f});  // a roll of 90 degrees
    mark.GenerateDecal(&wall);
    auto& projector = *mark.getComponent<platform::DecalProjector>();
    ASSERT_EQ(projector.targets.size(), 1u);
    EXPECT_EQ(projector.targets[0].get(), &wall);
    EXPECT_EQ(projector.projection, platform::DecalProjection::MeshColliders);
    EXPECT_EQ(projector.buildCount(), 1);
    // 0.1 comes on top of the registry's 0.0006 for a first mark.
    EXPECT_NEAR(projector.pushDistance, 0.1006f, 1e-6f);
    // Being a child of the wall, the mark moves and disappears with it.
    EXPECT_EQ(mark.transform().parent(), &wall.transform());
    EXPECT_NEAR(platform::eulerAngles(mark.transform().rotation()).z, 90.0f, 1e-3f);
    EXPECT_EQ(Marks::manager().marks.size(), 1u);

    BulletMarks& bare = m.rocketMark(true);
    // Taken before the call, since GenerateDecal destroys the object when there is no texture. It
    // must not build or register anything either, so the registry stays at one mark.
    const Ref<GameObject> bareObject(&bare.gameObject());
    bare.GenerateDecal(&wall);
    EXPECT_EQ(bare.getComponent<platform::DecalProjector>()->buildCount(), 0);
    EXPECT_FALSE(Marks::alive(bareObject));
    EXPECT_EQ(Marks::manager().marks.size(), 1u);
}

TEST(ClearMarkTest, RemovesItsObjectHalfASecondLater) {
    Marks m;
    GameObject& o = m.w.make("Flash");
    o.addComponent<game::ClearMark>();
    const Ref<GameObject> ref(&o);
    // The timer starts in the component's first frame, so two steps make just 0.25 s and the third
    // reaches 0.5 s.
    m.w.step(2);  // 0.25 s
    EXPECT_TRUE(Marks::alive(ref));
    m.w.step();  // 0.5 s after its first frame
    EXPECT_FALSE(Marks::alive(ref));
}

}  // namespace
