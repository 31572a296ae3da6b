/*
 * Runs the waves of a level. A Wave holds the enemies still to be released, WaveManager decides
 * when and how many appear, and the CompleteWave goals count the waves passed. WaveStart loads the
 * limits of the current wave; Update releases batches until the wave has run out and no enemy is
 * left, reports the end to the MessageCenter and then idles until the next WaveStart. For a
 * finished wave the goals need Passed before NextWave, because NextWave judges the end of the run
 * by the number Passed has raised.
 */
#include "level/WaveManager.h"

#include <algorithm>
#include <string>

#include "combat/Enemy.h"
#include "core/UIDatabaseScript.h"
#include "level/MessageCenter.h"
#include "level/SpawnPoint.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/LogOnce.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/World.h"
#include "platform/navigation/NavMeshAgent.h"

namespace game {

using platform::GameObject;
using platform::Log;
using platform::LogLevel;

namespace {

std::string who(const platform::Component& c) { return std::string(c.className()) + " \"" + c.gameObject().name() + "\""; }

}  // namespace

// --- Wave -----------------------------------------------------------------------------------------

void Wave::fields(platform::Fields& f) {
    Behaviour::fields(f);
    f("number", number);
    f("spawnInterval", spawnInterval);
    f("maxEnemyNumInScene", maxEnemyNumInScene);
    f("maxSpawnNum", maxSpawnNum);
    f("waveEnemy", waveEnemy);
    f("points", points);
}

void Wave::Start() { GatherPoints(); }

void Wave::GatherPoints() {
    if (gathered) return;
    // Positions are read once and kept for later starts of the same wave, which an endless run
    // makes again and again.
    gathered = true;
    spawnPoints.clear();
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (const SpawnPoint* sp = points[i].get()) {
            // Copies the ground point that the SpawnPoint finds in its Awake; read any earlier, it
            // would still be the origin.
            spawnPoints.push_back(sp->Point());
            continue;
        }
        Log::warning(who(*this) + ": spawn position " + std::to_string(i) + " is not set; it is left out");
    }
}

void Wave::Init(int cl) {
    // A wave started before its first frame still needs its positions.
    GatherPoints();
    curLevel = cl;
    enemyToSpawn.clear();
    for (std::size_t i = 0; i < waveEnemy.size(); ++i) {
        // A level adds two enemies to a kind: 3 in the editor become 7 at level 2. A kind set to 0
        // stays out at any level.
        const int count = waveEnemy[i].number + 2 * cl;
        // A count of 0 or less would never run out.
        if (waveEnemy[i].number != 0 && count > 0) enemyToSpawn.emplace_back(static_cast<int>(i), count);
    }
}

// Releases up to `num` enemies and returns how many came out. Update takes a smaller result as the
// sign that the wave has run out.
int Wave::SpawnEnemy(int num) {
    // Drawing the positions into a new order and then using them from the front gives a random
    // spread in which one batch uses no entry twice.
    std::vector<platform::Vector3> shuffled;
    shuffled.reserve(spawnPoints.size());
    while (!spawnPoints.empty()) {
        const int pick = platform::Random::rangeInt(0, static_cast<int>(spawnPoints.size()));
        shuffled.push_back(spawnPoints[static_cast<std::size_t>(pick)]);
        spawnPoints.erase(spawnPoints.begin() + pick);
    }
    spawnPoints = std::move(shuffled);
    if (num <= 0) return 0;

    MessageCenter& hub = MessageCenter::Instance();
    const int level = std::max(curLevel, 0);
    int released = 0;
    while (!enemyToSpawn.empty() && released < num) {
        if (released >= static_cast<int>(spawnPoints.size())) {
            platform::logOnce(*this, LogLevel::Error, who(*this) + ": more enemies asked for than it has positions");
            break;
        }
        const int pick = platform::Random::rangeInt(0, static_cast<int>(enemyToSpawn.size()));
        Pair<int, int>& pair = enemyToSpawn[static_cast<std::size_t>(pick)];
        GameObject* prefab = pair.First >= 0 && pair.First < static_cast<int>(waveEnemy.size())
                                 ? waveEnemy[static_cast<std::size_t>(pair.First)].enermyPrefab.get()
                                 : nullptr;
        // One of this kind is used up either way, so a bad template cannot hold the wave open.
        pair.Second -= 1;
        // The erase invalidates `pair`, so the template was fetched and the count lowered before
        // it.
        if (pair.Second <= 0) enemyToSpawn.erase(enemyToSpawn.begin() + pick);

        const platform::Vector3 at = spawnPoints[static_cast<std::size_t>(released)];
        GameObject* copy = prefab ? platform::World::get().instantiate(prefab, at, platform::identityRotation()) : nullptr;
        Enemy* enemy = copy ? copy->getComponent<Enemy>() : nullptr;
        if (!enemy) {
            Log::error(who(*this) + ": the enemy template " +
                       (prefab ? "\"" + prefab->name() + "\" has no Enemy component; its copy is removed" : "is not set"));
            if (copy) platform::World::get().destroy(copy);
            // `released` is not raised here, so the next enemy drawn gets the same position and
            // the batch can still reach its full size.
            continue;
        }
        enemy->EnterVision();
        hub.EnemyBirth(enemy, false);
        platform::Vector3 flat = hub.GetPlayerPos() - at;
        flat.y = 0.0f;
        if (glm::length(flat) >= 1e-6f) copy->transform().setRotation(platform::lookRotation(flat));
        // Level 3 adds 30 force, 450 health and 6 speed. Speed stops growing at level 5 with 10,
        // while force and health go on rising.
        enemy->attackForce += 10.0f * static_cast<float>(level);
        // Written before the enemy's first frame, which takes its current health from HP.
        enemy->HP += 150.0f * static_cast<float>(level);
        if (copy->getComponent<platform::NavMeshAgent>())
            enemy->AddAgentSpeedBonus(2.0f * static_cast<float>(std::clamp(level, 0, 5)));
        ++released;
    }
    return released;
}

