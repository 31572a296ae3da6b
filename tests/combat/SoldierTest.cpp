/*
 * Steps soldiers through simulated frames and checks what they do to their surroundings: recorded
 * shots, calls reaching the hub, clips, sounds, the nav agent and logged errors. A typical test
 * makes a soldier, places the player through the hub, takes one start-up step in which no time
 * passes, and then counts frames. Expected times are therefore multiples of the frame length, 0.25
 * s by default and 1/16 s where finer timing matters. Clip choices are fixed by scripting Random,
 * and the scripted number is the index into the clip set.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "combat/CloseSoldier.h"
#include "combat/GrenadeParabolaEnemy.h"
#include "combat/GrenadeSoldier.h"
#include "combat/GunSoldier.h"
#include "combat/SoldierFixture.h"
#include "core/UIDatabaseScript.h"
#include "level/SpawnPoint.h"
#include "platform/Random.h"

using namespace enemy_test;
using game::BulletDamage;
using game::CloseSoldier;
using game::GrenadeSoldier;
using game::GunSoldier;
using game::Soldier;
using platform::LogLevel;
using platform::Random;

namespace {

// Sums of 1/16 s carry no rounding error, so timers can be compared with exact frame counts. An
// interval of 0.1 s is first passed on the second frame, at 0.125 s.
constexpr float kFrame = 0.0625f;  // exact in binary

struct GunScene : SoldierScene {
    GameObject* flash = nullptr;
    GunSoldier* gun = nullptr;

    GunScene() : SoldierScene(kFrame) {}

    // Makes a gun soldier with a short burst and a long reload, already aware of a player in
    // range. `more` runs after these defaults and before the soldier wakes, so a test can replace
    // any of them, such as the bullet template or the clip sets.
    GunSoldier& makeGun(const std::function<void(GunSoldier&)>& more = {}) {
        gun = &make<GunSoldier>({0, 0, 0}, [&](GunSoldier& g) {
            g.bulletNumber = 3;
            g.attackInterval = 0.1f;
            g.reloadInterval = 2.0f;
            g.bulletPrefab = templ("EnemyBullet");
            GameObject& muzzle = w.make("Muzzle", obj);
            muzzle.transform().setLocalPosition({0.0f, 1.5f, 0.5f});
            g.bulletSpawnPoint = &muzzle.transform();
            flash = &w.make("Flash", obj, false);
            g.muzzleFlash = flash;
            g.isInVision = true;
            if (more) more(g);
        });
        // A gun soldier's clips carry no strike event.
        for (const char* c : {"A1", "A2"}) state(c).events().clear();
        // Straight ahead of the soldier, so no turning delays the first shot. The spine is set
        // apart from the feet because shots are aimed at it: from the muzzle at (0, 1.5, 0.5) the
        // direction is (0, -0.2, 4.5).
        hub.playerPos = {0, 0, 5};
        hub.spinePos = {0, 1.3f, 5};
        return *gun;
    }
};

}  // namespace

TEST(SoldierTest, GunFiresBurstsOfOneMoreThanBulletNumberThenReloads) {
    GunScene s;
    GunSoldier& g = s.makeGun();
    s.w.step();  // first frame: start-up, no time has passed
    // Sixteen frames, up to t = 1.0. The shots fall at 0.0625, 0.1875, 0.3125 and 0.4375 s, and
    // the rest of the second belongs to the reload.
    s.w.advance(1.0);
    ASSERT_EQ(shots().size(), 4u) << "bulletNumber 3 gives four shots";
    for (std::size_t i = 1; i < 4; ++i) EXPECT_FLOAT_EQ(shots()[i].time - shots()[i - 1].time, 0.125f);
    EXPECT_FLOAT_EQ(shots()[0].time, kFrame) << "the first burst starts at once";
    for (const Shot& shot : shots()) {
        EXPECT_EQ(shot.type, game::Bullet::Type::Enemy);
        EXPECT_FLOAT_EQ(shot.force, 7.0f);
        EXPECT_EQ(shot.name, "");
        // The direction is the whole vector from muzzle to spine and is not normalized, so its
        // length is the distance to the target.
        EXPECT_NEAR(platform::distance(shot.dir, *s.hub.spinePos - shot.at), 0.0f, 1e-4f);
    }
    EXPECT_EQ(s.hub.objects<game::Bullet>("CreateBullet").size(), 4u);
    // The counter goes back to zero when the burst ends, not when the next one begins.
    EXPECT_EQ(g.bulletShooted, 0);
    // The flash stays on while the last attack clip plays (it started 0.56 s ago), then goes.
    EXPECT_TRUE(s.flash->activeSelf());
    s.w.advance(0.5);
    EXPECT_FALSE(g.AttackPlaying());
    EXPECT_FALSE(s.flash->activeSelf());
    EXPECT_TRUE(s.playing("I1"));

    s.w.advance(0.5);
    EXPECT_EQ(shots().size(), 4u) << "reloading";
    // Now t = 3.0. The last shot was at 0.4375 s and the second burst starts at 2.5 s, so all four
    // of its shots, the last at 2.875 s, fit in.
    s.w.advance(1.0);
    ASSERT_EQ(shots().size(), 8u);
    EXPECT_FLOAT_EQ(shots()[4].time - shots()[3].time, 2.0625f) << "reloadTimer must pass reloadInterval";
}

TEST(SoldierTest, GunOutOfRangeRunsAtThePlayerOnceTheAttackClipEnds) {
    GunScene s;
    GunSoldier& g = s.makeGun();
    // One start-up frame and one frame that fires, which leaves the attack clip at its beginning
    // when the player moves away.
    s.w.step(2);
    ASSERT_EQ(shots().size(), 1u);
    EXPECT_TRUE(s.flash->activeSelf());
    s.hub.playerPos = {0, 0, 20};
    s.w.step();
    EXPECT_TRUE(g.AttackPlaying());
    EXPECT_TRUE(s.agent().isStopped()) << "waits for the attack clip";
    // Longer than what remains of the attack clip, so the soldier has been released and has had
    // frames to start its run.
    s.w.advance(1.2);
    EXPECT_FALSE(s.flash->activeSelf());
    EXPECT_TRUE(s.playing("Run"));
    EXPECT_FALSE(s.agent().isStopped());
    EXPECT_NEAR(platform::distance(s.agent().destination(), *s.hub.playerPos), 0.0f, 0.1f);
    EXPECT_FALSE(s.attackSound->isPlaying());
}

TEST(SoldierTest, GunWithABadBulletTemplateDestroysTheCopyAndStillCountsTheShot) {
    GunScene s;
    GunSoldier& g = s.makeGun([&](GunSoldier& gs) { gs.bulletPrefab = s.templ("Plain"); });
    s.w.step(2);
    s.w.expectLog(LogLevel::Error,
                  "GunSoldier \"Soldier\" has a \"bulletPrefab\" without Bullet; its shots fire nothing");
    EXPECT_EQ(g.bulletShooted, 1);
    EXPECT_TRUE(s.hub.objects<game::Bullet>("CreateBullet").empty());
    // The next shot would come on the frame after this one, so a copy found here could only be
    // left over from the first shot.
    s.w.step();
    EXPECT_EQ(countNamed("Plain(Clone)"), 0);
}

TEST(SoldierTest, GunDeathHidesTheMuzzleFlash) {
    GunScene s;
    GunSoldier& g = s.makeGun();
    s.w.step(2);
    // The flash must be lit before the hit, or the check after it would prove nothing. No frame is
    // stepped after the lethal hit, so hiding the flash, the death clip, the sound and the blood
    // all have to happen inside Attacked itself.
    ASSERT_TRUE(s.flash->activeSelf());
    g.Attacked(1000.0f, "");
    EXPECT_FALSE(s.flash->activeSelf());
    EXPECT_TRUE(s.playing("D1"));
    EXPECT_TRUE(s.deadSound->isPlaying());
    EXPECT_EQ(countNamed("DeadFx(Clone)"), 1);
    const auto stains = named("Stain(Clone)");
    ASSERT_EQ(stains.size(), 1u);
    // The copy keeps the template's 90 degree pitch; a stain spawned with an identity rotation
    // would fail here.
    EXPECT_NEAR(platform::angle(stains[0]->transform().rotation(), s.stain->transform().rotation()), 0.0f, 1e-3f);
}

TEST(SoldierTest, BodyIsClearedAfterClearBodyTimeAndFiveTimesLongerInBulletTime) {
    for (bool bulletTime : {false, true}) {
        SCOPED_TRACE(bulletTime);
        SoldierScene s;
        CloseSoldier& c = s.make<CloseSoldier>({0, 0, 0});
        s.hub.playerPos = {0, 0, 30};
        s.w.step();
        if (bulletTime) c.StartBulletTime();
        c.Attacked(1000.0f, "");
        // Counted from the lethal hit. The 40 s limit in the loop lies beyond the longer wait of
        // 25 s and only ends the test if the body is never cleared.
        const float t0 = platform::Time::time();
        while (s.hub.objects<game::Enemy>("ClearBody").empty() && platform::Time::time() - t0 < 40.0f) s.w.step();
        const float waited = platform::Time::time() - t0;
        const float want = bulletTime ? 25.0f : 5.0f;
        // The tolerance is just over one 0.25 s frame, because the timer has to pass the limit: a
        // 5 s wait may end at 5.25 s.
        EXPECT_NEAR(waited, want, 0.26f) << "the first frame past clearBodyTime";
        EXPECT_EQ(s.hub.objects<game::Enemy>("ClearBody"), std::vector<game::Enemy*>{&c});
        EXPECT_EQ(s.hub.objects<game::Enemy>("EnemyDeath").size(), 1u);
        // The hub hears of the clearing while the object still exists, so one more step is taken
        // before looking for it by name.
        s.w.step();
        EXPECT_EQ(countNamed("Soldier"), 0) << "destroyed at the end of the clearing frame";
    }
}

TEST(SoldierTest, DeadSoldierIgnoresHits) {
    SoldierScene s;
    CloseSoldier& c = s.make<CloseSoldier>({0, 0, 0});
    s.w.step();
    c.Attacked(BulletDamage("HandGun(Clone)", {}, 150.0f, {0, 1, 0}, false));
    ASSERT_TRUE(c.IsDead());
    // Kept after the killing hit, because damage may carry the health below zero; later hits must
    // not move it further.
    const float hp = c.CurHP();
    c.Attacked(BulletDamage("Gatling(Clone)", {}, 10.0f, {0, 1, 0}, true));
    c.Attacked(10.0f, "RGP(Clone)");
    EXPECT_FLOAT_EQ(c.CurHP(), hp);
    EXPECT_EQ(c.gunName, "HandGun(Clone)");
    // The second hit was marked as a head shot, yet only the death is listed: a dead soldier
    // reports neither another head shot nor another death.
    EXPECT_EQ(s.hub.names(), std::vector<std::string>{"EnemyDeath"});
}

TEST(SoldierTest, HitTable) {
    SoldierScene s;
    CloseSoldier& c = s.make<CloseSoldier>({0, 0, 0});
    s.hub.playerPos = {0, 0, 30};
    s.w.step();
    // Started by hand, so that the check below can tell that being hit cuts the attack sound off.
    s.attackSound->Play();

    // A bullet that does not kill: a rewound hit clip, blood at the hit point, sounds.
    s.animation().Play("H1");
    // Moved off zero, so a hit that merely kept the running clip going would show up as a time
    // other than 0.
    s.state("H1").setTime(0.3f);
    // Index 0 selects H1. The later script of 1 selects H2, which keeps the second hit clip apart
    // from the first.
    Random::setScripted({0});
    c.Attacked(BulletDamage("HandGun(Clone)", {0, 1, 10}, 30.0f, {0.1f, 1.4f, 0.2f}, false));
    EXPECT_FLOAT_EQ(s.state("H1").time(), 0.0f) << "rewound before the cross-fade";
    EXPECT_TRUE(s.state("H1").enabled());
    EXPECT_EQ(s.state("H1").layer, 1);
    EXPECT_EQ(s.state("H1").blendMode, platform::AnimationBlendMode::Additive);
    // Mixed onto the spine the character base finds.
    platform::Transform* spine = c.GetSpine();
    if (spine) {
        ASSERT_EQ(s.state("H1").mixingTransforms().size(), 1u);
        EXPECT_EQ(s.state("H1").mixingTransforms()[0].bone.get(), spine);
    }
    // Falls back to the root when there is no spine, the same place where a soldier without a
    // spine bleeds.
    const Vector3 spineAt = spine ? spine->position() : s.obj->transform().position();
    EXPECT_TRUE(c.isAttacked);
    EXPECT_TRUE(c.isInVision);
    EXPECT_EQ(c.gunName, "HandGun(Clone)");
    EXPECT_FLOAT_EQ(c.CurHP(), 70.0f);
    auto hits = named("Hit(Clone)");
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0]->transform().position(), Vector3(0.1f, 1.4f, 0.2f));
    EXPECT_TRUE(s.hitSound->isPlaying());
    EXPECT_FALSE(s.attackSound->isPlaying());

    // Area damage: blood at the spine.
    Random::setScripted({1});
    c.Attacked(20.0f, "Grenade");
    EXPECT_TRUE(s.state("H2").enabled());
    hits = named("Hit(Clone)");
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_NEAR(platform::distance(hits[1]->transform().position(), spineAt), 0.0f, 1e-5f);
    EXPECT_EQ(c.gunName, "Grenade");

    // A lethal head shot: the head shot reaches the hub before the death.
    Random::clearSource();
    // Health has gone from 100 to 70 and then to 50, so 60 points kill.
    c.Attacked(BulletDamage("HandGun(Clone)", {}, 60.0f, {0, 1.7f, 0}, true));
    EXPECT_EQ(s.hub.names(), (std::vector<std::string>{"HeadShoot", "EnemyDeath"}));
}

TEST(SoldierTest, StandWhenAttackedHoldsTheAgentForHalfASecond) {
    SoldierScene s(kFrame);
    CloseSoldier& c = s.make<CloseSoldier>({0, 0, 0}, [](CloseSoldier& cs) {
        cs.standWhenAttacked = true;
        cs.isInVision = true;
    });
    s.hub.playerPos = {0, 0, 20};
    s.w.step(3);
    ASSERT_FALSE(s.agent().isStopped()) << "chasing";
    c.Attacked(10.0f, "");
    int held = 0;
    // The agent is checked after every step, including the one that clears isAttacked, so the
    // chase may resume no earlier than the following frame. The limit of 100 keeps a flag that is
    // never cleared from hanging the test.
    while (c.isAttacked && held < 100) {
        s.w.step();
        EXPECT_TRUE(s.agent().isStopped());
        ++held;
    }
    EXPECT_EQ(held, 8) << "0.5 s of 1/16 s frames";
    s.w.step(2);
    EXPECT_FALSE(s.agent().isStopped()) << "chases again";
}

TEST(SoldierTest, MeleeTurnsUntilFacingThenStrikesOnItsAttackEvent) {
    SoldierScene s;
    CloseSoldier& c = s.make<CloseSoldier>({0, 0, 0}, [](CloseSoldier& cs) {
        cs.rotateSpeed = 1.0f;  // a quarter of the way per 0.25 s frame
        cs.attackInterval = 2.0f;
        cs.isInVision = true;
    });
    s.w.step();
    // Gives a point 3 units away, turned by the given angle from +z, which is where the soldier
    // faces at the start.
    const auto towards = [](float deg) {
        const float r = glm::radians(deg);
        return Vector3(3.0f * std::sin(r), 0.0f, 3.0f * std::cos(r));
    };
    // 10 degrees off: it turns a quarter of the way and does not strike.
    s.hub.playerPos = towards(10.0f);
    s.w.step();
    EXPECT_FALSE(c.AttackPlaying());
    // The turn is a fraction of the remaining angle, rotateSpeed times frame time: 1 * 0.25 of 10
    // degrees is 2.5 degrees.
    EXPECT_NEAR(platform::eulerAngles(c.transform().rotation()).y, 2.5f, 0.05f);
    EXPECT_TRUE(s.agent().isStopped());

    // Within 5 degrees and the interval passed: an attack clip with a 0.1 s fade.
    s.obj->transform().setRotation(platform::identityRotation());
    s.hub.playerPos = towards(4.0f);
    Random::setScripted({1});
    // Only 0.5 s has passed against an attackInterval of 2 s, so the soldier must start with its
    // interval already served; its first strike waits for facing alone.
    s.w.step();
    EXPECT_EQ(c.animIndex, 1);
    ASSERT_TRUE(c.AttackPlaying());
    EXPECT_EQ(c.attackAS.get(), &s.state("A2"));
    EXPECT_FLOAT_EQ(c.intervalTimer, 0.0f);
    // Starting the clip does not hurt the player. The hub is told only when the clip reaches its
    // event, two frames later.
    EXPECT_TRUE(s.hub.objects<game::Enemy>("EnemyMeleeAttack").empty());
    s.w.step(2);  // the "Attack" event at 0.5 s
    EXPECT_EQ(s.hub.objects<game::Enemy>("EnemyMeleeAttack"), std::vector<game::Enemy*>{&c});
    EXPECT_TRUE(s.attackSound->isPlaying());
}

TEST(SoldierTest, MeleeStrikeFadesInOverATenthOfASecond) {
    SoldierScene s(kFrame);
    CloseSoldier& c = s.make<CloseSoldier>({0, 0, 0}, [](CloseSoldier& cs) {
        cs.attackInterval = 0.5f;
        cs.isInVision = true;
    });
    s.hub.playerPos = {0, 0, 2};
    Random::setScripted({0});
    // Stops on the very frame the strike begins, because the weight checked next belongs to that
    // frame. Twenty frames are 1.25 s, well over the 0.5 s interval.
    for (int i = 0; i < 20 && !c.AttackPlaying(); ++i) s.w.step();
    ASSERT_TRUE(c.AttackPlaying());
    // One 1/16 s frame of a 0.1 s fade.
    EXPECT_NEAR(s.state("A1").weight(), 0.625f, 1e-4f);
    // A second frame brings the fade to 0.125 s, past its 0.1 s length, and the weight is held at
    // 1.
    s.w.step();
    EXPECT_FLOAT_EQ(s.state("A1").weight(), 1.0f);
}

TEST(SoldierTest, GrenadeSoldierThrowsFromTheHandOnItsAttackEvent) {
    SoldierScene s;
    GameObject* hand = nullptr;
    GrenadeSoldier& g = s.make<GrenadeSoldier>({0, 0, 0}, [&](GrenadeSoldier& gs) {
        gs.attackInterval = 2.0f;
        gs.isInVision = true;
        gs.enemyGrenadePrefab = s.templ("EnemyGrenade");
        // The hand is made inside the callback because s.obj exists only once make() has begun,
        // and it has to be wired before the soldier wakes.
        hand = &s.w.make("Hand", s.obj);
        hand->transform().setLocalPosition({0.3f, 1.6f, 0.2f});
        gs.grenadeInHand = &hand->transform();
    });
    s.hub.playerPos = {0, 0, 6};
    s.w.step(2);
    ASSERT_TRUE(g.AttackPlaying());
    // Two more frames reach the clip's event at 0.5 s; the grenade appears then and not when the
    // clip starts.
    s.w.step(2);
    const auto grenades = named("EnemyGrenade(Clone)");
    ASSERT_EQ(grenades.size(), 1u);
    auto* p = grenades[0]->getComponent<game::GrenadeParabolaEnemy>();
    const Vector3 handPos = hand->transform().position();
    EXPECT_FLOAT_EQ(p->a, -0.05f);
    EXPECT_FLOAT_EQ(p->b, 1.5f);
    EXPECT_FLOAT_EQ(p->speed, 30.0f);
    EXPECT_FLOAT_EQ(p->c, handPos.y);
    EXPECT_EQ(p->orginPos, handPos);
    // The throw is aimed from the hand, not from the soldier's root. With the hand 0.3 to the
    // side, the flattened direction is (-0.3, 0, 5.8) before normalizing.
    EXPECT_NEAR(platform::distance(p->orginDir, platform::normalize(platform::flat(*s.hub.playerPos - handPos))), 0.0f,
                1e-5f);
    EXPECT_TRUE(s.hub.objects<game::Enemy>("EnemyMeleeAttack").empty());

    // The counter is read through a static call and may already hold kills from elsewhere, so the
    // test compares with its earlier value. The second lethal hit must not count again.
    const int kills = game::UIDatabaseScript::GetKillGrenadeSoldierNum();
    g.Attacked(1000.0f, "");
    g.Attacked(1000.0f, "");
    EXPECT_EQ(game::UIDatabaseScript::GetKillGrenadeSoldierNum(), kills + 1);
}

TEST(SoldierTest, BulletTimeScalesClipSpeedsAndTurningFromTheStoredValues) {
    SoldierScene s;
    Soldier& c = s.make<CloseSoldier>({0, 0, 0}, [](CloseSoldier& cs) {
        cs.attackAnimationSpeed = 1.5f;
        cs.runAnimationSpeed = 2.0f;
    });
    // Slowed before its first frame: the editor values are already stored.
    c.StartBulletTime();
    // Called twice on purpose. Each call scales the stored value by 0.2, so 1.5 stays at 0.3;
    // scaling the current speed again would give 0.06.
    c.StartBulletTime();
    EXPECT_FLOAT_EQ(s.state("A1").speed, 0.3f);
    EXPECT_FLOAT_EQ(s.state("Run").speed, 0.4f);
    EXPECT_FLOAT_EQ(s.state("I1").speed, 0.2f);
    EXPECT_FLOAT_EQ(c.rotateSpeed, 0.8f);
    EXPECT_FLOAT_EQ(s.agent().speed, 0.4f);
    s.w.step();
    c.EndBulletTime();
    // Ending twice must also be harmless: the stored values are put back, not multiplied up from
    // the slowed ones.
    c.EndBulletTime();
    EXPECT_FLOAT_EQ(s.state("A1").speed, 1.5f);
    EXPECT_FLOAT_EQ(s.state("Run").speed, 2.0f);
    EXPECT_FLOAT_EQ(s.state("D1").speed, 1.0f);
    EXPECT_FLOAT_EQ(c.rotateSpeed, 4.0f);
    EXPECT_FLOAT_EQ(s.agent().speed, 2.0f);
}

TEST(SoldierTest, FewerIdleClipsThanAttackClipsPlaysTheLastIdleClipAndLogsOnce) {
    SoldierScene s;
    CloseSoldier& c = s.make<CloseSoldier>({0, 0, 0}, [](CloseSoldier& cs) {
        cs.idleAnimations = {"I1"};
        cs.standWhenAttacked = true;
    });
    s.w.step();
    // Set by hand to the second attack clip, an index that the single idle clip does not have. The
    // hit then makes the soldier stand, and so ask for an idle clip with that index.
    c.animIndex = 1;
    c.Attacked(1.0f, "");
    // Two frames, so a message written on each frame would be logged more than once.
    s.w.step(2);
    EXPECT_TRUE(s.playing("I1"));
    s.w.expectLog(LogLevel::Error,
                  "CloseSoldier \"Soldier\" has fewer idle clips than attack clips; the last idle clip stands in");
}

TEST(SoldierTest, EmptyClipSetsPlayNothingAndLogOnce) {
    GunScene g;
    GunSoldier& gun = g.makeGun([](GunSoldier& gs) {
        gs.attackAnimations.clear();
        gs.deadAnimations.clear();
    });
    // Start-up plus three timed frames: shots at 0.0625 and 0.1875 s. The rhythm comes from the
    // interval timer and does not depend on a clip.
    g.w.step(4);
    EXPECT_EQ(gun.attackAS.get(), nullptr);
    EXPECT_FALSE(gun.AttackPlaying());
    EXPECT_EQ(shots().size(), 2u) << "the burst fires without a clip";
    gun.Attacked(1000.0f, "");
    g.w.expectLog(LogLevel::Error, "GunSoldier \"Soldier\" has no clip in \"attackAnimations\"");
    g.w.expectLog(LogLevel::Error, "GunSoldier \"Soldier\" has no clip in \"deadAnimations\"");
}

TEST(SoldierTest, MissingSpineMixesNothingAndBleedsAtTheRoot) {
    SoldierScene s;
    // Assembled by hand because make() builds its own body; the blood objects are still borrowed
    // from the scene.
    GameObject& o = s.body("NoSpine", {2, 0, 0}, true, false);
    auto& a = o.addComponent<platform::Animation>();
    EnemyScene::clips(a);
    auto& blood = o.addComponent<game::BloodEffect>();
    blood.hitEffect = s.hitFx;
    blood.deadEffect = s.deadFx;
    blood.bloodstain = s.stain;
    auto& c = o.addComponent<CloseSoldier>();
    EnemyScene::soldierData(c);
    s.activate(o);
    EXPECT_LE(s.w.log().count(LogLevel::Error), 1u);
    // Takes the message out of the log, so that the count at the end would reveal a second one
    // from the two hits. The check above allows for it being absent.
    s.w.log().take(LogLevel::Error, "NoSpine find spine error!");
    EXPECT_TRUE(a.GetState("H1")->mixingTransforms().empty());
    s.w.step();
    c.Attacked(10.0f, "");
    c.Attacked(10.0f, "");
    const auto hits = named("Hit(Clone)");
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_NEAR(platform::distance(hits[0]->transform().position(), o.transform().position()), 0.0f, 1e-5f);
    EXPECT_EQ(s.w.log().count(LogLevel::Error), 0u) << "the spine error is logged once";
}

TEST(SoldierTest, PatrolWaitsAtEachPointInPlainFrameTime) {
    SoldierScene s;
    CloseSoldier& c = s.make<CloseSoldier>({0, 0, 0});
    GameObject& route = s.w.make("Route");
    auto& stub = route.addComponent<PatrolStub>();
    stub.points = {{0, 0, 0}, {6, 0, 0}};
    stub.wait = 1.0f;
    // Far away, so that the patrol is not broken off by a chase.
    s.hub.playerPos = {0, 0, 40};
    c.SetPatrol(&stub);
    // The soldier stands on the first route point, so it begins by waiting there and not by
    // walking.
    s.w.step();
    c.StartBulletTime();  // the wait is not lengthened
    for (int i = 0; i < 4; ++i) {
        s.w.step();
        EXPECT_TRUE(s.agent().isStopped());
        // A wait slowed fivefold would gain 0.05 per frame instead of 0.25. At 1.0 s the soldier
        // still stands, since the timer has to pass the wait and not merely reach it.
        EXPECT_FLOAT_EQ(c.partolWaitTimer, 0.25f * static_cast<float>(i + 1));
    }
    EXPECT_TRUE(s.playing("I1"));
    s.w.step();  // 1.25 s: past the wait
    EXPECT_EQ(c.partolDest, Vector3(6, 0, 0));
    EXPECT_FLOAT_EQ(c.partolWaitTimer, 0.0f);
    EXPECT_FALSE(s.agent().isStopped());
    // The destination is chosen and the agent released in the previous frame; the run clip is
    // checked only after this one.
    s.w.step();
    EXPECT_TRUE(s.playing("Run"));
    EXPECT_NEAR(platform::distance(s.agent().destination(), Vector3(6, 0, 0)), 0.0f, 0.1f);
    EXPECT_FALSE(s.agent().isStopped());
}

TEST(SoldierTest, AShippedSoldierWalksARealTwoPointRouteWaitingAtEachEnd) {
    EnemyScene s;
    s.hub.playerPos = {0, 0, 40};  // out of its sight
    // This test depends on the content directory set by the build. If the file cannot be read,
    // parsing the empty stream throws and the test fails here.
    std::ifstream file(std::string(SHOOTER_CONTENT_DIR) + "/templates/CloseSoldier.json");
    s.w.addTemplates({{"CloseSoldier", nlohmann::json::parse(file)}});
    GameObject& start = s.w.make("Route");
    start.transform().setPosition({0, 5, 0});
    auto& route = start.addComponent<game::SpawnPointPatrol>();
    route.enemyPrefab = s.w.content().findTemplate("CloseSoldier");
    route.waitTime = 1.0f;
    GameObject& end = s.w.make("End", &start);
    end.transform().setPosition({6, 5, 0});
    end.addComponent<game::SpawnPointPartolSub>();
    s.w.step();  // the points find the ground
    // Called only after the points have dropped from height 5 to the ground, so that the soldier
    // spawns on its route at ground level.
    route.Init();
    const auto soldiers = named("CloseSoldier(Clone)");
    ASSERT_EQ(soldiers.size(), 1u);
    GameObject& soldier = *soldiers[0];
    NavMeshAgent& agent = *soldier.getComponent<NavMeshAgent>();

    // Each visit: the frames it stood still within a metre of the end it reached.
    struct Visit {
        float x;
        int stillFrames;
    };
    std::vector<Visit> visits;
    bool wasAtAnEnd = false;
    for (int frame = 0; frame < 80 && visits.size() < 3; ++frame) {
        s.w.step();
        const Vector3 p = soldier.transform().position();
        const bool atAnEnd = platform::distance(p, {0, 0, 0}) <= 1.0f || platform::distance(p, {6, 0, 0}) <= 1.0f;
        if (atAnEnd && agent.isStopped()) {
            // A new visit opens on the first still frame at an end; later still frames add to the
            // same entry. Once the soldier moves off, the flag drops and the next stop counts as a
            // new visit.
            if (!wasAtAnEnd) visits.push_back({p.x, 0});
            ++visits.back().stillFrames;
        }
        wasAtAnEnd = atAnEnd && agent.isStopped();
    }
    ASSERT_EQ(visits.size(), 3u) << "out, back and out again";
    // The soldier sets out from x = 0 without stopping there first, so the first recorded stop is
    // the far end.
    EXPECT_GT(visits[0].x, 4.0f);
    EXPECT_LT(visits[1].x, 2.0f);
    EXPECT_GT(visits[2].x, 4.0f);
    // The loop ends as soon as the third visit opens, so only the first two have complete frame
    // counts.
    for (int i : {0, 1})
        EXPECT_EQ(visits[static_cast<std::size_t>(i)].stillFrames, 4) << "stands 1 s at each end, leaves in the fifth frame";
}

TEST(SoldierTest, TemplateCopyReadsItsSceneDataAndKeepsEditorValuesThroughABirthInBulletTime) {
    SoldierScene s;
    // Clip names differ from the fixture's, so the soldier has to take them from its data.
    // References such as Muzzle/Flash are paths that must lead into the copy's own children.
    s.w.addTemplates({{"Gunner", nlohmann::json::parse(R"({
        "name": "Gunner",
        "components": [
            {"type": "NavMeshAgent", "speed": 3, "angularSpeed": 200},
            {"type": "Animation", "playAutomatically": false, "clips": [
                {"name": "Fire", "length": 0.5}, {"name": "Stand", "length": 1}, {"name": "Hurt", "length": 0.5},
                {"name": "Fall", "length": 1}, {"name": "Run", "length": 1}]},
            {"type": "SoundController", "attackSource": {"ref": "Voice"}},
            {"type": "BloodEffect", "hitEffect": {"template": "Plain"}},
            {"type": "DropItem", "items": [{"template": "Plain"}], "itemProbability": [100], "moneyNum": [0, 0]},
            {"type": "Vision", "range": 15},
            {"type": "GunSoldier", "HP": 40, "attackForce": 3, "attackDistance": 12, "attackInterval": 0.2,
             "rotateSpeed": 5, "clearBodyTime": 5, "attackAnimations": ["Fire"], "attackAnimationSpeed": 2,
             "idleAnimations": ["Stand"], "attackedAnimations": ["Hurt"], "deadAnimations": ["Fall"],
             "runAnimation": "Run", "bulletNumber": 2, "reloadInterval": 1.5,
             "bulletSpawnPoint": {"ref": "Muzzle"}, "muzzleFlash": {"ref": "Muzzle/Flash"},
             "bulletPrefab": {"template": "EnemyBullet"}}],
        "children": [
            {"name": "Voice", "components": [{"type": "AudioSource", "playOnAwake": false}]},
            {"name": "Muzzle", "transform": {"position": [0, 1.5, 0.5]},
             "children": [{"name": "Flash", "active": false}]},
            {"name": "Bip01", "children": [{"name": "Bip01 Pelvis", "children": [{"name": "Bip01 Spine",
                "children": [{"name": "Bip01 Spine1"}]}]}]}]
    })")}});
    GameObject* copy = platform::instantiate(s.templ("Gunner"), {1, 0, 1}, platform::identityRotation());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name(), "Gunner(Clone)");
    auto& g = *copy->getComponent<GunSoldier>();
    g.StartBulletTime();  // the hub's birth call while bullet time runs
    // No frame has run yet, so the original speed was stored while the copy woke. Had it been
    // stored after the slowdown, it would read 0.6 and EndBulletTime could not bring back 3.
    EXPECT_FLOAT_EQ(g.orginAgentSpeed, 3.0f);
    EXPECT_FLOAT_EQ(copy->getComponent<NavMeshAgent>()->speed, 0.6f);
    EXPECT_FLOAT_EQ(copy->getComponent<platform::Animation>()->GetState("Fire")->speed, 0.4f);
    EXPECT_EQ(g.bulletSpawnPoint.get(), copy->transform().find("Muzzle"));
    EXPECT_EQ(g.attackAS.get(), copy->getComponent<platform::Animation>()->GetState("Fire"));
    s.w.step();
    EXPECT_FLOAT_EQ(g.CurHP(), 40.0f);
    // Equals reloadInterval right after start-up, which is why a new gun soldier can open fire
    // without reloading first.
    EXPECT_FLOAT_EQ(g.reloadTimer, 1.5f);
    EXPECT_NE(g.ptrDropItem.get(), nullptr);
    EXPECT_NE(g.ptrBloodEffect.get(), nullptr);
    ASSERT_NE(g.ptrSoundController.get(), nullptr);
    GameObject& voice = copy->transform().find("Voice")->gameObject();
    EXPECT_EQ(g.ptrSoundController->attackSource.get(), voice.getComponent<platform::AudioSource>());
    g.EndBulletTime();
    EXPECT_FLOAT_EQ(copy->getComponent<NavMeshAgent>()->speed, 3.0f);
    EXPECT_FLOAT_EQ(copy->getComponent<platform::Animation>()->GetState("Fire")->speed, 2.0f);
    EXPECT_FLOAT_EQ(g.rotateSpeed, 5.0f);
}
