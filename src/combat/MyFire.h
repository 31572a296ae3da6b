#pragma once
// The hold-to-fire button.
#include <vector>

#include "platform/Component.h"
#include "platform/Published.h"

namespace game {

class MyFire : public platform::Behaviour {
    PLATFORM_COMPONENT(MyFire, platform::Behaviour)
public:
    bool fire = false;  // held

    // The fire button of the loaded scene.
    static inline platform::Published<MyFire> instance;

    static std::vector<platform::Method> byName();

    void Awake() override;
    // A hidden button may never see its release, so hiding it lets go.
    void OnDisable() override;
    void OnDestroy() override;
    // The UI toolkit's press event.
    void OnPress(bool isPressed);
};

}  // namespace game
