// The camera shake: decaying periods in real time.
#include <gtest/gtest.h>

#include <cmath>

#include "combat/CameraShake.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/World.h"
#include "support/TestWorld.h"

using namespace game;
using platform::GameObject;
using testing_support::TestWorld;

namespace {

// The x offsets a shake adds in each frame, on 0.01 s frames of real time.
std::vector<float> shakeSteps(TestWorld& w, GameObject& camera, int frames) {
    // Returns differences between frames, not positions, because the shake adds to the local
    // position and the sum would hide each frame's own size.
    std::vector<float> steps;
    float last = camera.transform().localPosition().x;
    for (int i = 0; i < frames; ++i) {
        w.step();
        const float x = camera.transform().localPosition().x;
        steps.push_back(x - last);
        last = x;
    }
    return steps;
}

float largest(const std::vector<float>& v, std::size_t from, std::size_t to) {
    float m = 0.0f;
    // The range is half open and is cut off at the end of the list; an empty range answers 0.
    for (std::size_t i = from; i < to && i < v.size(); ++i) m = std::max(m, std::fabs(v[i]));
    return m;
}

}  // namespace

TEST(CameraShakeTest, ThreeDecayingPeriodsInRealTimeEvenWhilePaused) {
    TestWorld w;
    w.frameLength = 0.01;
    GameObject& camera = w.make("Main Camera");
    camera.addComponent<CameraShake>();
    w.step();
    platform::Time::setTimeScale(0.0f);
    camera.sendMessage("Shake");
    // Periods of 2 pi / 55 s, about 0.114 s: twelve 0.01 s frames each.
    const std::vector<float> steps = shakeSteps(w, camera, 60);
    const float amplitude[] = {0.8f, 0.4f, 0.2f};
    for (std::size_t period = 0; period < 3; ++period) {
        SCOPED_TRACE(period);
        // At 55 radians per second a 0.01 s frame advances the wave by 0.55, so the nearest sample
        // is at most 0.275 away from a peak. Since cos(0.275) is about 0.96, the lower bound of
        // 0.95 allows for that.
        const float peak = largest(steps, period * 12, period * 12 + 12);
        EXPECT_LE(peak, amplitude[period] + 1e-5f);
        EXPECT_GE(peak, amplitude[period] * 0.95f);
    }
    EXPECT_EQ(largest(steps, 36, 60), 0.0f) << "done after three periods";
    EXPECT_NE(camera.transform().localPosition().x, 0.0f) << "the offsets are never undone";
}

TEST(CameraShakeTest, EachMessageStartsAnIndependentShake) {
    TestWorld w;
    w.frameLength = 0.01;
    GameObject& once = w.make("Once");
    once.addComponent<CameraShake>();
    GameObject& twice = w.make("Twice");
    twice.addComponent<CameraShake>();
    w.step();
    once.sendMessage("Shake");
    twice.sendMessage("Shake");
    // Two shakes started in the same frame run in step and add up, so the offset is double. If the
    // second message restarted or was swallowed by the first, both objects would move alike. Forty
    // frames cover the whole shake, which takes 36.
    twice.sendMessage("Shake");
    for (int frame = 0; frame < 40; ++frame) {
        w.step();
        EXPECT_NEAR(twice.transform().localPosition().x, 2.0f * once.transform().localPosition().x, 1e-5f);
    }
    EXPECT_NE(once.transform().localPosition().x, 0.0f);
}
