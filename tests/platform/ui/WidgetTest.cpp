/*
 * Checks the widgets of the UI layer: text wrapping and colour tags, sprites and image buttons,
 * sliders, and panels that order and fade what lies below them. Widgets are built in a test world,
 * mostly from code, and then read back directly, while the text functions are also called on their
 * own. Pointer input goes through the UI fixture, and an event recorder notes the method calls
 * made by bindings. What is stored and what is shown are checked apart, since a written alpha,
 * sprite name or text may be clamped, not drawn or wrapped.
 */
#include <gtest/gtest.h>

#include "platform/Text.h"
#include "platform/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Pointer.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Sprite.h"
#include "support/TestWorld.h"
#include "support/UiFixture.h"

using namespace platform;
using namespace testing_support;
using Lines = std::vector<std::string>;

TEST(Widget, DrawnAlphaIsClampedAndTheStoredColourKept) {
    TestWorld w;
    auto& widget = w.make("W").addComponent<ui::Widget>();
    // Below the range, above it and inside it: drawing clamps to 0..1, while the colour keeps the
    // number that was written.
    for (auto [written, drawn] : {std::pair{-0.3f, 0.0f}, {1.4f, 1.0f}, {0.5f, 0.5f}}) {
        widget.setAlpha(written);
        EXPECT_FLOAT_EQ(widget.drawnAlpha(), drawn);
        EXPECT_FLOAT_EQ(widget.color().a, written);
    }
    widget.setEnabled(false);
    EXPECT_FALSE(widget.isDrawn());
}

TEST(Label, WrapText) {
    struct Case {
        const char* text;
        float width;
        int maxLines;
        bool encoding;
        const char* expected;
    };
    // Widths are in em, and a narrow character takes half of one, so width 5 holds ten characters
    // and "Hello world" with eleven must break. A width of 0 turns wrapping off and a line limit
    // of 0 means no limit; with a limit of 2 the third line is dropped. With encoding on, a colour
    // tag takes no room: "Run fast" is 4 em and breaks at width 3. With encoding off the brackets
    // count like other characters and may be split.
    const Case cases[] = {
        {"Hello world again", 5.0f, 2, true, "Hello\nworld"},
        {"Hello world again", 5.0f, 0, true, "Hello\nworld\nagain"},
        {"Hello world again", 0.0f, 0, true, "Hello world again"},
        {"[ff0000]Run[-] fast", 3.0f, 0, true, "[ff0000]Run[-]\nfast"},
        {"[ff0000]Run[-] fast", 3.0f, 0, false, "[ff000\n0]Run[\n-]\nfast"},
        {"abcdefgh", 2.0f, 0, true, "abcd\nefgh"},  // no space: broken inside the word
        {"one\ntwo three", 4.0f, 0, true, "one\ntwo\nthree"},
        {"[zz0000]ab", 2.0f, 0, true, "[zz0\n000]\nab"},  // not a tag: plain text
        {"\xE4\xBD\xA0\xE5\xA5\xBD\xE5\x90\x97\xE5\x95\x8A", 2.0f, 0, true,
         "\xE4\xBD\xA0\xE5\xA5\xBD\n\xE5\x90\x97\xE5\x95\x8A"},  // wide: 1 em each
        {"a\xFF" "b", 0.0f, 0, true, "a\xEF\xBF\xBD" "b"},         // an invalid byte reads as U+FFFD
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ui::Font::standard().WrapText(c.text, c.width, c.maxLines, c.encoding), c.expected);
    }
}

TEST(Label, UsesItsLineWidthScaleAndLineCount) {
    TestWorld w;
    GameObject& o = w.make("L");
    o.transform().setLocalScale({30, 30, 1});
    auto& label = o.addComponent<ui::Label>();
    // The wrap width is the line width divided by the object's scale: 150 / 30 = 5 em.
    label.lineWidth = 150;  // 5 em at size 30
    label.maxLineCount = 2;
    label.setText("Hello world again");
    EXPECT_EQ(label.processedText(), "Hello\nworld");
    EXPECT_FLOAT_EQ(label.wrapWidth(), 5.0f);
}

TEST(Label, ColourTagsMakeRunsOnlyWithEncoding) {
    const Color base = Color::white();
    // Tags nest like a stack. Green is opened inside red, so the first [-] returns to red, the
    // second to the base colour, and the third finds nothing left to close. A tag starts a new run
    // even where the colour stays the same, so "e" and "f" remain separate.
    const auto runs = ui::colorRuns("a[ff0000]b[00FF00]c[-]d[-]e[-]f", base, true);
    ASSERT_EQ(runs.size(), 6u);
    const Lines texts{runs[0].text, runs[1].text, runs[2].text, runs[3].text, runs[4].text, runs[5].text};
    EXPECT_EQ(texts, (Lines{"a", "b", "c", "d", "e", "f"}));
    EXPECT_EQ(runs[1].color, Color(1, 0, 0, 1));
    EXPECT_EQ(runs[2].color, Color(0, 1, 0, 1));
    EXPECT_EQ(runs[3].color, Color(1, 0, 0, 1));
    EXPECT_EQ(runs[4].color, base);
    EXPECT_EQ(runs[5].color, base) << "an extra [-] stays at the base colour";
    EXPECT_EQ(ui::colorRuns("[ff0000]Run[-]", base, false), (std::vector<ui::TextRun>{{"[ff0000]Run[-]", base}}));
    // Only real tags are removed; "[x]" is neither a colour nor a close, so it stays as text.
    EXPECT_EQ(ui::stripColorTags("[ff0000]Run[-] [x]"), "Run [x]");
}

