// The level manager's level start, grenade count, retry, relays and quit step, and the player
// spawn point.
#include <gtest/gtest.h>

#include "combat/GameInput.h"
#include "combat/ShooterGameCamera.h"
#include "core/GameQualityManager.h"
#include "core/UIDatabaseScript.h"
#include "level/DataCollector.h"
#include "level/MessageCenterFixture.h"
#include "level/LevelManager.h"
#include "level/MessageCenter.h"
#include "level/PlayerSpawnPoint.h"
#include "platform/Content.h"
#include "platform/Prefs.h"
#include "platform/Singleton.h"
#include "platform/World.h"
#include "platform/physics/CharacterController.h"
#include "platform/render/Renderer.h"
#include "support/UIDatabaseScriptFixture.h"
#include "support/PhysicsFixture.h"
#include "support/RecordingHub.h"
#include "support/RenderFixtures.h"
#include "support/TestWorld.h"

using namespace level_testing;
using game::DataCollector;
using game::LevelManager;
using game::MessageCenter;
using game::PlayerSpawnPoint;
using game::UIDatabaseScript;
using nlohmann::json;
using platform::GameObject;
using platform::LogLevel;
using platform::Prefs;
using platform::Vector3;
using testing_support::TestWorld;

namespace {

using Trace = std::vector<std::string>;

// Rotations are compared by the angle between them, since composing a parent's turn with a child's
// leaves rounding that an exact comparison would trip over.
bool near(const platform::Quaternion& a, const platform::Quaternion& b) { return platform::angle(a, b) < 0.01f; }

// The template carries a CharacterController because the retry test moves the player through one.
// TestPlayer is found by its type name, so it has to be registered before a template is
// instantiated.
json playerTemplate(const std::string& name) {
    return json{{"name", name},
                {"components", json::array({json{{"type", "TestPlayer"}}, json{{"type", "CharacterController"}}})}};
}

// The hub with the grenade count the level start hands to the HUD recorded into the trace.
const testing_support::HubRoles kGrenadeHubRoles{.stub = {"InitGrenade"}};

// Stands in for the game's input object while it is alive and counts how often it is updated. The
// level start test uses it to show that the input is driven once per frame.
class CountingInput : public platform::StandIn<game::GameInput> {
public:
    void Update() override { ++updates; }
    int updates = 0;
};

// A level in code: ground at y 0, the spawn marker at (2, 5, 3) turned 30 degrees under a parent
// turned 90 degrees, the two character templates, the main camera, the HUD and the radar. The
// level manager wakes in `start`.
class LevelManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The trace outlives a single test, so entries of an earlier one are dropped before
        // anything is built.
        trace.clear();
        platform::ComponentRegistry::add<TestPlayer>();
        w.addTemplates({{"SpecialForces", playerTemplate("SpecialForces")},
                        {"FutureSoldier", playerTemplate("FutureSoldier")},
                        {"Scenery", json{{"name", "Scenery"}}}});
        // The order gives the characters their numbers: SpecialForces is 0 and FutureSoldier is 1,
        // the number that the error messages further down name.
        prefabs = {tmpl("SpecialForces"), tmpl("FutureSoldier")};
        testing_support::addGround(w, 0);
        auto& root = w.make("SpawnRoot");
        root.transform().setPosition({2, 5, 3});
        root.transform().setRotation(platform::euler(0, 90, 0));
        auto& marker = w.make("Spawn", &root);
        // The marker's local turn is 30 degrees and its world turn is 90 + 30 = 120. The two
        // differ on purpose, because the level start uses the local one and a retry uses the world
        // one.
        marker.transform().setLocalRotation(platform::euler(0, 30, 0));
        marker.addComponent<platform::MeshRenderer>();
        spawn = &marker.addComponent<PlayerSpawnPoint>();
        auto& cam = testing_support::makeCamera(w, "Main Camera");
        shooter = &cam.gameObject().addComponent<game::ShooterGameCamera>();
        shooter->setEnabled(false);  // bound, but out of the frame loop
        ui = &w.make("InGameUI").addComponent<RecUI>();
        // The radar exists before the manager wakes, because the level start binds it to the new
        // player.
        radar = &w.make("Radar").addComponent<RecRadar>();
    }

    // Returns the template itself, not an instance of it. The player in the level is a copy,
    // recognizable by the "(Clone)" at the end of its name.
    GameObject* tmpl(const std::string& name) { return w.content().findTemplate(name); }

    // The calls the manager passes on to the level runner.
    void callLevelRelays() {
        // The calls are made in a fixed order, and the relay test compares the trace with that
        // same order.
        auto& e = makeEnemy(w, "E", {0, 0, 0});
        manager->EnemyKilled(&e);
        manager->LevelFailed();
        manager->MissionStart();
        manager->NextWave();
        manager->WaveEnd();
        manager->RemoveTimeBomb();
    }

    // Wakes a manager from the fixture's current `prefabs` and `spawn`, so a test that wants other
    // scene data changes those two first. Without a level, the manager has no runner to pass its
    // calls to.
    LevelManager& start(bool withLevel = true) {
        if (withLevel) level = &w.make("Level").addComponent<RecLevel>();
        // The object stays inactive until its companions and fields are set, because activating it
        // runs the level start, which reads them at once.
        auto& o = w.make("LevelManager", nullptr, false);
        manager = &o.addComponent<LevelManager>();
        o.addComponent<RecCombo>();
        o.addComponent<RecBulletTime>();
        music = &o.addComponent<RecMusic>();
        // Set so that the looping flag can be seen in the trace, where a play is recorded as
        // "music.Play loop=1".
        music->loop = true;
        manager->playerPrefab = prefabs;
        manager->playerSpawnPoint = spawn;
        manager->enemyMaxNumInScene = 6;
        o.setActive(true);
        return *manager;
    }

    // Null when the level start could not create a player.
    GameObject* spawned() { return manager->player.get(); }

    TestWorld w;
    std::vector<platform::Ref<GameObject>> prefabs;
    PlayerSpawnPoint* spawn = nullptr;
    game::ShooterGameCamera* shooter = nullptr;
    RecUI* ui = nullptr;
    RecRadar* radar = nullptr;
    RecLevel* level = nullptr;
    LevelManager* manager = nullptr;
    RecMusic* music = nullptr;
};

