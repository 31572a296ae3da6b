/*
 * Moves tweens on by hand, one 0.25 s frame per step, and compares the resulting position, scale
 * or alpha with values worked out beforehand. Tweens are started either by static calls that take
 * a target, an end value, a duration and options, or by a component in scene data. A tween started
 * by a call runs from the value the property has at that moment, so the target is put in place
 * first. Its options choose the style, the ease, the clock it follows and what runs at its end.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/ui/Tween.h"
#include "platform/ui/UiText.h"
#include "platform/ui/Widget.h"
#include "support/TestWorld.h"
#include "support/UiFixture.h"

using namespace platform;
using namespace testing_support;

// A property of a target has one running tween at a time. Starting the second move stops the first
// without running its onFinished, which is why firstDone is still 0 at the end.
TEST(Tweens, ANewTweenOnAPropertyReplacesTheRunningOne) {
    TestWorld w;
    GameObject& o = w.make("O");
    w.step();
    int firstDone = 0;
    int secondDone = 0;
    ui::TweenOptions first;
    first.onFinished = [&] { ++firstDone; };
    auto a = ui::Tweens::moveLocal(o.transform(), {100, 0, 0}, 1.0f, first);
    w.step(2);  // 0.5 s
    EXPECT_FLOAT_EQ(o.transform().localPosition().x, 50.0f);

    ui::TweenOptions second;
    second.onFinished = [&] { ++secondDone; };
    auto b = ui::Tweens::moveLocal(o.transform(), {0, 0, 0}, 1.0f, second);
    EXPECT_FALSE(a.running());
    // The second move goes from 50 to 0 in 1 s, so one 0.25 s frame takes off 12.5.
    w.step();
    EXPECT_FLOAT_EQ(o.transform().localPosition().x, 37.5f) << "from where the first one stood";
    auto alpha = ui::Tweens::fade(o.addComponent<ui::Widget>(), 0.0f, 1.0f);
    // The move needs three more frames and the fade four. The fourth frame therefore also checks
    // that a finished move stays where it is and does not report its end twice.
    w.step(4);
    EXPECT_EQ(o.transform().localPosition(), glm::vec3(0.0f));
    EXPECT_EQ(firstDone, 0);
    EXPECT_EQ(secondDone, 1);
    EXPECT_FALSE(b.running());
    EXPECT_FALSE(alpha.running()) << "another property of the same object ran beside it";
    EXPECT_FLOAT_EQ(o.getComponent<ui::Widget>()->alpha(), 0.0f);
}

TEST(Tweens, StylesAndEases) {
    struct Case {
        const char* name;
        ui::TweenStyle style;
        ui::Ease ease;
        std::vector<float> xs;  // x after each 0.25 s frame, duration 1 s from 0 to 8
    };
    // Four frames fill the 1 s and the fifth shows what the style does afterwards: Once holds 8,
    // Loop is back at 0 on the fourth and goes on to 2, PingPong reaches 8 and turns back to 6.
    // In-cubic is 8 times the cube of the elapsed part, so half-way gives 8 × 0.125 = 1.
    const Case cases[] = {
        {"once linear", ui::TweenStyle::Once, ui::Ease::Linear, {2, 4, 6, 8, 8}},
        {"once in-cubic", ui::TweenStyle::Once, ui::Ease::InCubic, {0.125f, 1, 3.375f, 8, 8}},
        {"loop", ui::TweenStyle::Loop, ui::Ease::Linear, {2, 4, 6, 0, 2}},
        {"ping-pong", ui::TweenStyle::PingPong, ui::Ease::Linear, {2, 4, 6, 8, 6}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestWorld w;
        GameObject& o = w.make("O");
        w.step();
        ui::TweenOptions opt;
        opt.style = c.style;
        opt.ease = c.ease;
        ui::Tweens::moveLocal(o.transform(), {8, 0, 0}, 1.0f, opt);
        std::vector<float> xs;
        for (std::size_t i = 0; i < c.xs.size(); ++i) {
            w.step();
            xs.push_back(o.transform().localPosition().x);
        }
        // Compared without a tolerance, which works because these values are multiples of 1/8 and
        // floats hold them exactly.
        EXPECT_EQ(xs, c.xs);
    }
}

TEST(Tweens, UnscaledOnesRunWhilePausedAndGoneTargetsEndSilently) {
    TestWorld w;
    GameObject& scaled = w.make("Scaled");
    GameObject& unscaled = w.make("Unscaled");
    w.step();
    Time::setTimeScale(0.0f);
    ui::Tweens::scaleTo(scaled.transform(), {3, 3, 3}, 1.0f);
    ui::TweenOptions real;
    real.ignoreTimeScale = true;
    ui::Tweens::scaleTo(unscaled.transform(), {3, 3, 3}, 1.0f, real);
    // Half a second of real time takes the unscaled tween half-way from 1 to 3, while the scaled
    // one gets no time at all.
    w.step(2);
    EXPECT_EQ(scaled.transform().localScale(), glm::vec3(1.0f));
    EXPECT_EQ(unscaled.transform().localScale(), glm::vec3(2.0f));
    destroy(&unscaled);
    w.step(3);
    // The one left is the paused tween, which comes no nearer to its end while the time scale is
    // 0.
    EXPECT_EQ(ui::Tweens::running(), 1u);
}

// The toast's two value tweens, restarted half-way while the game is paused.
TEST(Tweens, ToastRiseAndFadeRestart) {
    TestWorld w;
    GameObject& o = w.make("Toast");
    auto& text = o.addComponent<ui::UiText>();
    w.step();
    Time::setTimeScale(0.0f);
    auto show = [&] {
        // Position and alpha are put back before the tweens start, because a tween runs from the
        // current value. Without this the second call would rise from 10 and fade from 0.5.
        o.transform().setLocalPosition({0, 0, 0});
        text.setAlpha(1.0f);
        ui::TweenOptions rise;
        rise.ease = ui::Ease::InCubic;
        rise.ignoreTimeScale = true;
        ui::Tweens::moveLocal(o.transform(), {0, 80, 0}, 1.0f, rise);
        ui::TweenOptions fade;
        fade.ignoreTimeScale = true;
        ui::Tweens::fade(text, 0.0f, 1.0f, fade);
    };
    show();
    w.step(2);  // real time 0.5
    // In-cubic at half time: 80 × 0.125 = 10.
    EXPECT_FLOAT_EQ(o.transform().localPosition().y, 10.0f);
    show();
    std::vector<float> ys;
    std::vector<float> alphas;
    for (int i = 0; i < 4; ++i) {
        w.step();
        ys.push_back(o.transform().localPosition().y);
        alphas.push_back(text.alpha());
    }
    // The whole curve again from 0, for example 80 × 0.25³ = 1.25 and 80 × 0.75³ = 33.75, with no
    // trace of the interrupted run.
    EXPECT_EQ(ys, (std::vector<float>{1.25f, 10.0f, 33.75f, 80.0f}));
    EXPECT_EQ(alphas, (std::vector<float>{0.75f, 0.5f, 0.25f, 0.0f}));
}

TEST(Tweens, SceneDataTweenRunsFinishedBindingsAndDisablesItself) {
    TestWorld w;
    UiFixture ui(w);
    w.addScene("T", nlohmann::json::parse(R"({"objects": [
        {"name": "Receiver", "components": [{"type": "EventRecorder"}]},
        {"name": "Fader", "components": [
          {"type": "Widget"},
          {"type": "Tween", "property": 2, "from": [1, 0, 0, 0], "to": [0, 0, 0, 0], "duration": 0.5,
           "onFinished": [{"target": {"ref": "Receiver"}, "method": "Hit"}]}]}]})"));
    ASSERT_TRUE(w.loadScene("T"));
    auto* tween = GameObject::find("Fader")->getComponent<ui::Tween>();
    auto* widget = GameObject::find("Fader")->getComponent<ui::Widget>();
    // Alpha is only half-way after two frames although the duration is 0.5 s, so just one of them
    // has counted towards it. The next frame ends the tween.
    w.step(2);
    EXPECT_FLOAT_EQ(widget->alpha(), 0.5f);
    EXPECT_TRUE(uiEvents().empty());
    w.step();
    EXPECT_FLOAT_EQ(widget->alpha(), 0.0f);
    EXPECT_EQ(uiEvents(), std::vector<std::string>{"Receiver.Hit()"});
    EXPECT_FALSE(tween->enabled());
    // No frame is stepped after this, so enabling must itself write the start value.
    tween->setEnabled(true);  // plays again from `from`
    EXPECT_FLOAT_EQ(widget->alpha(), 1.0f);
}
