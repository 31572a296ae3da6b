// The data store's store tables, owned items, toolkits and bought bonuses.
#include <gtest/gtest.h>

#include <array>

#include "core/UIDatabaseScript.h"
#include "platform/Prefs.h"
#include "support/UIDatabaseScriptFixture.h"
#include "support/TestWorld.h"

using namespace testing_support;
using platform::LogLevel;
using platform::Prefs;
using DB = game::UIDatabaseScript;

namespace {

// Collects the info texts so that a test can compare the whole sequence; an extra or reordered
// line then fails as well.
std::vector<std::string> infoLines(const platform::LogCapture& log) {
    std::vector<std::string> out;
    for (const auto& l : log.ofLevel(LogLevel::Info)) out.push_back(l.text);
    return out;
}

}  // namespace

// The last argument selects the mode. True registers an editor value, which gives way to a saved
// one; false overwrites the entry in memory. Neither writes to the preferences.
TEST(UIDatabaseScriptTest, TableSetterRule) {
    TestWorld w;
    Prefs::setFloat("PriceM-16", 900);
    EXPECT_TRUE(DB::classState().initObjectPrice);

    // 500 is offered, but the saved PriceM-16 of 900 is taken.
    DB::setObjectPrice("M-16", 500, true);
    EXPECT_FALSE(DB::classState().initObjectPrice) << "the first call creates the table";
    EXPECT_EQ(DB::getObjectPrice("M-16"), 900.0f) << "a saved value wins at registration";

    DB::setObjectPrice("M-16", 700, false);
    EXPECT_EQ(DB::getObjectPrice("M-16"), 700.0f);

    DB::setObjectPrice("AWP", 1200, true);
    EXPECT_EQ(DB::getObjectPrice("AWP"), 1200.0f) << "no saved key: the editor value";

    // The level table follows the same rule with an int key: the saved 4 beats the offered 1, and
    // the later 5 stays in memory.
    Prefs::setInt("LevelM-16", 4);
    DB::setObjectLevelNum("M-16", 1, true);
    EXPECT_EQ(DB::getObjectLevelNum("M-16"), 4);
    DB::setObjectLevelNum("M-16", 5, false);
    EXPECT_EQ(DB::getObjectLevelNum("M-16"), 5);
    EXPECT_EQ(Prefs::getInt("LevelM-16"), 4) << "setters save nothing";
}

// Every table getter returns 0 when its table does not exist, but only price, level and fire rate
// log it. The expected texts end in a space.
TEST(UIDatabaseScriptTest, GettersWithoutTables) {
    TestWorld w;
    EXPECT_EQ(DB::getObjectPrice("M-16"), 0.0f);
    EXPECT_EQ(DB::getObjectLevelNum("M-16"), 0);
    EXPECT_EQ(DB::getObjecFireRate("M-16"), 0.0f);
    EXPECT_EQ(DB::getObjectDefence("FutureSoldier"), 0.0f);
    EXPECT_EQ(DB::getToolkitAttribute("Atk"), 0.0f);
    EXPECT_EQ(DB::getEquipAttack("M-16"), 0.0f);
    EXPECT_EQ(infoLines(w.log()),
              (std::vector<std::string>{"objectPrice == null ", "objectLevelNum == null ", "objecFireRate == null "}));
}

// A lookup that misses in an existing table returns 0 and must not add an entry, since each entry
// becomes a saved key at the next menu save.
TEST(UIDatabaseScriptTest, GettersOfExistingTablesNeverInsert) {
    TestWorld w;
    loadDatabase(w);
    DB::setObjectDefence("SpecialForces", 10, true);
    DB::setToolkitAttribute("Hp", 50, true);
    DB::setObjectPrice("M-16", 500, true);
    DB::setObjecFireRate("M-16", 0.2f, true);
    DB::setObjectLevelNum("M-16", 2, true);

    // No character chosen yet, and no "Atk" widget registered.
    EXPECT_EQ(DB::getCurrentCharacterDefence(), 0.0f);
    EXPECT_EQ(DB::getATKAttribute(), 0.0f);
    EXPECT_EQ(DB::getHpAttribute(), 50.0f);
    EXPECT_EQ(DB::getObjectPrice("AWP"), 0.0f);
    EXPECT_EQ(DB::getObjecFireRate("AWP"), 0.0f);
    EXPECT_EQ(DB::getObjectLevelNum("AWP"), 0);
    EXPECT_EQ(DB::classState().objectDefence.size(), 1u);
    EXPECT_EQ(DB::classState().toolkitAttribute.size(), 1u);
    EXPECT_EQ(DB::classState().objectPrice.size(), 1u);

    // An entry added by the lookups above would appear here as an additional key, such as
    // toolkitAttributeAtk.
    DB::SaveMainMenuData();
    EXPECT_EQ(keysStartingWith("defence"), std::vector<std::string>{"defenceSpecialForces"});
    EXPECT_EQ(keysStartingWith("toolkitAttribute"), std::vector<std::string>{"toolkitAttributeHp"});
}

