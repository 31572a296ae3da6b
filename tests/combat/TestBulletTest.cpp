#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include <nlohmann/json.hpp>

#include "combat/Bullet.h"
#include "combat/Gun.h"
#include "combat/TestBullet.h"
#include "platform/Content.h"
#include "platform/device/Screen.h"
#include "platform/input/Input.h"
#include "platform/render/GUI.h"
#include "support/TestWorld.h"

using game::TestBullet;
using platform::GameObject;
using platform::KeyCode;

namespace {

std::vector<std::string>& calls() {
    static std::vector<std::string> c;
    return c;
}

// Empty Awake, Start and Update keep the inherited start-up and per-frame code from running, so
// what lands in calls() was asked for from outside the weapon. Entries join the object's name and
// the call, as in "Rifle.Attack".
#define BENCH_WEAPON_RECORDS                                                                    \
    void Awake() override {}                                                                   \
    void Start() override {}                                                                   \
    void Update() override {}                                                                  \
    void Attack() override { calls().push_back(gameObject().name() + ".Attack"); }             \
    void StartAttackEffect() override { calls().push_back(gameObject().name() + ".Start"); }   \
    void EndAttackEffect() override { calls().push_back(gameObject().name() + ".End"); }

class BenchGun : public game::Gun {
    PLATFORM_COMPONENT(BenchGun, game::Gun)
public:
    BENCH_WEAPON_RECORDS
};

class BenchKnife : public game::Weapon {
    PLATFORM_COMPONENT(BenchKnife, game::Weapon)
public:
    BENCH_WEAPON_RECORDS
};

struct Bench {
    testing_support::TestWorld w;
    GameObject* gun = nullptr;
    GameObject* knife = nullptr;
    TestBullet* bench = nullptr;

    // The frame length and the screen size must be set before the closing step, which starts the
    // bench and draws its first buttons. The null between the two weapons leaves 0 and 2 as the
    // usable indexes.
    explicit Bench(bool empty = false) {
        calls().clear();
        w.frameLength = 0.125;
        platform::Screen::hostSetSize(800, 600);
        w.addTemplates({{"Slug", nlohmann::json::parse(R"({"name": "Slug", "components": [{"type": "Bullet", "speed": 90}]})")},
                        {"Pellet", nlohmann::json{{"name", "Pellet"}}}});
        gun = &w.make("Rifle");
        gun->addComponent<BenchGun>().attackInterval = 0.25f;
        w.make("Barrel", gun);
        knife = &w.make("Knife");
        knife->addComponent<BenchKnife>().attackInterval = 0.5f;
        bench = &w.make("Bench").addComponent<TestBullet>();
        if (!empty) {
            bench->weapons = {gun->getComponent<game::Weapon>(), nullptr, knife->getComponent<game::Weapon>()};
            bench->bulletPrefabs = {w.content().findTemplate("Pellet"), w.content().findTemplate("Slug")};
        }
        w.step();
    }
    platform::GameObject* shot() const { return gun->getComponent<game::Gun>()->bulletPrefab.get(); }
};

TEST(TestBulletTest, StartShowsTheFirstWeaponArmedWithTheFirstBullet) {
    Bench b;
    EXPECT_TRUE(b.gun->activeSelf());
    EXPECT_TRUE(b.gun->transform().child(0)->gameObject().activeSelf());
    EXPECT_FALSE(b.knife->activeSelf());
    EXPECT_EQ(b.shot(), b.w.content().findTemplate("Pellet"));
    // Pellet was registered without components, so this Bullet was added to the template by the
    // bench. Slug brought its own and keeps its speed of 90.
    auto* added = b.w.content().findTemplate("Pellet")->getComponent<game::Bullet>();
    ASSERT_NE(added, nullptr);
    EXPECT_FLOAT_EQ(added->speed, 200.0f);
    EXPECT_FLOAT_EQ(added->lifeTime, 1.0f);
    EXPECT_FLOAT_EQ(b.w.content().findTemplate("Slug")->getComponent<game::Bullet>()->speed, 90.0f);

    Bench none(true);
    platform::InputFeed::keyDown(KeyCode::Space);
    none.w.step(4);
    EXPECT_TRUE(calls().empty());
}

TEST(TestBulletTest, HoldingSpaceFiresAtTheWeaponsInterval) {
    Bench b;
    platform::InputFeed::keyDown(KeyCode::Space);
    std::vector<int> attacks;
    // Two frames of 0.125 add up to exactly the 0.25 interval and do not yet fire; the third does,
    // which puts the attacks at frames 1, 4 and 7. The start effect is requested in every frame,
    // after the attack if there is one.
    for (int frame = 1; frame <= 8; ++frame) {
        calls().clear();
        b.w.step();
        for (const auto& c : calls())
            if (c == "Rifle.Attack") attacks.push_back(frame);
        EXPECT_EQ(calls().back(), "Rifle.Start");
    }
    EXPECT_EQ(attacks, (std::vector<int>{1, 4, 7}));
    platform::InputFeed::keyUp(KeyCode::Space);
    calls().clear();
    b.w.step();
    EXPECT_EQ(calls(), std::vector<std::string>{"Rifle.End"});
}

TEST(TestBulletTest, ChangesKeepTheBenchInItsList) {
    Bench b;
    // Choosing the weapon already in hand must leave it shown, which would fail if the old weapon
    // were hidden after the new one was shown.
    b.bench->ChangeWeapon(0);
    EXPECT_TRUE(b.gun->activeSelf());
    b.bench->ChangeBullet(1);
    EXPECT_EQ(b.shot(), b.w.content().findTemplate("Slug"));
    for (int bad : {-1, 2, 7}) b.bench->ChangeBullet(bad);
    EXPECT_EQ(b.bench->CurBulletIndex(), 1);
    // Index 1 is the null slot, while 3 and -1 lie outside the list of three.
    for (int bad : {1, 3, -1}) b.bench->ChangeWeapon(bad);
    EXPECT_EQ(b.bench->CurEquip(), 0);
    b.bench->ChangeWeapon(2);
    EXPECT_FALSE(b.gun->activeSelf());
    EXPECT_TRUE(b.knife->activeSelf());
}

TEST(TestBulletTest, DrawsOneButtonPerWeaponAndBullet) {
    Bench b;
    std::vector<std::tuple<float, float, float, float, std::string>> buttons;
    for (const auto& c : platform::GUI::lastFrame())
        if (c.kind == platform::GuiCommand::Kind::Button)
            buttons.emplace_back(c.rect.x, c.rect.y, c.rect.width, c.rect.height, c.text);
    // Rows are 30 apart by list index, so the null weapon at index 1 leaves a gap at y 40. The
    // right column starts at 800 - 100 - 10 = 690.
    EXPECT_EQ(buttons, (std::vector<std::tuple<float, float, float, float, std::string>>{
                           {10, 10, 100, 20, "Rifle"},
                           {10, 70, 100, 20, "Knife"},
                           {690, 10, 100, 20, "bullet 1"},
                           {690, 40, 100, 20, "bullet 2"}}));
}

TEST(TestTest, KeepsItsObjectAcrossSceneLoads) {
    testing_support::TestWorld w;
    GameObject& o = w.make("Keeper");
    o.addComponent<game::Test>();
    w.step();
    w.addScene("Next", nlohmann::json{{"objects", nlohmann::json::array()}});
    ASSERT_TRUE(w.loadScene("Next"));
    EXPECT_EQ(GameObject::find("Keeper"), &o);
}

}  // namespace
