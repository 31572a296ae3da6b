#pragma once
// The grenade an enemy throws: a fixed parabola along a flat direction.
#include "platform/Component.h"
#include "platform/math.h"

namespace game {

class GrenadeParabolaEnemy : public platform::Behaviour {
    PLATFORM_COMPONENT(GrenadeParabolaEnemy, platform::Behaviour)
public:
    virtual void Init(const platform::Vector3& dir, const platform::Vector3& pos);

    // Height curve y = c + b*x + a*x^2 over the distance x along orginDir.
    float a = -2.0f;
    float b = 3.0f;
    float c = 0.0f;
    float speed = 10.0f;
    platform::Vector3 orginDir{0.0f, 0.0f, 0.0f};
    platform::Vector3 orginPos{0.0f, 0.0f, 0.0f};
};

}  // namespace game
