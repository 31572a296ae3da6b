#pragma once
// The player's two timed pickup effects: the shield, during which he takes no damage, and the
// health-pack effect. Sits on the player's object; its effects follow him.
#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Sequence.h"

namespace game {

class Buff : public platform::Behaviour {
    PLATFORM_COMPONENT(Buff, platform::Behaviour)
public:
    // --- editor data ---
    platform::Ref<platform::GameObject> shieldPrefab;
    float shieldLastTime = 10.0f;
    platform::Ref<platform::GameObject> blood1Prefab;
    platform::Ref<platform::GameObject> blood2Prefab;
    float bloodLastTime = 3.0f;

    // --- state ---
    platform::Ref<platform::GameObject> blood1;
    platform::Ref<platform::GameObject> blood2;
    platform::Ref<platform::GameObject> shield;
    bool gerBloodBag = false;  // the health-pack effect runs
    bool getShield = false;
    float shieldTimer = 0.0f;

    void fields(platform::Fields& f) override;
    static std::vector<platform::Method> byName();

    virtual void ReduceDamage();
    // While true the player ignores all damage.
    virtual bool GetShield();
    virtual void GetBloodBag();

    void Start() override;
    void Update() override;

    platform::Sequence PlayBloodBagEffect();

private:
    platform::GameObject* Make(const platform::Ref<platform::GameObject>& tpl, const char* field);
    void Follow(const platform::Ref<platform::GameObject>& effect);

};

}  // namespace game
