/*
 * Animates small visual details: muzzle flashes, flickering lights, spinning objects, scrolling
 * textures and scaled particle emitters. Most classes compute a new value in Update from the frame
 * time or a random number. AnimateLight runs an endless sequence instead, and Scale acts only when
 * UpdateScale is called. MuzzleFlashAnimate and Scale first store the original sizes and multiply
 * those, so repeated changes do not build up.
 */
#include "combat/EffectMotion.h"

#include "platform/Fields.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/Particles.h"
#include "platform/render/Renderer.h"

namespace game {

void MuzzleFlashAnimate::fields(platform::Fields& f) {
    Base::fields(f);
    f("scaleFactor", scaleFactor);
    f("rotateFactor", rotateFactor);
    f("interval", interval);
    f("lastTime", lastTime);
}

// Update multiplies this stored scale; using the current scale instead would make the flash grow
// from frame to frame.
void MuzzleFlashAnimate::Start() { baseScale = transform().localScale(); }

void MuzzleFlashAnimate::Update() {
    // A stopped time scale freezes the flash, which would otherwise keep jumping because its
    // random values do not depend on frame time.
    if (platform::Time::timeScale() == 0.0f) return;
    platform::Transform& t = transform();
    // The factor lies between scaleFactor and one more: a scaleFactor of 1 gives one to two times
    // the original size.
    t.setLocalScale(baseScale * platform::Random::range(scaleFactor, scaleFactor + 1.0f));
    const platform::Vector3 e = t.localEulerAngles();
    // Only the roll about z is drawn anew; x and y keep the direction of the flash.
    t.setLocalEulerAngles({e.x, e.y, platform::Random::range(0.0f, rotateFactor)});
}

void AnimateLight::fields(platform::Fields& f) {
    Base::fields(f);
    f("lightMaterial", lightMaterial);
    f("lightTexture", lightTexture);
    f("darkTexture", darkTexture);
    f("lights", lights);
}

void AnimateLight::Awake() { startSequence(Flicker()); }

// Unset lights are skipped, and without a material the lights still switch.
void AnimateLight::Lit(bool on) {
    if (platform::Material* m = lightMaterial.get()) m->setMainTexture(on ? lightTexture.get() : darkTexture.get());
    for (const auto& ref : lights)
        if (platform::Light* l = ref.get()) l->intensity = on ? 5.0f : 0.0f;
}

platform::Sequence AnimateLight::Flicker() {
    for (;;) {
        // A burst has one to four short dark phases. Each one ends with Lit(true), so the lamp
        // stays lit during the pause of one to two seconds before the next burst.
        const int n = platform::Random::rangeIntInclusive(1, 4);
        for (int i = 0; i < n; ++i) {
            Lit(false);
            co_await platform::wait_seconds(platform::Random::range(0.02f, 0.1f));
            Lit(true);
            co_await platform::wait_seconds(platform::Random::range(0.03f, 0.05f));
        }
        co_await platform::wait_seconds(platform::Random::range(1.0f, 2.0f));
    }
}

void SimpleRotation::fields(platform::Fields& f) {
    Base::fields(f);
    f("desiredAxis", desiredAxis);
    f("visualSlowSpeed", visualSlowSpeed);
    f("framePerVisualRotation", framePerVisualRotation);
}

// The axis is picked once, so a later change of desiredAxis has no effect on the rotation.
void SimpleRotation::Start() {
    switch (desiredAxis) {
        case DesiredAxis::X:
            axis = {1.0f, 0.0f, 0.0f};
            break;
        case DesiredAxis::Y:
            axis = {0.0f, 1.0f, 0.0f};
            break;
        case DesiredAxis::Z:
            axis = {0.0f, 0.0f, 1.0f};
            break;
    }
}

void SimpleRotation::Update() {
    // No frames per turn: no per-frame term.
    const float perFrame = framePerVisualRotation != 0.0f ? 360.0f / framePerVisualRotation : 0.0f;
    // The first term is turns per second, the second a fixed step per frame. With visualSlowSpeed
    // 0.5 and framePerVisualRotation 60, the object turns 180 degrees per second plus 6 degrees
    // per frame, and the fixed step is applied whatever the frame time is.
    transform().rotate(axis, visualSlowSpeed * 360.0f * platform::Time::deltaTime() + perFrame);
}

void RotateSpeed::fields(platform::Fields& f) {
    Base::fields(f);
    f("speed", speed);
}

void RotateSpeed::Update() {
    angle += speed * platform::Time::deltaTime();
    // Taking off a full turn keeps the angle small without a visible jump: 365 becomes 5.
    if (angle >= 360.0f) angle -= 360.0f;
    // The rotation is set from the running angle, not added to, so the local x and y angles are
    // held at zero.
    transform().setLocalRotation(platform::euler(0.0f, 0.0f, angle));
}

void ScrollImage::fields(platform::Fields& f) {
    Base::fields(f);
    f("dir", dir);
    f("scrollSpeed", scrollSpeed);
    f("material", material);
}

void ScrollImage::Update() {
    offset -= platform::Time::deltaTime() * scrollSpeed;
    // Ten is a whole number of texture repeats, so on a repeating texture the return to 0 shifts
    // the picture only by the small overshoot. At scrollSpeed 0.5 this happens about every 20
    // seconds.
    if (offset < -10.0f) offset = 0.0f;
    platform::Material* m = material.get();
    // Without an assigned material, the one on this object's own renderer is scrolled; if there is
    // none either, only the offset advances.
    if (!m)
        if (auto* r = getComponent<platform::Renderer>()) m = r->material();
    if (!m) return;
    // A direction other than X or Y scrolls along both axes at once.
    const platform::Vector2 o = dir == Dir::X ? platform::Vector2(offset, 0.0f)
                              : dir == Dir::Y ? platform::Vector2(0.0f, offset)
                                              : platform::Vector2(offset, offset);
    m->setTextureOffset("_MainTex", o);
}

void Scale::fields(platform::Fields& f) {
    Base::fields(f);
    f("particleEmitters", particleEmitters);
    f("scale", scale);
}

std::vector<platform::Method> Scale::byName() { return {platform::method("UpdateScale", &Scale::UpdateScale)}; }

void Scale::UpdateScale() {
    // The originals are recorded at the first call only, so emitters added to the list afterwards
    // are not scaled. Calling with scale 2 and then 3 gives three times the original size, not
    // six.
    if (!recordedOnce) {
        recordedOnce = true;
        for (const auto& ref : particleEmitters)
            if (platform::ParticleEmitter* e = ref.get())
                recorded.push_back({ref, e->minSize, e->maxSize, e->worldVelocity, e->localVelocity, e->rndVelocity,
                                    e->transform().localScale()});
    }
    for (const Recorded& r : recorded) {
        platform::ParticleEmitter* e = r.emitter.get();
        // An emitter that has gone since the recording is skipped, and the others are still
        // scaled.
        if (!e) continue;
        e->minSize = r.minSize * scale;
        e->maxSize = r.maxSize * scale;
        e->worldVelocity = r.worldVelocity * scale;
        e->localVelocity = r.localVelocity * scale;
        e->rndVelocity = r.rndVelocity * scale;
        e->transform().setLocalScale(r.localScale * scale);
    }
}

}  // namespace game
