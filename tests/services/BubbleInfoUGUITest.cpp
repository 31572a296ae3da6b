// The toast: registration, rise and fade, restart, and a later toast after the first is gone.
#include <gtest/gtest.h>

#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/World.h"
#include "platform/ui/Tween.h"
#include "platform/ui/UiText.h"
#include "services/BubbleInfoUGUI.h"
#include "support/TestWorld.h"

using namespace platform;
using game::BubbleInfoUGUI;
using testing_support::TestWorld;

namespace {

// Alpha 0.3 and position (5, 5, 0) are deliberately off the values a shown toast starts from. The
// later checks for alpha 1 and the zero position therefore pass only if showing a text resets
// both.
struct Toast {
    BubbleInfoUGUI* toast = nullptr;
    ui::UiText* text = nullptr;
    GameObject* textObject = nullptr;

    Toast(TestWorld& w, const std::string& name) {
        GameObject& root = w.make(name);
        textObject = &w.make("Text", &root, false);
        text = &textObject->addComponent<ui::UiText>();
        text->setAlpha(0.3f);
        textObject->transform().setLocalPosition({5.0f, 5.0f, 0.0f});
        // The toast registers while it is being added:
        // OnlyTheFirstToastRegistersUntilItIsDestroyed finds Instance set without a step in
        // between. m_Text is assigned only afterwards, so registration must not depend on it.
        toast = &root.addComponent<BubbleInfoUGUI>();
        toast->m_Text = text;
    }
};

}  // namespace

TEST(BubbleInfoUGUITest, RisesFadesAndSwitchesOffAfterOneSecondAndAHalfTenth) {
    TestWorld w;
    Toast t(w, "Toast");
    w.step();
    ASSERT_EQ(BubbleInfoUGUI::Instance, t.toast);

    Time::setTimeScale(0.0f);  // the rise and the switch-off run on real time
    BubbleInfoUGUI::s_ShowText("VIDEO IS NOT READY!");
    EXPECT_TRUE(t.textObject->activeSelf());
    EXPECT_EQ(t.text->text(), "VIDEO IS NOT READY!");
    EXPECT_EQ(t.text->alpha(), 1.0f);
    EXPECT_EQ(t.textObject->transform().localPosition(), glm::vec3(0.0f));

    w.step(2, 0.25);
    const float y = t.textObject->transform().localPosition().y;
    EXPECT_GT(y, 0.0f);
    // Two steps of 0.25 s reach the middle of the one-second rise to 80. A linear move would stand
    // at exactly 40 there, so the strict bound tells the easing from a straight line.
    EXPECT_LT(y, 40.0f) << "ease-in: slow at first";
    w.step(2, 0.25);
    EXPECT_EQ(t.textObject->transform().localPosition(), glm::vec3(0.0f, 80.0f, 0.0f));
    w.step(1, 0.04);
    EXPECT_TRUE(t.textObject->activeSelf()) << "at 1.04 s";
    w.step(1, 0.02);
    EXPECT_FALSE(t.textObject->activeSelf()) << "at 1.06 s";
}

TEST(BubbleInfoUGUITest, ASecondToastRestartsTheFirst) {
    TestWorld w;
    Toast t(w, "Toast");
    w.step();
    BubbleInfoUGUI::s_ShowText("first");
    w.step(1, 0.75);
    // The second text comes 0.75 s into the first. At the next check the first is 1.25 s old, past
    // its own switch-off at about 1.05 s, while the second is only 0.5 s old. The object is still
    // active only if the old switch-off was cancelled. After 0.6 s more the second is 1.1 s old
    // and must be gone.
    BubbleInfoUGUI::s_ShowText("second");
    EXPECT_EQ(t.text->text(), "second");
    EXPECT_EQ(t.text->alpha(), 1.0f);
    EXPECT_EQ(t.textObject->transform().localPosition(), glm::vec3(0.0f));
    EXPECT_EQ(ui::Tweens::running(), 2u) << "one position and one alpha tween";
    w.step(1, 0.5);
    EXPECT_TRUE(t.textObject->activeSelf()) << "the first switch-off was stopped";
    w.step(1, 0.6);
    EXPECT_FALSE(t.textObject->activeSelf());
}

TEST(BubbleInfoUGUITest, OnlyTheFirstToastRegistersUntilItIsDestroyed) {
    TestWorld w;
    BubbleInfoUGUI::s_ShowText("nobody listens");  // dropped silently
    Toast first(w, "First");
    Toast second(w, "Second");
    EXPECT_EQ(BubbleInfoUGUI::Instance, first.toast);
    BubbleInfoUGUI::s_ShowText("hello");
    EXPECT_EQ(first.text->text(), "hello");
    EXPECT_EQ(second.text->text(), "");

    destroy(&first.toast->gameObject());
    w.step();
    // Both statics outlive any single object, so destroying the registered toast has to clear
    // them. Otherwise Instance would still refer to the dead toast, and the third one below could
    // not take its place.
    EXPECT_FALSE(BubbleInfoUGUI::Instance);
    EXPECT_FALSE(BubbleInfoUGUI::bInit);
    BubbleInfoUGUI::s_ShowText("dropped");
    EXPECT_EQ(second.text->text(), "") << "an already woken toast does not register later";

    Toast third(w, "Third");
    EXPECT_EQ(BubbleInfoUGUI::Instance, third.toast);
    BubbleInfoUGUI::s_ShowText("VIDEO IS NOT READY!");
    EXPECT_EQ(third.text->text(), "VIDEO IS NOT READY!");
    EXPECT_TRUE(third.textObject->activeSelf());
    EXPECT_TRUE(w.log().lines().empty());
}

TEST(BubbleInfoUGUITest, WithoutItsTextTheToastLogsOnceAndShowsNothing) {
    TestWorld w;
    GameObject& o = w.make("Toast");
    auto& toast = o.addComponent<BubbleInfoUGUI>();
    BubbleInfoUGUI::s_ShowText("a");
    BubbleInfoUGUI::s_ShowText("b");
    // Two calls are made but one line is expected. The emptiness check after this one relies on
    // expectLog taking the matched line out, so a second report would be left over and fail the
    // test.
    w.expectLog(LogLevel::Error, "BubbleInfoUGUI on \"Toast\": m_Text is not set; the toast is skipped");
    EXPECT_TRUE(w.log().lines().empty());
    EXPECT_EQ(BubbleInfoUGUI::Instance, &toast);
}

TEST(BubbleInfoUGUITest, TextAndIconsShowTheAmount) {
    TestWorld w;
    Toast t(w, "Toast");
    GameObject& icon = w.make("Icon", &t.toast->gameObject(), false);
    // The list holds the text's own object next to the icon, so the checks at the end cover both
    // being switched off together.
    t.toast->m_TextAndIcons = {Ref<GameObject>(t.textObject), Ref<GameObject>(&icon)};
    w.step();
    t.toast->ShowTextAndIcon(60);
    EXPECT_EQ(t.text->text(), "+60");
    EXPECT_TRUE(icon.activeSelf());
    w.step(1, 0.5);
    w.step(1, 0.6);
    EXPECT_FALSE(icon.activeSelf());
    EXPECT_FALSE(t.textObject->activeSelf());
}
