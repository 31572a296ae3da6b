#pragma once
// The bullet-time gauge on the object "LevelManager": kills fill it, a full gauge lets the player
// start bullet time, and bullet time drains it over a fixed time. The hub does the slowing.
#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Sequence.h"

namespace game {

class BulletTimeManager : public platform::Behaviour {
    PLATFORM_COMPONENT(BulletTimeManager, platform::Behaviour)
public:
    // --- editor data ---
    float fullValue = 200.0f;
    float lastTime = 5.0f;  // seconds a full gauge lasts in bullet time
    platform::Ref<platform::GameObject> timeLine;   // screen effects shown while bullet time runs; may be unset
    platform::Ref<platform::GameObject> timePlane;

    void fields(platform::Fields& f) override;

    virtual void TriggerBulletTime();
    virtual void EarnEnergy(float energy);
    virtual void EndTriggerBulletTime();
    virtual void SetCurAPRatio(float ratio);

    void Start() override;
    void Update() override;

    bool CanTrigger() const { return canTrigger; }
    bool IsTriggering() const { return isTriggering; }
    float CurValue() const { return curValue; }

private:
    platform::Sequence StartEffects();
    platform::Sequence EndEffects();
    void ShowEffects(bool on);
    void TellCamera(const char* message);
    float Ratio() const;

    bool canTrigger = false;
    float curValue = 0.0f;
    bool isTriggering = false;
    platform::SequenceHandle starting;
};

}  // namespace game
