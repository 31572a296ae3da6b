#include "combat/Item.h"

#include "platform/World.h"

namespace game {

void Item::Clear() { platform::World::get().destroy(&gameObject()); }

}  // namespace game
