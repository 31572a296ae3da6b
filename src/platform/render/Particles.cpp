/*
 * Steps particle components as plain lists of remaining seconds. OnEnable and OnDisable keep each
 * component in one of two shared lists, and simulateParticles walks both lists in object order,
 * systems first. A step ages the live particles, then turns rate times time into whole new ones,
 * carrying the fraction in accumulator_ to the next step.
 */
#include "platform/render/Particles.h"

#include <algorithm>
#include <cmath>

#include "platform/Process.h"
#include "platform/render/ObjectOrder.h"

namespace platform {
namespace {

// Limits the live particles of a legacy emitter, and also what one step of either kind can ask
// for.
constexpr int kEmitterCap = 10000;

EnabledList<ParticleSystem>& systems() {
    static EnabledList<ParticleSystem> list;
    return list;
}

EnabledList<ParticleEmitter>& emitters() {
    static EnabledList<ParticleEmitter> list;
    return list;
}

ResetHook particlesReset("Particles", [] {
    systems().clear();
    emitters().clear();
});

// Particles that reach exactly zero go too. Erasing keeps the rest in sequence, so the list stays
// in order of emission.
void age(std::vector<float>& particles, float dt) {
    for (float& p : particles) p -= dt;
    std::erase_if(particles, [](float p) { return p <= 0.0f; });
}

// Whole particles out of a running fraction, so a rate adds up exactly over frames.
// An absurd rate (or an infinite one from editor data) gives the cap, never a float-to-int overflow.
int takeWhole(float& accumulator, float amount) {
    // The negated comparison refuses NaN along with zero and negative amounts.
    if (!(amount > 0.0f)) return 0;
    accumulator += amount;
    if (!(accumulator < static_cast<float>(kEmitterCap))) {
        accumulator = 0.0f;
        return kEmitterCap;
    }
    // At 10 per second and 0.04 s steps each amount is 0.4: the third step reaches 1.2, gives 1
    // and leaves 0.2.
    const float whole = std::floor(accumulator);
    accumulator -= whole;
    return static_cast<int>(whole);
}

}  // namespace

// --- particle system ---------------------------------------------------------------

std::vector<Method> ParticleSystem::byName() { return {method("Play", &ParticleSystem::play)}; }

void ParticleSystem::fields(Fields& f) {
    Base::fields(f);
    f("playOnAwake", playOnAwake);
    f("loop", loop);
    f("duration", duration);
    f("startDelay", startDelay);
    f("startLifetime", startLifetime);
    f("emissionEnabled", emissionEnabled);
    f("emissionRate", emissionRate);
    f("maxParticles", maxParticles);
}

void ParticleSystem::OnEnable() {
    systems().add(this);
    // With playOnAwake each enabling restarts the system from empty; without it, a re-enabled
    // system carries on from where it was.
    if (playOnAwake) play();
}

void ParticleSystem::OnDisable() { systems().remove(this); }

void ParticleSystem::play() {
    particles_.clear();
    playing_ = true;
    delayLeft_ = std::max(0.0f, startDelay);
    time_ = 0.0f;
    accumulator_ = 0.0f;
}

void ParticleSystem::stop() { playing_ = false; }

void ParticleSystem::clear() {
    playing_ = false;
    particles_.clear();
    accumulator_ = 0.0f;
}

void ParticleSystem::emitParticles(int count) {
    // maxParticles may have been lowered below the live count, so the room is held at zero or
    // more.
    const int room = std::max(0, maxParticles - particleCount());
    for (int i = 0; i < std::min(count, room); ++i) particles_.push_back(startLifetime);
}

bool ParticleSystem::isEmitting() const {
    return playing_ && !(delayLeft_ > 0.0f) && emissionEnabled && (loop || time_ < duration);
}

bool ParticleSystem::isAlive() const { return isDelayPending() || isEmitting() || !particles_.empty(); }

void ParticleSystem::simulate(float dt) {
    if (!(dt > 0.0f)) return;
    // Ageing comes before emission, so new particles end the step with their full lifetime. It
    // also comes before the playing check, so a stopped system's particles still die out.
    age(particles_, dt);
    if (!playing_) return;
    float run = dt;
    if (delayLeft_ > 0.0f) {
        delayLeft_ -= dt;
        if (delayLeft_ > 0.0f) return;
        // Time past the delay goes to emission: 0.05 s of delay left and a 0.2 s step give a run
        // of 0.15 s.
        run = -delayLeft_;
        delayLeft_ = 0.0f;
    }
    float emitFor = run;
    // The last step is cut at the duration: at time 4.9 of 5, a run of 0.25 emits for 0.1.
    if (!loop) emitFor = std::clamp(duration - time_, 0.0f, run);
    if (emissionEnabled) emitParticles(takeWhole(accumulator_, emissionRate * emitFor));
    time_ += run;
    if (loop) {
        // A zero duration must skip the wrap, since fmod by zero gives NaN.
        if (duration > 0.0f && time_ >= duration) time_ = std::fmod(time_, duration);
    } else if (time_ >= duration && particles_.empty()) {
        // A system that does not loop counts as playing until its last particle has died.
        playing_ = false;
    }
}

// --- legacy emitter -----------------------------------------------------------------

void ParticleEmitter::fields(Fields& f) {
    Base::fields(f);
    f("emit", emit);
    f("minSize", minSize);
    f("maxSize", maxSize);
    f("minEnergy", minEnergy);
    f("maxEnergy", maxEnergy);
    f("minEmission", minEmission);
    f("maxEmission", maxEmission);
    f("worldVelocity", worldVelocity);
    f("localVelocity", localVelocity);
    f("rndVelocity", rndVelocity);
    f("emitterVelocityScale", emitterVelocityScale);
    f("oneShot", oneShot);
    f("useWorldSpace", useWorldSpace);
}

void ParticleEmitter::OnEnable() { emitters().add(this); }
void ParticleEmitter::OnDisable() { emitters().remove(this); }

void ParticleEmitter::add(int count) {
    const float life = (minEnergy + maxEnergy) * 0.5f;
    if (!(life > 0.0f)) return;
    const int room = std::max(0, kEmitterCap - particleCount());
    for (int i = 0; i < std::min(count, room); ++i) particles_.push_back(life);
}

void ParticleEmitter::emitParticles() { add(static_cast<int>(std::lround((minEmission + maxEmission) * 0.5f))); }

void ParticleEmitter::emitParticles(int count) { add(count); }

void ParticleEmitter::simulate(float dt) {
    if (!(dt > 0.0f)) return;
    age(particles_, dt);
    if (!emit) {
        // Turning emit off rearms the one-shot burst for the next time it is turned on.
        burstDone_ = false;
        return;
    }
    if (oneShot) {
        if (!burstDone_) emitParticles();
        burstDone_ = true;
        return;
    }
    add(takeWhole(accumulator_, (minEmission + maxEmission) * 0.5f * dt));
}

void simulateParticles(float dt) {
    for (ParticleSystem* s : systems().ordered()) s->simulate(dt);
    for (ParticleEmitter* e : emitters().ordered()) e->simulate(dt);
}

}  // namespace platform
