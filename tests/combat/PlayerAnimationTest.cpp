/*
 * Drives the player's animation update by itself and checks which clip it picks, whether that clip
 * starts at full weight or fades in, when shots and effects fire and which running sounds switch.
 * AnimWorld builds the skeleton, clips, sounds and one recording weapon; a test then calls
 * setUp(), sets the stick, the fire button or player fields, and advances with step(), which runs
 * UpdateAnimation() through the overridden UpdateStep(). What happened is read from the Animation
 * states, the player's fields and two logs, weaponLog() and soundLog(). Both logs outlive a test,
 * so the AnimWorld constructor empties them.
 */
#include <gtest/gtest.h>

#include "combat/Player.h"
#include "combat/WeaponFixture.h"
#include "platform/World.h"
#include "platform/animation/Animation.h"
#include "support/TestWorld.h"

using namespace platform;
using namespace testing_support;
using namespace weapon_tests;
using game::Player;
using game::Weapon;
using MoveState = game::Player::MoveState;

namespace {

// A function-local static gives RecWeapon objects and tests the same list for the whole run.
// Entries from an earlier test would still be there without the clear() in AnimWorld.
std::vector<std::string>& weaponLog() {
    static std::vector<std::string> log;
    return log;
}

// Records the operations the animation update drives.
class RecWeapon : public Weapon {
    PLATFORM_COMPONENT(RecWeapon, Weapon)
public:
    // Records without calling the base class, so a shot here has no effect beyond its log entry.
    // The same goes for the other overrides below.
    void Attack() override { weaponLog().push_back("Attack"); }
    void StartAttackEffect() override { weaponLog().push_back("StartAttackEffect"); }
    void EndAttackEffect() override { weaponLog().push_back("EndAttackEffect"); }
    void EndAttackAudio() override { weaponLog().push_back("EndAttackAudio"); }
    void EndReloadBullet() override { weaponLog().push_back("EndReloadBullet"); }
    void Equiped() override { weaponLog().push_back("Equiped"); }
};

// The player with only the animation update in its frame: start-up from saved progress and the
// movement belong elsewhere.
class AnimPlayer : public Player {
    PLATFORM_COMPONENT(AnimPlayer, Player)
public:
    // Left empty, so the clip set-up does not happen by itself: tests call AnimWorld::setUp()
    // instead.
    void Start() override {}
    // Runs the animation update with no condition in front of it, so neither a pause nor the
    // player's death would hold it back in this double.
    bool UpdateStep() override {
        UpdateAnimation();
        return true;
    }
    // Fires slot 0 whatever curEquipWeaponIndex says. Both guards are needed: one test empties the
    // weapon list while the fire button is held.
    void Attack() override {
        if (!weapons.empty() && weapons[0]) weapons[0]->Attack();
    }
};

// The digit is the weapon type that indexes the set. Names can mislead: "idle10" is entry 0 of the
// set "idle1", not a tenth clip, and "idle23" would be entry 3 of "idle2".
std::vector<std::string> four(const std::string& set) { return {set + "0", set + "1", set + "2", set + "3"}; }

// A world holding one player with one weapon. The raw pointers borrow components attached to
// objects of this world, so they must not be used after it is gone.
struct AnimWorld : TestWorld {
    testing_support::RecordingHub hub{kWeaponHubRoles};
    StubInput input;
    AnimPlayer* player = nullptr;
    Animation* anim = nullptr;
    RecWeapon* weapon = nullptr;

