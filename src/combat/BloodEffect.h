#pragma once
// Hit and death effects of an enemy.
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/math.h"

namespace game {

class BloodEffect : public platform::Behaviour {
    PLATFORM_COMPONENT(BloodEffect, platform::Behaviour)
public:
    platform::Ref<platform::GameObject> hitEffect;
    platform::Ref<platform::GameObject> deadEffect;
    platform::Ref<platform::GameObject> bloodstain;

    void fields(platform::Fields& f) override;
    void Spawn(const platform::Vector3& pos);
    void Dead(const platform::Vector3& pos);

private:
    // Instantiates a template, or logs once that the field is unset.
    void spawn(const platform::Ref<platform::GameObject>& tpl, const char* field, const platform::Vector3& pos,
               const platform::Quaternion& rot);
};

}  // namespace game
