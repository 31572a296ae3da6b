/*
 * Fills one hit record; the name comes by value and is moved, which spares a second string copy.
 */
#include "combat/BulletDamage.h"

#include <utility>

namespace game {

BulletDamage::BulletDamage(std::string gunName_, const platform::Vector3& birthPoint_, float damage_,
                           const platform::Vector3& hitPoint_, bool headShoot_)
    : gunName(std::move(gunName_)), birthPoint(birthPoint_), damage(damage_), hitPoint(hitPoint_),
      headShoot(headShoot_) {}

}  // namespace game
