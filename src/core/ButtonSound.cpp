/*
 * Plays a button's hover and click clips through one class-wide audio player. The first Start that
 * finds no player creates it beside the scene's listener; Update then follows the sound setting
 * and retries clips not yet found. OnHover and OnPress pass their clip to play, which drops the
 * request quietly while the player or the clip is missing.
 */
#include "core/ButtonSound.h"

#include "core/AssetBundleManager.h"
#include "core/UIDatabaseScript.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/Process.h"
#include "platform/World.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/Camera.h"

namespace game {

platform::Ref<platform::AudioSource> ButtonSound::buttonSource;

namespace {
platform::ResetHook resetHook("ButtonSound", [] { ButtonSound::buttonSource.reset(); });

// Asks for a clip until it is found; an empty name is never looked up.
void load(const std::string& name, platform::Ref<platform::Asset>& clip, bool& loaded) {
    // Once found, a clip is not looked up again, so changing the name afterwards has no effect on
    // it.
    if (loaded || name.empty()) return;
    clip = AssetBundleManager::Instance().GetOjbect(name);
    loaded = clip.isSet();
}
}  // namespace

void ButtonSound::fields(platform::Fields& f) {
    Base::fields(f);
    f("hoverAudioName", hoverAudioName);
    f.mustName("hoverAudioName", hoverAudioName, platform::Fields::Named::Clip);
    f("hoverAudioVolume", hoverAudioVolume);
    f("clickAudioName", clickAudioName);
    f.mustName("clickAudioName", clickAudioName, platform::Fields::Named::Clip);
    f("clickAudioVolume", clickAudioVolume);
}

std::vector<platform::Method> ButtonSound::byName() {
    return {platform::method("OnHover", &ButtonSound::OnHover), platform::method("OnPress", &ButtonSound::OnPress)};
}

void ButtonSound::makeSharedSource() {
    // Tries the existing listener first, then the main camera, then any camera. A camera chosen
    // this way gains a listener, which later calls find first.
    platform::AudioListener* listener = platform::findFirst<platform::AudioListener>();
    if (!listener) {
        platform::Camera* camera = platform::Camera::main();
        if (!camera) camera = platform::Camera::findAny();
        // Without a camera the scene's buttons stay silent.
        if (!camera) return;
        listener = &camera->gameObject().addComponent<platform::AudioListener>();
    }
    // A player of its own: one already there may be the music's, which sound off must not mute.
    platform::AudioSource& source = listener->gameObject().addComponent<platform::AudioSource>();
    source.playOnAwake = false;
    buttonSource = &source;
}

void ButtonSound::Start() {
    // The reference reads as none after its object is destroyed, so a button starting in the next
    // scene builds a new player.
    if (!buttonSource) makeSharedSource();
}

void ButtonSound::Update() {
    // Each button writes the same value every frame, so a changed setting takes hold without any
    // event.
    if (platform::AudioSource* s = buttonSource.get()) s->mute = UIDatabaseScript::getSoundStatus() == 0;
    load(hoverAudioName, hoverObj, hoverSourceLoaded);
    load(clickAudioName, clickObj, clickSourceLoaded);
}

void ButtonSound::OnHover(bool over) {
    // Only entering makes a sound, and a disabled button stays silent even when called directly.
    if (over && enabled()) PlayHoverAudio();
}

void ButtonSound::OnPress(bool pressed) {
    if (pressed && enabled()) PlayClickAudio();
}

void ButtonSound::PlayHoverAudio() { play(hoverObj, hoverAudioVolume); }
void ButtonSound::PlayClickAudio() { play(clickObj, clickAudioVolume); }

void ButtonSound::play(const platform::Ref<platform::Asset>& clip, float volume) {
    platform::AudioSource* source = buttonSource.get();
    // An asset that is not an audio clip turns into none here and is not played.
    platform::Ref<platform::AudioClip> audio = clip.as<platform::AudioClip>();
    if (source && audio) source->PlayOneShot(audio, volume);
}

}  // namespace game
