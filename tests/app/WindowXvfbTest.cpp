// The real `game` binary in a window under Xvfb with Mesa's software OpenGL: screenshots through
// the engine's capture path, checked pixel by pixel.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>

#include <nlohmann/json.hpp>

#include "../../app/Script.h"
#include "GameProcess.h"
#include "ScriptedLevel.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/World.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/render/ScreenTexture.h"
#include "platform/device/Png.h"
#include "platform/ui/AtlasPages.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UiRoot.h"
#include "support/Subprocess.h"
#include "support/TestWorld.h"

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

    // Runs `game --window ARGS --frames N --screenshot` on a display of its own, from saved
    // preferences that `seed` writes (none: a first launch).
    Shot run(std::vector<std::string> args, int frames, const std::function<void()>& seed = {},
             const std::string& audioDriver = "dummy") const {
        const fs::path png = dir_ / "shot.png";
        const fs::path prefs = dir_ / "prefs.sqlite";
        fs::remove(png);
        fs::remove(prefs);
        if (seed) game_process::seedPrefs(prefs.string(), seed);
        args.insert(args.end(), {"--window", "--frames", std::to_string(frames), "--screenshot", png.string(), "--prefs",
                                 prefs.string()});
        std::string game = quoted(SHOOTER_GAME_EXE);
        for (const auto& a : args) game += " " + quoted(a);
        // SDL's dummy audio driver stands in for a sound card; Mesa's own allocations are not the
        // game's leaks. Each try starts from a display number of its own, so tests running at once
        // seldom meet; when two servers still race for one, the loser tries again.
        testing_support::CommandResult r;
        for (int attempt = 0; attempt < 3; ++attempt) {
            const std::string cmd = "SDL_AUDIODRIVER=" + audioDriver + " ASAN_OPTIONS=detect_leaks=0 xvfb-run -a -n " +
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

// An upward face of a surface colour under the window's light when a scene has none of its own.
constexpr float kLitFromAbove = 0.8866f;
Rgb litFromAbove(float r, float g, float b) {
    return {channel(r * kLitFromAbove), channel(g * kLitFromAbove), channel(b * kLitFromAbove)};
}

// A shipped level, and its HUD's paths.
const char* const kLevel = "Map(3)";
const std::string kHud = "InGameUI/Camera/Anchor/";

// The same run headless in this process: which sprite the window must show at a screen point,
// and in what colour, from the engine's state alone.
class Headless {
public:
    Headless(const std::string& scene, const std::string& script, int frames, const std::function<void()>& seed = {}) {
        scripted_level::openContent(tw_);
        if (seed) seed();
        EXPECT_TRUE(tw_.world().loadSceneNow(scene.empty() ? tw_.world().content()->startScene() : scene));
        std::optional<app::ScriptPlayer> player;
        if (!script.empty()) player.emplace(app::parseScript(script, "script"));
        scenes_.push_back(tw_.world().sceneName());
        for (int i = 0; i < frames; ++i) {
            if (player) player->beforeFrame();
            tw_.step(1, 1.0 / 60.0);
            if (tw_.world().sceneName() != scenes_.back()) scenes_.push_back(tw_.world().sceneName());
        }
    }

    const std::vector<std::string>& scenes() const { return scenes_; }

    struct Top {
        std::string path;
        Rgb color;
        bool opaque = false;
    };

    // The sprite drawn last (the window draws by depth) over the pixel (x, y from the top left).
    std::optional<Top> spriteAt(int x, int y) const {
        using namespace platform::ui;
        const glm::vec2 p(static_cast<float>(x) + 0.5f, 720.0f - static_cast<float>(y) - 0.5f);
        std::optional<Top> top;
        for (UiRoot* root : platform::findAll<UiRoot>()) {
            std::vector<Widget*> widgets;
            for (Widget* w : root->gameObject().getComponentsInChildren<Widget>(false))
                if (w->isDrawn() && UiRoot::of(w->gameObject()) == root) widgets.push_back(w);
            std::stable_sort(widgets.begin(), widgets.end(),
                             [](const Widget* a, const Widget* b) { return a->depth() < b->depth(); });
            for (const Widget* w : widgets) {
                const auto* sprite = dynamic_cast<const Sprite*>(w);
                if (!sprite || w->finalAlpha() <= 0.0f) continue;
                const auto [lo, hi] = box(*root, *w);
                if (p.x < lo.x || p.y < lo.y || p.x >= hi.x || p.y >= hi.y) continue;
                const auto px = AtlasPages::find(sprite->atlas, sprite->spriteName());
                Top t;
                t.path = pathOf(w->gameObject());
                if (!px) {
                    t.color = {255, 0, 255};
                } else {
                    // The page pixel under the point, v from the top of the sprite's rectangle.
                    const float u = (p.x - lo.x) / (hi.x - lo.x), v = (hi.y - p.y) / (hi.y - lo.y);
                    const int ix = px->x + std::min(static_cast<int>(u * static_cast<float>(px->width)), px->width - 1);
                    const int iy = px->y + std::min(static_cast<int>(v * static_cast<float>(px->height)), px->height - 1);
                    const auto* c = &px->page->rgba[(static_cast<std::size_t>(iy) * px->page->width + ix) * 4];
                    const platform::Color tint = w->drawnColor();
                    t.color = {channel(c[0] / 255.0f * tint.r), channel(c[1] / 255.0f * tint.g),
                               channel(c[2] / 255.0f * tint.b)};
                    t.opaque = c[3] == 255 && w->finalAlpha() >= 1.0f;
                }
                top = t;
            }
        }
        return top;
    }

    // The sprites drawn opaque on top at their own centres, inside the screen, with no text over them.
    std::vector<std::pair<std::string, glm::vec2>> spritesOnTop() const {
        // Where a label's text may reach: as wide as its characters at its size, either side.
        std::vector<std::pair<glm::vec2, glm::vec2>> texts;
        for (platform::ui::Label* label : platform::findAll<platform::ui::Label>()) {
            const auto* root = platform::ui::UiRoot::of(label->gameObject());
            if (!label->isDrawn() || !root || label->text().empty()) continue;
            const auto [lo, hi] = box(*root, *label);
            const glm::vec2 c = (lo + hi) * 0.5f;
            const float size = hi.y - lo.y;
            const glm::vec2 reach(static_cast<float>(label->text().size()) * size * 0.6f, size);
            texts.emplace_back(c - reach, c + reach);
        }
        std::vector<std::pair<std::string, glm::vec2>> out;
        for (platform::ui::Sprite* sprite : platform::findAll<platform::ui::Sprite>()) {
            const auto* root = platform::ui::UiRoot::of(sprite->gameObject());
            if (!sprite->isDrawn() || !root) continue;
            const std::string path = pathOf(sprite->gameObject());
            if (platform::GameObject::find(path) != &sprite->gameObject()) continue;  // a name given twice
            const auto [lo, hi] = box(*root, *sprite);
            if (std::any_of(texts.begin(), texts.end(), [&](const auto& t) {
                    return t.first.x < hi.x && t.first.y < hi.y && t.second.x > lo.x && t.second.y > lo.y;
                }))
                continue;
            const glm::ivec2 at{static_cast<int>((lo.x + hi.x) * 0.5f), 719 - static_cast<int>((lo.y + hi.y) * 0.5f)};
            if (at.x < 0 || at.y < 0 || at.x >= 1280 || at.y >= 720) continue;
            const auto top = spriteAt(at.x, at.y);
            if (top && top->path == path && top->opaque) out.emplace_back(path, glm::vec2(0, 0));
        }
        return out;
    }

    // The screen pixel (from the top left) at a point of a widget, in UI units from its centre.
    glm::ivec2 pointOf(const std::string& path, glm::vec2 offset = {0, 0}) const {
        using namespace platform::ui;
        const platform::GameObject* o = platform::GameObject::find(path);
        const Widget* w = o ? o->getComponent<Widget>() : nullptr;
        const UiRoot* root = o ? UiRoot::of(*o) : nullptr;
        if (!w || !root) {
            ADD_FAILURE() << "no drawn widget " << path;
            return {0, 0};
        }
        const auto [lo, hi] = box(*root, *w);
        const glm::vec2 c = (lo + hi) * 0.5f + offset * root->pixelsPerUnit();
        return {static_cast<int>(c.x), 719 - static_cast<int>(c.y)};
    }

private:
    static std::string pathOf(const platform::GameObject& o) {
        return o.parent() ? pathOf(*o.parent()) + "/" + o.name() : o.name();
    }

    // The widget's screen box from the lower left, placed by its pivot as the window places it.
    static std::pair<glm::vec2, glm::vec2> box(const platform::ui::UiRoot& root, const platform::ui::Widget& w) {
        const int pivot = static_cast<int>(w.pivot());
        const glm::vec2 o(-static_cast<float>(pivot % 3) * 0.5f, static_cast<float>(pivot / 3) * 0.5f - 1.0f);
        glm::vec2 lo(1e9f), hi(-1e9f);
        for (const glm::vec2& corner : {o, o + glm::vec2(1, 0), o + glm::vec2(1, 1), o + glm::vec2(0, 1)}) {
            const glm::vec3 r = root.toRootSpace(w.transform().transformPoint(glm::vec3(corner, 0.0f)));
            const glm::vec2 screen = root.uiToScreen(glm::vec2(r.x, r.y));
            lo = glm::min(lo, screen);
            hi = glm::max(hi, screen);
        }
        return {lo, hi};
    }

    testing_support::TestWorld tw_;
    std::vector<std::string> scenes_;
};

// Every spot shows the sprite the headless run has on top there, in its page colour.
void expectSprites(const Shot& shot, const Headless& headless, const std::vector<std::pair<std::string, glm::vec2>>& spots) {
    for (const auto& [path, offset] : spots) {
        const glm::ivec2 at = headless.pointOf(path, offset);
        const auto top = headless.spriteAt(at.x, at.y);
        ASSERT_TRUE(top) << path << ": no sprite at " << at.x << ", " << at.y;
        EXPECT_EQ(top->path, path) << "another sprite covers the spot";
        ASSERT_TRUE(top->opaque) << path;
        EXPECT_TRUE(near(shot.at(at.x, at.y), top->color, 8)) << path << " at " << at.x << ", " << at.y;
    }
}

// Every picture the engine has on top at its centre, clear of text: at least `least` of them.
void expectPictures(const Shot& shot, const Headless& headless, std::size_t least) {
    const auto sprites = headless.spritesOnTop();
    EXPECT_GE(sprites.size(), least);
    expectSprites(shot, headless, sprites);
}

// A game past its tutorial: continue leads to the main menu.
void savedGame() {
    platform::Prefs::setString("New Game", "1");
    platform::Prefs::setString("init", "true");
    platform::Prefs::setInt("completeHowToPlay", 1);
    platform::Prefs::setInt("completeHowToPlay_1", 1);
}

}  // namespace


// The project's start scene, the start menu: its background, title, icon, the panel behind the
// buttons, the buttons' pictures, each where and in the colour the engine has it; the buttons'
// texts and the Chinese language name in white.
TEST_F(WindowXvfb, OpensOnTheStartScene) {
    const Shot s = run({}, 30);
    ASSERT_SHOT(s);
    EXPECT_NE(s.out.find("Window: 30 frames drawn"), std::string::npos) << s.out;
    EXPECT_EQ(s.err.find("[error]"), std::string::npos) << s.err;
    EXPECT_FALSE(oneColour(s));
    const Headless headless("", "", 30);
    expectPictures(s, headless, 6);
    for (const char* label : {"UI/Text_New", "UI/Text_Continue", "UI/Text_More", "UI/CountryButtons/Language_cn"}) {
        const glm::ivec2 at = headless.pointOf(label);
        EXPECT_GT(whitePixels(s, at.x - 40, at.y - 12, 80, 24), 20) << label;
    }
}

// The floor of a shipped level in the lower half: its material's colour (the default grey when it
// has none), lit from above.
Rgb levelFloor() {
    const platform::GameObject* floor = platform::GameObject::find("Scene/Floor");
    const auto* r = floor ? floor->getComponent<platform::Renderer>() : nullptr;
    EXPECT_TRUE(r) << "the level has no Scene/Floor";
    const platform::Material* m = r ? r->drawnMaterial(0) : nullptr;
    const platform::Color c = m ? m->color() : platform::Color{0.75f, 0.75f, 0.75f, 1.0f};
    return litFromAbove(c.r, c.g, c.b);
}

TEST_F(WindowXvfb, DrawsALevelWithItsFloorSkyAndStick) {
    const Shot s = run({"--scene", kLevel}, 30);
    ASSERT_SHOT(s);
    EXPECT_EQ(s.err.find("[error]"), std::string::npos) << s.err;
    EXPECT_FALSE(oneColour(s));
    const Headless headless(kLevel, "", 30);
    // The sky at the top, the floor over the lower half.
    EXPECT_TRUE(near(s.at(640, 200), kSky));
    const Rgb floor = levelFloor();
    for (const int y : {500, 600, 700})
        for (const int x : {400, 640, 1000}) EXPECT_TRUE(near(s.at(x, y), floor, 8)) << x << ", " << y;
    expectPictures(s, headless, 4);
    const glm::ivec2 ammo = headless.pointOf(kHud + "InGame/BulletNum");
    EXPECT_GT(whitePixels(s, ammo.x - 30, ammo.y - 15, 60, 30), 20) << "the ammunition count";
    // The on-screen stick's ground: its box in its colour over the floor, where no sprite and not
    // its knob covers it.
    const platform::GameObject* ground = platform::GameObject::find("InGameUI/Joystick/JoystickBg");
    const platform::GameObject* knob = platform::GameObject::find("InGameUI/Joystick/JoystickKnob");
    ASSERT_TRUE(ground && knob);
    const auto* texture = ground->getComponent<platform::ScreenTexture>();
    const platform::Rect g = texture->placedRect(), k = knob->getComponent<platform::ScreenTexture>()->placedRect();
    const float a = texture->color.a;
    const Rgb over{channel(texture->color.r * a + static_cast<float>(floor.r) / 255.0f * (1 - a)),
                   channel(texture->color.g * a + static_cast<float>(floor.g) / 255.0f * (1 - a)),
                   channel(texture->color.b * a + static_cast<float>(floor.b) / 255.0f * (1 - a))};
    int checked = 0;
    for (float y = g.y + 4; y < g.y + g.height; y += 8)
        for (float x = g.x + 4; x < g.x + g.width; x += 8) {
            const bool onKnob = x >= k.x && x < k.x + k.width && y >= k.y && y < k.y + k.height;
            const glm::ivec2 at{static_cast<int>(x), 719 - static_cast<int>(y)};
            if (onKnob || headless.spriteAt(at.x, at.y)) continue;
            EXPECT_TRUE(near(s.at(at.x, at.y), over, 8)) << "the stick at " << at.x << ", " << at.y;
            ++checked;
        }
    EXPECT_GT(checked, 10);
}

TEST_F(WindowXvfb, AScriptedTapOnTheHudsPauseButtonOpensThePauseScreenAsHeadless) {
    // The tab button pauses: the pause screen's buttons come up over the level.
    const std::string tap = "wait 10\ntap " + kHud + "InGame/Buttons/Tab\nwait 10\n";
    writeFile(dir_ / "tap.txt", tap);
    const Shot before = run({"--scene", kLevel}, 30);
    const Shot after = run({"--scene", kLevel, "--script", (dir_ / "tap.txt").string()}, 30);
    ASSERT_SHOT(before);
    ASSERT_SHOT(after);
    const Headless paused(kLevel, tap, 30);
    const std::vector<std::pair<std::string, glm::vec2>> pauseButtons{{kHud + "Pause/Resume", {0, 0}},
                                                                      {kHud + "Pause/Quit", {0, 0}}};
    expectSprites(after, paused, pauseButtons);
    for (const auto& [path, offset] : pauseButtons) {
        const glm::ivec2 at = paused.pointOf(path, offset);
        EXPECT_FALSE(near(before.at(at.x, at.y), after.at(at.x, at.y), 8)) << path << ": not before the tap";
    }
    EXPECT_TRUE(near(after.at(640, 700), before.at(640, 700))) << "the floor stays where nothing covers it";
}

TEST_F(WindowXvfb, AScriptedTapOnTheStartMenusHowToPlayButtonOpensItsPanelAsHeadless) {
    // The button opens the how-to-play panel over the middle of the menu; its OK closes it again.
    const std::string open = "wait 20\ntap HowToPlayButton\nwait 8\n";
    const std::string closed = open + "tap UI/HowToPlayPanel/OK\nwait 8\n";
    writeFile(dir_ / "open.txt", open);
    writeFile(dir_ / "closed.txt", closed);
    const Shot before = run({}, 30);
    const Shot opened = run({"--script", (dir_ / "open.txt").string()}, 30);
    const Shot shut = run({"--script", (dir_ / "closed.txt").string()}, 40);
    ASSERT_SHOT(before);
    ASSERT_SHOT(opened);
    ASSERT_SHOT(shut);

    const Headless headlessOpen("", open, 30);
    // The dialog's left part, clear of its text and its OK button.
    const glm::ivec2 at = headlessOpen.pointOf("UI/HowToPlayPanel/Dialog", {-220, 0});
    const auto top = headlessOpen.spriteAt(at.x, at.y);
    ASSERT_TRUE(top);
    EXPECT_EQ(top->path, "UI/HowToPlayPanel/Dialog") << "headless, the tap opened the panel";
    EXPECT_TRUE(near(opened.at(at.x, at.y), top->color, 8)) << "the window shows it there";
    EXPECT_FALSE(near(before.at(at.x, at.y), top->color, 8)) << "not before the tap";
    expectSprites(opened, headlessOpen, {{"UI/HowToPlayPanel/Dialog", {-220, 0}}, {"UI/HowToPlayPanel/OK/bg", {0, 0}}});
    const glm::ivec2 text = headlessOpen.pointOf("UI/HowToPlayPanel/Text");
    EXPECT_GT(whitePixels(opened, text.x - 100, text.y - 15, 200, 30), 20) << "the panel's text";

    const Headless headlessShut("", closed, 40);
    const auto after = headlessShut.spriteAt(at.x, at.y);
    ASSERT_TRUE(after);
    EXPECT_NE(after->path, "UI/HowToPlayPanel/Dialog") << "headless, OK closed it";
    EXPECT_TRUE(near(shut.at(at.x, at.y), after->color, 8));
    expectPictures(shut, headlessShut, 6);
}

// The road a player takes: the start menu's continue, the main menu's first level through the
// loading screen, the level's start button, the stick and the fire button, the pause screen's quit
// and the warning's yes, the loading screen again and the main menu.
const char* const kRoad = R"(wait 30
tap Continue
wait 150
tap UI/SelectWave0Script/waves/wavesButton_1/Entry
wait 300
touch down 0 640 360
wait 2
touch up 0 640 360
wait 5
touch down 0 200 180
wait 2
touch move 0 200 300
wait 40
touch up 0 200 300
wait 10
touch down 0 1140 160
wait 40
touch up 0 1140 160
wait 10
key down Tab
wait 2
key up Tab
wait 30
touch down 0 790 160
wait 2
touch up 0 790 160
wait 30
touch down 0 490 300
wait 2
touch up 0 490 300
wait 300
)";

