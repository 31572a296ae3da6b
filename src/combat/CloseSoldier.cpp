#include "combat/CloseSoldier.h"

namespace game {

void CloseSoldier::fields(platform::Fields& f) {
    Base::fields(f);
    f("attackAngle", attackAngle);
    f("attackRange", attackRange);
}

}  // namespace game
