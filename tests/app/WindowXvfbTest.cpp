// The real `game` binary in a window under Xvfb with Mesa's software OpenGL: screenshots through
// the engine's capture path, checked pixel by pixel.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "platform/device/Png.h"
#include "support/Subprocess.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

struct Rgb {
    int r = 0, g = 0, b = 0;
};

struct Shot {
    int status = -1;
    std::string out;
    std::string err;
    platform::Image image;

    // (x, y) in pixels from the top left.
    Rgb at(int x, int y) const {
        const std::size_t i = (static_cast<std::size_t>(y) * image.width + x) * 3;
        return {image.rgb[i], image.rgb[i + 1], image.rgb[i + 2]};
    }
};

using testing_support::quoted;
using testing_support::readFile;
using testing_support::writeFile;

::testing::AssertionResult near(const Rgb& got, const Rgb& want, int tolerance = 6) {
    if (std::abs(got.r - want.r) <= tolerance && std::abs(got.g - want.g) <= tolerance &&
        std::abs(got.b - want.b) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got (" << got.r << ", " << got.g << ", " << got.b << "), want (" << want.r
                                         << ", " << want.g << ", " << want.b << ")";
}

int channel(float v) { return static_cast<int>(v * 255.0f + 0.5f); }

class WindowXvfb : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir_ = fs::path(::testing::TempDir()) / (std::string("window_") + info->name() + "_" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Runs `game --window ARGS --frames N --screenshot` on a display of its own.
    Shot run(std::vector<std::string> args, int frames) const {
        const fs::path png = dir_ / "shot.png";
        fs::remove(png);
        args.insert(args.end(), {"--window", "--frames", std::to_string(frames), "--screenshot", png.string(), "--prefs",
                                 (dir_ / "prefs.sqlite").string()});
        std::string game = quoted(SHOOTER_GAME_EXE);
        for (const auto& a : args) game += " " + quoted(a);
        // The dummy audio driver stands in for a sound card; Mesa's own allocations are not the
        // game's leaks. Each try starts from a display number of its own, so tests running at once
        // seldom meet; when two servers still race for one, the loser tries again.
        testing_support::CommandResult r;
        for (int attempt = 0; attempt < 3; ++attempt) {
            const std::string cmd = "SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 xvfb-run -a -n " +
                                    std::to_string(100 + (::getpid() * 3 + attempt * 997) % 3000) +
                                    " -s '-screen 0 1280x720x24' " + game;
            r = testing_support::runCommand(cmd, dir_ / "stderr.txt");
            if (r.status == 0 || r.err.find("xvfb-run: error") == std::string::npos) break;
        }
        Shot s;
        s.status = r.status;
        s.out = std::move(r.out);
        s.err = std::move(r.err);
        const std::string bytes = readFile(png);
        if (auto image = platform::decodePng(std::vector<std::uint8_t>(bytes.begin(), bytes.end()))) s.image = *image;
        return s;
    }

    fs::path dir_;
};

#define ASSERT_SHOT(shot)                                                                     \
    do {                                                                                      \
        ASSERT_EQ((shot).status, 0) << (shot).err << (shot).out;                              \
        ASSERT_TRUE((shot).image.valid()) << "no screenshot\n" << (shot).err << (shot).out;   \
        ASSERT_EQ((shot).image.width, 1280);                                                  \
        ASSERT_EQ((shot).image.height, 720);                                                  \
    } while (0)

bool oneColour(const Shot& s) {
    for (std::size_t i = 3; i < s.image.rgb.size(); i += 3)
        if (s.image.rgb[i] != s.image.rgb[0] || s.image.rgb[i + 1] != s.image.rgb[1] || s.image.rgb[i + 2] != s.image.rgb[2])
            return false;
    return true;
}

// How many pixels of the box (x, y from the top left) are nearly white.
int whitePixels(const Shot& s, int x0, int y0, int w, int h) {
    int n = 0;
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x) {
            const Rgb c = s.at(x, y);
            n += c.r > 235 && c.g > 235 && c.b > 235;
        }
    return n;
}

// The camera's background colour, as every scene without one of its own shows the sky.
const Rgb kSky{channel(0.19f), channel(0.30f), channel(0.47f)};

}  // namespace

