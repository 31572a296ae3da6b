#pragma once
// The text effects and small UI helpers: registration of their component types.
#include "core/Pair.h"

namespace game {

// Registers the typewriters, TextAddDetailScript and UIRatio with the scene-data loader.
void registerTextComponents();

}  // namespace game