TEST_F(LevelManagerTest, ChosenCharacterStartsAtTheSpawnPointAndTheLevelIsSetUp) {
    // The hub has to exist before the start so that it receives the calls of the start.
    // InitGrenade is recorded and goes no further.
    testing_support::RecordingHub hub{kGrenadeHubRoles};
    hub.traceInto(trace);
    CountingInput input;
    UIDatabaseScript::setCurrectCharacterId("FutureSoldier");
    Prefs::setInt("toolkits_grenades", 5);
    // A count left from an earlier level; the start has to bring it back to 0.
    DataCollector::Instance().enemyKilled = 9;

    start();

    GameObject* p = spawned();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->name(), "FutureSoldier(Clone)");
    // The marker stands at y 5 and the ground below it at 0. The player is placed one unit above
    // the ground, so his y is 1.
    EXPECT_EQ(p->transform().position(), Vector3(2, 1, 3));
    EXPECT_TRUE(near(p->transform().rotation(), platform::euler(0, 30, 0)));  // the local rotation
    auto* player = p->getComponent<game::Player>();
    EXPECT_EQ(hub.GetPlayer(), player);
    EXPECT_EQ(hub.GetMaxEnemyNum(), 6);
    EXPECT_EQ(hub.levelManager.get(), manager);
    EXPECT_EQ(radar->initWith, &p->transform());
    EXPECT_EQ(DataCollector::Instance().enemyKilled, 0);
    EXPECT_EQ(manager->ptrLevel.get(), level);
    EXPECT_EQ(shooter->ptrPlayer.get(), player);
    EXPECT_TRUE(game::GameQualityManager::Instance().autoChoosed);  // no quality was ever saved

    // The grenade count is handed over only once frames run, after the radar was bound during the
    // start. Two frames still give a single InitGrenade but two updates of the input.
    w.step(2);
    w.expectLog(LogLevel::Info, "this.grenadeNum=5");
    EXPECT_EQ(trace, (Trace{"radar.Init", "InitGrenade(5)"}));
    EXPECT_EQ(manager->grenadeNum, 5);
    EXPECT_EQ(manager->bgSource.get(), music);
    EXPECT_EQ(input.updates, 2);
}

TEST_F(LevelManagerTest, SavedQualityIsLeftAloneAndCharacterZeroIsTheDefault) {
    // A saved quality keeps the start from choosing one by itself. No character is chosen either,
    // so the first template is used.
    UIDatabaseScript::setQuality(1);
    start();
    ASSERT_NE(spawned(), nullptr);
    EXPECT_EQ(spawned()->name(), "SpecialForces(Clone)");
    EXPECT_FALSE(game::GameQualityManager::Instance().autoChoosed);
}

