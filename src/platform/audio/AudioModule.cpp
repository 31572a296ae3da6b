/*
 * Holds the list of audio players and a bounded log of what they play, and registers the audio
 * components, the clip name list and the backend with the platform. A player enters the list
 * through track; each onInput call then advances the listed players, which call back into record
 * when a voice ends. The reset hook empties both lists and restores the listener volume.
 */
#include <algorithm>
#include <filesystem>

#include "platform/Content.h"
#include "platform/Process.h"
#include "platform/Services.h"
#include "platform/World.h"
#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioSource.h"

namespace platform {

namespace {
ResetHook audioReset("audio", [] { AudioBackend::instance().reset(); });
constexpr std::size_t kMaxEvents = 4096;
}  // namespace

const char* toString(AudioEvent::Kind k) {
    switch (k) {
        case AudioEvent::Kind::Start: return "start";
        case AudioEvent::Kind::OneShot: return "one-shot";
        case AudioEvent::Kind::Stop: return "stop";
        case AudioEvent::Kind::End: return "end";
    }
    return "?";
}

AudioBackend& AudioBackend::instance() {
    static AudioBackend backend;
    return backend;
}

void AudioBackend::reset() {
    sources_.clear();
    events_.clear();
    listenerVolume = 1.0f;
}

void AudioBackend::track(AudioSource& s) {
    Ref<AudioSource> ref(s);
    if (std::find(sources_.begin(), sources_.end(), ref) == sources_.end()) sources_.push_back(ref);
}

void AudioBackend::record(const AudioSource& s, AudioEvent::Kind kind, const std::string& clip, float volume) {
    AudioEvent e;
    e.kind = kind;
    e.frame = World::get().frameCount();
    e.source = s.instanceId();
    e.object = s.gameObject().name();
    e.clip = clip;
    e.volume = volume;
    e.loop = s.loop;
    e.muted = s.mute;
    // Decided once, when the event is recorded: a later mute, volume change or new listener does
    // not alter it. The listener search comes last, so muted players skip it.
    e.heard = !s.mute && listenerVolume > 0.0f && AudioListener::current() != nullptr;
    events_.push_back(std::move(e));
    // One event goes in per call, so dropping one keeps the limit: the 4097th pushes out the
    // first.
    if (events_.size() > kMaxEvents) events_.pop_front();
}

std::vector<AudioEvent> AudioBackend::eventsOf(const AudioSource& source) const {
    std::vector<AudioEvent> out;
    for (const auto& e : events_)
        if (e.source == source.instanceId()) out.push_back(e);
    return out;
}

void AudioBackend::onInput() {
    std::erase_if(sources_, [](const Ref<AudioSource>& s) { return !s; });
    const double dt = World::get().unscaledDeltaTime();
    // Walks a copy, so a track call made while a player advances cannot invalidate the loop.
    for (const auto& ref : std::vector<Ref<AudioSource>>(sources_))
        if (AudioSource* s = ref.get()) s->advance(dt);
}

namespace {
// The clips of a content folder: every "audio/…/NAME.wav", named by its path under audio/ without
// the extension, as scene data names them.
std::optional<std::vector<std::string>> audioClips(const std::string& folder, const std::string& /*qualifier*/) {
    namespace fs = std::filesystem;
    std::vector<std::string> names;
    const fs::path dir = fs::path(folder) / "audio";
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) return names;
    // The error_code forms end the walk on a failure and keep the names found so far. A file
    // audio/ui/click.wav is listed as "ui/click".
    for (fs::recursive_directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file(ec) && it->path().extension() == ".wav")
            names.push_back(fs::relative(it->path(), dir, ec).replace_extension().generic_string());
    return names;
}
}  // namespace

void installAudio() {
    Content::addNameList(Fields::Named::Clip, audioClips);
    ComponentRegistry::add<AudioSource>();
    ComponentRegistry::add<AudioListener>();
    World::get().addSubsystem(&AudioBackend::instance());
}

}  // namespace platform
