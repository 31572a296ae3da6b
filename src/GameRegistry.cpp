// Registers every game component type with the scene-data loader.
namespace game {
void registerGameTypes() {}
}  // namespace game
