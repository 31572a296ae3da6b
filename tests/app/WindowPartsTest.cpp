// The window's parts that need no display: primitive meshes, the audio mixer, key names, the
// mapping of window events onto the engine's input, the cutting of large sprites.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "../../app/window/Events.h"
#include "../../app/window/KeyNames.h"
#include "../../app/window/Meshes.h"
#include "../../app/window/Mixer.h"
#include "../../app/window/SpriteCut.h"
#include "platform/input/Input.h"
#include "support/TestWorld.h"

using namespace app::window;
using platform::MeshKind;

namespace {

// Returns the upper corner of the bounding box and writes the lower one to `lo`. Both start far
// out on the wrong side, so the first vertex replaces them; an empty mesh would leave them
// reversed.
glm::vec3 extent(const std::vector<MeshVertex>& mesh, glm::vec3& lo) {
    lo = glm::vec3(1e9f);
    glm::vec3 hi(-1e9f);
    for (const auto& v : mesh) {
        lo = glm::min(lo, v.position);
        hi = glm::max(hi, v.position);
    }
    return hi;
}

// Samples are interleaved stereo, two floats to a frame, so 100 frames take 200 samples.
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
        // The meshes are plain triangle lists with no indices, so each three vertices make one
        // triangle.
        EXPECT_EQ(mesh.size() % 3, 0u) << "triangles";
        glm::vec3 lo;
        const glm::vec3 hi = extent(mesh, lo);
        for (int a = 0; a < 3; ++a) {
            // The tolerance is tight enough that the round shapes need vertices right at their
            // extremes on all three axes; a coarse ring that misses an axis would fall short of
            // 0.5.
            EXPECT_NEAR(lo[a], -0.5f, 1e-3f) << platform::toString(kind) << " axis " << a;
            EXPECT_NEAR(hi[a], 0.5f, 1e-3f) << platform::toString(kind) << " axis " << a;
        }
        for (const auto& v : mesh) EXPECT_NEAR(glm::length(v.normal), 1.0f, 1e-3f);
    }
}

TEST(WindowMeshes, FlatPrimitivesFaceTheirWay) {
    for (const auto& v : primitiveMesh(MeshKind::Plane)) {
        // The flat shapes are compared exactly: the plane lies in y = 0 and faces up, the quad
        // lies in z = 0 and faces -z.
        EXPECT_EQ(v.position.y, 0.0f);
        EXPECT_EQ(v.normal, glm::vec3(0, 1, 0));
    }
    for (const auto& v : primitiveMesh(MeshKind::Quad)) {
        EXPECT_EQ(v.position.z, 0.0f);
        EXPECT_EQ(v.normal, glm::vec3(0, 0, -1));
    }
    // Two triangles of three vertices.
    EXPECT_EQ(primitiveMesh(MeshKind::Plane).size(), 6u);
}

TEST(WindowMeshes, ACapsuleKeepsRoundCapsAtAnyHeight) {
    glm::vec3 lo;
    // The arguments are the radius and the full height with the caps included, so a height of 2
    // reaches from -1 to 1.
    const auto mesh = capsuleMesh(0.4f, 2.0f);
    const glm::vec3 hi = extent(mesh, lo);
    EXPECT_NEAR(hi.y, 1.0f, 1e-3f);
    EXPECT_NEAR(lo.y, -1.0f, 1e-3f);
    EXPECT_NEAR(hi.x, 0.4f, 1e-3f);
    // Every point lies on the surface: its distance from the axis segment is the radius.
    for (const auto& v : mesh) {
        // The axis segment ends where the caps begin: half the height less the radius, 1.0 - 0.4 =
        // 0.6. Clamping y gives the nearest point on it. The top vertex at y = 1 is measured from
        // 0.6 and is 0.4 away; caps stretched by scaling a unit capsule would fail here.
        const float y = std::clamp(v.position.y, -0.6f, 0.6f);
        EXPECT_NEAR(glm::length(v.position - glm::vec3(0, y, 0)), 0.4f, 1e-3f);
    }
}

TEST(WindowMixer, VoicesAddUpAtTheirGains) {
    Mixer mixer(100);
    const auto clip = constantClip(0.5f, 100);
    // The voices add 0.5 * 0.5 and 0.5 * 1.0, which makes 0.75 in both channels.
    mixer.update({{1, false, clip, 0.0, 0.0, 0.5f, false}, {2, true, clip, 0.0, 0.0, 1.0f, false}});
    // Twenty floats hold the ten stereo frames asked for; mix counts frames, not floats.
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
    // All three voices carry player 1, so the id alone cannot tell them apart. The muted one still
    // counts as a voice.
    EXPECT_EQ(mixer.voiceCount(), 3u);
    std::vector<float> out(2);
    mixer.mix(out.data(), 1);
    // Two one-shots at 0.25 give 0.5, and the muted voice adds nothing.
    EXPECT_FLOAT_EQ(out[0], 0.5f);
}

