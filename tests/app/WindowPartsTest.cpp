// The window's parts that need no display: primitive meshes, the audio mixer, key names, the
// mapping of window events onto the engine's input.
#include <gtest/gtest.h>

#include <cmath>

#include "../../app/window/Events.h"
#include "../../app/window/KeyNames.h"
#include "../../app/window/Meshes.h"
#include "../../app/window/Mixer.h"
#include "platform/input/Input.h"
#include "support/TestWorld.h"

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

TEST(WindowKeys, EveryDesktopKeyReachesTheEngine) {
    std::vector<std::string> sdl{"Escape", "Return", "Backspace", "Tab", "Space", "Up", "Down", "Left", "Right",
                                 "Left Shift", "Right Shift", "Left Ctrl", "Right Ctrl", "Left Alt", "Right Alt"};
    for (char c = 'A'; c <= 'Z'; ++c) sdl.emplace_back(1, c);
    for (char c = '0'; c <= '9'; ++c) {
        sdl.emplace_back(1, c);
        sdl.push_back(std::string("Keypad ") + c);
    }
    for (const auto& name : sdl) EXPECT_TRUE(platform::keyCodeFromName(engineKeyName(name))) << name;
    EXPECT_EQ(platform::keyCodeFromName(engineKeyName("Escape")), platform::KeyCode::Escape);
    EXPECT_EQ(platform::keyCodeFromName(engineKeyName("Up")), platform::KeyCode::UpArrow);
}

namespace {

struct Seen {
    int count = 0;
    int fingerId = -1;
    platform::TouchPhase phase = platform::TouchPhase::Began;
    platform::Vector2 position{0.0f, 0.0f};
    platform::Vector3 pointer{0.0f, 0.0f, 0.0f};
    bool operator==(const Seen&) const = default;
};

Seen seen() {
    Seen s;
    s.count = platform::Input::touchCount();
    if (s.count > 0) {
        const platform::Touch t = platform::Input::GetTouch(0);
        s.fingerId = t.fingerId;
        s.phase = t.phase;
        s.position = t.position;
    }
    s.pointer = platform::Input::mousePosition();
    return s;
}

// Three frames of a press and release: what the game sees in each.
template <class Down, class Up>
std::vector<Seen> press(testing_support::TestWorld& w, Down down, Up up) {
    std::vector<Seen> out;
    down();
    w.step();
    out.push_back(seen());
    up();
    w.step();
    out.push_back(seen());
    w.step();
    out.push_back(seen());
    return out;
}

}  // namespace

TEST(WindowEvents, AClickIsTheScriptedTapAtTheSamePixel) {
    testing_support::TestWorld w;
    EventFeed events;
    // A high-density window: 640 x 360 points over 1280 x 720 pixels.
    events.resize(640, 360, 1280, 720);
    const auto clicked = press(
        w, [&] { events.mouseButton(MouseButton::Left, true, 100, 50); },
        [&] { events.mouseButton(MouseButton::Left, false, 100, 50); });
    // The script's lines for the same place: pixels from the lower left.
    const auto scripted = press(
        w, [] { platform::InputFeed::touch(0, platform::TouchPhase::Began, 200, 620); },
        [] { platform::InputFeed::touch(0, platform::TouchPhase::Ended, 200, 620); });
    EXPECT_EQ(clicked, scripted);
    EXPECT_EQ(clicked[0].count, 1);
    EXPECT_EQ(clicked[0].position, platform::Vector2(200, 620));
    EXPECT_EQ(clicked[1].phase, platform::TouchPhase::Ended);
    EXPECT_EQ(clicked[2].count, 0);
}

TEST(WindowEvents, DraggingMovesTheTouchAndOtherButtonsAreMouseButtons) {
    testing_support::TestWorld w;
    EventFeed events;
    events.resize(1280, 720, 1280, 720);
    events.mouseButton(MouseButton::Left, true, 10, 10);
    w.step();
    events.mouseMove(30, 10, true);
    events.mouseButton(MouseButton::Right, true, 30, 10);
    w.step();
    EXPECT_EQ(platform::Input::GetTouch(0).phase, platform::TouchPhase::Moved);
    EXPECT_EQ(platform::Input::GetTouch(0).position, platform::Vector2(30, 710));
    EXPECT_TRUE(platform::Input::GetMouseButtonDown(1));
    events.mouseMove(50, 10, false);
    w.step();
    EXPECT_EQ(platform::Input::GetTouch(0).position, platform::Vector2(30, 710)) << "no button held: only the pointer";
    events.focusLost();
    w.step();
    EXPECT_EQ(platform::Input::GetTouch(0).phase, platform::TouchPhase::Canceled);
    EXPECT_FALSE(platform::Input::GetMouseButton(1));
}

TEST(WindowEvents, FingersAreContactsOfTheirOwnAndKeysGoByName) {
    testing_support::TestWorld w;
    EventFeed events;
    events.resize(1280, 720, 1280, 720);
    events.finger(3, FingerPhase::Down, 0.25f, 0.25f);
    events.key("Escape", true);
    events.key("Hyper", true);
    w.step();
    ASSERT_EQ(platform::Input::touchCount(), 1);
    EXPECT_EQ(platform::Input::GetTouch(0).position, platform::Vector2(320, 540));
    EXPECT_TRUE(platform::Input::GetKeyDown(platform::KeyCode::Escape));
    events.mouseButton(MouseButton::Left, true, 0, 0);
    w.step();
    EXPECT_EQ(platform::Input::touchCount(), 2) << "the mouse is another finger";
}
