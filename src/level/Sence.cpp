#include "level/Sence.h"

namespace game {

void Sence::Init() {}
void Sence::Stop() {}

}  // namespace game
