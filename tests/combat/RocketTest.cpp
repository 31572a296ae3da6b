/*
 * Fires template-built rockets through a stepped test world and checks the explosion, the decal
 * and the quiet end of a rocket that hits nothing. RocketWorld prepares the templates and fire()
 * turns one of them into a flying rocket; the tests then step the world and read two records, the
 * hub's calls and the shared decals() list. A frame here lasts 0.25 s, so a rocket at speed 40
 * covers 10 units per step, and the step counts in the tests depend on that.
 */
#include <gtest/gtest.h>

#include "combat/BulletMarks.h"
#include "combat/Player.h"
#include "combat/Rocket.h"
#include "combat/WeaponFixture.h"
#include "platform/Content.h"
#include "platform/World.h"
#include "platform/render/Renderer.h"
#include "support/PhysicsFixture.h"
#include "support/TestWorld.h"

using namespace platform;
using namespace testing_support;
using namespace weapon_tests;
using game::Bullet;
using game::Player;
using game::Rocket;
using nlohmann::json;

namespace {

constexpr float kTol = 1e-3f;

// The list is static because the marks are built from a template, out of the test's reach. It
// outlives each world, so RocketWorld has to clear it.
std::vector<std::string>& decals() {
    static std::vector<std::string> d;
    return d;
}

class RecMarks : public game::BulletMarks {
    PLATFORM_COMPONENT(RecMarks, game::BulletMarks)
public:
    // A null hit object is recorded as "none", so a decal without a target still shows up in the
    // list.
    void GenerateDecal(GameObject* hitObject) override { decals().push_back(hitObject ? hitObject->name() : "none"); }
};

struct RocketWorld : TestWorld {
    testing_support::RecordingHub hub{kWeaponHubRoles};
    RocketWorld() {
        ComponentRegistry::add<RecMarks>();
        decals().clear();
        addTemplates({{"Rocket", json::parse(R"({
                          "name": "Rocket",
                          "components": [{"type": "Rocket", "speed": 40, "range": 6}],
                          "children": [{"name": "Mesh", "components": [{"type": "MeshRenderer"}]}]
                      })")},
                      {"Spark", json{{"name", "Spark"}}},
                      {"Mark", json{{"name", "Mark"}, {"components", json::array({json{{"type", "RecMarks"}}})}}}});
        // The links are set on the template before fire() is called, so that rockets made from it
        // start with them.
        Bullet* tpl = content().findTemplate("Rocket")->getComponent<Bullet>();
        tpl->sparkPrefab = content().findTemplate("Spark");
        tpl->bulletMark = content().findTemplate("Mark");
        // This is added to the 100 given to Init, which gives the 105 damage expected of the
        // blast.
        Player::baseAttack = 5.0f;
        step();
    }
    Rocket& fire(const glm::vec3& from, const glm::vec3& dir) {
        GameObject* o = instantiate(content().findTemplate("Rocket"), from, identityRotation());
        Rocket& r = *o->getComponent<Rocket>();
        r.Init(Bullet::Type::Player, 100, dir, "RGP(Clone)");
        return r;
    }
};

}  // namespace

TEST(RocketTest, ExplodesAroundThePreviousPositionWithARadiusTwoSphere) {
    RocketWorld w;
    // Beside the flight line by 1.5: a ray would pass, the sphere of radius 2 touches it.
    addBox(w, "Pillar", {2.5f, 1, 25}, {1, 2, 1});
    Rocket& r = w.fire({0, 1, 0}, {0, 0, 1});
    // The Ref turns false once the rocket is destroyed, whereas the plain reference r would dangle
    // after the explosion.
    Ref<GameObject> obj = &r.gameObject();
    w.step(2);  // 0 -> 10 -> 20
    EXPECT_TRUE(w.hub.callsTo("PlayerGrenadeAttack").empty());
    w.step();  // 20 -> 30
    ASSERT_EQ(w.hub.callsTo("PlayerGrenadeAttack").size(), 1u);
    const auto& blast = *w.hub.last("PlayerGrenadeAttack");
    EXPECT_LT(glm::length(blast.arg<glm::vec3>(0) - glm::vec3(0, 1, 20)), kTol) << "centred on the last frame's position";
    EXPECT_FLOAT_EQ(blast.arg<float>(1), 6.0f);
    EXPECT_FLOAT_EQ(blast.arg<float>(2), 105.0f);
    EXPECT_EQ(blast.arg<std::string>(3), "RGP(Clone)");
    EXPECT_EQ(w.hub.names(), (std::vector<std::string>{"PlayerGrenadeAttack", "DestroyBullet"}));
    EXPECT_EQ(decals(), (std::vector<std::string>{"Pillar"}));
    EXPECT_NE(GameObject::find("Spark(Clone)"), nullptr);
    EXPECT_FALSE(obj);
}

TEST(RocketTest, HitsFencesAndIgnoresTheTargetLock) {
    RocketWorld w;
    GameObject& cam = w.make("Main Camera");
    makeLockCamera(cam, true);
    addBox(w, "Trigger", {0, 1, 8}, {6, 6, 0.5f}, {"Ignore Raycast", "", true});
    addBox(w, "Fence", {0, 1, 15}, {2, 2, 0.5f}, {"Fence"});
    addBox(w, "Behind", {0, 1, 30}, {2, 2, 1}, {"Enemy"});
    w.fire({0, 1, 0}, {0, 0, 1});
    // Two steps reach z = 20, past the fence at 15, so the volume at 8 was crossed without leaving
    // a decal.
    w.step(2);
    EXPECT_EQ(decals(), (std::vector<std::string>{"Fence"}));
}

TEST(RocketTest, VisibleAtOnceAndRemovedQuietlyAfterItsLifetime) {
    RocketWorld w;
    Rocket& r = w.fire({0, 100, 0}, {0, 0, 1});
    Ref<GameObject> obj = &r.gameObject();
    auto* mesh = r.gameObject().getComponentInChildren<Renderer>(true);
    w.step(12);  // 3.0 s of game time: not beyond the lifetime
    EXPECT_TRUE(obj);
    EXPECT_TRUE(mesh->enabled());
    EXPECT_TRUE(w.hub.calls().empty());
    w.step();
    EXPECT_FALSE(obj);
    EXPECT_EQ(w.hub.names(), (std::vector<std::string>{"DestroyBullet"})) << "no explosion";
}

TEST(RocketTest, MarkWithoutBulletMarksSkipsTheDecal) {
    RocketWorld w;
    w.addTemplates({{"PlainMark", json{{"name", "PlainMark"}}}});
    w.content().findTemplate("Rocket")->getComponent<Bullet>()->bulletMark = w.content().findTemplate("PlainMark");
    addBox(w, "Wall", {0, 1, 15}, {2, 2, 1});
    w.fire({0, 1, 0}, {0, 0, 1});
    // The missing component costs the decal and logs an error, but the blast must still be sent.
    w.step(2);
    w.expectLog(LogLevel::Error, "Rocket \"Rocket(Clone)\": field \"bulletMark\" has no BulletMarks");
    EXPECT_EQ(w.hub.callsTo("PlayerGrenadeAttack").size(), 1u);
    EXPECT_TRUE(decals().empty());
}
