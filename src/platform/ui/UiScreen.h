#pragma once
// The screen size in pixels as the UI toolkit sees it. The host (later the device service) plugs
// a source in; until then it is an injected value, or the settings "screenWidth" and
// "screenHeight", or 960 x 640.
#include <functional>

#include <glm/glm.hpp>

namespace platform::ui {

class UiScreen {
public:
    static glm::ivec2 size();
    static int width() { return size().x; }
    static int height() { return size().y; }

    // A fixed size (tests, the headless host); replaces any source.
    static void setSize(int width, int height);
    // A live source read on every query (the device service's screen).
    static void setSource(std::function<glm::ivec2()> source);
    // Back to the settings.
    static void clear();
};

}  // namespace platform::ui
