#pragma once
// The level runner: the scene's steps, hints and mission goals.
#include <string>

#include "platform/Component.h"

namespace game {

class Enemy;

class Level : public platform::Behaviour {
    PLATFORM_COMPONENT(Level, platform::Behaviour)
public:
    virtual void EnemyKilled(Enemy* emy);
    virtual void LevelFailed();
    virtual void MissionStart();
    virtual void NextWave();
    virtual void WaveEnd();
    virtual void RemoveTimeBomb();
    virtual void MyReset();
    virtual std::string GetHint();
};

}  // namespace game