TEST_F(WindowXvfb, TheRoadFromTheStartMenuThroughALevelBackToTheMainMenu) {
    writeFile(dir_ / "road.txt", kRoad);
    const std::string road = (dir_ / "road.txt").string();
    constexpr int kInLevel = 560, kBack = 1100;
    const Shot level = run({"--script", road}, kInLevel, savedGame);
    const Shot back = run({"--script", road}, kBack, savedGame);
    ASSERT_SHOT(level);
    ASSERT_SHOT(back);
    EXPECT_EQ(back.err.find("[error]"), std::string::npos) << back.err;
    EXPECT_NE(back.out.find("Window: 1100 frames drawn"), std::string::npos) << back.out;

    // Headless runs of the same script (one at a time: they share the process's world). In the
    // level at the same frame: the floor over the lower half, the HUD's pictures and its text (the
    // ammunition).
    std::string levelScene;
    {
        const Headless inLevel("", kRoad, kInLevel, savedGame);
        levelScene = inLevel.scenes().back();
        // The floor, unless a HUD picture covers it headless too (a hit's blood, checked with the
        // pictures).
        if (!inLevel.spriteAt(640, 700)) {
            EXPECT_TRUE(near(level.at(640, 700), levelFloor(), 8)) << "the floor";
        }
        expectPictures(level, inLevel, 4);
        const glm::ivec2 ammo = inLevel.pointOf(kHud + "InGame/BulletNum");
        EXPECT_GT(whitePixels(level, ammo.x - 30, ammo.y - 15, 60, 30), 20) << "the ammunition count";
    }
    const Headless headless("", kRoad, kBack, savedGame);
    EXPECT_EQ(headless.scenes(),
              (std::vector<std::string>{"StartMenu", "MainMenu", "Loading", levelScene, "Loading", "MainMenu"}));
    // Back on the main menu: its pictures where the engine has them, and text.
    expectPictures(back, headless, 4);
    EXPECT_GT(whitePixels(back, 0, 0, 1280, 720), 200) << "the menu's labels";
}