TEST(WindowMixer, AVoicePlaysOnAcrossFramesAndEndsWhenTheEngineDropsIt) {
    Mixer mixer(10);
    auto ramp = std::make_shared<MixClip>();
    // At 10 frames a second each frame lasts 0.1 s and holds its own time as its value, so the
    // output shows directly where the mixer's cursor stands.
    for (int i = 0; i < 10; ++i) ramp->samples.insert(ramp->samples.end(), {i / 10.0f, i / 10.0f});
    mixer.update({{7, false, ramp, 0.0, 2.0, 1.0f, false}});
    std::vector<float> out(6);
    mixer.mix(out.data(), 3);
    // Index 4 is the left channel of the third frame, whose value is 0.2.
    EXPECT_FLOAT_EQ(out[4], 0.2f);
    // The next frame: the engine moved on by about as much; the mixer keeps its own cursor.
    mixer.update({{7, false, ramp, 0.32, 2.01, 1.0f, false}});
    // The first mix played frames 0 to 2, so the cursor goes on at frame 3, value 0.3, although
    // the engine reports 0.32. Following each small difference would make audible clicks.
    mixer.mix(out.data(), 3);
    EXPECT_FLOAT_EQ(out[0], 0.3f) << "no jump for a small drift";
    mixer.update({});
    EXPECT_EQ(mixer.voiceCount(), 0u);
    mixer.mix(out.data(), 3);
    // The buffer still holds the ramp from the last call, so a zero proves that mix overwrites it
    // even with no voice left.
    EXPECT_FLOAT_EQ(out[0], 0.0f);
}

TEST(WindowMixer, LoopsWrapAndTheSumIsClamped) {
    Mixer mixer(10);
    const auto loud = constantClip(0.9f, 4);
    mixer.update({{1, false, loud, 0.0, 0.0, 1.0f, true}, {2, false, loud, 0.0, 0.0, 1.0f, false}});
    std::vector<float> out(20);
    mixer.mix(out.data(), 10);
    // Both voices sound here, and 0.9 + 0.9 = 1.8 is cut to 1.
    EXPECT_FLOAT_EQ(out[0], 1.0f) << "clamped";
    // Index 18 is frame 9. The clip has four frames, so the plain voice ended after frame 3, while
    // the looping one is at frame 9 mod 4 = 1.
    EXPECT_FLOAT_EQ(out[18], 0.9f) << "the loop goes on after the other voice ended";
}

TEST(WindowKeys, SdlNamesBecomeEngineNames) {
    EXPECT_EQ(engineKeyName("Q"), "Q");
    EXPECT_EQ(engineKeyName("Space"), "Space");
    EXPECT_EQ(engineKeyName("Tab"), "Tab");
    EXPECT_EQ(engineKeyName("Escape"), "Escape");
    // SDL calls the key in the number row just "1", while the engine's name for it has a prefix
    // that keeps it apart from the keypad.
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
    // Runs both steps together, SDL name to engine name to key code, so a translated name that the
    // engine does not know fails here, with the SDL name in the message.
    for (const auto& name : sdl) EXPECT_TRUE(platform::keyCodeFromName(engineKeyName(name))) << name;
    EXPECT_EQ(platform::keyCodeFromName(engineKeyName("Escape")), platform::KeyCode::Escape);
    EXPECT_EQ(platform::keyCodeFromName(engineKeyName("Up")), platform::KeyCode::UpArrow);
}

