/*
 * Finds a clip by name and plays it through an audio player on the same object. Start adds the
 * player if there is none, and Update repeats the lookup each frame until it succeeds; without a
 * clip, Play and Stop do nothing. The two subclasses also copy their switch into the player's mute
 * every frame.
 */
#include "core/Source.h"

#include "core/AssetBundleManager.h"
#include "core/UIDatabaseScript.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/LogOnce.h"
#include "platform/audio/Resources.h"

namespace game {

using platform::AudioClip;
using platform::AudioSource;
using platform::Log;
using platform::LogLevel;

void Source::fields(platform::Fields& f) {
    Base::fields(f);
    f("name", clipName);
    f.mustName("name", clipName, platform::Fields::Named::Clip);
    f("volume", volume);
    f("playOnAwake", playOnAwake);
    f("loop", loop);
    objField(f);
    f("sourceLoaded", sourceLoaded);
}

// Clones pass the reference itself, so a clip taken from a bundle survives without a lookup; scene
// data holds only a name.
void Source::objField(platform::Fields& f) {
    using Mode = platform::Fields::Mode;
    if (f.mode() == Mode::CloneRead || f.mode() == Mode::CloneWrite) {
        AssetSlot slot{obj};
        f("obj", slot);
        obj = slot.asset;
        return;
    }
    // In scene data the clip is named as `name` is: the resource "audio/" + text, "" for none.
    std::string text = obj ? obj->name() : "";
    f("obj", text);
    if (f.mode() != Mode::Load) return;
    if (text.empty()) {
        obj.reset();
        return;
    }
    if (!platform::Resources::isValidPath("audio/" + text))
        f.fail("clip \"" + text + "\" is not a relative resource name under audio/");
    obj = platform::Resources::load("audio/" + text);
}

AudioSource* Source::player() const { return gameObject().getComponent<AudioSource>(); }

// The lookup replaces `obj` even when it finds nothing; only an audio clip sets the flag.
bool Source::loadClip() {
    obj = AssetBundleManager::Instance().GetOjbect(clipName);
    if (obj.as<AudioClip>()) sourceLoaded = true;
    return sourceLoaded;
}

void Source::Start() {
    AudioSource* p = player();
    if (!p) p = &gameObject().addComponent<AudioSource>();
    p->volume = volume;
}

void Source::Update() {
    if (!sourceLoaded) loadClip();
}

AudioSource* Source::playerOrWarn() {
    AudioSource* p = player();
    // A clip set before the first frame finds no player yet.
    if (!p)
        platform::logOnce(*this, LogLevel::Warning, "Source \"" + clipName + "\" on \"" + gameObject().name() + "\" has no audio player yet");
    return p;
}

// A looping source uses the player's own volume from Start, while a one-shot takes the current
// `volume` as its scale.
void Source::Play() {
    auto clip = obj.as<AudioClip>();
    if (!clip) return;
    AudioSource* p = playerOrWarn();
    if (!p) return;
    p->loop = loop;
    p->clip = clip;
    if (loop)
        p->Play();
    else
        p->PlayOneShot(clip, volume);
}

// Without `loop` the player is not stopped, so a one-shot plays out.
void Source::Stop() {
    if (!obj.as<AudioClip>()) return;
    AudioSource* p = playerOrWarn();
    if (!p) return;
    p->loop = loop;
    if (loop) p->Stop();
}

void SoundSource::Start() {
    Source::Start();
    if (!playOnAwake) return;
    // Update has not run yet, so this lookup gives Play its clip; the mute comes first to keep a
    // switched-off effect silent.
    if (!sourceLoaded) loadClip();
    if (AudioSource* p = player()) p->mute = UIDatabaseScript::getSoundStatus() == 0;
    Play();
}

void SoundSource::Update() {
    if (AudioSource* p = player()) p->mute = UIDatabaseScript::getSoundStatus() == 0;
    Source::Update();
}

void MusicSource::Start() { Source::Start(); }

// Music starts once, even while muted, so the switch later only lifts the mute.
void MusicSource::Update() {
    AudioSource* p = player();
    if (p) p->mute = UIDatabaseScript::getMusicStatus() == 0;
    Source::Update();
    if (sourceLoaded && !played && p) {
        // The authored loop setting of the player stays as it is.
        p->clip = obj.as<AudioClip>();
        p->Play();
        played = true;
    }
}

}  // namespace game
