#pragma once
// Spawn points release enemies into a level; a `Direct` or `Sence` beside one starts it.
#include <string>
#include <vector>

#include "core/Pair.h"
#include "level/WaveEnemy.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/math.h"

namespace game {

class Enemy;

class SpawnPoint : public platform::Behaviour {
    PLATFORM_COMPONENT(SpawnPoint, platform::Behaviour)
public:
    static constexpr float radius = 3.0f;  // editor marker size
    static constexpr float groundRayLength = 100.0f;

    // --- editor data ---
    bool noticeInRadar = false;

    // --- state ---
    bool completed = false;
    platform::Vector3 point{0.0f, 0.0f, 0.0f};  // ground below the point; origin when none
    bool start = false;

    void fields(platform::Fields& f) override;
    void Awake() override;

    virtual void Init();
    virtual void Stop();
    bool IsCompleted() const { return completed; }
    const platform::Vector3& Point() const { return point; }

protected:
    // Instantiates `prefab` at the ground point and reports it to the hub. Timed points give vision
    // first and turn the enemy to the player after the report; fixed points keep `rotation`.
    // None (logged, the copy destroyed) for a missing template or one without an `Enemy`.
    Enemy* CreateEnemy(platform::GameObject* prefab, const platform::Quaternion& rotation, bool timed,
                       SpawnPoint* patrolRoute = nullptr);
    // The shared release clock of the timed points: true when one enemy is due this frame.
    bool ReleaseDue(float& spawnTimer, float spawnInterval, bool controlled);
};

class SpawnPointFixed : public SpawnPoint {
    PLATFORM_COMPONENT(SpawnPointFixed, SpawnPoint)
public:
    platform::Ref<platform::GameObject> enemyPrefab;

    void fields(platform::Fields& f) override;
    void Init() override;
};

class SpawnPointPatrol : public SpawnPointFixed {
    PLATFORM_COMPONENT(SpawnPointPatrol, SpawnPointFixed)
public:
    int num = 1;  // route points under it (editor aid)
    float waitTime = 0.0f;
    bool circle = false;
    bool back = false;
    int curIndex = 0;
    std::vector<platform::Ref<platform::GameObject>> points;

    void fields(platform::Fields& f) override;
    void Init() override;
    // The next route position for the patrolling enemy.
    virtual platform::Vector3 GetNextPoint();
    virtual float GetWaitTime();

private:
    void BuildRoute();
};

class SpawnPointOrder : public SpawnPoint {
    PLATFORM_COMPONENT(SpawnPointOrder, SpawnPoint)
public:
    bool controlled = false;
    float spawnInterval = 0.0f;
    std::vector<platform::Ref<platform::GameObject>> enemies;
    int enemyIndex = 0;
    float spawnTimer = 0.0f;

    void fields(platform::Fields& f) override;
    void Init() override;
    void Update() override;
};

class SpawnPointRandom : public SpawnPoint {
    PLATFORM_COMPONENT(SpawnPointRandom, SpawnPoint)
public:
    bool controlled = false;
    float spawnInterval = 0.0f;
    std::vector<WaveEnemy> waveEnemy;
    std::vector<Pair<int, int>> enemyToSpawn;  // kind index into `waveEnemy`, count left
    float spawnTimer = 0.0f;

    void fields(platform::Fields& f) override;
    void Init() override;
    void Update() override;
};

// A route point of a patrol: counts as completed from its start.
class SpawnPointPartolSub : public SpawnPoint {
    PLATFORM_COMPONENT(SpawnPointPartolSub, SpawnPoint)
public:
    void Start() override;
};

}  // namespace game
