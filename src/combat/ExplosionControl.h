#pragma once
// Explosions and the sequencer that spawns an effect's parts: spark lines, flying trails, a
// light decal and an emitter, replayed at every enable; timed parts; a shockwave; a test cage.
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Sequence.h"
#include "platform/math.h"

namespace platform {
class LineRenderer;
class ParticleEmitter;
}  // namespace platform

namespace game {

class ExplosionControl : public platform::Behaviour {
    PLATFORM_COMPONENT(ExplosionControl, platform::Behaviour)
public:
    std::vector<platform::Ref<platform::GameObject>> trails;
    platform::Ref<platform::ParticleEmitter> emitter;
    std::vector<platform::Ref<platform::LineRenderer>> lineRenderer;
    platform::Ref<platform::GameObject> lightDecal;
    float autoDisableAfter = 2.0f;

    void fields(platform::Fields& f) override;
    static std::vector<platform::Method> byName();

    void Awake() override;
    void OnEnable() override;

    void DisableEmitter();
    void DisableStuff();
};

class ExplosionTrail : public platform::Behaviour {
    PLATFORM_COMPONENT(ExplosionTrail, platform::Behaviour)
public:
    platform::Vector3 direction{0.0f, 0.0f, 0.0f};

    void OnEnable() override;
    void Update() override;
};

class ExplosionLine : public platform::Behaviour {
    PLATFORM_COMPONENT(ExplosionLine, platform::Behaviour)
public:
    int frames = 2;  // frames a line shows

    void fields(platform::Fields& f) override;
    void OnEnable() override;
    void Update() override;

private:
    int counter = 0;
};

// One entry of a sequencer list.
struct ExplosionPart {
    platform::Ref<platform::GameObject> gameObject;  // the part's template
    float delay = 0.0f;
    bool hqOnly = false;  // not read
    float yOffset = 0.0f;
    void fields(platform::Fields& f);
};

class EffectSequencer : public platform::Behaviour {
    PLATFORM_COMPONENT(EffectSequencer, platform::Behaviour)
public:
    std::vector<ExplosionPart> ambientEmitters;
    std::vector<ExplosionPart> explosionEmitters;
    std::vector<ExplosionPart> smokeEmitters;
    std::vector<ExplosionPart> miscSpecialEffects;

    void fields(platform::Fields& f) override;
    void Start() override;

private:
    platform::Sequence Run();
    platform::Sequence InstantiateDelayed(ExplosionPart part);
    // Starts every part of `list` and answers the longest of their delays plus emitter lifetimes.
    float StartParts(const std::vector<ExplosionPart>& list, float maxTime);
};

class ElectricShockwave : public platform::Behaviour {
    PLATFORM_COMPONENT(ElectricShockwave, platform::Behaviour)
public:
    float autoDisableAfter = 2.0f;

    void fields(platform::Fields& f) override;
    void OnEnable() override;

private:
    platform::Sequence DisableLater();
};

// A demonstration: the player walking into its trigger sets off its explosion.
class ExplosionTestCage : public platform::Behaviour {
    PLATFORM_COMPONENT(ExplosionTestCage, platform::Behaviour)
public:
    platform::Ref<platform::GameObject> explPrefab;

    void fields(platform::Fields& f) override;
    void OnTriggerEnter(platform::Collider& other) override;
};

}  // namespace game
