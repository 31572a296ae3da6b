#pragma once
// The screen: size in pixels, full-screen flag and the supported resolutions. Headless they are
// settings that the host (or a test) sets; the game's own changes take effect at the end of the
// frame, and until then reads answer the state already applied.
#include <vector>

namespace platform {

struct Resolution {
    int width = 0;
    int height = 0;
    int refreshRate = 60;
    bool operator==(const Resolution&) const = default;
};

class Screen {
public:
    // Integer pixels in the current orientation; either may be 0 (a minimised window).
    static int width();
    static int height();
    static bool fullScreen();
    static void setFullScreen(bool on);
    // Supported resolutions, lowest first and highest last; may be empty.
    static const std::vector<Resolution>& resolutions();
    static Resolution currentResolution();
    // A size of 0 or less is refused with a log.
    static void setResolution(int width, int height, bool fullScreen);

    // --- the host's side (window or headless settings) and tests ---
    struct Request {
        int width = 0;
        int height = 0;
        bool fullScreen = false;
        bool operator==(const Request&) const = default;
    };
    // At once, as a window resize would.
    static void hostSetSize(int width, int height);
    static void hostSetFullScreen(bool on);
    // Sorted ascending by width, then height.
    static void hostSetResolutions(std::vector<Resolution> list);
    // Every accepted setResolution call of this process, in order.
    static const std::vector<Request>& requests();
    // The end-of-frame step: applies what the game asked for in this frame.
    static void applyPending();
};

}  // namespace platform
