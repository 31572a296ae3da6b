// The level lists: collection, the close rule, paging, level entry, ad pacing, statistics, the
// lock look, the best-score label, the guided hooks and the type sound.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LevelListFixture.h"
#include "MenuFixtures.h"
#include "core/ButtonSound.h"
#include "core/MusicAndSoundManagerScript.h"
#include "core/UIDatabaseScript.h"
#include "frontend/LevelListWidgets.h"
#include "frontend/msicPositionScript.h"
#include "level/HowToPlayManagerScript.h"
#include "level/MessageCenter.h"
#include "platform/Engine.h"
#include "platform/PrefArray.h"
#include "platform/Prefs.h"
#include "platform/World.h"
#include "platform/audio/AudioBackend.h"
#include "platform/audio/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Localization.h"

namespace {

using namespace level_list;
using game::SelectWaveScript;
using platform::GameObject;
using platform::Prefs;
using testing_support::TestWorld;
using DB = game::UIDatabaseScript;

// The level index counts from 0, while the lists' cursor counts from 1: cursor 3 means level 2.
int curLevel() { return game::MessageCenter::Instance().CurLevel(); }

// Starts the list (its close rule runs) and opens it.
void open(TestWorld& w, int n = 0) {
    // The start of the list has to run first, because it picks the entry to show and closes the
    // list. Opening before this frame would be undone by it.
    w.step();
    list(n).setActivateSelectWave(true);
    w.step();
}

TEST(LevelList, CollectsTheButtonsInNumberOrderUpToTheFirstGap) {
    TestWorld w;
    // Buttons 0, 2, 1 and 4 are given out of order and without a 3. The list must sort them by
    // number and stop at the gap, keeping 0, 1 and 2, so its length is 3.
    load(w, opts([](Options& o) { o.buttons = 4; o.names = {"wavesButton_0", "wavesButton_2", "wavesButton_1", "wavesButton_4"}; }));
    w.step();
    const auto& l = list();
    ASSERT_EQ(l.getButtonsLen(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(l.buttons[static_cast<std::size_t>(i)]->gameObject().name(), "wavesButton_" + std::to_string(i));
    // The region's flags: only its first button starts unlocked; button 4 keeps its wake value.
    EXPECT_TRUE(entry(0).getUnlock());
    EXPECT_FALSE(entry(1).getUnlock());
    EXPECT_FALSE(entry(2).getUnlock());
    EXPECT_TRUE(buttonObject(4).getComponent<game::EnterLevelScript>()->getUnlock());
}

// State left behind by an earlier visit and the entry expected on return. "last" counts from 1,
// with -1 in the fresh-run row, while "won" and "shownEntry" count from 0.
struct CloseCase {
    const char* name;
    int last;
    bool enterLevel, gameFailed, firstEnterGame;
    std::vector<int> won;
    int shownEntry;
    bool enterLevelAfter;
};

class LevelListClose : public ::testing::TestWithParam<CloseCase> {};

TEST_P(LevelListClose, ReopensOnTheSameEntryOrAfterAWinTheNext) {
    const CloseCase& c = GetParam();
    TestWorld w;
    // These statics outlive a scene, which is how the menu remembers a level just played. They are
    // set before the load because the list's first frame reads them.
    SelectWaveScript::lastDisplayWaveButtonNum = c.last;
    SelectWaveScript::enterLevel = c.enterLevel;
    SelectWaveScript::gameFailed = c.gameFailed;
    SelectWaveScript::firstEnterGame = c.firstEnterGame;
    load(w);
    for (int i : c.won) DB::MissionComplete(i);
    DB::getTotalScore();  // the unlocks follow the won levels
    open(w);
    // One button per page, so exactly one index must be shown, and the level index must agree with
    // it.
    EXPECT_EQ(shown(), std::vector<int>{c.shownEntry});
    EXPECT_EQ(curLevel(), c.shownEntry);
    EXPECT_EQ(SelectWaveScript::enterLevel, c.enterLevelAfter);
    // The jump to the furthest open level belongs to the first visit only; later openings must
    // keep their place.
    EXPECT_FALSE(SelectWaveScript::firstEnterGame);
}

// A last value of 3 means entry 2. Won, it moves on to entry 3; failed or left with Back, it stays
// at 2. A last value of 5 means entry 4 of five, which has no next, so it stays even after a win.
// A win also clears enterLevel, while the failed case leaves it set.
INSTANTIATE_TEST_SUITE_P(
    Rows, LevelListClose,
    ::testing::Values(
        // Levels 0 to 3 open, 1 and 2 won: the furthest open unfinished one.
        CloseCase{"FreshRunJumpsToTheFurthestOpenLevel", -1, false, false, true, {1, 2}, 3, false},
        CloseCase{"WonEntryTwo", 3, true, false, false, {2}, 3, false},
        CloseCase{"WonTheLastEntry", 5, true, false, false, {4}, 4, false},
        CloseCase{"FailedOrQuitEntryTwo", 3, true, true, false, {}, 2, true},
        CloseCase{"ClosedWithBack", 3, false, false, false, {}, 2, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LevelList, PagesWriteTheLevelIndexAndMoveTheArrows) {
    TestWorld w;
    // Turns off the first visit's jump to the furthest open level, so the opening page does not
    // depend on the unlocks. Most tests below do the same.
    SelectWaveScript::firstEnterGame = false;
    load(w);
    auto* left = GameObject::find("left");
    auto* right = GameObject::find("right");
    open(w);
    EXPECT_EQ(shown(), std::vector<int>{0});
    EXPECT_EQ(curLevel(), 0);
    EXPECT_EQ(left->transform().localPosition(), platform::Vector3(700, 0, 0)) << "hidden 1000 to the right";
    EXPECT_EQ(right->transform().localPosition(), platform::Vector3(300, 0, 0));
    // Five buttons at one per page give four moves to the right. The left arrow must be back in
    // place from the second page on.
    for (int page = 1; page < 5; ++page) {
        right->getComponent<game::SelectWave_RightArrowScript>()->OnClick();
        w.step();
        EXPECT_EQ(shown(), std::vector<int>{page});
        EXPECT_EQ(curLevel(), page);
        EXPECT_EQ(left->transform().localPosition(), platform::Vector3(-300, 0, 0));
    }
    // On the last page the right arrow is pushed out of view: 300 + 1000 = 1300.
    EXPECT_EQ(right->transform().localPosition(), platform::Vector3(1300, 0, 0));
    // One step back from page 4 shows page 3, and the level index must follow in this direction
    // too.
    left->getComponent<game::SelectWave_LeftArrowScript>()->OnClick();
    w.step();
    EXPECT_EQ(shown(), std::vector<int>{3});
    EXPECT_EQ(curLevel(), 3);
}

TEST(LevelList, APageSizeOfZeroCountsAsOne) {
    TestWorld w;
    SelectWaveScript::firstEnterGame = false;
    load(w, opts([](Options& o) { o.pageSize = 0; }));
    open(w);
    // The size is corrected on the list itself, so paging never works with a step of 0.
    EXPECT_EQ(list().getDisplayButtonNum(), 1);
    EXPECT_EQ(shown(), std::vector<int>{0});
    w.expectLog(platform::LogLevel::Warning, "SelectWaveScript: page size 0 counts as 1");
}

TEST(LevelList, EveryWidgetReadsTheFirstRegionsList) {
    TestWorld w;
    SelectWaveScript::firstEnterGame = false;
    load(w, opts([](Options& o) { o.secondList = true; }));
    w.step();
    // The two cursors differ so that the result shows which one was read: 4 would mean level 3,
    // and 2 means level 1.
    list(1).setCurrentDisplayWaveButtonNum(4);
    list(0).setCurrentDisplayWaveButtonNum(2);
    // A button of the second region's list still takes the first region's cursor (as the menus do).
    DB::MissionComplete(1);
    // Only level 1 is won. The medal on button 3 of the second list can therefore come only from
    // the first list's cursor.
    entry(3, 1).judgeUnlock();
    EXPECT_TRUE(buttonObject(3, 1).getComponent<game::EnterLevelScript>()->medal->activeSelf());
    // Brings the unlocks up to date with the win; without it the click below would be judged on
    // the old ones.
    DB::getTotalScore();
    entry(3, 1).OnClick();
    EXPECT_EQ(DB::getEnterSceneName(), "Map(3)") << "its own scene, at level index 1";
    // One entry makes one count, so the click went through the whole entry path once.
    EXPECT_EQ(Prefs::getInt("data_level_times"), 1);
}

// One click on the button at "index", whose scene name is replaced by "level". "notice20" grants
// the achievement that the secret level asks for.
struct ClickCase {
    const char* name;
    int index;
    std::vector<int> won;  // before the click; decides the unlocks
    std::string level;
    bool notice20;
    bool enters;
};

class LevelListClick : public ::testing::TestWithParam<ClickCase> {};

TEST_P(LevelListClick, OnlyAnOpenLevelIsEntered) {
    const ClickCase& c = GetParam();
    TestWorld w;
    SelectWaveScript::firstEnterGame = false;
    // The cursor counts from 1, so index 3 needs 4 here for the list to open on the button under
    // test.
    SelectWaveScript::lastDisplayWaveButtonNum = c.index + 1;
    Options o;
    o.buttons = 12;
    o.levels.assign(12, "");
    // Fills in all twelve names so that the line below can replace any one of them by index.
    for (int i = 0; i < 12; ++i) o.levels[static_cast<std::size_t>(i)] = "Map(" + std::to_string(i) + ")";
    o.levels[static_cast<std::size_t>(c.index)] = c.level;
    load(w, o);
    for (int i : c.won) DB::MissionComplete(i);
    if (c.notice20) DB::NoticeAppear(20);
    // Works out the unlocks from the wins and must come after them and before the list opens,
    // since the opening draws each button as open or locked.
    DB::getTotalScore();
    open(w);
    ASSERT_EQ(shown(), std::vector<int>{c.index});
    // Taken after the opening, which may save values of its own, so that the comparison covers the
    // click alone.
    const auto before = testing_support::savedPrefs();
    entry(c.index).OnClick();
    EXPECT_EQ(SelectWaveScript::enterLevel, c.enters);
    // The tutorial's own first-entry flag falls only when a level is really entered; a refused
    // click leaves it up.
    EXPECT_EQ(game::HowToPlayManagerScript::firstEnterGame, !c.enters);
    if (!c.enters) {
        EXPECT_EQ(testing_support::savedPrefs(), before) << "nothing saved";
        EXPECT_EQ(DB::getEnterSceneName(), "");
        return;
    }
    EXPECT_EQ(DB::getEnterSceneName(), c.level);
    // The click only asks for the change of scene; the new scene is active after the next frame.
    w.step();
    EXPECT_EQ(platform::SceneManager::activeSceneName(), "Loading");
    // Entered from the list, a level from index 10 on counts as won, and the mark is saved.
    EXPECT_EQ(platform::PrefArray::getIntArray("missionComplete").at(static_cast<std::size_t>(c.index)),
              c.index >= 10 ? 1 : 0);
}

// Level 3 opens once level 2 is won, so an empty win list leaves it locked. "Map(12)" names the
// secret level, which asks for the achievement as well: the same win without it is refused. Index
// 10 opens through the win of 9 and is the one row where entering already marks the level as won.
INSTANTIATE_TEST_SUITE_P(Rows, LevelListClick,
                         ::testing::Values(ClickCase{"Locked", 3, {}, "Map(3)", false, false},
                                           ClickCase{"SecretLevelWithoutItsAchievement", 3, {2}, "Map(12)", false, false},
                                           ClickCase{"OpenLevel", 3, {2}, "Map(3)", false, true},
                                           ClickCase{"TenthLevelIsMarkedWon", 10, {9}, "Map(10)", false, true},
                                           ClickCase{"SecretLevelWithItsAchievement", 3, {2}, "Map(12)", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LevelList, AnEmptyLevelNameChangesNothingAndLogsOnce) {
    TestWorld w;
    SelectWaveScript::firstEnterGame = false;
    // One empty entry affects button 0 only; the others keep their default names.
    load(w, opts([](Options& o) { o.levels = {""}; }));
    open(w);
    entry(0).OnClick();
    entry(0).OnClick();
    EXPECT_FALSE(SelectWaveScript::enterLevel);
    // The count of entries is untouched, so the click stopped before the ad step.
    EXPECT_FALSE(Prefs::hasKey("data_level_times"));
    w.expectLog(platform::LogLevel::Warning, "EnterLevelScript: \"wavesButton_0\" names no level; the click is skipped");
    // The expected warning has already been taken out of the log above, so a count of 0 shows that
    // the second click added none.
    EXPECT_EQ(w.log().count(platform::LogLevel::Warning), 0u);
}

TEST(LevelListAds, TheFirstTwoEntriesOnADeviceAskForNoInterstitial) {
    TestWorld w;
    // The spy records each request as text instead of showing anything, so the order and the
    // arguments can be compared.
    menu_test::AdsSpy& ads = w.make("Ads").addComponent<menu_test::AdsSpy>();
    menu_test::installAds(ads);
    game::EnterLevelScript::MayShowAd();
    game::EnterLevelScript::MayShowAd();
    EXPECT_TRUE(ads.requests.empty());
    game::EnterLevelScript::MayShowAd();
    EXPECT_EQ(ads.requests, std::vector<std::string>{"interstitial(0.2,none,not forced)"});
    // Nine more calls make twelve in all. The first two asked for nothing, so ten requests are
    // recorded, while the saved count has stopped at 9.
    for (int i = 3; i < 12; ++i) game::EnterLevelScript::MayShowAd();
    EXPECT_EQ(Prefs::getInt("data_level_times"), 9) << "the count stops at 9";
    EXPECT_EQ(ads.requests.size(), 10u);

    // A new run on the same device asks at its first entry.
    Prefs::save();
    // Drops the state held in memory, as a restart would, while the saved count of 9 remains. The
    // spy from before belongs to the old world state, so a new one is installed after the scene is
    // loaded again.
    platform::resetProcess();
    ASSERT_TRUE(w.loadScene("Test"));
    menu_test::AdsSpy& again = w.make("Ads").addComponent<menu_test::AdsSpy>();
    menu_test::installAds(again);
    game::EnterLevelScript::MayShowAd();
    EXPECT_EQ(again.requests.size(), 1u);
}

// The saved counters, the title text and the number of won levels, with the two lines expected
// from them.
struct StatCase {
    const char* name;
    std::string headTitle;
    int kills, headShots;
    int won;  // levels 0 .. won-1
    std::string headLine, completeLine;
};

class LevelListStatistics : public ::testing::TestWithParam<StatCase> {};

TEST_P(LevelListStatistics, ShowRatesInSinglePrecision) {
    const StatCase& c = GetParam();
    TestWorld w;
    testing_support::loadDatabase(w);
    // The counters must be in place before the list opens, as the rates are written into the
    // labels at that time.
    Prefs::setInt("enemyKilled", c.kills);
    Prefs::setInt("headShot", c.headShots);
    SelectWaveScript::firstEnterGame = false;
    Options o;
    load(w, o);
    // Changes the title before the first frame, so the list starts with it and adds the rate to
    // this text.
    platform::GameObject::find("SelectWave0Script/title/headShot")->getComponent<platform::ui::Label>()->setText(c.headTitle);
    for (int i = 0; i < c.won; ++i) DB::MissionComplete(i);
    open(w);
    auto& l = list();
    EXPECT_EQ(l.HeadShotNumFont->text(), c.headLine);
    EXPECT_EQ(l.gameComplete->text(), c.completeLine);
}

// Without kills the rate is 0% instead of a division by zero, and a title that ends in a colon
// gets no second one. 29 of 100 tells the precision: in float 0.29 * 100 rounds to exactly 29,
// while in double it falls just below and would be cut to 28. The completion rate counts out of
// ten levels, not the five buttons of this scene, so 7 wins give 70%.
INSTANTIATE_TEST_SUITE_P(Rows, LevelListStatistics,
                         ::testing::Values(StatCase{"NoKills", "Headshot", 0, 0, 0, "Headshot: 0%", "Complete: 0%"},
                                           StatCase{"TitleWithColon", "Headshot:", 100, 29, 7, "Headshot: 29%",
                                                    "Complete: 70%"},
                                           StatCase{"NineOfTen", "Headshot", 10, 7, 9, "Headshot: 70%",
                                                    "Complete: 90%"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LevelListLook, ALockedButtonTurnsGrayOnceAndFallsSilent) {
    TestWorld w;
    SelectWaveScript::firstEnterGame = false;
    // Opens on button 3, which is locked because nothing has been won.
    SelectWaveScript::lastDisplayWaveButtonNum = 4;
    load(w);
    open(w);
    ASSERT_EQ(shown(), std::vector<int>{3});
    GameObject& b = buttonObject(3);
    auto* image = b.getComponent<platform::ui::ImageButton>();
    auto* bg = GameObject::find("SelectWave0Script/waves/wavesButton_3/bg")->getComponent<platform::ui::Sprite>();
    // All three states take the gray frame; if one kept its old name, hovering or pressing would
    // bring the open look back.
    EXPECT_EQ(image->normalSprite, "grayFrame");
    EXPECT_EQ(image->hoverSprite, "grayFrame");
    EXPECT_EQ(image->pressedSprite, "grayFrame");
    EXPECT_EQ(bg->spriteName(), "grayFrame");
    for (const char* part : {"Lock", "lockFont", "lockFrame"}) EXPECT_TRUE(b.transform().find(part)->gameObject().activeSelf()) << part;
    auto* sound = b.getComponent<game::ButtonSound>();
    // Empty clip names keep the locked button silent on hover and on click.
    EXPECT_EQ(sound->hoverAudioName, "");
    EXPECT_EQ(sound->clickAudioName, "");
    int writes = 0;
    // Hooked up only after the opening has drawn the gray look, so it counts just what the
    // repeated call writes.
    bg->onSpriteSet = [&](const std::string&) { ++writes; };
    entry(3).judgeUnlock();
    EXPECT_EQ(writes, 0) << "the gray look is applied once";
}

TEST(LevelListLook, AWonLevelShowsItsMedalFromTheTenthLevelOnWithoutTheCup) {
    TestWorld w;
    SelectWaveScript::firstEnterGame = false;
    // Cursor 11 stands for index 10, the first level from which the cup and the medal's inner
    // picture are left out.
    SelectWaveScript::lastDisplayWaveButtonNum = 11;
    load(w, opts([](Options& o) { o.buttons = 12; }));
    for (int i = 0; i <= 10; ++i) DB::MissionComplete(i);
    DB::getTotalScore();
    open(w);
    ASSERT_EQ(shown(), std::vector<int>{10});
    GameObject& b = buttonObject(10);
    // The medal object itself is on while its picture below it is off, so the two have to be
    // checked one by one.
    EXPECT_TRUE(b.transform().find("medal")->gameObject().activeSelf());
    EXPECT_FALSE(b.transform().find("medal/medalSprite")->gameObject().activeSelf());
    EXPECT_FALSE(b.transform().find("SpriteCup")->gameObject().activeSelf());
    EXPECT_TRUE(b.transform().find("HighScore")->gameObject().activeSelf());
    EXPECT_FALSE(b.transform().find("Lock")->gameObject().activeSelf());
}

TEST(LevelListLook, TheSecretLevelLooksOpenOnlyWhenItAlsoAnswers) {
    // Both runs have the achievement and differ only in the win of level 2, which opens button 3.
    // The achievement alone must change neither the look nor the caption.
    for (bool unlocked : {true, false}) {
        TestWorld w;
        SelectWaveScript::firstEnterGame = false;
        SelectWaveScript::lastDisplayWaveButtonNum = 4;
        load(w, opts([](Options& o) { o.levels = {"Map(0)", "Map(1)", "Map(2)", "Map(12)", "Map(4)"}; }));
        // The caption starts with the key "level" and changes to "88" when the level opens, so its
        // text shows which key is set.
        platform::ui::Localization::setTable("us", {{"88", "Secret Base"}, {"level", "Level"}, {"intro", "Intro"}});
        w.make("Localization").addComponent<platform::ui::Localization>();
        DB::NoticeAppear(20);
        if (unlocked) DB::MissionComplete(2);
        DB::getTotalScore();
        open(w);
        auto* caption = GameObject::find("SelectWave0Script/waves/wavesButton_3/caption")->getComponent<platform::ui::Label>();
        // Compares two truths, so one line covers both runs: the button is gray exactly when the
        // level is not unlocked.
        EXPECT_EQ(buttonObject(3).getComponent<platform::ui::ImageButton>()->normalSprite == "grayFrame", !unlocked);
        EXPECT_EQ(caption->text(), unlocked ? "Secret Base" : "Level");
    }
}

TEST(LevelListScore, AppendsTheBestScoreOnceAfterEachReset) {
    TestWorld w;
    SelectWaveScript::firstEnterGame = false;
    load(w);
    GameObject& best = w.make("Best");
    auto& label = best.addComponent<platform::ui::Label>();
    label.setText("Best");
    best.addComponent<game::DisplayPerLevelScoreScript1>();
    // Stored for level index 2, which the cursor value 3 below selects.
    DB::UpdateHighScore(2, 1234);
    w.step();
    EXPECT_EQ(label.text(), "Best") << "no level shown: no score and no log";
    EXPECT_EQ(w.log().count(platform::LogLevel::Error), 0u);
    // Sets the cursor directly, without opening the list, as the score label reads only the
    // cursor.
    list().setCurrentDisplayWaveButtonNum(3);
    w.step();
    EXPECT_EQ(label.text(), "Best : 1234");
    int writes = 0;
    // The label runs each frame, so it must notice that its score is already there; otherwise the
    // text would grow to "Best : 1234 : 1234".
    label.onTextSet = [&](const std::string&) { ++writes; };
    w.step();
    EXPECT_EQ(writes, 0);
    // A new text from outside, such as a change of language, loses the score, and the next frame
    // adds it again. As this title ends in a colon, only a space and the number follow.
    label.setText("Best:");
    w.step();
    EXPECT_EQ(label.text(), "Best: 1234");
}

TEST(LevelListGuided, TheRegionAndTheFirstLevelButtonAdvanceTheTutorial) {
    TestWorld w;
    SelectWaveScript::firstEnterGame = false;
    // Guided mode is set as part of the load, so the scripts already see it in their first frame.
    load(w, opts([](Options& o) { o.guided = true; }));
    GameObject& region = w.make("Region");
    // The region button carries the tutorial hook next to its own script, as the level buttons in
    // the fixture do.
    region.addComponent<game::howToPlayButtoncript>();
    auto& regionButton = region.addComponent<game::SelectLevel_WaveScript>();
    w.step();
    EXPECT_EQ(game::HowToPlayManagerScript::getCurrentSteps(), 1) << "region 0 blinks at step 1";
    // Each of the two clicks moves the tutorial on by one step: the region from 1 to 2, then the
    // first level button from 2 to 3, which also marks step 2 as finished.
    regionButton.OnClick();
    EXPECT_EQ(game::HowToPlayManagerScript::getCurrentSteps(), 2);
    list().setActivateSelectWave(true);
    w.step(2);
    EXPECT_TRUE(w.log().contains(platform::LogLevel::Info, "HowToPlayManagerScript.getEnterHowToPlay( ) = True"));
    entry(0).OnClick();
    EXPECT_EQ(game::HowToPlayManagerScript::getCurrentSteps(), 3);
    EXPECT_TRUE(game::HowToPlayManagerScript::getFinishStepJudge(2));
}

TEST(LevelListSound, TheTypeSoundLoopsWhileTheTextTypesAndStopsAfter) {
    // Status 1 is sound on and 0 is sound off. In both runs the player must be quiet once the text
    // is complete.
    for (int status : {1, 0}) {
        TestWorld w;
        SelectWaveScript::firstEnterGame = false;
        load(w);
        DB::setSoundStatus(status);
        auto* type = GameObject::find("TypeSound")->getComponent<game::SoundSource>();
        w.step();  // the type sound's player and clip
        list().setActivateSelectWave(true);
        w.step();
        platform::AudioSource* player = type->player();
        ASSERT_NE(player, nullptr);
        // Read right after the opening frame, so the single start event is the one that the typing
        // text caused.
        const auto events = platform::AudioBackend::instance().eventsOf(*player);
        if (status == 1) {
            EXPECT_TRUE(player->loop);
            EXPECT_TRUE(player->isPlaying());
            EXPECT_EQ(std::count_if(events.begin(), events.end(),
                                    [](const auto& e) { return e.kind == platform::AudioEvent::Kind::Start; }),
                      1);
        }
        // "Pick a level": 12 characters, at most one a frame, then its sound goes off.
        w.step(14);
        EXPECT_FALSE(player->isPlaying()) << "status " << status;
        // A few more frames with the text complete, to show that the per-frame update does not
        // start the loop again.
        w.step(4);
        EXPECT_FALSE(player->isPlaying()) << "not restarted";
    }
}

}  // namespace
