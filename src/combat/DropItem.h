#pragma once
// What an enemy leaves at its death: one pickup chosen by weight, or a ring of coins.
#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/math.h"

namespace game {

class DropItem : public platform::Behaviour {
    PLATFORM_COMPONENT(DropItem, platform::Behaviour)
public:
    std::vector<platform::Ref<platform::GameObject>> items;
    std::vector<float> itemProbability;  // percent per item
    platform::Vector2 moneyNum{0.0f, 0.0f};  // least and most coins
    float radius = 5.0f;

    void fields(platform::Fields& f) override;
    void Drop();
};

}  // namespace game
