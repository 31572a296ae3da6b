// The in-level screens: the pause screen's markers, toggles, slider and full-screen pause of the
// hint; the wave banner's text and hand-over; the quit warning; the hint box's parts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PauseUIFixture.h"
#include "combat/GameInput.h"
#include "core/GameQualityManager.h"
#include "core/UIDatabaseScript.h"
#include "level/InGameUIMain.h"
#include "platform/Prefs.h"
#include "platform/Time.h"
#include "platform/device/QualitySettings.h"
#include "platform/device/Screen.h"

using namespace screen_testing;
using game::UIDatabaseScript;
using platform::GameObject;
using Marks = std::vector<bool>;

namespace {

// GoogleTest builds a new fixture, and with it a new TestWorld, for each test. The `calls` list
// that the tests compare against lives outside the fixture, so a test that checks it whole clears
// it just before the step it is about.
class InLevelScreensTest : public ::testing::Test {
protected:
    testing_support::TestWorld w;
};

TEST_F(InLevelScreensTest, PauseShowsTheSwitchesWhereOnlyOneMeansOn) {
    PauseScreen p(w);
    // Status 2 stands for a saved value that is neither on nor off. It must light the second
    // marker just as 0 does, so the screen has to compare with 1 and not merely test for non-zero.
    for (int status : {1, 0, 2}) {
        SCOPED_TRACE(status);
        UIDatabaseScript::setSoundStatus(status);
        UIDatabaseScript::setMusicStatus(status);
        p.pause->Init();
        const Marks want = status == 1 ? Marks{true, false} : Marks{false, true};
        EXPECT_EQ(PauseScreen::shown(p.sound), want);
        EXPECT_EQ(PauseScreen::shown(p.music), want);
    }
    EXPECT_EQ(platform::Time::timeScale(), 0.0f);
}

TEST_F(InLevelScreensTest, PauseShowsQualityFullScreenMoneyHintPromptsAndSensitivity) {
    PauseScreen p(w);
    UIDatabaseScript::setCurrentMoney(1234.0f);
    UIDatabaseScript::SetSensitivityRatio(0.4f);
    // With the key gone Init has no saved quality and falls back to the running level. That is 1
    // here, so the middle one of the three markers shows.
    platform::Prefs::deleteKey("GameQuality");
    game::GameQualityManager::Instance().overallQuality = 1;
    platform::Screen::hostSetFullScreen(true);
    calls.clear();
    p.pause->Init();
    EXPECT_EQ(PauseScreen::shown(p.quality), (Marks{false, true, false})) << "none saved: the running level";
    EXPECT_EQ(PauseScreen::shown(p.full), (Marks{false, true}));
    EXPECT_EQ(p.pause->money->text(), "1234");
    EXPECT_EQ(p.pause->hint->text(), "Hold the bridge");
    EXPECT_EQ(PauseScreen::shown(p.prompts), (Marks{false, false}));
    EXPECT_FLOAT_EQ(p.pause->sensitivity->value(), 0.4f);
    // Init also sends the saved ratio to the camera. Only the last entry is compared, so other
    // calls that Init makes earlier do not matter; std::to_string writes six decimals, giving
    // "camera 0.400000".
    EXPECT_EQ(calls.back(), "camera " + std::to_string(0.4f));

    // Quality 5 has no marker, so Init logs an error and leaves all three dark. The second amount
    // shows that a fraction is kept when there is one: 1234 is written without a decimal point,
    // 12.5 with it.
    UIDatabaseScript::setQuality(5);
    UIDatabaseScript::setCurrentMoney(12.5f);
    platform::Screen::hostSetFullScreen(false);
    p.pause->Init();
    w.expectLog(platform::LogLevel::Error, "qulity not set!");
    EXPECT_EQ(PauseScreen::shown(p.quality), (Marks{false, false, false}));
    EXPECT_EQ(PauseScreen::shown(p.full), (Marks{true, false}));
    EXPECT_EQ(p.pause->money->text(), "12.5");
}

TEST_F(InLevelScreensTest, QualityToggleCyclesSavesAndRestartsFromOutsideTheRange) {
    PauseScreen p(w);
    UIDatabaseScript::setQuality(0);
    p.pause->Init();
    // Starting from 0, three toggles give 1, 2 and back to 0. After each one the saved value, the
    // running level and the markers have to agree.
    for (int want : {1, 2, 0}) {
        p.pause->ToggleQuality();
        EXPECT_EQ(UIDatabaseScript::getQuality(), want);
        EXPECT_EQ(game::GameQualityManager::Instance().CurQuality(), want);
        Marks marks(3, false);
        marks[static_cast<std::size_t>(want)] = true;
        EXPECT_EQ(PauseScreen::shown(p.quality), marks);
    }
    // Both values must lead to 0. The negative one matters: adding one and taking the remainder by
    // 3 turns 5 into 0, but turns -3 into -2 in C++, so a bare remainder would fail the second
    // round.
    for (int saved : {5, -3}) {
        UIDatabaseScript::setQuality(saved);
        p.pause->Init();
        w.expectLog(platform::LogLevel::Error, "qulity not set!");
        p.pause->ToggleQuality();
        EXPECT_EQ(UIDatabaseScript::getQuality(), 0) << saved;
        EXPECT_EQ(PauseScreen::shown(p.quality), (Marks{true, false, false}));
    }
}

TEST_F(InLevelScreensTest, SoundAndMusicTogglesSaveTheOtherState) {
    PauseScreen p(w);
    // A saved 2 counts as off, so toggling it gives 1. Init is not called in the loop, so the
    // markers compared below have to be set by the toggles themselves.
    for (auto [from, to] : {std::pair{1, 0}, {0, 1}, {2, 1}}) {
        UIDatabaseScript::setSoundStatus(from);
        UIDatabaseScript::setMusicStatus(from);
        p.pause->ToggleSound();
        p.pause->ToggleMusic();
        EXPECT_EQ(UIDatabaseScript::getSoundStatus(), to) << from;
        EXPECT_EQ(UIDatabaseScript::getMusicStatus(), to) << from;
        const Marks want = to == 1 ? Marks{true, false} : Marks{false, true};
        EXPECT_EQ(PauseScreen::shown(p.sound), want);
        EXPECT_EQ(PauseScreen::shown(p.music), want);
    }
}

TEST_F(InLevelScreensTest, SliderStoresAndSendsItsValueButNeverOne) {
    PauseScreen p(w);
    // Full deflection is stored as 0.99, while 0.5 and 0 pass unchanged. The whole list is
    // compared, so each change of the slider must send exactly one camera call, and it must carry
    // the limited value, not the raw 1.0.
    for (auto [set, want] : {std::pair{0.5f, 0.5f}, {1.0f, 0.99f}, {0.0f, 0.0f}}) {
        calls.clear();
        p.pause->sensitivity->setValue(set);
        EXPECT_FLOAT_EQ(UIDatabaseScript::GetSensitivityRatio(), want) << set;
        EXPECT_EQ(calls, std::vector<std::string>{"camera " + std::to_string(want)});
    }
}

TEST_F(InLevelScreensTest, EnteringFullScreenHidesTheHintForTwoSecondsOfPhysicsSteps) {
    PauseScreen p(w);
    platform::Screen::hostSetResolutions({{800, 600}, {1280, 720}});
    platform::Screen::hostSetFullScreen(false);
    // Level 7 lies past the two resolutions listed above, so the request has to be held to the
    // last entry, 1280 by 720.
    game::GameQualityManager::Instance().resolutionLevel = 7;
    w.step();
    p.pause->Init();  // the game stops
    p.pause->ToggleFullScreen();
    // The marker flips and the hint goes at once, before the screen itself has changed.
    EXPECT_EQ(PauseScreen::shown(p.full), (Marks{false, true}));
    EXPECT_FALSE(p.pause->hint->enabled());
    int frames = 0;
    // The wait must go on although Init has stopped scaled time. At 1/60 s a frame two real
    // seconds would take 120 frames, which the upper bound of 102 rejects; about 100 frames for
    // two seconds means each frame counts 0.02 s. The limit of 200 ends the loop if the hint never
    // comes back.
    while (!p.pause->hint->enabled() && frames < 200) {
        w.step(1, 1.0 / 60.0);
        ++frames;
    }
    EXPECT_GE(frames, 99);
    EXPECT_LE(frames, 102);
    // The screen takes the request at the end of the frame, at the last entry of its list.
    EXPECT_TRUE(platform::Screen::fullScreen());
    EXPECT_EQ(platform::Screen::currentResolution().width, 1280);
    // Leaving full screen has no such wait: the hint is still enabled one frame later.
    p.pause->ToggleFullScreen();
    w.step();
    EXPECT_FALSE(platform::Screen::fullScreen());
    EXPECT_EQ(PauseScreen::shown(p.full), (Marks{true, false}));
    EXPECT_TRUE(p.pause->hint->enabled());
}

TEST_F(InLevelScreensTest, ResumeAndQuitResetTheirButtonsAndCallTheHub) {
    PauseScreen p(w);
    p.pause->Resume();
    p.pause->Quit();
    EXPECT_EQ(p.pause->resume->target->spriteName(), "Resume_up");
    EXPECT_EQ(p.pause->quit->target->spriteName(), "Quit_up");
    // Quit reaches the hub as QuitWarning and not as Quit. The level is left only through the Yes
    // of that warning, which has its own test below.
    EXPECT_EQ(calls, (std::vector<std::string>{"Resume", "QuitWarning"}));
}

// --- wave banner ----------------------------------------------------------------------------------

struct Banner {
    testing_support::TestWorld& w;
    ScreenHub hub;
    GameObject* object = nullptr;
    game::WaveUI* wave = nullptr;

