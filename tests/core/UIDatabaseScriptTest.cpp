// The data store's first run, load, save points and quit handler.
#include <gtest/gtest.h>

#include "core/UIDatabaseScript.h"
#include "platform/PrefArray.h"
#include "platform/Prefs.h"
#include "support/UIDatabaseScriptFixture.h"
#include "support/TestWorld.h"

using namespace testing_support;
using game::UIDatabaseScript;
using nlohmann::json;
using platform::LogLevel;
using platform::PrefArray;
using platform::Prefs;
using platform::PrefValue;

namespace {

using DB = UIDatabaseScript;

// The full error text, shared by the two tests that list "grenades" as a toolkit. The quoted
// "Database" is the name of the object holding the store.
const char* const kGrenadesRefused =
    "UIDatabaseScript on \"Database\": the toolkit list may not hold \"grenades\" (the grenade count keeps that "
    "name); the entry is refused";

// Builds the text form of a saved array: "0" and 3 give "0|0|0". The separator goes before each
// item but the first, so there is none at the end, and a count of 0 gives an empty string.
std::string repeatJoined(const std::string& item, int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += (i ? "|" : "") + item;
    return s;
}

// Calls the level save point from its own quit step, as the level manager does.
class LevelQuitSaver : public platform::Behaviour {
    PLATFORM_COMPONENT(LevelQuitSaver, platform::Behaviour)
public:
    // Writes money and progress during quit, which gives the store's own wipe something to remove.
    void OnApplicationQuit() override { UIDatabaseScript::SaveAchievementData(); }
};

// The main menu's own quit wipe, which keeps nothing but "New Game".
class MenuQuitWiper : public platform::Behaviour {
    PLATFORM_COMPONENT(MenuQuitWiper, platform::Behaviour)
public:
    // The marker has to be written after deleteAll, or it would be wiped too. The language key is
    // lost here, so it can survive only if the store writes it again later.
    void OnApplicationQuit() override {
        Prefs::deleteAll();
        Prefs::setString("New Game", "1");
    }
};

}  // namespace

// The expected map is the complete key table after a first run, so an extra key fails the test
// just as a missing one does.
TEST(UIDatabaseScriptTest, FreshInstallSavesTheWholeKeyTable) {
    TestWorld w;
    loadDatabase(w);

    const std::string thirteenZeros = repeatJoined("0", 13);
    // The literal types matter: 0 is saved as an int and 0.0f as a float. The spelling matters as
    // well, since MP9 is stored as "true" but HandGun as "True".
    std::map<std::string, PrefValue> expected{
        {"init", "true"},
        {"C", "1"},
        {"currentMoney", 2500.0f},
        {"EverMoney", 2500.0f},
        {"setIncrementalMoney", 0.0f},
        {"currentLevelNum", 1},
        {"lastEmpiricalValue", 0.2f},
        {"weapons_MP9", "true"},
        {"weapons_M-16", "false"},
        {"weapons_HandGun", "True"},
        {"character_SpecialForces", "true"},
        {"character_FutureSoldier", "false"},
        {"toolkits_grenades", 5},
        {"toolkits_Hp", 0},
        {"toolkits_Atk", 0},
        {"waveStates", "True|False|False|False|False|False|False"},
        {"0_0", "True"},
        {"0_1", "False"},
        {"0_2", "False"},
        {"1_0", "False"},
        {"1_1", "False"},
        {"addPlayerAttack", 0.0f},
        {"addPlayerHP", 0.0f},
        {"addPlayerSpeed", 0.0f},
        {"selectEquipBar", "main"},
        {"noticeAppear", repeatJoined("0", 21)},
        {"missionComplete", thirteenZeros},
        {"highScore", thirteenZeros},
        {"sensitivityRatio", 0.5f},
        {"SoundLevel", 1},
        {"MusicLevel", 1},
        {"currentViceEquipId", "HandGun"},
    };
    for (const char* counter :
         {"enemyKilled", "headShot", "grenadeUsed", "bombRemoved", "markVIIKillEnemy", "gameCompleted", "m134KillEnemy",
          "carDestroyed", "barrelExploed", "rpgKillEnemy", "killBlewMan", "killGrenadeSoldier", "complete25Wave"})
        expected[counter] = 0;

    // The readable lines are compared first so that a mismatch can be read in the failure output;
    // the exact comparison below then covers what text can hide.
    EXPECT_EQ(savedPrefs(), describePrefs(expected));
    std::vector<platform::PrefEntry> exact;
    // The map yields its keys in sorted order, and the vectors are compared position by position,
    // so the stored entries must come back in that order too.
    for (const auto& [k, v] : expected) exact.push_back({k, v});
    EXPECT_TRUE(Prefs::entries() == exact) << "value types and float bits must match too";

    EXPECT_EQ(DB::getCurrentSelectLanguage(), "");
    // The equipped weapon is MP9 although the table above has no currentEquip or handEquip key, so
    // this value comes from a default and not from a saved one.
    EXPECT_EQ(DB::getCurrectEquipId(), "MP9");
    EXPECT_EQ(DB::getHandEquip(), "MP9");
    EXPECT_EQ(DB::GetCurrentMoney(), 2500.0f);
    std::vector<bool> levels;
    for (int i = 0; i < 12; ++i) levels.push_back(DB::getLevelUnlockStatus(i));
    // Levels 0 and 1 are open before any level has been won.
    EXPECT_EQ(levels,
              (std::vector<bool>{true, true, false, false, false, false, false, false, false, false, false, false}));
}

