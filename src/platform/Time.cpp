/*
 * Answers time queries and passes on time settings by calling the World, so Time itself stores
 * nothing. Separately, SteadyClock measures seconds on the monotonic steady clock, counted from
 * its own construction.
 */
#include "platform/Time.h"

#include <chrono>

#include "platform/World.h"

namespace platform {

namespace {
double steadySeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}
}  // namespace

// Taking the origin here makes `now` start near 0, since the steady clock's own epoch is
// unspecified.
SteadyClock::SteadyClock() : origin_(steadySeconds()) {}
double SteadyClock::now() const { return steadySeconds() - origin_; }

float Time::deltaTime() { return World::get().deltaTime(); }
float Time::unscaledDeltaTime() { return World::get().unscaledDeltaTime(); }
// Narrowed to float: from 131072 seconds on, neighbouring values are 1/64 second apart, so
// long-running sums and comparisons need `timeAsDouble`.
float Time::time() { return static_cast<float>(World::get().gameTime()); }
double Time::timeAsDouble() { return World::get().gameTime(); }
float Time::realtimeSinceStartup() { return static_cast<float>(World::get().realTime()); }
double Time::realtimeAsDouble() { return World::get().realTime(); }
float Time::timeScale() { return World::get().timeScale(); }
void Time::setTimeScale(float scale) { World::get().setTimeScale(scale); }
float Time::fixedDeltaTime() { return World::get().fixedDeltaTime(); }
void Time::setFixedDeltaTime(float step) { World::get().setFixedDeltaTime(step); }
float Time::maximumDeltaTime() { return World::get().maximumDeltaTime(); }
void Time::setMaximumDeltaTime(float t) { World::get().setMaximumDeltaTime(t); }
int Time::maxFixedStepsPerFrame() { return World::get().maxFixedSteps(); }
void Time::setMaxFixedStepsPerFrame(int n) { World::get().setMaxFixedSteps(n); }
std::uint64_t Time::frameCount() { return World::get().frameCount(); }

}  // namespace platform
