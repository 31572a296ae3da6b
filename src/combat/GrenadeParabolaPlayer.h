#pragma once
// The grenade the player throws, flying on a curve chosen by the throw type.
#include "platform/Component.h"
#include "platform/math.h"

namespace game {

class GrenadeParabolaPlayer : public platform::Behaviour {
    PLATFORM_COMPONENT(GrenadeParabolaPlayer, platform::Behaviour)
public:
    virtual void Init(int throwType, const platform::Vector3& dir, const platform::Vector3& pos);
};

}  // namespace game
