#pragma once
// Effects that fade, grow or remove themselves: fire and smoke fades, a growing refraction sphere,
// removal after a time or once a particle system has nothing left to show.
#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"

namespace platform {
class ParticleRenderer;
}

namespace game {

class FireFade : public platform::Behaviour {
    PLATFORM_COMPONENT(FireFade, platform::Behaviour)
public:
    float destroySpeed = 0.05f;
    float smokeDestroyTime = 6.0f;  // not read

    void fields(platform::Fields& f) override;
    void Start() override;
    void Update() override;

private:
    bool fading = false;
};

class Move : public platform::Behaviour {
    PLATFORM_COMPONENT(Move, platform::Behaviour)
public:
    platform::Ref<platform::Transform> target;
    float speed = 0.0f;
    platform::Ref<platform::ParticleRenderer> smokeStem;
    float destroySpeed = 0.0f;
    float destroySpeedStem = 0.0f;
    float smokeDestroyTime = 0.0f;  // not read

    void fields(platform::Fields& f) override;
    void Start() override;
    void Update() override;

private:
    bool fading = false;
};

class ScaleAndDestroyRefractSphere : public platform::Behaviour {
    PLATFORM_COMPONENT(ScaleAndDestroyRefractSphere, platform::Behaviour)
public:
    float maxScale = 5.0f;
    float scaleSpeed = 2.0f;
    float lifetime = 2.0f;

    void fields(platform::Fields& f) override;
    void Start() override;
    void Update() override;
};

class ParticleDestroyAfterSec : public platform::Behaviour {
    PLATFORM_COMPONENT(ParticleDestroyAfterSec, platform::Behaviour)
public:
    float seconds = 0.0f;

    void fields(platform::Fields& f) override;
    void Start() override;
};

class ParticleAutoDestroy : public platform::Behaviour {
    PLATFORM_COMPONENT(ParticleAutoDestroy, platform::Behaviour)
public:
    void Update() override;
};

}  // namespace game
