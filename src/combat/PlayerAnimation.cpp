// The player's animation set-up and the per-frame choice of clips, firing and running sounds.
#include "combat/Player.h"

namespace game {

void Player::SetupAimations() {}
void Player::UpdateAnimation() {}

}  // namespace game
