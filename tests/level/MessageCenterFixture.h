#pragma once
// Stand-ins for the level's collaborators that record what reaches them into one shared trace,
// and a small level scene built in code: "LevelManager", "InGameUI", "Radar" and a player.
#include <string>
#include <vector>

#include "combat/Buff.h"
#include "combat/Bullet.h"
#include "combat/BulletTimeManager.h"
#include "combat/CloseSoldier.h"
#include "combat/Enemy.h"
#include "combat/Explosive.h"
#include "combat/Player.h"
#include "core/Source.h"
#include "core/UIDatabaseScript.h"
#include "level/ComboManager.h"
#include "level/DataCollector.h"
#include "level/InGameUIMain.h"
#include "level/Level.h"
#include "level/LevelManager.h"
#include "level/MessageCenter.h"
#include "level/Radar.h"
#include "level/TimeBomb.h"
#include "level/WaveManager.h"
#include "platform/GameObject.h"
#include "platform/Methods.h"
#include "platform/Singleton.h"
#include "support/TestWorld.h"

namespace level_testing {

// Everything the stand-ins saw, in call order.
inline std::vector<std::string> trace;

// Shortens a float for the trace by cutting trailing zeros and then a bare point: 25 becomes
// "25.000000", "25." and "25", while 0.5 stays "0.5". The point stops the cut, so 30 does not
// shrink to "3". Anything beyond six decimals is lost.
inline std::string str(float v) {
    std::string s = std::to_string(v);
    s.erase(s.find_last_not_of('0') + 1);
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s;
}

// The stand-ins stay out of the frame loop: only the calls under test reach them.
#define LEVEL_TESTING_QUIET                 \
    void Awake() override {}                \
    void Start() override {}                \
    void Update() override {}               \
    void LateUpdate() override {}

class TestPlayer : public game::Player {
    PLATFORM_COMPONENT(TestPlayer, game::Player)
public:
    LEVEL_TESTING_QUIET
    bool UpdateStep() override { return false; }
    // Lists Revive so that it can be called by its name as well as directly.
    static std::vector<platform::Method> byName() { return {platform::method("Revive", &TestPlayer::Revive)}; }

