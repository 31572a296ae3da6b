/*
 * Simulates playback for one player: voices are only positions that advance moves forward and
 * compares with the clip length. Awake registers the player with the backend and resolves its clip
 * name, Play and PlayOneShot create voices, and Stop, OnDisable or reaching the end removes them.
 * Each of these changes to the voices is reported to the backend's log. Whether anything can be
 * heard also depends on the listener, which is searched for on demand.
 */
#include "platform/audio/AudioSource.h"

#include <cmath>

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/World.h"
#include "platform/audio/AudioBackend.h"
#include "platform/audio/Resources.h"

namespace platform {

using Kind = AudioEvent::Kind;

void AudioSource::fields(Fields& f) {
    Base::fields(f);
    f("clip", clipName_);
    f("volume", volume);
    f("loop", loop);
    f("mute", mute);
    f("playOnAwake", playOnAwake);
    // Checked only on load, and an empty name is allowed: it means no clip is named.
    if (f.mode() == Fields::Mode::Load && !clipName_.empty() && !Resources::isValidPath("audio/" + clipName_))
        f.fail("clip \"" + clipName_ + "\" is not a relative resource name under audio/");
    f.mustName("clip", clipName_, Fields::Named::Clip);
    // A clip set at run time may have no name to find it by, so copies pass the reference itself.
    // The slot starts with the current clip, so if f leaves it alone the assignment back changes
    // nothing.
    if (f.mode() == Fields::Mode::CloneRead || f.mode() == Fields::Mode::CloneWrite) {
        ClipSlot slot{clip};
        f("clipAsset", slot);
        clip = slot.clip;
    }
}

void AudioSource::Awake() {
    AudioBackend::instance().track(*this);
    // A clip that is already set wins over the name.
    if (!clip && !clipName_.empty()) clip = Resources::loadAudioClip("audio/" + clipName_);
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() {
    if (main_ || !oneShots_.empty()) {
        // One Stop event covers all voices, with an empty name when only one-shots were sounding.
        // It is recorded before the reset because the name is read from the main voice.
        AudioBackend::instance().record(*this, Kind::Stop, main_ && main_->clip ? main_->clip->name() : "", volume);
        main_.reset();
        oneShots_.clear();
    }
}

bool AudioSource::canPlay() const {
    if (alive() && enabled() && gameObject().activeInHierarchy() && !gameObject().isDying()) return true;
    Log::once("audio.inactive:" + gameObject().name(), LogLevel::Warning,
              "Audio player on \"" + gameObject().name() + "\" cannot play while disabled or inactive");
    return false;
}

void AudioSource::Play() {
    if (!clip || !canPlay()) return;
    // Replacing the voice restarts it at 0. A voice cut off this way gets no Stop event, and
    // one-shots run on.
    main_ = Voice{clip, 0.0, 1.0f, false};
    AudioBackend::instance().record(*this, Kind::Start, clip->name(), volume);
}

void AudioSource::Stop() {
    const bool sounding = main_ || !oneShots_.empty();
    // Both facts are taken before the voices are cleared, as they cannot be read afterwards.
    // Stopping a silent player records nothing.
    const std::string name = main_ && main_->clip ? main_->clip->name() : "";
    main_.reset();
    oneShots_.clear();
    if (sounding) AudioBackend::instance().record(*this, Kind::Stop, name, volume);
}

void AudioSource::PlayOneShot(const Ref<AudioClip>& oneShot, float volumeScale) {
    if (!oneShot) {
        Log::once("audio.noOneShot:" + gameObject().name(), LogLevel::Warning,
                  "Audio player on \"" + gameObject().name() + "\" was given no clip for a one-shot");
        return;
    }
    if (!canPlay()) return;
    oneShots_.push_back(Voice{oneShot, 0.0, volumeScale, true});
    // The event carries the product: volume 0.5 with scale 0.8 is logged as 0.4.
    AudioBackend::instance().record(*this, Kind::OneShot, oneShot->name(), volume * volumeScale);
}

bool AudioSource::isPlaying() const { return main_.has_value() || !oneShots_.empty(); }

float AudioSource::time() const { return main_ ? static_cast<float>(main_->position) : 0.0f; }

std::vector<AudioSource::Voice> AudioSource::voices() const {
    std::vector<Voice> out;
    if (main_) out.push_back(*main_);
    out.insert(out.end(), oneShots_.begin(), oneShots_.end());
    return out;
}

bool AudioSource::audible() const {
    return isPlaying() && !mute && AudioListener::volume() > 0.0f && AudioListener::current() != nullptr;
}

void AudioSource::advance(double dt) {
    const double step = dt;
    auto& backend = AudioBackend::instance();
    if (main_) {
        Voice& v = *main_;
        // If the clip is gone, the voice ends with an empty name, since there is no length to
        // compare with.
        if (!v.clip) {
            main_.reset();
            backend.record(*this, Kind::End, "", volume);
        } else {
            v.position += step;
            const double len = v.clip->length();
            if (v.position >= len) {
                // The overshoot is kept so that loops do not drift: at 2.5 s in a 2 s clip the
                // position becomes 0.5. The length test keeps a zero divisor away from fmod.
                if (loop && len > 0.0) {
                    v.position = std::fmod(v.position, len);
                } else if (!loop) {
                    // v refers into main_, so the name must be copied before the reset destroys
                    // it.
                    const std::string name = v.clip->name();
                    main_.reset();
                    backend.record(*this, Kind::End, name, volume);
                }
            }
        }
    }
    for (auto it = oneShots_.begin(); it != oneShots_.end();) {
        it->position += step;
        if (!it->clip || it->position >= it->clip->length()) {
            const std::string name = it->clip ? it->clip->name() : "";
            // Name and volume are copied before the erase invalidates the entry. The player's
            // volume is read now, so an End event can differ from its OneShot event.
            const float v = volume * it->scale;
            it = oneShots_.erase(it);
            backend.record(*this, Kind::End, name, v);
        } else {
            ++it;
        }
    }
}

// --- listener -----------------------------------------------------------------------

AudioListener* AudioListener::current() {
    AudioListener* found = nullptr;
    // Nothing is cached, so enabling or removing a listener shows at the next call, at the price
    // of a walk over the objects.
    World::get().forEachLookupObject([&](GameObject& o) {
        for (AudioListener* l : o.getComponents<AudioListener>())
            if (l->enabled()) {
                found = l;
                return false;
            }
        return true;
    });
    return found;
}

float AudioListener::volume() { return AudioBackend::instance().listenerVolume; }

void AudioListener::setVolume(float v) { AudioBackend::instance().listenerVolume = v; }

}  // namespace platform
