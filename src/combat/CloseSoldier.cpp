#include "combat/CloseSoldier.h"

#include "combat/SoundController.h"
#include "level/MessageCenter.h"
#include "platform/Fields.h"

namespace game {

std::vector<platform::Method> CloseSoldier::byName() { return {platform::method("Attack", &CloseSoldier::Attack)}; }

void CloseSoldier::fields(platform::Fields& f) {
    Base::fields(f);
    f("attackAngle", attackAngle);
    f("attackRange", attackRange);
}

bool CloseSoldier::UpdateStep() { return ChaseOrStrikeStep(); }

void CloseSoldier::Attack() {
    // The hub decides from attackRange and attackAngle whether the player is hit.
    MessageCenter::Instance().EnemyMeleeAttack(this);
    if (SoundController* sound = Sound()) sound->Attack();
}

}  // namespace game