TEST_F(LevelManagerTest, BadSceneDataLeavesTheLevelWithoutAPlayer) {
    struct Case {
        const char* label;
        std::vector<platform::Ref<GameObject>> prefabs;
        bool spawnSet;
        std::string error;
    };
    // Every case fails at template 1 or at the spawn point, and each has its own message, so a
    // level builder can tell which entry to look at. In the first case the list holds one entry,
    // so number 1 is just past its end.
    const std::vector<Case> cases{
        {"number beyond the list", {tmpl("SpecialForces")}, true,
         "LevelManager: player template 1 is not in playerPrefab (1 entries); no player"},
        {"empty entry", {tmpl("SpecialForces"), nullptr}, true, "LevelManager: player template 1 is not set; no player"},
        {"template without Player", {tmpl("SpecialForces"), tmpl("Scenery")}, true,
         "LevelManager: player template 1 \"Scenery\" has no Player component; no player"},
        {"no spawn point", {tmpl("SpecialForces"), tmpl("FutureSoldier")}, false,
         "LevelManager: playerSpawnPoint is not set; no player"},
    };
    UIDatabaseScript::setCurrectCharacterId("FutureSoldier");
    UIDatabaseScript::setQuality(0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        prefabs = c.prefabs;
        // The spawn pointer is not put back afterwards, so the case that clears it has to stay the
        // last one in the table.
        if (!c.spawnSet) spawn = nullptr;
        trace.clear();
        start(false);
        w.expectLog(LogLevel::Error, c.error);
        EXPECT_EQ(spawned(), nullptr);
        EXPECT_EQ(MessageCenter::Instance().GetPlayer(), nullptr);
        // With no player the hub answers with the origin as his position.
        EXPECT_EQ(MessageCenter::Instance().GetPlayerPos(), Vector3(0, 0, 0));
        EXPECT_FALSE(shooter->ptrPlayer);
        EXPECT_TRUE(trace.empty());  // no radar bind
        // Destruction takes effect with the step that follows. Both are needed so that the next
        // round wakes its own manager with no earlier one beside it.
        platform::destroy(&manager->gameObject());
        w.step();
        w.log().take(LogLevel::Info, "this.grenadeNum=0");
    }
}

TEST_F(LevelManagerTest, MissingMainCameraIsReported) {
    platform::destroy(&shooter->gameObject());
    // The camera has to be really gone before the manager looks for it. Its absence is reported
    // but does not stop the start: the player is still created.
    w.step();
    start(false);
    w.expectLog(LogLevel::Error, "LevelManager: no main camera");
    EXPECT_NE(spawned(), nullptr);
}

TEST_F(LevelManagerTest, RetryPutsThePlayerBackWithTheWorldRotation) {
    start();
    w.step();  // takes the music of its own object
    GameObject* p = spawned();
    ASSERT_NE(p, nullptr);
    auto& stats = DataCollector::Instance();
    // Moves the player through his controller, so that the controller's own idea of the position
    // changes too. The retry then has to override both that and the transform.
    p->getComponent<platform::CharacterController>()->move({20, 0, 20});
    p->transform().setRotation(platform::euler(0, -45, 0));
    stats.KillEnemy();
    stats.EarnMoney(12);
    trace.clear();

    manager->Retry();

    EXPECT_EQ(p->transform().position(), Vector3(2, 1, 3));
    // 120 is the marker's world turn, 90 from the parent plus 30 of its own, where the start of
    // the level used the 30 alone.
    EXPECT_TRUE(near(p->transform().rotation(), platform::euler(0, 120, 0)));
    // The player is revived first, then the level runner is reset, and the music starts last. The
    // comparison covers the order as well as the calls.
    EXPECT_EQ(trace, (Trace{"player.Revive", "level.MyReset", "music.Play loop=1"}));
    EXPECT_EQ(stats.GetKillEmyNum(), 0);
    EXPECT_FLOAT_EQ(stats.GetCash(), 0);

    // The controller does not pull him back.
    w.step();
    EXPECT_EQ(p->transform().position(), Vector3(2, 1, 3));

    trace.clear();
    manager->StopBGMusic();
    EXPECT_EQ(trace, (Trace{"music.Stop"}));
}

TEST_F(LevelManagerTest, RelaysReachTheLevelRunnerWhenThereIsOne) {
    start();
    trace.clear();
    callLevelRelays();
    EXPECT_EQ(trace, (Trace{"level.EnemyKilled", "level.LevelFailed", "level.MissionStart", "level.NextWave",
                            "level.WaveEnd", "level.RemoveTimeBomb"}));
    EXPECT_EQ(manager->GetMissionHint(), "hold the bridge");
}

