/*
 * Spawns weapons from JSON templates, fires them and compares what they asked of the rest of the
 * game. Three records hold the evidence: shots() for what the bullets were given, the hub's call
 * list for ammunition, reloads and strikes, and soundLog() for sounds. WeaponWorld empties the two
 * static lists when it is built, so they describe one world at a time. A shot travels from
 * Attack() to a bullet cloned from the Bullet template, whose Init stores its arguments. Tests
 * call the weapon directly and step the world where start-up or game time matters.
 */
#include <gtest/gtest.h>

#include <memory>

#include "combat/Bullet.h"
#include "combat/Gun.h"
#include "combat/MeleeWeapon.h"
#include "combat/RocketLauncher.h"
#include "combat/ShooterGameCamera.h"
#include "combat/WeaponFixture.h"
#include "platform/Content.h"
#include "platform/Time.h"
#include "platform/World.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/Particles.h"
#include "support/TestWorld.h"

using namespace platform;
using namespace testing_support;
using namespace weapon_tests;
using game::Bullet;
using game::Gun;
using game::HeavyGun;
using game::MeleeWeapon;
using game::RocketLauncher;
using game::ShooterGameCamera;
using game::Weapon;
using nlohmann::json;

namespace {

// Records what its weapon asked of it; never moves (speed 0).
struct Shot {
    Bullet::Type type;
    float force;
    glm::vec3 dir;
    std::string name;
    // Read from the bullet's transform inside Init, so a weapon has to place the bullet before it
    // calls Init for this to match the muzzle.
    glm::vec3 origin;
};
std::vector<Shot>& shots() {
    static std::vector<Shot> s;
    return s;
}

class RecBullet : public Bullet {
    PLATFORM_COMPONENT(RecBullet, Bullet)
public:
    void Init(Type type, float attackForce, const glm::vec3& dir, const std::string& name) override {
        shots().push_back({type, attackForce, dir, name, transform().position()});
    }
};

struct WeaponWorld : TestWorld {
    testing_support::RecordingHub hub{kWeaponHubRoles};
    WeaponWorld() {
        // RecBullet must be registered before the templates are added, because the Bullet template
        // names that type as text.
        ComponentRegistry::add<RecBullet>();
        shots().clear();
        soundLog().clear();
        addTemplates({
            {"Bullet", json{{"name", "Bullet"}, {"components", json::array({json{{"type", "RecBullet"}}})}}},
            {"Plain", json{{"name", "Plain"}}},
            {"HandGun", json::parse(R"({
                "name": "HandGun",
                "components": [{"type": "Gun", "attackForce": 10, "attackInterval": 0.25, "bulletMaxNum": 2,
                                "spawnPoint": {"ref": "Muzzle"}, "muzzleFlash": {"ref": "Flash"}}],
                "children": [{"name": "Muzzle", "transform": {"position": [0, 1, 2], "euler": [0, 90, 0]}},
                             {"name": "Flash"}]
            })")},
            {"Gatling", json::parse(R"({
                "name": "Gatling",
                "components": [{"type": "HeavyGun", "attackForce": 5, "bulletMaxNum": 100,
                                "spawnPoints": [{"ref": "M0"}, {"ref": "M1"}, {"ref": "M2"}],
                                "spawnPointCenter": {"ref": "M1"}}],
                "children": [{"name": "M0", "transform": {"position": [-1, 0, 0]}},
                             {"name": "M1", "transform": {"position": [0, 0, 0]}},
                             {"name": "M2", "transform": {"position": [1, 0, 0]}}]
            })")},
            {"RGP", json::parse(R"({
                "name": "RGP",
                "components": [{"type": "RocketLauncher", "attackForce": 100, "attackInterval": 1, "bulletMaxNum": 3,
                                "spawnPoint": {"ref": "Tube"}, "rocketOnWeapon": {"ref": "Loaded"}}],
                "children": [{"name": "Tube", "transform": {"position": [0, 1, 1]}}, {"name": "Loaded"}]
            })")},
            {"Knife", json::parse(R"({
                "name": "Knife",
                "components": [{"type": "MeleeWeapon", "attackForce": 40, "attackRange": 3, "attackAngle": 60}]
            })")},
        });
        // Bullet references are set on the templates once all of them exist, and later spawns take
        // them over. Looking up Gun also finds the HeavyGun on Gatling.
        for (const char* t : {"HandGun", "Gatling"})
            content().findTemplate(t)->getComponent<Gun>()->bulletPrefab = content().findTemplate("Bullet");
        content().findTemplate("RGP")->getComponent<RocketLauncher>()->rocketPrefab = content().findTemplate("Bullet");
    }
    // The aim target is static and would outlast the world that owns its transform. Resetting it
    // also lets a test that needs no aim point begin without one.
    ~WeaponWorld() { ShooterGameCamera::aimTarget.reset(); }

