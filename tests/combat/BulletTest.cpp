/*
 * Fires bullets into small physics scenes and checks what they hit, how much damage arrives, what
 * is left behind and when the bullet goes. BulletWorld builds the templates and settles one frame;
 * fire() copies the bullet template and sets the copy up with Init, and the hits are looked for
 * after the next step(). Results are read from the hub's recorded calls, from what HitCharacter
 * and PropReceiver collected, and from the clones that named() finds. Distances are speed times
 * the 0.25 s frame, so changing either one shifts the expected numbers of several tests.
 */
#include <gtest/gtest.h>

#include "combat/Bullet.h"
#include "combat/Player.h"
#include "combat/WeaponFixture.h"
#include "platform/Content.h"
#include "platform/World.h"
#include "platform/physics/Physics.h"
#include "platform/render/Renderer.h"
#include "support/PhysicsFixture.h"
#include "support/TestWorld.h"

using namespace platform;
using namespace testing_support;
using namespace weapon_tests;
using game::Bullet;
using game::BulletDamage;
using game::Player;
using nlohmann::json;

namespace {

constexpr float kTol = 1e-3f;

// The renderer sits on a child, not beside the Bullet component, so the visibility test has to
// look for it among the children.
json bulletTemplate(float speed) {
    return json{{"name", "Bullet"},
                {"components", json::array({json{{"type", "Bullet"}, {"speed", speed}}})},
                {"children", json::array({json{{"name", "Mesh"}, {"components", json::array({json{{"type", "MeshRenderer"}}})}}})}};
}

// The speed goes into the template, so each bullet fired in one world has the same one. A test
// that changes the project's layers passes its own project, because the base class takes it at
// construction.
struct BulletWorld : TestWorld {
    testing_support::RecordingHub hub{kWeaponHubRoles};
    explicit BulletWorld(float speed = 100.0f, json project = defaultProject()) : TestWorld(std::move(project)) {
        ComponentRegistry::add<HitCharacter>();
        ComponentRegistry::add<PropReceiver>();
        addTemplates({{"Bullet", bulletTemplate(speed)}, {"Spark", json{{"name", "Spark"}}}, {"Mark", json{{"name", "Mark"}}}});
        Bullet* tpl = content().findTemplate("Bullet")->getComponent<Bullet>();
        // Set on the template before the first fire(), so that the copies carry the spark and mark
        // prefabs.
        tpl->sparkPrefab = content().findTemplate("Spark");
        tpl->bulletMark = content().findTemplate("Mark");
        // A static value shared by all tests in the process, so it is set afresh here. With the
        // default force of 10 it gives the 15 damage that the player's bullets are expected to do.
        Player::baseAttack = 5.0f;
        step();  // from here on every frame is 0.25 s
    }
    // Makes the copy and runs Init in the same call, without advancing the world. The returned
    // reference is valid until the bullet is destroyed, which for a hit is the end of the next
    // frame. Enemy bullets pass an empty gun name.
    Bullet& fire(Bullet::Type type, const glm::vec3& from, const glm::vec3& dir, float force = 10.0f) {
        GameObject* o = instantiate(content().findTemplate("Bullet"), from, identityRotation());
        Bullet& b = *o->getComponent<Bullet>();
        b.Init(type, force, dir, type == Bullet::Type::Player ? "HandGun(Clone)" : "");
        return b;
    }
    // The box is 1 deep, so its front face lies 0.5 before the given z: a body at z 10 is hit at
    // 9.5.
    HitCharacter& body(const std::string& name, const glm::vec3& at, const std::string& layer) {
        auto& box = addBox(*this, name, at, {2, 2, 1}, {layer});
        return box.gameObject().addComponent<HitCharacter>();
    }
    std::vector<GameObject*> named(const std::string& name) {
        std::vector<GameObject*> out;
        // Objects whose destruction has been requested are left out, so one that is still waiting
        // for the end of the frame does not count.
        world().forEachObject([&](GameObject& o) {
            if (o.name() == name && !o.destroyRequested()) out.push_back(&o);
        });
        return out;
    }
};

bool near(const glm::vec3& a, const glm::vec3& b) { return glm::length(a - b) < kTol; }

}  // namespace