namespace {

// What the game can read of the first touch and the pointer in one frame. With no touch the finger
// stays -1 and the phase keeps its default, Began, so the phase means something only when count is
// above 0. The default comparison lets whole runs be compared at once.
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
    // Each event is fed before the step that should show it, so the three entries are the press,
    // the release and the frame after, when the touch is gone.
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
    // The click is given in window points from the upper left. Two pixels to a point make (100,
    // 50) into (200, 100), and flipping y gives 720 - 100 = 620.
    const auto clicked = press(
        w, [&] { events.mouseButton(MouseButton::Left, true, 100, 50); },
        [&] { events.mouseButton(MouseButton::Left, false, 100, 50); });
    // The script's lines for the same place: pixels from the lower left.
    const auto scripted = press(
        w, [] { platform::InputFeed::touch(0, platform::TouchPhase::Began, 200, 620); },
        [] { platform::InputFeed::touch(0, platform::TouchPhase::Ended, 200, 620); });
    // Compares the finger id and the mouse pointer of each frame as well, so a click and a
    // scripted touch must look the same in those too.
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
    // The last argument says that the left button is held, which makes the move drag the touch.
    events.mouseMove(30, 10, true);
    events.mouseButton(MouseButton::Right, true, 30, 10);
    w.step();
    EXPECT_EQ(platform::Input::GetTouch(0).phase, platform::TouchPhase::Moved);
    EXPECT_EQ(platform::Input::GetTouch(0).position, platform::Vector2(30, 710));
    // The right button is mouse button 1 and does not become a touch.
    EXPECT_TRUE(platform::Input::GetMouseButtonDown(1));
    events.mouseMove(50, 10, false);
    w.step();
    EXPECT_EQ(platform::Input::GetTouch(0).position, platform::Vector2(30, 710)) << "no button held: only the pointer";
    // Once the window loses focus the releases may never arrive, so whatever is held has to end
    // here: the touch is canceled and the right button let go.
    events.focusLost();
    w.step();
    EXPECT_EQ(platform::Input::GetTouch(0).phase, platform::TouchPhase::Canceled);
    EXPECT_FALSE(platform::Input::GetMouseButton(1));
}

TEST(WindowEvents, FingersAreContactsOfTheirOwnAndKeysGoByName) {
    testing_support::TestWorld w;
    EventFeed events;
    events.resize(1280, 720, 1280, 720);
    // Finger positions are fractions of the window from the upper left: 0.25 * 1280 = 320 across,
    // and 720 - 0.25 * 720 = 540 up from the bottom.
    events.finger(3, FingerPhase::Down, 0.25f, 0.25f);
    events.key("Escape", true);
    // A key name unknown to the engine must not disturb the events fed beside it.
    events.key("Hyper", true);
    w.step();
    ASSERT_EQ(platform::Input::touchCount(), 1);
    EXPECT_EQ(platform::Input::GetTouch(0).position, platform::Vector2(320, 540));
    EXPECT_TRUE(platform::Input::GetKeyDown(platform::KeyCode::Escape));
    events.mouseButton(MouseButton::Left, true, 0, 0);
    w.step();
    // The finger was never lifted, so it is still down beside the mouse's touch.
    EXPECT_EQ(platform::Input::touchCount(), 2) << "the mouse is another finger";
}

namespace {

// A page of `w` by `h` texels, all `fill`.
platform::RgbaImage page(int w, int h, std::array<std::uint8_t, 4> fill) {
    platform::RgbaImage p;
    p.width = w;
    p.height = h;
    for (int i = 0; i < w * h; ++i) p.rgba.insert(p.rgba.end(), fill.begin(), fill.end());
    return p;
}

void setTexel(platform::RgbaImage& p, int x, int y, std::array<std::uint8_t, 4> c) {
    // Texels lie row by row with no padding, four bytes each. The wide cast matches the iterator's
    // offset type.
    std::copy(c.begin(), c.end(), p.rgba.begin() + (static_cast<std::ptrdiff_t>(y) * p.width + x) * 4);
}

// Which piece covers each texel of the sprite: -1 for none.
std::vector<int> coverage(const std::vector<SpritePiece>& pieces, int w, int h) {
    // Piece bounds are relative to the sprite and leave out x1 and y1. The pieces must lie within
    // `w` by `h`, as the index is not checked.
    std::vector<int> owner(static_cast<std::size_t>(w * h), -1);
    for (std::size_t i = 0; i < pieces.size(); ++i)
        for (int y = pieces[i].y0; y < pieces[i].y1; ++y)
            for (int x = pieces[i].x0; x < pieces[i].x1; ++x) {
                // This has to be EXPECT: ASSERT returns without a value and would not compile in a
                // function that returns one.
                EXPECT_EQ(owner[static_cast<std::size_t>(y * w + x)], -1) << "pieces overlap at " << x << ", " << y;
                owner[static_cast<std::size_t>(y * w + x)] = static_cast<int>(i);
            }
    return owner;
}

}  // namespace

