#include "services/CapScreen.h"

#include <string>

#include "platform/Fields.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/device/Application.h"
#include "platform/device/FileSystem.h"
#include "platform/device/LocalClock.h"
#include "platform/device/Png.h"
#include "platform/device/ScreenCapture.h"
#include "platform/input/Input.h"

namespace game {

void CapScreen::fields(platform::Fields& f) {
    Behaviour::fields(f);
    f("hudVisible", hudVisible);
    f("shouldFocus", shouldFocus);
}

void CapScreen::Start() {
    isCapturing = false;
    lastPressTime = platform::Time::realtimeSinceStartup();
}

void CapScreen::Update() {
    if (!platform::Input::GetKeyDown(platform::KeyCode::C) || isCapturing) return;
    const float t = platform::Time::realtimeSinceStartup();
    if (t - lastPressTime <= kPressInterval) return;
    lastPressTime = t;
    startSequence(Capture());
}

platform::Sequence CapScreen::Capture() {
    using platform::Log;
    isCapturing = true;
    co_await platform::end_of_frame();
    const std::string path = platform::Application::persistentDataPath() + "/screencapture_" +
                             platform::LocalClock::nowText() + ".png";
    Log::info("picPath:" + path);
    const auto image = platform::ScreenCapture::captureScreen();
    const std::vector<std::uint8_t> bytes = image ? platform::encodePng(*image) : std::vector<std::uint8_t>{};
    if (bytes.empty()) {
        Log::warning("CapScreen: the screen could not be read; no screenshot is written");
        isCapturing = false;
        co_return;
    }
    Log::info("imagebytes:" + std::to_string(bytes.size()));
    if (platform::FileSystem::fileExists(path)) platform::FileSystem::deleteFile(path);
    if (!platform::FileSystem::writeAllBytes(path, bytes)) Log::warning("CapScreen: cannot write " + path);
    isCapturing = false;
}

}  // namespace game
