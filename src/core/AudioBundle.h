#pragma once
// A bundle address and version offered to scene data; it does nothing.
#include <string>

#include "platform/Component.h"
#include "platform/Fields.h"
#include "platform/Sequence.h"

namespace game {

class AudioBundle : public platform::Behaviour {
    PLATFORM_COMPONENT(AudioBundle, platform::Behaviour)
public:
    std::string url;
    int version = 0;
    std::string bundle;  // names a bundle; never read

    void fields(platform::Fields& f) override {
        Base::fields(f);
        f("url", url);
        f("version", version);
        f("bundle", bundle);
    }
    static std::vector<platform::Method> byName() { return {platform::method("DownloadAB", &AudioBundle::DownloadAB)}; }

    void Awake() override {}
    platform::Sequence DownloadAB() { co_return; }
};

}  // namespace game
