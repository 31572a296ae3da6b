/*
 * Plays the world's audio sources through an SDL device, with two threads meeting at the mixer.
 * Once a frame, the game's thread lists the voices that should sound and hands the list to the
 * mixer, while SDL's audio thread pulls mixed samples from it through the callback. Clips are
 * loaded on first use, converted to the device's format and kept by name. If no device opens, its
 * id stays 0 and frame returns at once.
 */
#include "Audio.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <map>
#include <mutex>
#include <set>
#include <vector>

#include <SDL.h>

#include "Mixer.h"
#include "platform/Content.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/World.h"
#include "platform/audio/AudioSource.h"

namespace app::window {

namespace {
constexpr int kRate = 48000;
}

// The mutex guards the mixer alone, the one member the audio thread touches; clock, clips and
// heard are used without it. SDL holds a raw pointer to this object, so its address must not
// change while the device is open.
struct Audio::Impl {
    SDL_AudioDeviceID device = 0;
    std::mutex mutex;
    Mixer mixer{kRate};
    double clock = 0.0;
    std::map<std::string, std::shared_ptr<const MixClip>> clips;
    std::set<std::string> heard;

    // Runs on SDL's audio thread. A stereo frame is two floats, 8 bytes, so a request for 8192
    // bytes mixes 1024 frames.
    static void callback(void* self, Uint8* stream, int bytes) {
        auto* impl = static_cast<Impl*>(self);
        std::lock_guard lock(impl->mutex);
        impl->mixer.mix(reinterpret_cast<float*>(stream), bytes / static_cast<int>(2 * sizeof(float)));
    }

    // The clip's samples at the device's format; an empty clip when its file cannot be read.
    std::shared_ptr<const MixClip> clip(const std::string& name) {
        // Failed loads are stored too, as empty clips, so a missing file is tried once and not
        // every frame.
        if (auto it = clips.find(name); it != clips.end()) return it->second;
        auto out = std::make_shared<MixClip>();
        const platform::Content* content = platform::World::get().content();
        const auto path = std::filesystem::path(content ? content->folder() : ".") / "audio" / (name + ".wav");
        SDL_AudioSpec spec;
        Uint8* data = nullptr;
        Uint32 length = 0;
        if (SDL_LoadWAV(path.string().c_str(), &spec, &data, &length)) {
            SDL_AudioCVT cvt;
            if (SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_F32SYS, 2, kRate) >= 0) {
                // SDL converts in place, so the buffer needs room for the largest stage: a mono
                // 16-bit sample of 2 bytes ends as a stereo float pair of 8.
                std::vector<Uint8> buffer(static_cast<std::size_t>(length) * static_cast<std::size_t>(std::max(cvt.len_mult, 1)));
                std::memcpy(buffer.data(), data, length);
                cvt.buf = buffer.data();
                cvt.len = static_cast<int>(length);
                if (cvt.needed ? SDL_ConvertAudio(&cvt) == 0 : true) {
                    // len_cvt is set only by a conversion; data already in the device's format
                    // keeps its loaded length.
                    const int converted = cvt.needed ? cvt.len_cvt : static_cast<int>(length);
                    const auto* f = reinterpret_cast<const float*>(buffer.data());
                    out->samples.assign(f, f + converted / static_cast<int>(sizeof(float)));
                }
            }
            SDL_FreeWAV(data);
        } else {
            platform::Log::once("window.clip:" + name, platform::LogLevel::Warning,
                                "Clip \"" + name + "\" has no sound file to play (" + path.string() + ")");
        }
        return clips[name] = out;
    }
};

Audio::Audio() : impl_(std::make_unique<Impl>()) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        platform::Log::once("window.audio", platform::LogLevel::Warning,
                            std::string("No audio device (") + SDL_GetError() + "); the game runs silent");
        return;
    }
    SDL_AudioSpec want{};
    want.freq = kRate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = &Impl::callback;
    want.userdata = impl_.get();
    SDL_AudioSpec have{};
    // The 0 for allowed changes makes SDL convert to the hardware's format itself, so the callback
    // gets exactly what was asked for and `have` needs no check.
    impl_->device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (!impl_->device) {
        platform::Log::once("window.audio", platform::LogLevel::Warning,
                            std::string("No audio device (") + SDL_GetError() + "); the game runs silent");
        // Balances the init here, because the destructor quits the subsystem only when a device
        // was opened.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    // SDL opens devices paused; callbacks start with this call.
    SDL_PauseAudioDevice(impl_->device, 0);
}

Audio::~Audio() {
    if (impl_->device) {
        // Closing ends the callbacks before impl_, which they point to, is destroyed.
        SDL_CloseAudioDevice(impl_->device);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

bool Audio::hasDevice() const { return impl_->device != 0; }

std::string Audio::summary() const {
    if (!impl_->device) return "none: the game ran silent";
    std::size_t started = 0;
    {
        std::lock_guard lock(impl_->mutex);
        started = impl_->mixer.started();
    }
    const char* driver = SDL_GetCurrentAudioDriver();
    std::string out = std::to_string(started) + (started == 1 ? " voice" : " voices") + " through SDL's \"" +
                      (driver ? driver : "?") + "\" driver";
    std::string clips;
    for (const auto& name : impl_->heard) clips += (clips.empty() ? "" : ", ") + name;
    if (!clips.empty()) out += " (" + clips + ")";
    return out;
}

void Audio::frame(double dt) {
    if (!impl_->device) return;
    impl_->clock += dt;
    using platform::AudioListener;
    const float listener = AudioListener::current() ? AudioListener::volume() : 0.0f;
    std::vector<WantedVoice> wanted;
    for (platform::AudioSource* s : platform::World::get().findAll<platform::AudioSource>()) {
        if (!s->isActiveAndEnabled()) continue;
        for (const auto& v : s->voices()) {
            const platform::AudioClip* c = v.clip.get();
            if (!c) continue;
            WantedVoice w;
            w.source = s->instanceId();
            w.oneShot = v.oneShot;
            w.clip = impl_->clip(c->name());
            impl_->heard.insert(c->name());
            w.position = v.position;
            // The start time on this object's clock: at clock 10.0 a voice 1.5 s in began at 8.5.
            // While position and clock advance together, the value stays the same from frame to
            // frame.
            w.started = impl_->clock - v.position;
            // A muted source, or a world with no listener, still lists its voices, at gain 0.
            w.gain = s->mute ? 0.0f : listener * s->volume * v.scale;
            w.loop = !v.oneShot && s->loop;
            wanted.push_back(std::move(w));
        }
    }
    // Locked only after the clips are loaded, so reading a file never holds up the audio thread.
    std::lock_guard lock(impl_->mutex);
    impl_->mixer.update(wanted);
}

}  // namespace app::window
