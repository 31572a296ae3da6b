#pragma once
// The small scripts of the tutorial level that report its goals: the OK panel, the controls
// picture, the two place blocks, the coin, the oil barrel and the pause screen's resume widget.
#include <vector>

#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/math.h"

namespace platform {
class Collider;
class Renderer;
}  // namespace platform

namespace game {

class Explosive;
class HowToPlayInSceneScript;

// What the tutorial's scripts share: the tutorial they report to, set in the scene or found on
// the object "HowToPlay".
class HowToPlayStepScript : public platform::Behaviour {
    PLATFORM_COMPONENT(HowToPlayStepScript, platform::Behaviour)
public:
    platform::Ref<HowToPlayInSceneScript> howToPlayInSceneScript;

    void fields(platform::Fields& f) override;

protected:
    // The tutorial, or none after a one-time warning.
    HowToPlayInSceneScript* tutorial();
};

// The OK panel of every prompt: a click or the Space key lets the step run.
class HowToPlay_AllSteps_OkScript : public HowToPlayStepScript {
    PLATFORM_COMPONENT(HowToPlay_AllSteps_OkScript, HowToPlayStepScript)
public:
    static std::vector<platform::Method> byName();
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnClick();
};

// The controls picture of step 3: a click, or Space held while the step is 3, ends it.
class HowToPlay_One_OKScript : public HowToPlayStepScript {
    PLATFORM_COMPONENT(HowToPlay_One_OKScript, HowToPlayStepScript)
public:
    static std::vector<platform::Method> byName();
    void Update() override;
    void OnClick();
};

// A place the player walks into: ends step 4 there and moves the counter on whatever the step.
class HowToPlay_Four_EnterBlockScript : public HowToPlayStepScript {
    PLATFORM_COMPONENT(HowToPlay_Four_EnterBlockScript, HowToPlayStepScript)
public:
    void OnTriggerEnter(platform::Collider& other) override;
};

// A block the player walks into: moves the counter on and removes itself.
class HowToPlay_Seven_EnterBloodBlockScript : public HowToPlayStepScript {
    PLATFORM_COMPONENT(HowToPlay_Seven_EnterBloodBlockScript, HowToPlayStepScript)
public:
    void OnTriggerEnter(platform::Collider& other) override;
};

// The coin of step 10.
class HowToPlay_CoinScript : public HowToPlayStepScript {
    PLATFORM_COMPONENT(HowToPlay_CoinScript, HowToPlayStepScript)
public:
    void OnTriggerEnter(platform::Collider& other) override;
};

// The oil barrel: it cannot be hit until step 13 starts, and reports its explosion.
class HowToPlay_Thirteen_Step_oilBarrelScript : public HowToPlayStepScript {
    PLATFORM_COMPONENT(HowToPlay_Thirteen_Step_oilBarrelScript, HowToPlayStepScript)
public:
    bool started = false;  // startThirteenStep has run

    void Awake() override;
    void LateUpdate() override;
    void startThirteenStep();

private:
    platform::Collider* barrelCollider();
    platform::Renderer* barrelRenderer();
    // The barrel's prop kept unhittable: a retry's reset may have armed it again.
    void lock();

    platform::Ref<Explosive> explosive_;
    platform::Ref<platform::Collider> collider_;
    platform::Ref<platform::Renderer> renderer_;
    platform::Color lockColor_ = platform::Color::white();
    bool colorTaken_ = false;
};

// The pause screen's resume widget: a press brings the key hints back.
class HowToPlay_ResumeScript : public HowToPlayStepScript {
    PLATFORM_COMPONENT(HowToPlay_ResumeScript, HowToPlayStepScript)
public:
    static std::vector<platform::Method> byName();
    void Awake() override;
    void OnPress(bool pressed);
};

}  // namespace game
