/*
 * Changes running effects frame by frame and removes most of them when their time is over.
 * FireFade and Move share one path: Start launches a one-second wait that sets their fading flag,
 * and from then on Update lowers a material's tint alpha through fade. Move also follows a target
 * and destroys its whole hierarchy once its own alpha is below zero. The other classes are removed
 * by a timer set in Start or by the state of their particle system.
 */
#include "combat/EffectFades.h"

#include "platform/Fields.h"
#include "platform/LogOnce.h"
#include "platform/Sequence.h"
#include "platform/Time.h"
#include "platform/World.h"
#include "platform/render/Material.h"
#include "platform/render/Particles.h"
#include "platform/render/Renderer.h"

namespace game {

namespace {

constexpr const char* kTint = "_TintColor";

// Lowers the tint alpha of `m` by `amount`; answers the new alpha.
float fade(platform::Material& m, float amount) {
    // The alpha is not clamped at zero, and Move::Update relies on this: a negative value is its
    // signal to remove the effect.
    platform::Color c = m.getColor(kTint);
    c.a -= amount;
    m.setColor(kTint, c);
    return c.a;
}

// Fading starts a second after the effect's first frame.
platform::Sequence switchOnAfterASecond(bool* flag) {
    // The flag is a member of the component that starts the sequence, so that component has to
    // exist when the wait ends.
    co_await platform::wait_seconds(1.0f);
    *flag = true;
}

}  // namespace

void FireFade::fields(platform::Fields& f) {
    Base::fields(f);
    f("destroySpeed", destroySpeed);
    f("smokeDestroyTime", smokeDestroyTime);
}

void FireFade::Start() { startSequence(switchOnAfterASecond(&fading)); }

void FireFade::Update() {
    if (!fading) return;
    auto* r = getComponent<platform::ParticleRenderer>();
    std::vector<platform::Material*> mats = r ? r->materials() : std::vector<platform::Material*>{};
    // Only the material at index 1 fades; the first one keeps its alpha.
    if (mats.size() < 2 || !mats[1]) {
        platform::logOnce(*this, platform::LogLevel::Warning,
                          "FireFade on \"" + gameObject().name() + "\" has no second particle material; it does not fade");
        return;
    }
    // destroySpeed is alpha per second: at 0.05, an alpha of 0.5 needs ten seconds to reach zero.
    fade(*mats[1], destroySpeed * platform::Time::deltaTime());
}

void Move::fields(platform::Fields& f) {
    Base::fields(f);
    f("target", target);
    f("speed", speed);
    f("smokeStem", smokeStem);
    f("destroySpeed", destroySpeed);
    f("destroySpeedStem", destroySpeedStem);
    f("smokeDestroyTime", smokeDestroyTime);
}

void Move::Start() { startSequence(switchOnAfterASecond(&fading)); }

void Move::Update() {
    const float dt = platform::Time::deltaTime();
    platform::Transform& t = transform();
    // Each frame covers a share of the remaining gap, so the motion slows near the target: speed 2
    // and a frame of 0.02 seconds close 4 percent. This stands before the fading check because the
    // movement does not wait for the first second.
    if (platform::Transform* to = target.get()) t.setPosition(platform::lerp(t.position(), to->position(), dt * speed));
    if (!fading) return;
    // The stem fades at its own rate and stops after the step that takes it to zero or below; it
    // has no say in the removal.
    if (platform::ParticleRenderer* stem = smokeStem.get())
        if (platform::Material* m = stem->material(); m && m->getColor(kTint).a > 0.0f) fade(*m, destroySpeedStem * dt);
    auto* own = getComponent<platform::ParticleRenderer>();
    platform::Material* m = own ? own->material() : nullptr;
    if (!m) return;
    if (m->getColor(kTint).a > 0.0f) fade(*m, destroySpeed * dt);
    // An alpha of 0.01 lowered by 0.02 becomes -0.01 and passes this test in the same frame.
    // Destroying the root takes the parents and siblings along, not just this object.
    if (m->getColor(kTint).a < 0.0f) platform::destroy(&transform().root().gameObject());
}

void ScaleAndDestroyRefractSphere::fields(platform::Fields& f) {
    Base::fields(f);
    f("maxScale", maxScale);
    f("scaleSpeed", scaleSpeed);
    f("lifetime", lifetime);
}

// The removal is timed from Start and does not depend on how far the growth has come.
void ScaleAndDestroyRefractSphere::Start() { platform::destroy(&gameObject(), lifetime); }

void ScaleAndDestroyRefractSphere::Update() {
    platform::Transform& t = transform();
    // Growth is fastest at first: from scale 1 towards 5, with scaleSpeed 2 and a frame of 0.02
    // seconds, the first step adds 0.16.
    t.setLocalScale(platform::lerp(t.localScale(), platform::Vector3(maxScale), platform::Time::deltaTime() * scaleSpeed));
}

void ParticleDestroyAfterSec::fields(platform::Fields& f) {
    Base::fields(f);
    f("seconds", seconds);
}

void ParticleDestroyAfterSec::Start() { platform::destroy(&gameObject(), seconds); }

// Not before the system has shown what it holds: a delayed start is still alive.
void ParticleAutoDestroy::Update() {
    // An object without a particle system is left in place.
    auto* ps = getComponent<platform::ParticleSystem>();
    if (ps && !ps->isAlive()) platform::destroy(&gameObject());
}

}  // namespace game
