/*
 * Answers the screen size from a replaceable function, or from the loaded project's settings when
 * none is set. A fixed size is stored as a function too, so setSize and setSource share one slot
 * and the later call wins.
 */
#include "platform/ui/UiScreen.h"

#include "platform/Content.h"
#include "platform/World.h"

namespace platform::ui {

namespace {
std::function<glm::ivec2()>& source() {
    static std::function<glm::ivec2()> s;
    return s;
}

int settingInt(const char* key, int fallback) {
    const Content* c = World::get().content();
    if (!c) return fallback;
    auto it = c->settings().find(key);
    // A missing key, a text or a fraction such as 960.5 gives the fallback, separately for width
    // and height.
    if (it == c->settings().end() || !it->is_number_integer()) return fallback;
    return it->get<int>();
}
}  // namespace

glm::ivec2 UiScreen::size() {
    if (source()) return source()();
    return {settingInt("screenWidth", 960), settingInt("screenHeight", 640)};
}

void UiScreen::setSize(int width, int height) {
    source() = [width, height] { return glm::ivec2(width, height); };
}

void UiScreen::setSource(std::function<glm::ivec2()> s) { source() = std::move(s); }

void UiScreen::clear() { source() = nullptr; }

}  // namespace platform::ui
