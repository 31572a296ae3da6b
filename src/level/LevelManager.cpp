#include "level/LevelManager.h"

namespace game {

void LevelManager::fields(platform::Fields& f) {
    Base::fields(f);
    f("playerPrefab", playerPrefab);
    f("playerSpawnPoint", playerSpawnPoint);
    f("enemyMaxNumInScene", enemyMaxNumInScene);
    f("bgSource", bgSource);
}

void LevelManager::Awake() {}
void LevelManager::Start() {}
void LevelManager::Update() {}
void LevelManager::OnApplicationQuit() {}

void LevelManager::EnemyKilled(Enemy* /*emy*/) {}
std::string LevelManager::GetMissionHint() { return ""; }
bool LevelManager::HasGrenade() { return false; }
int LevelManager::UpdateGrenade() { return grenadeNum; }
void LevelManager::LevelFailed() {}
void LevelManager::MissionStart() {}
void LevelManager::NextWave() {}
void LevelManager::WaveEnd() {}
void LevelManager::RemoveTimeBomb() {}
void LevelManager::Retry() {}
void LevelManager::StopBGMusic() {}

}  // namespace game