// Registered attack values do not reach these getters: both report 0 even for MP9 and HandGun, the
// pair equipped after a first run.
TEST(UIDatabaseScriptTest, WeaponAttackTableIsNotConsulted) {
    TestWorld w;
    loadDatabase(w);
    DB::setEquipAttack("MP9", 40, true);
    DB::setEquipAttack("HandGun", 25, true);
    EXPECT_EQ(DB::getEquipAttack("MP9"), 0.0f);
    EXPECT_EQ(DB::getCurrentEquipAttack(), (std::array<float, 2>{0, 0}));
    EXPECT_EQ(DB::classState().equipAttack, (std::array<float, 2>{0, 0}));
}

// The underscore readers go straight to the saved keys, so they work without a load or a table and
// return 0 for a missing key.
TEST(UIDatabaseScriptTest, SavedValueReaders) {
    TestWorld w;
    Prefs::setFloat("PriceAWP", 1500);
    Prefs::setInt("LevelAWP", 3);
    EXPECT_EQ(DB::_getObjectPrice("AWP"), 1500.0f);
    EXPECT_EQ(DB::_getObjectLevelNum("AWP"), 3);
    EXPECT_EQ(DB::_getObjectDefence("AWP"), 0.0f);
    EXPECT_EQ(DB::_getToolkitAttribute("Atk"), 0.0f);
}

// M-16 is the one weapon of three not yet owned. Buying it saves the ownership at once and also
// runs the check that sets the achievement key, with no save point involved.
TEST(UIDatabaseScriptTest, BuyingTheLastWeaponUnlocksTheAchievement) {
    TestWorld w;
    loadDatabase(w);
    EXPECT_EQ(DB::getWeaponNum(), 3);
    EXPECT_EQ(DB::getCurrentUnlcokWeaponNum(), 2);
    EXPECT_FALSE(DB::getWeaponselected("M-16"));
    EXPECT_FALSE(DB::Achievement_GetAllWeapon());

    DB::setWeaponselected("M-16", true);
    EXPECT_EQ(Prefs::getString("weapons_M-16"), "True");
    EXPECT_EQ(Prefs::getString("Achievement_GetAllWeapon"), "True");
    EXPECT_TRUE(w.log().contains(LogLevel::Info, "Weapon Achievement unlock"));
    EXPECT_TRUE(DB::Achievement_GetAllWeapon());
    EXPECT_EQ(DB::getCurrentUnlcokWeaponNum(), 3);
}

TEST(UIDatabaseScriptTest, OneWeaponStillUnownedLeavesTheAchievementKey) {
    TestWorld w;
    DatabaseLists lists;
    lists.weapons = {"MP9", "M-16", "AWP", "HandGun"};
    loadDatabase(w, "DB", lists);
    DB::setWeaponselected("M-16", true);
    // The key is checked directly instead of through a getter, because the matching character
    // getter writes "False" when its key is missing.
    EXPECT_FALSE(Prefs::hasKey("Achievement_GetAllWeapon"));
    EXPECT_FALSE(w.log().containsText("Weapon Achievement unlock"));
}

