// The loading screen: timed and streaming progress, the fallback for a scene that cannot load,
// the running figure, the weapon carousel with its tip, and the main menu's rank bar.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SceneJson.h"
#include "GameRegistry.h"
#include "core/UIDatabaseScript.h"
#include "frontend/LoadingMainScript.h"
#include "platform/Content.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/Time.h"
#include "platform/World.h"
#include "platform/animation/Animation.h"
#include "platform/ui/Label.h"
#include "platform/ui/Localization.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Sprite.h"
#include "support/UIDatabaseScriptFixture.h"
#include "support/TestWorld.h"

namespace {

using namespace scene_json;
using platform::GameObject;
using platform::SceneManager;
using testing_support::TestWorld;
using DB = game::UIDatabaseScript;

// The clip length of 1 s is what the carousel test counts on: with the 5 s that follow it makes a
// cycle of 6 s.
json icon(int i) {
    json clips = json::array();
    for (int c = 1; c <= 4; ++c) clips.push_back(json{{"name", "weaponIcon_" + std::to_string(c)}, {"length", 1.0}});
    return obj("icon" + std::to_string(i), json::array({comp("Animation", {{"clips", clips}})}));
}

// A loading scene named `scene` with `icons` carousel icons and tips "tip0" ...
json loadingScene(int icons, float stopTime) {
    // References are made by object name, so the names have to be unique in the scene. Icon and
    // tip i share an index, and zero icons leaves both lists empty.
    json iconRefs = json::array();
    json tips = json::array();
    json objects = json::array();
    for (int i = 0; i < icons; ++i) {
        objects.push_back(icon(i));
        iconRefs.push_back(scene_json::ref("icon" + std::to_string(i)));
        tips.push_back("tip" + std::to_string(i));
    }
    objects.push_back(obj("Localization", json::array({comp("Localization")})));
    objects.push_back(obj("progress", json::array({comp("Label"), comp("Localize", {{"key", "176"}})})));
    objects.push_back(obj("tip", json::array({comp("Label"), comp("Localize")})));
    objects.push_back(obj("runner", json::array({comp("Sprite")})));
    objects.push_back(obj("LoadingMainScript",
                          json::array({comp("LoadingMainScript", {{"loadingNum", scene_json::ref("progress")},
                                                                  {"runIcon", scene_json::ref("runner")},
                                                                  {"introduce_text", scene_json::ref("tip")},
                                                                  {"introduce", tips},
                                                                  {"weaponIcon", iconRefs},
                                                                  {"waitTime", 0.25},
                                                                  {"loadingStopTime", stopTime}})})));
    return json{{"objects", objects}};
}

struct Loading {
    TestWorld w;
    explicit Loading(int icons = 4, const std::string& prefix = "Tip", float stopTime = 4.0f) {
        game::registerGameTypes();
        // A quarter second is exact in binary, so sixteen frames add up to 4 s without rounding
        // and the tests can expect exact frame counts.
        w.frameLength = 0.25;
        platform::ui::Localization::setTable("us", {{"176", "Loading"}, {"168", prefix}, {"tip0", "zero"},
                                                   {"tip1", "one"}, {"tip2", "two"}, {"tip3", "three"}});
        // Widths run from 11 to 19, so the width of the figure tells which frame it shows: run_3
        // is 13 wide.
        for (int i = 1; i <= 9; ++i) platform::ui::Atlas::add("UI", "run_" + std::to_string(i), 10 + i, 20);
        // Both names get the same content, so a difference between them can only come from the
        // scene's name.
        for (const char* s : {"Loading", "Loading_2"}) w.addScene(s, loadingScene(icons, stopTime));
        for (const char* s : {"Map(3)", "StartMenu"}) w.addScene(s, json{{"objects", json::array()}});
    }
    std::string line() { return GameObject::find("progress")->getComponent<platform::ui::Label>()->text(); }
};

// Frames of the loading scene until it is replaced; `lines` gets every progress text written.
int framesOnLoading(Loading& l, std::vector<std::string>* lines = nullptr) {
    auto* label = GameObject::find("progress")->getComponent<platform::ui::Label>();
    // The hook copies the pointer, so the caller's vector has to outlive the loading scene. Texts
    // written before this call aren't collected.
    if (lines) label->onTextSet = [lines](const std::string& t) { lines->push_back(t); };
    int frames = 0;
    // The cap of 60 frames, 15 s of game time, turns a scene that isn't replaced into a wrong
    // count rather than an endless loop.
    while (SceneManager::activeSceneName() == "Loading" && frames < 60) {
        l.w.step();
        ++frames;
    }
    return frames;
}

TEST(LoadingScreen, TimedModeCountsToAHundredAndLoadsAtTheMinimumTime) {
    Loading l;
    platform::Time::setTimeScale(0.0f);  // as a level left from its pause screen
    game::UIDatabaseScript::setEnterSceneName("Map(3)");
    l.w.step();  // the hand-over's own load of "Loading"
    ASSERT_EQ(SceneManager::activeSceneName(), "Loading");
    // At a scale of zero game time would stand still and the timed count with it, so the hand-over
    // has to put the scale back to 1.
    EXPECT_FLOAT_EQ(platform::Time::timeScale(), 1.0f);
    std::vector<std::string> lines;
    // 0.25 s a frame: the 17th frame reaches 4 s, shows 100 and loads.
    EXPECT_EQ(framesOnLoading(l, &lines), 17);
    EXPECT_EQ(SceneManager::activeSceneName(), "Map(3)");
    ASSERT_EQ(lines.size(), 17u);
    EXPECT_EQ(lines[0], "Loading   0 %");
    // The first frame counts 0 s, so lines[n] stands for n * 0.25 s out of 4 s, cut to a whole
    // number: lines[2] is 0.5 / 4 = 12.5 %, shown as 12, and lines[15] is 3.75 / 4 = 93.75 %,
    // shown as 93.
    EXPECT_EQ(lines[2], "Loading   12 %");
    EXPECT_EQ(lines[8], "Loading   50 %");
    EXPECT_EQ(lines[15], "Loading   93 %");
    EXPECT_EQ(lines[16], "Loading   100 %");
}

TEST(LoadingScreen, StreamingModeShowsNinetyNineUntilTheMinimumTime) {
    Loading l;
    float progress = 0.5f;
    // Reporting the target as not loadable switches the screen from the timer to the content's
    // progress. That value is captured by reference so the test can move it between frames.
    l.w.content().canLoadOverride = [](const std::string& n) { return n != "Map(3)"; };
    l.w.content().progressOverride = [&](const std::string&) { return progress; };
    game::UIDatabaseScript::setEnterSceneName("Map(3)");
    l.w.step(2);
    EXPECT_EQ(l.line(), "Loading   50 %");
    progress = 1.0f;
    l.w.step();
    EXPECT_EQ(l.line(), "Loading   99 %");
    std::vector<std::string> lines;
    // Two loading frames have gone by already, so 15 more make the same 17 as in timed mode:
    // complete content doesn't shorten the minimum time.
    EXPECT_EQ(framesOnLoading(l, &lines), 15) << "loaded once 4 s have passed";
    EXPECT_EQ(SceneManager::activeSceneName(), "Map(3)");
    EXPECT_EQ(lines.back(), "Loading   100 %");
    EXPECT_EQ(lines[lines.size() - 2], "Loading   99 %");
}

TEST(LoadingScreen, ATargetThatCannotLoadFallsBackToTheStartMenuAfterTheMinimumTime) {
    Loading l;
    // The scene does exist; the overrides alone make it unloadable, and its progress stays at 0.3,
    // where the streaming test reaches 1 and loads its target.
    l.w.addScene("Nowhere", json{{"objects", json::array()}});
    l.w.content().canLoadOverride = [](const std::string& n) { return n != "Nowhere"; };
    l.w.content().progressOverride = [](const std::string& n) { return n == "Nowhere" ? 0.3f : 1.0f; };
    game::UIDatabaseScript::setEnterSceneName("Nowhere");
    l.w.step();
    EXPECT_EQ(framesOnLoading(l), 17);
    EXPECT_EQ(SceneManager::activeSceneName(), "StartMenu");
    l.w.expectLog(platform::LogLevel::Error, "Loading: scene \"Nowhere\" cannot be loaded; going to \"StartMenu\"");
    EXPECT_EQ(l.w.log().count(platform::LogLevel::Error), 0u);
}

TEST(LoadingScreen, WithoutATargetTheStartMenuLoads) {
    Loading l;
    SceneManager::loadScene("Loading");
    l.w.step();
    EXPECT_EQ(framesOnLoading(l), 17);
    EXPECT_EQ(SceneManager::activeSceneName(), "StartMenu");
}

TEST(LoadingScreen, TheRunningFigureShowsItsFirstFrameTwiceThenCycles) {
    Loading l(0);
    std::vector<std::string> names;
    std::vector<float> widths;
    game::UIDatabaseScript::setEnterSceneName("Map(3)");
    l.w.step();
    auto* runner = GameObject::find("runner")->getComponent<platform::ui::Sprite>();
    // The sprite has no name in the scene, so this first "run_1" was set in the frame that loaded
    // it. The hook then adds one name for each of the 12 steps, 13 in all, ending on run_3. Twelve
    // frames stay below the 17 after which the scene and its runner would go.
    names.push_back(runner->spriteName());
    runner->onSpriteSet = [&](const std::string& n) { names.push_back(n); };
    for (int i = 0; i < 12; ++i) {
        l.w.step();
        widths.push_back(runner->transform().localScale().x);
    }
    const std::vector<std::string> expected{"run_1", "run_1", "run_2", "run_3", "run_4", "run_5", "run_6",
                                            "run_7", "run_8", "run_9", "run_1", "run_2", "run_3"};
    EXPECT_EQ(names, expected);
    EXPECT_FLOAT_EQ(widths.back(), 13.0f) << "each frame pixel-perfect";
}

bool playing(int i, const std::string& clip) {
    return GameObject::find("icon" + std::to_string(i))->getComponent<platform::Animation>()->IsPlaying(clip);
}

TEST(LoadingScreen, TheCarouselMovesOneIconFurtherEachCycle) {
    // The test runs 26 steps, 6.5 s, so the usual 4 s minimum would replace the scene before the
    // second cycle.
    Loading l(4, "Tip", 20.0f);
    game::UIDatabaseScript::setEnterSceneName("Map(3)");
    l.w.step(2);
    // With n as weaponIconNum and four icons, icon i plays clip (i - n + 4) % 4 + 1. For n = 1
    // icon 0 gets 3 + 1 = 4 and icon 2 gets 1 + 1 = 2. In the next cycle n is 2 and each icon's
    // clip number is one lower, with 1 wrapping to 4.
    EXPECT_TRUE(playing(0, "weaponIcon_4"));
    EXPECT_TRUE(playing(1, "weaponIcon_1"));
    EXPECT_TRUE(playing(2, "weaponIcon_2"));
    EXPECT_TRUE(playing(3, "weaponIcon_3"));
    EXPECT_FLOAT_EQ(GameObject::find("icon2")->getComponent<platform::Animation>()->GetState("weaponIcon_2")->speed, 0.95f);
    EXPECT_EQ(game::LoadingMainScript::weaponIconNum, 1);
    // The tip belongs to the icon playing weaponIcon_2, whose index is weaponIconNum + 1: icon 2
    // now, icon 3 in the second cycle.
    EXPECT_EQ(GameObject::find("tip")->getComponent<platform::ui::Label>()->text(), "Tip: two");
    // The clip length (1 s) and 5 s more.
    l.w.step(24);
    EXPECT_TRUE(playing(0, "weaponIcon_3")) << "the second cycle";
    EXPECT_TRUE(playing(1, "weaponIcon_4"));
    EXPECT_TRUE(playing(2, "weaponIcon_1"));
    EXPECT_TRUE(playing(3, "weaponIcon_2"));
    EXPECT_EQ(game::LoadingMainScript::weaponIconNum, 2);
    EXPECT_EQ(GameObject::find("tip")->getComponent<platform::ui::Label>()->text(), "Tip: three");
}

TEST(LoadingScreen, ATipPrefixWithAColonGetsASpaceOnly) {
    Loading l(4, "Tip:");
    game::UIDatabaseScript::setEnterSceneName("Map(3)");
    l.w.step(2);
    EXPECT_EQ(GameObject::find("tip")->getComponent<platform::ui::Label>()->text(), "Tip: two");
}

TEST(LoadingScreen, TheSecondLoadingSceneAndAnEmptyCarouselStartNone) {
    {
        Loading l;
        ASSERT_TRUE(l.w.loadScene("Loading_2"));
        l.w.step(2);
        EXPECT_FALSE(playing(0, "weaponIcon_4"));
    }
    Loading l(0);
    ASSERT_TRUE(l.w.loadScene("Loading"));
    l.w.step(2);
    EXPECT_EQ(l.w.log().count(platform::LogLevel::Warning), 0u);
}

struct BarCase {
    float pending;
    int frames;
    int rankGain;
    float barAtEnd;
};

class RankBar : public ::testing::TestWithParam<BarCase> {};

TEST_P(RankBar, DrainsThePendingExperienceIntoTheRank) {
    const BarCase& c = GetParam();
    TestWorld w;
    testing_support::loadDatabase(w);
    DB::setLastEmpiricalValue(c.pending);
    const int rank = DB::getCurrentLevelNum();
    GameObject& bar = w.make("Rank");
    auto& slider = bar.addComponent<platform::ui::Slider>();
    auto& label = w.make("level", &bar).addComponent<platform::ui::Label>();
    bar.addComponent<game::levelProgressBarScript>();
    w.step();  // the first frame also drains a step
    int frames = 1;
    while (DB::getLastEmpiricalValue() > 0.0f && frames < 200) {
        w.step();
        ++frames;
    }
    EXPECT_EQ(frames, c.frames);
    EXPECT_EQ(DB::getCurrentLevelNum(), rank + c.rankGain);
    EXPECT_EQ(label.text(), std::to_string(rank + c.rankGain));
    EXPECT_NEAR(slider.value(), c.barAtEnd, 0.011f);
    // The default of -1 tells a stored zero from a value that wasn't saved.
    EXPECT_EQ(platform::Prefs::getFloat("lastEmpiricalValue", -1), 0.0f);
    EXPECT_EQ(platform::Prefs::getInt("currentLevelNum"), rank + c.rankGain);
}

INSTANTIATE_TEST_SUITE_P(Table, RankBar,
                         ::testing::Values(BarCase{0.2f, 5, 0, 0.25f}, BarCase{1.0f, 20, 1, 0.0f},
                                           BarCase{2.5f, 51, 2, 0.55f}));

TEST(RankBar, ANeedOfZeroCountsAsAHundred) {
    TestWorld w;
    testing_support::loadDatabase(w);
    GameObject& bar = w.make("Rank", nullptr, false);
    bar.addComponent<platform::ui::Slider>();
    bar.addComponent<game::levelProgressBarScript>().needToEmpiricalValue = 0;
    bar.setActive(true);
    w.step();
    // numberOfSteps is a size and not a count: with the need taken as 100, a frame moves about a
    // twentieth of the bar.
    EXPECT_FLOAT_EQ(bar.getComponent<game::levelProgressBarScript>()->numberOfSteps, 0.049999997f);
    w.expectLog(platform::LogLevel::Warning, "levelProgressBarScript: needToEmpiricalValue 0 counts as 100");
}

}  // namespace