TEST_F(WindowXvfb, WithoutAnAudioDeviceItSaysSoOnceAndRunsSilent) {
    // Taps on the start menu's buttons would play their clicks; the menu's music plays from the start.
    writeFile(dir_ / "taps.txt", "wait 5\ntap HowToPlayButton\nwait 5\ntap UI/HowToPlayPanel/OK\nwait 5\n"
                                 "tap HowToPlayButton\nwait 5\n");
    const Shot silent = run({"--script", (dir_ / "taps.txt").string()}, 30, {}, "no_such_driver");
    ASSERT_SHOT(silent);
    const auto first = silent.err.find("No audio device");
    ASSERT_NE(first, std::string::npos) << silent.err;
    EXPECT_EQ(silent.err.find("No audio device", first + 1), std::string::npos) << "logged once";
    EXPECT_NE(silent.out.find("Window sound: none: the game ran silent"), std::string::npos) << silent.out;

    const Shot heard = run({"--script", (dir_ / "taps.txt").string()}, 30);
    ASSERT_SHOT(heard);
    EXPECT_EQ(heard.err.find("No audio device"), std::string::npos) << heard.err;
    EXPECT_NE(heard.out.find("through SDL's \"dummy\" driver"), std::string::npos) << heard.out;
    EXPECT_TRUE(near(silent.at(640, 360), heard.at(640, 360), 0)) << "the same screen either way";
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
          // Straight down, so an upward face takes ambient plus the whole light: its own colour.
          {{"name", "Sun"},
           {"transform", {{"euler", {90, 0, 0}}}},
           {"components", {{{"type", "Light"}, {"lightType", 1}, {"intensity", 0.65}}}}},
          {{"name", "Stick"},
           {"components", {{{"type", "ScreenTexture"}, {"pixelRect", {{"x", 1100}, {"y", 40}, {"width", 100}, {"height", 100}}},
                            {"color", {0, 0, 1, 1}}}}}},
          {{"name", "UI"},
           {"components", {{{"type", "UiRoot"}}}},
           {"children",
            {widget("Green", {-400, 200, 0}, {100, 100, 1}, {{{"type", "Sprite"}, {"spriteName", "Green"}}}),
             widget("Faded", {-200, 200, 0}, {100, 100, 1},
                    {{{"type", "Sprite"}, {"spriteName", "Green"}, {"color", {1, 1, 1, 0.5}}}}),
             {{"name", "Dimmed"},
              {"components", {{{"type", "Panel"}, {"alpha", 0.5}}}},
              {"children", {widget("InPanel", {200, 200, 0}, {100, 100, 1}, {{{"type", "Sprite"}, {"spriteName", "Green"}}})}}},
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
    const Rgb half{sky.r / 2, (200 + sky.g) / 2, sky.b / 2};
    EXPECT_TRUE(near(s.at(640 - 200, 360 - 200), half)) << "half alpha over the sky";
    EXPECT_TRUE(near(s.at(640 + 200, 360 - 200), half)) << "a panel at half alpha over the sky";
    EXPECT_TRUE(near(s.at(640 + 400, 360 - 200), {255, 0, 255})) << "no pixels: magenta";
    EXPECT_NE(s.err.find("Sprite \"Nothing\" of atlas \"Bare\" has no pixels"), std::string::npos) << s.err;
    EXPECT_EQ(s.err.find("Sprite \"Nothing\"", s.err.find("Sprite \"Nothing\"") + 1), std::string::npos) << "logged once";
    // The stick's texture: a blue box 1100..1200 from the left, 40..140 from the bottom.
    EXPECT_TRUE(near(s.at(1150, 720 - 90), {0, 0, 255}));
    // The floor's material colour, lit by the scene's sun, fills the lower half.
    const Rgb grass{channel(0.2f), channel(0.6f), channel(0.2f)};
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
