#pragma once
// The audio service's voices through SDL's audio device. Clips are read from the content's
// audio folder by name; without a device the game runs silent (logged once).
#include <memory>
#include <string>

namespace app::window {

class Audio {
public:
    Audio();
    ~Audio();
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    bool hasDevice() const;
    // What was heard: the driver, the voices begun and their clips; or that the game ran silent.
    std::string summary() const;
    // After each frame: hands the voices sounding now to the device; `dt` is the frame's unscaled time.
    void frame(double dt);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace app::window
