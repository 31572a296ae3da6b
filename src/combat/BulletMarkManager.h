#pragma once
// The registry of bullet marks left in the scene.
namespace game {

class BulletMarkManager {
public:
    // Removes every registered mark.
    static void ClearMarks();
};

}  // namespace game