    // Passing false leaves out the whole bone chain, which leads the set-up down its path for a
    // player without a spine.
    explicit AnimWorld(bool withSpine = true) {
        weaponLog().clear();
        soundLog().clear();
        GameObject& root = make("Player");
        if (withSpine) {
            GameObject& bip = make("Bip01", &root);
            GameObject& pelvis = make("Bip01 Pelvis", &bip);
            GameObject& spine = make("Bip01 Spine", &pelvis);
            make("Bip01 Spine1", &spine);
        }
        anim = &root.addComponent<Animation>();
        player = &root.addComponent<AnimPlayer>();
        // Pairs a clip prefix with the address of the player's list. The loop below fills the list
        // and registers the same names with the Animation, so the two sides cannot drift apart.
        auto sets = {std::pair{"attack", &player->attackAnimations}, {"attacked", &player->attackedAnimations},
                     {"run", &player->runAnimations},         {"runBack", &player->runBackAnimations},
                     {"runAttack", &player->runAttackAnimaitons}, {"runBackAttack", &player->runBackAttackAnimations},
                     {"idle1", &player->idle1Animations},     {"idle2", &player->idle2Aniamtions},
                     {"dead", &player->deadAnimations},       {"reload", &player->changeBulletAnimations}};
        for (auto& [name, set] : sets) {
            *set = four(name);
            for (const auto& clip : *set) anim->AddClip({clip, 1.0f, WrapMode::Default, {}});
        }
        for (const char* t : {"throw", "runThrow", "runBackThrow"}) anim->AddClip({t, 1.0f, WrapMode::Default, {}});
        player->throwAnimation = "throw";
        player->runThrowAnimation = "runThrow";
        player->runBackThrowAnimation = "runBackThrow";
        // Firing clips outlast the tests; reloads and the idle variant are short, to see them end.
        for (const auto& clip : player->attackAnimations) anim->AddClip({clip, 4.0f, WrapMode::Default, {}});
        // Adding a clip under a name that exists replaces the 1 s version from the loop above, so
        // these lines must stay after it.
        anim->AddClip({"reload0", 0.5f, WrapMode::Default, {}});
        anim->AddClip({"idle20", 0.5f, WrapMode::Default, {}});
        // Both speeds differ from 1, so the set-up table can tell a speed that was applied from
        // one left at its default.
        player->attackAnimationSpeed = 1.5f;
        player->runBackThrowAniamtionSpeed = 0.75f;
        player->runSource = &addSource(root, "run");
        player->burnSource = &addSource(root, "burn");

        GameObject& w = make("Gun", &root);
        weapon = &w.addComponent<RecWeapon>();
        player->weapons = {weapon};
        player->curEquipWeaponIndex = 0;
        player->lastEquipWeaponIndex = 1;
        player->animationType = 0;
        // Starting the timer at the full interval means the first frame that brings any time goes
        // beyond it, and a held trigger fires there without a wait.
        player->attackInterval = player->intervalTimer = 0.25f;
        // One eighth of a second is exact in binary, so sums such as 0.25, 0.5 and 5.0 carry no
        // rounding error. The tests that check "at the limit, not beyond it" depend on that.
        frameLength = 0.125;
    }
    // Must run after the constructor has registered the clips, since it sets wrap mode, layer,
    // blend mode and speed on their states.
    void setUp() { player->SetupAimations(); }
    // Dereferences the lookup directly, so the clip has to be registered.
    AnimationState& state(const std::string& clip) { return *anim->GetState(clip); }
    bool playing(const std::string& clip) { return anim->IsPlaying(clip); }
    // Switched to with fade 0 (full weight at once) or cross-faded in.
    bool instant(const std::string& clip) { return playing(clip) && !state(clip).fading() && state(clip).weight() == 1.0f; }
    // A clip that is fading out can still count as playing; the fade target of 1 tells the one
    // coming in from the one going out.
    bool fadingIn(const std::string& clip) { return playing(clip) && state(clip).fading() && state(clip).fadeTarget() == 1.0f; }
    // Compares whole names, so counting "Attack" does not pick up "StartAttackEffect" or
    // "EndAttackAudio".
    int count(const std::string& op) {
        int n = 0;
        for (const auto& s : weaponLog()) n += s == op ? 1 : 0;
        return n;
    }
};

}  // namespace

