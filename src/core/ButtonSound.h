#pragma once
// The hover and click sounds of a menu button. Only the data the menu sound manager sets stands
// so far; playing the sounds comes with the menu buttons.
#include <string>

#include "platform/Component.h"
#include "platform/Fields.h"

namespace game {

class ButtonSound : public platform::Behaviour {
    PLATFORM_COMPONENT(ButtonSound, platform::Behaviour)
public:
    std::string hoverAudioName;
    float hoverAudioVolume = 1.0f;
    std::string clickAudioName;
    float clickAudioVolume = 1.0f;

    void fields(platform::Fields& f) override {
        Base::fields(f);
        f("hoverAudioName", hoverAudioName);
        f("hoverAudioVolume", hoverAudioVolume);
        f("clickAudioName", clickAudioName);
        f("clickAudioVolume", clickAudioVolume);
    }
};

}  // namespace game
