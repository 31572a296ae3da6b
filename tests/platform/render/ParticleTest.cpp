// Particle systems and legacy emitters: headless counts and lifetimes, and the "Play" receiver.
#include <gtest/gtest.h>

#include <limits>

#include "platform/Content.h"
#include "platform/Time.h"
#include "platform/World.h"
#include "platform/render/Particles.h"
#include "support/TestWorld.h"

using namespace platform;
using namespace testing_support;
using nlohmann::json;

TEST(ParticleSystem, EmitsRateTimesFrameTimeAndParticlesLiveTheirLifetime) {
    TestWorld w;  // frames of 0.25 s
    auto& ps = w.make("Smoke").addComponent<ParticleSystem>();
    // Ten per second over a 0.25 s frame is 2.5 particles, so two timed frames must give 5 whole
    // ones; dropping the half each frame would leave 4.
    ps.emissionRate = 10.0f;
    ps.startLifetime = 1.0f;
    ASSERT_TRUE(ps.isPlaying()) << "plays on awake";
    w.step();  // the first frame has no time
    EXPECT_EQ(ps.particleCount(), 0);
    w.step(2);
    EXPECT_EQ(ps.particleCount(), 5) << "2.5 per frame, fractions carried over";
    // Eight timed frames have emitted 20 by now; the ten from the first second have expired, which
    // leaves the last four frames' 10.
    w.step(6);  // 2 s in: a second's worth alive
    EXPECT_EQ(ps.particleCount(), 10);

    ps.stop();
    EXPECT_FALSE(ps.isEmitting());
    EXPECT_TRUE(ps.isAlive()) << "live particles finish";
    // Three frames are 0.75 s, so particles emitted just before stop() are still short of their 1
    // s; the fourth frame takes them there.
    w.step(3);
    EXPECT_GT(ps.particleCount(), 0);
    w.step(1);
    EXPECT_EQ(ps.particleCount(), 0);
    EXPECT_FALSE(ps.isAlive());

    // Paused time moves nothing.
    ps.play();
    Time::setTimeScale(0.0f);
    w.step(4);
    EXPECT_EQ(ps.particleCount(), 0);
}

TEST(ParticleSystem, StartDelayKeepsItAliveAndANonLoopingRunEnds) {
    TestWorld w;
    auto& ps = w.make("Burst").addComponent<ParticleSystem>();
    ps.loop = false;
    // On 0.25 s frames the run is: delay to 1 s, emission from 1 s to 1.5 s, last particles gone
    // by 2 s. These values are exact in binary floating point, so the limits fall on a frame and
    // not one later.
    ps.duration = 0.5f;
    ps.startDelay = 1.0f;
    ps.startLifetime = 0.5f;
    ps.emissionRate = 8.0f;
    ps.play();
    w.step();
    w.step(3);  // 0.75 s: still waiting
    EXPECT_EQ(ps.particleCount(), 0);
    EXPECT_TRUE(ps.isDelayPending());
    EXPECT_TRUE(ps.isAlive()) << "a pending delay keeps an auto-destroying effect alive";
    w.step(1);  // delay over at exactly 1 s
    EXPECT_FALSE(ps.isDelayPending());
    EXPECT_TRUE(ps.isEmitting());
    w.step(2);  // 0.5 s of emission
    EXPECT_EQ(ps.particleCount(), 4);
    EXPECT_FALSE(ps.isEmitting()) << "the duration is over";
    EXPECT_TRUE(ps.isAlive());
    w.step(2);
    EXPECT_EQ(ps.particleCount(), 0);
    EXPECT_FALSE(ps.isAlive());
    EXPECT_FALSE(ps.isPlaying());
}

TEST(ParticleSystem, PlayByNameRestartsEmissionWithoutAMissingReceiverError) {
    TestWorld w;
    w.addTemplates({{"Shield",
                     {{"name", "Shield"},
                      {"active", false},
                      {"components",
                       {{{"type", "ParticleSystem"}, {"playOnAwake", false}, {"emissionRate", 4.0f}}}}}}});
    // The template is inactive and has playOnAwake off, so activating the copy does not start
    // emission either; that leaves the message as the only cause.
    GameObject* fx = instantiate(w.content().findTemplate("Shield"));
    auto& ps = *fx->getComponent<ParticleSystem>();
    fx->setActive(true);
    EXPECT_FALSE(ps.isPlaying());
    fx->sendMessage("Play");
    EXPECT_TRUE(ps.isPlaying());
    // The first of the three frames has no time; the other two emit 4 x 0.25 = 1 each.
    w.step(3);
    EXPECT_EQ(ps.particleCount(), 2);
    ps.stop();
    // Playing again after a stop is a fresh run: the two live particles are dropped at once,
    // without a frame step, and the clock returns to zero.
    fx->sendMessage("Play");
    EXPECT_EQ(ps.particleCount(), 0) << "the particles are cleared";
    EXPECT_TRUE(ps.isEmitting());
    EXPECT_FLOAT_EQ(ps.time(), 0.0f);
    EXPECT_EQ(w.log().count(LogLevel::Error), 0u);
}

