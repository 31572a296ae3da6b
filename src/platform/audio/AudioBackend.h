#pragma once
// The headless audio backend: advances every player once per frame by the unscaled frame time (the
// time scale does not pause audio) and records what is played, for tests and the host's log.
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "platform/Object.h"
#include "platform/World.h"

namespace platform {

class AudioSource;

struct AudioEvent {
    enum class Kind { Start, OneShot, Stop, End };
    Kind kind = Kind::Start;
    std::uint64_t frame = 0;
    std::uint64_t source = 0;  // the player's instance id
    std::string object;        // the player's object name
    std::string clip;
    float volume = 0.0f;  // the player's volume; × the scale for one-shots
    bool loop = false;
    bool muted = false;
    bool heard = false;  // a listener was there, its volume above 0, and the player not muted
};

const char* toString(AudioEvent::Kind k);

class AudioBackend : public Subsystem {
public:
    static AudioBackend& instance();

    // Every event since the last clear (the oldest are dropped past a few thousand).
    const std::deque<AudioEvent>& events() const { return events_; }
    std::vector<AudioEvent> eventsOf(const AudioSource& source) const;
    void clear() { events_.clear(); }

    // Engine use.
    void track(AudioSource& s);
    void record(const AudioSource& s, AudioEvent::Kind kind, const std::string& clip, float volume);
    void onInput() override;
    void reset();

    float listenerVolume = 1.0f;

private:
    std::vector<Ref<AudioSource>> sources_;
    std::deque<AudioEvent> events_;
};

}  // namespace platform
