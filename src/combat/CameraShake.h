#pragma once
// Shakes the main camera's object on "Shake", in real time (it also runs while paused).
#include <vector>

#include "platform/Component.h"
#include "platform/Sequence.h"

namespace game {

class CameraShake : public platform::Behaviour {
    PLATFORM_COMPONENT(CameraShake, platform::Behaviour)
public:
    // --- editor data ---
    float startingShakeDistance = 0.8f;
    float decreasePercentage = 0.5f;
    float shakeSpeed = 55.0f;
    int numberOfShakes = 3;

    void fields(platform::Fields& f) override;
    static std::vector<platform::Method> byName();

    // Starts one more independent shake.
    void Shake();

private:
    platform::Sequence ShakeSequence();
};

}  // namespace game