// --- WaveManager ----------------------------------------------------------------------------------

void WaveManager::fields(platform::Fields& f) {
    Behaviour::fields(f);
    f("defaultSpawnInterval", defaultSpawnInterval);
    f("defaultMaxSpawnNum", defaultMaxSpawnNum);
    f("waves", waves);
}

void WaveManager::Awake() { waveNum = static_cast<int>(waves.size()); }

void WaveManager::Init() { curWaveIndex = 0; }

void WaveManager::WaveStart() {
    // Past the last wave nothing starts and the state is left as it was, so after a finished last
    // wave the manager stays idle.
    if (curWaveIndex < 0 || curWaveIndex >= static_cast<int>(waves.size())) return;
    Wave* wave = waves[static_cast<std::size_t>(curWaveIndex)].get();
    if (!wave) {
        platform::logOnce(*this, LogLevel::Error,
                          who(*this) + ": wave " + std::to_string(curWaveIndex) + " is not set; it is skipped");
        return;
    }
    waveState = Start;
    curWave = wave;
    curWaveOver = false;
    curEnemyNumInScene = 0;
    wave->Init(curLevel);
    // In these three fields -1 means that the wave sets no value of its own; the enemy cap then
    // comes from the MessageCenter, the other two from this manager.
    spawnInterval = wave->spawnInterval == -1.0f ? defaultSpawnInterval : wave->spawnInterval;
    maxEnemyNumInScene = wave->maxEnemyNumInScene == -1 ? MessageCenter::Instance().GetMaxEnemyNum() : wave->maxEnemyNumInScene;
    maxSpawnNum = wave->maxSpawnNum == -1 ? defaultMaxSpawnNum : wave->maxSpawnNum;
    // Once per wave: an endless level starts the same waves again every cycle.
    if (wave->points.empty() || maxSpawnNum <= 0)
        platform::logOnce(*this, LogLevel::Error,
                          who(*this) + ": wave " + std::to_string(curWaveIndex) + " on \"" + wave->gameObject().name() +
                              "\" can release nothing (" + (wave->points.empty() ? "no positions" : "a release size of 0") +
                              "); it never ends");
    // A full timer makes the first batch due in the first frame with time on the clock instead of
    // after a whole interval.
    spawnTimer = spawnInterval;
}

void WaveManager::Update() {
    Wave* wave = curWave.get();
    if (waveState == End || !wave) return;
    spawnTimer += platform::Time::deltaTime();
    if (spawnTimer > spawnInterval) {
        // The tightest limit wins: 6 positions, a cap of 10 with 7 alive and a batch size of 5
        // give 3. At or above the cap, n is 0 or negative.
        const int n = std::min({static_cast<int>(wave->spawnPoints.size()), maxEnemyNumInScene - curEnemyNumInScene,
                                maxSpawnNum});
        // With n at 0 or below, the result 0 is not smaller, so a full scene does not end the
        // wave. If a batch takes exactly the last enemies, the wave counts as over only at a later
        // due batch that comes out short.
        if (wave->SpawnEnemy(n) < n) curWaveOver = true;
        spawnTimer = 0.0f;
    }
    // Read after the release, so the end check does not work with the number from before this
    // frame's batch.
    curEnemyNumInScene = MessageCenter::Instance().GetCurEnemyNum();
    if (curEnemyNumInScene == 0 && curWaveOver) WaveEnd();
}