TEST(ParticleEmitter, EmitsWhileOn) {
    TestWorld w;
    GameObject& o = w.make("Sparks");
    auto& e = o.addComponent<ParticleEmitter>();
    // Headless runs take the middle of the range: (4 + 12) / 2 = 8 per second, which is 2 per 0.25
    // s frame.
    e.minEmission = 4.0f;
    e.maxEmission = 12.0f;  // 8 per second
    e.minEnergy = 0.5f;
    e.maxEnergy = 1.5f;  // 1 s each, headless
    w.step();
    w.step(2);
    EXPECT_EQ(e.particleCount(), 4);
    e.emit = false;
    w.step(2);
    EXPECT_EQ(e.particleCount(), 4) << "nothing new; none has lived a second yet";
    w.step(2);
    EXPECT_EQ(e.particleCount(), 0);

    e.emit = true;
    w.step(1);
    EXPECT_EQ(e.particleCount(), 2);
    EXPECT_FLOAT_EQ(e.maxParticleLifetime(), 1.5f);

    // A disabled emitter does not run.
    e.setEnabled(false);
    // Four frames are a full second, long enough to emit eight more and to expire the two alive,
    // so an unchanged 2 shows that emission and ageing both stop.
    w.step(4);
    EXPECT_EQ(e.particleCount(), 2);
}

TEST(ParticleEmitter, OneShotBurstsOncePerEmit) {
    TestWorld w;
    auto& e = w.make("Blast").addComponent<ParticleEmitter>();
    // In one-shot mode the emission value is the size of a single burst, not a rate, so 30 appear
    // whole however short the frame.
    e.oneShot = true;
    e.minEmission = e.maxEmission = 30.0f;
    e.minEnergy = e.maxEnergy = 10.0f;
    w.step(2);
    EXPECT_EQ(e.particleCount(), 30);
    w.step(2);
    EXPECT_EQ(e.particleCount(), 30);
    // Emission switched off for a frame and on again is a new emit: one more burst.
    e.emit = false;
    w.step();
    e.emit = true;
    w.step(2);
    EXPECT_EQ(e.particleCount(), 60);
}

TEST(ParticleEmitter, ATemplatesEmitterIsReadableWithoutInstantiating) {
    TestWorld w;
    w.addTemplates({{"Explosion",
                     {{"name", "Explosion"},
                      {"children",
                       {{{"name", "Fire"},
                         {"components", {{{"type", "ParticleEmitter"}, {"maxEnergy", 2.5f}, {"minSize", 0.3f}}}}}}}}}});
    GameObject* t = w.content().findTemplate("Explosion");
    ASSERT_NE(t, nullptr);
    auto* e = t->getComponentInChildren<ParticleEmitter>(true);
    ASSERT_NE(e, nullptr);
    EXPECT_FLOAT_EQ(e->maxParticleLifetime(), 2.5f);
    EXPECT_FLOAT_EQ(e->minSize, 0.3f);
    w.step(3);
    EXPECT_EQ(e->particleCount(), 0) << "a template never simulates";
}

TEST(ParticleEmitter, AnInfiniteRateIsCappedFrameAfterFrame) {
    TestWorld w;
    auto& e = w.make("Flood").addComponent<ParticleEmitter>();
    // Infinity times the first frame's zero time is NaN, and so is infinity less infinity in a
    // carried remainder; either would spoil later counts if it reached the running total.
    e.minEmission = e.maxEmission = std::numeric_limits<float>::infinity();
    e.minEnergy = e.maxEnergy = 0.2f;  // each frame's particles are gone by the next
    w.step(2);
    const int capped = e.particleCount();
    EXPECT_GT(capped, 0);
    w.step(3);
    EXPECT_EQ(e.particleCount(), capped) << "the same cap every frame, not a broken count";
}
