/*
 * Prepares the scene in Awake, where the spawned player is handed on to MessageCenter and the main
 * camera, and then serves as the entry point for level events. Kills, failures and waves go
 * straight to the Level found in Awake, while Retry puts the player, the level, the collected data
 * and the music back for a new attempt. HasGrenade and UpdateGrenade share grenadeNum, a working
 * copy of the stored count.
 */
#include "level/LevelManager.h"

#include <string>

#include "combat/GameInput.h"
#include "combat/Player.h"
#include "combat/ShooterGameCamera.h"
#include "core/GameQualityManager.h"
#include "core/UIDatabaseScript.h"
#include "level/DataCollector.h"
#include "level/MessageCenter.h"
#include "platform/Fields.h"
#include "platform/Log.h"
#include "platform/LogOnce.h"
#include "platform/Prefs.h"
#include "platform/World.h"
#include "platform/render/Camera.h"

namespace game {

using platform::GameObject;
using platform::Log;

namespace {

constexpr const char* kTutorialScene = "HowToPlay";
constexpr int kTutorialGrenades = 100000000;

bool inTutorial() { return platform::SceneManager::activeSceneName() == kTutorialScene; }

}  // namespace

void LevelManager::fields(platform::Fields& f) {
    Base::fields(f);
    f("playerPrefab", playerPrefab);
    f("playerSpawnPoint", playerSpawnPoint);
    f("enemyMaxNumInScene", enemyMaxNumInScene);
    f("bgSource", bgSource);
}

// Selects the template by the saved character number, used as a zero-based index: with two
// entries, 0 and 1 are valid, and 2 is logged and gives null. The template is checked for a Player
// before anything is created, so a refused one leaves no object in the scene.
Player* LevelManager::SpawnPlayer() {
    const int n = UIDatabaseScript::getCurrentSelectCharacterNum();
    const std::string item = "LevelManager: player template " + std::to_string(n);
    if (n < 0 || n >= static_cast<int>(playerPrefab.size())) {
        Log::error(item + " is not in playerPrefab (" + std::to_string(playerPrefab.size()) + " entries); no player");
        return nullptr;
    }
    GameObject* prefab = playerPrefab[static_cast<std::size_t>(n)].get();
    if (!prefab) {
        Log::error(item + " is not set; no player");
        return nullptr;
    }
    if (!prefab->getComponent<Player>()) {
        Log::error(item + " \"" + prefab->name() + "\" has no Player component; no player");
        return nullptr;
    }
    PlayerSpawnPoint* spawn = playerSpawnPoint.get();
    if (!spawn) {
        Log::error("LevelManager: playerSpawnPoint is not set; no player");
        return nullptr;
    }
    GameObject* spawned = platform::instantiate(prefab, spawn->Point(), spawn->transform().localRotation());
    player = spawned;
    return spawned ? spawned->getComponent<Player>() : nullptr;
}

void LevelManager::Awake() {
    // The player has to exist first, since MessageCenter and the camera are both given him. A null
    // result does not stop the rest of the setup.
    Player* p = SpawnPlayer();
    MessageCenter::Instance().Init(p, enemyMaxNumInScene);
    DataCollector::Instance().Init();
    ptrLevel = platform::findFirst<Level>();

    platform::Camera* cam = platform::Camera::main();
    ShooterGameCamera* shooter = cam ? cam->getComponent<ShooterGameCamera>() : nullptr;
    // A missing player needs no message here, as SpawnPlayer has logged it.
    if (!shooter)
        Log::error(cam ? "LevelManager: the main camera has no ShooterGameCamera" : "LevelManager: no main camera");
    else if (p)
        shooter->Init(p);

    if (UIDatabaseScript::getQuality() == -1) GameQualityManager::Instance().Init();
    grenadeNum = UIDatabaseScript::getGrenadesNum();
}

void LevelManager::Start() {
    grenadeNum = UIDatabaseScript::getGrenadesNum();
    Log::info("this.grenadeNum=" + std::to_string(grenadeNum));
    MessageCenter::Instance().InitGrenade(grenadeNum);
    if (!bgSource) bgSource = getComponent<MusicSource>();
}

void LevelManager::Update() {
    MessageCenter::Instance();
    GameInput::Instance().Update();
}

void LevelManager::OnApplicationQuit() { UIDatabaseScript::SaveAchievementData(); }

// Like the other forwarding methods, drops the event when no Level was found.
void LevelManager::EnemyKilled(Enemy* emy) {
    if (Level* l = ptrLevel.get()) l->EnemyKilled(emy);
}

std::string LevelManager::GetMissionHint() {
    Level* l = ptrLevel.get();
    return l ? l->GetHint() : "";
}

// Refreshes grenadeNum on every call, so a count changed elsewhere in Prefs is seen. In the
// tutorial scene the stored value is ignored and the count goes back to kTutorialGrenades each
// time.
bool LevelManager::HasGrenade() {
    grenadeNum = inTutorial() ? kTutorialGrenades : platform::Prefs::getInt("toolkits_grenades", 0);
    return grenadeNum > 0;
}

// Relies on HasGrenade for the check that the count is above 0. If that call read 3, this one
// leaves 2, stores it and returns it; in the tutorial nothing is stored.
int LevelManager::UpdateGrenade() {
    --grenadeNum;
    if (!inTutorial()) UIDatabaseScript::setGrenadesNum(grenadeNum);
    return grenadeNum;
}

void LevelManager::LevelFailed() {
    if (Level* l = ptrLevel.get()) l->LevelFailed();
}

void LevelManager::MissionStart() {
    if (Level* l = ptrLevel.get()) l->MissionStart();
}

void LevelManager::NextWave() {
    if (Level* l = ptrLevel.get()) l->NextWave();
}

void LevelManager::WaveEnd() {
    if (Level* l = ptrLevel.get()) l->WaveEnd();
}

void LevelManager::RemoveTimeBomb() {
    if (Level* l = ptrLevel.get()) l->RemoveTimeBomb();
}

// The player is moved before Revive is sent, so a handler already sees the spawn position. Without
// a player or a spawn point, the level, the data and the music are still reset.
void LevelManager::Retry() {
    GameObject* p = player.get();
    if (!p) {
        platform::logOnce(*this, platform::LogLevel::Warning, "LevelManager.Retry: no player to put back");
    } else {
        if (PlayerSpawnPoint* spawn = playerSpawnPoint.get()) {
            // The transform is authoritative for a character controller: the move holds at once.
            p->transform().setPosition(spawn->Point());
            p->transform().setRotation(spawn->transform().rotation());
        } else {
            platform::logOnce(*this, platform::LogLevel::Warning, "LevelManager.Retry: no playerSpawnPoint, the player stays where he is");
        }
        p->sendMessage("Revive");
    }
    if (Level* l = ptrLevel.get()) l->MyReset();
    DataCollector::Instance().Init();
    if (MusicSource* music = bgSource.get()) music->Play();
}

void LevelManager::StopBGMusic() {
    if (MusicSource* music = bgSource.get()) music->Stop();
}

}  // namespace game
