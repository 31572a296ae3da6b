/*
 * Checks how spawn points find the ground, release enemies and report completion, and how Direct
 * and Sence start them. The fixture registers the templates, lays ground at height 0 and steps
 * once before a test body runs. A test then places a point, starts it through Init or a trigger,
 * and steps the world. Enemies reach SpawnHub through EnemyBirth, which keeps a Birth for each, so
 * tests read results from `hub.births`. Timing is counted in frames of 0.25 s.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "MessageCenterFlowFixture.h"
#include "level/Direct.h"
#include "level/Sence.h"
#include "level/SpawnPoint.h"
#include "platform/Random.h"
#include "platform/physics/Physics.h"
#include "support/PhysicsFixture.h"
#include "support/RecordingHub.h"

using namespace flow_testing;
using namespace testing_support;
using game::Enemy;
using game::MessageCenter;
using game::SpawnPoint;
using platform::GameObject;
using platform::LogLevel;
using platform::Vector3;

namespace {

// The name and flags are copies taken at the moment of the report, so they show what was set
// before the hub heard of the enemy. Position and rotation are read later through `enemy` and show
// its state at that time.
struct Birth {
    std::string kind;
    bool notice = false;
    bool inVision = false;
    bool patrolling = false;
    platform::Ref<Enemy> enemy;
};

// The hub as the spawn points see it: births are taken over, each kept with the state the enemy was
// born in; the enemy count, cap and player position are the test's.
class SpawnHub : public testing_support::RecordingHub {
public:
    // No enemies against a cap of 100 keeps the cap out of the way unless a test lowers it.
    SpawnHub() : RecordingHub({.stub = {"EnemyBirth"}}) {
        curEnemies = 0;
        maxEnemies = 100;
        playerPos = Vector3(0.0f);
    }
    void EnemyBirth(Enemy* e, bool notice) override {
        // Recorded before the base class handles the call, so the copy holds the state the spawn
        // point left.
        births.push_back({e->name, notice, e->isInVision, e->isPartoling, platform::Ref<Enemy>(e)});
        RecordingHub::EnemyBirth(e, notice);
    }
    std::vector<Birth> births;
};

// Templates A to D carry an enemy, while Crate is a bare object used for the failing cases.
class SpawnPointTest : public ::testing::Test {
protected:
    SpawnPointTest() {
        registerFlowTypes();
        w.addTemplates({{"A", enemyTemplate("A")},
                        {"B", enemyTemplate("B")},
                        {"C", enemyTemplate("C")},
                        {"D", enemyTemplate("D")},
                        {"Crate", nlohmann::json{{"name", "Crate"}}}});
        addGround(w, 0.0f);
        trace.clear();
        w.step();  // the first frame has no elapsed time
    }

    // Looks the template up by name, so the name has to be one registered in the constructor.
    GameObject* tmpl(const std::string& name) { return w.content().findTemplate(name); }

    // A spawn point placed before its creation step, which looks for the ground.
    template <typename T>
    T& point(const std::string& name, const Vector3& pos, GameObject* parent = nullptr) {
        // The position is in world space even under a parent: the route point placed at z = 10
        // below gives a patrol destination at z = 10.
        GameObject& o = w.make(name, parent);
        o.transform().setPosition(pos);
        return o.addComponent<T>();
    }

    // Kinds that were not released are absent rather than 0, so comparing the whole map also
    // proves that nothing else was born.
    std::map<std::string, int> kinds() const {
        std::map<std::string, int> out;
        for (const auto& b : hub.births) ++out[b.kind];
        return out;
    }

    // The world is declared before the hub, so it is built first and destroyed last.
    TestWorld w;
    SpawnHub hub;
};

// A hit keeps x and z and takes the ground's height. On a miss the result is the world origin and
// not the point's own position, so {500, 5, 0} gives {0, 0, 0}. A height of 101 is already beyond
// the ray's reach.
TEST_F(SpawnPointTest, GroundPointIsTheHitBelowOrTheOriginWithAnError) {
    struct Case {
        const char* name;
        Vector3 pos;
        bool found;
    };
    const Case cases[] = {
        {"five above", {3.0f, 5.0f, -2.0f}, true},
        {"101 above", {3.0f, 101.0f, -2.0f}, false},
        {"beside the ground", {500.0f, 5.0f, 0.0f}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto& sp = point<SpawnPoint>(c.name, c.pos);
        if (c.found) {
            EXPECT_EQ(sp.Point(), Vector3(c.pos.x, 0.0f, c.pos.z));
        } else {
            EXPECT_EQ(sp.Point(), Vector3(0.0f));
            w.expectLog(LogLevel::Error, "Spawn Point Error!");
        }
    }
}

TEST_F(SpawnPointTest, GroundRayPassesTriggerVolumesOnIgnoreRaycast) {
    // The sphere spans heights 0.5 to 3.5, right in the path of both rays. If it counted as
    // ground, the first point would land at 3.5 and the second at about 3.49 instead of 0.
    addSphere(w, "Volume", {0.0f, 2.0f, 0.0f}, 1.5f, Solid("Ignore Raycast", "", true));
    auto& sp = point<game::SpawnPointPartolSub>("Route", {0.0f, 5.0f, 0.0f});
    EXPECT_EQ(sp.Point(), Vector3(0.0f));
    auto& over = point<SpawnPoint>("Over", {0.2f, 5.0f, 0.0f});
    EXPECT_NEAR(over.Point().y, 0.0f, 1e-5f) << "the trigger volume is not ground";
}

// Both kinds release during Init, without a frame passing, and keep the rotation of their point
// instead of turning to the player. The patrol enemy also receives its route: its first
// destination is the child point, not the patrol's own position, and it takes over the point's
// wait time.
TEST_F(SpawnPointTest, FixedAndPatrolGiveTheirRotationNoVisionAndComplete) {
    auto& fixed = point<game::SpawnPointFixed>("Fixed", {4.0f, 5.0f, 0.0f});
    fixed.transform().setRotation(platform::euler(0.0f, 90.0f, 0.0f));
    fixed.enemyPrefab = tmpl("A");
    auto& patrol = point<game::SpawnPointPatrol>("Patrol", {-4.0f, 5.0f, 0.0f});
    patrol.transform().setRotation(platform::euler(0.0f, 45.0f, 0.0f));
    patrol.enemyPrefab = tmpl("B");
    patrol.waitTime = 2.5f;
    auto& sub = point<game::SpawnPointPartolSub>("R1", {-4.0f, 5.0f, 10.0f}, &patrol.gameObject());
    (void)sub;

    fixed.Init();
    patrol.Init();
    ASSERT_EQ(hub.births.size(), 2u);
    // The patrol point is itself a fixed point, so one loop can check both.
    for (auto* sp : std::vector<game::SpawnPointFixed*>{&fixed, &patrol}) {
        EXPECT_TRUE(sp->completed);
        EXPECT_FALSE(sp->start) << "fixed points do not run";
    }
    const Birth& a = hub.births[0];
    EXPECT_FALSE(a.inVision);
    EXPECT_FALSE(a.patrolling);
    EXPECT_EQ(a.enemy->transform().position(), Vector3(4.0f, 0.0f, 0.0f));
    EXPECT_LT(platform::angle(a.enemy->transform().rotation(), fixed.transform().rotation()), 0.01f);

    const Birth& b = hub.births[1];
    EXPECT_FALSE(b.inVision);
    EXPECT_TRUE(b.patrolling) << "SetPatrol comes before the hub report";
    // The enemy keeps a link to its patrol point along with the first destination.
    EXPECT_EQ(b.enemy->ptrPartol.get(), &patrol);
    EXPECT_LT(glm::distance(b.enemy->partolDest, Vector3(-4.0f, 0.0f, 10.0f)), 1e-4f);
    EXPECT_FLOAT_EQ(b.enemy->partolWaitInterval, 2.5f);
    EXPECT_LT(platform::angle(b.enemy->transform().rotation(), patrol.transform().rotation()), 0.01f);
}

// A failed release must not hold up a level, so the point completes in both cases. A template
// without an enemy is copied first and the copy then removed, which is why the clone is searched
// for after a step. An unset template makes no copy at all.
TEST_F(SpawnPointTest, BadTemplatesLeaveNoStrayObjectAndThePointStillCompletes) {
    auto& fixed = point<game::SpawnPointFixed>("Fixed", {0.0f, 5.0f, 0.0f});
    fixed.enemyPrefab = tmpl("Crate");
    fixed.Init();
    w.expectLog(LogLevel::Error, "SpawnPointFixed \"Fixed\": the template \"Crate\" has no Enemy component; its copy is removed");
    EXPECT_TRUE(fixed.completed);
    w.step();
    EXPECT_EQ(GameObject::find("Crate(Clone)"), nullptr);

    auto& unset = point<game::SpawnPointFixed>("Unset", {0.0f, 5.0f, 0.0f});
    unset.Init();
    w.expectLog(LogLevel::Error, "SpawnPointFixed \"Unset\": an enemy template is not set; nothing released");
    EXPECT_TRUE(unset.completed);

    // The order point moves past a bad entry as if it had been released.
    auto& order = point<game::SpawnPointOrder>("Order", {0.0f, 5.0f, 0.0f});
    order.spawnInterval = 0.5f;
    order.enemies = {tmpl("Crate"), tmpl("A")};
    order.Init();
    // The bad entry uses up frame 1. The timer then reads 0.25, 0.5 and 0.75, and only 0.75 is
    // above the interval of 0.5, so A comes in frame 4.
    w.step(4);
    w.expectLog(LogLevel::Error, "SpawnPointOrder \"Order\": the template \"Crate\" has no Enemy component; its copy is removed");
    ASSERT_EQ(hub.births.size(), 1u);
    EXPECT_EQ(hub.births[0].kind, "A");
    // The index counts entries passed, not enemies born, so it is 2 after a single birth.
    EXPECT_EQ(order.enemyIndex, 2);
    w.step(3);
    EXPECT_TRUE(order.completed);
    EXPECT_EQ(GameObject::find("Crate(Clone)"), nullptr);
}

// The seed may change the order of the kinds but not how many of each appear. Counts of 2, 0, 1
// and -1 leave A and C in the table, three releases in all. Several seeds run in the same world,
// so births are cleared at the start of each round and the point is stopped at its end.
TEST_F(SpawnPointTest, RandomTableReleasesEachCountedKindAndCompletesOneIntervalAfter) {
    for (std::uint32_t seed : {1u, 7u, 42u, 1234u}) {
        SCOPED_TRACE(seed);
        platform::Random::seed(seed);
        hub.births.clear();
        hub.playerPos = {10.0f, 3.0f, 5.0f};
        auto& sp = point<game::SpawnPointRandom>("Random" + std::to_string(seed), {5.0f, 5.0f, 5.0f});
        sp.noticeInRadar = true;
        sp.spawnInterval = 1.0f;
        sp.waveEnemy = {{tmpl("A"), 2}, {tmpl("B"), 0}, {tmpl("C"), 1}, {tmpl("D"), -1}};
        sp.Init();
        ASSERT_EQ(sp.enemyToSpawn.size(), 2u) << "only positive counts are listed";

        // 0.25 s frames: the first release in the next frame, then one each 1.25 s (timer > interval).
        int releaseFrames[3] = {};
        // Notes the frame in which the list of births grew; a slot still at 0 means that release
        // did not happen.
        for (int frame = 1, seen = 0; frame <= 11; ++frame) {
            w.step();
            if (static_cast<int>(hub.births.size()) > seen) releaseFrames[seen++] = frame;
        }
        EXPECT_EQ(releaseFrames[0], 1);
        EXPECT_EQ(releaseFrames[1], 6);
        EXPECT_EQ(releaseFrames[2], 11);
        EXPECT_EQ(kinds(), (std::map<std::string, int>{{"A", 2}, {"C", 1}}));
        for (const auto& b : hub.births) {
            EXPECT_TRUE(b.inVision) << "vision before the report";
            EXPECT_TRUE(b.notice);
            // The enemy stands at {5, 0, 5} and the player at {10, 3, 5}. With the height
            // difference dropped, the direction is exactly +x.
            const Vector3 fwd = b.enemy->transform().forward();
            EXPECT_NEAR(fwd.x, 1.0f, 1e-4f) << "faces the player on the ground plane";
            EXPECT_NEAR(fwd.y, 0.0f, 1e-4f);
            EXPECT_NEAR(fwd.z, 0.0f, 1e-4f);
        }
        // The last release was in frame 11, so frame 15 brings the timer to 1.0, which is not yet
        // above the interval. Frame 16 completes the point.
        w.step(4);
        EXPECT_FALSE(sp.completed);
        w.step();
        EXPECT_TRUE(sp.completed) << "one interval after the third release";
        EXPECT_EQ(hub.births.size(), 3u);
        sp.Stop();
    }
}

// The player is straight above the ground point, so the flattened direction has zero length.
// Turning towards it would divide by zero and give NaN, so the enemy must keep the rotation it was
// created with.
TEST_F(SpawnPointTest, TimedEnemyOnThePlayersSpotKeepsItsRotation) {
    hub.playerPos = {2.0f, 7.0f, 2.0f};
    auto& sp = point<game::SpawnPointOrder>("Order", {2.0f, 5.0f, 2.0f});
    sp.enemies = {tmpl("A")};
    sp.Init();
    w.step();
    ASSERT_EQ(hub.births.size(), 1u);
    const platform::Quaternion q = hub.births[0].enemy->transform().rotation();
    EXPECT_FALSE(std::isnan(q.w));
    EXPECT_LT(platform::angle(q, platform::identityRotation()), 0.01f);
}

// The cap holds a release back but does not cancel it: the enemy that is due comes as soon as
// there is room.
TEST_F(SpawnPointTest, ControlledOrderPointWaitsAtTheCapWithoutResettingItsTimer) {
    auto& sp = point<game::SpawnPointOrder>("Order", {0.0f, 5.0f, 0.0f});
    sp.controlled = true;
    sp.spawnInterval = 1.0f;
    sp.enemies = {tmpl("A"), tmpl("B")};
    hub.curEnemies = 3;
    hub.maxEnemies = 3;
    sp.Init();
    w.step(8);
    EXPECT_TRUE(hub.births.empty());
    // The timer begins at the interval, 1.0, which makes the first release due at once; 8 frames
    // of 0.25 s add 2.0.
    EXPECT_FLOAT_EQ(sp.spawnTimer, 3.0f) << "the timer keeps growing at the cap";
    hub.curEnemies = 2;
    w.step();
    ASSERT_EQ(hub.births.size(), 1u) << "the first frame below the cap releases";
    EXPECT_EQ(hub.births[0].kind, "A");

    // Without `controlled` the cap is not read.
    sp.controlled = false;
    // 9 enemies against a cap of 3 would block a controlled point. B still comes after 5 frames,
    // when the timer reaches 1.25.
    hub.curEnemies = 9;
    w.step(5);
    ASSERT_EQ(hub.births.size(), 2u);
    EXPECT_EQ(hub.births[1].kind, "B");
    w.step(4);
    EXPECT_FALSE(sp.completed);
    w.step();
    EXPECT_TRUE(sp.completed) << "one interval after the last enemy";
}

// The first enemy would normally come in the first frame. At time scale 0 the frames still run but
// add no time, so the timer does not pass its interval until the scale is back at 1.
TEST_F(SpawnPointTest, PausedGameReleasesNothing) {
    auto& sp = point<game::SpawnPointOrder>("Order", {0.0f, 5.0f, 0.0f});
    sp.enemies = {tmpl("A")};
    sp.Init();
    platform::Time::setTimeScale(0.0f);
    w.step(4);
    EXPECT_TRUE(hub.births.empty());
    platform::Time::setTimeScale(1.0f);
    w.step();
    EXPECT_EQ(hub.births.size(), 1u);
}

// The trigger is called directly here, without physics. Entering once sets `entered`, which makes
// later entries do nothing; Init clears it for another run, and Stop blocks entry even after an
// Init. The stranger has neither the player's layer nor tag and must not use up the single start.
TEST_F(SpawnPointTest, SenceStartsItsPointOnceForThePlayerUntilRearmed) {
    auto& sp = point<game::SpawnPointFixed>("Gate", {0.0f, 5.0f, 0.0f});
    sp.enemyPrefab = tmpl("A");
    auto& sence = sp.gameObject().addComponent<game::Sence>();
    auto& player = addCapsule(w, "Hero", {0.0f, 1.0f, 20.0f}, 0.5f, 2.0f, Solid("Player", "Player"));
    auto& stranger = addCapsule(w, "Stranger", {0.0f, 1.0f, 30.0f}, 0.5f, 2.0f, Solid("Enemy", "Untagged"));

    sence.OnTriggerEnter(stranger);
    EXPECT_TRUE(hub.births.empty()) << "only the player starts it";
    sence.OnTriggerEnter(player);
    sence.OnTriggerEnter(player);
    EXPECT_EQ(hub.births.size(), 1u);
    EXPECT_TRUE(sence.entered);

    sence.Init();
    sence.OnTriggerEnter(player);
    EXPECT_EQ(hub.births.size(), 2u) << "re-armed by Init";

    sence.Init();
    sence.Stop();
    sence.OnTriggerEnter(player);
    EXPECT_EQ(hub.births.size(), 2u) << "disarmed by Stop";
}

// The same start, this time through real physics. The trigger is centred on the point at height 5
// with radius 3, so it covers heights 2 to 8.
TEST_F(SpawnPointTest, SenceReachedThroughTheTriggerVolume) {
    auto& sp = point<game::SpawnPointFixed>("Gate", {0.0f, 5.0f, 0.0f});
    sp.enemyPrefab = tmpl("A");
    auto& volume = sp.gameObject().addComponent<platform::SphereCollider>();
    volume.radius = 3.0f;
    volume.isTrigger = true;
    // Trigger events must still arrive on this layer, the one that ground rays pass through.
    sp.gameObject().setLayer(platform::Physics::kIgnoreRaycastLayer);
    sp.gameObject().addComponent<game::Sence>();
    auto& player = addController(w, "Hero", {0.0f, 0.0f, 20.0f});
    // Two frames with the player 20 units away show that nothing starts before contact.
    w.step(2);
    EXPECT_TRUE(hub.births.empty());
    // Height 3 puts the player inside the sphere, 2 units below its centre.
    player.transform().setPosition({0.0f, 3.0f, 0.0f});
    w.step(2);
    EXPECT_EQ(hub.births.size(), 1u);
}

// Direct is started twice but one error is expected from it, so the message must not repeat on
// each start.
TEST_F(SpawnPointTest, TriggersWithoutASpawnPointLogOnceAndSkip) {
    GameObject& o = w.make("Bare");
    auto& direct = o.addComponent<game::Direct>();
    auto& sence = o.addComponent<game::Sence>();
    auto& player = addCapsule(w, "Hero", {0.0f, 1.0f, 20.0f}, 0.5f, 2.0f, Solid("Player", "Player"));
    direct.Init();
    direct.Init();
    sence.OnTriggerEnter(player);
    w.expectLog(LogLevel::Error, "Direct \"Bare\": no SpawnPoint on its object; nothing starts");
    w.expectLog(LogLevel::Error, "Sence \"Bare\": no SpawnPoint on its object; nothing starts");
    EXPECT_TRUE(hub.births.empty());
}

// Unlike Sence, Direct keeps no memory of having started, so each Init releases again.
TEST_F(SpawnPointTest, DirectStartsItsPointEachTime) {
    auto& sp = point<game::SpawnPointFixed>("Fixed", {0.0f, 5.0f, 0.0f});
    sp.enemyPrefab = tmpl("A");
    auto& direct = sp.gameObject().addComponent<game::Direct>();
    direct.Init();
    direct.Init();
    EXPECT_EQ(hub.births.size(), 2u) << "a second start creates a second fixed enemy";
}

// `visits` lists the route index after each call to GetNextPoint. Index 0 is the patrol point
// itself.
struct RouteCase {
    const char* name;
    int points;  // the patrol itself plus its route points
    bool circle;
    std::vector<int> visits;
};

class SpawnPointPatrolTest : public SpawnPointTest, public ::testing::WithParamInterface<RouteCase> {};

TEST_P(SpawnPointPatrolTest, VisitsTheRouteInOrder) {
    const RouteCase& c = GetParam();
    auto& patrol = point<game::SpawnPointPatrol>("Patrol", {0.0f, 5.0f, 0.0f});
    patrol.circle = c.circle;
    // Route points stand 10 units apart along x, so a position reveals its index: x = 20 is point
    // 2.
    for (int i = 1; i < c.points; ++i)
        point<game::SpawnPointPartolSub>("R" + std::to_string(i), {10.0f * static_cast<float>(i), 5.0f, 0.0f},
                                         &patrol.gameObject());
    std::vector<int> got;
    for (std::size_t i = 0; i < c.visits.size(); ++i) {
        const Vector3 p = patrol.GetNextPoint();
        // Checks that the returned position and curIndex name the same point.
        EXPECT_FLOAT_EQ(p.x, 10.0f * static_cast<float>(patrol.curIndex));
        got.push_back(patrol.curIndex);
    }
    EXPECT_EQ(got, c.visits);
}

// Routes start at index 0, so the first call gives 1 when there is more than one point. Without
// `circle` the route turns at its ends and visits an end once per turn, as in 1, 2, 1, 0, 1; with
// it, index 3 is followed by 0. A route of one point must keep giving 0 and not step outside its
// list.
INSTANTIATE_TEST_SUITE_P(Routes, SpawnPointPatrolTest,
                         ::testing::Values(RouteCase{"pingpong3", 3, false, {1, 2, 1, 0, 1, 2}},
                                           RouteCase{"pingpong4", 4, false, {1, 2, 3, 2, 1, 0, 1}},
                                           RouteCase{"loop4", 4, true, {1, 2, 3, 0, 1}},
                                           RouteCase{"loop1", 1, true, {0, 0}},
                                           RouteCase{"pingpong1", 1, false, {0, 0}}),
                         [](const auto& info) { return std::string(info.param.name); });

// Deco has no spawn point and takes no place in the route, but the search still goes down into it
// and finds B. Depth first gives A, B, C; going level by level would give A, C, B. The patrol's
// own x of 0 appears only in fourth place, because the first call already moves on from it.
TEST_F(SpawnPointTest, RouteIsItselfThenDescendantsDepthFirstSkippingDecorations) {
    auto& patrol = point<game::SpawnPointPatrol>("Patrol", {0.0f, 5.0f, 0.0f});
    patrol.circle = true;
    GameObject* root = &patrol.gameObject();
    point<game::SpawnPointPartolSub>("A", {10.0f, 5.0f, 0.0f}, root);
    GameObject& deco = w.make("Deco", root);
    point<game::SpawnPointPartolSub>("B", {20.0f, 5.0f, 0.0f}, &deco);
    point<game::SpawnPointPartolSub>("C", {30.0f, 5.0f, 0.0f}, root);
    std::vector<float> xs;
    for (int i = 0; i < 5; ++i) xs.push_back(patrol.GetNextPoint().x);
    EXPECT_EQ(xs, (std::vector<float>{10.0f, 20.0f, 30.0f, 0.0f, 10.0f}));
    ASSERT_EQ(patrol.points.size(), 4u);
    EXPECT_EQ(patrol.points[2]->name(), "B");
}

// A route point needs no Init to be completed, but it does need its first frame: the flag is still
// false right after the component is added.
TEST_F(SpawnPointTest, RoutePointsCountAsCompletedFromTheirStart) {
    auto& sub = point<game::SpawnPointPartolSub>("R", {0.0f, 5.0f, 0.0f});
    EXPECT_FALSE(sub.completed);
    w.step();
    EXPECT_TRUE(sub.completed);
}

}  // namespace
