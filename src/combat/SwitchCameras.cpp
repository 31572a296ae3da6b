#include "combat/SwitchCameras.h"

namespace game {

void SwitchCameras::fields(platform::Fields& f) {
    Base::fields(f);
    f("cameras", cameras);
}

void SwitchCameras::SwitchToCamera(int /*index*/) {}

}  // namespace game