TEST_F(LevelManagerTest, WithoutALevelRunnerTheRelaysDoNothing) {
    start(false);
    w.step();
    trace.clear();
    callLevelRelays();
    // A retry without a runner still revives the player and starts the music; only the level's own
    // entry is absent from the trace.
    manager->Retry();
    EXPECT_EQ(manager->GetMissionHint(), "");
    EXPECT_EQ(trace, (Trace{"player.Revive", "music.Play loop=1"}));
}

TEST(LevelManagerGrenadesTest, CountComesFromTheSavedToolkitOutsideTheTutorial) {
    TestWorld w;
    // Two empty scenes are enough, because the grenade rule depends on which scene is loaded and
    // on the saved count.
    w.addScene("HowToPlay", json{{"objects", json::array()}});
    w.addScene("Map(3)", json{{"objects", json::array()}});
    LevelManager manager;  // the grenade calls need no scene object

    // In the tutorial grenades do not run out: a missing key and a saved 0 both count as having
    // some. Using one returns the fixed large number and leaves the saved count alone.
    ASSERT_TRUE(w.loadScene("HowToPlay"));
    EXPECT_TRUE(manager.HasGrenade());  // key absent
    Prefs::setInt("toolkits_grenades", 0);
    EXPECT_TRUE(manager.HasGrenade());
    EXPECT_EQ(manager.UpdateGrenade(), 99999999);
    // The default of -1 tells a stored 0 from a key that was removed.
    EXPECT_EQ(Prefs::getInt("toolkits_grenades", -1), 0);

    // In an ordinary level the saved count decides, and a missing key means none. Using one of
    // three returns 2 and saves 2.
    ASSERT_TRUE(w.loadScene("Map(3)"));
    Prefs::deleteKey("toolkits_grenades");
    EXPECT_FALSE(manager.HasGrenade());
    Prefs::setInt("toolkits_grenades", 0);
    EXPECT_FALSE(manager.HasGrenade());
    Prefs::setInt("toolkits_grenades", 3);
    EXPECT_TRUE(manager.HasGrenade());
    EXPECT_EQ(manager.UpdateGrenade(), 2);
    EXPECT_EQ(Prefs::getInt("toolkits_grenades"), 2);
}

// --- the spawn point ---

class PlayerSpawnPointTest : public ::testing::Test {
protected:
    // Passing false keeps the spawn point's creation step from running until the test activates
    // the object.
    GameObject& marker(bool active) {
        auto& o = w.make("Spawn", nullptr, active);
        o.transform().setPosition({2, 5, 3});
        renderer = &o.addComponent<platform::MeshRenderer>();
        return o;
    }
    TestWorld w;
    platform::MeshRenderer* renderer = nullptr;
};

TEST_F(PlayerSpawnPointTest, GroundBelowGivesThePointOneUnitUpAndHidesTheMarker) {
    testing_support::addGround(w, 0);
    auto& spawn = marker(true).addComponent<PlayerSpawnPoint>();
    EXPECT_EQ(spawn.Point(), Vector3(2, 1, 3));
    EXPECT_FALSE(renderer->enabled());
}