TEST(Label, LengthCountsCodePoints) {
    TestWorld w;
    auto& label = w.make("Hint").addComponent<ui::Label>();
    std::string hint;
    for (int i = 0; i < 40; ++i) hint += "\xE6\xB0\xB4";  // 40 ideographs, 3 bytes each
    label.setText(hint);
    // The byte count is checked as well, to show that the label's length of 40 is not simply the
    // size of the string.
    EXPECT_EQ(hint.size(), 120u);
    EXPECT_EQ(label.length(), 40u);
}

TEST(Sprite, PixelPerfectFromTheAtlasAndMissingNamesLoggedOnce) {
    TestWorld w;
    ui::Atlas::define("UI", {{"run_3", {48, 64}}});
    GameObject& o = w.make("Runner");
    o.transform().setLocalScale({1, 1, 7});
    auto& sprite = o.addComponent<ui::Sprite>();
    sprite.setSpriteName("run_3");
    sprite.MakePixelPerfect();
    // The atlas size goes into x and y, while z keeps the 7 set above.
    EXPECT_EQ(o.transform().localScale(), glm::vec3(48, 64, 7));
    EXPECT_TRUE(sprite.isDrawn());

    sprite.setSpriteName("run_missing");
    sprite.MakePixelPerfect();
    sprite.setSpriteName("run_missing");
    // An unknown name is still stored, but the sprite is no longer drawn and the object keeps the
    // size of the last sprite that was found.
    EXPECT_EQ(sprite.spriteName(), "run_missing");
    EXPECT_EQ(o.transform().localScale(), glm::vec3(48, 64, 7));
    EXPECT_FALSE(sprite.isDrawn());
    // Taking the warning removes it from the log, so the next check would find a second one left
    // by the repeated name or by the sizing call.
    EXPECT_TRUE(w.log().take(LogLevel::Warning, "Sprite \"run_missing\" is not in atlas \"UI\""));
    EXPECT_FALSE(w.log().containsText("run_missing")) << "logged once";
}

TEST(ImageButton, SpriteFollowsStatesAndCodeWritesWaitForTheNextChange) {
    TestWorld w;
    UiFixture ui(w);
    ui::Atlas::define("UI", {{"a", {10, 10}}, {"a_hover", {12, 12}}, {"a_down", {8, 8}}, {"b", {20, 20}}});
    GameObject& o = ui.target("Btn", {0, 0}, {100, 100}, 1, false);
    // The sprite sits on a child of the button's object and is not handed to the button, which has
    // to find it there.
    GameObject& face = w.make("Face", &o);
    auto& sprite = face.addComponent<ui::Sprite>();
    Lines shown;
    sprite.onSpriteSet = [&](const std::string& n) { shown.push_back(n); };
    auto& button = o.addComponent<ui::ImageButton>();
    button.normalSprite = "a";
    button.hoverSprite = "a_hover";
    button.pressedSprite = "a_down";
    // The names were written after the button was added, and writing them shows nothing. Switching
    // the button off and on is what brings up "a", exactly once.
    button.setEnabled(false);
    button.setEnabled(true);  // enable shows the normal sprite
    EXPECT_EQ(shown, Lines{"a"});
    EXPECT_EQ(face.transform().localScale(), glm::vec3(10, 10, 1));

    // Enter, press, release while still over the button, then leave. The release returns to the
    // hover sprite because the mouse has not left.
    ui.mouse({0, 0});
    ui.mouse({0, 0}, true);
    ui.mouse({0, 0}, false);
    ui.mouse({0, 300});
    EXPECT_EQ(shown, (Lines{"a", "a_hover", "a_down", "a_hover", "a"}));

    button.normalSprite = "b";
    EXPECT_EQ(sprite.spriteName(), "a") << "writing the name does not repaint";
    // The mouse is taken away so that only the touch drives the states. A finger does not hover,
    // so its release leads to the normal sprite, and this change is the first to pick up the new
    // name "b" and its size.
    ui::Pointer::removeMouse();
    ui.touch({0, 0}, true);
    EXPECT_EQ(sprite.spriteName(), "a_down");
    ui.touch({0, 0}, false);
    EXPECT_EQ(sprite.spriteName(), "b") << "a touch release goes back to the normal sprite";
    EXPECT_EQ(face.transform().localScale(), glm::vec3(20, 20, 1));

    button.setEnabled(false);
    // Cleared after the disabling, so that only sprites set by the tap would be counted.
    shown.clear();
    ui.tap({0, 0});
    EXPECT_TRUE(shown.empty()) << "a disabled button ignores the events it still receives";
}

