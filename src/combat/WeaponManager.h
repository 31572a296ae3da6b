#pragma once
// The scene's weapon templates; a saved weapon number indexes `weapons`.
#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"

namespace game {

class WeaponManager : public platform::Behaviour {
    PLATFORM_COMPONENT(WeaponManager, platform::Behaviour)
public:
    // "MP9", "M-16", "Gatling", "DJ", "RGP", "AWP", "Gatlingmk2", "HandGun", "LaserGun", "RPG2"
    std::vector<platform::Ref<platform::GameObject>> weapons;
    platform::Ref<platform::GameObject> grenade;        // the thrown grenade
    platform::Ref<platform::GameObject> grenadeInHand;  // the grenade shown in the hand

    void fields(platform::Fields& f) override;
};

}  // namespace game
