#pragma once
// Mixes the engine's voices for the audio device: each voice follows an engine voice (same player,
// clip and kind, started at the same time), plays on from where the engine says it is and is
// dropped when the engine drops it. Pure arithmetic on float stereo samples.
#include <cstdint>
#include <memory>
#include <vector>

namespace app::window {

// Interleaved stereo frames at the device's rate.
struct MixClip {
    std::vector<float> samples;
    std::size_t frames() const { return samples.size() / 2; }
};

struct WantedVoice {
    std::uint64_t source = 0;  // the player's instance id
    bool oneShot = false;
    std::shared_ptr<const MixClip> clip;
    double position = 0.0;  // seconds into the clip, as the engine has it
    double started = 0.0;   // audio-clock seconds at which the voice began
    float gain = 1.0f;      // listener volume x player volume x one-shot scale; 0 when muted
    bool loop = false;
};

class Mixer {
public:
    explicit Mixer(int rate) : rate_(rate) {}

    // The voices sounding now; called once a frame.
    void update(const std::vector<WantedVoice>& wanted);
    // Adds the voices into `out` (frames x 2 floats, cleared first), clamped to [-1, 1].
    void mix(float* out, int frames);

    std::size_t voiceCount() const { return voices_.size(); }
    // Voices begun since the mixer was made.
    std::size_t started() const { return started_; }

private:
    struct Voice {
        WantedVoice want;
        double cursor = 0.0;  // frames into the clip
    };
    int rate_;
    std::vector<Voice> voices_;
    std::size_t started_ = 0;
};

}  // namespace app::window
