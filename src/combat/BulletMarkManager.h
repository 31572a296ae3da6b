#pragma once
// The registry of rockets' marks in the scene: at most `maxMarks` of them, a new mark removes one
// it covers, and each new mark floats a little above the marks it overlaps.
#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Published.h"

namespace game {

class BulletMarkManager : public platform::Behaviour {
    PLATFORM_COMPONENT(BulletMarkManager, platform::Behaviour)
public:
    int maxMarks = 10;
    std::vector<platform::Ref<platform::GameObject>> marks;
    std::vector<float> pushDistances;  // index for index with `marks`

    void fields(platform::Fields& f) override;

    // Registers a new mark and answers its push distance off the surface; makes the manager
    // "BulletMarkManager" when the scene has none.
    static float Add(platform::GameObject* go);
    // Removes every registered mark.
    static void ClearMarks();

    void Start() override;
    void OnDestroy() override;

    static BulletMarkManager* Instance() { return instance.get(); }

private:
    void RemoveAt(std::size_t i);

    static inline platform::Published<BulletMarkManager> instance;
};

}  // namespace game
