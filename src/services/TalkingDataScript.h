/*
 * Holds one string that scene data can set under the key "productId"; the base class's fields are
 * bound before it.
 */
#pragma once
// Scene data only: no behaviour.
#include <string>

#include "platform/Component.h"
#include "platform/Fields.h"

namespace game {

class TalkingDataScript : public platform::Behaviour {
    PLATFORM_COMPONENT(TalkingDataScript, platform::Behaviour)
public:
    std::string productId;

    void fields(platform::Fields& f) override {
        Behaviour::fields(f);
        f("productId", productId);
    }
};

}  // namespace game