// The project's start scene, the start menu: its background, its title, the panel behind the
// buttons and the new-game, continue and more-games pictures (the page script's colours).
TEST_F(WindowXvfb, OpensOnTheStartScene) {
    const Shot s = run({}, 30);
    ASSERT_SHOT(s);
    EXPECT_NE(s.out.find("Window: 30 frames drawn"), std::string::npos) << s.out;
    EXPECT_EQ(s.err.find("[error]"), std::string::npos) << s.err;
    EXPECT_FALSE(oneColour(s));
    struct Spot {
        int x, y;
        Rgb color;
    };
    const std::vector<Spot> startScene{{400, 400, {217, 87, 169}}, {340, 140, {163, 217, 87}},
                                       {940, 250, {136, 87, 217}}, {800, 300, {217, 87, 194}},
                                       {800, 390, {87, 175, 217}}, {800, 480, {209, 217, 87}}};
    for (const auto& spot : startScene) EXPECT_TRUE(near(s.at(spot.x, spot.y), spot.color, 8)) << spot.x << ", " << spot.y;
}

TEST_F(WindowXvfb, DrawsALevelWithItsFloorSkyAndStick) {
    const Shot s = run({"--scene", "Level1"}, 30);
    ASSERT_SHOT(s);
    EXPECT_FALSE(oneColour(s));
    // The sky at the top, the floor (the default grey, lit from above) over the lower half.
    EXPECT_TRUE(near(s.at(640, 40), kSky));
    const Rgb floor{170, 170, 170};
    for (const int y : {420, 500, 600, 700})
        for (const int x : {400, 640, 1000}) EXPECT_TRUE(near(s.at(x, y), floor, 8)) << x << ", " << y;
    // The on-screen stick: its ground, half-transparent grey at (60, 60) 128 pixels wide from the
    // lower left, over the floor.
    EXPECT_TRUE(near(s.at(70, 720 - 70), {149, 149, 149}, 8));
    // The crosshair the level shows: a 64-pixel outlined box at the centre.
    EXPECT_GT(whitePixels(s, 600, 318, 80, 84), 150);
}

TEST_F(WindowXvfb, AScriptedTapOnTheHudsPauseButtonChangesTheScreen) {
    // The pause button sits at (-580, 300) from the centre; pausing stops time, which hides the
    // crosshair, and opens the pause screen over the lower half.
    writeFile(dir_ / "tap.txt", "wait 10\ntouch down 0 60 660\nwait 2\ntouch up 0 60 660\nwait 10\n");
    const Shot before = run({"--scene", "Level1"}, 30);
    const Shot after = run({"--scene", "Level1", "--script", (dir_ / "tap.txt").string()}, 30);
    ASSERT_SHOT(before);
    ASSERT_SHOT(after);
    // The crosshair's top edge.
    EXPECT_GT(whitePixels(before, 600, 316, 80, 14), 40);
    EXPECT_EQ(whitePixels(after, 600, 316, 80, 14), 0) << "paused: no crosshair";
    int changed = 0;
    for (int y = 400; y < 720; ++y)
        for (int x = 300; x < 980; ++x) changed += !near(after.at(x, y), before.at(x, y), 10);
    EXPECT_GT(changed, 5000) << "the pause screen's widgets";
    EXPECT_TRUE(near(after.at(640, 700), before.at(640, 700))) << "the floor stays where nothing covers it";
}

