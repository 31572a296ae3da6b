#include "combat/BulletTimeManager.h"

namespace game {

void BulletTimeManager::TriggerBulletTime() {}
void BulletTimeManager::EarnEnergy(float /*energy*/) {}
void BulletTimeManager::EndTriggerBulletTime() {}
void BulletTimeManager::SetCurAPRatio(float /*ratio*/) {}

}  // namespace game
