#pragma once
// Level goals: the base contract and the kill-all, kill-in-time, survive-in-time and
// reach-a-destination goals.
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Object.h"

namespace platform {
class Collider;
}

namespace game {

class Enemy;
class SpawnPoint;

class Mission : public platform::Behaviour {
    PLATFORM_COMPONENT(Mission, platform::Behaviour)
public:
    bool completed = false;

    virtual void Init() {}
    virtual void MyReset() {}
    bool IsCompleted() const { return completed; }
};

// Complete once every spawn point of the scene has released everything and no enemy is left.
class KillAllEnemy : public Mission {
    PLATFORM_COMPONENT(KillAllEnemy, Mission)
public:
    std::vector<platform::Ref<SpawnPoint>> ptrSpawnPoints;  // kept for scene data; the goal watches the scene

    void fields(platform::Fields& f) override;
    void Start() override;
    void Update() override;
    void MyReset() override;

private:
    std::vector<platform::Ref<SpawnPoint>> watched;
};

class KillEnemyInTime : public Mission {
    PLATFORM_COMPONENT(KillEnemyInTime, Mission)
public:
    platform::Ref<Enemy> target;  // a template naming the kind to kill; unset = any enemy
    int num = 0;
    int seconds = 0;  // 0 = no time limit
    int curNum = 0;
    bool started = false;

    static std::vector<platform::Method> byName();
    void fields(platform::Fields& f) override;
    void Init() override;
    void MyReset() override;
    virtual void Killed(Enemy* emy);
    void MissionTimeUp();
    // The HUD line's icon: the target's name, or "None".
    std::string IconName() const;
};

class SurviveInTime : public Mission {
    PLATFORM_COMPONENT(SurviveInTime, Mission)
public:
    int seconds = 0;
    bool started = false;

    static std::vector<platform::Method> byName();
    void fields(platform::Fields& f) override;
    void Init() override;
    void MyReset() override;
    void MissionTimeUp();
};

// A trigger volume the player has to reach; it shows an objective marker while active.
class Destination : public platform::Behaviour {
    PLATFORM_COMPONENT(Destination, platform::Behaviour)
public:
    bool entered = false;

    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerStay(platform::Collider& other) override;
    bool HasEntered() const { return entered; }
};

class EnterDestination : public Mission {
    PLATFORM_COMPONENT(EnterDestination, Mission)
public:
    platform::Ref<Destination> ptrDest;
    bool entered = false;

    void fields(platform::Fields& f) override;
    void Init() override;
    void MyReset() override;
    void Update() override;

private:
    Destination* Dest(const char* step);
};

}  // namespace game
