#include "level/WaveManager.h"

namespace game {

int WaveManager::GetCurWaveNum() { return 0; }
void WaveManager::WaveEnd() {}
void WaveManager::Retry() {}

}  // namespace game
