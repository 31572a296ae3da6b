// The event hub's combat resolution: melee and area damage, the kill and head-shot fan-outs,
// money, grenades and the time-bomb relay.
#include <gtest/gtest.h>

#include "core/UIDatabaseScript.h"
#include "level/DataCollector.h"
#include "level/HowToPlayInSceneScript.h"
#include "level/MessageCenterFixture.h"
#include "level/MessageCenter.h"
#include "platform/World.h"
#include "support/RenderFixtures.h"
#include "support/TestWorld.h"

using namespace level_testing;
using game::MessageCenter;
using game::UIDatabaseScript;
using platform::LogLevel;
using platform::Vector3;
using testing_support::TestWorld;

namespace {

using Trace = std::vector<std::string>;

// Each test starts with a full recorded level, a hub initialised with its player, and a main
// camera whose shakes are counted. The tests then call the hub directly and compare the shared
// trace with the calls expected, in order.
class MessageCenterCombatTest : public ::testing::Test {
protected:
    void SetUp() override {
        level.build(w);
        hub().Init(level.player, 10);
        auto& cam = testing_support::makeCamera(w, "Main Camera");
        shaker = &cam.gameObject().addComponent<ShakeCounter>();
        // Cleared last, so that nothing recorded while the level is built and the hub initialised
        // leaks into a test's expected trace.
        trace.clear();
    }
    MessageCenter& hub() { return MessageCenter::Instance(); }

    TestWorld w;
    // Holds plain pointers to components living in w, so it must not be used beyond the world's
    // lifetime.
    LevelObjects level;
    ShakeCounter* shaker = nullptr;
};

struct MeleeCase {
    Vector3 pos;
    // Measured from the player's forward direction to one side, not across the whole arc: a target
    // at +x is 90 degrees off +z and is still hit with 90.
    float angle;
    bool hit;
};

TEST_F(MessageCenterCombatTest, MeleeSwingReachesRangeAndAngleInclusive) {
    const std::vector<MeleeCase> cases{
        {{5, 0, 0}, 90, true},        // exactly at range and at the angle
        {{5.001f, 0, 0}, 90, false},  // a hair farther
        {{0, 0, 5}, 90, true},
        {{0, 5, 0}, 45, false},  // height counts in the angle
        {{0, 0, 0}, 90, true},   // standing on the player
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pos.x << "," << c.pos.y << "," << c.pos.z << " angle " << c.angle);
        auto& e = makeEnemy(w, "E", c.pos);
        // Replaces the whole list, so enemies left in the world by earlier cases cannot be hit
        // again.
        hub().enemies = {&e};
        trace.clear();
        hub().PlayerMeleeAttack(5, c.angle, 25);
        EXPECT_EQ(trace, c.hit ? Trace{"E.Attacked(25,\"\")"} : Trace{});
    }

    // A listed body and a prop in the arc are hit too; a prop behind the player is not.
    auto& body = makeEnemy(w, "Body", {0, 0, 2});
    auto& prop = w.make("Crate").addComponent<ChainBarrel>();
    prop.transform().setPosition({1, 0, 1});
    // High enough to survive the swing: 100 - 25 leaves 75, so the crate records the hit but sets
    // off no blast that would add to the trace.
    prop.HP = 100;
    auto& behind = w.make("Behind").addComponent<ChainBarrel>();
    // Only 1 away and so well within the range of 5; it is the angle, 180 degrees against 90, that
    // rules it out.
    behind.transform().setPosition({0, 0, -1});
    hub().enemies = {&body};
    hub().explos = {&prop, &behind};
    trace.clear();
    hub().PlayerMeleeAttack(5, 90, 25);
    EXPECT_EQ(trace, (Trace{"Body.Attacked(25,\"\")", "Crate.Attacked(25)"}));
}

// The reaches overlap just enough for a chain. The grenade at 0 reaches 2 and sets off A at 1.5; A
// reaches 3.5 and sets off B at 3; B reaches 5 and hits the enemy at 4.5. A's blast is 3 away from
// the enemy, so a single hit is expected.
TEST_F(MessageCenterCombatTest, ExplosionChainSetsEachPropOffOnce) {
    auto barrel = [&](const char* n, float x) -> ChainBarrel& {
        auto& b = w.make(n).addComponent<ChainBarrel>();
        b.transform().setPosition({x, 0, 0});
        // Less than the damage of 10, so one hit is enough to set a barrel off.
        b.HP = 5;
        b.exploRange = 2;
        b.exploDamage = 10;
        hub().AddExplo(&b);
        return b;
    };
    auto& a = barrel("A", 1.5f);
    auto& b = barrel("B", 3.0f);
    auto& e = makeEnemy(w, "E", {4.5f, 0, 0});
    hub().enemies = {&e};
    // The database count is compared by its growth, so the test does not depend on what it held
    // before.
    const int barrelsBefore = UIDatabaseScript::GetBarrelExploedNum();

    hub().PlayerGrenadeAttack({0, 0, 0}, 2, 10, "grenade");

    EXPECT_EQ(a.explosions, 1);
    EXPECT_EQ(b.explosions, 1);
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "E.Attacked(10,\"\")"), 1);
    // One shake for the grenade and one for each barrel, because a barrel's blast goes through the
    // same hub call.
    EXPECT_EQ(shaker->shakes, 3);
    EXPECT_EQ(UIDatabaseScript::GetBarrelExploedNum(), barrelsBefore + 2);
    EXPECT_TRUE(hub().explos.empty());
}