TEST(WindowSpriteCut, ASpriteOfOneColourIsOnePlainPiece) {
    const auto p = page(100, 60, {200, 100, 50, 255});
    const auto pieces = cutSprite(p, 0, 0, 100, 60);
    ASSERT_EQ(pieces.size(), 1u);
    // A piece that is not sampled carries one colour for its whole area, so it can be drawn
    // without the texture.
    EXPECT_FALSE(pieces[0].sampled);
    EXPECT_EQ(pieces[0].x1, 100);
    EXPECT_EQ(pieces[0].y1, 60);
    EXPECT_NEAR(pieces[0].color.r, 200.0f / 255.0f, 1e-6f);
    EXPECT_NEAR(pieces[0].color.a, 1.0f, 1e-6f);
}

TEST(WindowSpriteCut, BlankTexelsAreLeftOutAndMixedOnesSampled) {
    // A 64 by 64 sprite at (8, 4) on a larger page: blank but for one red texel and a grey square.
    auto p = page(80, 80, {0, 0, 0, 0});
    // The sprite's origin is added by hand, so this is texel (3, 3) of the sprite; ignoring the
    // offset would show up as a wrong owner below.
    setTexel(p, 8 + 3, 4 + 3, {255, 0, 0, 255});
    for (int y = 32; y < 64; ++y)
        for (int x = 32; x < 64; ++x) setTexel(p, 8 + x, 4 + y, {90, 90, 90, 128});
    // Texels outside the sprite do not count.
    setTexel(p, 0, 0, {1, 2, 3, 255});
    const auto pieces = cutSprite(p, 8, 4, 64, 64);
    const auto owner = coverage(pieces, 64, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            const int o = owner[static_cast<std::size_t>(y * 64 + x)];
            const bool red = x == 3 && y == 3, grey = x >= 32 && y >= 32;
            if (red) {
                ASSERT_GE(o, 0);
                // The red texel shares its cell with blank ones, so no single colour would do for
                // it.
                EXPECT_TRUE(pieces[static_cast<std::size_t>(o)].sampled);
            } else if (grey) {
                ASSERT_GE(o, 0) << x << ", " << y;
                // Equal texels make a plain piece even when half transparent; the alpha of 128
                // goes into the colour.
                EXPECT_FALSE(pieces[static_cast<std::size_t>(o)].sampled);
                EXPECT_NEAR(pieces[static_cast<std::size_t>(o)].color.a, 128.0f / 255.0f, 1e-6f);
            } else if (x >= 16 || y >= 16) {
                // Cells are 16 texels wide and high. The cell with the red texel may be drawn
                // whole, blanks included, so emptiness is asked for only outside the first 16 by
                // 16.
                EXPECT_EQ(o, -1) << "a blank cell drawn at " << x << ", " << y;
            }
        }
    // The grey square's four cells join into one piece.
    EXPECT_EQ(std::count_if(pieces.begin(), pieces.end(), [](const SpritePiece& s) { return !s.sampled; }), 1);
}

TEST(WindowSpriteCut, EveryVisibleTexelOfARoundedBoxIsCoveredOnce) {
    // A box with a rim and transparent corners, of a size that is no multiple of the cells.
    const int w = 150, h = 70;
    auto p = page(w, h, {40, 160, 40, 255});
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // The corners are tested first, or the rim would paint over part of the 5 by 5
            // transparent squares.
            if ((x < 5 || x >= w - 5) && (y < 5 || y >= h - 5)) setTexel(p, x, y, {0, 0, 0, 0});
            else if (x < 2 || y < 2 || x >= w - 2 || y >= h - 2) setTexel(p, x, y, {20, 90, 20, 255});
        }
    const auto pieces = cutSprite(p, 0, 0, w, h);
    const auto owner = coverage(pieces, w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const std::uint8_t* t = &p.rgba[static_cast<std::size_t>((y * w + x) * 4)];
            const int o = owner[static_cast<std::size_t>(y * w + x)];
            // A transparent texel may be covered or left out, since neither changes the picture.
            if (t[3] == 0) continue;
            ASSERT_GE(o, 0) << x << ", " << y;
            const SpritePiece& s = pieces[static_cast<std::size_t>(o)];
            if (!s.sampled) {
                // Exact comparison: a plain piece has to match each visible texel under it, not an
                // average.
                EXPECT_EQ(glm::vec4(t[0], t[1], t[2], t[3]) / 255.0f, s.color) << x << ", " << y;
            }
        }
    // Most of the box is drawn without sampling.
    int plain = 0;
    for (const SpritePiece& s : pieces)
        if (!s.sampled) plain += (s.x1 - s.x0) * (s.y1 - s.y0);
    // The cells clear of the rim span x from 16 to 144 and y from 16 to 64, so 128 * 48 = 6144
    // texels can be plain, above the 5250 asked for.
    EXPECT_GT(plain, w * h / 2);
}
