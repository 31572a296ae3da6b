/*
 * Sets up the one curve of an enemy's throw and reports its landing as enemy area damage.
 */
#include "combat/GrenadeParabolaEnemy.h"

#include "level/MessageCenter.h"

namespace game {

void GrenadeParabolaEnemy::Init(const platform::Vector3& dir, const platform::Vector3& pos) {
    orginDir = dir;
    orginPos = pos;
    c = pos.y;
    // Over a unit direction this peaks 11.25 above the throw at x = 15 and returns to its height
    // at x = 30, after one second.
    a = -0.05f;
    b = 1.5f;
    speed = 30.0f;
}

void GrenadeParabolaEnemy::Blast(const platform::Vector3& centre) {
    MessageCenter::Instance().EnemyGrenadeAttack(centre, exploRange, exploDamage);
}

}  // namespace game