TEST_F(MessageCenterCombatTest, GrenadeHitsEnemiesWithItsNameAndNeverThePlayer) {
    auto& near = makeEnemy(w, "Near", {0, 0, 3});
    makeEnemy(w, "Far", {0, 0, 3.01f});
    hub().enemies = {&near};
    // Registered through the hub, unlike the enemy before it, so being 0.01 out of range is what
    // spares this one. The trace is cleared afterwards to leave only the blast.
    hub().EnemyBirth(&makeEnemy(w, "Far2", {0, 0, 3.01f}), false);
    trace.clear();
    hub().PlayerGrenadeAttack({0, 0, 0}, 3, 40, "RGP(Clone)");
    EXPECT_EQ(trace, (Trace{"Near.Attacked(40,\"RGP(Clone)\")", "Shake"}));
}

TEST_F(MessageCenterCombatTest, EnemyAttacksOnThePlayer) {
    // The blast is exactly 5 from the player (3, 4, 5 triangle): a range of 5 hits and 4.99
    // misses, yet the camera shakes both times.
    hub().EnemyGrenadeAttack({3, 0, 4}, 5, 30);
    hub().EnemyGrenadeAttack({3, 0, 4}, 4.99f, 30);
    EXPECT_EQ(trace, (Trace{"player.Attacked(30,\"\")", "Shake", "Shake"}));

    struct Case {
        const char* label;
        Vector3 pos;
        float yaw;
        bool hit;
    };
    const std::vector<Case> cases{
        {"facing the player", {0, 0, -2}, 0, true},
        {"within the angle", {0, 0, -2}, 29, true},
        {"one degree too wide", {0, 0, -2}, 31, false},
        {"beyond the range", {0, 0, -3.5f}, 0, false},
        {"on the player", {0, 0, 0}, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        auto& o = w.make("Axe");
        o.transform().setPosition(c.pos);
        // At yaw 0 the soldier looks along +z, straight at the player from z = -2, so the yaw
        // equals the angle by which it looks past the player.
        o.transform().setRotation(platform::euler(0, c.yaw, 0));
        auto& s = o.addComponent<TestCloseSoldier>();
        s.attackAngle = 30;
        s.attackRange = 3;
        s.attackForce = 12;
        trace.clear();
        hub().EnemyMeleeAttack(&s);
        EXPECT_EQ(trace, c.hit ? Trace{"player.Attacked(12,\"\")"} : Trace{});
    }

    // Placed 100 away to show that EnemyBlew hits the player without checking the distance; the
    // force comes from the enemy itself.
    auto& bomber = makeEnemy(w, "Bomber", {100, 0, 0});
    bomber.attackForce = 60;
    trace.clear();
    hub().EnemyBlew(&bomber);
    // A TestEnemy is an Enemy but not a CloseSoldier, so the hub must log a warning and do no
    // damage.
    hub().EnemyMeleeAttack(&bomber);  // not a melee soldier
    EXPECT_EQ(trace, (Trace{"player.Attacked(60,\"\")"}));
    EXPECT_TRUE(w.log().contains(LogLevel::Warning, "MessageCenter.EnemyMeleeAttack: no melee soldier, skipped"));
}

TEST_F(MessageCenterCombatTest, PickupsAndTheHealthRatioReachTheHudAndThePlayer) {
    game::Player& p = *level.player;
    p.ptrBuff = &p.gameObject().addComponent<RecBuff>();
    p.HP = 1000;
    p.CurHP(500);
    trace.clear();

    hub().GetHPBag();
    EXPECT_EQ(trace, (Trace{"ui.GetHPBag", "buff.GetBloodBag"}));
    EXPECT_FLOAT_EQ(p.CurHP(), 700) << "healed";
    trace.clear();
    hub().GetShield();
    EXPECT_EQ(trace, (Trace{"ui.GetShield", "buff.ReduceDamage"}));
    hub().SetPlayerHPRatio(0.25f);
    // The ratio is taken of the full HP, 0.25 * 1000 = 250, and not of the current 700, which
    // would give 175.
    EXPECT_FLOAT_EQ(p.CurHP(), 250);
}

TEST_F(MessageCenterCombatTest, AreaAndMeleeWithoutPlayerOrCameraAreSkipped) {
    auto& e = makeEnemy(w, "E", {0, 0, 1});
    hub().enemies = {&e};
    platform::destroy(&level.player->gameObject());
    platform::destroy(&shaker->gameObject());
    // Lets the two destructions take effect before the hub looks for the player and the camera.
    w.step();
    trace.clear();

    hub().PlayerMeleeAttack(5, 90, 10);
    hub().EnemyGrenadeAttack({0, 0, 0}, 5, 10);
    hub().PlayerGrenadeAttack({0, 0, 0}, 5, 10, "");
    hub().EnemyBlew(&e);
    // Only the player's grenade needs neither of the two: its damage still lands and just the
    // shake is dropped.
    EXPECT_EQ(trace, (Trace{"E.Attacked(10,\"\")"}));
    EXPECT_TRUE(w.log().contains(LogLevel::Warning, "MessageCenter.EnemyBlew: no player, skipped"));
    EXPECT_TRUE(w.log().contains(LogLevel::Warning, "MessageCenter.PlayerMeleeAttack: no player, skipped"));
    EXPECT_TRUE(
        w.log().contains(LogLevel::Warning, "MessageCenter.PlayerGrenadeAttack: no main camera, \"Shake\" skipped"));
}

TEST_F(MessageCenterCombatTest, KillRoadRunsInOrderAndKeepsTheBody) {
    // Takes the collector's place in this test, so that its KillEnemy call shows up in the trace
    // along with the database count at that moment.
    RecCollector collector;
    auto& e = makeEnemy(w, "E", {0, 0, 0});
    hub().EnemyBirth(&e, false);
    MessageCenter::enterHowToPlay = true;
    game::HowToPlayInSceneScript::enemyNum = 3;
    trace.clear();

    hub().EnemyDeath(&e);

    // Both entries show db=0 while the count reads 1 afterwards, so the database is raised only
    // after the collector and the level manager have been told. A step that reads the count
    // earlier sees the value before this kill.
    EXPECT_EQ(trace, (Trace{"Combo", "EarnEnergy(20)", "RemoveEnemyPoint(E)", "KillEnemy db=0",
                            "LevelManager.EnemyKilled(E) db=0"}));
    EXPECT_EQ(UIDatabaseScript::GetEnemyKilledNum(), 1);
    EXPECT_EQ(game::HowToPlayInSceneScript::enemyNum, 2);
    // A death does not take the enemy off the hub's list; the body still counts here and can still
    // be hit.
    EXPECT_EQ(hub().GetCurEnemyNum(), 1);

    // Outside the tutorial the tutorial's count stays; without a radar the other steps still run.
    MessageCenter::enterHowToPlay = false;
    platform::destroy(&level.radar->gameObject());
    w.step();
    trace.clear();
    // The same enemy is reported again on purpose: the hub does not filter repeats, so the kill
    // count goes to 2 and callers must report each death once.
    hub().EnemyDeath(&e);
    EXPECT_EQ(trace, (Trace{"Combo", "EarnEnergy(20)", "KillEnemy db=1", "LevelManager.EnemyKilled(E) db=1"}));
    EXPECT_EQ(UIDatabaseScript::GetEnemyKilledNum(), 2);
    EXPECT_EQ(game::HowToPlayInSceneScript::enemyNum, 2);
}

TEST_F(MessageCenterCombatTest, HeadShotReachesBadgeStatisticsAndLifetimeCounter) {
    auto& stats = game::DataCollector::Instance();
    const int lifetime = UIDatabaseScript::GetHeadShotNum();
    hub().HeadShoot();
    hub().HeadShoot();
    EXPECT_EQ(trace, (Trace{"ui.HeadShoot", "ui.HeadShoot"}));
    // The collector's count is expected to start at zero, while the lifetime counter is compared
    // by its growth.
    EXPECT_EQ(stats.GetHeadShotNum(), 2);
    EXPECT_EQ(UIDatabaseScript::GetHeadShotNum(), lifetime + 2);
}

TEST_F(MessageCenterCombatTest, MoneyReachesThePurseAndOnlyCollectedMoneyTheStatistics) {
    struct Case {
        float num;
        bool showInUI, dataCollect;
        Trace notices;
        float cashGain;
    };
    const std::vector<Case> cases{
        {50, false, false, {}, 0},  // an achievement reward
        {30, true, true, {"ui.EarnMoney(30)"}, 30},  // a coin
        {40, false, true, {}, 40},  // the head-shot bonus
    };
    auto& stats = game::DataCollector::Instance();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.num);
        // Read anew for each case, because the earlier cases have already added to both totals.
        const float purse = UIDatabaseScript::GetCurrentMoney();
        const float cash = stats.GetCash();
        trace.clear();
        hub().EarnMoney(c.num, c.showInUI, c.dataCollect);
        EXPECT_EQ(trace, c.notices);
        EXPECT_FLOAT_EQ(UIDatabaseScript::GetCurrentMoney(), purse + c.num);
        EXPECT_FLOAT_EQ(stats.GetCash(), cash + c.cashGain);
    }

    // Once the level's HUD is gone the money still counts; only the notice is skipped.
    platform::destroy(&level.ui->gameObject());
    // The HUD object must really be gone before the next call, or the notice would still be
    // recorded.
    w.step();
    const float purse = UIDatabaseScript::GetCurrentMoney();
    const float cash = stats.GetCash();
    hub().EarnMoney(30, true, true);
    EXPECT_FLOAT_EQ(UIDatabaseScript::GetCurrentMoney(), purse + 30);
    EXPECT_FLOAT_EQ(stats.GetCash(), cash + 30);
    EXPECT_TRUE(w.log().contains(LogLevel::Warning, "MessageCenter.EarnMoney: no InGameUIMain, skipped"));
}

