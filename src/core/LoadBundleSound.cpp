/*
 * Unpacks an asset bundle from a text asset's bytes and plays one clip from it, stopping with a
 * warning that names the object at the first step that yields nothing.
 */
#include "core/LoadBundleSound.h"

#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/LogOnce.h"
#include "platform/audio/Resources.h"

namespace game {

using platform::Log;
using platform::LogLevel;

void LoadBundleSound::fields(platform::Fields& f) {
    Base::fields(f);
    f("textAsset", textAsset);
    f("m_AudioSource", m_AudioSource);
}

void LoadBundleSound::Start() {
    const std::string where = "LoadBundleSound on \"" + gameObject().name() + "\": ";
    auto skip = [&](const std::string& why) { platform::logOnce(*this, LogLevel::Warning, where + why); };
    if (textAsset.empty()) return skip("no text asset");
    auto bytes = platform::Resources::loadTextAsset(textAsset);
    if (!bytes) return skip("text asset \"" + textAsset + "\" not found");
    // The result goes into the member, so the bundle stays set there even when the clip lookup or
    // the audio source check below ends the start early.
    bundle = platform::AssetCollection::loadFromMemory(bytes->bytes());
    if (!bundle) return skip("the text asset holds no bundle");
    auto clip = bundle->loadAs<platform::AudioClip>("typewrittersound");
    if (!clip) return skip("the bundle has no clip \"typewrittersound\"");
    if (!m_AudioSource) return skip("no audio player");
    m_AudioSource->clip = clip;
    m_AudioSource->Play();
}

}  // namespace game
