#pragma once
// The enemy waves of a wave level, on the object "WaveManager".
#include "platform/Component.h"

namespace game {

class WaveManager : public platform::Behaviour {
    PLATFORM_COMPONENT(WaveManager, platform::Behaviour)
public:
    virtual int GetCurWaveNum();
    virtual void WaveEnd();
    // Ends the waves (state End).
    virtual void Retry();
};

}  // namespace game
