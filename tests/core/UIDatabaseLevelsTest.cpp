// The data store's level lists, scores, counters, settings and scene hand-over.
#include <gtest/gtest.h>

#include <functional>

#include "core/UIDatabaseScript.h"
#include "platform/PrefArray.h"
#include "platform/Prefs.h"
#include "support/UIDatabaseScriptFixture.h"
#include "support/TestWorld.h"

using namespace testing_support;
using nlohmann::json;
using platform::LogLevel;
using platform::PrefArray;
using platform::Prefs;
using DB = game::UIDatabaseScript;

// Covers the score list before a load, then lower, equal and higher scores, then indices outside
// the thirteen entries. Both calls report an error instead of touching the list, and the read
// returns 0.
TEST(UIDatabaseScriptTest, UpdateHighScore) {
    {
        TestWorld w;
        DB::UpdateHighScore(3, 500);
        w.expectLog(LogLevel::Error, "highScore array is null");
        EXPECT_EQ(DB::GetHighScore(3), 0);
        w.expectLog(LogLevel::Error, "highScore array is null");
    }
    TestWorld w;
    RecordingHub hub(kAchievementRoles);
    loadDatabase(w);
    registerRewards();
    DB::UpdateHighScore(3, 500);
    ASSERT_EQ(DB::GetHighScore(3), 500);

    // Deleting the key makes a save visible: if the lower score were stored, the key would be
    // back.
    Prefs::deleteKey("highScore");
    DB::UpdateHighScore(3, 499);
    EXPECT_FALSE(Prefs::hasKey("highScore")) << "a lower score changes nothing";
    EXPECT_EQ(DB::GetHighScore(3), 500);

    DB::UpdateHighScore(3, 500);
    // The whole list is saved, thirteen entries joined by '|', with the score at index 3.
    EXPECT_EQ(Prefs::getString("highScore"), "0|0|0|500|0|0|0|0|0|0|0|0|0") << "an equal score is stored again";
    EXPECT_TRUE(hub.args<int>("NoticeAppear").empty());

    // Together with the 500 at index 3 this makes 300000, and notice 6 is raised. The equal score
    // above raised none.
    DB::UpdateHighScore(12, 299500);
    EXPECT_EQ(hub.args<int>("NoticeAppear"), std::vector<int>{6}) << "the score rule is asked with every stored score";

    // 13 is the first index past the end, -1 the first before the start.
    for (int index : {13, -1}) {
        DB::UpdateHighScore(index, 10);
        w.expectLog(LogLevel::Error, "High Score Index is out of range!");
        EXPECT_EQ(DB::GetHighScore(index), 0);
        w.expectLog(LogLevel::Error, "High Score Index is out of range!");
    }
}

// Two functions whose names differ only in the case of the first letter give different results, so
// take care which one is called.
TEST(UIDatabaseScriptTest, TheTwoTotals) {
    TestWorld w;
    loadDatabase(w);
    DB::UpdateHighScore(12, 7000);
    // The 7000 sits at index 12, the last entry, which this sum leaves out; GetTotalScore counts
    // it.
    EXPECT_EQ(DB::getTotalScore(), 0);
    EXPECT_EQ(DB::GetTotalScore(), 7000);

    // getTotalScore re-reads the saved scores; GetTotalScore sums memory.
    PrefArray::setIntArray("highScore", {5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 6, 0});
    EXPECT_EQ(DB::GetTotalScore(), 7000);
    // 5 at index 0 plus 6 at index 11. The re-read also replaces the list in memory, so
    // GetTotalScore gives 11 from here on.
    EXPECT_EQ(DB::getTotalScore(), 11);
    EXPECT_EQ(DB::GetTotalScore(), 11);
}

TEST(UIDatabaseScriptTest, TotalsBeforeAnyLoad) {
    TestWorld w;
    EXPECT_EQ(DB::GetTotalScore(), 0);
    // A saved list that is too short is accepted: its two values count, and the list in memory is
    // filled up to thirteen entries.
    PrefArray::setIntArray("highScore", {1, 2});
    EXPECT_EQ(DB::getTotalScore(), 3);
    EXPECT_FALSE(DB::getLevelUnlockStatus(1)) << "no unlock flags before a load";
    EXPECT_EQ(DB::classState().highScore->size(), 13u);
}

