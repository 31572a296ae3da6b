#pragma once
// The level manager on the object "LevelManager": spawns the player, sets up the hub, pumps the
// keyboard, keeps the grenade count and the music, and relays level events to the level runner.
#include <string>
#include <vector>

#include "core/Source.h"
#include "level/Level.h"
#include "level/PlayerSpawnPoint.h"
#include "platform/Component.h"
#include "platform/GameObject.h"

namespace game {

class Enemy;
class Player;

class LevelManager : public platform::Behaviour {
    PLATFORM_COMPONENT(LevelManager, platform::Behaviour)
public:
    // --- editor data ---
    std::vector<platform::Ref<platform::GameObject>> playerPrefab;  // one template per character number
    platform::Ref<PlayerSpawnPoint> playerSpawnPoint;
    int enemyMaxNumInScene = 0;
    platform::Ref<MusicSource> bgSource;  // unset: the MusicSource on this object

    int grenadeNum = 0;
    platform::Ref<platform::GameObject> player;  // the spawned player object
    platform::Ref<Level> ptrLevel;               // none when the scene has no level runner

    void fields(platform::Fields& f) override;
    // The level starts before any other creation step of its scene.
    int loadPriority() const override { return -100; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationQuit() override;

    virtual void EnemyKilled(Enemy* emy);
    virtual std::string GetMissionHint();
    virtual bool HasGrenade();
    virtual int UpdateGrenade();
    virtual void LevelFailed();
    virtual void MissionStart();
    virtual void NextWave();
    virtual void WaveEnd();
    virtual void RemoveTimeBomb();
    virtual void Retry();
    virtual void StopBGMusic();

private:
    // Places the chosen character's template at the spawn point; none (logged) on bad scene data.
    Player* SpawnPlayer();
};

}  // namespace game
