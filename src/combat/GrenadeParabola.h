#pragma once
// A grenade flying on a vertical parabola along a flat direction; it explodes on the first thing
// its path touches. The thrower's kind decides whose area damage it deals.
#include <cstdint>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/math.h"

namespace game {

class GrenadeParabola : public platform::Behaviour {
    PLATFORM_COMPONENT(GrenadeParabola, platform::Behaviour)
public:
    // --- editor data ---
    float exploRange = 2.0f;
    float exploDamage = 10.0f;
    float lifeTime = 5.0f;  // seconds of flight before a grenade that touched nothing is removed
    platform::Ref<platform::GameObject> explosionPrefab;

    // --- flight: height y = c + b*x + a*x^2 over the distance x along orginDir ---
    float a = -2.0f;
    float b = 3.0f;
    float c = 0.0f;
    platform::Vector3 lastPos{0.0f, 0.0f, 0.0f};
    std::uint32_t mask = 0;
    platform::Vector3 orginDir{0.0f, 0.0f, 0.0f};
    platform::Vector3 orginPos{0.0f, 0.0f, 0.0f};
    float speed = 10.0f;
    float x = 0.0f;

    void fields(platform::Fields& f) override;

    void Start() override;
    void Update() override;

protected:
    // The area damage of a landing, centred on the previous frame's position.
    virtual void Blast(const platform::Vector3& centre);

private:
    float flightTime = 0.0f;
};

}  // namespace game
