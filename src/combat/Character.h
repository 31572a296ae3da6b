#pragma once
// The base of every fighting body (the player and the enemy kinds), on the character's root.
#include <string>

#include "combat/BulletDamage.h"
#include "platform/Component.h"
#include "platform/Transform.h"

namespace game {

class Character : public platform::Behaviour {
    PLATFORM_COMPONENT(Character, platform::Behaviour)
public:
    // --- editor data ---
    std::string name;  // display name, not the object's name
    float HP = 0.0f;
    float hpUIHeight = 12.5f;

    void fields(platform::Fields& f) override;

    // Overridable operations. The engine runs the most derived lifecycle step; a subclass that
    // overrides one chains to its base explicitly.
    virtual void Attack();
    virtual void Attacked(const BulletDamage& bd);
    virtual void Attacked(float damage, const std::string& name);
    void Awake() override;
    virtual void Clear();
    virtual void Dead();
    virtual void EndBulletTime();
    virtual void SetupAimations();
    void Start() override;
    virtual void StartBulletTime();
    // The per-frame step; the answer tells a chaining subclass whether to go on this frame.
    virtual bool UpdateStep();
    virtual void UpdateAnimation();

    // Runs the per-frame step (the engine ignores its answer).
    void Update() override;

    float GetCurHpRatio();
    bool IsDead();
    // The spine bone "Bip01/Bip01 Pelvis/Bip01 Spine/Bip01 Spine1", or none (logged).
    platform::Transform* GetSpine();

protected:
    float curHP = 0.0f;
    bool isDead = false;
    platform::Ref<platform::Transform> spine;
};

}  // namespace game
