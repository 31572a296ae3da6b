/*
 * Declares small scene components, each with its tuning values in public members and a fields()
 * override. Four of them override Update and so do their work frame by frame; the light effect has
 * only Awake and a coroutine, and the particle scaler acts when UpdateScale is called. The types
 * share no state, so one can be changed without touching the others.
 */
#pragma once
// Effects that move or flicker for as long as their objects live: a muzzle flash, a flickering
// light, spinning, scrolling and particle scaling helpers.
#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Sequence.h"
#include "platform/math.h"
#include "platform/render/Texture.h"

namespace platform {
// Declared only, since this header just names them inside Ref; code that reaches into their
// members needs the full headers.
class Light;
class Material;
class ParticleEmitter;
}  // namespace platform

namespace game {

class MuzzleFlashAnimate : public platform::Behaviour {
    PLATFORM_COMPONENT(MuzzleFlashAnimate, platform::Behaviour)
public:
    float scaleFactor = 0.0f;
    float rotateFactor = 0.0f;
    float interval = 0.0f;   // not read
    float lastTime = 0.2f;   // not read

    void fields(platform::Fields& f) override;
    void Start() override;
    void Update() override;

private:
    // Starts at one on each axis, so multiplying by it before anything else is stored leaves a
    // scale unchanged.
    platform::Vector3 baseScale{1.0f, 1.0f, 1.0f};
};

class AnimateLight : public platform::Behaviour {
    PLATFORM_COMPONENT(AnimateLight, platform::Behaviour)
public:
    platform::Ref<platform::Material> lightMaterial;
    platform::Ref<platform::Texture> lightTexture;
    platform::Ref<platform::Texture> darkTexture;
    std::vector<platform::Ref<platform::Light>> lights;

    void fields(platform::Fields& f) override;
    void Awake() override;

private:
    platform::Sequence Flicker();
    void Lit(bool on);
};

class SimpleRotation : public platform::Behaviour {
    PLATFORM_COMPONENT(SimpleRotation, platform::Behaviour)
public:
    enum class DesiredAxis : int { X = 0, Y = 1, Z = 2 };
    DesiredAxis desiredAxis = DesiredAxis::X;
    float visualSlowSpeed = 0.5f;
    float framePerVisualRotation = 4.0f;

    void fields(platform::Fields& f) override;
    void Start() override;
    void Update() override;

private:
    // The unit X vector, in agreement with the default of desiredAxis; change the two defaults
    // together.
    platform::Vector3 axis{1.0f, 0.0f, 0.0f};
};

class RotateSpeed : public platform::Behaviour {
    PLATFORM_COMPONENT(RotateSpeed, platform::Behaviour)
public:
    // At the default a full turn takes 360 / 20 = 18 seconds.
    float speed = 20.0f;  // degrees per second
    float angle = 0.0f;

    void fields(platform::Fields& f) override;
    void Update() override;
};

class ScrollImage : public platform::Behaviour {
    PLATFORM_COMPONENT(ScrollImage, platform::Behaviour)
public:
    enum class Dir : int { X = 0, Y = 1, XandY = 2 };
    Dir dir = Dir::X;
    float scrollSpeed = 0.5f;
    platform::Ref<platform::Material> material;  // the object's own when unset
    float offset = 0.0f;

    void fields(platform::Fields& f) override;
    void Update() override;
};

class Scale : public platform::Behaviour {
    PLATFORM_COMPONENT(Scale, platform::Behaviour)
public:
    std::vector<platform::Ref<platform::ParticleEmitter>> particleEmitters;
    float scale = 1.0f;

    void fields(platform::Fields& f) override;
    static std::vector<platform::Method> byName();
    // Every emitter's sizes, velocities and local scale at their first recorded values × `scale`.
    void UpdateScale();

private:
    // One emitter's values as first seen. Scaling from these and not from the current values keeps
    // repeated calls from compounding: a size of 2 at scale 1.5 gives 3 each time, not 3 and then
    // 4.5.
    struct Recorded {
        platform::Ref<platform::ParticleEmitter> emitter;
        float minSize, maxSize;
        platform::Vector3 worldVelocity, localVelocity, rndVelocity, localScale;
    };
    std::vector<Recorded> recorded;
    // Tells "not recorded yet" apart from "recorded, but the list was empty", which a look at
    // `recorded` alone cannot.
    bool recordedOnce = false;
};

}  // namespace game