// One lane per target along +z, the targets' front faces at z 9.5.
TEST(BulletTest, HitTable) {
    // At the default speed of 100 a bullet covers 25 units in a frame, so one step is enough to
    // reach the faces at 9.5.
    BulletWorld w;
    HitCharacter& enemy = w.body("Enemy", {0, 1, 10}, "Enemy");

    GameObject& enemy2 = w.make("Enemy2");
    enemy2.transform().setPosition({10, 0, 10});
    // The character is on the parent while the collider is on the child, so a head hit has to be
    // passed up to the owner.
    HitCharacter& owner = enemy2.addComponent<HitCharacter>();
    auto& head = addBox(w, "Head", {10, 1, 10}, {2, 2, 1}, {"Enemy", "Head"});
    head.transform().setParent(&enemy2.transform());

    // Same layer and tag as the other head but with no character above it: the bullet must still
    // be used up, without a spark.
    addBox(w, "LooseHead", {20, 1, 10}, {2, 2, 1}, {"Enemy", "Head"});
    auto& wall = addBox(w, "Wall", {30, 1, 10}, {2, 2, 1});
    PropReceiver& prop = wall.gameObject().addComponent<PropReceiver>();

    struct Case {
        const char* what;
        float x;
        Bullet::Type type;
        int sparks;
        int propHits;
    };
    const Case cases[] = {
        {"body", 0, Bullet::Type::Player, 0, 0},
        {"head under a character", 10, Bullet::Type::Player, 0, 0},
        {"head without a character", 20, Bullet::Type::Player, 0, 0},
        {"wall, player bullet", 30, Bullet::Type::Player, 1, 1},
        {"wall, enemy bullet", 30, Bullet::Type::Enemy, 1, 0},
    };
    for (const Case& c : cases) {
        w.hub.clear();
        // Sparks and prop hits pile up because all cases share one world, so each case compares
        // against the counts taken just before its shot.
        const std::size_t propBefore = prop.received.size();
        const std::size_t sparksBefore = w.named("Spark(Clone)").size();
        Bullet& b = w.fire(c.type, {c.x, 1, 0}, {0, 0, 1});
        // A Ref turns false once its object is destroyed. The plain reference b must not be used
        // after the step.
        Ref<GameObject> obj = &b.gameObject();
        w.step();
        EXPECT_EQ(w.hub.names(), (std::vector<std::string>{"DestroyBullet"})) << c.what;
        EXPECT_FALSE(obj) << c.what << ": removed at the end of the frame";
        EXPECT_EQ(w.named("Spark(Clone)").size() - sparksBefore, static_cast<std::size_t>(c.sparks)) << c.what;
        EXPECT_EQ(prop.received.size() - propBefore, static_cast<std::size_t>(c.propHits)) << c.what;
    }

    ASSERT_EQ(enemy.hits.size(), 1u);
    const BulletDamage& bd = enemy.hits[0];
    EXPECT_EQ(bd.gunName, "HandGun(Clone)");
    EXPECT_TRUE(near(bd.birthPoint, {0, 1, 0}));
    EXPECT_FLOAT_EQ(bd.damage, 15.0f) << "force plus the player's base attack";
    EXPECT_TRUE(near(bd.hitPoint, {0, 1, 9.5f}));
    EXPECT_FALSE(bd.headShoot);

    ASSERT_EQ(owner.hits.size(), 1u);
    // A head hit doubles the sum, not just the force: (10 + 5) * 2 = 30.
    EXPECT_FLOAT_EQ(owner.hits[0].damage, 30.0f);
    EXPECT_TRUE(owner.hits[0].headShoot);

    // Two bullets struck the wall, but the enemy's one leaves the prop alone, so a single entry of
    // 10 + 5 remains.
    ASSERT_EQ(prop.received.size(), 1u);
    EXPECT_FLOAT_EQ(prop.received[0], 15.0f);

    // The mark faces out of the wall and sits 0.1 further along world z.
    const auto marks = w.named("Mark(Clone)");
    // One mark for each of the two wall hits; the body and both heads leave none.
    ASSERT_EQ(marks.size(), 2u);
    EXPECT_TRUE(near(marks[0]->transform().forward(), {0, 0, -1}));
    EXPECT_TRUE(near(marks[0]->transform().position(), {30, 1, 9.6f}));
}

