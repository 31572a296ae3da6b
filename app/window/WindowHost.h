#pragma once
// The windowed host: an SDL2 window with an OpenGL 3.3 core context that draws the engine's
// state each frame, feeds the engine's input from the window's events and plays its audio.
// Only this folder includes the window, GL and font libraries.
#include <memory>
#include <string>

namespace app::window {

struct DrawStats {
    long frames = 0;
    double totalMs = 0.0;
    double worstMs = 0.0;
    double meanMs() const { return frames > 0 ? totalMs / static_cast<double>(frames) : 0.0; }
};

class Host {
public:
    // Opens a resizable window; none, with `error` saying why, when there is no display (SDL's
    // offscreen and dummy drivers count as none) or no OpenGL 3.3 core.
    static std::unique_ptr<Host> open(int width, int height, const std::string& title, std::string& error);
    ~Host();
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    // Moves the window's events into the engine's input feed and screen size; false once the
    // window has been asked to close.
    bool pollEvents();
    // Shows the frame drawn in the last step and hands the frame's voices to the audio device.
    void present();
    // The display's refresh rate, 60 when unknown.
    int refreshRate() const;
    const DrawStats& stats() const;
    // The OpenGL renderer's name.
    std::string renderer() const;
    // What the audio device played, or that there was none.
    std::string sound() const;

private:
    struct Impl;
    explicit Host(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace app::window