TEST_F(MessageCenterCombatTest, GrenadeUseIsAskedEveryThrowAndCountedOutsideTheTutorial) {
    // With none left, a throw ends at the question: nothing but HasGrenade is recorded, and it is
    // asked again on the second throw.
    level.manager->grenades = 0;
    hub().ThrowGrenade();
    hub().ThrowGrenade();
    EXPECT_EQ(trace, (Trace{"HasGrenade", "HasGrenade"}));

    level.manager->grenades = 3;
    // The stock runs on across both rounds: the tutorial round takes it from 3 to 2 and leaves the
    // used count alone, the next takes it from 2 to 1 and adds one use. The HUD gets the number
    // left after each throw.
    for (bool tutorial : {true, false}) {
        SCOPED_TRACE(tutorial);
        MessageCenter::enterHowToPlay = tutorial;
        const int used = UIDatabaseScript::GetGrenadeUsedNum();
        trace.clear();
        hub().UpdateGrenade();
        const int left = level.manager->grenades;
        EXPECT_EQ(trace, (Trace{"LevelManager.UpdateGrenade", "ui.UpdateGrenade(" + std::to_string(left) + ")"}));
        EXPECT_EQ(UIDatabaseScript::GetGrenadeUsedNum(), used + (tutorial ? 0 : 1));
    }
    // The flag is static and outlives this test, so it is put back for the ones that follow.
    MessageCenter::enterHowToPlay = false;
}

