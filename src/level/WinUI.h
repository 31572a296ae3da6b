#pragma once
// The win screen under the HUD root.
#include "platform/Component.h"

namespace game {

class WinUI : public platform::Behaviour {
    PLATFORM_COMPONENT(WinUI, platform::Behaviour)
public:
    // True while the win screen's results are shown; the camera draws no crosshair then.
    static bool isWinUI;
};

}  // namespace game
