/*
 * Shakes the object sideways along its local x axis in a series of sine swings that shrink one
 * after another. Shake starts a sequence that adds a small offset to the current position in each
 * frame and counts down its swings.
 */
#include "combat/CameraShake.h"

#include <cmath>

#include "platform/Fields.h"
#include "platform/Time.h"
#include "platform/Transform.h"

namespace game {

namespace {
// The length of one sine period in radians; a phase beyond it means that a swing to both sides is
// complete.
constexpr double kFullPeriod = 6.283185;
}  // namespace

void CameraShake::fields(platform::Fields& f) {
    Base::fields(f);
    f("startingShakeDistance", startingShakeDistance);
    f("decreasePercentage", decreasePercentage);
    f("shakeSpeed", shakeSpeed);
    f("numberOfShakes", numberOfShakes);
}

std::vector<platform::Method> CameraShake::byName() { return {platform::method("Shake", &CameraShake::Shake)}; }

// Each call has its own clock, count and distance, so overlapping shakes add their offsets
// together.
void CameraShake::Shake() { startSequence(ShakeSequence()); }

// Real time, so an explosion shakes the view while the game is paused as well.
platform::Sequence CameraShake::ShakeSequence() {
    double t0 = platform::Time::realtimeAsDouble();
    int shakesLeft = numberOfShakes;
    float distance = startingShakeDistance;
    // With the defaults a swing takes about 6.28 / 55 = 0.11 seconds, and the three swings use
    // distances 0.8, 0.4 and 0.2. A count of zero or less ends the sequence before it moves
    // anything.
    while (shakesLeft > 0) {
        const double phase = (platform::Time::realtimeAsDouble() - t0) * shakeSpeed;
        platform::Vector3 p = transform().localPosition();
        // The offset is added to the present position, so the first half of the sine pushes
        // towards +x and the second half pulls back.
        p.x += static_cast<float>(std::sin(phase)) * distance;
        transform().setLocalPosition(p);
        if (phase > kFullPeriod) {
            t0 = platform::Time::realtimeAsDouble();
            distance *= decreasePercentage;
            --shakesLeft;
        }
        co_await platform::next_frame();
    }
}

}  // namespace game
