#pragma once
// Activates one camera object of a list.
#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"

namespace game {

class SwitchCameras : public platform::Behaviour {
    PLATFORM_COMPONENT(SwitchCameras, platform::Behaviour)
public:
    std::vector<platform::Ref<platform::GameObject>> cameras;

    void fields(platform::Fields& f) override;

    void SwitchToCamera(int index);
};

}  // namespace game