TEST(PlayerAnimationTest, SetUpTable) {
    AnimWorld w;
    // Something has to be playing beforehand, or the check that the set-up stops everything would
    // prove nothing.
    w.anim->Play("run0");
    w.setUp();
    EXPECT_EQ(w.anim->wrapMode, WrapMode::Loop);
    EXPECT_TRUE(w.anim->isLayerSynced(0));
    EXPECT_FALSE(w.anim->isPlaying()) << "everything stopped";

    struct Row {
        const char* clip;
        WrapMode wrap;
        int layer;
        AnimationBlendMode blend;
        float speed;
    };
    const auto B = AnimationBlendMode::Blend;
    // Samples entries with differing indices, to show that the settings reach beyond entry 0.
    // Movement, firing, idle, death and throw clips share layer 0, where they replace one another;
    // the hit reaction sits on layer 1 as an additive clip and reloads on layer 2, so both can
    // play over the base clip.
    const Row rows[] = {
        {"attack2", WrapMode::Once, 0, B, 1.5f},          {"attacked1", WrapMode::Once, 1, AnimationBlendMode::Additive, 1},
        {"run3", WrapMode::Loop, 0, B, 1},                {"runBack0", WrapMode::Loop, 0, B, 1},
        {"runAttack1", WrapMode::Once, 0, B, 1},          {"runBackAttack2", WrapMode::Once, 0, B, 1},
        {"idle13", WrapMode::Loop, 0, B, 1},              {"idle20", WrapMode::Once, 0, B, 1},
        {"dead1", WrapMode::ClampForever, 0, B, 1},       {"reload3", WrapMode::Once, 2, B, 1},
        {"throw", WrapMode::Once, 0, B, 1},               {"runBackThrow", WrapMode::Once, 0, B, 0.75f},
    };
    for (const Row& r : rows) {
        AnimationState& s = w.state(r.clip);
        EXPECT_EQ(s.wrapMode, r.wrap) << r.clip;
        EXPECT_EQ(s.layer, r.layer) << r.clip;
        EXPECT_EQ(s.blendMode, r.blend) << r.clip;
        EXPECT_FLOAT_EQ(s.speed, r.speed) << r.clip;
    }
    EXPECT_TRUE(w.state("attacked2").mixingTransforms().empty()) << "the player's hit reaction moves the whole body";
    Transform* spine = w.player->GetSpine();
    for (const auto& clip : w.player->changeBulletAnimations) {
        const auto& mix = w.state(clip).mixingTransforms();
        // An assertion that ends the test on a mismatch, because mix[0] is read right after it.
        // The expected count follows GetSpine(): one bone if it is found, none if it is null.
        ASSERT_EQ(mix.size(), spine ? 1u : 0u) << clip;
        if (spine) {
            EXPECT_EQ(mix[0].bone.get(), spine) << "reloads move the upper body only";
        }
    }
}

TEST(PlayerAnimationTest, WithoutSpineReloadsGetNoMixing) {
    AnimWorld w(false);
    w.setUp();
    // A missing spine is logged as an error, yet the set-up carries on: the reload states still
    // exist, just without a bone to limit them.
    w.log().take(LogLevel::Error, "Player find spine error!");
    EXPECT_TRUE(w.state("reload0").mixingTransforms().empty());
}

TEST(PlayerAnimationTest, GunFiresOncePerIntervalWhileHeldAndEndsEffectsAfterRelease) {
    AnimWorld w;
    w.setUp();
    w.step();  // first frame: no time passes
    weaponLog().clear();
    // Frame 1 adds 0.125 and brings the timer to 0.375, beyond the interval of 0.25, so the first
    // shot falls exactly there.
    w.player->intervalTimer = 0.25f;
    w.input.fire = true;
    std::vector<int> shotFrames;
    for (int frame = 1; frame <= 7; ++frame) {
        // The difference in the count before and after a step tells which frame fired, not just
        // how many shots there were.
        const int before = w.count("Attack");
        w.step();
        EXPECT_TRUE(w.instant("attack0")) << "frame " << frame;
        EXPECT_EQ(w.player->moveState, MoveState::Idle);
        if (w.count("Attack") > before) shotFrames.push_back(frame);
    }
    // After the shot in frame 1 the elapsed time is 0.125 in frame 2, 0.25 in frame 3 (equal, so
    // no shot) and 0.375 in frame 4, which fires. The same three-frame rhythm leads to frame 7.
    EXPECT_EQ(shotFrames, (std::vector<int>{1, 4, 7}));
    EXPECT_EQ(w.count("StartAttackEffect"), 3);
    EXPECT_TRUE(w.player->startAttackEffect);

    w.input.fire = false;
    // The last shot was in frame 7, so these two frames stand at 0.125 and 0.25 s. The effects end
    // once the interval is exceeded, which happens at 0.375 s in frame 10.
    w.step(2);  // frames 8, 9
    EXPECT_EQ(w.count("EndAttackEffect"), 0);
    w.step();  // frame 10
    EXPECT_EQ(w.count("EndAttackAudio"), 1);
    EXPECT_EQ(w.count("EndAttackEffect"), 1);
    EXPECT_FALSE(w.player->startAttackEffect);

    w.input.fire = true;
    // The stick's x is forward and back, its y is sideways. Half forward turns standing fire into
    // running fire.
    w.input.axis = {0.5f, 0.0f};
    w.step();
    EXPECT_TRUE(w.instant("runAttack0"));
    EXPECT_EQ(w.player->moveState, MoveState::Run);
}