TEST(UIDatabaseScriptTest, UnlocksAndWonFlags) {
    TestWorld w;
    loadDatabase(w);
    // Valid unlock indices end at 11, one less than for the won flags. Index 12 is answered with
    // false and an info line.
    EXPECT_FALSE(DB::getLevelUnlockStatus(12));
    w.expectLog(LogLevel::Info, " n >= levelUnlockStatus.Length ");
    EXPECT_FALSE(DB::getLevelUnlockStatus(-1));
    // Writes outside the range are dropped, and reads there return 0. The comparison below makes
    // sure no neighbouring flag was hit.
    DB::MissionComplete(13);
    DB::MissionComplete(-1);
    EXPECT_EQ(DB::IsMissionComplete(13), 0);
    EXPECT_EQ(DB::IsNoticeAppeared(21), 0);
    DB::NoticeAppear(-3);
    EXPECT_EQ(*DB::classState().missionComplete, std::vector<int>(13, 0));

    DB::MissionComplete(4);
    EXPECT_EQ(DB::IsMissionComplete(4), 1);
    EXPECT_FALSE(DB::getLevelUnlockStatus(5)) << "not until the next derivation";
    // Called for its side effect: it derives the unlock flags from the won flags again, so winning
    // level 4 now opens level 5.
    DB::getTotalScore();
    EXPECT_TRUE(DB::getLevelUnlockStatus(5));
}

// MissionComplete marks the level in memory, SaveMainMenuData writes it out, and init reads it
// back and derives the unlock of level 11 from it. Without the save, the mark would rest on memory
// alone.
TEST(UIDatabaseScriptTest, AWonMarkMadeAtLevelEntrySurvivesTheNextLoad) {
    TestWorld w;
    auto& db = loadDatabase(w);
    DB::MissionComplete(10);
    DB::SaveMainMenuData();
    db.init();
    EXPECT_EQ(DB::IsMissionComplete(10), 1);
    EXPECT_TRUE(DB::getLevelUnlockStatus(11));
}

// Before a load the lists do not exist: reads give 0 or an empty list, and writes are dropped
// without creating a list, as the optional that stays empty shows.
TEST(UIDatabaseScriptTest, ArraysBeforeAnyLoad) {
    TestWorld w;
    EXPECT_EQ(DB::IsMissionComplete(2), 0);
    EXPECT_EQ(DB::IsNoticeAppeared(2), 0);
    DB::MissionComplete(2);
    DB::NoticeAppear(2);
    EXPECT_FALSE(DB::classState().missionComplete.has_value());
    EXPECT_TRUE(DB::getWaveUnlockStatus().empty());
    EXPECT_TRUE(DB::getNewWaveUnlockStatus(0).empty());
}

// UnlockWave opens two things with one index: the button of the current region, stored as
// "region_index", and the entry in the flat list of seven, stored as "waveStates". Each has its
// own range check and its own warning, so one can succeed while the other is refused.
TEST(UIDatabaseScriptTest, UnlockWave) {
    {
        TestWorld w;
        DB::UnlockWave(1);
        w.expectLog(LogLevel::Warning, "Can't unlock wave!");
        EXPECT_FALSE(Prefs::hasKey("waveStates"));
    }
    TestWorld w;
    loadDatabase(w);
    // Selects the region that UnlockWave works on; the wave index alone does not say which button
    // is meant.
    DB::setBigWaveNum(1);
    DB::UnlockWave(1);
    EXPECT_EQ(Prefs::getString("1_1"), "True");
    EXPECT_EQ(Prefs::getString("waveStates"), "True|True|False|False|False|False|False");
    EXPECT_EQ(DB::getNewWaveUnlockStatus(1), (std::vector<bool>{false, true}));
    EXPECT_FALSE(w.log().containsText("Can't unlock wave!"));

    // Region 1 has two buttons: the list entry is opened, the button write and its save skipped.
    DB::UnlockWave(4);
    w.expectLog(LogLevel::Warning, "Can't unlock wave!");
    EXPECT_FALSE(Prefs::hasKey("1_4"));
    EXPECT_EQ(DB::getWaveUnlockStatus().at(4), true);
    EXPECT_EQ(Prefs::getString("waveStates"), "True|True|False|False|True|False|False");

    // Both out of range: neither write nor save.
    DB::setBigWaveNum(0);
    // A marker value: it would be overwritten by any save of the list.
    Prefs::setString("waveStates", "kept");
    DB::UnlockWave(7);
    w.expectLog(LogLevel::Warning, "Can't unlock wave!");
    w.expectLog(LogLevel::Warning, "Can't unlock wave!");
    EXPECT_EQ(Prefs::getString("waveStates"), "kept");
    EXPECT_FALSE(Prefs::hasKey("0_7"));

    // A region that does not exist: only the list entry is opened and saved.
    DB::setBigWaveNum(5);
    DB::UnlockWave(2);
    w.expectLog(LogLevel::Warning, "Can't unlock wave!");
    EXPECT_FALSE(Prefs::hasKey("5_2"));
    // Written from memory, not from the marker left in the store, so the entries opened earlier at
    // 1 and 4 are there along with the new one at 2.
    EXPECT_EQ(Prefs::getString("waveStates"), "True|True|True|False|True|False|False");
}

