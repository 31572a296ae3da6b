// Plays the depot level from its input script: one grenade sets off the row of fuel barrels and
// the car beside it, which kill the grenade soldiers guarding them; the player then walks through
// a health pack, a shield and three coins to the gate and wins.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "MapRunFixture.h"
#include "ScriptedLevel.h"
#include "combat/Buff.h"
#include "combat/Explosive.h"
#include "combat/GrenadeParabolaPlayer.h"
#include "combat/GrenadeSoldier.h"
#include "combat/Item.h"
#include "combat/Player.h"
#include "level/DataCollector.h"
#include "level/InGameUIMain.h"
#include "level/MessageCenter.h"
#include "level/Mission.h"
#include "platform/GameObject.h"
#include "platform/Prefs.h"
#include "platform/Text.h"
#include "platform/physics/Collider.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "support/TestWorld.h"

namespace {

using platform::GameObject;

constexpr int kLevelIndex = 3;  // a coin of this level pays 25
const char* const kProps[] = {"Barrel1", "Barrel2", "Barrel3", "Barrel4", "Car"};
const char* const kPickups[] = {"HealthPack", "ShieldPack", "Coin1", "Coin2", "Coin3"};

struct Prop {
    bool exploded = false;
    bool shown = false;  // every renderer draws
    bool solid = false;
    std::string look;    // the drawn material
};

struct Frame {
    int grenades = 0;
    int exploded = 0;
    std::map<std::string, Prop> props;
    int soldiersAlive = 0;
    std::map<std::string, bool> pickups;  // still lying there
    bool shield = false;
    bool bloodBag = false;
    int coins = 0;
    int carFires = 0;
    float playerHp = 0.0f;
    float playerZ = 0.0f;
    bool goalDone = false;
    bool gateDone = false;
    int uiStatus = -1;
};

class Map4RunTest : public map_run::MapRun<Frame> {
protected:
    void SetUp() override { enter("Map(4)", kLevelIndex); }

    void play() {
        scripted_level::play(tw, "Map(4)", [this] {
            frames.push_back(sample());
            winLabels = scripted_level::resultLabels("InGameUI/Camera/Anchor/Win");
        });
    }

    static Frame sample() {
        Frame f;
        f.grenades = static_cast<int>(platform::findAll<game::GrenadeParabolaPlayer>().size());
        for (const char* name : kProps) {
            GameObject* o = GameObject::find("Props/" + std::string(name));
            auto* x = o ? o->getComponent<game::Explosive>() : nullptr;
            if (!x) continue;
            Prop p;
            p.exploded = x->Exploded();
            p.shown = true;
            for (auto* r : o->getComponentsInChildren<platform::Renderer>(true)) p.shown = p.shown && r->enabled();
            p.solid = o->getComponent<platform::Collider>()->enabled();
            if (platform::Material* m = o->getComponent<platform::Renderer>()->drawnMaterial(0)) p.look = m->name();
            f.exploded += p.exploded ? 1 : 0;
            f.props[name] = p;
        }
        for (game::GrenadeSoldier* s : platform::findAll<game::GrenadeSoldier>()) f.soldiersAlive += s->IsDead() ? 0 : 1;
        for (const char* name : kPickups) f.pickups[name] = GameObject::find("Supplies/" + std::string(name)) != nullptr;
        if (auto* buff = platform::findFirst<game::Buff>()) {
            f.shield = buff->GetShield();
            f.bloodBag = buff->gerBloodBag;
        }
        f.coins = game::DataCollector::Instance().GetCoinNum();
        f.carFires = static_cast<int>(GameObject::findGameObjectsWithTag("CarFire").size());
        if (game::Player* p = platform::findFirst<game::Player>()) {
            f.playerHp = p->CurHP();
            f.playerZ = p->transform().position().z;
        }
        if (auto* g = platform::findFirst<game::KillAllEnemy>()) f.goalDone = g->IsCompleted();
        if (auto* g = platform::findFirst<game::EnterDestination>()) f.gateDone = g->IsCompleted();
        f.uiStatus = map_run::hudFrame().uiStatus;
        return f;
    }