TEST_F(MessageCenterCombatTest, BombRelayFollowsTheLastReportedBombWhileItLives) {
    // No bomb has been reported yet, so both calls must do nothing at all.
    hub().InterruptRemoveTimeBomb();
    hub().StopRemoveTimeBomb();
    EXPECT_TRUE(trace.empty());

    auto& bomb = w.make("Bomb").addComponent<RecTimeBomb>();
    // Besides moving the HUD's progress, this call tells the hub which bomb the later Interrupt
    // and Stop are meant for.
    hub().UpdateRemoveBombProgress(0.5f, &bomb);
    hub().InterruptRemoveTimeBomb();
    hub().StopRemoveTimeBomb();
    EXPECT_EQ(trace, (Trace{"ui.UpdateRemoveBombProgress(0.5)", "bomb.Interrupt", "bomb.Stop"}));

    trace.clear();
    const int removed = UIDatabaseScript::GetBombRemovedNum();
    hub().RemoveTimeBomb();
    // The level manager still sees the old count; as with kills, the database is raised after it
    // has been told.
    EXPECT_EQ(trace, (Trace{"ui.RemoveTimeBomb", "LevelManager.RemoveTimeBomb db=" + std::to_string(removed)}));
    EXPECT_EQ(UIDatabaseScript::GetBombRemovedNum(), removed + 1);

    // The bomb's scene is gone: the next level's first hit calls nothing.
    w.addScene("Next", nlohmann::json{{"objects", nlohmann::json::array()}});
    // If the load failed, the old bomb would still be alive and the checks below would mean
    // nothing, so the test stops here.
    ASSERT_TRUE(w.loadScene("Next"));
    trace.clear();
    hub().InterruptRemoveTimeBomb();
    hub().StopRemoveTimeBomb();
    EXPECT_TRUE(trace.empty());
}

}  // namespace