TEST(BulletTest, FloorMarkHasAFiniteRotation) {
    BulletWorld w;
    addGround(w);
    // The floor's normal points straight up, in line with the world's up axis. A rotation built
    // from those two vectors has no sideways axis to work with and could come out as NaN, hence
    // the finite check before the direction is compared.
    w.fire(Bullet::Type::Player, {0, 10, 0}, {0, -1, 0.2f});
    w.step();
    const auto marks = w.named("Mark(Clone)");
    ASSERT_EQ(marks.size(), 1u);
    const glm::vec3 f = marks[0]->transform().forward();
    EXPECT_TRUE(std::isfinite(f.x) && std::isfinite(f.y) && std::isfinite(f.z));
    EXPECT_TRUE(near(f, {0, 1, 0}));
}

TEST(BulletTest, MaskTable) {
    BulletWorld w;
    // Puts a trigger at z 3 and a fence at z 5 in front of whatever the lane tests, so each bullet
    // has to pass both first.
    auto lane = [&](float x) {
        addBox(w, "Trigger", {x, 1, 3}, {2, 2, 0.5f}, {"Ignore Raycast", "", true});
        addBox(w, "Fence", {x, 1, 5}, {2, 2, 0.5f}, {"Fence"});
    };
    // Lock on: walls and fences are passed, only "Enemy" stops it.
    lane(0);
    addBox(w, "Wall", {0, 1, 7}, {2, 2, 0.5f});
    HitCharacter& lockTarget = w.body("Enemy", {0, 1, 10}, "Enemy");
    // Lock off: trigger, fence and the player's own layer are passed; a wall stops it.
    lane(10);
    HitCharacter& self = w.body("Self", {10, 1, 6}, "Player");
    auto& wall = addBox(w, "Wall2", {10, 1, 8}, {2, 2, 0.5f});
    PropReceiver& wallProp = wall.gameObject().addComponent<PropReceiver>();
    // Enemy bullet: the enemies' layer is passed; it hits the player.
    lane(20);
    HitCharacter& shooterSide = w.body("Shooter", {20, 1, 6}, "Enemy");
    HitCharacter& player = w.body("Player", {20, 1, 8}, "Player");

    GameObject& camObj = w.make("Main Camera");
    auto& cam = makeLockCamera(camObj, true);
    w.fire(Bullet::Type::Player, {0, 1, 0}, {0, 0, 1});
    // The flag changes between shots although all three bullets fly in the same step. This works
    // because a bullet settles what it can hit when it is fired; read during the step, the flag
    // would be true again and the second bullet would miss its wall.
    cam.hitFlag = false;
    w.fire(Bullet::Type::Player, {10, 1, 0}, {0, 0, 1});
    cam.hitFlag = true;  // the lock narrows player bullets only
    w.fire(Bullet::Type::Enemy, {20, 1, 0}, {0, 0, 1});
    w.step();

    ASSERT_EQ(lockTarget.hits.size(), 1u);
    EXPECT_FLOAT_EQ(lockTarget.hits[0].damage, 15.0f);
    EXPECT_TRUE(self.hits.empty());
    ASSERT_EQ(wallProp.received.size(), 1u);
    EXPECT_FLOAT_EQ(wallProp.received[0], 15.0f);
    EXPECT_TRUE(shooterSide.hits.empty());
    ASSERT_EQ(player.hits.size(), 1u);
    EXPECT_FLOAT_EQ(player.hits[0].damage, 10.0f) << "enemy bullets get no base attack";
    EXPECT_EQ(w.named("Bullet(Clone)").size(), 0u);
}

