/*
 * Exposes the weapon and grenade templates as editable fields, with no behaviour of its own.
 */
#include "combat/WeaponManager.h"

#include "platform/Fields.h"

namespace game {

void WeaponManager::fields(platform::Fields& f) {
    Base::fields(f);
    f("weapons", weapons);
    f("grenade", grenade);
    f("grenadeInHand", grenadeInHand);
}

}  // namespace game
