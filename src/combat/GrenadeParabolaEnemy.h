#pragma once
// The grenade an enemy throws: a fixed parabola along a flat direction.
#include "combat/GrenadeParabola.h"
#include "platform/math.h"

namespace game {

class GrenadeParabolaEnemy : public GrenadeParabola {
    PLATFORM_COMPONENT(GrenadeParabolaEnemy, GrenadeParabola)
public:
    virtual void Init(const platform::Vector3& dir, const platform::Vector3& pos);

protected:
    void Blast(const platform::Vector3& centre) override;
};

}  // namespace game