// The reverse case: a region with nine buttons against a list of seven. Index 8 is a valid button
// and is saved as "0_8", but it lies past the list, so that list is neither enlarged nor saved and
// there is one warning.
TEST(UIDatabaseScriptTest, UnlockWaveBeyondTheListWithoutRegion) {
    TestWorld w;
    DatabaseLists lists;
    lists.smallWaveLen = {9};
    loadDatabase(w, "DB", lists);
    Prefs::setString("waveStates", "kept");
    DB::UnlockWave(8);
    w.expectLog(LogLevel::Warning, "Can't unlock wave!");
    EXPECT_EQ(Prefs::getString("0_8"), "True");
    EXPECT_EQ(Prefs::getString("waveStates"), "kept");
    EXPECT_EQ(DB::getWaveUnlockStatus().size(), 7u);
}

TEST(UIDatabaseScriptTest, RegionButtonsAreGuarded) {
    TestWorld w;
    loadDatabase(w);
    // Region 2 does not exist, and region 1 has no button 2. Neither write may create an entry or
    // a key.
    DB::setNewWaveUnlockStatus(2, 0, true);
    DB::setNewWaveUnlockStatus(1, 2, true);
    EXPECT_FALSE(Prefs::hasKey("2_0"));
    EXPECT_FALSE(Prefs::hasKey("1_2"));
    EXPECT_TRUE(DB::getNewWaveUnlockStatus(2).empty());
    EXPECT_EQ(DB::getNewWaveUnlockStatus().size(), 2u);

    DB::setBigWaveNum(1);
    DB::setSmallWaveNum(1);
    // The overload without indices uses the current region and button set just above, here button
    // 1 of region 1.
    DB::setNewWaveUnlockStatus(true);
    EXPECT_EQ(DB::getNewWaveUnlockStatus(1), (std::vector<bool>{false, true}));
    EXPECT_EQ(Prefs::getString("1_1"), "False") << "memory only";
}

