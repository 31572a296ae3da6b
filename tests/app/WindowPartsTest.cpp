// The window's parts that need no display: primitive meshes, the audio mixer, key names.
#include <gtest/gtest.h>

#include <cmath>

#include "../../app/window/KeyNames.h"
#include "../../app/window/Meshes.h"
#include "../../app/window/Mixer.h"

using namespace app::window;
using platform::MeshKind;

namespace {

glm::vec3 extent(const std::vector<MeshVertex>& mesh, glm::vec3& lo) {
    lo = glm::vec3(1e9f);
    glm::vec3 hi(-1e9f);
    for (const auto& v : mesh) {
        lo = glm::min(lo, v.position);
        hi = glm::max(hi, v.position);
    }
    return hi;
}

std::shared_ptr<const MixClip> constantClip(float value, std::size_t frames) {
    auto c = std::make_shared<MixClip>();
    c->samples.assign(frames * 2, value);
    return c;
}

}  // namespace

TEST(WindowMeshes, EveryPrimitiveFillsTheUnitBox) {
    for (const auto kind : {MeshKind::Box, MeshKind::Sphere, MeshKind::Capsule, MeshKind::Cylinder}) {
        const auto mesh = primitiveMesh(kind);
        ASSERT_FALSE(mesh.empty()) << platform::toString(kind);
        EXPECT_EQ(mesh.size() % 3, 0u) << "triangles";
        glm::vec3 lo;
        const glm::vec3 hi = extent(mesh, lo);
        for (int a = 0; a < 3; ++a) {
            EXPECT_NEAR(lo[a], -0.5f, 1e-3f) << platform::toString(kind) << " axis " << a;
            EXPECT_NEAR(hi[a], 0.5f, 1e-3f) << platform::toString(kind) << " axis " << a;
        }
        for (const auto& v : mesh) EXPECT_NEAR(glm::length(v.normal), 1.0f, 1e-3f);
    }
}

TEST(WindowMeshes, FlatPrimitivesFaceTheirWay) {
    for (const auto& v : primitiveMesh(MeshKind::Plane)) {
        EXPECT_EQ(v.position.y, 0.0f);
        EXPECT_EQ(v.normal, glm::vec3(0, 1, 0));
    }
    for (const auto& v : primitiveMesh(MeshKind::Quad)) {
        EXPECT_EQ(v.position.z, 0.0f);
        EXPECT_EQ(v.normal, glm::vec3(0, 0, -1));
    }
    EXPECT_EQ(primitiveMesh(MeshKind::Plane).size(), 6u);
}

TEST(WindowMeshes, ACapsuleKeepsRoundCapsAtAnyHeight) {
    glm::vec3 lo;
    const auto mesh = capsuleMesh(0.4f, 2.0f);
    const glm::vec3 hi = extent(mesh, lo);
    EXPECT_NEAR(hi.y, 1.0f, 1e-3f);
    EXPECT_NEAR(lo.y, -1.0f, 1e-3f);
    EXPECT_NEAR(hi.x, 0.4f, 1e-3f);
    // Every point lies on the surface: its distance from the axis segment is the radius.
    for (const auto& v : mesh) {
        const float y = std::clamp(v.position.y, -0.6f, 0.6f);
        EXPECT_NEAR(glm::length(v.position - glm::vec3(0, y, 0)), 0.4f, 1e-3f);
    }
}

TEST(WindowMixer, VoicesAddUpAtTheirGains) {
    Mixer mixer(100);
    const auto clip = constantClip(0.5f, 100);
    mixer.update({{1, false, clip, 0.0, 0.0, 0.5f, false}, {2, true, clip, 0.0, 0.0, 1.0f, false}});
    std::vector<float> out(20);
    mixer.mix(out.data(), 10);
    for (const float s : out) EXPECT_FLOAT_EQ(s, 0.75f);
}

TEST(WindowMixer, OneShotsOverlapAndAMutedVoiceIsSilent) {
    Mixer mixer(100);
    const auto clip = constantClip(0.25f, 100);
    // Two one-shots of one player, started apart, and a muted main voice.
    mixer.update({{1, true, clip, 0.5, 1.0, 1.0f, false}, {1, true, clip, 0.1, 1.4, 1.0f, false},
                  {1, false, clip, 0.0, 1.5, 0.0f, true}});
    EXPECT_EQ(mixer.voiceCount(), 3u);
    std::vector<float> out(2);
    mixer.mix(out.data(), 1);
    EXPECT_FLOAT_EQ(out[0], 0.5f);
}

TEST(WindowMixer, AVoicePlaysOnAcrossFramesAndEndsWhenTheEngineDropsIt) {
    Mixer mixer(10);
    auto ramp = std::make_shared<MixClip>();
    for (int i = 0; i < 10; ++i) ramp->samples.insert(ramp->samples.end(), {i / 10.0f, i / 10.0f});
    mixer.update({{7, false, ramp, 0.0, 2.0, 1.0f, false}});
    std::vector<float> out(6);
    mixer.mix(out.data(), 3);
    EXPECT_FLOAT_EQ(out[4], 0.2f);
    // The next frame: the engine moved on by about as much; the mixer keeps its own cursor.
    mixer.update({{7, false, ramp, 0.32, 2.01, 1.0f, false}});
    mixer.mix(out.data(), 3);
    EXPECT_FLOAT_EQ(out[0], 0.3f) << "no jump for a small drift";
    mixer.update({});
    EXPECT_EQ(mixer.voiceCount(), 0u);
    mixer.mix(out.data(), 3);
    EXPECT_FLOAT_EQ(out[0], 0.0f);
}

TEST(WindowMixer, LoopsWrapAndTheSumIsClamped) {
    Mixer mixer(10);
    const auto loud = constantClip(0.9f, 4);
    mixer.update({{1, false, loud, 0.0, 0.0, 1.0f, true}, {2, false, loud, 0.0, 0.0, 1.0f, false}});
    std::vector<float> out(20);
    mixer.mix(out.data(), 10);
    EXPECT_FLOAT_EQ(out[0], 1.0f) << "clamped";
    EXPECT_FLOAT_EQ(out[18], 0.9f) << "the loop goes on after the other voice ended";
}

TEST(WindowKeys, SdlNamesBecomeEngineNames) {
    EXPECT_EQ(engineKeyName("Q"), "Q");
    EXPECT_EQ(engineKeyName("Space"), "Space");
    EXPECT_EQ(engineKeyName("Tab"), "Tab");
    EXPECT_EQ(engineKeyName("Escape"), "Escape");
    EXPECT_EQ(engineKeyName("1"), "Alpha1");
    EXPECT_EQ(engineKeyName("Keypad 7"), "Keypad7");
    EXPECT_EQ(engineKeyName("Left Ctrl"), "LeftControl");
    EXPECT_EQ(engineKeyName("Right Alt"), "RightAlt");
}
