// The immediate-mode GUI (recorded headless) and the screen-space textures of the on-screen stick.
#include <gtest/gtest.h>

#include <functional>

#include "platform/Content.h"
#include "platform/device/Screen.h"
#include "platform/render/GUI.h"
#include "platform/render/ScreenTexture.h"
#include "platform/render/Texture.h"
#include "support/RenderFixtures.h"
#include "support/TestWorld.h"

using namespace platform;
using namespace testing_support;

namespace {

// Runs `draw` as its GUI step and counts the clicks of one button.
class GuiProbe : public Behaviour {
    PLATFORM_COMPONENT(GuiProbe, Behaviour)
public:
    std::function<void()> draw;
    Rect buttonRect{10, 10, 100, 20};
    // Keeps a list and not a flag, so a click answered twice, or in the wrong frame, shows up in
    // the comparison.
    std::vector<std::uint64_t> clickFrames;
    // The button is drawn after the test's own commands, so it is the last entry of each frame's
    // record.
    void OnGUI() override {
        if (draw) draw();
        if (GUI::button(buttonRect, "fire")) clickFrames.push_back(World::get().frameCount());
    }
};

}  // namespace

TEST(Gui, EachFrameRecordsWhatItsGuiStepsDrew) {
    TestWorld w;
    w.addTemplates({{"reticle", textureTemplate("reticle", 32, 16)}});
    Texture* reticle = w.content().findTemplate("reticle")->getComponent<Texture>();
    auto& probe = w.make("Hud").addComponent<GuiProbe>();
    int frame = 0;
    probe.draw = [&] {
        ++frame;
        // Centres the 32 by 16 texture on (400, 240), which puts its top left corner at (384,
        // 232).
        GUI::drawTexture({400 - 16, 240 - 8, 32, 16}, reticle);
        if (frame == 2) GUI::label({0, 0, 50, 10}, "second");
    };
    w.step();
    ASSERT_EQ(GUI::lastFrame().size(), 2u);
    EXPECT_EQ(GUI::lastFrame()[0].kind, GuiCommand::Kind::Texture);
    EXPECT_EQ(GUI::lastFrame()[0].rect, (Rect{384, 232, 32, 16}));
    EXPECT_EQ(GUI::lastFrame()[0].texture.get(), reticle);
    EXPECT_EQ(GUI::lastFrame()[1].kind, GuiCommand::Kind::Button);
    EXPECT_EQ(GUI::lastFrame()[1].text, "fire");
    w.step();
    // Texture, label and button. Had the first frame's two commands been kept, there would be
    // five.
    ASSERT_EQ(GUI::lastFrame().size(), 3u) << "a new record every frame";
    EXPECT_EQ(GUI::lastFrame()[1].text, "second");

    // Only enabled components on active objects draw; no texture draws nothing.
    probe.setEnabled(false);
    w.step();
    EXPECT_TRUE(GUI::lastFrame().empty());
    probe.setEnabled(true);
    probe.draw = [] { GUI::drawTexture({0, 0, 1, 1}, nullptr); };
    w.step();
    // The one command left is the button: a null texture adds no entry, just a log message.
    ASSERT_EQ(GUI::lastFrame().size(), 1u);
    EXPECT_TRUE(w.log().containsText("drawing without a texture"));
}

TEST(Gui, ButtonAnswersOnceWhenAPressThatBeganInsideEndsInside) {
    TestWorld w;
    Screen::hostSetSize(800, 480);
    FakePointer pointer;
    auto& probe = w.make("Debug").addComponent<GuiProbe>();
    // GUI rectangle (10, 10, 100, 20) is screen y 450 to 470 (y up from the bottom).
    struct Case {
        Vector2 press, release;
        bool clicks;
        const char* what;
    };
    // The rectangle includes its left and top edges but not its right one. In GUI coordinates, y
    // being 480 minus the screen y, the fourth case goes from (10, 10) to (109.9, 29.9), both
    // inside; x 110 is already out.
    const Case cases[] = {
        {{50, 460}, {60, 455}, true, "inside, inside"},
        {{50, 400}, {60, 455}, false, "began outside"},
        {{50, 460}, {200, 460}, false, "ended outside"},
        {{10, 470}, {109.9f, 450.1f}, true, "the top-left edges are inside"},
        {{110, 460}, {110, 460}, false, "the right edge is outside"},
    };
    w.step();
    for (const auto& c : cases) {
        // All cases share one probe, so the clicks of the case before have to go.
        probe.clickFrames.clear();
        pointer.press(c.press.x, c.press.y);
        w.step();
        pointer.press(c.release.x, c.release.y);  // dragged while held
        w.step();
        pointer.release(c.release.x, c.release.y);
        w.step();
        // Read right after the release step, before later frames raise the count; the click must
        // carry this number.
        const std::uint64_t releaseFrame = w.world().frameCount();
        // Two more frames with the pointer up would reveal a late or repeated answer.
        w.step(2);
        if (c.clicks)
            EXPECT_EQ(probe.clickFrames, std::vector<std::uint64_t>{releaseFrame}) << c.what;
        else
            EXPECT_TRUE(probe.clickFrames.empty()) << c.what;
    }
}

TEST(ScreenTexture, HitTestsThePlacedPixelRectangle) {
    TestWorld w;
    Screen::hostSetSize(800, 480);
    GameObject& knob = w.make("Knob");
    auto& tex = knob.addComponent<ScreenTexture>();
    tex.pixelRect = {100, 100, 64, 64};
    struct Case {
        Vector2 at;
        bool inside;
    };
    // The rectangle covers 100 up to but not including 164 on both axes, so 163 hits and 164
    // misses.
    for (const Case& c : {Case{{100, 100}, true}, Case{{163, 163}, true}, Case{{164, 100}, false},
                          Case{{100, 164}, false}, Case{{99.5f, 120}, false}})
        EXPECT_EQ(tex.hitTest(c.at), c.inside) << c.at.x << "," << c.at.y;

    // The object's position, as fractions of the screen, moves the rectangle.
    knob.transform().setPosition({0.5f, 0.25f, 0.0f});
    // The position adds 0.5 * 800 = 400 and 0.25 * 480 = 120 pixels to the rectangle's own (100,
    // 100).
    EXPECT_EQ(tex.placedRect(), (Rect{500, 220, 64, 64}));
    EXPECT_FALSE(tex.hitTest({100, 100}));
    EXPECT_TRUE(tex.hitTest({500, 220}));
    EXPECT_TRUE(tex.isDrawing());

    knob.setActive(false);
    EXPECT_FALSE(tex.hitTest({500, 220})) << "an inactive stick is never hit";
    EXPECT_FALSE(tex.isDrawing());
}
