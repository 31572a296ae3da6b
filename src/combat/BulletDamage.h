#pragma once
// The record of one bullet hit, handed to the hit character.
#include <string>

#include "platform/math.h"

namespace game {

class BulletDamage {
public:
    BulletDamage() = default;
    BulletDamage(std::string gunName, const platform::Vector3& birthPoint, float damage,
                 const platform::Vector3& hitPoint, bool headShoot);

    std::string gunName;  // the firing weapon object's name, e.g. "HandGun(Clone)"
    platform::Vector3 birthPoint{0.0f, 0.0f, 0.0f};
    float damage = 0.0f;  // already doubled for a head hit
    platform::Vector3 hitPoint{0.0f, 0.0f, 0.0f};
    bool headShoot = false;
};

}  // namespace game