// The two kinds of key are read by opposite rules. A weapon counts as owned unless its text is
// exactly "false", so "False" and a missing key both mean owned. A level button is open only for
// exactly "True", and the load writes the result back as "True" or "False".
TEST(UIDatabaseScriptTest, SavedTextReaders) {
    struct Case {
        const char* key;
        // An empty optional leaves the key out of the preferences altogether.
        std::optional<std::string> saved;
        bool expectOpen;
        // Left empty for the weapon cases, which never dereference it.
        std::optional<std::string> rewritten;  // the text after the load, for level buttons
    };
    const Case cases[] = {
        {"weapons_M-16", "false", false, {}},
        {"weapons_M-16", "False", true, {}},
        {"weapons_M-16", std::nullopt, true, {}},
        {"weapons_M-16", "true", true, {}},
        {"0_1", "True", true, "True"},
        {"0_1", "true", false, "False"},
        {"0_1", std::nullopt, false, "False"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " = " + c.saved.value_or("(absent)"));
        TestWorld w;
        // With init present the load skips the first-run defaults, which would otherwise overwrite
        // the text under test.
        Prefs::setString("init", "true");
        if (c.saved) Prefs::setString(c.key, *c.saved);
        loadDatabase(w);
        if (std::string(c.key).starts_with("weapons_")) {
            EXPECT_EQ(DB::getWeaponselected("M-16"), c.expectOpen);
        } else {
            // Index 1 of wave 0 is the button saved under "0_1".
            EXPECT_EQ(DB::getNewWaveUnlockStatus(0).at(1), c.expectOpen);
            EXPECT_EQ(Prefs::getString(c.key), *c.rewritten);
        }
    }
}

