#pragma once
// A grenade that explodes where it lies after its time (template data only; no code creates it).
#include "platform/Component.h"
#include "platform/GameObject.h"

namespace game {

class Grenade : public platform::Behaviour {
    PLATFORM_COMPONENT(Grenade, platform::Behaviour)
public:
    float exploRange = 2.0f;
    float exploDamage = 10.0f;
    float lifeTime = 5.0f;
    platform::Ref<platform::GameObject> explosionPrefab;
    float timer = 0.0f;

    void fields(platform::Fields& f) override;
    void Update() override;

private:
    bool exploded = false;
};

}  // namespace game
