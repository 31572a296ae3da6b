#pragma once
// The enemy waves of a wave level: `WaveManager` on the object "WaveManager" runs one `Wave` at a
// time, releasing its enemies under caps and reporting the end of each wave to the hub; the goals
// `CompleteWave` (all waves cleared) and `CompleteWaveInfinite` (endless cycles, each at a higher
// level) sit on the level object.
#include <vector>

#include "core/Pair.h"
#include "level/Mission.h"
#include "level/WaveEnemy.h"
#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/math.h"

namespace game {

class SpawnPoint;

class Wave : public platform::Behaviour {
    PLATFORM_COMPONENT(Wave, platform::Behaviour)
public:
    // --- editor data ---
    int number = 0;                // names the wave in the editor only
    float spawnInterval = -1.0f;   // -1: the manager's default
    int maxEnemyNumInScene = -1;   // -1: the hub's level cap
    int maxSpawnNum = -1;          // -1: the manager's default
    std::vector<WaveEnemy> waveEnemy;
    std::vector<platform::Ref<SpawnPoint>> points;

    // --- state ---
    int curLevel = 0;
    std::vector<Pair<int, int>> enemyToSpawn;  // kind index into `waveEnemy`, count left
    std::vector<platform::Vector3> spawnPoints;

    void fields(platform::Fields& f) override;
    void Start() override;

    // Builds the spawn table for scaling level `cl`: two more of every kind per level.
    virtual void Init(int cl);
    // Releases up to `num` enemies, each at another ground point; answers how many.
    virtual int SpawnEnemy(int num);
    int GetSpawnNum() const { return static_cast<int>(points.size()); }

private:
    void GatherPoints();
    bool gathered = false;
};

class WaveManager : public platform::Behaviour {
    PLATFORM_COMPONENT(WaveManager, platform::Behaviour)
public:
    enum WaveState : int { Start = 0, End = 1 };

    // --- editor data ---
    float defaultSpawnInterval = 0.0f;
    int defaultMaxSpawnNum = 0;
    std::vector<platform::Ref<Wave>> waves;

    // --- state ---
    int curEnemyNumInScene = 0;
    int waveNum = 0;
    int startLevel = 0;
    float spawnTimer = 0.0f;
    std::vector<platform::Vector3> spawnPoints;  // not used
    float spawnInterval = 0.0f;
    int maxSpawnNum = 0;
    int maxEnemyNumInScene = 0;
    bool curWaveOver = false;
    int curWaveIndex = 0;
    platform::Ref<Wave> curWave;
    int curLevel = 0;
    WaveState waveState = Start;

    void fields(platform::Fields& f) override;
    void Awake() override;
    void Update() override;

    virtual void Init();
    virtual void WaveStart();
    virtual void NextWave();
    // Ends the waves (state End) until the next start.
    virtual void Retry();
    virtual void UpdateLevel(int cur, int start);
    virtual int GetWaveNum();
    // The 0-based running number of the current wave, across cycles.
    virtual int GetCurWaveNum();
    virtual void WaveEnd();
};

class CompleteWave : public Mission {
    PLATFORM_COMPONENT(CompleteWave, Mission)
public:
    int curNum = 0;  // the wave being fought, from 1
    platform::Ref<WaveManager> waveManager;
    int waveNum = 0;

    void Awake() override;
    void Start() override;
    void Init() override;
    void MyReset() override;
    virtual void NextWave();
    virtual void Passed();

protected:
    // The scene's wave manager, or none (logged once: the goal then stays incomplete).
    WaveManager* Manager();
};

class CompleteWaveInfinite : public CompleteWave {
    PLATFORM_COMPONENT(CompleteWaveInfinite, CompleteWave)
public:
    int startLevel = 0;  // scaling level of the first cycle
    int level = 0;       // the current cycle's level

    // The endless level whose 25th cleared wave is an achievement.
    static constexpr const char* endlessScene = "Map(11)";
    static constexpr int achievementWave = 25;

    void fields(platform::Fields& f) override;
    void Init() override;
    void MyReset() override;
    void NextWave() override;
    void Passed() override;

private:
    // The running wave number the HUD line shows.
    int RunningNumber() const { return curNum + waveNum * (level - startLevel); }
};

}  // namespace game
