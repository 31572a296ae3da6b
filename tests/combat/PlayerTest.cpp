/*
 * Runs the real player in a miniature level and checks his start-up, damage, weapon switching,
 * reloading, movement, grenades and revival. Options describe the level, Rig builds it, and the
 * first step() performs the player's start-up; store values and template fields must therefore be
 * set between the two. Rig::start() takes that first step and then clears the records, for tests
 * that care about later effects. Hub calls, weapon operations and the grenade's Init go into one
 * list, events(), so their relative order can be compared. Static values such as
 * Player::baseAttack and the time scale are shared between tests.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "combat/Buff.h"
#include "combat/GameInput.h"
#include "combat/GrenadeParabolaPlayer.h"
#include "combat/Player.h"
#include "combat/Weapon.h"
#include "combat/WeaponManager.h"
#include "core/Source.h"
#include "core/UIDatabaseScript.h"
#include "platform/Singleton.h"
#include "platform/Time.h"
#include "platform/World.h"
#include "platform/animation/Animation.h"
#include "platform/render/Camera.h"
#include "support/UIDatabaseScriptFixture.h"
#include "support/PhysicsFixture.h"
#include "support/RecordingHub.h"
#include "support/TestWorld.h"

using namespace testing_support;
using game::Player;
using platform::GameObject;
using platform::LogLevel;
using platform::Vector3;
using DB = game::UIDatabaseScript;

namespace {

// One record of what reached the hub, the weapons and the grenade, in call order.
std::vector<std::string>& events() {
    // The hub keeps writing into this same vector through traceInto(), and it outlives a Rig,
    // whose constructor empties it.
    static std::vector<std::string> e;
    return e;
}
std::vector<std::string> eventsStartingWith(const std::string& prefix) {
    std::vector<std::string> out;
    // rfind with start position 0 can match at the very beginning alone, so this is a "starts
    // with" test that does not search the rest of the string.
    for (const auto& e : events())
        if (e.rfind(prefix, 0) == 0) out.push_back(e);
    return out;
}

// The hub as the player reaches it: his HUD reports and his death are recorded as "hub.<call>"
// events and stop there.
const testing_support::HubRoles kPlayerHubRoles{
    .stub = {"UpdateHP", "UpdateBulletNum", "UpdateEquipWeaponUI", "UpdateUnequipWeaponUI", "ScreenBloodBG",
             "ScreenBloodLeft", "ScreenBloodRight", "AtkUp", "PlayerDeath", "StopRemoveTimeBomb",
             "InterruptRemoveTimeBomb", "UpdateGrenade"}};

class Stick : public platform::StandIn<game::GameInput> {
public:
    // x is forward and back, y is sideways. Tests write it directly and the player reads it on his
    // next frame.
    platform::Vector2 axis{0.0f, 0.0f};
    platform::Vector2 GetAxis() override { return axis; }
};

// A weapon double: its type comes from editor data, its operations are recorded by object name.
class TestWeapon : public game::Weapon {
    PLATFORM_COMPONENT(TestWeapon, game::Weapon)
public:
    int kind = 0;
    // Registers kind beside the base fields. Tests set it on a template, while the player carries
    // a clone, and the clone has to know its type as well.
    void fields(platform::Fields& f) override {
        Base::fields(f);
        f("kind", kind);
    }
    // The object's name tells slots apart, and also a carried weapon from its template: the clone
    // records as "MP9(Clone).Attack", the template would record as "MP9.Attack".
    void rec(const char* op) { events().push_back(gameObject().name() + "." + op); }
    void Attack() override { rec("Attack"); }
    void EndAttackAudio() override { rec("EndAttackAudio"); }
    void EndAttackEffect() override { rec("EndAttackEffect"); }
    // Records without calling the base, so a finished reload leaves curBulletNum as it was in
    // these tests.
    void EndReloadBullet() override { rec("EndReloadBullet"); }
    void Equiped() override { rec("Equiped"); }
    // Casts the number unchecked, so kind has to be a valid weapon type. It also selects the clip:
    // kind 0 reloads with "reload0".
    void SetWeaponType() override { weaponType = static_cast<WeaponType>(kind); }
    void StartReloadBullet() override { rec("StartReloadBullet"); }
    // The child is found by name, so the templates built in Rig need their "Muzzle" object.
    platform::Transform* GetSpawnPoint() override { return transform().find("Muzzle"); }
    // Writes the count past the normal firing path, so the revival test can begin with partly used
    // magazines.
    void setRounds(int n) { curBulletNum = n; }
};

class TestParabola : public game::GrenadeParabolaPlayer {
    PLATFORM_COMPONENT(TestParabola, game::GrenadeParabolaPlayer)
public:
    // Stays where it is made: these tests look at the throw, not the flight.
    void Start() override {}
    void Update() override {}
    // Keeps the arguments for the tests to compare and adds an event, which shows whether and how
    // often a thrown grenade was started.
    void Init(int throwType, const Vector3& dir, const Vector3& pos) override {
        type = throwType;
        this->dir = dir;
        this->pos = pos;
        events().push_back("grenade.Init");
    }
    // The throws tested use types 0, 1 and 2, so -1 means that Init was not called.
    int type = -1;
    Vector3 dir{0.0f};
    Vector3 pos{0.0f};
};

class TestBuff : public game::Buff {
    PLATFORM_COMPONENT(TestBuff, game::Buff)
public:
    // Tests switch this on to make the next hit count as shielded; the two counters below show
    // which calls the player passed on.
    bool shield = false;
    int bloodBags = 0;
    int reduces = 0;
    bool GetShield() override { return shield; }
    void GetBloodBag() override { ++bloodBags; }
    void ReduceDamage() override { ++reduces; }
};

// Counts starts and stops instead of making sound. Start and Update are empty, so the counts come
// from calls to Play and Stop and not from the component's own frame work.
class CountingSource : public game::Source {
    PLATFORM_COMPONENT(CountingSource, game::Source)
public:
    int plays = 0;
    int stops = 0;
    void Play() override { ++plays; }
    void Stop() override { ++stops; }
    void Start() override {}
    void Update() override {}
};

// The position in this list is the weapon number reported to the HUD: "MP9" is 0, "M-16" is 1 and
// "HandGun" is 7. Reordering the names would break the expected numbers in the tests.
const char* const kWeaponNames[] = {"MP9", "M-16", "Gatling", "DJ", "RGP", "AWP", "Gatlingmk2", "HandGun", "LaserGun",
                                    "RPG2"};

// Template values for one weapon. The default reload time of 4 s against a reload clip of 2 s
// gives a playback speed of 0.5.
struct WeaponSetup {
    int kind = 0;  // Weapon::WeaponType
    int maxBullets = 30;
    float reloadTime = 4.0f;
};

struct Options {
    std::string mainId = "MP9";
    std::string viceId = "HandGun";
    // Ten default guns, one for each name. Shortening the vector also shortens the manager's list,
    // which is how a saved weapon number can fall outside it.
    std::vector<WeaponSetup> weapons = std::vector<WeaponSetup>(10);
    bool weaponManager = true;
    bool camera = true;
    bool controller = true;
    bool buff = false;
    // Leaves the clips to the test: the player's own clip choice does not run.
    bool clipsByTest = false;
    // The player's own maximum health, which applies as long as the data store holds no value for
    // it.
    float templateHP = 100.0f;
    Vector3 feet{0.0f, 0.0f, 0.0f};
};

// One clip per weapon type for a set: "<prefix>0" .. "<prefix>3".
std::vector<std::string> clipSet(const std::string& prefix) {
    // The index is the weapon type, so a set always has entries for types 0 to 3.
    return {prefix + "0", prefix + "1", prefix + "2", prefix + "3"};
}

// A player whose clips the test plays itself.
class ClipsByTestPlayer : public Player {
    PLATFORM_COMPONENT(ClipsByTestPlayer, Player)
public:
    // Keeps the update from choosing a clip, so one that a test plays by hand stays on while
    // movement still runs.
    void UpdateAnimation() override {}
};

// A level in miniature: the data store, a ground, a main camera, the weapon templates and the
// player template's parts (skeleton, clips, sounds) on a character controller.
struct Rig {
    // Declared first, so it is constructed before the hub and the stick and destroyed after them.
    TestWorld w;
    testing_support::RecordingHub hub{kPlayerHubRoles};
    Stick stick;
    Player* player = nullptr;
    GameObject* body = nullptr;
    GameObject* hand = nullptr;
    GameObject* cam = nullptr;
    platform::Animation* anim = nullptr;
    TestBuff* buff = nullptr;
    CountingSource *attacked = nullptr, *dead = nullptr, *changeWeapon = nullptr, *throwing = nullptr,
                   *run = nullptr, *burn = nullptr;

    // Builds the scene without running a frame. Until the first step the player has no weapons,
    // and tests may still change templates, the store and the camera.
    explicit Rig(const Options& o = {}) {
        events().clear();
        // Prefixes the hub's calls with "hub." so that they stand apart from weapon names in the
        // shared list.
        hub.traceInto(events(), "hub.");
        loadDatabase(w);
        // Set after the database is loaded, so these ids are the ones in place when start-up
        // chooses the two weapons.
        DB::setCurrectEquipId(o.mainId);
        DB::setCurrentViceEquipId(o.viceId);
        addGround(w);
        if (o.camera) {
            cam = &w.make("Main Camera");
            cam->setTag("MainCamera");
            cam->addComponent<platform::Camera>();
        }
        if (o.weaponManager) {
            auto& wm = w.make("WeaponManager").addComponent<game::WeaponManager>();
            for (std::size_t i = 0; i < o.weapons.size(); ++i) {
                // The modulo reuses names if a test lists more than ten weapons.
                auto& t = w.make(kWeaponNames[i % 10]);
                // Far from the player. A clone on the hand is expected at local position zero, so
                // this offset would show up if it were carried over.
                t.transform().setPosition({500.0f, 0.0f, 0.0f});
                w.make("Muzzle", &t);
                auto& weapon = t.addComponent<TestWeapon>();
                weapon.kind = o.weapons[i].kind;
                weapon.bulletMaxNum = o.weapons[i].maxBullets;
                weapon.changeBulletTime = o.weapons[i].reloadTime;
                weapon.attackInterval = 0.1f;
                weapon.attackForce = 12.0f;
                wm.weapons.emplace_back(&t);
            }
            // Two different objects: this one is shown in the hand during a throw, while "Grenade"
            // below is the template that is cloned when the grenade leaves it.
            wm.grenadeInHand = &w.make("GrenadeInHand");
            auto& thrown = w.make("Grenade");
            thrown.addComponent<TestParabola>();
            wm.grenade = &thrown;
        }

        if (o.controller) {
            body = &addController(w, "Player", o.feet).gameObject();
        } else {
            body = &w.make("Player");
            body->transform().setPosition(o.feet);
        }
        GameObject* at = body;
        // Every pass makes the next bone a child of the one before, so at ends on "Bip01 Spine1"
        // and the arm hangs from there.
        for (const char* bone : {"Bip01", "Bip01 Pelvis", "Bip01 Spine", "Bip01 Spine1"}) at = &w.make(bone, at);
        GameObject& arm = w.make("Bip01 R UpperArm", at);
        hand = &w.make(Player::AttackPoint, &arm);
        // An offset from the body, so a grenade released at the player's feet could not pass for
        // one released from the hand.
        hand->transform().setLocalPosition({0.5f, 1.5f, 0.2f});

        anim = &body->addComponent<platform::Animation>();
        // Nothing plays until the player or a test asks for it, so IsPlaying() reflects their
        // choice.
        anim->playAutomatically = false;
        auto addClips = [&](const std::vector<std::string>& names, float length) {
            for (const auto& n : names) anim->AddClip({n, length, platform::WrapMode::Default, {}});
        };
        for (const char* set : {"attack", "attacked", "run", "runBack", "runAttack", "runBackAttack", "idle1", "idle2",
                                "dead"})
            addClips(clipSet(set), 1.0f);
        // Twice the length of the other clips, which makes the reload speed easy to check: length
        // 2 over a reload time of 4 s is 0.5.
        addClips(clipSet("reload"), 2.0f);
        for (const char* single : {"throw", "runThrow", "runBackThrow"}) {
            platform::AnimationClipData clip{single, 1.0f, platform::WrapMode::Default, {}};
            // Clip events call player methods by name at a given time: the release at 0.5 s and
            // the end of the throw at 0.9 s of a 1 s clip. Both are added before AddClip()
            // receives the clip.
            clip.events.push_back({});
            clip.events.back().time = 0.5f;
            clip.events.back().function = "ThrowGrenade";
            clip.events.push_back({});
            clip.events.back().time = 0.9f;
            clip.events.back().function = "EndThrowGrenade";
            anim->AddClip(clip);
        }
        if (o.buff) buff = &body->addComponent<TestBuff>();

        auto source = [&](const char* name) {
            // Each sound gets a child object of its own, so its counter can be read separately.
            return &w.make(name, body).addComponent<CountingSource>();
        };
        attacked = source("AttackedSound");
        dead = source("DeadSound");
        changeWeapon = source("ChangeWeaponSound");
        throwing = source("ThrowSound");
        run = source("RunSound");
        burn = source("BurnSound");

        // Attached last, when the animation, the sounds, the optional buff and the controller are
        // already on the body or below it. The fields that follow stand in for values set in an
        // editor.
        player = o.clipsByTest ? &body->addComponent<ClipsByTestPlayer>() : &body->addComponent<Player>();
        player->HP = o.templateHP;
        player->attackAnimations = clipSet("attack");
        player->attackedAnimations = clipSet("attacked");
        player->runAnimations = clipSet("run");
        player->runBackAnimations = clipSet("runBack");
        player->runAttackAnimaitons = clipSet("runAttack");
        player->runBackAttackAnimations = clipSet("runBackAttack");
        player->idle1Animations = clipSet("idle1");
        player->idle2Aniamtions = clipSet("idle2");
        player->deadAnimations = clipSet("dead");
        player->changeBulletAnimations = clipSet("reload");
        player->throwAnimation = "throw";
        player->runThrowAnimation = "runThrow";
        player->runBackThrowAnimation = "runBackThrow";
        player->attackedSource = attacked;
        player->deadSource = dead;
        player->changeWeaponSource = changeWeapon;
        player->throwGrenadeSource = throwing;
        player->runSource = run;
        player->burnSource = burn;
    }

    // Runs the first frame (the player's start-up) and forgets what it recorded.
    void start() {
        // Creates the weapons and sends the first HUD reports. Whatever this records is dropped
        // below, so a test sees just the effects of its own actions.
        w.step();
        events().clear();
        hub.clear();
        for (CountingSource* s : {attacked, dead, changeWeapon, throwing, run, burn}) s->plays = s->stops = 0;
    }

    // Needs start-up to have run, since the list is filled there. The result is null for an empty
    // slot, and an index past the list is not caught.
    game::Weapon* slot(int i) { return player->weapons[static_cast<std::size_t>(i)].get(); }
    Vector3 position() const { return body->transform().position(); }
};

// Compares by distance and not by component, so eps is a length in world units.
bool near(const Vector3& a, const Vector3& b, float eps = 1e-4f) { return platform::distance(a, b) <= eps; }

}  // namespace

// --- start-up -------------------------------------------------------------------------------

TEST(PlayerTest, AttributesFromTheDataStoreOrTheTemplate) {
    struct Row {
        float hp, atk, speed, defence;
        float expHP, expAtk, expSpeed, expDefence;
    };
    // The first row keeps zeros in the store: health falls back to the template's 250 and speed to
    // 30, while attack and defence remain 0. In the second row every stored value wins over the
    // template.
    for (const Row& r : {Row{0, 0, 0, 0, 250, 0, 30, 0}, Row{500, 15, 40, 5, 500, 15, 40, 5}}) {
        Options o;
        o.templateHP = 250;
        Rig rig(o);
        // Written after the Rig has loaded the database and before the step that reads it. Either
        // other order would test different values.
        DB::setToolkitAttribute("Hp", r.hp, false);
        DB::setToolkitAttribute("Atk", r.atk, false);
        DB::setToolkitAttribute("moveSpeed", r.speed, false);
        DB::setCurrectCharacterId("SpecialForces");
        DB::setObjectDefence("SpecialForces", r.defence, false);
        // A static value survives a level change, so start-up has to overwrite it; a leftover 37
        // would show in the attack check below.
        Player::baseAttack = 37;  // a bullet-time value left by an earlier level
        Player::howTOPlayEvent = true;
        rig.w.step();

        Player& p = *rig.player;
        EXPECT_FLOAT_EQ(p.HP, r.expHP);
        EXPECT_FLOAT_EQ(p.CurHP(), r.expHP);
        EXPECT_FLOAT_EQ(Player::baseAttack, r.expAtk);
        EXPECT_FLOAT_EQ(p.speed, r.expSpeed);
        EXPECT_FLOAT_EQ(p.orginSpeed, r.expSpeed);
        EXPECT_FLOAT_EQ(p.defense, r.expDefence);
        EXPECT_FALSE(Player::howTOPlayEvent);
        // One report at start-up, as a share of the maximum: full health is 1, not 250 or 500.
        ASSERT_EQ(rig.hub.args<float>("UpdateHP").size(), 1u);
        EXPECT_FLOAT_EQ(rig.hub.args<float>("UpdateHP")[0], 1.0f);
        EXPECT_EQ(p.controller.get(), rig.body->getComponent<platform::CharacterController>());
        EXPECT_EQ(p.attackPoint.get(), &rig.hand->transform());
    }
}

TEST(PlayerTest, BothSavedWeaponsAreMadeOnTheHandAndTheFirstIsEquipped) {
    Rig rig;  // slots {0, 7}
    rig.w.step();
    Player& p = *rig.player;
    ASSERT_EQ(p.weapons.size(), 2u);
    ASSERT_NE(rig.slot(0), nullptr);
    ASSERT_NE(rig.slot(1), nullptr);
    EXPECT_EQ(rig.slot(0)->gameObject().name(), "MP9(Clone)");
    EXPECT_EQ(rig.slot(1)->gameObject().name(), "HandGun(Clone)");
    for (int i : {0, 1}) {
        platform::Transform& t = rig.slot(i)->transform();
        EXPECT_EQ(t.parent(), &rig.hand->transform());
        EXPECT_TRUE(near(t.localPosition(), Vector3(0.0f)));
        EXPECT_NEAR(platform::angle(t.localRotation(), platform::identityRotation()), 0.0f, 1e-3f);
        EXPECT_TRUE(near(t.localScale(), Vector3(1.0f)));
    }
    EXPECT_TRUE(rig.slot(0)->gameObject().activeSelf());
    EXPECT_FALSE(rig.slot(1)->gameObject().activeSelf());
    // The children's own active flags are compared, not just the parent's, because hiding a weapon
    // switches its children off too.
    EXPECT_EQ(rig.slot(0)->transform().find("Muzzle")->gameObject().activeSelf(), true);
    EXPECT_FALSE(rig.slot(1)->transform().find("Muzzle")->gameObject().activeSelf()) << "hidden with its children";
    ASSERT_TRUE(p.grenade.isSet());
    EXPECT_FALSE(p.grenade->activeSelf());
    EXPECT_EQ(p.grenade->transform().parent(), &rig.hand->transform());

    EXPECT_EQ(eventsStartingWith("hub.UpdateEquip").size() + eventsStartingWith("hub.UpdateUnequip").size(), 2u);
    // Picks the weapon and ammunition calls out of the mixed record. Their order matters: the
    // holstered weapon is reported first, then the drawn one, then its rounds. The numbers are
    // list positions 7 and 0, not slots 1 and 0.
    std::vector<std::string> weaponUI;
    for (const auto& e : events())
        if (e.find("Weapon") != std::string::npos || e.find("BulletNum") != std::string::npos) weaponUI.push_back(e);
    EXPECT_EQ(weaponUI, (std::vector<std::string>{"hub.UpdateUnequipWeaponUI(7)", "hub.UpdateEquipWeaponUI(0)",
                                                  "hub.UpdateBulletNum(30)"}));
    const auto mp9 = eventsStartingWith("MP9(Clone).");
    // At least two, because the frame that runs start-up may go on to record more for the drawn
    // weapon. Just the first two are compared.
    ASSERT_GE(mp9.size(), 2u);
    EXPECT_EQ(mp9[0], "MP9(Clone).Equiped");
    EXPECT_EQ(mp9[1], "MP9(Clone).EndAttackEffect");
    EXPECT_TRUE(eventsStartingWith("HandGun(Clone).").empty()) << "the hidden weapon is not equipped";
    EXPECT_EQ(p.GetCurrentWeaponName(), "MP9(Clone)");
    EXPECT_EQ(p.GetBulletSpawn(), rig.slot(0)->transform().find("Muzzle"));
    EXPECT_EQ(p.curEquipWeaponIndex, 0);
    EXPECT_EQ(p.lastEquipWeaponIndex, 1);
    EXPECT_FLOAT_EQ(p.attackInterval, 0.1f);
    // The timer starts at the full interval, so the new weapon does not have to wait before its
    // first shot.
    EXPECT_FLOAT_EQ(p.intervalTimer, 0.1f);
}

TEST(PlayerTest, EmptySecondSlotAndNumbersBeyondTheList) {
    {
        // The two blocks keep their worlds apart: the first Rig is destroyed before the second is
        // built.
        Options o;
        o.mainId = "M-16";
        o.viceId = "";
        Rig rig(o);
        rig.w.step();
        EXPECT_EQ(rig.slot(1), nullptr);
        // An empty slot has the number -1, and the HUD receives that same -1 for the holstered
        // weapon.
        EXPECT_EQ(rig.player->WeaponNumOfSlot(1), -1);
        EXPECT_EQ(eventsStartingWith("hub.UpdateBulletNum"), std::vector<std::string>{"hub.UpdateBulletNum(30)"});
        EXPECT_NE(std::find(events().begin(), events().end(), "hub.UpdateUnequipWeaponUI(-1)"), events().end());
        EXPECT_NE(std::find(events().begin(), events().end(), "hub.UpdateEquipWeaponUI(1)"), events().end());
        events().clear();
        // With nothing in the other slot the switch is refused as a whole: no event, no sound and
        // no change of index.
        rig.player->SwitchWeapon();
        EXPECT_TRUE(events().empty());
        EXPECT_EQ(rig.changeWeapon->plays, 0);
        EXPECT_EQ(rig.player->curEquipWeaponIndex, 0);
    }
    {
        Options o;
        // Slot 1 asks for number 7, but the list now ends at 2. Start-up logs this and leaves the
        // slot null instead of reading past the list.
        o.weapons.resize(3);  // the scene lists only MP9, M-16 and Gatling
        Rig rig(o);           // slots {0, 7}
        rig.w.step();
        rig.w.expectLog(LogLevel::Error,
                        "Weapon number 7 of slot 1 is not in the WeaponManager's list: the slot stays empty");
        EXPECT_NE(rig.slot(0), nullptr);
        EXPECT_EQ(rig.slot(1), nullptr);
        rig.player->SwitchWeapon();
        EXPECT_EQ(rig.player->curEquipWeaponIndex, 0);
    }
}

TEST(PlayerTest, EmptyFirstSlotShowsNoWeaponAndAsksNothingOfIt) {
    Options o;
    o.mainId = "";
    Rig rig(o);
    rig.w.step();
    Player& p = *rig.player;
    EXPECT_EQ(p.GetCurrentWeapon(), nullptr);
    EXPECT_EQ(p.GetCurrentWeaponName(), "");
    EXPECT_EQ(p.GetBulletSpawn(), nullptr);
    EXPECT_TRUE(eventsStartingWith("hub.UpdateBulletNum").empty()) << "no ammunition without a weapon";
    // With no weapon in hand, reloading does nothing, and both attacking and dying must work
    // without touching one. The last step runs a frame in that same state.
    p.ChangeBullet();
    EXPECT_FALSE(p.changeBullet);
    p.Attack();
    p.Attacked(1000.0f, "");
    EXPECT_TRUE(p.IsDead());
    rig.w.step();
}

TEST(PlayerTest, MissingSceneData) {
    Options o;
    o.weaponManager = false;
    o.camera = false;
    o.controller = false;
    Rig rig(o);
    rig.w.step();
    rig.w.expectLog(LogLevel::Error, "No WeaponManager in the scene: the player carries no weapons");
    Player& p = *rig.player;
    // The list keeps its two slots even without a manager, as null entries, so code that indexes
    // slot 0 or 1 remains valid.
    EXPECT_EQ(p.weapons.size(), 2u);
    EXPECT_EQ(p.GetCurrentWeapon(), nullptr);
    EXPECT_EQ(p.GetCurrentWeaponName(), "");

    // Pushes the stick although there is neither a controller nor a camera: both gaps are logged
    // and the position stays put.
    rig.stick.axis = {1.0f, 0.0f};
    rig.w.step(3);
    rig.w.expectLog(LogLevel::Error, "Player has no CharacterController: it does not move");
    EXPECT_TRUE(rig.w.log().containsText("No main camera"));
    EXPECT_TRUE(near(rig.position(), Vector3(0.0f)));

    p.StartThrowGrenade();
    // No grenade object can be made here, yet the HUD call that follows in the same method still
    // goes out.
    p.ThrowGrenade();
    rig.w.expectLog(LogLevel::Error, "The WeaponManager has no grenade: nothing is thrown");
    EXPECT_EQ(eventsStartingWith("hub.UpdateGrenade").size(), 1u) << "the rest of the event runs";
}

// --- damage ------------------------------------------------------------------------------------

TEST(PlayerTest, DefenceShieldAndDeath) {
    struct Row {
        float damage, defense;
        bool shield, deadBefore;
        float expectedDelta;
        std::vector<std::string> hub;
        bool hitReaction, dies;
    };
    // Defence is subtracted and the result does not go below zero: 10 - 15 costs nothing but still
    // counts as a hit, and 50 - 15 = 35 leaves 65 of 100, reported as 0.65. The fatal row reports
    // -0.01, so the ratio is not cut off at zero, and death replaces the hit reaction. A shielded
    // or dead player reports nothing.
    const std::vector<Row> rows = {
        {10, 15, false, false, 0, {"hub.UpdateHP(1)", "hub.InterruptRemoveTimeBomb"}, true, false},
        {50, 15, false, false, -35, {"hub.UpdateHP(0.65)", "hub.InterruptRemoveTimeBomb"}, true, false},
        {101, 0, false, false, -101, {"hub.UpdateHP(-0.01)", "hub.StopRemoveTimeBomb", "hub.PlayerDeath"}, false, true},
        {50, 0, true, false, 0, {}, false, false},
        {50, 0, false, true, 0, {}, false, false},
    };
    for (const Row& r : rows) {
        Options o;
        o.buff = true;
        Rig rig(o);
        rig.start();
        Player& p = *rig.player;
        p.defense = r.defense;
        rig.buff->shield = r.shield;
        if (r.deadBefore) {
            // Kills him first and then drops that death's records, so the checks below see just
            // the effects of the second hit.
            p.Attacked(1000.0f, "");
            events().clear();
            rig.dead->plays = 0;
        }
        const float before = p.CurHP();
        p.Attacked(r.damage, "");
        SCOPED_TRACE("damage " + std::to_string(r.damage));
        EXPECT_FLOAT_EQ(p.CurHP() - before, r.expectedDelta);
        EXPECT_EQ(eventsStartingWith("hub."), r.hub);
        EXPECT_EQ(rig.attacked->plays, r.hitReaction ? 1 : 0);
        EXPECT_EQ(rig.anim->IsPlaying("attacked0"), r.hitReaction);
        EXPECT_EQ(rig.dead->plays, r.dies ? 1 : 0);
        if (r.dies) {
            EXPECT_TRUE(p.IsDead());
            EXPECT_TRUE(rig.anim->IsPlaying("dead0"));
            EXPECT_FLOAT_EQ(rig.anim->GetState("dead0")->weight(), 1.0f) << "no fade";
            EXPECT_EQ(eventsStartingWith("MP9(Clone)."),
                      (std::vector<std::string>{"MP9(Clone).EndAttackAudio", "MP9(Clone).EndAttackEffect"}));
            EXPECT_EQ(rig.run->stops, 1);
            EXPECT_EQ(rig.burn->stops, 1);
            EXPECT_EQ(p.lastMoveState, Player::MoveState::Idle);
        }
    }
}

TEST(PlayerTest, AHitRestartsTheIdleCount) {
    Rig rig;
    rig.start();
    // start() passes no time, so these frames are what lets the idle count rise above zero before
    // the hit.
    rig.w.step(4);
    ASSERT_GT(rig.player->idleTimer, 0.0f);
    rig.player->Attacked(1.0f, "");
    EXPECT_EQ(rig.player->idleTimer, 0.0f);
}

TEST(PlayerTest, DiesOnceAndReportsHealthAsARatio) {
    Rig rig;
    rig.start();
    Player& p = *rig.player;
    p.Attacked(25.0f, "");
    // Uses the overload that takes a bullet record, after the plain damage one above. Both must
    // share the same health and reports: 100 - 25 - 25 leaves a ratio of 0.5.
    p.Attacked(game::BulletDamage("AK", {0, 1, 10}, 25.0f, {0, 1, 0}, false));
    ASSERT_EQ(rig.hub.args<float>("UpdateHP").size(), 2u);
    EXPECT_FLOAT_EQ(rig.hub.args<float>("UpdateHP")[0], 0.75f);
    EXPECT_FLOAT_EQ(rig.hub.args<float>("UpdateHP")[1], 0.5f);
    EXPECT_FLOAT_EQ(p.GetCurHpRatio(), 0.5f);

    // 60 against the remaining 50 kills. The two hits after it go through both overloads and must
    // not trigger a second death.
    p.Attacked(game::BulletDamage("AK", {0, 1, 10}, 60.0f, {0, 1, 0}, true));
    p.Attacked(60.0f, "");
    p.Attacked(game::BulletDamage("AK", {0, 1, 10}, 60.0f, {0, 1, 0}, false));
    EXPECT_EQ(eventsStartingWith("hub.PlayerDeath").size(), 1u);
    EXPECT_EQ(rig.dead->plays, 1);
    EXPECT_LE(p.CurHP(), 0.0f);
}

TEST(PlayerTest, BulletHitTakesTheRecordsDamageAsGiven) {
    // The bullet has already doubled a head hit; the player must not double it again.
    struct Row {
        float damage;
        bool head;
    };
    for (const Row& r : {Row{20, false}, Row{40, true}}) {
        Rig rig;
        rig.start();
        rig.player->defense = 5;
        rig.player->Attacked(game::BulletDamage("HandGun(Clone)", {0, 1, 10}, r.damage, {0, 1, 0}, r.head));
        // A head hit of 40 with defence 5 must leave 100 - 35 = 65. Doubling it again would take
        // 75 and leave 25.
        EXPECT_FLOAT_EQ(rig.player->CurHP(), 100.0f - (r.damage - 5.0f)) << "head " << r.head;
        EXPECT_EQ(rig.attacked->plays, 1);
    }
}

TEST(PlayerTest, HealthReportWithoutMaximumIsZero) {
    Options o;
    // A maximum of zero would make the health ratio a division of zero by zero. The expected
    // report is 0, not NaN.
    o.templateHP = 0;
    Rig rig(o);
    rig.w.step();
    ASSERT_EQ(rig.hub.args<float>("UpdateHP").size(), 1u);
    EXPECT_FLOAT_EQ(rig.hub.args<float>("UpdateHP")[0], 0.0f);
    EXPECT_FLOAT_EQ(rig.player->GetCurHpRatio(), 0.0f);
}

TEST(PlayerTest, ScreenBloodBySideOfTheShooter) {
    struct Row {
        const char* what;
        Vector3 shooter;  // relative to the player, who faces +z
        bool shield;
        float damage;
        std::vector<std::string> blood;
    };
    // Degrees run clockwise from +z, so positive angles lie to the right. at(30) is about (5, 1,
    // 8.66), a point 10 units away on the ground plane and 1 unit up.
    auto at = [](float degrees) {
        const float r = degrees * 3.14159265f / 180.0f;
        return Vector3(10.0f * std::sin(r), 1.0f, 10.0f * std::cos(r));
    };
    const std::vector<std::string> bg{"hub.ScreenBloodBG"};
    // The side screens start at 30 degrees inclusive: 29 shows the background alone and 30 adds a
    // side. Directly behind counts as left. A shooter straight above has no horizontal direction,
    // so no side is chosen. A shielded hit and a fatal one show no blood at all.
    const std::vector<Row> rows = {
        {"ahead", at(0), false, 1, bg},
        {"29 right", at(29), false, 1, bg},
        {"30 right", at(30), false, 1, {"hub.ScreenBloodBG", "hub.ScreenBloodRight"}},
        {"31 right", at(31), false, 1, {"hub.ScreenBloodBG", "hub.ScreenBloodRight"}},
        {"30 left", at(-30), false, 1, {"hub.ScreenBloodBG", "hub.ScreenBloodLeft"}},
        {"31 left", at(-31), false, 1, {"hub.ScreenBloodBG", "hub.ScreenBloodLeft"}},
        {"behind", at(180), false, 1, {"hub.ScreenBloodBG", "hub.ScreenBloodLeft"}},
        {"straight above", {0, 30, 0}, false, 1, bg},
        {"shielded", at(90), true, 1, {}},
        {"killed by the hit", at(90), false, 500, {}},
    };
    for (const Row& r : rows) {
        Options o;
        o.buff = true;
        Rig rig(o);
        rig.start();
        rig.buff->shield = r.shield;
        const Vector3 from = rig.position() + r.shooter;
        rig.player->Attacked(game::BulletDamage("Gun", from, r.damage, rig.position(), false));
        EXPECT_EQ(eventsStartingWith("hub.ScreenBlood"), r.blood) << r.what;
        // The overhead row has a horizontal direction of zero length, which must not leak NaN into
        // the health.
        EXPECT_FALSE(std::isnan(rig.player->CurHP()));
    }
}

// --- weapons: switching and reloading ---------------------------------------------------------

TEST(PlayerTest, SwitchSwapsSlotsAndAbandonsAReload) {
    Rig rig;
    rig.start();
    Player& p = *rig.player;
    auto& own = rig.body->addComponent<platform::AudioSource>();
    // Begins a reload of 4 s that the switch has to cut off, both the flag and the clip.
    p.ChangeBullet();
    ASSERT_TRUE(p.changeBullet);
    ASSERT_TRUE(rig.anim->IsPlaying("reload0"));
    events().clear();

    p.SwitchWeapon();
    EXPECT_EQ(p.curEquipWeaponIndex, 1);
    EXPECT_EQ(p.lastEquipWeaponIndex, 0);
    EXPECT_FALSE(p.changeBullet);
    EXPECT_FALSE(rig.anim->IsPlaying("reload0"));
    EXPECT_FALSE(own.isPlaying());
    EXPECT_EQ(rig.changeWeapon->plays, 1);
    EXPECT_FALSE(rig.slot(0)->gameObject().activeSelf());
    EXPECT_TRUE(rig.slot(1)->gameObject().activeSelf());
    EXPECT_EQ(p.GetCurrentWeaponName(), "HandGun(Clone)");
    // The complete list in order: since the record was cleared, a late EndReloadBullet from the
    // first weapon would appear here and fail the comparison.
    EXPECT_EQ(events(), (std::vector<std::string>{"hub.UpdateUnequipWeaponUI(0)", "HandGun(Clone).Equiped",
                                                  "HandGun(Clone).EndAttackEffect", "hub.UpdateEquipWeaponUI(7)",
                                                  "hub.UpdateBulletNum(30)"}))
        << "no refill of the abandoned reload";

    // With two slots a second switch leads back to the first weapon, and the sound plays for it
    // again.
    p.SwitchWeapon();
    EXPECT_EQ(p.curEquipWeaponIndex, 0);
    EXPECT_EQ(rig.changeWeapon->plays, 2);
}

TEST(PlayerTest, ReloadRouting) {
    struct Row {
        const char* what;
        WeaponSetup setup;
        bool starts, runs;
    };
    // starts tells whether the weapon is asked to begin, runs whether a clip then carries the
    // reload. Melee weapons and a magazine size of -2 refuse both. A reload time of zero begins
    // and completes within the same call, so no clip plays and there is no division by that zero.
    const std::vector<Row> rows = {
        {"gun", {0, 30, 4.0f}, true, true},
        {"melee", {1, 30, 4.0f}, false, false},
        {"never reloads", {0, -2, 4.0f}, false, false},
        {"no reload time", {0, 30, 0.0f}, true, false},
    };
    for (const Row& r : rows) {
        Options o;
        o.weapons[0] = r.setup;
        Rig rig(o);
        rig.start();
        Player& p = *rig.player;
        Player::howTOPlayEvent = false;
        p.ChangeBullet();
        SCOPED_TRACE(r.what);
        EXPECT_EQ(eventsStartingWith("MP9(Clone).StartReloadBullet").size(), r.starts ? 1u : 0u);
        EXPECT_EQ(p.changeBullet, r.runs);
        const std::string clip = "reload" + std::to_string(r.setup.kind);
        EXPECT_EQ(rig.anim->IsPlaying(clip), r.runs);
        if (r.runs) {
            // The clip is stretched to fit the weapon's reload time, so its end marks the end of
            // the reload.
            EXPECT_FLOAT_EQ(rig.anim->GetState(clip)->speed, 0.5f) << "clip length 2 over 4 s";
            EXPECT_FLOAT_EQ(rig.anim->GetState(clip)->weight(), 1.0f) << "no fade";
        }
        if (r.starts && !r.runs) {
            EXPECT_EQ(eventsStartingWith("MP9(Clone).EndReloadBullet").size(), 1u);
            // The instant path has to raise this flag itself, as there is no clip whose end could
            // do it.
            EXPECT_TRUE(Player::howTOPlayEvent);
        }
    }
}

// --- movement ----------------------------------------------------------------------------------

TEST(PlayerTest, SpeedFromTheStick) {
    struct Row {
        float x, y, expected;
    };
    // With x = 0.1 the deflection is sqrt(0.01 + 0.99) = 1, so a different speed can come only
    // from the direction.
    const float side = std::sqrt(1.0f - 0.01f);  // keeps the deflection at 1 with x = 0.1
    // Full speed 30 needs x above 0.1: at 0.1 the speed is 21.9, or 0.73 of 30, and at 0.11 it is
    // 30. Sideways and backward give 21.9 too. Deflection scales the result, so 0.5 gives 15, but
    // a stick value of 3 counts as 1.
    for (const Row& r : {Row{1, 0, 30}, Row{0.1f, side, 21.9f}, Row{0.11f, std::sqrt(1.0f - 0.0121f), 30},
                         Row{0, 1, 21.9f}, Row{0, -1, 21.9f}, Row{-1, 0, 21.9f}, Row{0.5f, 0, 15}, Row{3, 0, 30},
                         Row{0, 0, 0}}) {
        Rig rig;
        rig.start();
        rig.stick.axis = {r.x, r.y};
        // The speed approaches its target gradually. 400 frames of 0.01 s give it 4 s to settle
        // within the tolerance.
        rig.w.step(400, 0.01);
        EXPECT_NEAR(rig.player->moveSpeed, r.expected, 1e-3f) << "x " << r.x << " y " << r.y;
    }
}

TEST(PlayerTest, BulletTimeSlowsRunningAndRaisesAttack) {
    // Includes an attack of 0, so the value restored at the end is also checked when it is zero.
    for (float atk : {0.0f, 15.0f}) {
        Rig rig;
        DB::setToolkitAttribute("Atk", atk, false);
        rig.start();
        Player& p = *rig.player;
        rig.stick.axis = {1.0f, 0.0f};
        p.StartBulletTime();
        EXPECT_EQ(eventsStartingWith("hub.AtkUp").size(), 1u);
        EXPECT_FLOAT_EQ(Player::baseAttack, atk + 20.0f);
        rig.w.step(400, 0.01);
        // 18 is 0.6 of the normal 30. The attack bonus of 20 applies at once, while the speed
        // needs the frames above to settle.
        EXPECT_NEAR(p.moveSpeed, 18.0f, 1e-3f);
        p.EndBulletTime();
        EXPECT_FLOAT_EQ(Player::baseAttack, atk);
        rig.w.step(400, 0.01);
        EXPECT_NEAR(p.moveSpeed, 30.0f, 1e-3f);
    }
}

TEST(PlayerTest, NoOvershootOnALongFrame) {
    Rig rig;
    rig.start();
    rig.stick.axis = {1.0f, 0.0f};
    // A frame of a whole second could carry the smoothing past its target, so its step has to be
    // limited to reach 30 and stop there.
    rig.w.step(1, 1.0);
    EXPECT_LE(rig.player->moveSpeed, 30.0f);
    EXPECT_NEAR(rig.player->moveSpeed, 30.0f, 1e-4f);
}

TEST(PlayerTest, MovesRelativeToTheCameraOnTheGround) {
    Rig rig;
    // Camera turned to +x and pitched down: its flat forward is +x, its right -z.
    rig.cam->transform().setRotation(platform::euler(30.0f, 90.0f, 0.0f));
    rig.start();
    rig.w.step(4, 0.05);  // settle on the ground
    const Vector3 p0 = rig.position();

    rig.stick.axis = {1.0f, 0.0f};
    rig.w.step(20, 0.05);
    const Vector3 p1 = rig.position();
    EXPECT_GT(p1.x - p0.x, 5.0f);
    EXPECT_NEAR(p1.z, p0.z, 1e-3f);
    // The direction has length 1 although the camera is pitched by 30 degrees. The flattened
    // forward would otherwise measure about 0.87 and slow him down.
    EXPECT_TRUE(near(rig.player->moveDirection, {1, 0, 0}));
    EXPECT_NEAR(p1.y, p0.y, 0.1f) << "stays on the ground";

    rig.stick.axis = {0.0f, 1.0f};
    // Two seconds, because the direction has to turn from +x to -z before it can be compared.
    rig.w.step(40, 0.05);
    EXPECT_TRUE(near(rig.player->moveDirection, {0, 0, -1}));
    EXPECT_LT(rig.position().z, p1.z - 5.0f);

    // A released stick keeps the last direction and slows down.
    rig.stick.axis = {0.0f, 0.0f};
    rig.w.step(100, 0.05);
    EXPECT_TRUE(near(rig.player->moveDirection, {0, 0, -1}));
    EXPECT_NEAR(rig.player->moveSpeed, 0.0f, 1e-3f);
}

TEST(PlayerTest, FallsUnderGravityUntilGrounded) {
    Options o;
    o.feet = {0.0f, 5.0f, 0.0f};
    Rig rig(o);
    rig.start();
    rig.w.step(1, 0.05);
    // start() passes no time, so this is the first frame with gravity. A frame of 0.05 s adds 10
    // to the falling speed, giving 10 and then 20.
    EXPECT_FLOAT_EQ(rig.player->verticalSpeed, -10.0f);
    rig.w.step(1, 0.05);
    EXPECT_FLOAT_EQ(rig.player->verticalSpeed, -20.0f);
    EXPECT_LT(rig.position().y, 5.0f);
    rig.w.step(40, 0.05);
    // collisionFlags is a set of bits, so Below is masked out and other contacts do not matter.
    EXPECT_TRUE(rig.player->collisionFlags & platform::CharacterController::Below);
    EXPECT_NEAR(rig.position().y, 0.0f, 0.1f);
    rig.w.step(1, 0.05);
    EXPECT_FLOAT_EQ(rig.player->verticalSpeed, 0.0f) << "grounded: no falling speed";
}

TEST(PlayerTest, ThrowAndRocketShotRootThePlayer) {
    // "attack2" is the firing clip of type 2, the rocket weapon. Both clips hold the player in
    // place for as long as they play.
    for (const char* clip : {"throw", "attack2"}) {
        Options o;
        // The player's own update would replace the planted clip as soon as it found it unsuitable
        // for the stick.
        o.clipsByTest = true;
        Rig rig(o);
        rig.start();
        rig.w.step(4, 0.05);
        const Vector3 p0 = rig.position();
        rig.stick.axis = {1.0f, 0.0f};
        // Looping guarantees that the clip cannot run out during the frames that are measured.
        rig.anim->GetState(clip)->wrapMode = platform::WrapMode::Loop;
        rig.anim->Play(clip);
        rig.w.step(10, 0.05);
        EXPECT_TRUE(near(rig.position(), p0, 1e-3f)) << clip;
    }
}

// --- per-frame gating ---------------------------------------------------------------------------

TEST(PlayerTest, PausedFrameStopsAudioAndLoops) {
    Rig rig;
    rig.start();
    Player& p = *rig.player;
    // Pretends that a running loop was on before the pause, so there is something to silence and
    // to forget.
    p.lastMoveState = Player::MoveState::Run;
    rig.stick.axis = {1.0f, 0.0f};
    // The time scale is global. The test sets it back to 1 further down, both to check the resume
    // and because a leftover 0 would freeze whatever runs next.
    platform::Time::setTimeScale(0.0f);
    rig.w.step();
    EXPECT_EQ(eventsStartingWith("MP9(Clone).EndAttackAudio").size(), 1u);
    EXPECT_EQ(rig.run->stops, 1);
    EXPECT_EQ(rig.burn->stops, 1);
    EXPECT_EQ(p.lastMoveState, Player::MoveState::Idle) << "so the loop restarts on resume";
    EXPECT_FALSE(p.UpdateStep());
    EXPECT_FLOAT_EQ(p.moveSpeed, 0.0f);
    platform::Time::setTimeScale(1.0f);
    rig.w.step(2, 0.05);
    EXPECT_GT(p.moveSpeed, 0.0f);
}

TEST(PlayerTest, DeadPlayerDoesNotMove) {
    Rig rig;
    rig.start();
    rig.w.step(4, 0.05);
    const Vector3 p0 = rig.position();
    rig.player->Attacked(1000.0f, "");
    rig.stick.axis = {1.0f, 0.0f};
    rig.w.step(10, 0.05);
    EXPECT_TRUE(near(rig.position(), p0, 1e-4f));
    // A false return means the frame's work was cut off; a dead player and a paused game give the
    // same answer.
    EXPECT_FALSE(rig.player->UpdateStep());
}

// --- grenades ----------------------------------------------------------------------------------

TEST(PlayerTest, ThrowTypeFromTheStick) {
    struct Row {
        float x, y;
        int type;
        const char* clip;
    };
    // Type 1 is the running throw, 2 the backward one and 0 the standing one. Pure sideways input
    // with x = 0 counts as running, but the row with x = 0.05 and y = 0.5 expects the standing
    // throw.
    for (const Row& r : {Row{0.5f, 0, 1, "runThrow"}, Row{0, 0.5f, 1, "runThrow"}, Row{0, -0.5f, 1, "runThrow"},
                         Row{0.05f, 0.5f, 0, "throw"}, Row{-0.5f, 0, 2, "runBackThrow"}, Row{0, 0, 0, "throw"}}) {
        Rig rig;
        rig.start();
        rig.stick.axis = {r.x, r.y};
        rig.player->StartThrowGrenade();
        EXPECT_EQ(rig.player->throwType, r.type) << r.x << ", " << r.y;
        EXPECT_TRUE(rig.anim->IsPlaying(r.clip)) << r.clip;
        EXPECT_TRUE(rig.player->grenadeEquipped);
        EXPECT_FALSE(rig.player->endThrowGrenade);
        EXPECT_TRUE(rig.player->grenade->activeSelf());
        // The hand shows one thing at a time: the grenade appears and the weapon is hidden until
        // the throw has ended.
        EXPECT_FALSE(rig.slot(0)->gameObject().activeSelf());
        EXPECT_EQ(rig.throwing->plays, 1);
    }
}

TEST(PlayerTest, IgnoredDuringAReload) {
    Rig rig;
    rig.start();
    // The reload has the hand until it is finished, so the throw is dropped without a clip, a
    // sound or a change of state.
    rig.player->ChangeBullet();
    rig.player->StartThrowGrenade();
    EXPECT_FALSE(rig.anim->IsPlaying("throw"));
    EXPECT_FALSE(rig.player->grenadeEquipped);
    EXPECT_EQ(rig.throwing->plays, 0);
}

TEST(PlayerTest, ClipEventsThrowFromTheHandAlongTheFlatCameraForward) {
    Rig rig;
    // Pitched by 20 degrees, so the flattened forward has length cos 20, about 0.94. That lets the
    // test tell a raw direction from a normalised one.
    rig.cam->transform().setRotation(platform::euler(20.0f, 0.0f, 0.0f));
    rig.start();
    Player& p = *rig.player;
    rig.stick.axis = {0.5f, 0.0f};
    p.StartThrowGrenade();
    // Read while the grenade is still in the hand, for comparison with the place where the thrown
    // clone appears.
    const Vector3 handPos = p.grenade->transform().position();
    // Released in mid-throw: the type was fixed when the throw began, so the grenade must still
    // receive type 1.
    rig.stick.axis = {0.0f, 0.0f};
    rig.w.step(3);  // 0.5 s: the "ThrowGrenade" event
    ASSERT_EQ(eventsStartingWith("grenade.Init").size(), 1u);
    EXPECT_EQ(eventsStartingWith("hub.UpdateGrenade").size(), 1u);
    EXPECT_FALSE(p.grenade->activeSelf());
    auto* thrown = platform::GameObject::find("Grenade(Clone)");
    ASSERT_NE(thrown, nullptr);
    auto* parabola = thrown->getComponent<TestParabola>();
    EXPECT_EQ(parabola->type, 1);
    const Vector3 f = rig.cam->transform().forward();
    EXPECT_TRUE(near(parabola->dir, {f.x, 0.0f, f.z}));
    EXPECT_LT(platform::length(parabola->dir), 0.95f) << "not normalised";
    EXPECT_TRUE(near(parabola->pos, handPos, 1e-3f));
    EXPECT_TRUE(near(thrown->transform().position(), handPos, 1e-3f));

    events().clear();
    rig.w.step(2);  // the "EndThrowGrenade" event, then the first frame after the throw clip
    EXPECT_FALSE(p.grenadeEquipped);
    EXPECT_FALSE(p.endThrowGrenade) << "the weapon came back";
    EXPECT_TRUE(rig.slot(0)->gameObject().activeSelf()) << "the weapon is shown again";
    EXPECT_EQ(eventsStartingWith("MP9(Clone).Equiped").size(), 1u);
}

TEST(PlayerTest, ThrownTemplateWithoutParabolaStillCountsTheGrenade) {
    Rig rig;
    auto* thrown = platform::GameObject::find("Grenade");
    // Removed from the template before the first frame, so what the player later clones lacks the
    // component. The throw is logged as an error, and the grenade is still taken off the HUD.
    platform::destroy(thrown->getComponent<TestParabola>());
    rig.start();
    rig.player->StartThrowGrenade();
    rig.player->ThrowGrenade();
    rig.w.expectLog(LogLevel::Error, "The thrown grenade \"Grenade\" has no GrenadeParabolaPlayer");
    EXPECT_EQ(eventsStartingWith("hub.UpdateGrenade").size(), 1u);
}

// --- revival and healing --------------------------------------------------------------------------

TEST(PlayerTest, ByNameRestoresHealthSpeedWeaponsAndHidesTheHandGrenade) {
    // The second pass has an empty slot, which the refill of the weapons must skip.
    for (const char* vice : {"HandGun", ""}) {
        Options o;
        o.viceId = vice;
        Rig rig(o);
        rig.start();
        Player& p = *rig.player;
        // Sets up three things for the revival to undo: the reduced speed, the grenade in the hand
        // with the weapon hidden, and the death itself.
        p.StartBulletTime();
        p.StartThrowGrenade();
        p.Attacked(1000.0f, "");
        ASSERT_TRUE(p.IsDead());
        events().clear();
        rig.hub.clear();

        std::vector<TestWeapon*> held;
        for (const auto& weapon : p.weapons)
            if (auto* t = dynamic_cast<TestWeapon*>(weapon.get())) held.push_back(t);
        ASSERT_EQ(held.size(), std::string(vice).empty() ? 1u : 2u);
        for (TestWeapon* t : held) t->setRounds(3);

        // Called by name, as other scripts could do it, so renaming the method would break this
        // route without a compile error.
        rig.body->sendMessage("Revive");
        for (TestWeapon* t : held)
            EXPECT_EQ(t->GetBulletNum(), t->GetMaxBulletNum()) << "every weapon refilled: " << t->gameObject().name();
        EXPECT_FALSE(p.IsDead());
        EXPECT_FLOAT_EQ(p.CurHP(), p.HP);
        EXPECT_FLOAT_EQ(p.speed, p.orginSpeed);
        ASSERT_EQ(rig.hub.args<float>("UpdateHP").size(), 1u);
        EXPECT_FLOAT_EQ(rig.hub.args<float>("UpdateHP")[0], 1.0f);
        EXPECT_TRUE(rig.anim->IsPlaying("idle10"));
        EXPECT_EQ(eventsStartingWith("MP9(Clone).Equiped").size(), 1u) << "re-equipped";
        EXPECT_TRUE(rig.slot(0)->gameObject().activeSelf());
        // The interrupted throw is marked as ended, since its clip event will not arrive any more.
        // The step at the end runs an update in that state.
        EXPECT_TRUE(p.endThrowGrenade);
        EXPECT_FALSE(p.grenadeEquipped);
        EXPECT_FALSE(p.grenade->activeSelf());
        rig.w.step();
    }
}

TEST(PlayerTest, CappedAtMaximumIgnoredWhileDead) {
    Options o;
    o.buff = true;
    Rig rig(o);
    rig.start();
    Player& p = *rig.player;
    p.HP = 1000.0f;
    p.CurHP(950.0f);
    // A heal adds 200 here and stops at the maximum: 950 becomes 1000, 1000 stays, and 500 becomes
    // 700. It is reported and passed to the buff even when health is already full.
    p.Heal();
    EXPECT_FLOAT_EQ(p.CurHP(), 1000.0f);
    p.Heal();
    EXPECT_FLOAT_EQ(p.CurHP(), 1000.0f);
    p.CurHP(500.0f);
    p.Heal();
    EXPECT_FLOAT_EQ(p.CurHP(), 700.0f);
    EXPECT_EQ(rig.buff->bloodBags, 3);
    EXPECT_EQ(rig.hub.args<float>("UpdateHP").size(), 3u);

    p.ReduceDamage();
    EXPECT_EQ(rig.buff->reduces, 1);

    // The ratio is limited to 1 before it is applied, so 1.5 gives 1000 and not 1500.
    p.SetCurHPRatio(1.5f);
    EXPECT_FLOAT_EQ(p.hpRatio, 1.0f);
    EXPECT_FLOAT_EQ(p.CurHP(), 1000.0f);
    p.SetCurHPRatio(0.5f);
    EXPECT_FLOAT_EQ(p.CurHP(), 500.0f);

    p.Attacked(5000.0f, "");
    // Remembers the number of reports after the death, so that a heal on a dead player can be
    // shown to add none.
    const std::size_t reports = rig.hub.args<float>("UpdateHP").size();
    p.Heal();
    EXPECT_LE(p.CurHP(), 0.0f);
    EXPECT_EQ(rig.buff->bloodBags, 3);
    EXPECT_EQ(rig.hub.args<float>("UpdateHP").size(), reports);
}

TEST(PlayerTest, WithoutBuffComponent) {
    Rig rig;
    rig.start();
    // The buff is optional: healing still works without it, up to the maximum of 100, and
    // ReduceDamage() does nothing harmful.
    rig.player->CurHP(10.0f);
    rig.player->Heal();
    rig.player->ReduceDamage();
    EXPECT_FLOAT_EQ(rig.player->CurHP(), 100.0f);
}
