#include "level/TimeBomb.h"

namespace game {

void TimeBomb::Interrupt() {}
void TimeBomb::Stop() {}

}  // namespace game