TEST(PlayerAnimationTest, MeleeEffectsAreNotEndedByTheUpdate) {
    AnimWorld w;
    w.setUp();
    w.player->animationType = static_cast<int>(Weapon::WeaponType::Melee);
    w.input.fire = true;
    // The first of these frames passes no time and the second brings 0.125 s, which is enough for
    // a shot. The eight released frames then last 1 s, four times the interval, so a gun's effects
    // would have ended long before.
    w.step(2);
    w.input.fire = false;
    w.step(8);
    EXPECT_GE(w.count("Attack"), 1);
    EXPECT_EQ(w.count("EndAttackEffect"), 0);
    EXPECT_TRUE(w.player->startAttackEffect);
}

TEST(PlayerAnimationTest, CutShortTable) {
    struct Case {
        const char* what;
        const char* playingClip;
        glm::vec2 axis;
        const char* expectClip;
        // True expects a switch at full weight, false a cross-fade. In this table the drop from
        // running fire to idle is the one that fades.
        bool expectInstant;
        MoveState state;
        const char* sound;  // expected first sound call, or ""
    };
    // With the trigger released, a firing clip is kept while it still suits the stick and is cut
    // short once it does not. Sideways counts as running forward; pulling back gives the Burn
    // state with its own sound and the runBack clip.
    const Case cases[] = {
        {"running fire, stick free", "runAttack0", {0, 0}, "idle10", false, MoveState::Idle, "run.Stop"},
        {"standing fire, forward", "attack0", {0.5f, 0}, "run0", true, MoveState::Run, "run.Play"},
        {"standing fire, back", "attack0", {-0.5f, 0}, "runBack0", true, MoveState::Burn, "burn.Play"},
        {"standing fire, sideways", "attack0", {0, 0.5f}, "run0", true, MoveState::Run, "run.Play"},
        {"standing fire, stick free: kept", "attack0", {0, 0}, "attack0", true, MoveState::Idle, ""},
        {"running fire, moving: kept", "runAttack0", {0.5f, 0}, "runAttack0", true, MoveState::Run, ""},
    };
    for (const Case& c : cases) {
        AnimWorld w;
        w.setUp();
        w.step();
        // Current and last state must both match the planted clip. Otherwise the "kept" rows would
        // see a change of state and log a sound.
        w.player->moveState = w.player->lastMoveState =
            std::string(c.playingClip) == "runAttack0" ? MoveState::Run : MoveState::Idle;
        w.anim->Play(c.playingClip);
        soundLog().clear();
        w.input.axis = c.axis;
        w.step();
        if (c.expectInstant)
            EXPECT_TRUE(w.instant(c.expectClip)) << c.what;
        else
            EXPECT_TRUE(w.fadingIn(c.expectClip)) << c.what;
        EXPECT_EQ(w.player->moveState, c.state) << c.what;
        if (*c.sound) {
            // Looks at the first call alone, because starting one loop is followed by stopping the
            // other.
            EXPECT_TRUE(!soundLog().empty() && soundLog()[0] == c.sound) << c.what;
        } else {
            EXPECT_TRUE(soundLog().empty()) << c.what << ": the state did not change";
        }
    }
}

