#pragma once
// Particles. Headless they are counts and lifetimes only: an emitting component adds
// rate x frame time particles (scaled time, in the animation step), each living its lifetime;
// nothing is drawn. A particle system answers the by-name message "Play", which restarts it.
#include <vector>

#include "platform/Component.h"
#include "platform/Fields.h"
#include "platform/math.h"

namespace platform {

class ParticleSystem : public Component {
    PLATFORM_COMPONENT(ParticleSystem, Component)
public:
    bool playOnAwake = true;
    bool loop = true;
    float duration = 5.0f;      // seconds of emission per cycle (the whole run when not looping)
    float startDelay = 0.0f;    // seconds before emission begins
    float startLifetime = 5.0f; // seconds each particle lives
    bool emissionEnabled = true;
    float emissionRate = 10.0f; // particles per second
    int maxParticles = 1000;

    static std::vector<Method> byName();
    void fields(Fields& f) override;
    void OnEnable() override;
    void OnDisable() override;

    // Clears the particles and starts again from the beginning, start delay included.
    void play();
    // Stops emitting; live particles finish their lives.
    void stop();
    // Stops and removes every particle at once.
    void clear();
    // Adds `count` particles now (up to the maximum).
    void emitParticles(int count);

    bool isPlaying() const { return playing_; }
    bool isDelayPending() const { return playing_ && delayLeft_ > 0.0f; }
    bool isEmitting() const;
    // True while it emits, while its start delay is pending, or while any particle lives.
    bool isAlive() const;
    int particleCount() const { return static_cast<int>(particles_.size()); }
    // Seconds each live particle has left, oldest first.
    const std::vector<float>& lifetimesLeft() const { return particles_; }
    // Seconds since emission began, in the current cycle.
    float time() const { return time_; }

    // The animation step.
    void simulate(float dt);

private:
    bool playing_ = false;
    float delayLeft_ = 0.0f;
    float time_ = 0.0f;
    float accumulator_ = 0.0f;
    std::vector<float> particles_;  // seconds left to live
};

// The legacy emitter: emits while `emit` is on (a burst when one-shot), particles living between
// the minimum and the maximum energy (headless: their mean).
class ParticleEmitter : public Component {
    PLATFORM_COMPONENT(ParticleEmitter, Component)
public:
    bool emit = true;
    float minSize = 0.1f;
    float maxSize = 0.1f;
    float minEnergy = 3.0f;  // particle lifetime, seconds
    float maxEnergy = 3.0f;
    float minEmission = 50.0f;  // particles per second (per burst when one-shot)
    float maxEmission = 50.0f;
    Vector3 worldVelocity{0.0f, 0.0f, 0.0f};
    Vector3 localVelocity{0.0f, 0.0f, 0.0f};
    Vector3 rndVelocity{0.0f, 0.0f, 0.0f};
    float emitterVelocityScale = 0.05f;
    bool oneShot = false;
    bool useWorldSpace = true;

    void fields(Fields& f) override;
    void OnEnable() override;
    void OnDisable() override;

    // A burst of the mean emission count, or of `count`.
    void emitParticles();
    void emitParticles(int count);
    void clearParticles() { particles_.clear(); }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    // Seconds each live particle has left, oldest first.
    const std::vector<float>& lifetimesLeft() const { return particles_; }
    // The longest a particle lives.
    float maxParticleLifetime() const { return maxEnergy; }

    // The animation step.
    void simulate(float dt);

private:
    void add(int count);

    float accumulator_ = 0.0f;
    bool burstDone_ = false;
    std::vector<float> particles_;  // seconds left to live
};

// Engine use: the animation step over every enabled particle component.
void simulateParticles(float dt);

}  // namespace platform
