#include "services/QmGlobals.h"

namespace game {

// The store link is built with the platform helpers; nothing to open yet.
void QmGlobals::MoreGame() {}

}  // namespace game
