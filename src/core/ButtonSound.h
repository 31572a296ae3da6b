#pragma once
// The hover and click sounds of a menu button, played once each on one audio player shared by
// every button sound of the scene and muted while the sound setting is 0. The clips load by name
// ("audio/" + name) until found; an empty name is never asked for.
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/audio/Asset.h"

namespace platform {
class AudioSource;
}

namespace game {

class ButtonSound : public platform::Behaviour {
    PLATFORM_COMPONENT(ButtonSound, platform::Behaviour)
public:
    std::string hoverAudioName;
    float hoverAudioVolume = 1.0f;
    std::string clickAudioName;
    float clickAudioVolume = 1.0f;

    // On the audio listener's object; reads as none once that object is gone.
    static platform::Ref<platform::AudioSource> buttonSource;
    platform::Ref<platform::Asset> clickObj;
    bool clickSourceLoaded = false;
    platform::Ref<platform::Asset> hoverObj;
    bool hoverSourceLoaded = false;

    void fields(platform::Fields& f) override;
    void Start() override;
    void Update() override;
    // Also called directly by the start menu's text labels.
    void OnHover(bool over);
    void OnPress(bool pressed);
    static std::vector<platform::Method> byName();

    void PlayHoverAudio();
    void PlayClickAudio();

private:
    static void makeSharedSource();
    void play(const platform::Ref<platform::Asset>& clip, float volume);
};

}  // namespace game