    // Records the hit and leaves HP alone, so the player survives however much damage a test
    // deals.
    void Attacked(float damage, const std::string& n) override {
        trace.push_back("player.Attacked(" + str(damage) + ",\"" + n + "\")");
    }
    void Revive() {
        ++revives;
        trace.push_back("player.Revive");
    }
    int revives = 0;
};

class TestEnemy : public game::Enemy {
public:
    LEVEL_TESTING_QUIET
    bool UpdateStep() override { return false; }
    void StartBulletTime() override {
        ++slowed;
        // Taken during the call, so a test can tell whether the hub's list already held this enemy
        // when it was slowed.
        listedWhenSlowed = game::MessageCenter::Instance().GetCurEnemyNum();
    }
    // Undoes one StartBulletTime, so slowed is back at 0 when starts and ends match; a value of 2
    // means it was slowed twice.
    void EndBulletTime() override { --slowed; }
    void Attacked(float damage, const std::string& n) override {
        trace.push_back(gameObject().name() + ".Attacked(" + str(damage) + ",\"" + n + "\")");
    }
    int slowed = 0;
    // Stays at -1 until the first StartBulletTime, which keeps "never slowed" apart from "slowed
    // with an empty list".
    int listedWhenSlowed = -1;
};

// Needed beside TestEnemy because the hub's melee attack accepts only a CloseSoldier; the attack
// angle, range and force are inherited and set by the test.
class TestCloseSoldier : public game::CloseSoldier {
public:
    LEVEL_TESTING_QUIET
    bool UpdateStep() override { return false; }
};

class TestBullet : public game::Bullet {
public:
    LEVEL_TESTING_QUIET
    void StartBulletTime() override {
        ++slowed;
        // Same idea as in TestEnemy, but it reads the size of the hub's bullet list.
        listedWhenSlowed = static_cast<int>(game::MessageCenter::Instance().bullets.size());
    }
    int slowed = 0;
    int listedWhenSlowed = -1;
};

// A prop that leaves the hub's list before its own blast, and explodes only once.
class ChainBarrel : public game::Explosive {
public:
    LEVEL_TESTING_QUIET
    void Attacked(float damage) override {
        // Recorded before the exploded check, so hits on a barrel that has already gone off still
        // show in the trace.
        trace.push_back(gameObject().name() + ".Attacked(" + str(damage) + ")");
        if (exploded) return;
        HP -= damage;
        // Exactly 0 counts as destroyed: HP 5 hit for 5 explodes, while 100 hit for 25 keeps 75
        // and stops here.
        if (HP > 0) return;
        // Set before the blast below, which can come back to this barrel through a neighbour's
        // explosion; otherwise two barrels in reach of each other could keep setting each other
        // off.
        exploded = true;
        ++explosions;
        // This runs while the hub may still be going through the same list for the attack that hit
        // the barrel, so the hub's loop has to cope with entries vanishing under it.
        game::MessageCenter::Instance().RemoveExplo(this);
        game::UIDatabaseScript::BarrelExploed();
        // Goes back into the hub from inside an attack, so chains are nested calls. The depth is
        // limited by the number of barrels, as each one gets here once.
        game::MessageCenter::Instance().PlayerGrenadeAttack(transform().position(), exploRange, exploDamage, "");
    }
    bool exploded = false;
    int explosions = 0;
};

class ShakeCounter : public platform::Behaviour {
    PLATFORM_COMPONENT(ShakeCounter, platform::Behaviour)
public:
    // Makes Shake callable by name, which is how a message sent to the camera can find it.
    static std::vector<platform::Method> byName() { return {platform::method("Shake", &ShakeCounter::Shake)}; }
    void Shake() {
        ++shakes;
        trace.push_back("Shake");
    }
    int shakes = 0;
};

class RecRadar : public game::Radar {
public:
    LEVEL_TESTING_QUIET
    void Init(platform::Transform* p) override {
        initWith = p;
        trace.push_back("radar.Init");
    }
    void AddEnemyPoint(game::Enemy* e) override { trace.push_back("AddEnemyPoint(" + e->gameObject().name() + ")"); }
    void AddNoticePoint(platform::Transform* t) override {
        trace.push_back("AddNoticePoint(" + t->gameObject().name() + ")");
    }
    // Takes a transform where AddEnemyPoint takes an enemy; both write the object's name, so the
    // entries for one enemy can be matched.
    void RemoveEnemyPoint(platform::Transform* t) override {
        trace.push_back("RemoveEnemyPoint(" + t->gameObject().name() + ")");
    }
    // The transform last handed to Init, or null if Init was never called.
    platform::Transform* initWith = nullptr;
};

// Its OnDestroy is emptied too, so a test can destroy the HUD object without running the real
// teardown.
class RecUI : public game::InGameUIMain {
public:
    LEVEL_TESTING_QUIET
    void OnDestroy() override {}
    void HeadShoot() override { trace.push_back("ui.HeadShoot"); }
    void EarnMoney(float num) override { trace.push_back("ui.EarnMoney(" + str(num) + ")"); }
    void UpdateGrenade(int num) override { trace.push_back("ui.UpdateGrenade(" + std::to_string(num) + ")"); }
    void UpdateRemoveBombProgress(float ratio) override {
        trace.push_back("ui.UpdateRemoveBombProgress(" + str(ratio) + ")");
    }
    void RemoveTimeBomb() override { trace.push_back("ui.RemoveTimeBomb"); }
    void GetHPBag() override { trace.push_back("ui.GetHPBag"); }
    void GetShield() override { trace.push_back("ui.GetShield"); }
};

// Records the pickups without applying them; a change in the player's HP is therefore not this
// class's doing.
class RecBuff : public game::Buff {
public:
    LEVEL_TESTING_QUIET
    void GetBloodBag() override { trace.push_back("buff.GetBloodBag"); }
    void ReduceDamage() override { trace.push_back("buff.ReduceDamage"); }
};

class RecCombo : public game::ComboManager {
public:
    LEVEL_TESTING_QUIET
    void Combo() override { trace.push_back("Combo"); }
};

class RecBulletTime : public game::BulletTimeManager {
public:
    LEVEL_TESTING_QUIET
    void EarnEnergy(float e) override { trace.push_back("EarnEnergy(" + str(e) + ")"); }
};

// The level manager's relays without its level start.
class RecLevelManager : public game::LevelManager {
public:
    LEVEL_TESTING_QUIET
    void OnApplicationQuit() override {}
    // Includes the database's kill count as it stands during the call, which makes the order of
    // the two steps visible in the trace.
    void EnemyKilled(game::Enemy* e) override {
        trace.push_back("LevelManager.EnemyKilled(" + e->gameObject().name() + ") db=" +
                        std::to_string(game::UIDatabaseScript::GetEnemyKilledNum()));
    }
    bool HasGrenade() override {
        trace.push_back("HasGrenade");
        return grenades > 0;
    }
    int UpdateGrenade() override {
        trace.push_back("LevelManager.UpdateGrenade");
        // Returns the stock after the throw and does not stop at zero, so a test must set grenades
        // first: from 3 it returns 2, from 0 it would return -1.
        return --grenades;
    }
    void RemoveTimeBomb() override {
        trace.push_back("LevelManager.RemoveTimeBomb db=" + std::to_string(game::UIDatabaseScript::GetBombRemovedNum()));
    }
    int grenades = 0;
};

class RecLevel : public game::Level {
public:
    LEVEL_TESTING_QUIET
    void EnemyKilled(game::Enemy*) override { trace.push_back("level.EnemyKilled"); }
    void LevelFailed() override { trace.push_back("level.LevelFailed"); }
    void MissionStart() override { trace.push_back("level.MissionStart"); }
    void NextWave() override { trace.push_back("level.NextWave"); }
    void WaveEnd() override { trace.push_back("level.WaveEnd"); }
    void RemoveTimeBomb() override { trace.push_back("level.RemoveTimeBomb"); }
    void MyReset() override { trace.push_back("level.MyReset"); }
    // A fixed text to compare with; unlike the overrides above it leaves no trace entry.
    std::string GetHint() override { return "hold the bridge"; }
};

class RecMusic : public game::MusicSource {
public:
    LEVEL_TESTING_QUIET
    void Play() override { trace.push_back("music.Play loop=" + std::to_string(loop)); }
    void Stop() override { trace.push_back("music.Stop"); }
};

class RecTimeBomb : public game::TimeBomb {
public:
    LEVEL_TESTING_QUIET
    void Interrupt() override { trace.push_back("bomb.Interrupt"); }
    void Stop() override { trace.push_back("bomb.Stop"); }
};

// Adds no recording: only the frame callbacks are silenced, and the rest of the wave manager's own
// code still runs.
class QuietWaveManager : public game::WaveManager {
public:
    LEVEL_TESTING_QUIET
};

// Its overrides do not call the base methods, so kills and head shots are written to the trace but
// not added to the collector's own tallies.
class RecCollector : public platform::StandIn<game::DataCollector> {
public:
    void KillEnemy() override {
        trace.push_back("KillEnemy db=" + std::to_string(game::UIDatabaseScript::GetEnemyKilledNum()));
    }
    void HeadShot() override { trace.push_back("collector.HeadShot"); }
};

#undef LEVEL_TESTING_QUIET

// "LevelManager" (manager, combo, bullet time), "InGameUI", "Radar" and a player at the origin
// facing +z, made in the loaded scene. Parts can be left out to test missing scene data.
struct LevelObjects {
    // These switches are read only by build, so they must be set before it is called.
    bool withManager = true;
    bool withUI = true;
    bool withRadar = true;
    bool withWaves = false;

