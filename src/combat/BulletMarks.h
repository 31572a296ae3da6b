#pragma once
// A rocket's mark, fitted onto the hit object's mesh.
#include "platform/Component.h"

namespace platform {
class GameObject;
}

namespace game {

class BulletMarks : public platform::Behaviour {
    PLATFORM_COMPONENT(BulletMarks, platform::Behaviour)
public:
    virtual void GenerateDecal(platform::GameObject* hitObject);
};

}  // namespace game
