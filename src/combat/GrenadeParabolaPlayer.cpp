/*
 * Chooses curve and speed by throw type and reports the landing as player area damage.
 */
#include "combat/GrenadeParabolaPlayer.h"

#include "level/MessageCenter.h"

namespace game {

void GrenadeParabolaPlayer::Init(int throwType, const platform::Vector3& dir, const platform::Vector3& pos) {
    orginDir = dir;
    orginPos = pos;
    c = pos.y;
    switch (throwType) {
        case 0:
            a = -0.05f, b = 1.5f, speed = 30.0f;
            break;
        case 1:
            // Flatter and longer than type 0: it peaks 6.25 above the throw at x = 25 and returns
            // to its height at x = 50.
            a = -0.01f, b = 0.5f, speed = 50.0f;
            break;
        case 2:
            // The curve of type 0 flown slower: x = 30 is reached after 1.2 seconds, not 1.
            a = -0.05f, b = 1.5f, speed = 25.0f;
            break;
        default:
            break;
    }
}

void GrenadeParabolaPlayer::Blast(const platform::Vector3& centre) {
    MessageCenter::Instance().PlayerGrenadeAttack(centre, exploRange, exploDamage, "");
}

}  // namespace game
