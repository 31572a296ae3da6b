// Plays the checkpoint level from its input script: ten kills fill the bullet-time gauge, E
// starts bullet time, which slows the enemies, their shots and the armour for five seconds and
// raises the player's attack; a bomber runs at the player and blows up next to him; the player
// survives until the timed goal is met and wins.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "MapRunFixture.h"
#include "ScriptedLevel.h"
#include "combat/Armor.h"
#include "combat/BlewMan.h"
#include "combat/Bullet.h"
#include "combat/BulletTimeManager.h"
#include "combat/GunSoldier.h"
#include "combat/Player.h"
#include "core/UIDatabaseScript.h"
#include "level/DataCollector.h"
#include "level/InGameUIMain.h"
#include "level/MessageCenter.h"
#include "level/Mission.h"
#include "platform/GameObject.h"
#include "platform/Prefs.h"
#include "platform/navigation/NavMeshAgent.h"
#include "support/TestWorld.h"

namespace {

using platform::GameObject;

constexpr int kLevelIndex = 5;

struct Frame {
    float gauge = 0.0f;
    bool bulletTime = false;
    int kills = 0;
    int riflemen = 0;           // alive
    int armour = 0;             // armoured units out
    float slowestEnemy = 1.0f;  // the lowest agent speed over its editor speed among live enemies
    float fastestEnemy = 0.0f;  // the highest
    int enemyBullets = 0;
    float bulletSpeed = 0.0f;   // of the first listed enemy bullet
    float playerSpeedRatio = 0.0f;
    float baseAttack = 0.0f;
    bool bomberOut = false;
    float bomberToPlayer = -1.0f;
    int blasts = 0;
    float playerHp = 0.0f;
    platform::Vector3 playerPos{0.0f};
    bool goalStarted = false;
    bool goalDone = false;
    int uiStatus = -1;
    std::map<std::string, std::string> win;
};

class Map6RunTest : public map_run::MapRun<Frame> {
protected:
    void SetUp() override { enter("Map(6)", kLevelIndex); }

    void play() {
        scripted_level::play(tw, "Map(6)", [this] { frames.push_back(sample()); });
    }