void WaveManager::NextWave() {
    ++curWaveIndex;
    WaveStart();
}

// Only halts Update; the wave index stays until Init sets it back.
void WaveManager::Retry() { waveState = End; }

void WaveManager::UpdateLevel(int cur, int start) {
    curLevel = cur;
    startLevel = start;
}

int WaveManager::GetWaveNum() { return waveNum; }

// Counts from 0 across repeated rounds: index 2 of 10 waves, two levels above the start, gives 2 +
// 10 * 2 = 22.
int WaveManager::GetCurWaveNum() { return curWaveIndex + waveNum * (curLevel - startLevel); }

void WaveManager::WaveEnd() {
    // Set before the report, so that a WaveStart made during it is not overwritten by End.
    waveState = End;
    spawnTimer = 0.0f;
    MessageCenter::Instance().WaveEnd();
}

// --- CompleteWave ---------------------------------------------------------------------------------

void CompleteWave::Awake() {
    if (GameObject* o = GameObject::find("WaveManager")) waveManager = o->getComponent<WaveManager>();
    Manager();
}

WaveManager* CompleteWave::Manager() {
    WaveManager* wm = waveManager.get();
    if (!wm)
        platform::logOnce(*this, LogLevel::Error,
                          who(*this) + ": the scene has no \"WaveManager\" with a WaveManager; the goal cannot complete");
    return wm;
}

void CompleteWave::Start() {
    // Read in Start, not in Awake, because the manager fills in its wave count in its own Awake.
    if (WaveManager* wm = waveManager.get()) waveNum = wm->GetWaveNum();
}

void CompleteWave::Init() {
    WaveManager* wm = Manager();
    if (!wm) return;
    curNum = 1;
    completed = false;
    wm->Init();
    wm->WaveStart();
    MessageCenter::Instance().UpdateMissionState("Wave", curNum, waveNum);
}

void CompleteWave::Passed() {
    if (!Manager() || completed) return;
    // With 3 waves curNum goes 1, 2, 3, 4. The 4 is not shown as a wave; it only tells NextWave
    // that the run is over.
    ++curNum;
    if (curNum <= waveNum) MessageCenter::Instance().UpdateMissionState("Wave", curNum, waveNum);
}

void CompleteWave::NextWave() {
    WaveManager* wm = Manager();
    if (!wm) return;
    wm->NextWave();
    // Past the last wave the manager started nothing: the run is over.
    if (curNum > waveNum) completed = true;
}

void CompleteWave::MyReset() {
    WaveManager* wm = Manager();
    if (!wm) return;
    curNum = 1;
    completed = false;
    wm->Retry();
}

// --- CompleteWaveInfinite -------------------------------------------------------------------------

void CompleteWaveInfinite::fields(platform::Fields& f) {
    CompleteWave::fields(f);
    f("startLevel", startLevel);
}

void CompleteWaveInfinite::Init() {
    WaveManager* wm = Manager();
    if (!wm) return;
    curNum = 1;
    level = startLevel;
    // The level must be set before WaveStart, which passes it to the wave for its enemy counts and
    // bonuses.
    wm->UpdateLevel(startLevel, startLevel);
    wm->Init();
    wm->WaveStart();
    MessageCenter::Instance().UpdateMissionState("Wave", 1, 0);
}

void CompleteWaveInfinite::Passed() {
    if (!Manager()) return;
    if (platform::World::get().sceneName() == endlessScene && RunningNumber() == achievementWave)
        UIDatabaseScript::Complete25Wave();
    ++curNum;
}

void CompleteWaveInfinite::NextWave() {
    WaveManager* wm = Manager();
    if (!wm) return;
    wm->NextWave();
    // The manager has just stepped past its last wave and started nothing. With 3 waves, a curNum
    // of 4 raises the level by one and starts again at index 0 with curNum 1, so this goal never
    // sets completed here.
    if (curNum > waveNum) {
        ++level;
        wm->UpdateLevel(level, startLevel);
        wm->Init();
        wm->WaveStart();
        curNum = 1;
    }
    MessageCenter::Instance().UpdateMissionState("Wave", RunningNumber(), 0);
}

// The counters stay until the next Init; only the releases stop, so a retry's first hint is quiet.
void CompleteWaveInfinite::MyReset() {
    if (WaveManager* wm = Manager()) wm->Retry();
}

}  // namespace game