TEST(PlayerAnimationTest, IdleVariantAfterFiveSeconds) {
    AnimWorld w;
    w.setUp();
    w.step();
    // The earlier step passed no time, so the idle time here is 40 x 0.125 = 5.0 s exactly. The
    // variant needs more than five seconds, so it starts one frame later.
    w.step(40);  // 5.0 s idle
    EXPECT_TRUE(w.playing("idle10"));
    EXPECT_FALSE(w.playing("idle20"));
    w.step();  // 5.125 s
    EXPECT_TRUE(w.instant("idle20"));
    EXPECT_FLOAT_EQ(w.player->idleTimer, 0.0f);
    EXPECT_FALSE(w.playing("idle10"));
    w.step(2);
    EXPECT_TRUE(w.playing("idle20")) << "kept while it plays";
    EXPECT_FALSE(w.playing("idle10"));
    // Five frames after its start, 0.625 s have passed against a clip of 0.5 s. The default idle
    // clip is back but has not finished its fade.
    w.step(3);  // the variant (0.5 s) has ended
    EXPECT_FALSE(w.playing("idle20"));
    EXPECT_TRUE(w.fadingIn("idle10"));
}

TEST(PlayerAnimationTest, ReloadCompletesWhenItsClipStops) {
    AnimWorld w;
    w.setUp();
    w.step();
    w.input.fire = true;
    w.step();  // a shot: effects on
    weaponLog().clear();
    w.hub.clear();
    // A static flag that survives from test to test, so it is put in a known state before the
    // reload is expected to raise it.
    Player::howTOPlayEvent = false;
    // Sets the flag and plays the clip by hand, which gives the update a running reload without
    // calling ChangeBullet(). The trigger stays held throughout to show that the reload blocks it.
    w.player->changeBullet = true;
    w.anim->CrossFade("reload0", 0.0f);  // started in this frame, before the update
    w.step();
    EXPECT_TRUE(w.player->changeBullet) << "a reload started this frame is not completed in it";
    EXPECT_EQ(w.count("Attack"), 0) << "no firing while the reload clip plays";
    w.step(3);  // 0.5 s: the clip ends in this frame's animation step
    EXPECT_TRUE(w.player->changeBullet);
    EXPECT_TRUE(w.hub.calls().empty());
    // Since the shot the reload frames stand at 0.125, 0.25, 0.375 and 0.5 s. The third is the
    // first beyond 0.25, so three calls fit in and the fourth frame adds none.
    EXPECT_EQ(w.count("EndAttackEffect"), 3) << "every frame of the reload until the interval has passed";
    EXPECT_EQ(w.count("EndAttackAudio"), 1);
    w.step();
    EXPECT_FALSE(w.player->changeBullet);
    EXPECT_TRUE(Player::howTOPlayEvent);
    EXPECT_EQ(w.hub.calls(), (std::vector<std::string>{"UpdateBulletNum(30)"}));
    EXPECT_EQ(w.count("EndReloadBullet"), 1);
}

TEST(PlayerAnimationTest, RocketSetFiresAtItsIntervalWithoutRunningSounds) {
    AnimWorld w;
    w.setUp();
    w.step();
    w.player->animationType = static_cast<int>(Weapon::WeaponType::Rocket);
    w.player->attackInterval = 0.5f;
    w.player->intervalTimer = 0.5f;
    // Pretends that a running loop was on when the rocket weapon was drawn. The update has to
    // silence it and reset the remembered state.
    w.player->lastMoveState = MoveState::Run;  // running with the previous weapon
    soundLog().clear();
    w.input.fire = true;
    w.input.axis = {0.5f, 0.0f};
    w.step();
    EXPECT_EQ(soundLog(), (std::vector<std::string>{"run.Stop", "burn.Stop"})) << "the old loop stops";
    EXPECT_EQ(w.player->lastMoveState, MoveState::Idle);
    EXPECT_TRUE(w.instant("runAttack2"));
    EXPECT_EQ(w.count("Attack"), 1);
    w.step(3);  // 0.375 s since the shot
    EXPECT_EQ(w.count("Attack"), 1);
    w.step();  // 0.5 s: not beyond
    EXPECT_EQ(w.count("Attack"), 1);
    // Now 0.625 s since the shot, the first frame beyond the interval of 0.5.
    w.step();
    EXPECT_EQ(w.count("Attack"), 2);
    w.input.fire = false;
    // Ten frames of running and then ten of standing change the movement twice. The sound log
    // still holds just the two stops from the first frame.
    w.step(10);
    w.input.axis = {0.0f, 0.0f};
    w.step(10);
    EXPECT_EQ(soundLog().size(), 2u) << "the running sounds never start";
    EXPECT_EQ(w.count("EndAttackEffect"), 0);
}