    Frame sample() {
        Frame f;
        if (auto* b = platform::findFirst<game::BulletTimeManager>()) {
            f.gauge = b->CurValue();
            f.bulletTime = b->IsTriggering();
        }
        f.kills = game::DataCollector::Instance().GetKillEmyNum();
        game::MessageCenter& hub = game::MessageCenter::Instance();
        for (const auto& ref : hub.enemies) {
            game::Enemy* e = ref.get();
            if (!e || e->IsDead()) continue;
            if (dynamic_cast<game::GunSoldier*>(e)) ++f.riflemen;
            if (dynamic_cast<game::Armor*>(e)) ++f.armour;
            if (auto* bomber = dynamic_cast<game::BlewMan*>(e)) {
                f.bomberOut = true;
                f.bomberToPlayer = platform::distance(bomber->transform().position(), hub.GetPlayerPos());
            }
            if (auto* agent = e->getComponent<platform::NavMeshAgent>(); agent && e->orginAgentSpeed > 0.0f) {
                f.slowestEnemy = std::min(f.slowestEnemy, agent->speed / e->orginAgentSpeed);
                f.fastestEnemy = std::max(f.fastestEnemy, agent->speed / e->orginAgentSpeed);
            }
        }
        for (const auto& ref : hub.bullets)
            if (game::Bullet* b = ref.get()) {
                if (f.enemyBullets++ == 0) f.bulletSpeed = b->speed;
            }
        tw.world().forEachObject([&](GameObject& o) { f.blasts += o.name() == "BarrelExplosion(Clone)" ? 1 : 0; });
        if (game::Player* p = platform::findFirst<game::Player>()) {
            f.playerSpeedRatio = p->orginSpeed > 0.0f ? p->speed / p->orginSpeed : 0.0f;
            f.playerHp = p->CurHP();
            f.playerPos = p->transform().position();
        }
        f.baseAttack = game::Player::baseAttack;
        if (auto* g = platform::findFirst<game::SurviveInTime>()) {
            f.goalStarted = g->started;
            f.goalDone = g->IsCompleted();
        }
        f.uiStatus = map_run::hudFrame().uiStatus;
        f.win = scripted_level::resultLabels("InGameUI/Camera/Anchor/Win");
        return f;
    }

};

TEST_F(Map6RunTest, TenKillsThenBulletTimeSlowsTheEnemiesForFiveSecondsAndTheBomberBlowsUpByThePlayer) {
    play();
    ASSERT_FALSE(frames.empty());
    const float attack = game::UIDatabaseScript::getATKAttribute();

    // Each kill adds a tenth of the gauge; the tenth fills it.
    const int full = firstFrame([](const Frame& f) { return f.gauge >= 200.0f; });
    ASSERT_GT(full, 0);
    EXPECT_EQ(at(full).kills, 10);
    EXPECT_FLOAT_EQ(at(full - 1).gauge, 180.0f);
    for (int i = 0; i < full; ++i) ASSERT_FALSE(at(i).bulletTime);

    // E starts bullet time: enemies move at a fifth of their speed, their shots at a fifth of
    // theirs; the player runs at 0.6 and hits 20 harder. It lasts five seconds.
    const int start = firstFrame([](const Frame& f) { return f.bulletTime; });
    ASSERT_GT(start, full);
    const int end = firstFrame([](const Frame& f) { return !f.bulletTime; }, start);
    ASSERT_GT(end, start);
    EXPECT_NEAR(end - start, 300, 1);
    int slowedShots = 0;
    for (int i = start + 1; i < end - 1; ++i) {
        const Frame& f = at(i);
        ASSERT_NEAR(f.fastestEnemy, 0.2f, 1e-5f) << i;
        ASSERT_NEAR(f.playerSpeedRatio, 0.6f, 1e-5f) << i;
        ASSERT_FLOAT_EQ(f.baseAttack, attack + 20.0f) << i;
        if (f.enemyBullets > 0) {
            ASSERT_NEAR(f.bulletSpeed, 200.0f * 0.2f, 1e-3f) << i;
            ++slowedShots;
        }
    }
    EXPECT_GT(slowedShots, 0) << "riflemen fired during bullet time";
    EXPECT_GT(at(start).armour, 0) << "the armour crawls too";
    EXPECT_EQ(at(end - 1).kills, at(start).kills + 2) << "the last riflemen fell during it";
    EXPECT_FLOAT_EQ(at(end + 1).gauge, 0.0f) << "kills during bullet time add nothing";
    const Frame& after = at(end + 2);
    EXPECT_NEAR(after.slowestEnemy, 1.0f, 1e-5f);
    EXPECT_NEAR(after.playerSpeedRatio, 1.0f, 1e-5f);
    EXPECT_FLOAT_EQ(after.baseAttack, attack);

    // Walking up the road lets the bomber loose; it runs at the player and blows up within its
    // reach: the player takes its force, the blast goes off, and it counts as a kill (with the
    // gauge's energy) but not as a bomber shot down.
    const int loose = firstFrame([](const Frame& f) { return f.bomberOut; }, end);
    ASSERT_GT(loose, end);
    EXPECT_GT(at(loose).playerPos.z, 5.0f);
    const int blown = firstFrame([](const Frame& f) { return !f.bomberOut; }, loose);
    ASSERT_GT(blown, loose);
    EXPECT_LT(at(blown - 1).bomberToPlayer, 2.6f);
    EXPECT_FLOAT_EQ(at(blown).playerHp, at(blown - 1).playerHp - 150.0f);
    EXPECT_EQ(at(blown).blasts, 1);
    EXPECT_EQ(at(blown).kills, at(blown - 1).kills + 1);
    EXPECT_FLOAT_EQ(at(blown).gauge, 20.0f);

    // The armour takes no part in the kills and is still out when the convoy has passed.
    const int done = firstFrame([](const Frame& f) { return f.goalDone; });
    ASSERT_GT(done, blown);
    EXPECT_EQ(at(done).armour, 2);
    const int started = firstFrame([](const Frame& f) { return f.goalStarted; });
    EXPECT_NEAR(done - started, 40 * 60, 3) << "the timed goal runs 40 s";
    const int win = firstFrame([](const Frame& f) { return f.uiStatus == game::InGameUIMain::UI_WIN; }, done);
    ASSERT_GT(win, done);
    const std::map<std::string, std::string>& labels = frames.back().win;
    EXPECT_EQ(labels.at("killEmyNum"), "13");
    EXPECT_EQ(labels.at("emyKilledScore"), "1300");
    EXPECT_GT(frames.back().playerHp, 0.0f);

    // Saved: thirteen kills, none of them a bomber shot down.
    scripted_level::expectSavedCounters({{"enemyKilled", 13}});
    expectNoWarnings();
}

}  // namespace