TEST_F(PlayerSpawnPointTest, GroundOutOfReachGivesTheOrigin) {
    struct Case {
        const char* label;
        bool ground;
        float top;
        Vector3 point;
    };
    // The marker stands at y 5, so a ground top at -96 is 101 units below and one at -94 is 99
    // below. The downward reach must lie between the two. The hit at -94 gives -94 + 1 = -93.
    const std::vector<Case> cases{
        {"no ground", false, 0, {0, 0, 0}},
        {"101 below", true, -96, {0, 0, 0}},
        {"99 below", true, -94, {2, -93, 3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        GameObject* ground = c.ground ? &testing_support::addGround(w, c.top).gameObject() : nullptr;
        auto& spawn = marker(true).addComponent<PlayerSpawnPoint>();
        // The origin is the result of a failed cast, and the logged error is what distinguishes it
        // from a real point.
        if (c.point == Vector3(0, 0, 0)) w.expectLog(LogLevel::Error, "Spawn Point Error!");
        EXPECT_EQ(spawn.Point(), c.point);
        platform::destroy(ground);
        platform::destroy(&spawn.gameObject());
        // Lets the destruction take effect, so that this round's ground is gone before the next
        // round casts.
        w.step();
    }
}

TEST_F(PlayerSpawnPointTest, ReadBeforeCreationGivesTheSamePointAndCastsOnce) {
    auto& ground = testing_support::addGround(w, 0);
    auto& o = marker(false);
    auto& spawn = o.addComponent<PlayerSpawnPoint>();
    // Asking an inactive spawn point makes it cast on demand, so a caller does not depend on
    // whether its creation step has run.
    EXPECT_EQ(spawn.Point(), Vector3(2, 1, 3));

    // With the ground removed a second cast would fail and give the origin. The unchanged point
    // after activation therefore proves that the first result was kept, while the marker is still
    // hidden as usual.
    platform::destroy(&ground.gameObject());
    w.step();
    o.setActive(true);  // its creation step does not cast again
    EXPECT_EQ(spawn.Point(), Vector3(2, 1, 3));
    EXPECT_FALSE(renderer->enabled());
}

// In a loaded level scene the level manager's creation step runs before the others, the ground's
// included; the player still lands on the ground.
TEST(LevelManagerSceneTest, LoadedLevelPlacesThePlayerOnTheGround) {
    TestWorld w;
    platform::ComponentRegistry::add<TestPlayer>();
    w.addTemplates({{"SpecialForces", playerTemplate("SpecialForces")}});
    UIDatabaseScript::setQuality(0);
    // The manager is listed first and the ground last. The ground box is 1 high and centred at y
    // -0.5, so its top is at 0 and the player must stand at y 1.
    w.addScene(
        "Map(1)",
        json::parse(R"({"objects":[
            {"name":"LevelManager","components":[
                {"type":"LevelManager","playerPrefab":[{"template":"SpecialForces"}],
                 "playerSpawnPoint":{"ref":"Spawn"},"enemyMaxNumInScene":4},
                {"type":"ComboManager"},{"type":"BulletTimeManager"}]},
            {"name":"InGameUI","components":[{"type":"InGameUIMain"}]},
            {"name":"Radar","components":[{"type":"Radar"}]},
            {"name":"Main Camera","tag":"MainCamera","components":[{"type":"Camera"},{"type":"ShooterGameCamera"}]},
            {"name":"Spawn","transform":{"position":[2,5,3]},"components":[{"type":"PlayerSpawnPoint"}]},
            {"name":"Ground","transform":{"position":[0,-0.5,0]},"components":[{"type":"BoxCollider","size":[200,1,200]}]}
        ]})"));
    ASSERT_TRUE(w.loadScene("Map(1)"));

    // No frame is stepped after loading: the player and the hub's references have to be in place
    // as soon as the scene is loaded.
    auto& hub = MessageCenter::Instance();
    ASSERT_NE(hub.GetPlayer(), nullptr);
    EXPECT_EQ(hub.GetPlayerPos(), Vector3(2, 1, 3));
    EXPECT_EQ(hub.GetMaxEnemyNum(), 4);
    EXPECT_TRUE(hub.levelManager);
    EXPECT_TRUE(hub.inGameUIMain);
    EXPECT_TRUE(hub.radar);
}

// --- quitting a level ---

class QuitOnlyManager : public LevelManager {
public:
    // Leaves out the level start, so the quit step can run on an object that has no templates,
    // spawn point or camera.
    void Awake() override {}
};

TEST(LevelManagerQuitTest, AchievementDataIsSavedBeforeTheTutorialWipe) {
    for (bool tutorialDone : {true, false}) {
        SCOPED_TRACE(tutorialDone);
        // The world is created inside the loop so that the second round starts without the first
        // one's saved data.
        TestWorld w;
        testing_support::loadDatabase(w);
        if (tutorialDone) Prefs::setInt("completeHowToPlay", 1);
        w.make("LevelManager").addComponent<QuitOnlyManager>();
        UIDatabaseScript::EnemyKilled();
        // The key is removed after the kill is counted, so a key found after quitting can only
        // have been written by the quit step.
        Prefs::deleteKey("enemyKilled");

        w.world().quitNow();

        // The wipe that follows an unfinished tutorial removes what the level saved.
        EXPECT_EQ(Prefs::hasKey("enemyKilled"), tutorialDone);
        // The kill count is the one made above. If the wipe ran before the save, the round with
        // the unfinished tutorial would still find the key and fail.
        if (tutorialDone) {
            EXPECT_EQ(Prefs::getInt("enemyKilled"), 1);
        }
    }
}

}  // namespace
