#pragma once
// A rocket's mark, fitted onto the hit object's mesh and registered with the mark manager.
#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/render/Texture.h"

namespace game {

class BulletMarks : public platform::Behaviour {
    PLATFORM_COMPONENT(BulletMarks, platform::Behaviour)
public:
    std::vector<platform::Ref<platform::Texture>> generic;

    void fields(platform::Fields& f) override;

    virtual void GenerateDecal(platform::GameObject* hitObject);

private:
};

// Removes its object half a second after it appears.
class ClearMark : public platform::Behaviour {
    PLATFORM_COMPONENT(ClearMark, platform::Behaviour)
public:
    static std::vector<platform::Method> byName();
    void Start() override;
    void Clear();
};

}  // namespace game
