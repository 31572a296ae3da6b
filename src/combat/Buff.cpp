#include "combat/Buff.h"

namespace game {

void Buff::ReduceDamage() {}
bool Buff::GetShield() { return false; }
void Buff::GetBloodBag() {}

}  // namespace game
