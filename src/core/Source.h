#pragma once
// The game's sound components: `Source` plays a clip loaded by name, `SoundSource` is a sound
// effect that obeys the sound switch, `MusicSource` background music that obeys the music switch.
// Callers play and stop only through `Play` and `Stop`.
#include <string>

#include "platform/Component.h"
#include "platform/audio/Asset.h"
#include "platform/audio/AudioSource.h"

namespace game {

class Source : public platform::Behaviour {
    PLATFORM_COMPONENT(Source, platform::Behaviour)
public:
    // --- editor data ---
    std::string clipName;  // "name": the clip is the resource "audio/" + clipName
    float volume = 1.0f;   // the player's volume, and the scale of one-shot plays
    bool playOnAwake = true;
    bool loop = false;

    platform::Ref<platform::Asset> obj;  // the loaded clip
    bool sourceLoaded = false;

    void fields(platform::Fields& f) override;

    // Overridable, in this order: play, before-first-frame, stop, per-frame.
    virtual void Play();
    void Start() override;
    virtual void Stop();
    void Update() override;

    // The player on this object, or none before the first frame has added it.
    platform::AudioSource* player() const;
    platform::AudioSource* playerOrWarn();

protected:
    // One lookup of the clip; answers whether it is loaded now.
    bool loadClip();

private:
    struct AssetSlot {  // carries the loaded clip through copies
        platform::Ref<platform::Asset> asset;
        void fields(platform::Fields&) {}
    };
    void objField(platform::Fields& f);
};

class SoundSource : public Source {
    PLATFORM_COMPONENT(SoundSource, Source)
public:
    void Start() override;
    void Update() override;
};

class MusicSource : public Source {
    PLATFORM_COMPONENT(MusicSource, Source)
public:
    bool played = false;

    void Start() override;
    void Update() override;
};

}  // namespace game
