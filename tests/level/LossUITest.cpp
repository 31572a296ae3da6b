// The loss screen: the same results and bonus as a win, and the retry and quit buttons' order.
#include <gtest/gtest.h>

#include "ResultLabelsFixture.h"

using namespace hud_testing;

namespace {
class LossUITest : public ResultLabelsFixture {};
}  // namespace

// Reads the labels once while they are still empty and again two steps later, then runs Init a
// second time to show that the bonus is paid once.
TEST_F(LossUITest, LossScreenShowsTheResultsPaysTheBonusAndRaisesTheHighScore) {
    game::LossUI& loss = makeScreen<game::LossUI>("Loss");
    play(5, 12, 4, {10, 10, 10});
    const float before = purse();
    loss.gameObject().setActive(true);
    loss.Init();
    w.step();
    EXPECT_TRUE(allEmpty());
    w.step(2);
    // The sums can be checked by hand: 1200 + 800 = 2000, which is also the high score expected
    // for 5, and 30 + 40 = 70, of which only the 40 is new in the purse.
    EXPECT_EQ(texts(), (std::vector<std::string>{"3", "30", "4", "40", "12", "1200", "4", "800", "2000", "70"}));
    EXPECT_EQ(purse(), before + 40.0f);
    EXPECT_EQ(game::UIDatabaseScript::GetHighScore(5), 2000);
    EXPECT_FALSE(game::WinUI::isWinUI);
    loss.Init();
    w.step(3);
    // A second payment would show here as 80 above the starting purse.
    EXPECT_EQ(purse(), before + 40.0f);
}

TEST_F(LossUITest, RetryAndQuitButtonOrders) {
    platform::ui::Atlas::add("UI", "retry_normal", 10, 10);
    platform::ui::Atlas::add("UI", "retry_pressed", 10, 10);
    game::LossUI& loss = makeScreen<game::LossUI>("Loss");
    platform::GameObject& button = w.make("retry", &loss.gameObject());
    auto& sprite = button.addComponent<platform::ui::Sprite>();
    auto& image = button.addComponent<platform::ui::ImageButton>();
    image.normalSprite = "retry_normal";
    loss.retry = &image;
    loss.gameObject().setActive(true);
    sprite.setSpriteName("retry_pressed");
    // Hooked up after the pressed sprite is set, so the trace holds only the change back to
    // normalSprite that Retry makes.
    sprite.onSpriteSet = [](const std::string& name) { trace.push_back("sprite " + name); };

    game::AdmobScript::sbBarStatus = true;
    trace.clear();
    loss.Retry();
    EXPECT_EQ(trace, (std::vector<std::string>{"banner hidden", "interstitial 0.200000 none free", "sprite retry_normal",
                                               "Retry"}));
    EXPECT_EQ(sprite.spriteName(), "retry_normal");

    trace.clear();
    loss.Quit();
    // No sprite entry is expected, since Quit leaves the button's picture alone.
    EXPECT_EQ(trace, (std::vector<std::string>{"banner shown", "interstitial 0.200000 none free", "Quit"}));
}

TEST_F(LossUITest, ButtonsWithoutAnAdManagerStillLeave) {
    // With the instance withdrawn, both buttons must pass over the banner and interstitial steps
    // and still reach their last one.
    game::AdmobScript::Instance.withdraw(*game::AdmobScript::Instance.get());
    game::LossUI& loss = makeScreen<game::LossUI>("Loss");
    loss.gameObject().setActive(true);
    loss.Retry();
    loss.Quit();
    EXPECT_EQ(trace, (std::vector<std::string>{"Retry", "Quit"}));
}
