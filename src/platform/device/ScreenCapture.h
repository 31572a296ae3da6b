#pragma once
// Reading back the frame just rendered. Only allowed after the frame's render step and before
// the next frame begins (in an end-of-frame sequence); anything else is a logged failure.
#include <cstdint>
#include <functional>
#include <optional>

#include "platform/device/Png.h"

namespace platform {

class ScreenCapture {
public:
    // Screen width x height, RGB 24-bit; none when not allowed now or the read fails.
    static std::optional<Image> captureScreen();

    // --- host and tests ---
    // Where frames come from: the window's back buffer, or a test's buffer of a chosen size
    // (answering none is a failed read). Without one, headless frames are the main camera's
    // background colour at the screen's size.
    using Source = std::function<std::optional<Image>()>;
    static void hostSetSource(Source source);
    // The frame loop's render step: from now until the next frame, captures are allowed.
    static void frameRendered(std::uint64_t frame, int width, int height, std::uint8_t r, std::uint8_t g,
                              std::uint8_t b);
};

}  // namespace platform