    std::map<std::string, std::string> winLabels;
};

TEST_F(Map4RunTest, OneGrenadeChainsTheBarrelsAndTheCarThenThePickupsLeadToTheGate) {
    play();
    ASSERT_FALSE(frames.empty());

    // One grenade flies; in the frame it lands the whole row goes up with the car, and the
    // guards beside them fall in the same frame. They never saw the player.
    const int thrown = firstFrame([](const Frame& f) { return f.grenades == 1; });
    ASSERT_GT(thrown, 0);
    for (const Frame& f : frames) ASSERT_LE(f.grenades, 1);
    const int landed = firstFrame([](const Frame& f) { return f.grenades == 0; }, thrown);
    ASSERT_GT(landed, thrown);
    EXPECT_NEAR(landed - thrown, 60, 3) << "a standing throw flies one second";
    EXPECT_EQ(at(landed - 1).exploded, 0);
    EXPECT_EQ(at(landed).exploded, 5);
    EXPECT_EQ(at(landed - 1).soldiersAlive, 3);
    EXPECT_EQ(at(landed).soldiersAlive, 0);
    EXPECT_FLOAT_EQ(at(landed).playerHp, at(0).playerHp);

    // Barrels are gone and let everything through; the car stays, solid and burnt, and burns on.
    for (const char* name : {"Barrel1", "Barrel2", "Barrel3", "Barrel4"}) {
        const Prop& p = frames.back().props.at(name);
        EXPECT_FALSE(p.shown) << name;
        EXPECT_FALSE(p.solid) << name;
    }
    const Prop& car = frames.back().props.at("Car");
    EXPECT_TRUE(car.shown);
    EXPECT_TRUE(car.solid);
    EXPECT_TRUE(platform::startsWith(at(landed - 1).props.at("Car").look, "CarPaint"));
    EXPECT_TRUE(platform::startsWith(car.look, "CarBurnt"));
    EXPECT_EQ(frames.back().carFires, 1);

    // The kill-all goal gives way to the gate; walking up the road the health pack takes effect
    // on contact, the shield comes up, and each coin flies in and is counted.
    const int goal = firstFrame([](const Frame& f) { return f.goalDone; });
    ASSERT_GT(goal, landed);
    const int bag = firstFrame([](const Frame& f) { return !f.pickups.at("HealthPack"); }, goal);
    const int shield = firstFrame([](const Frame& f) { return !f.pickups.at("ShieldPack"); }, goal);
    ASSERT_GT(bag, goal);
    ASSERT_GT(shield, bag);
    EXPECT_FALSE(at(bag - 10).bloodBag);
    EXPECT_TRUE(firstFrame([](const Frame& f) { return f.bloodBag; }, bag - 10) <= bag);
    EXPECT_FALSE(at(bag).shield);
    EXPECT_TRUE(at(shield).shield);
    EXPECT_TRUE(frames.back().shield) << "ten seconds of shield outlast the walk";
    int coins = 0;
    for (const char* coin : {"Coin1", "Coin2", "Coin3"}) {
        const int gone = firstFrame([&](const Frame& f) { return !f.pickups.at(coin); }, shield);
        ASSERT_GT(gone, shield) << coin;
        EXPECT_EQ(at(gone).coins, ++coins) << coin;
    }

    // The gate ends the level: the win screen shows the three kills and the three coins.
    const int gate = firstFrame([](const Frame& f) { return f.gateDone; });
    ASSERT_GT(gate, shield);
    EXPECT_GT(at(gate).playerZ, 44.0f);
    const int win = firstFrame([](const Frame& f) { return f.uiStatus == game::InGameUIMain::UI_WIN; });
    ASSERT_GT(win, gate);
    const std::map<std::string, std::string> expected{
        {"coinNum", "3"},     {"getCash", "75"},         {"headShotNum", "0"},  {"headshotBonus", "0"},
        {"killEmyNum", "3"},  {"emyKilledScore", "300"}, {"headshotNum2", "0"}, {"headshotScore", "0"},
        {"totalScore", "300"}, {"totalMoney", "75"}};
    EXPECT_EQ(winLabels, expected);

    // Saved: the purse holds the coins; the kills, the grenade, the barrels and the car count.
    EXPECT_FLOAT_EQ(platform::Prefs::getFloat("currentMoney"), purseBefore + 75.0f);
    scripted_level::expectSavedCounters({{"enemyKilled", 3},
                                         {"killGrenadeSoldier", 3},
                                         {"grenadeUsed", 1},
                                         {"barrelExploed", 4},
                                         {"carDestroyed", 1}});
    expectNoWarnings();
}

}  // namespace