TEST(BulletTest, ProjectWithoutFenceLayerStillBuildsAMask) {
    json project = TestWorld::defaultProject();
    // Takes the entry out before the world is built, so the bullet's mask is made with one of its
    // layer names unknown. The wall must still be hit.
    project["layers"].erase("10");
    BulletWorld w(100.0f, project);
    auto& wall = addBox(w, "Wall", {0, 1, 10}, {2, 2, 1});
    PropReceiver& prop = wall.gameObject().addComponent<PropReceiver>();
    w.fire(Bullet::Type::Player, {0, 1, 0}, {0, 0, 1});
    w.step();
    EXPECT_EQ(prop.received.size(), 1u);
}

TEST(BulletTest, ShownOnlyAfterTwentyUnitsAndNeverWhenFiredSteeplyUp) {
    BulletWorld w(40.0f);  // 10 units a frame
    Bullet& flat = w.fire(Bullet::Type::Player, {0, 0, 0}, {0, 0, 1});
    Bullet& steep = w.fire(Bullet::Type::Player, {50, 0, 0}, {0, 1, 0.5f});
    auto shown = [](Bullet& b) { return b.gameObject().getComponentInChildren<Renderer>(true)->enabled(); };
    EXPECT_TRUE(shown(flat)) << "the template's renderers are on until its first frame";
    // At exactly 20 units the bullet is still hidden; the third frame, at 30, is the first to show
    // it.
    const bool expectShown[] = {false, false, true, true};  // flown 10, 20, 30, 40
    for (bool e : expectShown) {
        w.step();
        EXPECT_EQ(shown(flat), e);
        EXPECT_FALSE(shown(steep));
    }
}

TEST(BulletTest, RemovedAfterAThousandUnitsAndDoesNotTunnel) {
    BulletWorld w(1000.0f);  // 250 units a frame
    Bullet& b = w.fire(Bullet::Type::Player, {0, 0, 0}, {0, 0, 1});
    Ref<GameObject> obj = &b.gameObject();
    // 4 * 250 = 1000 sits exactly on the limit and keeps the bullet; the fifth frame takes it to
    // 1250.
    w.step(4);  // 1000 flown: not beyond yet
    EXPECT_TRUE(obj);
    EXPECT_TRUE(w.hub.calls().empty());
    w.step();
    EXPECT_FALSE(obj);
    EXPECT_EQ(w.hub.names(), (std::vector<std::string>{"DestroyBullet"}));

    // The first frame ends at z 250 and the second at 500, so no end position comes near this 0.05
    // thick wall at 300.
    auto& thin = addBox(w, "Thin", {20, 0, 300}, {2, 2, 0.05f});
    PropReceiver& prop = thin.gameObject().addComponent<PropReceiver>();
    w.fire(Bullet::Type::Player, {20, 0, 0}, {0, 0, 1});
    w.step(2);
    EXPECT_EQ(prop.received.size(), 1u) << "the whole covered segment is tested";
}

TEST(BulletTest, RegisteredInBulletTimeMovesAtFourPercent) {
    BulletWorld w(100.0f);
    Bullet& b = w.fire(Bullet::Type::Enemy, {0, 0, 0}, {0, 0, 1});
    b.StartBulletTime();
    w.step();
    // 0.04 * 100 * 0.25 = 1 unit. After the end of bullet time a normal frame adds 25, which gives
    // 26 below.
    EXPECT_NEAR(b.transform().position().z, 0.04f * 100.0f * 0.25f, kTol);
    b.EndBulletTime();
    w.step();
    EXPECT_NEAR(b.transform().position().z, 1.0f + 25.0f, kTol);
}

TEST(BulletTest, ZeroDirectionKeepsTheRotationAndClearDestroys) {
    BulletWorld w;
    // A yaw of 90 turns forward to +x. A zero vector cannot be normalised, so Init has to leave
    // this rotation as it is.
    GameObject* o = instantiate(w.content().findTemplate("Bullet"), {0, 0, 0}, euler(0, 90, 0));
    Bullet& b = *o->getComponent<Bullet>();
    b.Init(Bullet::Type::Player, 10, {0, 0, 0}, "x");
    EXPECT_TRUE(near(b.transform().forward(), {1, 0, 0}));
    Ref<GameObject> obj = o;
    b.Clear();
    EXPECT_TRUE(obj) << "alive until the end of the frame";
    w.step();
    EXPECT_FALSE(obj);
}