    // The hub member is constructed before this body runs, so clearing `calls` here also drops
    // anything its construction recorded.
    Banner(testing_support::TestWorld& world, float lifeTime) : w(world) {
        calls.clear();
        platform::ui::Localization::setTable("us", {{"62", "Wave"}, {"177", "Complete"}});
        w.make("Localization").addComponent<platform::ui::Localization>();
        // The object is made inactive so that lifeTime, the title and its key are in place before
        // the components wake. Activating it has to stay the last step.
        object = &w.make("Wave", nullptr, false);
        wave = &object->addComponent<game::WaveUI>();
        wave->lifeTime = lifeTime;
        GameObject& title = w.make("Title", object);
        wave->title = &title.addComponent<platform::ui::Label>();
        title.addComponent<platform::ui::Localize>().setKey("62");
        object->setActive(true);
    }
};

TEST_F(InLevelScreensTest, BannerNamesTheClearedWaveAndHandsOverOnTheNextFrame) {
    Banner b(w, 0.0f);
    // Init takes the wave's index from zero and the text counts from one, so 2 reads "Wave 3
    // Complete". Even with a life time of 0 the hand-over is not made inside Init but in the
    // following frame.
    b.wave->Init(2);
    EXPECT_EQ(b.wave->title->text(), "Wave 3 Complete");
    EXPECT_TRUE(calls.empty());
    w.step();
    EXPECT_EQ(calls, std::vector<std::string>{"NextWave"});
    w.expectLog(platform::LogLevel::Info, std::string(34, '~') + "Title (Localize)");
}

TEST_F(InLevelScreensTest, BannerWaitsItsLifeTimeOfScaledTimeAndStopsWhenHidden) {
    Banner b(w, 3.0f);
    w.step();
    b.wave->Init(0);
    // Eight frames of 0.25 s use up 2 s of the 3 s. The 5 s spent at time scale 0 add nothing,
    // three more frames reach 2.75 s, and the next one completes the 3 s and hands over.
    w.step(8, 0.25);
    platform::Time::setTimeScale(0.0f);
    w.step(20, 0.25);
    EXPECT_TRUE(calls.empty()) << "never while paused";
    platform::Time::setTimeScale(1.0f);
    w.step(3, 0.25);
    EXPECT_TRUE(calls.empty());
    w.step(1, 0.25);
    EXPECT_EQ(calls, std::vector<std::string>{"NextWave"});

    calls.clear();
    b.wave->Init(1);
    // The banner is hidden after 1 s, and the 5 s that follow are more than the 2 s that were
    // left. A wait that outlived its object would show up as a NextWave.
    w.step(4, 0.25);
    b.object->setActiveRecursively(false);
    w.step(20, 0.25);
    EXPECT_TRUE(calls.empty()) << "leaving the banner cancels the hand-over";
}

// --- quit warning ---------------------------------------------------------------------------------

TEST_F(InLevelScreensTest, QuitWarningYesShowsAdsThenQuitsNoResumes) {
    ScreenHub hub;
    calls.clear();
    // The recorder has to be published before Yes, which reaches the ads through this instance.
    // The expected list fixes the order: both ad calls come before the hub is told to quit.
    game::AdmobScript::Instance.publish(w.make("admob").addComponent<AdsRecorder>());
    game::AdmobScript::sbBarStatus = false;
    GameObject& o = w.make("QuitWarning");
    auto& warning = o.addComponent<game::QuitWarningUI>();
    warning.no = &imageButton(w, "No", o);
    warning.Yes();
    EXPECT_EQ(calls, (std::vector<std::string>{"banner shown", "interstitial 0.200000 none free", "Quit"}));
    calls.clear();
    warning.No();
    EXPECT_EQ(warning.no->target->spriteName(), "No_up");
    EXPECT_EQ(calls, std::vector<std::string>{"Resume"});
}

// --- hint box -------------------------------------------------------------------------------------

TEST_F(InLevelScreensTest, HintBoxClosingUnderThePauseScreenLeavesInputAlone) {
    ScreenHub hub;
    calls.clear();
    GameObject& cam = w.make("Main Camera");
    cam.setTag("MainCamera");
    cam.addComponent<platform::Camera>();
    cam.addComponent<SensitivityCamera>();
    GameObject& o = w.make("Prompt");
    // The box starts away from the origin so that the check after Init can tell that Init moved it
    // to zero.
    o.transform().setLocalPosition({0, -300, 0});
    auto& prompt = o.addComponent<game::Prompt>();
    prompt.head = &w.make("head", &o);
    prompt.label = &w.make("label", &o).addComponent<platform::ui::Label>();
    // `lable2` and `bg` left empty.
    prompt.Init("Defuse the bombs", false);
    // Init sets the text but keeps the head and the label hidden. They appear only when the end of
    // the opening animation is reported through AppearAnimEnd.
    EXPECT_FALSE(prompt.head->activeSelf());
    EXPECT_FALSE(prompt.label->gameObject().activeSelf());
    EXPECT_EQ(prompt.label->text(), "Defuse the bombs");
    EXPECT_EQ(o.transform().localPosition(), platform::Vector3(0.0f));
    prompt.AppearAnimEnd();
    EXPECT_TRUE(prompt.head->activeSelf());
    EXPECT_TRUE(prompt.label->gameObject().activeSelf());

    // This is the input state under the pause screen: game input off, mouse on. Closing the box
    // must not hand control back while UI_PAUSE stands, so both settings stay as they are and no
    // aim circle is asked for.
    game::GameInput::Instance().Enable(false);
    game::GameInput::Instance().EnableMouse(true);
    hub.uiStatus = game::InGameUIMain::UI_PAUSE;
    prompt.DisAppearAnimEnd();
    EXPECT_FALSE(o.activeSelf());
    EXPECT_FALSE(prompt.head->activeSelf());
    EXPECT_FALSE(game::GameInput::Instance().Enable());
    EXPECT_TRUE(game::GameInput::Instance().EnableMouse());
    EXPECT_TRUE(calls.empty());

    o.setActive(true);
    // The same call in UI_INGAME does hand control back: input on, mouse off, aim circle shown.
    // Enable and EnableMouse set with an argument and read without one.
    hub.uiStatus = game::InGameUIMain::UI_INGAME;
    prompt.DisAppearAnimEnd();
    EXPECT_TRUE(game::GameInput::Instance().Enable());
    EXPECT_FALSE(game::GameInput::Instance().EnableMouse());
    EXPECT_EQ(calls, std::vector<std::string>{"ShowAimCircle"});

    calls.clear();
    prompt.OnClick();
    // The click area sits on an object of its own with no link to the prompt, yet it sends the
    // same HideHint through the hub. One entry comes from each click.
    w.make("ClickArea").addComponent<game::PromptClick>().OnClick();
    EXPECT_EQ(calls, (std::vector<std::string>{"HideHint", "HideHint"}));
}

}  // namespace
