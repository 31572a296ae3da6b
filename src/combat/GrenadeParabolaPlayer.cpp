#include "combat/GrenadeParabolaPlayer.h"

namespace game {

void GrenadeParabolaPlayer::Init(int /*throwType*/, const platform::Vector3& /*dir*/, const platform::Vector3& /*pos*/) {}

}  // namespace game
