// A whole attempt through the hub, the level runner and the spawn points: a loss, the retry in
// place, and the kill-all goal that then waits for the re-created enemies.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "MessageCenterFlowFixture.h"
#include "level/Direct.h"
#include "level/Level.h"
#include "level/Mission.h"
#include "level/Sence.h"
#include "level/SpawnPoint.h"
#include "platform/ui/Localization.h"
#include "support/UIDatabaseScriptFixture.h"
#include "support/PhysicsFixture.h"
#include "support/RecordingHub.h"

using namespace flow_testing;
using namespace testing_support;
using game::Enemy;
using game::MessageCenter;
using platform::GameObject;
using platform::Ref;

namespace {

// The level manager's relays to the runner.
class RelayManager : public RecLevelManager {
public:
    // The fixture sets this before the hub is used. The three relays dereference it unchecked, so
    // no event may reach this manager while it is null.
    game::Level* level = nullptr;
    void MissionStart() override { level->MissionStart(); }
    void LevelFailed() override { level->LevelFailed(); }
    void Retry() override { level->MyReset(); }
};

// Wires a level by hand: two points with a Direct that release at mission start, one point behind
// a Sence trigger, and a patrol route as a child. The hub's lists are filled directly instead of
// through Init, so a new point must be added to them here as well.
class MessageCenterRetryTest : public ::testing::Test {
protected:
    MessageCenterRetryTest() {
        registerFlowTypes();
        w.addTemplates({{"A", enemyTemplate("A")}, {"F", enemyTemplate("F")}});
        loadDatabase(w, "Map(3)");
        addGround(w);
        platform::ui::Localization::setTable("us", {{"h1", ""}});

        // Points sit 5 units up, and the ground is added before them, so there is something below
        // for a point to find.
        auto point = [&](const std::string& name, GameObject* parent = nullptr) -> GameObject& {
            GameObject& o = w.make(name, parent);
            o.transform().setPosition({0.0f, 5.0f, 0.0f});
            return o;
        };
        order = &point("Order").addComponent<game::SpawnPointOrder>();
        order->spawnInterval = 1.0f;
        order->enemies = {w.content().findTemplate("A")};
        direct = &order->gameObject().addComponent<game::Direct>();
        fixed = &point("Gate").addComponent<game::SpawnPointFixed>();
        fixed->enemyPrefab = w.content().findTemplate("F");
        sence = &fixed->gameObject().addComponent<game::Sence>();
        patrol = &point("Patrol").addComponent<game::SpawnPointPatrol>();
        patrol->enemyPrefab = w.content().findTemplate("F");
        route = &point("R1", &patrol->gameObject()).addComponent<game::SpawnPointPartolSub>();
        patrolDirect = &patrol->gameObject().addComponent<game::Direct>();
        heroCollider = &addCapsule(w, "Hero", {0.0f, 1.0f, 40.0f}, 0.5f, 2.0f, Solid("Player", "Player"));

        GameObject& lo = w.make("Level");
        kill = &lo.addComponent<game::KillAllEnemy>();
        level = &lo.addComponent<game::Level>();
        level->steps = {{"h1", {kill}}};
        level->localization = &w.make("Loc").addComponent<platform::ui::Localization>();
        lm = &w.make("LevelManager").addComponent<RelayManager>();
        lm->level = level;
        ui = &w.make("InGameUI").addComponent<RecUI>();

        hub.levelManager = lm;
        hub.inGameUIMain = ui;
        hub.directs = {direct, patrolDirect};
        hub.sences = {sence};
        hub.spawnPoints = {order, fixed, patrol, route};
        hub.OrginStart(true);
        w.step();
    }

    // What the HUD's first-hint close does.
    void closeFirstHint() {
        // The flag goes down before the mission starts, and the second attempt after the retry has
        // to pass through the same two steps.
        hub.OrginStart(false);
        hub.MissionStart();
    }

    // Clear() takes a body out of hub.enemies, so the loop walks a copy; changing the live list
    // while walking it would break the iteration. References whose object is gone give null and
    // are passed over.
    void clearBodies() {
        const auto bodies = hub.enemies;
        for (const auto& e : bodies)
            if (Enemy* emy = e.get()) emy->Clear();
    }

    // Members are destroyed in reverse order, so the hub goes before the world. The raw pointers
    // below refer to components held by the world and are valid no longer than it is.
    TestWorld w;
    testing_support::RecordingHub hub;  // the real hub, fresh for the test
    game::SpawnPointOrder* order = nullptr;
    game::Direct* direct = nullptr;
    game::SpawnPointFixed* fixed = nullptr;
    game::Sence* sence = nullptr;
    game::SpawnPointPatrol* patrol = nullptr;
    game::SpawnPointPartolSub* route = nullptr;
    game::Direct* patrolDirect = nullptr;
    platform::Collider* heroCollider = nullptr;
    game::KillAllEnemy* kill = nullptr;
    game::Level* level = nullptr;
    RelayManager* lm = nullptr;
    RecUI* ui = nullptr;

};

// Kill-all needs two things at once: an empty enemy list and completed spawn points. The test
// breaks each in turn, first with bodies listed while the points are completed, then with no
// bodies while the points are reset.
TEST_F(MessageCenterRetryTest, KillAllWaitsForTheRecreatedEnemiesAfterARetry) {
    closeFirstHint();
    w.step();
    sence->OnTriggerEnter(*heroCollider);
    EXPECT_EQ(hub.GetCurEnemyNum(), 3) << "order, patrol and the triggered fixed point";
    w.step(6);
    EXPECT_TRUE(order->completed && fixed->completed && patrol->completed && route->completed);
    EXPECT_FALSE(kill->completed) << "bodies are still listed";

    // The player dies with every point completed.
    level->LevelFailed();
    w.advance(4.0);
    hub.Retry();
    EXPECT_FALSE(order->completed);
    EXPECT_FALSE(fixed->completed);
    EXPECT_FALSE(patrol->completed);
    EXPECT_TRUE(route->completed) << "route points stay completed";
    EXPECT_FALSE(order->start);
    EXPECT_EQ(hub.GetCurEnemyNum(), 0);
    // The list is at 0 during these frames, so a goal that looked at the enemy count alone would
    // complete here, before the second attempt had begun.
    w.step(4);
    EXPECT_FALSE(kill->completed) << "no enemy yet, but the points have not released";
    EXPECT_EQ(count("MissionComplete"), 0);

    closeFirstHint();
    w.step();
    // The 2 are from the order point and the patrol. The first attempt read 3 because the trigger
    // of the fixed point had already fired.
    EXPECT_EQ(hub.GetCurEnemyNum(), 2) << "the direct points released again";
    clearBodies();
    w.step(6);
    EXPECT_TRUE(order->completed);
    EXPECT_FALSE(kill->completed) << "the point behind the trigger has not released";
    sence->OnTriggerEnter(*heroCollider);
    EXPECT_EQ(hub.GetCurEnemyNum(), 1) << "the re-armed trigger fires again";
    w.step();
    // The points are done by now and one listed enemy holds the goal back. Clearing it completes
    // the mission and, as that is the sole step, the level too.
    EXPECT_FALSE(kill->completed);
    clearBodies();
    w.step(2);
    EXPECT_TRUE(kill->completed);
    EXPECT_TRUE(level->levelComplete);
}

}  // namespace
