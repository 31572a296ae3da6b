#pragma once
// Audio players and the listener. A player has one main voice (`Play`) and any number of
// overlapping one-shot voices; headless, voices advance by the unscaled frame time and the backend
// records what starts, stops and ends.
#include <optional>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Fields.h"
#include "platform/audio/Asset.h"

namespace platform {

class AudioSource : public Behaviour {
    PLATFORM_COMPONENT(AudioSource, Behaviour)
public:
    Ref<AudioClip> clip;
    float volume = 1.0f;  // 0 to 1
    bool loop = false;    // read live by the main voice
    bool mute = false;    // silences every voice; they run on
    bool playOnAwake = true;

    // Scene data names the clip as a resource under "audio/" ("clip": "click").
    void fields(Fields& f) override;
    void Awake() override;
    void OnDisable() override;

    // Starts `clip` from its beginning (again, when it already plays).
    void Play();
    // Ends the main voice and every one-shot voice.
    void Stop();
    // An extra voice at volume × scale; later changes of clip, loop or Play leave it alone.
    void PlayOneShot(const Ref<AudioClip>& oneShot, float volumeScale = 1.0f);

    // The main voice or a one-shot voice still sounds.
    bool isPlaying() const;
    // Position of the main voice in seconds.
    float time() const;

    struct Voice {
        Ref<AudioClip> clip;
        double position = 0.0;
        float scale = 1.0f;
        bool oneShot = false;
    };
    // The voices sounding now: the main voice first.
    std::vector<Voice> voices() const;
    // Whether the player could be heard now: a listener, not muted, something sounding.
    bool audible() const;

    // Engine use: moves the voices on by `dt` seconds.
    void advance(double dt);

private:
    struct ClipSlot {  // carries a run-time clip through copies; never scene data
        Ref<AudioClip> clip;
        void fields(Fields&) {}
    };
    bool canPlay() const;

    std::string clipName_;
    std::optional<Voice> main_;
    std::vector<Voice> oneShots_;
};

class AudioListener : public Behaviour {
    PLATFORM_COMPONENT(AudioListener, Behaviour)
public:
    // The ear: the first enabled listener on an active object, or none (then nothing is heard).
    static AudioListener* current();
    // Process-wide master volume, 0 to 1.
    static float volume();
    static void setVolume(float v);
};

}  // namespace platform
