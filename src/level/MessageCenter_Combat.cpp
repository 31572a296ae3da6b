// The hub's combat resolution: melee and area damage, kill and head-shot fan-outs, money,
// the player's commands and pickups, and the time-bomb relay.
#include "core/UIDatabaseScript.h"
#include "level/MessageCenter.h"

namespace game {

void MessageCenter::PlayerMeleeAttack(float /*range*/, float /*angle*/, float /*damage*/) {}
void MessageCenter::PlayerGrenadeAttack(const platform::Vector3& /*pos*/, float /*range*/, float /*damage*/,
                                        const std::string& /*name*/) {}
void MessageCenter::EnemyGrenadeAttack(const platform::Vector3& /*pos*/, float /*range*/, float /*damage*/) {}
void MessageCenter::EnemyMeleeAttack(Enemy* /*emy*/) {}
void MessageCenter::EnemyBlew(Enemy* /*emy*/) {}
void MessageCenter::EnemyDeath(Enemy* /*emy*/) {}
void MessageCenter::HeadShoot() {}

// Outside a level (no HUD, no attempt) the money still reaches the purse.
void MessageCenter::EarnMoney(float num, bool /*showInUI*/, bool /*dataCollect*/) { UIDatabaseScript::EarnMoney(num); }

void MessageCenter::ChangeBullet() {}
void MessageCenter::SwitchWeapon() {}
void MessageCenter::ThrowGrenade() {}
void MessageCenter::UpdateGrenade() {}
void MessageCenter::GetHPBag() {}
void MessageCenter::GetShield() {}
void MessageCenter::SetPlayerHPRatio(float /*ratio*/) {}
void MessageCenter::UpdateRemoveBombProgress(float /*ratio*/, TimeBomb* /*timeBomb*/) {}
void MessageCenter::InterruptRemoveTimeBomb() {}
void MessageCenter::StopRemoveTimeBomb() {}
void MessageCenter::RemoveTimeBomb() {}

}  // namespace game
