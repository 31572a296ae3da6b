#pragma once
// Frame time, game time, real time and the time scale, fixed for the whole frame.
#include <cstdint>
#include <memory>

namespace platform {

// The host's clock, in seconds. Tests use ManualClock; nothing in the game reads the wall clock.
class Clock {
public:
    virtual ~Clock() = default;
    virtual double now() const = 0;
};

class ManualClock : public Clock {
public:
    double now() const override { return t_; }
    void advance(double seconds) { t_ += seconds; }
    void set(double t) { t_ = t; }

private:
    double t_ = 0;
};

class SteadyClock : public Clock {
public:
    SteadyClock();
    double now() const override;

private:
    double origin_;
};

class Time {
public:
    // Scaled frame time; the fixed step inside fixed steps and trigger callbacks.
    static float deltaTime();
    static float unscaledDeltaTime();
    // Sum of scaled frame times since start-up (the fixed-step clock inside fixed steps).
    static float time();
    static double timeAsDouble();
    // Real time since start-up, read live.
    static float realtimeSinceStartup();
    static double realtimeAsDouble();
    static float timeScale();
    // Below 0 is refused with an error log. Applies to frame times from the next frame.
    static void setTimeScale(float scale);
    static float fixedDeltaTime();
    static void setFixedDeltaTime(float step);
    static float maximumDeltaTime();
    static void setMaximumDeltaTime(float t);
    static int maxFixedStepsPerFrame();
    static void setMaxFixedStepsPerFrame(int n);
    static std::uint64_t frameCount();
};

}  // namespace platform
