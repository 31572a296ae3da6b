#pragma once
// "WaveManager" with waves over spawn positions on a navigable ground, enemy templates with a
// minimal `Enemy` and an agent (attack force 5, health 100, speed 3), a template without an
// `Enemy`, and a hub seam recording births, wave ends and HUD lines with a settable cap and player.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "combat/Enemy.h"
#include "level/MessageCenter.h"
#include "level/SpawnPoint.h"
#include "level/WaveManager.h"
#include "platform/GameObject.h"
#include "platform/Singleton.h"
#include "platform/World.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavMeshAgent.h"
#include "support/PhysicsFixture.h"
#include "support/RecordingHub.h"
#include "support/TestWorld.h"

namespace wave_testing {

inline std::vector<std::string> calls;

// An enemy that only takes its health and speeds: no vision, attack or animation steps.
class WaveSoldier : public game::Enemy {
    PLATFORM_COMPONENT(WaveSoldier, game::Enemy)
public:
    bool UpdateStep() override { return false; }
    void LateUpdate() override {}
    // Leaves the hub's list and goes, as a cleared body does.
    void Clear() override {
        game::MessageCenter::Instance().ClearBody(this);
        platform::World::get().destroy(&gameObject());
    }
};

inline nlohmann::json soldierTemplate(const std::string& kind) {
    return {{"name", kind},
            {"components",
             {{{"type", "NavMeshAgent"}, {"speed", 3}, {"angularSpeed", 120}},
              {{"type", "WaveSoldier"}, {"name", kind}, {"attackForce", 5}, {"HP", 100}}}}};
}

// The hub as the waves reach it: births run as the real hub's, each noted into `calls` with the state
// the enemy was born in; the end of a wave and the goal's row are noted there and stop.
class WaveHub : public testing_support::RecordingHub {
public:
    WaveHub() : RecordingHub({.stub = {"WaveEnd", "UpdateMissionState"}}) {
        maxEnemies = 10;
        playerPos = platform::Vector3(0.0f, 0.0f, 30.0f);
        traceInto(wave_testing::calls, "", {"UpdateMissionState"});
    }
    void EnemyBirth(game::Enemy* e, bool notice) override {
        wave_testing::calls.push_back(std::string("EnemyBirth(") + e->name + (notice ? ",true)" : ",false)") +
                        (e->isInVision ? " in vision" : ""));
        RecordingHub::EnemyBirth(e, notice);
    }
    void WaveEnd() override {
        game::WaveManager* wm = waveManager.get();
        wave_testing::calls.push_back("WaveEnd " + std::to_string(wm ? wm->GetCurWaveNum() : -1));
        RecordingHub::WaveEnd();
    }
};

struct WaveSetup {
    std::vector<std::pair<std::string, int>> enemies;  // template and number
    int maxSpawnNum = -1;
    int maxEnemyNumInScene = -1;
    float spawnInterval = -1.0f;
    bool emptyPosition = false;  // an unset entry among the positions, second
};

struct Waves {
    testing_support::TestWorld& w;
    WaveHub hub;
    platform::GameObject* managerObject = nullptr;
    game::WaveManager* manager = nullptr;
    std::vector<game::Wave*> waves;
    std::vector<platform::Vector3> ground;  // the ground points of the spawn positions

    // Builds "WaveManager" (default interval 1, release size 2) with one wave per setup over
    // four spawn positions, then runs the first frame.
    Waves(testing_support::TestWorld& world, const std::vector<WaveSetup>& setups, int positions = 4) : w(world) {
        calls.clear();
        platform::ComponentRegistry::add<WaveSoldier>();
        w.addTemplates({{"A", soldierTemplate("A")}, {"B", soldierTemplate("B")}, {"Crate", {{"name", "Crate"}}}});
        auto& floor = testing_support::addGround(w);
        floor.size = {40, 1, 40};
        floor.navigation = true;
        EXPECT_TRUE(platform::NavMesh::build());
        w.step();  // the ground is in the collision world before the positions look for it

        std::vector<game::SpawnPoint*> points;
        for (int i = 0; i < positions; ++i) {
            platform::GameObject& p = w.make("Point" + std::to_string(i));
            p.transform().setPosition({-6.0f + 4.0f * static_cast<float>(i % 5), 2.0f, 4.0f * static_cast<float>(i / 5)});
            points.push_back(&p.addComponent<game::SpawnPointPartolSub>());
            ground.push_back(points.back()->Point());
        }
        managerObject = &w.make("WaveManager", nullptr, false);
        for (std::size_t k = 0; k < setups.size(); ++k) {
            auto& wave = w.make("Wave" + std::to_string(k), managerObject).addComponent<game::Wave>();
            for (const auto& [name, n] : setups[k].enemies) wave.waveEnemy.push_back({w.content().findTemplate(name), n});
            for (auto* p : points) wave.points.emplace_back(p);
            if (setups[k].emptyPosition) wave.points.insert(wave.points.begin() + 1, platform::Ref<game::SpawnPoint>());
            wave.maxSpawnNum = setups[k].maxSpawnNum;
            wave.maxEnemyNumInScene = setups[k].maxEnemyNumInScene;
            wave.spawnInterval = setups[k].spawnInterval;
            waves.push_back(&wave);
        }
        manager = &managerObject->addComponent<game::WaveManager>();
        manager->defaultSpawnInterval = 1.0f;
        manager->defaultMaxSpawnNum = 2;
        for (auto* wave : waves) manager->waves.emplace_back(wave);
        managerObject->setActive(true);
        hub.waveManager = manager;
        w.step();
    }

    std::vector<WaveSoldier*> alive() const { return platform::findAll<WaveSoldier>(); }
    int births() const {
        int n = 0;
        for (const auto& c : calls) n += c.rfind("EnemyBirth", 0) == 0;
        return n;
    }
    int count(const std::string& entry) const {
        int n = 0;
        for (const auto& c : calls) n += c == entry;
        return n;
    }
    // Clears every body, as the soldiers do after their death.
    void clearBodies() {
        for (WaveSoldier* s : alive()) s->Clear();
    }
};

}  // namespace wave_testing
