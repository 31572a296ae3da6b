#pragma once
// Registers every game component type with the scene-data loader (idempotent).

namespace game {

void registerCoreTypes();
void registerLevelTypes();
void registerCombatTypes();
void registerFrontendTypes();
void registerServicesTypes();

void registerGameTypes();

}  // namespace game
