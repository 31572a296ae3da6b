// Feeds arbitrary bytes to the project.json reader as the folder reader takes them, then reads the
// settings, layers and tags as the engine does.
//   build/fuzz/fuzz_project_settings -max_total_time=60 NEW_CORPUS_DIR fuzz/corpus/project_settings
#include <cstddef>
#include <cstdint>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/Content.h"
#include "platform/Engine.h"
#include "platform/World.h"
#include "platform/ui/UiScreen.h"

using namespace platform;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    registerPlatformTypes();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::shared_ptr<Content> content;
    try {
        content = Content::fromProject(
            Content::parseJson(std::string_view(reinterpret_cast<const char*>(data), size), "project.json"));
    } catch (const LoadError&) {
        return 0;
    }
    for (int i = -1; i <= 32; ++i)
        if (const std::string name = content->layerName(i); !name.empty() && content->layerIndex(name) < 0)
            __builtin_trap();
    for (const auto& [key, value] : content->settings().items()) (void)content->setting(key);
    World::get().setContent(content);
    (void)ui::UiScreen::size();
    World::get().setContent(nullptr);
    return 0;
}