TEST(UIDatabaseScriptTest, EachCounterAsksItsRulesInOrder) {
    // One row per counter: the value loaded from the store, the operation to call once, and the
    // count and notices expected afterwards.
    struct Case {
        const char* name;
        const char* key;
        int saved;
        std::function<void()> op;
        std::function<int()> count;
        int expectedCount;
        // The order matters, since the vectors are compared element by element: a counter may
        // raise several notices from one step, in the order its rules are asked.
        std::vector<int> raised;
    };
    // Each expected count is one more than the saved value, as with 999 to 1000 enemies raising 7,
    // 0 and 4. HeadShot has an empty list, so it counts without raising a notice.
    const Case cases[] = {
        {"EnemyKilled", "enemyKilled", 999, DB::EnemyKilled, DB::GetEnemyKilledNum, 1000, {7, 0, 4}},
        {"HeadShot", "headShot", 999, DB::HeadShot, DB::GetHeadShotNum, 1000, {}},
        {"GrenadeUsed", "grenadeUsed", 49, DB::GrenadeUsed, DB::GetGrenadeUsedNum, 50, {14, 1}},
        {"BombRemoved", "bombRemoved", 9, DB::BombRemoved, DB::GetBombRemovedNum, 10, {2}},
        {"CarDestroyed", "carDestroyed", 29, DB::CarDestroyed, DB::GetCarDestroyedNum, 30, {10, 19}},
        {"BarrelExploed", "barrelExploed", 29, DB::BarrelExploed, DB::GetBarrelExploedNum, 30, {11, 18}},
        {"MarkVIIKillEnemy", "markVIIKillEnemy", 49, DB::MarkVIIKillEnemy, DB::GetMarkVIIKillEnemyNum, 50, {5}},
        {"M134KillEnemy", "m134KillEnemy", 199, DB::M134KillEnemy, DB::GetM134KillEnemyNum, 200, {9}},
        {"RPGKillEnemy", "rpgKillEnemy", 79, DB::RPGKillEnemy, DB::GetRPGKillEnemyNum, 80, {15}},
        {"KillBlewMan", "killBlewMan", 24, DB::KillBlewMan, DB::GetKillBlewManNum, 25, {16}},
        {"KillGrenadeSoldier",
         "killGrenadeSoldier",
         24,
         DB::KillGrenadeSoldier,
         DB::GetKillGrenadeSoldierNum,
         25,
         {17}},
        {"Complete25Wave", "complete25Wave", 0, DB::Complete25Wave, DB::Is25WaveComplete, 1, {20}},
        {"GameCompleted", "gameCompleted", 0, DB::GameCompleted, DB::IsGameCompleted, 1, {8}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new world and hub for each row keep one counter's notices out of the next row's list.
        TestWorld w;
        RecordingHub hub(kAchievementRoles);
        auto& db = loadDatabase(w);
        registerRewards();
        Prefs::setInt(c.key, c.saved);
        // The saved value was written after the first load, so a second init is needed to bring it
        // into memory.
        db.init();
        c.op();
        EXPECT_EQ(c.count(), c.expectedCount);
        EXPECT_EQ(hub.args<int>("NoticeAppear"), c.raised);
        EXPECT_EQ(Prefs::getInt(c.key), c.saved) << "counters reach the store at the level save point";
    }
}

// The counter stops at the largest int. Adding one to it would be signed overflow, which is
// undefined behaviour in C++.
TEST(UIDatabaseScriptTest, SavedExtremesDoNotWrap) {
    TestWorld w;
    auto& db = loadDatabase(w);
    registerRewards();
    Prefs::setInt("headShot", 2147483647);
    db.init();
    DB::HeadShot();
    EXPECT_EQ(DB::GetHeadShotNum(), 2147483647);
}

TEST(UIDatabaseScriptTest, Table) {
    TestWorld w;
    loadDatabase(w);
    // An id without a price gives 0 and an error; setting a price creates the entry and saves it
    // at once under "Achievement_id_" plus the id.
    EXPECT_EQ(DB::getAchievementPrice("7"), 0);
    w.expectLog(LogLevel::Error, "Achievement is Null7");
    DB::setAchievementPrice("7", 300);
    EXPECT_EQ(DB::getAchievementPrice("7"), 300);
    EXPECT_EQ(Prefs::getInt("Achievement_id_7"), 300);

    // -1 stands for a quality that has not been chosen yet.
    EXPECT_EQ(DB::getQuality(), -1);
    DB::setQuality(2);
    EXPECT_EQ(DB::getQuality(), 2);
    DB::setQuality(7);
    EXPECT_EQ(DB::getQuality(), 7) << "saved as given";

    DB::setCurrentSelectLanguage("cn");
    w.expectLog(LogLevel::Info, "language = cn");
    EXPECT_EQ(DB::getCurrentSelectLanguage(), "cn");
    // Setting the language changes memory only; the key is written later, by the save that comes
    // with a scene change.
    EXPECT_FALSE(Prefs::hasKey("setCurrentSelectLanguage"));

    EXPECT_EQ(DB::getSoundStatus(), 1);
    EXPECT_EQ(DB::getMusicStatus(), 1);
    DB::setSoundStatus(0);
    DB::setMusicStatus(0);
    DB::SetSensitivityRatio(0.8f);
    EXPECT_EQ(Prefs::getInt("SoundLevel"), 0);
    EXPECT_EQ(Prefs::getInt("MusicLevel"), 0);
    EXPECT_EQ(Prefs::getFloat("sensitivityRatio"), 0.8f);

    DB::setTurnOnOrTurnOffAutoAim(false);
    EXPECT_FALSE(DB::getTurnOnOrTurnOffAutoAim());
    // Only what was written to the store comes back after a relaunch: sound, music and sensitivity
    // keep their values, while auto aim returns to its default of true.
    relaunch(w);
    EXPECT_EQ(DB::getSoundStatus(), 0);
    EXPECT_EQ(DB::getMusicStatus(), 0);
    EXPECT_EQ(DB::GetSensitivityRatio(), 0.8f);
    EXPECT_TRUE(DB::getTurnOnOrTurnOffAutoAim()) << "option switches are memory only";
}

// These values work without loadDatabase, including the wave count of 7, so none of them may
// depend on the loaded lists.
TEST(UIDatabaseScriptTest, KeptValuesWithoutReaders) {
    TestWorld w;
    DB::setCurrentSelectWaveNum(4);
    EXPECT_EQ(DB::getCurrentSelectWaveNum(), 4);
    w.expectLog(LogLevel::Info, "currentSelectWaveNum = 4");
    DB::setCurretnCoin(2.5f);
    DB::setDifficultyLevel(2);
    EXPECT_EQ(DB::getCurrentCoin(), 2.5f);
    EXPECT_EQ(DB::getDifficultyLevel(), 2);
    EXPECT_EQ(DB::getWavesLength(), 7);
}

TEST(UIDatabaseScriptTest, EmptyNameDoesNothing) {
    TestWorld w;
    // The scene exists, so the absence of a pending load below comes from the empty name and not
    // from a missing scene.
    w.addScene("Loading", json{{"objects", json::array()}});
    loadDatabase(w);
    int unloads = 0;
    AssetCacheSpy spy([&] { ++unloads; });
    DB::setEnterSceneName("");
    EXPECT_EQ(unloads, 0);
    EXPECT_FALSE(Prefs::hasKey("setCurrentSelectLanguage"));
    EXPECT_FALSE(w.world().sceneLoadPending());
    EXPECT_EQ(DB::getEnterSceneName(), "");
}

// The order is the point here: store the scene name, save, unload assets, then request the scene.
// The spy runs in the middle of this sequence and records the state at that moment.
TEST(UIDatabaseScriptTest, SavesUnloadsThenRequestsTheLoadingScene) {
    TestWorld w;
    w.addScene("Loading", json{{"objects", json::array()}});
    loadDatabase(w);
    DB::setObjectPrice("M-16", 900, true);
    std::vector<std::string> atUnload;
    AssetCacheSpy spy([&] {
        atUnload.push_back(DB::getEnterSceneName());
        // The fallback tells a missing key from a saved empty language: the result "" means the
        // key had been written by then.
        atUnload.push_back(Prefs::getString("setCurrentSelectLanguage", "(unsaved)"));
        atUnload.push_back(Prefs::hasKey("PriceM-16") ? "saved" : "unsaved");
        // Must still be "none" at this point, which proves that the load is requested after the
        // unload.
        atUnload.push_back(w.world().sceneLoadPending() ? "pending" : "none");
    });
    DB::setEnterSceneName("Map(3)");
    EXPECT_EQ(atUnload, (std::vector<std::string>{"Map(3)", "", "saved", "none"}));
    EXPECT_TRUE(w.world().sceneLoadPending());
    EXPECT_EQ(platform::SceneManager::activeSceneName(), "DB") << "the load happens at the end of the frame";

    w.step();
    EXPECT_EQ(platform::SceneManager::activeSceneName(), "Loading");
    // The name is still readable once "Loading" is active, although the scene in which it was set
    // has been replaced.
    EXPECT_EQ(DB::getEnterSceneName(), "Map(3)") << "survives the scene change";
}