TEST(Slider, ChangeEventOnlyWhenTheClampedValueChanges) {
    TestWorld w;
    GameObject& receiver = w.make("R");
    receiver.addComponent<EventRecorder>();
    auto& slider = w.make("S").addComponent<ui::Slider>();
    slider.onChange.push_back(ui::EventBinding::to(receiver, "Hit"));
    std::vector<float> seen;
    slider.onValueChanged = [&](float v) {
        // The current slider is set only while its change is being reported; after the loop it is
        // null again.
        EXPECT_EQ(ui::Slider::current(), &slider);
        seen.push_back(v);
    };
    uiEvents().clear();
    // The repeated 0.5 reports nothing, 1.7 is clamped to 1 and -2 to 0. That makes three changes,
    // each reaching both the callback and the binding.
    for (float v : {0.5f, 0.5f, 1.7f, -2.0f}) slider.setValue(v);
    EXPECT_EQ(seen, (std::vector<float>{0.5f, 1.0f, 0.0f}));
    EXPECT_EQ(uiEvents(), (Lines{"R.Hit()", "R.Hit()", "R.Hit()"}));
    EXPECT_EQ(ui::Slider::current(), nullptr);
}

TEST(Panel, DrawsDrawnWidgetsInDepthOrder) {
    TestWorld w;
    GameObject& p = w.make("P");
    auto& panel = p.addComponent<ui::Panel>();
    auto add = [&](const char* name, int depth, GameObject* parent) -> ui::Widget& {
        auto& widget = w.make(name, parent).addComponent<ui::Widget>();
        widget.setDepth(depth);
        return widget;
    };
    ui::Widget& top = add("Top", 9, &p);
    ui::Widget& low = add("Low", 1, &p);
    // Two ways to be left out of the list: this widget is disabled itself, and "Inside" is enabled
    // but sits under an inactive object.
    add("Off", 5, &p).setEnabled(false);
    GameObject& hidden = w.make("Hidden", &p);
    add("Inside", 3, &hidden);
    hidden.setActive(false);
    // Lower depth comes first, although "Top" was created before "Low".
    EXPECT_EQ(panel.drawList(), (std::vector<ui::Widget*>{&low, &top}));
}

TEST(Panel, ItsAlphaFadesEveryWidgetBelowAndNestedPanelsMultiply) {
    TestWorld w;
    GameObject& screen = w.make("Screen");
    auto& outer = screen.addComponent<ui::Panel>();
    GameObject& box = w.make("Box", &screen);
    auto& inner = box.addComponent<ui::Panel>();
    auto& sprite = w.make("Sprite", &box).addComponent<ui::Widget>();
    auto& beside = w.make("Beside").addComponent<ui::Widget>();
    sprite.setAlpha(0.8f);
    EXPECT_FLOAT_EQ(sprite.finalAlpha(), 0.8f) << "panels at 1 change nothing";
    outer.setAlpha(0.5f);
    inner.setAlpha(0.5f);
    // The widget's own alpha times that of both panels: 0.8 × 0.5 × 0.5 = 0.2.
    EXPECT_FLOAT_EQ(sprite.finalAlpha(), 0.2f);
    EXPECT_FLOAT_EQ(sprite.drawnAlpha(), 0.8f) << "the widget's own alpha stays its own";
    EXPECT_FLOAT_EQ(beside.finalAlpha(), 1.0f) << "outside the panels";
    // A panel's alpha is clamped only when it is multiplied in, giving 0.8 × 0.5 × 1 = 0.4, while
    // the panel itself still returns 3.
    inner.setAlpha(3.0f);
    EXPECT_FLOAT_EQ(sprite.finalAlpha(), 0.4f) << "clamped to 1";
    EXPECT_FLOAT_EQ(inner.alpha(), 3.0f);
    outer.setEnabled(false);
    EXPECT_FLOAT_EQ(sprite.finalAlpha(), 0.8f) << "a disabled panel does not fade";
}

TEST(Panel, AlphaFromSceneData) {
    TestWorld w;
    w.addScene("S", {{"objects",
                      {{{"name", "Screen"},
                        {"components", {{{"type", "Panel"}, {"alpha", 0.25}}}},
                        {"children", {{{"name", "Icon"}, {"components", {{{"type", "Sprite"}}}}}}}}}}});
    ASSERT_TRUE(w.loadScene("S"));
    EXPECT_FLOAT_EQ(GameObject::find("Screen")->getComponent<ui::Panel>()->alpha(), 0.25f);
    // The icon sets no alpha of its own, so the panel's 0.25 is the whole result. Asking for a
    // Widget also finds the Sprite component.
    EXPECT_FLOAT_EQ(GameObject::find("Screen/Icon")->getComponent<ui::Widget>()->finalAlpha(), 0.25f);
}