    // T may be a base class, as in spawn<Weapon>("Knife"). The template must carry a matching
    // component, since the result is dereferenced at once.
    template <typename T>
    T& spawn(const std::string& tpl) {
        GameObject* o = instantiate(content().findTemplate(tpl));
        return *o->getComponent<T>();
    }
    Transform& aimAt(const glm::vec3& p) {
        GameObject& aim = make("AimTarget");
        aim.transform().setPosition(p);
        ShooterGameCamera::aimTarget = &aim.transform();
        return aim.transform();
    }
};

constexpr float kTol = 1e-4f;

}  // namespace

TEST(GunTest, LastRoundAsksForReloadInTheSameCallAndBulletsLeaveTheMuzzle) {
    WeaponWorld w;
    // The muzzle stands at (0, 1, 2) and is turned by 90 degrees, so a direction of (0, 0, 10) can
    // come from the aim point at (0, 1, 12) and not from the muzzle's own facing.
    w.aimAt({0, 1, 12});
    Gun& gun = w.spawn<Gun>("HandGun");
    EXPECT_EQ(gun.GetBulletNum(), 2) << "a magazine starts full";

    gun.Attack();
    EXPECT_EQ(w.hub.calls(), (std::vector<std::string>{"UpdateBulletNum(1)"}));
    gun.Attack();
    EXPECT_EQ(w.hub.calls(), (std::vector<std::string>{"UpdateBulletNum(1)", "UpdateBulletNum(0)", "ChangeBullet"}));

    ASSERT_EQ(shots().size(), 2u);
    const Shot& s = shots()[0];
    EXPECT_EQ(s.type, Bullet::Type::Player);
    EXPECT_FLOAT_EQ(s.force, 10.0f);
    EXPECT_EQ(s.name, "HandGun(Clone)") << "enemy kill counters go by the weapon object's name";
    EXPECT_NEAR(glm::length(s.origin - glm::vec3(0, 1, 2)), 0.0f, kTol);
    EXPECT_NEAR(glm::length(s.dir - glm::vec3(0, 0, 10)), 0.0f, kTol) << "towards the aim point, not normalised";
}

TEST(GunTest, DirectionWithoutAimPointAndInTestMode) {
    WeaponWorld w;
    Gun& gun = w.spawn<Gun>("HandGun");
    Transform& muzzle = *gun.spawnPoint;

    gun.Attack();  // no aim point yet: along the muzzle
    ASSERT_EQ(shots().size(), 1u);
    EXPECT_NEAR(glm::length(shots()[0].dir - muzzle.forward()), 0.0f, kTol);

    // With an aim point present, a shot to the muzzle's left proves that test mode ignores it. One
    // round was spent before, so the count stays at 1 through five shots, and 1 + 5 gives the six
    // entries.
    w.aimAt({0, 1, 12});
    gun.testMode = true;
    w.hub.clear();
    for (int i = 0; i < 5; ++i) gun.Attack();
    ASSERT_EQ(shots().size(), 6u);
    EXPECT_NEAR(glm::length(shots()[5].dir + muzzle.right()), 0.0f, kTol) << "to the muzzle's left";
    EXPECT_TRUE(w.hub.calls().empty()) << "test mode uses no ammunition";
    EXPECT_EQ(gun.GetBulletNum(), 1);
}

