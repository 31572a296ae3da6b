#include "level/Level.h"

namespace game {

void Level::EnemyKilled(Enemy* /*emy*/) {}
void Level::LevelFailed() {}
void Level::MissionStart() {}
void Level::NextWave() {}
void Level::WaveEnd() {}
void Level::RemoveTimeBomb() {}
void Level::MyReset() {}
std::string Level::GetHint() { return ""; }

}  // namespace game