TEST_F(WindowXvfb, WidgetsDrawInTheirColoursAtTheirPlaces) {
    // A content folder of its own: a floor, an atlas with its pages drawn by the page script, a
    // sprite without pixels, a label, a slider and a screen texture.
    const fs::path content = dir_ / "content";
    writeFile(content / "project.json", json{{"startScene", "Widgets"}, {"scenes", {"Widgets"}}}.dump());
    writeFile(content / "templates" / "Grass.json",
              json{{"name", "Grass"},
                   {"components",
                    {{{"type", "Material"}, {"shader", "Diffuse"}, {"colors", {{{"name", "_Color"}, {"value", {0.2, 0.6, 0.2, 1}}}}}}}}}
                  .dump());
    writeFile(content / "atlases" / "UI.json",
              json{{"sprites", {{"Green", {100, 100}}, {"Blank", {50, 50}}}}, {"colors", {{"Green", {0, 200, 0}}}}}.dump());
    writeFile(content / "atlases" / "Bare.json", json{{"sprites", {{"Nothing", {10, 10}}}}}.dump());
    const std::string script = fs::path(SHOOTER_CONTENT_DIR).parent_path() / "scripts" / "make_atlas_pages.py";
    ASSERT_EQ(std::system(("python3 " + quoted(script) + " " + quoted(content.string()) + " >/dev/null").c_str()), 0);
    ASSERT_TRUE(fs::exists(content / "atlases" / "pages" / "UI.png"));
    fs::remove_all(content / "atlases" / "pages" / "Bare.json");  // an atlas whose pages were never drawn

    auto widget = [](const std::string& name, std::vector<float> pos, std::vector<float> scale, json components) {
        return json{{"name", name}, {"transform", {{"position", pos}, {"scale", scale}}}, {"components", components}};
    };
    const json scene{
        {"objects",
         {{{"name", "Main Camera"}, {"tag", "MainCamera"}, {"transform", {{"position", {0, 1.5, 0}}}},
           {"components", {{{"type", "Camera"}}}}},
          {{"name", "Floor"},
           {"transform", {{"position", {0, -0.5, 20}}}},
           {"components",
            {{{"type", "BoxCollider"}, {"size", {200, 1, 200}}}, {{"type", "MeshRenderer"}, {"materials", {{{"template", "Grass"}}}}}}}},
          {{"name", "Stick"},
           {"components", {{{"type", "ScreenTexture"}, {"pixelRect", {{"x", 1100}, {"y", 40}, {"width", 100}, {"height", 100}}},
                            {"color", {0, 0, 1, 1}}}}}},
          {{"name", "UI"},
           {"components", {{{"type", "UiRoot"}}}},
           {"children",
            {widget("Green", {-400, 200, 0}, {100, 100, 1}, {{{"type", "Sprite"}, {"spriteName", "Green"}}}),
             widget("Faded", {-200, 200, 0}, {100, 100, 1},
                    {{{"type", "Sprite"}, {"spriteName", "Green"}, {"color", {1, 1, 1, 0.5}}}}),
             widget("Missing", {400, 200, 0}, {80, 80, 1}, {{{"type", "Sprite"}, {"atlas", "Bare"}, {"spriteName", "Nothing"}}}),
             widget("Title", {0, 100, 0}, {40, 40, 1}, {{{"type", "Label"}, {"text", "[ff0000]RED[-] 你好"}}}),
             widget("Volume", {0, -250, 0}, {400, 40, 1},
                    {{{"type", "WidgetCollider"}}, {{"type", "Slider"}, {"value", 0.25}}})}}}}}};
    writeFile(content / "scenes" / "Widgets.json", scene.dump());

    const Shot s = run({"--content", content.string()}, 30);
    ASSERT_SHOT(s);
    // Sprite centres: the UI's origin is the screen's centre, y up.
    EXPECT_TRUE(near(s.at(640 - 400, 360 - 200), {0, 200, 0})) << "the atlas colour";
    const Rgb sky = kSky;
    EXPECT_TRUE(near(s.at(640 - 200, 360 - 200), {sky.r / 2, (200 + sky.g) / 2, sky.b / 2})) << "half alpha over the sky";
    EXPECT_TRUE(near(s.at(640 + 400, 360 - 200), {255, 0, 255})) << "no pixels: magenta";
    EXPECT_NE(s.err.find("Sprite \"Nothing\" of atlas \"Bare\" has no pixels"), std::string::npos) << s.err;
    EXPECT_EQ(s.err.find("Sprite \"Nothing\"", s.err.find("Sprite \"Nothing\"") + 1), std::string::npos) << "logged once";
    // The stick's texture: a blue box 1100..1200 from the left, 40..140 from the bottom.
    EXPECT_TRUE(near(s.at(1150, 720 - 90), {0, 0, 255}));
    // The floor's material colour, lit from above, fills the lower half.
    const Rgb grass{channel(0.2f * 0.8866f), channel(0.6f * 0.8866f), channel(0.2f * 0.8866f)};
    EXPECT_TRUE(near(s.at(640, 650), grass)) << "lower half";
    EXPECT_TRUE(near(s.at(640, 40), sky)) << "upper half";
    // The label: red text left of the middle at 100 above the centre, and the Chinese glyphs.
    int red = 0, light = 0;
    for (int y = 360 - 100 - 30; y < 360 - 100 + 30; ++y)
        for (int x = 440; x < 840; ++x) {
            const Rgb c = s.at(x, y);
            red += c.r > 200 && c.g < 60 && c.b < 60;
            light += c.r > 200 && c.g > 200 && c.b > 200;
        }
    EXPECT_GT(red, 50) << "the colour tag";
    EXPECT_GT(light, 50) << "the rest in the label's white";
    // The slider: its filled quarter lighter than the rest of its track.
    const Rgb filled = s.at(640 - 200 + 50, 360 + 250), empty = s.at(640 + 100, 360 + 250);
    EXPECT_GT(filled.r, empty.r + 60);
}

TEST(WindowNoDisplay, SaysSoAndExitsTwo) {
    const fs::path errFile = fs::path(::testing::TempDir()) / ("window_no_display_" + std::to_string(::getpid()));
    const auto r = testing_support::runCommand(
        "env -u DISPLAY -u WAYLAND_DISPLAY SDL_AUDIODRIVER=dummy " + quoted(SHOOTER_GAME_EXE) + " --window --frames 1", errFile);
    fs::remove(errFile);
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("game: --window: no display to open a window on"), std::string::npos) << r.err;
}