TEST(PlayerAnimationTest, ThrowClipsBlockEverythingAndTheThrowEndReequips) {
    AnimWorld w;
    w.setUp();
    w.step();
    w.anim->Play("runThrow");
    w.input.fire = true;
    // Three frames would add 0.375 to a running timer, so an equal value afterwards shows that a
    // throw clip freezes it along with firing and sounds.
    const float timer = w.player->intervalTimer;
    soundLog().clear();
    w.step(3);
    EXPECT_TRUE(weaponLog().empty());
    EXPECT_TRUE(soundLog().empty());
    EXPECT_FLOAT_EQ(w.player->intervalTimer, timer);
    EXPECT_TRUE(w.instant("runThrow"));

    w.anim->Stop();
    w.input.fire = false;
    // Stands for the state after the throw's end event: the flag is up and no throw clip plays.
    // The next update consumes the flag.
    w.player->endThrowGrenade = true;
    w.step();
    EXPECT_FALSE(w.player->endThrowGrenade);
}

TEST(PlayerAnimationTest, RunningSoundsFollowStateChangesOnly) {
    AnimWorld w;
    w.setUp();
    w.step();
    soundLog().clear();
    w.input.axis = {0.5f, 0.0f};
    // The second frame with the same stick adds no calls; a loop restarted each frame would show
    // up here as a second pair.
    w.step(2);
    EXPECT_EQ(soundLog(), (std::vector<std::string>{"run.Play", "burn.Stop"}));
    soundLog().clear();
    w.input.axis = {0.0f, 0.0f};
    w.step(2);
    EXPECT_EQ(soundLog(), (std::vector<std::string>{"run.Stop", "burn.Stop"}));
    soundLog().clear();
    w.anim->Play("attack0");
    w.input.axis = {-0.5f, 0.0f};
    w.step();
    // The new loop starts before the other one is stopped. On a return to idle, as above, both are
    // stopped.
    EXPECT_EQ(soundLog(), (std::vector<std::string>{"burn.Play", "run.Stop"}));
    EXPECT_EQ(w.player->moveState, MoveState::Burn);
}

TEST(PlayerAnimationTest, NoWeaponAndShortSetsAreHarmless) {
    AnimWorld w;
    w.setUp();
    w.step();
    // Leaves no weapon to ask: the list is empty, the index is -1 and a reload is marked as
    // running. The firing clip must still play, since it depends on the weapon type and not on a
    // weapon object.
    w.player->weapons.clear();
    w.player->curEquipWeaponIndex = -1;
    w.input.fire = true;
    w.player->changeBullet = true;
    w.step(3);
    EXPECT_TRUE(weaponLog().empty());
    EXPECT_TRUE(w.instant("attack0"));

    w.player->animationType = static_cast<int>(Weapon::WeaponType::Gatling);
    // Three entries cover types 0 to 2, while Gatling is type 3. The lookup has to report the gap
    // by field name instead of reading past the end.
    w.player->attackAnimations.resize(3);
    w.step(2);
    w.expectLog(LogLevel::Error, "Player \"Player\": field \"attackAnimations\" has no clip for weapon type 3");
    EXPECT_FALSE(w.playing("attack3"));
}
