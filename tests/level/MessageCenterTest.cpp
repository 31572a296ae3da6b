// The event hub's registries, queries and per-level set-up.
#include <gtest/gtest.h>

#include "level/Direct.h"
#include "level/MessageCenterFixture.h"
#include "level/MessageCenter.h"
#include "level/Sence.h"
#include "level/SpawnPoint.h"
#include "platform/World.h"
#include "support/TestWorld.h"

using namespace level_testing;
using game::MessageCenter;
using platform::LogLevel;
using platform::Vector3;
using testing_support::TestWorld;

namespace {

// The tests use the hub from Instance() and expect it to start without listed enemies: the first
// one reads a count of 2 after two births.
class MessageCenterTest : public ::testing::Test {
protected:
    // The trace lives outside the fixture and is compared as a whole, so entries left by an
    // earlier test would fail the next one.
    void SetUp() override { trace.clear(); }
    MessageCenter& hub() { return MessageCenter::Instance(); }
    TestWorld w;
};

// The enemy list follows bodies, not lives: EnemyBirth adds an entry, EnemyDeath leaves it,
// ClearBody takes it out. With A and B listed the count goes 2, 2, 1.
TEST_F(MessageCenterTest, RegistryCountsBodiesUntilCleared) {
    auto& a = makeEnemy(w, "A", {0, 0, 1});
    auto& b = makeEnemy(w, "B", {0, 0, 2});
    auto& stranger = makeEnemy(w, "Stranger", {0, 0, 3});
    auto& bullet = w.make("Shot").addComponent<TestBullet>();
    auto& prop = w.make("Barrel").addComponent<ChainBarrel>();

    hub().EnemyBirth(&a, false);
    hub().EnemyBirth(&b, false);
    EXPECT_EQ(hub().GetCurEnemyNum(), 2);

    hub().EnemyDeath(&a);  // a body still counts
    EXPECT_EQ(hub().GetCurEnemyNum(), 2);
    hub().ClearBody(&a);
    EXPECT_EQ(hub().GetCurEnemyNum(), 1);

    // None of these three was ever registered, so each removal has to leave the lists as they are.
    hub().ClearBody(&stranger);
    hub().RemoveExplo(&prop);
    hub().DestroyBullet(&bullet);
    EXPECT_EQ(hub().GetCurEnemyNum(), 1);
    EXPECT_TRUE(hub().explos.empty());
    EXPECT_TRUE(hub().bullets.empty());

    w.log().clear();
    hub().EnemyBirth(&b, false);
    EXPECT_EQ(hub().GetCurEnemyNum(), 1);
    EXPECT_TRUE(w.log().contains(LogLevel::Warning, "MessageCenter.EnemyBirth: \"B\" is already listed, ignored"));

    // Props may be listed twice; one removal takes one entry.
    hub().AddExplo(&prop);
    // Two entries less one leave 1. A removal that erased each match would leave 0, and so would a
    // list that refused duplicates the way the enemy list does.
    hub().AddExplo(&prop);
    hub().RemoveExplo(&prop);
    EXPECT_EQ(hub().explos.size(), 1u);
}

TEST_F(MessageCenterTest, NewbornsStartSlowedOnlyDuringBulletTime) {
    for (bool timing : {true, false}) {
        SCOPED_TRACE(timing);
        hub().isBulletTiming = timing;
        auto& e = makeEnemy(w, "E", {0, 0, 0});
        auto& bullet = w.make("Shot").addComponent<TestBullet>();
        // The second pass still has the enemy and the bullet of the first one listed, so the
        // checks are relative: enemies go from 0 to 1, then from 1 to 2.
        const int enemiesBefore = hub().GetCurEnemyNum();
        const int bulletsBefore = static_cast<int>(hub().bullets.size());

        hub().EnemyBirth(&e, false);
        hub().CreateBullet(&bullet);

        EXPECT_EQ(e.slowed, timing ? 1 : 0);
        EXPECT_EQ(bullet.slowed, timing ? 1 : 0);
        if (timing) {  // slowed before being listed
            // listedWhenSlowed holds the list size seen at the slow-down call. When it equals the
            // size before the birth, the newborn was slowed first and added afterwards.
            EXPECT_EQ(e.listedWhenSlowed, enemiesBefore);
            EXPECT_EQ(bullet.listedWhenSlowed, bulletsBefore);
        }
        EXPECT_EQ(hub().GetCurEnemyNum(), enemiesBefore + 1);
        EXPECT_EQ(static_cast<int>(hub().bullets.size()), bulletsBefore + 1);
    }
}

TEST_F(MessageCenterTest, BirthsRouteToTheRadarAsMarkerOrDot) {
    LevelObjects level;
    level.build(w);
    hub().Init(level.player, 5);
    // Init records radar.Init, which would otherwise stand at the head of the exact comparison
    // below.
    trace.clear();

    auto& target = makeEnemy(w, "Target", {0, 0, 0});
    auto& grunt = makeEnemy(w, "Grunt", {0, 0, 0});
    hub().EnemyBirth(&target, true);
    hub().EnemyBirth(&grunt, false);
    EXPECT_EQ(trace, (std::vector<std::string>{"AddNoticePoint(Target)", "AddEnemyPoint(Grunt)"}));

    // Once the radar is gone, births are still listed and nothing reaches it.
    platform::destroy(&level.radar->gameObject());
    // The frame lets the destruction finish. From then on the hub's radar reference reads as none,
    // and both kinds of birth must cope with that.
    w.step();
    trace.clear();
    auto& late = makeEnemy(w, "Late", {0, 0, 0});
    hub().EnemyBirth(&late, false);
    hub().EnemyBirth(&makeEnemy(w, "Later", {0, 0, 0}), true);
    EXPECT_TRUE(trace.empty());
    EXPECT_EQ(hub().GetCurEnemyNum(), 4);
}

// Init both gathers and preserves: managers, triggers and spawn points are looked up anew, while
// the level number, the start flag, bullet time and an enemy that still exists stay as they were.
TEST_F(MessageCenterTest, InitFindsTheSceneAndLeavesTheBattleState) {
    LevelObjects level;
    level.withWaves = true;
    level.build(w);
    auto& d = w.make("Gate");
    d.addComponent<game::Direct>();
    auto& fixedPoint = d.addComponent<game::SpawnPoint>();
    auto& s = w.make("Alley");
    auto& sence = s.addComponent<game::Sence>();
    auto& order = s.addComponent<game::SpawnPointOrder>();
    auto& route = w.make("Route").addComponent<game::SpawnPointPartolSub>();
    auto& disabled = w.make("Idle").addComponent<game::SpawnPointRandom>();
    // A disabled component on an active object is still collected, whereas the point on the
    // inactive object "Hidden" is not.
    disabled.setEnabled(false);
    w.make("Hidden", nullptr, false).addComponent<game::SpawnPointFixed>();
    // No ground under the awake points: each says so once.
    for (int i = 0; i < 4; ++i) w.expectLog(platform::LogLevel::Error, "Spawn Point Error!");

    auto& e = makeEnemy(w, "Old", {0, 0, 0});
    hub().EnemyBirth(&e, false);
    hub().CurLevel(4);
    hub().OrginStart(true);
    hub().isBulletTiming = true;

    hub().Init(level.player, 7);

    EXPECT_EQ(hub().GetPlayer(), level.player);
    EXPECT_EQ(hub().GetMaxEnemyNum(), 7);
    EXPECT_EQ(hub().levelManager.get(), level.manager);
    EXPECT_EQ(hub().comboManager.get(), level.combo);
    EXPECT_EQ(hub().bulletTimeManager.get(), level.bulletTime);
    EXPECT_EQ(hub().inGameUIMain.get(), level.ui);
    EXPECT_EQ(hub().radar.get(), level.radar);
    EXPECT_EQ(level.radar->initWith, &level.player->transform());
    EXPECT_TRUE(hub().WaveMode());
    EXPECT_EQ(hub().waveManager.get(), level.waves);

    ASSERT_EQ(hub().directs.size(), 1u);
    ASSERT_EQ(hub().sences.size(), 1u);
    EXPECT_EQ(hub().sences[0].get(), &sence);
    std::vector<game::SpawnPoint*> points;
    for (const auto& p : hub().spawnPoints) points.push_back(p.get());
    // The list comes out in the order in which the objects were made, with subclasses of
    // SpawnPoint gathered beside the base type.
    EXPECT_EQ(points, (std::vector<game::SpawnPoint*>{&fixedPoint, &order, &route, &disabled}));

    EXPECT_EQ(hub().CurLevel(), 4);
    EXPECT_TRUE(hub().OrginStart());
    EXPECT_TRUE(hub().isBulletTiming);
    EXPECT_EQ(hub().GetCurEnemyNum(), 1);

    // The next scene has no waves: the mode goes off and the old manager reads as none.
    w.addScene("Next", nlohmann::json{{"objects", nlohmann::json::array()}});
    ASSERT_TRUE(w.loadScene("Next"));
    LevelObjects next;
    next.build(w);
    // "Old" survived the first Init with a count of 1 because its object still existed. The scene
    // load has since destroyed it, so this Init brings the count to 0, while the level number 4
    // does not depend on the scene and stays.
    hub().Init(next.player, 3);
    EXPECT_FALSE(hub().WaveMode());
    EXPECT_FALSE(hub().waveManager);
    EXPECT_EQ(hub().GetCurEnemyNum(), 0);  // the leftover of the old scene is dropped
    EXPECT_TRUE(hub().directs.empty());
    EXPECT_TRUE(hub().spawnPoints.empty());
    EXPECT_EQ(hub().radar.get(), next.radar);
    EXPECT_EQ(hub().CurLevel(), 4);
}

// The three flags say which objects get built, and errors lists the log lines expected for the one
// left out.
struct MissingCase {
    const char* label;
    bool manager, ui, radar;
    std::vector<std::string> errors;
};

TEST_F(MessageCenterTest, InitReportsMissingSceneDataAndSetsTheRest) {
    const std::vector<MissingCase> cases{
        {"no radar", true, true, false, {"MessageCenter.Init: the scene has no object \"Radar\""}},
        {"no HUD", true, false, true, {"MessageCenter.Init: the scene has no object \"InGameUI\""}},
        {"no manager", false, true, true, {"MessageCenter.Init: the scene has no object \"LevelManager\""}},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // Each case loads its own empty scene, Case0 to Case2, so Init cannot find objects of the
        // case before.
        const std::string scene = "Case" + std::to_string(n++);
        w.addScene(scene, nlohmann::json{{"objects", nlohmann::json::array()}});
        ASSERT_TRUE(w.loadScene(scene));
        LevelObjects level;
        level.withManager = c.manager;
        level.withUI = c.ui;
        level.withRadar = c.radar;
        level.build(w);
        trace.clear();

        hub().Init(level.player, 2);
        for (const auto& e : c.errors) w.expectLog(LogLevel::Error, e);
        EXPECT_EQ(hub().GetPlayer(), level.player);
        EXPECT_EQ(hub().levelManager.get(), level.manager);
        EXPECT_EQ(hub().inGameUIMain.get(), level.ui);
        EXPECT_EQ(hub().radar.get(), level.radar);
        EXPECT_EQ(trace, c.radar ? std::vector<std::string>{"radar.Init"} : std::vector<std::string>{});
    }

    // The object is there but carries no such component.
    w.addScene("Bare", nlohmann::json{{"objects", nlohmann::json::array()}});
    ASSERT_TRUE(w.loadScene("Bare"));
    LevelObjects level;
    level.withRadar = false;
    level.build(w);
    // An object with the right name but no component is a different failure from a missing object
    // and has its own message; the hub's reference stays empty in this case too.
    w.make("Radar");
    hub().Init(level.player, 2);
    w.expectLog(LogLevel::Error, "MessageCenter.Init: the object \"Radar\" has no Radar component");
    EXPECT_FALSE(hub().radar);
}

// Without a player, whether none was set yet or it has been destroyed, both position queries
// return the origin instead of failing.
TEST_F(MessageCenterTest, PlayerQueries) {
    EXPECT_EQ(hub().GetPlayerPos(), Vector3(0, 0, 0));
    EXPECT_EQ(hub().GetPlayerSpinePos(), Vector3(0, 0, 0));

    LevelObjects level;
    level.build(w);
    level.player->transform().setPosition({3, 0, 4});
    hub().Init(level.player, 1);
    EXPECT_EQ(hub().GetPlayerPos(), Vector3(3, 0, 4));
    // Without a spine bone the player's position stands in.
    EXPECT_EQ(hub().GetPlayerSpinePos(), Vector3(3, 0, 4));
    w.log().take(LogLevel::Error, "Hero find spine error!");

    platform::destroy(&level.player->gameObject());
    w.step();
    EXPECT_EQ(hub().GetPlayer(), nullptr);
    EXPECT_EQ(hub().GetPlayerPos(), Vector3(0, 0, 0));
    EXPECT_EQ(hub().GetPlayerSpinePos(), Vector3(0, 0, 0));
}

TEST_F(MessageCenterTest, SpinePositionIsTheBone) {
    auto& root = w.make("Soldier");
    root.transform().setPosition({1, 0, 1});
    platform::GameObject* parent = &root;
    // Each bone becomes the parent of the next, so parent ends on "Bip01 Spine1", the one moved
    // below.
    for (const char* n : {"Bip01", "Bip01 Pelvis", "Bip01 Spine", "Bip01 Spine1"}) parent = &w.make(n, parent);
    // setPosition takes world coordinates. Read as local to the root at (1, 0, 1), this would put
    // the bone at (2, 1.5, 2.2) and not where the last check expects it.
    parent->transform().setPosition({1, 1.5f, 1.2f});
    // The bones exist before the player component is added, so its search can find them even if it
    // runs at once.
    auto& player = root.addComponent<TestPlayer>();
    hub().Init(&player, 1);
    w.log().clear();  // the test scene holds no level objects
    ASSERT_NE(player.GetSpine(), nullptr) << "the character base finds its spine bone";
    EXPECT_EQ(hub().GetPlayerSpinePos(), Vector3(1, 1.5f, 1.2f));
}

}  // namespace
