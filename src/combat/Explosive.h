#pragma once
// An explosive prop that area and melee damage reach.
#include <vector>

#include "platform/Component.h"

namespace game {

class Explosive : public platform::Behaviour {
    PLATFORM_COMPONENT(Explosive, platform::Behaviour)
public:
    float HP = 0.0f;
    float exploRange = 2.0f;
    float exploDamage = 10.0f;

    void fields(platform::Fields& f) override;
    static std::vector<platform::Method> byName();

    virtual void Attacked(float damage);
    virtual void Reset();
};

}  // namespace game
