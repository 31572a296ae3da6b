#include <cmath>

#include "platform/Services.h"
#include "platform/World.h"
#include "platform/device/Application.h"
#include "platform/device/Screen.h"
#include "platform/device/ScreenCapture.h"
#include "platform/render/Camera.h"

namespace platform {
namespace {

std::uint8_t channel(float v) {
    const float c = v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v);
    return static_cast<std::uint8_t>(std::lround(c * 255.0f));
}

// After the frame is drawn: it may be read back, screenshots are written, and the screen
// changes the game asked for take effect.
class DeviceSubsystem : public Subsystem {
public:
    void onRender() override {
        Color fill = Color::black();
        if (const Camera* cam = Camera::main()) fill = cam->backgroundColor;
        ScreenCapture::frameRendered(World::get().frameCount(), Screen::width(), Screen::height(), channel(fill.r),
                                     channel(fill.g), channel(fill.b));
        Application::endOfFrame();
        Screen::applyPending();
    }
};

}  // namespace

void installDevice() {
    static DeviceSubsystem subsystem;
    World::get().addSubsystem(&subsystem);
}

}  // namespace platform