TEST(GunTest, EquipWithAnEmptyMagazineAsksForAReload) {
    struct Case {
        const char* tpl;
        int shotsToEmpty;
        int reloadsOnEquip;
    };
    for (const Case c : {Case{"HandGun", 2, 1}, Case{"RGP", 0, 1}, Case{"Knife", 0, 0}}) {
        WeaponWorld w;
        Weapon& weapon = w.spawn<Weapon>(c.tpl);
        for (int i = 0; i < c.shotsToEmpty; ++i) weapon.Attack();
        // The launcher limits its own rate of fire, so it is emptied through a magazine size of 0
        // and a refill instead of by shooting. The knife gets the same treatment and must still
        // ask for nothing.
        if (auto* rl = dynamic_cast<RocketLauncher*>(&weapon)) {
            rl->bulletMaxNum = 0;
            rl->ResetBullet();
        }
        if (auto* m = dynamic_cast<MeleeWeapon*>(&weapon)) {
            m->bulletMaxNum = 0;
            m->ResetBullet();
        }
        // Emptying HandGun has already sent one ChangeBullet, which would turn the expected count
        // of 1 into 2.
        w.hub.clear();
        weapon.Equiped();
        EXPECT_EQ(w.hub.count("ChangeBullet"), c.reloadsOnEquip) << c.tpl;
    }
}

TEST(GunTest, HeavyGunCyclesItsMuzzles) {
    WeaponWorld w;
    HeavyGun& gun = w.spawn<HeavyGun>("Gatling");
    // The reported spawn point is the fixed centre M1, while the shots step through M0, M1, M2 and
    // wrap to M0, which gives x -1, 0, 1, -1.
    EXPECT_EQ(gun.GetSpawnPoint(), gun.spawnPointCenter.get());
    for (int i = 0; i < 4; ++i) gun.Attack();
    ASSERT_EQ(shots().size(), 4u);
    const float xs[] = {-1, 0, 1, -1};
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(shots()[static_cast<std::size_t>(i)].origin.x, xs[i], kTol) << "shot " << i;
}

TEST(GunTest, HeavyGunWithoutMuzzlesFiresNothing) {
    WeaponWorld w;
    HeavyGun& gun = w.spawn<HeavyGun>("Gatling");
    gun.spawnPoints.clear();
    gun.Attack();
    gun.Attack();
    w.expectLog(LogLevel::Error, "HeavyGun \"Gatling(Clone)\": field \"spawnPoints\" is empty; no bullet is fired");
    EXPECT_TRUE(shots().empty());
    EXPECT_EQ(w.hub.count("UpdateBulletNum(98)"), 1) << "the rounds are still counted";
}

TEST(GunTest, TemplateWithoutBulletFiresNothingAndStillCounts) {
    WeaponWorld w;
    Gun& gun = w.spawn<Gun>("HandGun");
    // Plain has no components, so there is a template to clone but nothing to launch; the last
    // check makes sure that no clone remains in the world.
    gun.bulletPrefab = w.content().findTemplate("Plain");
    gun.Attack();
    gun.Attack();
    w.expectLog(LogLevel::Error, "Gun \"HandGun(Clone)\": field \"bulletPrefab\" has no Bullet; no bullet is fired");
    EXPECT_EQ(w.hub.calls(), (std::vector<std::string>{"UpdateBulletNum(1)", "UpdateBulletNum(0)", "ChangeBullet"}));
    EXPECT_EQ(GameObject::find("Plain(Clone)"), nullptr);
}

TEST(GunTest, MinusTwoMagazineFiresWithoutLimit) {
    WeaponWorld w;
    Gun& gun = w.spawn<Gun>("HandGun");
    gun.bulletMaxNum = -2;
    gun.ResetBullet();
    w.hub.clear();
    // The count keeps falling below zero: -2 - 40 = -42. Each shot finds no rounds left and asks
    // for a reload, yet its bullet still leaves.
    for (int i = 0; i < 40; ++i) gun.Attack();
    EXPECT_EQ(gun.GetBulletNum(), -42);
    EXPECT_EQ(w.hub.count("ChangeBullet"), 40);
    EXPECT_EQ(shots().size(), 40u);
}

TEST(GunTest, SetAttackForceKeepsTheTemplateForceForZeroOrLess) {
    // 1e-42 is a denormal float, still above zero, so it must be taken as given; a comparison with
    // a small tolerance would fall back to 10.
    const struct {
        float given, expected;
    } cases[] = {{0.0f, 10.0f}, {-5.0f, 10.0f}, {0.5f, 0.5f}, {1e-42f, 1e-42f}};
    for (const auto& c : cases) {
        WeaponWorld w;
        Gun& gun = w.spawn<Gun>("HandGun");
        gun.SetAttackForce(c.given);
        EXPECT_EQ(gun.attackForce, c.expected) << c.given;
    }
}

