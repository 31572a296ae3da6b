/*
 * Shows one camera object by deactivating the whole list and then activating the chosen entry.
 */
#include "combat/SwitchCameras.h"

#include "platform/Fields.h"

namespace game {

void SwitchCameras::fields(platform::Fields& f) {
    Base::fields(f);
    f("cameras", cameras);
}

void SwitchCameras::SwitchToCamera(int index) {
    // Checked before anything is switched off, so a bad index leaves the present camera active.
    if (index < 0 || index >= static_cast<int>(cameras.size())) return;
    for (const auto& c : cameras)
        if (platform::GameObject* o = c.get()) o->setActive(false);
    if (platform::GameObject* chosen = cameras[static_cast<std::size_t>(index)].get()) chosen->setActive(true);
}

}  // namespace game
