#pragma once
// The grenade the player throws, flying on a curve chosen by the throw type.
#include "combat/GrenadeParabola.h"
#include "platform/math.h"

namespace game {

class GrenadeParabolaPlayer : public GrenadeParabola {
    PLATFORM_COMPONENT(GrenadeParabolaPlayer, GrenadeParabola)
public:
    // 0 standing, 1 running forward, 2 running backward; any other type keeps the defaults.
    virtual void Init(int throwType, const platform::Vector3& dir, const platform::Vector3& pos);

protected:
    void Blast(const platform::Vector3& centre) override;
};

}  // namespace game
