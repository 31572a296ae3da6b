#pragma once
// Spawn points release enemies into a level; a `Direct` or `Sence` beside one starts it.
#include "platform/Component.h"
#include "platform/math.h"

namespace game {

class SpawnPoint : public platform::Behaviour {
    PLATFORM_COMPONENT(SpawnPoint, platform::Behaviour)
public:
    bool completed = false;

    virtual void Init();
    virtual void Stop();
};

class SpawnPointFixed : public SpawnPoint {
    PLATFORM_COMPONENT(SpawnPointFixed, SpawnPoint)
};

class SpawnPointPatrol : public SpawnPointFixed {
    PLATFORM_COMPONENT(SpawnPointPatrol, SpawnPointFixed)
public:
    // The next route position for the patrolling enemy.
    virtual platform::Vector3 GetNextPoint();
    virtual float GetWaitTime();
};

class SpawnPointOrder : public SpawnPoint {
    PLATFORM_COMPONENT(SpawnPointOrder, SpawnPoint)
};

class SpawnPointRandom : public SpawnPoint {
    PLATFORM_COMPONENT(SpawnPointRandom, SpawnPoint)
};

// A route point of a patrol.
class SpawnPointPartolSub : public SpawnPoint {
    PLATFORM_COMPONENT(SpawnPointPartolSub, SpawnPoint)
};

}  // namespace game
