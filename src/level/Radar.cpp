#include "level/Radar.h"

namespace game {

void Radar::Init(platform::Transform* /*player*/) {}
void Radar::AddEnemyPoint(Enemy* /*emy*/) {}
void Radar::AddNoticePoint(platform::Transform* /*target*/) {}
void Radar::RemoveEnemyPoint(platform::Transform* /*target*/) {}
void Radar::Clear() {}

}  // namespace game