// The walk follows list order and logs an id before testing it, so the first unowned character is
// still named. It then stops, and n is the number of owned characters passed.
TEST(UIDatabaseScriptTest, CharacterWalkLogsEachIdUpToTheFirstUnowned) {
    TestWorld w;
    DatabaseLists lists;
    lists.characters = {"SpecialForces", "FutureSoldier", "Ghost"};
    loadDatabase(w, "DB", lists);
    // Drops the lines from loading, so the exact comparison sees only this purchase.
    w.log().clear();
    // Ghost is bought and saved, but the walk stops at FutureSoldier and never reaches it, hence n
    // = 1.
    DB::setCharacterSelected("Ghost", true);
    EXPECT_EQ(infoLines(w.log()),
              (std::vector<std::string>{"kvp.name = SpecialForces", "kvp.name = FutureSoldier", "n = 1"}));
    EXPECT_EQ(Prefs::getString("character_Ghost"), "True");

    w.log().clear();
    // This closes the gap, so the walk passes all three and unlocks the achievement.
    DB::setCharacterSelected("FutureSoldier", true);
    EXPECT_EQ(infoLines(w.log()),
              (std::vector<std::string>{"kvp.name = SpecialForces", "kvp.name = FutureSoldier", "kvp.name = Ghost",
                                        "n = 3", "Character Achievement unlock"}));
    EXPECT_TRUE(DB::Achievement_GetAllCharacter());
    EXPECT_EQ(DB::getCurrentCharacterUnlockNum(), 3);
}

// Only the exact text "False" reads as not achieved; "false" and "yes" both count as achieved. A
// missing key reads as false and is then stored as "False".
TEST(UIDatabaseScriptTest, AllCharactersKeyReader) {
    struct Case {
        std::optional<std::string> saved;
        bool expected;
    };
    const Case cases[] = {{std::nullopt, false}, {"True", true}, {"False", false}, {"yes", true}, {"false", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.saved.value_or("(absent)"));
        TestWorld w;
        if (c.saved) Prefs::setString("Achievement_GetAllCharacter", *c.saved);
        EXPECT_EQ(DB::Achievement_GetAllCharacter(), c.expected);
        if (!c.saved) {
            EXPECT_EQ(Prefs::getString("Achievement_GetAllCharacter"), "False");
        }
    }
}

// The setter adds to the count and saves at once: 5 + 1 gives 6 grenades. An unknown id is logged,
// reads as 0 or false, and adds neither a key nor a map entry.
TEST(UIDatabaseScriptTest, ToolkitsAndUnknownIds) {
    TestWorld w;
    loadDatabase(w);
    DB::setToolkitSelected("grenades", 1);
    EXPECT_EQ(DB::getToolkitSelected("grenades"), 6);
    EXPECT_EQ(Prefs::getInt("toolkits_grenades"), 6);
    DB::setToolkitSelected("Atk", 2);
    EXPECT_EQ(Prefs::getInt("toolkits_Atk"), 2);

    DB::setToolkitSelected("Nope", 1);
    EXPECT_FALSE(Prefs::hasKey("toolkits_Nope"));
    EXPECT_EQ(DB::getToolkitSelected("Nope"), 0);
    EXPECT_EQ(DB::classState().buy_ToolkitNum.size(), 3u);

    EXPECT_FALSE(DB::getWeaponselected("Nope"));
    EXPECT_FALSE(DB::getCharacterSelected("Nope"));
    // The failed lookups above must not have grown the lists.
    EXPECT_EQ(DB::getWeaponNum(), 3);
    EXPECT_EQ(DB::getCharacterNum(), 2);
    EXPECT_TRUE(w.log().containsText("unknown toolkit \"Nope\""));
    EXPECT_TRUE(w.log().containsText("unknown weapon \"Nope\""));
}

// Each call adds to the bonus, saves the new sum and logs that sum rather than the amount added,
// so two purchases of 10 log 10 and then 20.
TEST(UIDatabaseScriptTest, BoughtBonusesAccumulateAndLog) {
    TestWorld w;
    loadDatabase(w);
    w.log().clear();
    DB::setAddPlayerAttack(10);
    DB::setAddPlayerAttack(10);
    DB::setAddPlayerHp(20.5f);
    DB::setAddPlayerSpeed(0.25f);
    EXPECT_EQ(DB::getAddPlayerAttack(), 20.0f);
    EXPECT_EQ(Prefs::getFloat("addPlayerAttack"), 20.0f);
    EXPECT_EQ(Prefs::getFloat("addPlayerHP"), 20.5f);
    EXPECT_EQ(Prefs::getFloat("addPlayerSpeed"), 0.25f);
    EXPECT_EQ(infoLines(w.log()), (std::vector<std::string>{"addPlayerAttack = 10", "addPlayerAttack = 20",
                                                            "addPlayerHP = 20.5", "addPlayerSpeed = 0.25"}));
    // The bonus is read back from its saved key after the restart.
    relaunch(w);
    EXPECT_EQ(DB::getAddPlayerAttack(), 20.0f);
}
