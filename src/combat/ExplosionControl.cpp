/*
 * Runs explosions in two ways. The reusable kind shapes its spark lines once in Awake, puts its
 * pieces back at every enable and schedules its own shutdown, so activating the object again
 * replays it. Its trails and lines end themselves from their own Update, which is why they must be
 * switched on again each time. The sequencer is for one use: Start launches a coroutine that
 * spawns delayed copies of templates, works out how long the longest one needs and then destroys
 * the sequencer. The shockwave and the test cage stand apart from both.
 */
#include "combat/ExplosionControl.h"

#include <algorithm>
#include <cmath>

#include "platform/Fields.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "platform/World.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Particles.h"

namespace game {

void ExplosionControl::fields(platform::Fields& f) {
    Base::fields(f);
    f("trails", trails);
    f("emitter", emitter);
    f("lineRenderer", lineRenderer);
    f("lightDecal", lightDecal);
    f("autoDisableAfter", autoDisableAfter);
}

// These strings have to match the ones OnEnable passes to invoke and cancelInvoke.
std::vector<platform::Method> ExplosionControl::byName() {
    return {platform::method("DisableEmitter", &ExplosionControl::DisableEmitter),
            platform::method("DisableStuff", &ExplosionControl::DisableStuff)};
}

// The random widths and directions are picked once per object, so replays show the same lines.
void ExplosionControl::Awake() {
    for (const auto& ref : lineRenderer) {
        platform::LineRenderer* line = ref.get();
        if (!line) continue;
        const float width = platform::Random::range(0.25f, 0.5f);
        line->setWidth(width, width);
        // Mirroring a negative height keeps the length: a direction of (0.6, -0.8, 0) with r = 10
        // ends at (6, 8, 0).
        const platform::Vector3 u = platform::Random::unitVector();
        const float r = platform::Random::range(8.0f, 12.0f);
        // The count comes first, because the positions set below use indices 0 and 1.
        line->setVertexCount(2);
        line->setPosition(0, platform::Vector3(0.0f));
        // A spark line into the upper half-space.
        line->setPosition(1, platform::Vector3(u.x, std::fabs(u.y), u.z) * r);
    }
}

void ExplosionControl::OnEnable() {
    // A replay before the last one finished must not be cut short by its calls.
    cancelInvoke("DisableEmitter");
    cancelInvoke("DisableStuff");
    if (platform::GameObject* decal = lightDecal.get()) {
        decal->transform().setLocalScale(platform::Vector3(1.0f));
        decal->setActive(true);
    }
    for (const auto& ref : trails) {
        platform::GameObject* trail = ref.get();
        if (!trail) continue;
        // The trail flew away during the last run, so it has to return to its parent's origin
        // before it starts again.
        trail->transform().setLocalPosition(platform::Vector3(0.0f));
        trail->setActive(true);
        // ExplosionTrail disables itself when it lands; activating the object alone would leave it
        // hanging still.
        if (auto* t = trail->getComponent<ExplosionTrail>()) t->setEnabled(true);
    }
    for (const auto& ref : lineRenderer) {
        platform::LineRenderer* line = ref.get();
        if (!line) continue;
        line->transform().setLocalPosition(platform::Vector3(0.0f));
        // Needed on a replay, since an ExplosionLine on this object deactivates it after a few
        // frames.
        line->gameObject().setActive(true);
        line->setEnabled(true);
    }
    if (platform::ParticleEmitter* e = emitter.get()) {
        e->emit = true;
        e->setEnabled(true);
        e->gameObject().setActive(true);
        // Emission lasts for one longest particle lifetime. With a lifetime of 1.5 and
        // autoDisableAfter at 2, the emitter stops at 1.5 seconds and the whole object goes at 2.
        invoke("DisableEmitter", e->maxParticleLifetime());
    }
    invoke("DisableStuff", autoDisableAfter);
}

void ExplosionControl::DisableEmitter() {
    if (platform::ParticleEmitter* e = emitter.get()) {
        e->emit = false;
        e->setEnabled(false);
    }
}

// Takes the children down too, so OnEnable has to activate the pieces one by one.
void ExplosionControl::DisableStuff() { gameObject().setActiveRecursively(false); }

// --- trails and lines ----------------------------------------------------------------------

void ExplosionTrail::OnEnable() {
    const platform::Vector3 u = platform::Random::unitVector();
    // The upward part is fixed and only the sideways parts are random, so every trail climbs
    // equally high.
    direction = platform::Vector3(u.x, 1.25f, u.z);
}

// The upward part falls by 1 per second, so it reaches zero after 1.25 seconds, about 4.3 units
// above the start (5.5 × 1.25² / 2).
void ExplosionTrail::Update() {
    const float dt = platform::Time::deltaTime();
    platform::Transform& t = transform();
    t.setPosition(t.position() + direction * dt * 5.5f);
    direction.y -= dt;
    // Both conditions are needed: a trail that starts below -1 must be allowed to rise first.
    if (direction.y < 0.0f && t.position().y <= -1.0f) setEnabled(false);
}

void ExplosionLine::fields(platform::Fields& f) {
    Base::fields(f);
    f("frames", frames);
}

void ExplosionLine::OnEnable() { counter = 0; }

// With frames at 2, the first two updates leave the line on and the third switches it off.
// OnEnable zeroes the counter so that each showing gets the full count.
void ExplosionLine::Update() {
    if (++counter > frames) gameObject().setActive(false);
}

// --- sequencer -----------------------------------------------------------------------------

void ExplosionPart::fields(platform::Fields& f) {
    f("gameObject", gameObject);
    f("delay", delay);
    f("hqOnly", hqOnly);
    f("yOffset", yOffset);
}

void EffectSequencer::fields(platform::Fields& f) {
    Base::fields(f);
    f("ambientEmitters", ambientEmitters);
    f("explosionEmitters", explosionEmitters);
    f("smokeEmitters", smokeEmitters);
    f("miscSpecialEffects", miscSpecialEffects);
}

void EffectSequencer::Start() { startSequence(Run()); }

// Only a template with an emitter on itself can raise the time: a delay of 0.5 and a lifetime of 2
// give 2.5, unless maxTime is already larger. Passing the result on to the next list carries the
// maximum along.
float EffectSequencer::StartParts(const std::vector<ExplosionPart>& list, float maxTime) {
    for (const ExplosionPart& part : list) {
        platform::GameObject* tpl = part.gameObject.get();
        if (!tpl) continue;  // an empty entry adds nothing
        startSequence(InstantiateDelayed(part));
        if (auto* e = tpl->getComponent<platform::ParticleEmitter>())
            maxTime = std::max(maxTime, part.delay + e->maxParticleLifetime());
    }
    return maxTime;
}

platform::Sequence EffectSequencer::Run() {
    float maxTime = 0.0f;
    for (const auto* list : {&ambientEmitters, &explosionEmitters, &smokeEmitters}) maxTime = StartParts(*list, maxTime);
    if (auto* audio = getComponent<platform::AudioSource>())
        if (platform::AudioClip* clip = audio->clip.get()) maxTime = std::max(maxTime, clip->length());
    co_await platform::next_frame();
    maxTime = StartParts(miscSpecialEffects, maxTime);
    // The delayed parts read this object's transform when they spawn, so it has to outlive them;
    // the half second is a margin on top of the longest time.
    platform::destroy(&gameObject(), maxTime + 0.5f);
}

// Takes the part by value, because the coroutine goes on using it after the wait, when a reference
// might no longer be valid.
platform::Sequence EffectSequencer::InstantiateDelayed(ExplosionPart part) {
    co_await platform::wait_seconds(part.delay);
    // Read after the wait, so the part appears where the sequencer is by then. The offset goes
    // straight up, whatever the sequencer's rotation.
    const platform::Vector3 at = transform().position() + platform::Vector3(0.0f, 1.0f, 0.0f) * part.yOffset;
    platform::instantiate(part.gameObject, at, transform().rotation());
}

// --- shockwave and cage --------------------------------------------------------------------

void ElectricShockwave::fields(platform::Fields& f) {
    Base::fields(f);
    f("autoDisableAfter", autoDisableAfter);
}

void ElectricShockwave::OnEnable() { startSequence(DisableLater()); }

platform::Sequence ElectricShockwave::DisableLater() {
    co_await platform::wait_seconds(autoDisableAfter);
    gameObject().setActiveRecursively(false);
}

void ExplosionTestCage::fields(platform::Fields& f) {
    Base::fields(f);
    f("explPrefab", explPrefab);
}

// Nothing remembers an earlier visit, so each time the player enters another explosion is spawned,
// at the cage's position and not the player's.
void ExplosionTestCage::OnTriggerEnter(platform::Collider& other) {
    if (!other.gameObject().compareTag("Player") || !explPrefab) return;
    platform::instantiate(explPrefab, transform().position(), transform().rotation());
}

}  // namespace game