TEST(GunTest, EffectsAndSounds) {
    WeaponWorld w;
    Gun& gun = w.spawn<Gun>("HandGun");
    // The parts are attached before the first step, because that step runs the gun's start-up,
    // which applies the shell rate.
    auto& shell = gun.gameObject().addComponent<ParticleSystem>();
    gun.bulletShell = &shell;
    gun.bulletShellRate = 40.0f;
    gun.fireSource = &addSource(gun.gameObject(), "fire");
    gun.startReloadBulletSource = &addSource(gun.gameObject(), "reloadStart");
    gun.endReloadBulletSource = &addSource(gun.gameObject(), "reloadEnd");
    GameObject& flash = *GameObject::find("HandGun(Clone)/Flash");

    w.step();  // first frame: flash hidden, shell rate set
    EXPECT_FALSE(flash.activeSelf());
    EXPECT_FLOAT_EQ(shell.emissionRate, 40.0f);

    gun.StartAttackEffect();
    EXPECT_TRUE(flash.activeSelf());
    EXPECT_TRUE(shell.emissionEnabled);
    gun.EndAttackEffect();
    EXPECT_FALSE(flash.activeSelf());
    EXPECT_FALSE(shell.emissionEnabled);
    gun.EndAttackAudio();
    gun.StartReloadBullet();
    gun.EndReloadBullet();
    EXPECT_EQ(soundLog(), (std::vector<std::string>{"fire.Play", "fire.Stop", "reloadStart.Play", "reloadEnd.Play"}));
    gun.StartAttackEffect();
    gun.Equiped();
    EXPECT_FALSE(flash.activeSelf()) << "a weapon taken up shows no flash";

    // Every part is optional.
    gun.bulletShell.reset();
    gun.fireSource.reset();
    gun.muzzleFlash.reset();
    gun.StartAttackEffect();
    gun.EndAttackEffect();
    gun.EndAttackAudio();
}

TEST(GunTest, OnlyTheFirstGunStartedMovesItsPlane) {
    WeaponWorld w;
    GameObject& holder = w.make("Holder");
    holder.transform().setPosition({5, 0, 0});
    // The plane starts at (1, 2, 3) with no parent, so a local position of zero under the holder
    // shows that the gun moved it.
    auto gunWithPlane = [&](const std::string& planeName) {
        Gun& gun = w.spawn<Gun>("HandGun");
        gun.transform().setParent(&holder.transform(), false);
        GameObject& plane = w.make(planeName);
        plane.transform().setPosition({1, 2, 3});
        gun.plane = &plane.transform();
        return &plane;
    };
    GameObject* first = gunWithPlane("Plane1");
    w.step();
    EXPECT_EQ(first->transform().parent(), &holder.transform()) << "re-parented to the gun's root";
    EXPECT_NEAR(glm::length(first->transform().localPosition()), 0.0f, kTol);
    EXPECT_TRUE(Gun::attachPlane);

    // Spawned after the first gun has started, so the order of start-up is fixed. Gun::attachPlane
    // is static and already true by now, which leaves the second plane without a parent.
    GameObject* second = gunWithPlane("Plane2");
    w.step();
    EXPECT_EQ(second->transform().parent(), nullptr);
}

TEST(GunTest, PausedWeaponStopsItsOwnAudioEveryFrame) {
    WeaponWorld w;
    Gun& gun = w.spawn<Gun>("HandGun");
    auto& audio = gun.gameObject().addComponent<AudioSource>();
    // A looping clip of 10 seconds cannot run out within these few frames, so silence must come
    // from the weapon.
    AudioClip clip("fire", 10.0f);
    audio.clip = &clip;
    audio.loop = true;
    w.step();
    audio.Play();
    w.step();
    EXPECT_TRUE(audio.isPlaying()) << "running time leaves it alone";
    Time::setTimeScale(0.0f);
    w.step(2);
    EXPECT_FALSE(audio.isPlaying());
    audio.Play();
    w.step();
    EXPECT_FALSE(audio.isPlaying()) << "and again on the next paused frame";
    Time::setTimeScale(1.0f);
}

