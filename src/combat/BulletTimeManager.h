#pragma once
// The bullet-time gauge on the object "LevelManager".
#include "platform/Component.h"

namespace game {

class BulletTimeManager : public platform::Behaviour {
    PLATFORM_COMPONENT(BulletTimeManager, platform::Behaviour)
public:
    float curValue = 0.0f;
    float fullValue = 0.0f;

    virtual void TriggerBulletTime();
    virtual void EarnEnergy(float energy);
    virtual void EndTriggerBulletTime();
    virtual void SetCurAPRatio(float ratio);
};

}  // namespace game
