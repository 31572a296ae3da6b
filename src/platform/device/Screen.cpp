/*
 * Holds the screen's size, full-screen flag and resolution list, and delays the game's changes
 * until applyPending runs. The game's setters write to pending fields that the readers do not look
 * at, while the host's setters change the applied values directly.
 */
#include "platform/device/Screen.h"

#include <algorithm>
#include <optional>
#include <string>

#include "platform/Log.h"
#include "platform/Process.h"

namespace platform {
namespace {

struct ScreenState {
    int width = 1280;
    int height = 720;
    bool fullScreen = false;
    std::vector<Resolution> resolutions{{1280, 720, 60}};
    std::vector<Screen::Request> requests;
    // Empty means nothing was asked for. A later request replaces an earlier one, so one size at
    // most is applied.
    std::optional<Screen::Request> pendingSize;
    std::optional<bool> pendingFullScreen;
};

ScreenState& state() {
    static ScreenState s;
    return s;
}

ResetHook screenReset("Screen", [] { state() = ScreenState{}; });

}  // namespace

int Screen::width() { return state().width; }
int Screen::height() { return state().height; }
bool Screen::fullScreen() { return state().fullScreen; }

void Screen::setFullScreen(bool on) { state().pendingFullScreen = on; }

const std::vector<Resolution>& Screen::resolutions() { return state().resolutions; }

// The rate is a fixed 60 and is not looked up in the resolution list.
Resolution Screen::currentResolution() { return {state().width, state().height, 60}; }

void Screen::setResolution(int width, int height, bool fullScreen) {
    if (width <= 0 || height <= 0) {
        Log::once("platform.screen.badResolution", LogLevel::Warning,
                  "Screen resolution " + std::to_string(width) + " x " + std::to_string(height) + " refused");
        return;
    }
    const Request r{width, height, fullScreen};
    state().requests.push_back(r);
    state().pendingSize = r;
    // A later setFullScreen in the same frame still wins, so the flag is pending on its own.
    state().pendingFullScreen = fullScreen;
}

// Zero is allowed here, unlike in setResolution, and negatives become 0. A size still pending
// replaces this one at the next applyPending.
void Screen::hostSetSize(int width, int height) {
    state().width = std::max(0, width);
    state().height = std::max(0, height);
}

void Screen::hostSetFullScreen(bool on) { state().fullScreen = on; }

void Screen::hostSetResolutions(std::vector<Resolution> list) {
    // Refresh rates are not compared. The stable sort leaves entries of equal size in the order
    // the host gave them.
    std::stable_sort(list.begin(), list.end(), [](const Resolution& a, const Resolution& b) {
        return a.width != b.width ? a.width < b.width : a.height < b.height;
    });
    state().resolutions = std::move(list);
}

const std::vector<Screen::Request>& Screen::requests() { return state().requests; }

void Screen::applyPending() {
    ScreenState& s = state();
    if (s.pendingSize) {
        s.width = s.pendingSize->width;
        s.height = s.pendingSize->height;
        // Cleared once applied, or the next frame's step would overwrite a size the host set in
        // between.
        s.pendingSize.reset();
    }
    if (s.pendingFullScreen) {
        s.fullScreen = *s.pendingFullScreen;
        s.pendingFullScreen.reset();
    }
}

}  // namespace platform