TEST(RocketLauncherTest, OwnRateLimitInGameTime) {
    WeaponWorld w;
    w.aimAt({0, 1, 11});
    RocketLauncher& rl = w.spawn<RocketLauncher>("RGP");
    // The first frame is at time 0, so 21 frames of 0.25 reach 20 x 0.25 = 5.0. The later steps
    // add 0.5, 0.25 and 0.26, which puts the second accepted shot 1.01 after the first, just past
    // the interval of 1.
    w.step(21);  // game time 5.0
    ASSERT_FLOAT_EQ(Time::time(), 5.0f);
    rl.Attack();
    EXPECT_EQ(shots().size(), 1u);
    w.step(2);  // 5.5
    rl.Attack();
    EXPECT_EQ(shots().size(), 1u) << "refused inside the interval";
    w.step(1, 0.25);
    w.step(1, 0.26);  // 6.01
    rl.Attack();
    EXPECT_EQ(shots().size(), 2u);
    EXPECT_EQ(w.hub.calls(), (std::vector<std::string>{"UpdateBulletNum(2)", "UpdateBulletNum(1)"}));
    EXPECT_EQ(shots()[0].name, "RGP(Clone)");
    EXPECT_NEAR(glm::length(shots()[0].dir - glm::vec3(0, 0, 10)), 0.0f, kTol);
    EXPECT_NEAR(glm::length(shots()[0].origin - glm::vec3(0, 1, 1)), 0.0f, kTol);
}

TEST(RocketLauncherTest, EffectsShowTheLoadedRocketAndPlayUnlessSounding) {
    WeaponWorld w;
    RocketLauncher& rl = w.spawn<RocketLauncher>("RGP");
    // Added before the first step, so the launcher's start-up can find it and fill ptrSS.
    addSource(rl.gameObject(), "rocket");
    auto& audio = rl.gameObject().addComponent<AudioSource>();
    w.step();
    ASSERT_TRUE(rl.ptrSS);
    GameObject& loaded = *GameObject::find("RGP(Clone)/Loaded");

    rl.StartAttackEffect();
    EXPECT_FALSE(loaded.activeSelf());
    EXPECT_EQ(soundLog(), (std::vector<std::string>{"rocket.Play"}));

    AudioClip clip("whoosh", 10.0f);
    audio.clip = &clip;
    // RecSource plays nothing, so the audio source is started by hand to make the launcher see a
    // sound in progress.
    audio.Play();
    rl.StartAttackEffect();
    EXPECT_EQ(soundLog().size(), 1u) << "not restarted while its audio source sounds";

    rl.EndAttackEffect();
    EXPECT_TRUE(loaded.activeSelf());
    EXPECT_EQ(soundLog().back(), "rocket.Stop");
}

TEST(MeleeWeaponTest, StrikesThroughTheHubAndPlaysItsSound) {
    WeaponWorld w;
    MeleeWeapon& knife = w.spawn<MeleeWeapon>("Knife");
    addSource(knife.gameObject(), "swing");
    w.step();
    // The type is set by this call and read by the next one. Further down, the hub receives range,
    // angle and force in that order: 3, 60, 40.
    knife.SetWeaponType();
    EXPECT_EQ(knife.GetWeaponType(), Weapon::WeaponType::Melee);
    knife.Attack();
    EXPECT_EQ(w.hub.calls(), (std::vector<std::string>{"PlayerMeleeAttack(3,60,40)"}));
    knife.StartAttackEffect();
    knife.EndAttackEffect();
    EXPECT_EQ(soundLog(), (std::vector<std::string>{"swing.Play", "swing.Stop"}));
}

TEST(WeaponTest, TypesAndSpawnPoints) {
    WeaponWorld w;
    struct Case {
        const char* tpl;
        Weapon::WeaponType type;
        const char* spawn;  // child name, or "" for none
    };
    for (const Case c : {Case{"HandGun", Weapon::WeaponType::Gun, "Muzzle"},
                         Case{"Gatling", Weapon::WeaponType::Gatling, "M1"},
                         Case{"RGP", Weapon::WeaponType::Rocket, "Tube"}, Case{"Knife", Weapon::WeaponType::Melee, ""}}) {
        Weapon& weapon = w.spawn<Weapon>(c.tpl);
        weapon.SetWeaponType();
        EXPECT_EQ(weapon.GetWeaponType(), c.type) << c.tpl;
        // The answer comes from a different place per weapon: spawnPoint for HandGun and RGP,
        // spawnPointCenter for Gatling, and null for the knife, whose template has no such field.
        Transform* sp = weapon.GetSpawnPoint();
        if (*c.spawn)
            EXPECT_TRUE(sp && sp->gameObject().name() == c.spawn) << c.tpl;
        else
            EXPECT_EQ(sp, nullptr) << c.tpl;
    }
}
