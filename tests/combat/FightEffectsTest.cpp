/*
 * Runs the visual effect components frame by frame and checks their state on both sides of the
 * frame in which something has to change. Effects supplies a world with a fixed frame length, and
 * Explosion adds a complete but inactive explosion that a test starts by activating its root.
 * Times are therefore counted in steps: four steps of 0.25 s make one second. Components start in
 * the first step after they are made, which often adds one frame to a lifetime.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "combat/EffectFades.h"
#include "combat/EffectMotion.h"
#include "combat/ExplosionControl.h"
#include "platform/Content.h"
#include "platform/Random.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/Resources.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Material.h"
#include "platform/render/Particles.h"
#include "platform/render/Renderer.h"
#include "support/TestWorld.h"

using namespace game;
using platform::GameObject;
using platform::Ref;
using platform::Vector3;

namespace {

struct Effects {
    testing_support::TestWorld w;
    std::vector<std::unique_ptr<platform::Material>> mats;

    // The lengths in use, 0.25 and 0.125, are exact in binary, so summed frame times hit limits
    // such as 1.0 s without rounding error.
    explicit Effects(double frame = 0.25) {
        w.frameLength = frame;
        w.step();  // from here on every frame has its length
    }
    // False both for a reference whose object is gone and for an object that is just marked for
    // destruction, so it can be asked in the very frame of the removal.
    static bool alive(const Ref<GameObject>& o) { return o.get() && !o->destroyRequested(); }
    platform::Material& material(float alpha) {
        mats.push_back(platform::Material::create("Smoke"));
        mats.back()->setColor("_TintColor", {1, 1, 1, alpha});
        return *mats.back();
    }
    // The fades change the alpha of the tint, so that is the one channel read back.
    static float tint(platform::Material* m) { return m->getColor("_TintColor").a; }
    int count(const std::string& name) {
        int n = 0;
        w.world().forEachObject([&](GameObject& o) { n += o.name() == name && !o.destroyRequested() ? 1 : 0; });
        return n;
    }
};

struct Explosion : Effects {
    GameObject* root = nullptr;
    GameObject* decal = nullptr;
    GameObject* trail = nullptr;
    platform::LineRenderer* line = nullptr;
    platform::ParticleEmitter* emitter = nullptr;

    Explosion() {
        // Made inactive, so that the parts can be added and assigned before the first enable plays
        // the explosion.
        root = &w.make("Explosion", nullptr, false);
        decal = &w.make("Decal", root);
        // The decal's scale, the trail's offset and the disabled trail component differ on purpose
        // from the state the explosion starts in; enabling the root has to reset all three.
        decal->transform().setLocalScale({3, 3, 3});
        trail = &w.make("Trail", root);
        trail->transform().setLocalPosition({2, 0, 0});
        trail->addComponent<ExplosionTrail>().setEnabled(false);
        GameObject& l = w.make("Line", root);
        line = &l.addComponent<platform::LineRenderer>();
        l.addComponent<ExplosionLine>();
        emitter = &w.make("Sparks", root).addComponent<platform::ParticleEmitter>();
        // Sets the time after which the control has to stop the emitter: 1 s, or four frames.
        emitter->maxEnergy = 1.0f;
        auto& c = root->addComponent<ExplosionControl>();
        c.lightDecal = decal;
        c.trails = {trail};
        c.lineRenderer = {line};
        c.emitter = emitter;
    }
};

TEST(ExplosionControlTest, SparkLinesAreDrawnIntoTheUpperHalfSpace) {
    for (std::uint32_t seed : {1u, 2u, 3u, 4u}) {
        // Seeded before the explosion is enabled, as enabling draws the line's width and end
        // point. Several seeds try the ranges with different draws.
        platform::Random::seed(seed);
        Explosion e;
        e.root->setActive(true);
        // One width is drawn for both ends, not one for each.
        EXPECT_EQ(e.line->startWidth(), e.line->endWidth());
        EXPECT_GE(e.line->startWidth(), 0.25f);
        EXPECT_LE(e.line->startWidth(), 0.5f);
        EXPECT_EQ(e.line->position(0), Vector3(0.0f));
        EXPECT_GE(e.line->position(1).y, 0.0f);
        // The line runs from the origin to a point 8 to 12 units away; the tolerance covers
        // rounding in the length.
        EXPECT_GE(platform::length(e.line->position(1)), 8.0f - 1e-4f);
        EXPECT_LE(platform::length(e.line->position(1)), 12.0f + 1e-4f);
    }
}

TEST(ExplosionControlTest, EachEnableReplaysTheExplosionForItsFullTime) {
    Explosion e;
    e.root->setActive(true);
    EXPECT_EQ(e.decal->transform().localScale(), Vector3(1.0f));
    EXPECT_TRUE(e.decal->activeSelf());
    EXPECT_EQ(e.trail->transform().localPosition(), Vector3(0.0f));
    EXPECT_TRUE(e.trail->getComponent<ExplosionTrail>()->enabled());
    EXPECT_TRUE(e.emitter->emit);
    e.w.step(4);  // 1 s: the emitter's longest particle life
    EXPECT_FALSE(e.emitter->emit);
    EXPECT_FALSE(e.emitter->enabled());
    EXPECT_TRUE(e.root->activeSelf());
    // Eight frames in all, so the explosion switches itself off at 2 s, one second after its
    // emitter.
    e.w.step(4);
    EXPECT_FALSE(e.root->activeSelf());
    EXPECT_FALSE(e.decal->activeSelf());

    Explosion again;
    again.root->setActive(true);
    again.w.step(2);
    // Broken off after 0.5 s. If the time ran on from the first enable, the root would go off well
    // before the eighth frame after the second one.
    again.root->setActive(false);
    again.w.step();
    again.root->setActive(true);  // 0.75 s after the first enable
    EXPECT_TRUE(again.line->gameObject().activeSelf());
    // 1.75 s after the second enable it still runs, and the next frame completes the full 2 s.
    again.w.step(7);
    EXPECT_TRUE(again.root->activeSelf());
    again.w.step();
    EXPECT_FALSE(again.root->activeSelf());
}

TEST(ExplosionTrailTest, FliesUpThenFallsAndStopsBelowTheGround) {
    Effects e;
    GameObject& o = e.w.make("Trail");
    auto& t = o.addComponent<ExplosionTrail>();
    // The direction is read from the component because its sideways part is not a fixed value the
    // test could name.
    const Vector3 d0 = t.direction;
    EXPECT_FLOAT_EQ(d0.y, 1.25f);
    e.w.step();
    EXPECT_NEAR(o.transform().position().x, d0.x * 0.25f * 5.5f, 1e-5f);
    // The move uses the direction from before the fall is applied: 1.25 * 0.25 * 5.5 is about
    // 1.72, while the reduced 1.0 would give 1.375. The direction then loses 0.25 in this 0.25 s
    // frame.
    EXPECT_NEAR(o.transform().position().y, 1.25f * 0.25f * 5.5f, 1e-5f);
    EXPECT_FLOAT_EQ(t.direction.y, 1.0f);
    // Before the frame that stops it, it was still rising or above -1.
    bool goingBefore = true;
    // The limit of 100 frames keeps a trail that fails to stop from hanging the test.
    for (int i = 0; i < 100 && t.enabled(); ++i) {
        // Taken before the step, so after the loop it holds the state just before the stopping
        // frame. Together with the last two checks it shows that the trail stops in the first
        // frame where it is both falling and at -1 or lower.
        goingBefore = t.direction.y >= 0.0f || o.transform().position().y > -1.0f;
        e.w.step();
    }
    EXPECT_FALSE(t.enabled());
    EXPECT_TRUE(goingBefore);
    EXPECT_LT(t.direction.y, 0.0f);
    EXPECT_LE(o.transform().position().y, -1.0f);
}

TEST(ExplosionLineTest, ShowsForTwoFrames) {
    Effects e;
    GameObject& o = e.w.make("Line");
    o.addComponent<ExplosionLine>();
    e.w.step(2);
    EXPECT_TRUE(o.activeSelf());
    // The third frame hides the object itself, so activating it again is what restarts the
    // two-frame count.
    e.w.step();
    EXPECT_FALSE(o.activeSelf());
    o.setActive(true);
    e.w.step(2);
    EXPECT_TRUE(o.activeSelf());
}

// Frames of 0.125 s; the sequencer starts in the first frame after it is made.
TEST(EffectSequencerTest, LivesAsLongAsItsLongestPartPlusHalfASecond) {
    struct Row {
        const char* name;
        float delay;    // of one emitter part, < 0 for none
        float sound;    // clip length, 0 for none
        int lastFrame;  // the last frame it is still there
    };
    // The last frame is one to start in plus the lifetime in eighths of a second. Empty: 1 + 4 =
    // 5. Emitter: 3 for the delay, 8 for the particles' 1.0 s and 4 for the half second, plus 1,
    // gives 16. Sound: 20 + 4 + 1 = 25.
    for (const Row& r : std::vector<Row>{{"empty", -1, 0, 5}, {"emitter", 0.375f, 0, 16}, {"sound", -1, 2.5f, 25}}) {
        SCOPED_TRACE(r.name);
        Effects e(0.125);
        e.w.addTemplates({{"Smoke", nlohmann::json::parse(R"({"name": "Smoke",
                              "components": [{"type": "ParticleEmitter", "maxEnergy": 1.0}]})")}});
        GameObject& o = e.w.make("Sequencer");
        // The reference can still be asked after the sequencer has destroyed its object; a plain
        // pointer could not.
        const Ref<GameObject> ref(&o);
        if (r.sound > 0) {
            auto& a = o.addComponent<platform::AudioSource>();
            a.playOnAwake = false;
            a.clip = platform::Resources::addAudioClip("audio/boom", r.sound);
        }
        auto& s = o.addComponent<EffectSequencer>();
        if (r.delay >= 0) s.smokeEmitters.push_back({e.w.content().findTemplate("Smoke"), r.delay, false, 2.0f});
        s.ambientEmitters.push_back({nullptr, 0.0f, false, 0.0f});  // an empty entry is skipped
        e.w.step(r.lastFrame);
        EXPECT_TRUE(Effects::alive(ref));
        e.w.step();
        EXPECT_FALSE(Effects::alive(ref));
    }
}

TEST(EffectSequencerTest, PartsAppearAtTheirDelaysAndMiscPartsAFrameLater) {
    Effects e(0.125);
    e.w.addTemplates({{"Flash", nlohmann::json{{"name", "Flash"}}}, {"Ring", nlohmann::json{{"name", "Ring"}}},
                      {"Smoke", nlohmann::json{{"name", "Smoke"}}}});
    GameObject& o = e.w.make("Sequencer");
    o.transform().setPosition({1, 2, 3});
    auto& s = o.addComponent<EffectSequencer>();
    s.explosionEmitters.push_back({e.w.content().findTemplate("Flash"), 0.0f, false, 0.0f});
    s.smokeEmitters.push_back({e.w.content().findTemplate("Smoke"), 0.375f, false, 2.0f});
    s.miscSpecialEffects.push_back({e.w.content().findTemplate("Ring"), 0.0f, false, 0.0f});
    // This frame just starts the sequencer, so even a part with no delay is not there yet.
    e.w.step();
    EXPECT_EQ(e.count("Flash(Clone)"), 0);
    e.w.step();
    EXPECT_EQ(e.count("Flash(Clone)"), 1);
    EXPECT_EQ(e.count("Ring(Clone)"), 0);
    e.w.step();
    // The ring has no delay either, yet it follows one frame after the flash.
    EXPECT_EQ(e.count("Ring(Clone)"), 1);
    EXPECT_EQ(e.count("Smoke(Clone)"), 0);
    e.w.step();  // 0.375 s after its start
    ASSERT_EQ(e.count("Smoke(Clone)"), 1);
    GameObject* smoke = platform::GameObject::find("Smoke(Clone)");
    // The entry's last value raises the part above the sequencer: y is 2 + 2 = 4, while x and z
    // stay.
    EXPECT_EQ(smoke->transform().position(), Vector3(1, 4, 3));
}

TEST(RotateSpeedTest, KeepsItsAngleInOneTurn) {
    Effects e;
    auto& r = e.w.make("Spinner").addComponent<RotateSpeed>();
    // 80 frames make 20 s. The range is checked after each frame, since a look at the end alone
    // would miss an angle that left it for a while.
    for (int i = 0; i < 80; ++i) {
        e.w.step();
        ASSERT_GE(r.angle, 0.0f);
        ASSERT_LT(r.angle, 360.0f);
    }
    EXPECT_NEAR(r.angle, 40.0f, 1e-3f);
}

TEST(ScrollImageTest, WrapsBelowMinusTenAndScrollsAlongItsAxes) {
    struct Row {
        ScrollImage::Dir dir;
        platform::Vector2 offset;
    };
    // One frame of 0.25 s moves the offset by -0.125, and an axis that is not chosen stays at 0.
    for (const Row& r : std::vector<Row>{{ScrollImage::Dir::X, {-0.125f, 0}},
                                         {ScrollImage::Dir::Y, {0, -0.125f}},
                                         {ScrollImage::Dir::XandY, {-0.125f, -0.125f}}}) {
        Effects e;
        GameObject& o = e.w.make("Belt");
        o.addComponent<platform::MeshRenderer>().setSharedMaterial(&e.material(1.0f));
        auto& s = o.addComponent<ScrollImage>();
        s.dir = r.dir;
        e.w.step();
        EXPECT_EQ(o.getComponent<platform::Renderer>()->material()->getTextureOffset("_MainTex"), r.offset);
        // The next step takes the offset to -10.025, past -10. It starts again at exactly 0 and
        // does not carry the -0.025 over.
        s.offset = -9.9f;
        e.w.step();
        EXPECT_EQ(s.offset, 0.0f);
    }
}

TEST(SimpleRotationTest, TurnsAQuarterEachFrameAndHalfATurnASecond) {
    Effects e;
    GameObject& o = e.w.make("Blades");
    o.addComponent<SimpleRotation>().desiredAxis = SimpleRotation::DesiredAxis::Y;
    e.w.step();
    // A quarter turn for the frame plus 180 degrees a second for 0.25 s: 90 + 45 = 135. Comparing
    // rotations and not Euler angles avoids the several ways to write one rotation.
    EXPECT_NEAR(platform::angle(o.transform().rotation(), platform::euler(0, 135, 0)), 0.0f, 1e-2f);

    Effects none;
    GameObject& still = none.w.make("Blades");
    auto& s = still.addComponent<SimpleRotation>();
    // Zero switches the per-frame turn off, which leaves the 45 degrees that come from time.
    s.framePerVisualRotation = 0.0f;
    s.desiredAxis = SimpleRotation::DesiredAxis::Z;
    none.w.step();
    EXPECT_NEAR(platform::angle(still.transform().rotation(), platform::euler(0, 0, 45)), 0.0f, 1e-2f);
}

TEST(FireFadeTest, FadesItsSecondMaterialAfterASecond) {
    Effects e;
    GameObject& o = e.w.make("Fire");
    auto& r = o.addComponent<platform::ParticleRenderer>();
    r.setSharedMaterials({&e.material(1.0f), &e.material(1.0f)});
    o.addComponent<FireFade>();
    e.w.step(5);  // the fade switches on at 1 s, after that frame's steps
    EXPECT_FLOAT_EQ(Effects::tint(r.materials()[1]), 1.0f);
    e.w.step(4);
    // Four fading frames at 0.05 a second take 0.05 off the alpha, leaving 0.95. The first
    // material must keep its full tint.
    EXPECT_NEAR(Effects::tint(r.materials()[1]), 1.0f - 4 * 0.05f * 0.25f, 1e-6f);
    EXPECT_FLOAT_EQ(Effects::tint(r.materials()[0]), 1.0f);

    Effects one;
    GameObject& bare = one.w.make("Fire");
    bare.addComponent<platform::ParticleRenderer>().setSharedMaterials({&one.material(1.0f)});
    bare.addComponent<FireFade>();
    // Two seconds, well past the moment the fade begins, so that the missing material matters; the
    // component warns and goes on.
    one.w.step(8);
    one.w.expectLog(platform::LogLevel::Warning, "FireFade on \"Fire\" has no second particle material; it does not fade");
}

TEST(MoveTest, FollowsItsTargetAndRemovesItsRootOnceFaded) {
    Effects e;
    GameObject& root = e.w.make("SmokeRoot");
    GameObject& o = e.w.make("Smoke", &root);
    o.addComponent<platform::ParticleRenderer>().setSharedMaterial(&e.material(0.02f));
    GameObject& target = e.w.make("Target");
    target.transform().setPosition({10, 0, 0});
    auto& m = o.addComponent<Move>();
    m.target = &target.transform();
    m.speed = 2.0f;
    m.destroySpeed = 0.05f;
    const Ref<GameObject> rootRef(&root);
    e.w.step();
    // The step covers a share of the remaining distance: 10 * 2 * 0.25 = 5. A constant speed of 2
    // would have given 0.5.
    EXPECT_NEAR(o.transform().position().x, 5.0f, 1e-4f);
    // A fading frame takes 0.05 * 0.25 = 0.0125 off the alpha. The sixth frame brings 0.02 down to
    // 0.0075, and the seventh goes below zero and removes the root, not just the smoke.
    e.w.step(5);  // fading from the frame after 1 s
    EXPECT_TRUE(Effects::alive(rootRef));
    e.w.step();
    EXPECT_FALSE(Effects::alive(rootRef));
}

TEST(ScaleAndDestroyRefractSphereTest, GrowsTowardsItsScaleAndGoesAfterItsLifetime) {
    Effects e;
    GameObject& o = e.w.make("Sphere");
    o.addComponent<ScaleAndDestroyRefractSphere>();
    const Ref<GameObject> ref(&o);
    e.w.step();
    EXPECT_NEAR(o.transform().localScale().x, 3.0f, 1e-5f);
    // Eight frames so far, with the sphere still there; the ninth, 2 s after the one it started
    // in, removes it.
    e.w.step(7);
    EXPECT_TRUE(Effects::alive(ref));
    e.w.step();
    EXPECT_FALSE(Effects::alive(ref));
}

TEST(ParticleAutoDestroyTest, WaitsUntilTheSystemHasNothingLeft) {
    Effects e;
    GameObject& o = e.w.make("Puff");
    auto& ps = o.addComponent<platform::ParticleSystem>();
    // With no emission there are no particles at all, yet the object must stay while the system is
    // playing; it goes after stop().
    ps.emissionRate = 0.0f;
    o.addComponent<ParticleAutoDestroy>();
    const Ref<GameObject> ref(&o);
    e.w.step(3);
    EXPECT_TRUE(Effects::alive(ref));
    ps.stop();
    e.w.step();
    EXPECT_FALSE(Effects::alive(ref));
}

TEST(ScaleTest, ScalesItsEmittersFromTheirFirstValues) {
    Effects e;
    GameObject& o = e.w.make("Fx");
    auto& em = o.addComponent<platform::ParticleEmitter>();
    em.minSize = 1.0f;
    em.maxSize = 2.0f;
    em.localVelocity = {0, 1, 0};
    auto& s = o.addComponent<Scale>();
    s.particleEmitters = {&em};
    s.scale = 2.0f;
    s.UpdateScale();
    // The second call must change nothing. Scaling the current values again would give sizes of 4
    // and 8 instead of 2 and 4.
    s.UpdateScale();
    EXPECT_FLOAT_EQ(em.minSize, 2.0f);
    EXPECT_FLOAT_EQ(em.maxSize, 4.0f);
    EXPECT_EQ(em.localVelocity, Vector3(0, 2, 0));
    EXPECT_EQ(o.transform().localScale(), Vector3(2.0f));
}

}  // namespace
