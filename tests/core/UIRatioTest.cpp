// The UI root sized for the screen's shape.
#include <gtest/gtest.h>

#include <string>

#include "core/UIRatio.h"
#include "platform/ui/UiRoot.h"
#include "platform/ui/UiScreen.h"
#include "support/TestWorld.h"

using namespace platform;
using namespace testing_support;
using game::UIRatio;

// Each row gets its own TestWorld. Where a type scales, the height is screen height x 960 / width:
// 720 x 960 / 1280 = 540 and 768 x 960 / 1024 = 720. The rows agree with a base shape of 960 x
// 640, that is 1.5: 1280x720 (1.78) is above it, so AutoOnlyLessThanBase keeps 640 there, while
// 1024x768 (1.33) is below it, so AutoOnlyGreaterThanBase keeps 640.
TEST(UIRatioTest, ManualHeightPerTypeAndScreen) {
    struct Case {
        UIRatio::Type type;
        int w, h;
        int height;
    };
    const Case cases[] = {
        {UIRatio::Type::Auto, 1280, 720, 540},
        {UIRatio::Type::AutoOnlyLessThanBase, 1280, 720, 640},
        {UIRatio::Type::AutoOnlyLessThanBase, 1024, 768, 720},
        {UIRatio::Type::AutoOnlyGreaterThanBase, 1280, 720, 540},
        {UIRatio::Type::AutoOnlyGreaterThanBase, 1024, 768, 640},
        {UIRatio::Type::None, 1280, 720, 640},
        {UIRatio::Type::None, 1024, 768, 640},
        {UIRatio::Type::Auto, 960, 640, 640},
        {UIRatio::Type::Auto, 1366, 768, 539},  // 768 x 960 / 1366 = 539.7, integer division
        {UIRatio::Type::AutoOnlyGreaterThanBase, 1366, 768, 539},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.type)) + " " + std::to_string(c.w) + "x" + std::to_string(c.h));
        TestWorld w;
        ui::UiScreen::setSize(c.w, c.h);
        // Made inactive, so that fixedType is already set when the activation below runs the
        // sizing.
        GameObject& o = w.make("UI Root", nullptr, false);
        auto& root = o.addComponent<ui::UiRoot>();
        // A height that no row expects, so a sizing that never ran cannot pass.
        root.manualHeight = 1;
        auto& ratio = o.addComponent<UIRatio>();
        ratio.fixedType = c.type;
        o.setActive(true);  // creation sizes the root
        EXPECT_FALSE(root.automaticSizing);
        EXPECT_EQ(root.manualHeight, c.height);
        EXPECT_EQ(ratio.screenWidth, c.w);
        EXPECT_EQ(ratio.screenHeight, c.h);
        EXPECT_FALSE(ratio.refresh);
    }
}

TEST(UIRatioTest, RefreshRerunsOnceAndAZeroScreenWaitsForAValidSize) {
    TestWorld w;
    ui::UiScreen::setSize(0, 0);
    GameObject& o = w.make("UI Root", nullptr, false);
    auto& root = o.addComponent<ui::UiRoot>();
    auto& ratio = o.addComponent<UIRatio>();
    ratio.fixedType = UIRatio::Type::Auto;
    o.setActive(true);
    EXPECT_TRUE(ratio.refresh) << "set at creation so a later frame retries";
    EXPECT_TRUE(root.automaticSizing);
    w.step(2);
    EXPECT_TRUE(ratio.refresh);
    EXPECT_TRUE(w.log().take(LogLevel::Warning, "UIRatio: the screen has no size yet"));

    ui::UiScreen::setSize(1280, 720);
    w.step();
    EXPECT_FALSE(ratio.refresh);
    EXPECT_EQ(root.manualHeight, 540);

    ui::UiScreen::setSize(1024, 768);
    w.step();
    // Auto would give 720 for 1024x768. The old 540 shows that a new screen size has no effect
    // until refresh is set.
    EXPECT_EQ(root.manualHeight, 540) << "no refresh, no sizing";
    ratio.refresh = true;
    w.step();
    EXPECT_EQ(root.manualHeight, 720);
    EXPECT_FALSE(ratio.refresh);
}

TEST(UIRatioTest, WithoutARootItLogsEveryTime) {
    TestWorld w;
    GameObject& o = w.make("NoRoot", nullptr, false);
    auto& ratio = o.addComponent<UIRatio>();
    ratio.refresh = true;
    o.setActive(true);
    w.step(2);
    // A take removes the entry it finds, so two takes and the search after them prove exactly two
    // lines from the activation and two frames.
    EXPECT_TRUE(w.log().take(LogLevel::Info, "it hasn't UIRoot"));
    EXPECT_TRUE(w.log().take(LogLevel::Info, "it hasn't UIRoot"));
    EXPECT_FALSE(w.log().containsText("it hasn't UIRoot"));
    EXPECT_FALSE(ratio.refresh);
}
