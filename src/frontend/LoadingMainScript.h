#pragma once
// The loading screen every scene hand-over passes through: it loads the scene the data store was
// asked to enter. The progress line, the running figure and the weapon carousel come later.
#include <string>

#include "platform/Component.h"

namespace game {

class LoadingMainScript : public platform::Behaviour {
    PLATFORM_COMPONENT(LoadingMainScript, platform::Behaviour)
public:
    std::string name;  // the target scene

    void Awake() override;
    void Start() override;
};

}  // namespace game
