#pragma once
// The radar on the object "Radar": enemy dots and objective markers.
#include "platform/Component.h"

namespace platform {
class Transform;
}

namespace game {

class Enemy;

class Radar : public platform::Behaviour {
    PLATFORM_COMPONENT(Radar, platform::Behaviour)
public:
    virtual void Init(platform::Transform* player);
    virtual void AddEnemyPoint(Enemy* emy);
    virtual void AddNoticePoint(platform::Transform* target);
    virtual void RemoveEnemyPoint(platform::Transform* target);
    virtual void Clear();
};

}  // namespace game