// From level 2 on, level i is open when level i - 1 has been won. Wins on 0, 1 and 3 therefore
// open 2 and 4, while 3 stays shut because level 2 was not won.
TEST(UIDatabaseScriptTest, LevelUnlocksFollowWonLevelsAndTheSumLeavesOutTheLastLevel) {
    TestWorld w;
    loadDatabase(w);
    PrefArray::setIntArray("missionComplete", {1, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    PrefArray::setIntArray("highScore", {100, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 20, 7000});
    // The arrays were changed only in the preferences, so a new load is needed before the unlocks
    // and the sum follow them.
    auto& db = relaunch(w);
    (void)db;
    std::vector<bool> levels;
    for (int i = 0; i < 12; ++i) levels.push_back(DB::getLevelUnlockStatus(i));
    EXPECT_EQ(levels,
              (std::vector<bool>{true, true, true, false, true, false, false, false, false, false, false, false}));
    // 100 + 20 = 120; the 7000 at index 12 is not counted.
    EXPECT_EQ(DB::classState().totalScore, 120);
}

// A short array is padded with zeros or false, and a long one is cut, which drops the trailing
// 9|9. Text that cannot be read gives the default values, negative numbers are kept, and bool
// items are read without regard to case.
TEST(UIDatabaseScriptTest, SavedArraysAreBroughtToTheirLengths) {
    struct Case {
        const char* key;
        const char* text;
        std::vector<int> ints;    // for int arrays
        std::vector<bool> bools;  // for bool arrays
    };
    const Case cases[] = {
        {"highScore", "-3|4", {-3, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {}},
        {"highScore", "1|2", {1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {}},
        {"highScore", "x|y", std::vector<int>(13, 0), {}},
        {"highScore", "1|1|1|1|1|1|1|1|1|1|1|1|1|9|9", std::vector<int>(13, 1), {}},
        {"waveStates", "TRUE|false", {}, {true, false, false, false, false, false, false}},
        {"waveStates", "maybe", {}, std::vector<bool>(7, false)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " = " + c.text);
        TestWorld w;
        Prefs::setString("init", "true");
        // Stored as raw text, since the array helper would not produce malformed items such as
        // "x|y".
        Prefs::setString(c.key, c.text);
        loadDatabase(w);
        // An empty int list marks a bool case.
        if (!c.ints.empty()) {
            // The optional must hold a value before it is dereferenced on the next line.
            ASSERT_TRUE(DB::classState().highScore.has_value());
            EXPECT_EQ(*DB::classState().highScore, c.ints);
        } else {
            EXPECT_EQ(DB::getWaveUnlockStatus(), c.bools);
        }
        // These two keys are absent here, so their arrays are filled to full length from nothing.
        EXPECT_EQ(DB::classState().missionComplete->size(), 13u);
        EXPECT_EQ(DB::classState().noticeAppear->size(), 21u);
        EXPECT_EQ(Prefs::getString("C"), "1") << "the load ran to its end";
    }
}

TEST(UIDatabaseScriptTest, ArraysAbsentWithInitPresentReadAsZeros) {
    TestWorld w;
    Prefs::setString("init", "true");
    loadDatabase(w);
    EXPECT_EQ(*DB::classState().highScore, std::vector<int>(13, 0));
    EXPECT_EQ(*DB::classState().missionComplete, std::vector<int>(13, 0));
    EXPECT_FALSE(Prefs::hasKey("highScore")) << "the load does not write the arrays";
}

// The second MP9 is dropped, leaving three weapons. The refused toolkit entry does not disturb the
// saved count of 7, and the map still has three entries: grenades, Atk and Hp.
TEST(UIDatabaseScriptTest, DuplicateNamesAreSkippedAndTheGrenadeCountIsKept) {
    TestWorld w;
    DatabaseLists lists;
    lists.weapons = {"MP9", "M-16", "MP9", "HandGun"};
    lists.toolkits = {"Atk", "grenades", "Hp"};
    Prefs::setString("init", "true");
    Prefs::setInt("toolkits_grenades", 7);
    loadDatabase(w, "DB", lists);
    EXPECT_EQ(DB::getWeaponNum(), 3);
    EXPECT_EQ(DB::getToolkitSelected("grenades"), 7);
    EXPECT_EQ(DB::classState().buy_ToolkitNum.size(), 3u);
    EXPECT_EQ(Prefs::getString("C"), "1");
    EXPECT_TRUE(w.log().containsText("\"MP9\" is listed twice"));
    w.expectLog(LogLevel::Error, kGrenadesRefused);
}

// Listed toolkits start at 0 on a first run, so accepting "grenades" from the list would put the
// starting count of 5 at risk.
TEST(UIDatabaseScriptTest, AToolkitNamedGrenadesIsRefusedAndTheFiveStartingGrenadesStay) {
    TestWorld w;
    DatabaseLists lists;
    lists.toolkits = {"Atk", "grenades", "Hp"};
    UIDatabaseScript& db = loadDatabase(w, "DB", lists);
    EXPECT_EQ(Prefs::getInt("toolkits_grenades"), 5);
    EXPECT_EQ(DB::getToolkitSelected("grenades"), 5);
    EXPECT_EQ(DB::classState().buy_ToolkitNum.size(), 3u) << "grenades, Atk and Hp";
    // A second init now finds the saved keys and must arrive at the same count.
    db.init();
    EXPECT_EQ(DB::getToolkitSelected("grenades"), 5);
    w.expectLog(LogLevel::Error, kGrenadesRefused);
    // The expected refusal has been accounted for by expectLog, so a count of 0 means that no
    // other error was logged.
    EXPECT_EQ(w.log().count(LogLevel::Error), 0u) << "one error";
    EXPECT_FALSE(w.log().containsText("listed twice"));
}

// Earning and killing change memory only. Init reads the saved values again, so 2800 falls back to
// 2500 and the kill is forgotten.
TEST(UIDatabaseScriptTest, AReloadDiscardsUnsavedMemory) {
    TestWorld w;
    auto& db = loadDatabase(w);
    DB::EarnMoney(300);
    DB::EnemyKilled();
    EXPECT_EQ(DB::GetCurrentMoney(), 2800.0f);
    db.init();
    EXPECT_EQ(DB::GetCurrentMoney(), 2500.0f);
    EXPECT_EQ(DB::GetEnemyKilledNum(), 0);
}

TEST(UIDatabaseScriptTest, MainMenuSaveWritesOnlyRegisteredTables) {
    TestWorld w;
    loadDatabase(w);
    // Only the price table gets an entry. The other tables stay uncreated, which is why the save
    // must leave no key with their prefixes.
    DB::setObjectPrice("X", 10, true);
    // With both keys removed, the texts checked below can only come from the save.
    Prefs::deleteKey("noticeAppear");
    Prefs::deleteKey("missionComplete");
    DB::NoticeAppear(2);
    DB::MissionComplete(10);
    DB::setCurrentSelectLanguage("gb");
    DB::EarnMoney(100);

    DB::SaveMainMenuData();
    EXPECT_EQ(keysStartingWith("Price"), std::vector<std::string>{"PriceX"});
    EXPECT_EQ(Prefs::getFloat("PriceX"), 10.0f);
    for (const char* prefix : {"Level", "defence", "FireRate", "Attack", "toolkitAttribute"})
        EXPECT_TRUE(keysStartingWith(prefix).empty()) << prefix;
    // Notice 2 sets index 2: two zeros, the 1 and 18 more zeros make the full 21.
    EXPECT_EQ(Prefs::getString("noticeAppear"), "0|0|1|" + repeatJoined("0", 18));
    EXPECT_EQ(Prefs::getString("missionComplete"), "0|0|0|0|0|0|0|0|0|0|1|0|0");
    EXPECT_EQ(Prefs::getString("setCurrentSelectLanguage"), "gb");
    EXPECT_EQ(Prefs::getFloat("currentMoney"), 2500.0f) << "money is the level save point's";
}

// Each table has its own key prefix, followed directly by the id. Levels are saved as ints, the
// other tables as floats.
TEST(UIDatabaseScriptTest, TableEntriesAreSavedInTableOrderWithTheirTypes) {
    TestWorld w;
    loadDatabase(w);
    DB::setObjectLevelNum("M-16", 3, true);
    DB::setObjectDefence("FutureSoldier", 0.25f, true);
    DB::setObjecFireRate("M-16", 0.1f, true);
    DB::setEquipAttack("M-16", 40, true);
    DB::setToolkitAttribute("Atk", 12.5f, true);
    DB::SaveMainMenuData();
    EXPECT_EQ(Prefs::typeOf("LevelM-16"), platform::PrefType::Int);
    EXPECT_EQ(Prefs::getInt("LevelM-16"), 3);
    EXPECT_EQ(Prefs::getFloat("defenceFutureSoldier"), 0.25f);
    EXPECT_EQ(Prefs::getFloat("FireRateM-16"), 0.1f);
    EXPECT_EQ(Prefs::getFloat("AttackM-16"), 40.0f);
    EXPECT_EQ(Prefs::getFloat("toolkitAttributeAtk"), 12.5f);
    EXPECT_TRUE(keysStartingWith("Price").empty());
}

// Both the earned 300 and the reward of 120 reach the lifetime total, so the reward must be paid
// before the total is updated: 2500 + 300 + 120 = 2920, a gain of 420.
TEST(UIDatabaseScriptTest, LevelSaveWritesProgressButNotBestScores) {
    TestWorld w;
    loadDatabase(w);
    registerRewards();
    // Removed so that a write of the best scores would be noticed.
    Prefs::deleteKey("highScore");
    DB::EarnMoney(300);
    DB::EnemyKilled();
    DB::HeadShot();
    DB::Complete25Wave();
    DB::NoticeAppear(4);
    DB::MissionComplete(3);

    DB::SaveAchievementData();
    EXPECT_EQ(Prefs::getFloat("currentMoney"), 2800.0f + 120.0f) << "with the reward of achievement 20";
    EXPECT_EQ(Prefs::getInt("enemyKilled"), 1);
    EXPECT_EQ(Prefs::getInt("headShot"), 1);
    EXPECT_EQ(Prefs::getInt("complete25Wave"), 1);
    EXPECT_EQ(PrefArray::getIntArray("noticeAppear").at(4), 1);
    // Notice 20 was not raised directly here; it comes with the achievement that pays the reward.
    EXPECT_EQ(PrefArray::getIntArray("noticeAppear").at(20), 1);
    EXPECT_EQ(PrefArray::getIntArray("missionComplete").at(3), 1);
    EXPECT_EQ(Prefs::getFloat("setIncrementalMoney"), 420.0f);
    EXPECT_EQ(Prefs::getFloat("EverMoney"), 2920.0f);
    EXPECT_FALSE(Prefs::hasKey("highScore"));
}

// Neither the setter nor the save point lets the negative amount replace the saved 2500.
TEST(UIDatabaseScriptTest, NegativeMoneyIsLoggedNotSaved) {
    TestWorld w;
    loadDatabase(w);
    DB::setCurrentMoney(-5);
    DB::SaveAchievementData();
    EXPECT_EQ(Prefs::getFloat("currentMoney"), 2500.0f);
    EXPECT_TRUE(w.log().contains(LogLevel::Warning, "UIDatabaseScript: negative money -5 not saved"));
}

// With completeHowToPlay unset, quitting throws the progress away, including what the level saver
// writes in the same quit. Only the restart marker, the completeHowToPlay_1 flag and the language
// remain.
TEST(UIDatabaseScriptTest, UnfinishedTutorialKeepsOnlyTheRestartKeysAfterEveryQuitStep) {
    TestWorld w;
    loadDatabase(w);
    // Created after the store, so without the ordering its save would run after the wipe.
    w.make("LevelManager").addComponent<LevelQuitSaver>();
    DB::setCurrentSelectLanguage("cn");
    DB::EarnMoney(500);
    DB::setObjectPrice("M-16", 900, true);

    w.world().quitNow();
    EXPECT_EQ(savedPrefs(), (std::vector<std::string>{"New Game = text \"1\"", "completeHowToPlay_1 = int 1",
                                                      "setCurrentSelectLanguage = text \"cn\""}));

    // The wipe removed init, so this load is a first run again: money returns to 2500 and the
    // lifetime total to 0, while the language is read back from its key.
    relaunch(w);
    EXPECT_EQ(DB::getCurrentSelectLanguage(), "cn");
    EXPECT_EQ(DB::GetCurrentMoney(), 2500.0f);
    EXPECT_EQ(Prefs::getFloat("setIncrementalMoney"), 0.0f);
    EXPECT_EQ(Prefs::getString("init"), "true");
    EXPECT_EQ(Prefs::getString("New Game"), "1");
}

// The menu's wipe removes the language key, and the store then writes it again from memory. In the
// opposite order only "New Game" would be left.
TEST(UIDatabaseScriptTest, TheMenuWipeRunsBeforeTheStoresAndTheLanguageSurvives) {
    TestWorld w;
    w.make("MainMenu").addComponent<MenuQuitWiper>();
    loadDatabase(w);
    DB::setCurrentSelectLanguage("gb");
    w.world().quitNow();
    EXPECT_EQ(savedPrefs(), (std::vector<std::string>{"New Game = text \"1\"", "completeHowToPlay_1 = int 1",
                                                      "setCurrentSelectLanguage = text \"gb\""}));
}

TEST(UIDatabaseScriptTest, FinishedTutorialSavesTheMenuData) {
    TestWorld w;
    loadDatabase(w);
    // This flag makes quitting save the menu data instead of wiping. Init is still there
    // afterwards, so the next load is not a first run.
    Prefs::setInt("completeHowToPlay", 1);
    DB::setCurrentSelectLanguage("cn");
    DB::setObjectPrice("M-16", 900, true);
    w.world().quitNow();
    EXPECT_EQ(Prefs::getString("setCurrentSelectLanguage"), "cn");
    EXPECT_EQ(Prefs::getFloat("PriceM-16"), 900.0f);
    EXPECT_EQ(Prefs::getString("init"), "true");
}

TEST(UIDatabaseScriptTest, WithoutALoadTheFinishedTutorialSavesNothing) {
    TestWorld w;
    const json store{{"type", "UIDatabaseScript"}};
    const json object{{"name", "Database"}, {"components", json::array({store})}};
    w.addScene("Bare", json{{"objects", json::array({object})}});
    Prefs::setInt("completeHowToPlay", 1);
    ASSERT_TRUE(w.loadScene("Bare"));
    // A finished load leaves "C" behind. With that key gone, the tutorial flag alone is not enough
    // for quitting to save the language.
    Prefs::deleteKey("C");
    w.world().quitNow();
    EXPECT_FALSE(Prefs::hasKey("setCurrentSelectLanguage"));
}

// A first run must also clear what static memory holds from the previous game; otherwise the old
// tables would be saved straight back into the wiped preferences.
TEST(UIDatabaseScriptTest, StartsFromEditorValuesAndNoCharacter) {
    TestWorld w;
    auto& db = loadDatabase(w);
    DB::setObjectPrice("M-16", 500, true);
    // Passing false changes the registered 500 to 900, which the save then stores.
    DB::setObjectPrice("M-16", 900, false);
    DB::setObjectLevelNum("M-16", 3, true);
    DB::setToolkitAttribute("Atk", 5, true);
    DB::setCurrectCharacterId("FutureSoldier");
    DB::SaveMainMenuData();
    ASSERT_EQ(Prefs::getFloat("PriceM-16"), 900.0f);

    // The start menu's new game: wipe, init, then its loader saves the menu data.
    Prefs::deleteAll();
    db.init();
    DB::SaveMainMenuData();
    EXPECT_TRUE(keysStartingWith("Price").empty());
    EXPECT_TRUE(keysStartingWith("Level").empty());
    EXPECT_TRUE(keysStartingWith("toolkitAttribute").empty());
    EXPECT_EQ(DB::getCurrentSelectCharacterNum(), 0);
    EXPECT_EQ(DB::getCurrectCharacterId(), "");

    // Registration takes the 500 given here, because the old 900 is gone from both the preferences
    // and memory.
    DB::setObjectPrice("M-16", 500, true);
    EXPECT_EQ(DB::getObjectPrice("M-16"), 500.0f);
    // The level table has not been created again, so the getter returns 0 and logs the line
    // expected below.
    EXPECT_EQ(DB::getObjectLevelNum("M-16"), 0);
    w.expectLog(LogLevel::Info, "objectLevelNum == null ");
}

// The counterpart of the new game case: init is still saved, so calling init again reloads the
// saved values without resetting the tables or the chosen character.
TEST(UIDatabaseScriptTest, ALoadWithoutFirstRunKeepsTablesAndCharacter) {
    TestWorld w;
    auto& db = loadDatabase(w);
    DB::setObjectPrice("M-16", 900, true);
    DB::setCurrectCharacterId("FutureSoldier");
    db.init();
    EXPECT_EQ(DB::getObjectPrice("M-16"), 900.0f);
    EXPECT_EQ(DB::getCurrentSelectCharacterNum(), 1);
}

TEST(UIDatabaseScriptTest, ARelaunchRestartsFromTheClassDefaults) {
    TestWorld w;
    loadDatabase(w);
    DB::setObjectPrice("M-16", 900, true);
    DB::setCurrectCharacterId("FutureSoldier");
    DB::setBigWaveNum(1);
    DB::setTurnOnOrTurnOffSound(false);
    // Saved before the reset, because the last check expects the preferences to outlive it.
    platform::Prefs::save();
    platform::resetProcess();
    // No load follows the reset, so these are the class's own starting values. The language shows
    // the difference: "us" here, but an empty string after a first-run load.
    EXPECT_EQ(DB::GetCurrentMoney(), 2500.0f);
    EXPECT_EQ(DB::getCurrentSelectLanguage(), "us");
    EXPECT_EQ(DB::getCurrectCharacterId(), "");
    EXPECT_TRUE(DB::classState().initObjectPrice);
    EXPECT_EQ(DB::classState().bigWaveNum, 0);
    EXPECT_TRUE(DB::getTurnOnOrTurnOffSound());
    EXPECT_FALSE(DB::classState().noticeAppear.has_value());
    EXPECT_EQ(Prefs::getString("init"), "true") << "the saved preferences stay";
}
