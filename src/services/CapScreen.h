#pragma once
// Saves a screenshot as a PNG in the persistent data folder when the C key goes down, at most
// one capture at a time and not within 0.2 s of the last press. A testing aid, in every build.
#include <vector>

#include "platform/Component.h"

namespace game {

class CapScreen : public platform::Behaviour {
    PLATFORM_COMPONENT(CapScreen, platform::Behaviour)
public:
    bool isCapturing = false;
    // Real time of the last accepted press.
    float lastPressTime = 0.0f;
    bool hudVisible = true;
    bool shouldFocus = false;

    void fields(platform::Fields& f) override;
    void Start() override;
    void Update() override;
    // A capture stopped with its object is over.
    void OnDisable() override { isCapturing = false; }

private:
    static constexpr float kPressInterval = 0.2f;
    platform::Sequence Capture();
};

}  // namespace game
