#pragma once
// Time bombs the player defuses by standing at them, and the goal that shows them and counts them.
#include <vector>

#include "level/Mission.h"
#include "platform/Component.h"
#include "platform/Object.h"

namespace platform {
class Collider;
class Renderer;
}  // namespace platform

namespace game {

class SoundSource;

class TimeBomb : public platform::Behaviour {
    PLATFORM_COMPONENT(TimeBomb, platform::Behaviour)
public:
    // --- editor data ---
    float removeTime = 0.0f;                // seconds of standing needed
    platform::Ref<SoundSource> didaSource;  // the ticking; a looping source, so that it can stop
    platform::Ref<SoundSource> startRemoveSource;
    platform::Ref<SoundSource> removedSource;

    // --- state ---
    std::vector<platform::Ref<platform::Renderer>> renderers;
    float timer = 0.0f;
    bool triggered = false;  // defused, or stopped by the player's death

    void fields(platform::Fields& f) override;
    void Awake() override;
    void OnTriggerEnter(platform::Collider& other) override;
    void OnTriggerStay(platform::Collider& other) override;
    void OnTriggerExit(platform::Collider& other) override;

    // Arms the bomb; also the message "Init".
    virtual void Init();
    virtual void Interrupt();
    virtual void Stop();

    static std::vector<platform::Method> byName();

private:
    void ShowRenderers(bool on);
};

class RemoveTimeBomb : public Mission {
    PLATFORM_COMPONENT(RemoveTimeBomb, Mission)
public:
    std::vector<platform::Ref<platform::GameObject>> timeBombs;
    int curNum = 0;
    int num = 0;

    void fields(platform::Fields& f) override;
    void Start() override;
    void Init() override;
    void MyReset() override;
    virtual void Removed();

private:
    void Count();
};

}  // namespace game