    // Filled in by build and null for parts that were left out. They do not own the components, so
    // they must not be used once a test has destroyed the object behind them.
    RecLevelManager* manager = nullptr;
    RecCombo* combo = nullptr;
    RecBulletTime* bulletTime = nullptr;
    RecUI* ui = nullptr;
    RecRadar* radar = nullptr;
    QuietWaveManager* waves = nullptr;
    TestPlayer* player = nullptr;

    // Meant to be called once for each world, since a second call would make a second set of
    // objects and point to those. The player has no switch and is always made.
    LevelObjects& build(testing_support::TestWorld& w) {
        if (withManager) {
            auto& o = w.make("LevelManager");
            // The three managers share one object, so leaving out or destroying "LevelManager"
            // takes the combo and bullet time parts with it.
            manager = &o.addComponent<RecLevelManager>();
            combo = &o.addComponent<RecCombo>();
            bulletTime = &o.addComponent<RecBulletTime>();
        }
        if (withUI) ui = &w.make("InGameUI").addComponent<RecUI>();
        if (withRadar) radar = &w.make("Radar").addComponent<RecRadar>();
        if (withWaves) waves = &w.make("WaveManager").addComponent<QuietWaveManager>();
        player = &w.make("Hero").addComponent<TestPlayer>();
        return *this;
    }
};

// Only puts the enemy into the world. The hub does not know it until the test adds it to enemies
// or reports it through EnemyBirth.
inline TestEnemy& makeEnemy(testing_support::TestWorld& w, const std::string& name, const platform::Vector3& pos) {
    auto& o = w.make(name);
    o.transform().setPosition(pos);
    return o.addComponent<TestEnemy>();
}

}  // namespace level_testing
