/*
 * Hands out the current frame as an RGB image once it has been rendered. frameRendered notes the
 * frame number, size and a colour; captureScreen compares that number with the world's count, then
 * asks the host's source or, without one, fills a plain image with the colour.
 */
#include "platform/device/ScreenCapture.h"

#include <array>

#include "platform/Log.h"
#include "platform/Process.h"
#include "platform/World.h"

namespace platform {
namespace {

struct CaptureState {
    ScreenCapture::Source source;
    std::uint64_t renderedFrame = 0;
    // Needed beside the number: the default 0 would match a frame count of 0 before anything was
    // rendered.
    bool rendered = false;
    int width = 0;
    int height = 0;
    std::array<std::uint8_t, 3> fill{0, 0, 0};
};

CaptureState& state() {
    static CaptureState s;
    return s;
}

ResetHook captureReset("ScreenCapture", [] { state() = CaptureState{}; });

}  // namespace

std::optional<Image> ScreenCapture::captureScreen() {
    CaptureState& s = state();
    if (!s.rendered || s.renderedFrame != World::get().frameCount()) {
        Log::once("platform.capture.notAtEndOfFrame", LogLevel::Warning,
                  "Screen capture is only possible at the end of a frame");
        return std::nullopt;
    }
    std::optional<Image> image;
    if (s.source) {
        image = s.source();
    } else if (s.width > 0 && s.height > 0) {
        Image img;
        img.width = s.width;
        img.height = s.height;
        // The cast comes first so that the product is computed as size_t. A 2 x 1 frame needs 6
        // bytes.
        img.rgb.resize(static_cast<std::size_t>(s.width) * s.height * 3);
        for (std::size_t i = 0; i < img.rgb.size(); i += 3) {
            img.rgb[i] = s.fill[0];
            img.rgb[i + 1] = s.fill[1];
            img.rgb[i + 2] = s.fill[2];
        }
        image = std::move(img);
    }
    // Checks the source's answer too: none, a zero size or a buffer of the wrong length all fail
    // here.
    if (!image || !image->valid()) {
        Log::once("platform.capture.failed", LogLevel::Warning, "Screen capture failed: no frame to read");
        return std::nullopt;
    }
    return image;
}

void ScreenCapture::hostSetSource(Source source) { state().source = std::move(source); }

void ScreenCapture::frameRendered(std::uint64_t frame, int width, int height, std::uint8_t r, std::uint8_t g,
                                  std::uint8_t b) {
    CaptureState& s = state();
    s.rendered = true;
    s.renderedFrame = frame;
    s.width = width;
    s.height = height;
    s.fill = {r, g, b};
}

}  // namespace platform
