#pragma once
// Plays the typing sound from an asset bundle held in a text asset.
#include <string>

#include "platform/Component.h"
#include "platform/audio/AssetCollection.h"
#include "platform/audio/AudioSource.h"

namespace game {

class LoadBundleSound : public platform::Behaviour {
    PLATFORM_COMPONENT(LoadBundleSound, platform::Behaviour)
public:
    // --- editor data ---
    std::string textAsset;  // resource path of the text asset holding the bundle's bytes
    platform::Ref<platform::AudioSource> m_AudioSource;

    platform::Ref<platform::AssetCollection> bundle;  // the loaded bundle

    void fields(platform::Fields& f) override;
    void Start() override;
};

}  // namespace game
