// The data store's money, lifetime total, rank, equipment ids and level loadout.
#include <gtest/gtest.h>

#include <array>

#include "core/UIDatabaseScript.h"
#include "platform/Prefs.h"
#include "support/UIDatabaseScriptFixture.h"
#include "support/TestWorld.h"

using namespace testing_support;
using platform::Prefs;
using DB = game::UIDatabaseScript;

// Setting a negative amount changes what GetCurrentMoney returns, but the balance, the EverMoney
// baseline and the lifetime total keep their saved first-run values.
TEST(UIDatabaseScriptTest, NegativeMoneyStaysInMemoryOnly) {
    TestWorld w;
    loadDatabase(w);
    DB::setCurrentMoney(-5);
    EXPECT_EQ(DB::GetCurrentMoney(), -5.0f);
    EXPECT_EQ(Prefs::getFloat("currentMoney"), 2500.0f);
    EXPECT_EQ(Prefs::getFloat("EverMoney"), 2500.0f);
    EXPECT_EQ(Prefs::getFloat("setIncrementalMoney"), 0.0f);
}

// The lifetime total grows by the difference between the current money and EverMoney, the balance
// at the last update. A loss adds nothing and still moves EverMoney.
TEST(UIDatabaseScriptTest, LifetimeTotalCountsNetGainsBetweenUpdates) {
    TestWorld w;
    loadDatabase(w);
    DB::EarnMoney(300);
    EXPECT_EQ(DB::getIncrementalMoney(), 0.0f) << "earned money counts at the save point";
    // The save point finds 2800 against an EverMoney of 2500 and adds 300.
    DB::SaveAchievementData();
    EXPECT_EQ(DB::getIncrementalMoney(), 300.0f);

    // Falling from 2800 to 1800 leaves the total alone but lowers the baseline to 1800.
    DB::setCurrentMoney(1800);
    EXPECT_EQ(DB::getIncrementalMoney(), 300.0f);
    EXPECT_EQ(Prefs::getFloat("EverMoney"), 1800.0f);
    EXPECT_EQ(Prefs::getFloat("currentMoney"), 1800.0f);

    // The gain is measured from 1800, not from the earlier peak of 2800: 300 + (2000 - 1800) =
    // 500.
    DB::setCurrentMoney(2000);
    EXPECT_EQ(DB::getIncrementalMoney(), 500.0f);
}

// The setter writes the preference and the getter reads it back, so the field of the same purpose
// in the class state stays 0.
TEST(UIDatabaseScriptTest, TheSavedTotalIsReadNotTheMemoryOne) {
    TestWorld w;
    loadDatabase(w);
    DB::setIncrementalMoney(12000);
    EXPECT_EQ(DB::getIncrementalMoney(), 12000.0f);
    EXPECT_EQ(DB::classState().incrementalMoney, 0.0f);
}

TEST(UIDatabaseScriptTest, RankValuesAreSavedAtOnce) {
    TestWorld w;
    loadDatabase(w);
    EXPECT_EQ(DB::getCurrentLevelNum(), 1);
    EXPECT_EQ(DB::getLastEmpiricalValue(), 0.2f);
    DB::setCurrentLevelNum(4);
    DB::setLastEmpiricalValue(0.75f);
    EXPECT_EQ(Prefs::getInt("currentLevelNum"), 4);
    EXPECT_EQ(Prefs::getFloat("lastEmpiricalValue"), 0.75f);
    relaunch(w);
    EXPECT_EQ(DB::getCurrentLevelNum(), 4);
    EXPECT_EQ(DB::getLastEmpiricalValue(), 0.75f);
}

// The setters write their keys at once, with no save point in between. The character is the
// exception on the way back: its key is saved, yet the load does not put it into memory.
TEST(UIDatabaseScriptTest, EquipmentIdsAreSavedAndReloaded) {
    TestWorld w;
    loadDatabase(w);
    DB::setCurrectEquipId("AWP");
    DB::setHandEquip("AWP");
    DB::setCurrentViceEquipId("RPG2");
    DB::setCurrectCharacterId("FutureSoldier");
    EXPECT_EQ(Prefs::getString("currentEquip"), "AWP");
    EXPECT_EQ(Prefs::getString("handEquip"), "AWP");
    EXPECT_EQ(Prefs::getString("currentViceEquipId"), "RPG2");
    EXPECT_EQ(Prefs::getString("currentCharacter"), "FutureSoldier");
    relaunch(w);
    EXPECT_EQ(DB::getCurrectEquipId(), "AWP");
    EXPECT_EQ(DB::getHandEquip(), "AWP");
    EXPECT_EQ(DB::getCurrentViceEquipId(), "RPG2");
    EXPECT_EQ(DB::getCurrectCharacterId(), "") << "the equipment preview hands the character in";
}

TEST(UIDatabaseScriptTest, WeaponSlots) {
    {
        // This world lives in its own block so that it is gone before the second one is built. The
        // getter answers with a fallback pair and leaves the optional empty.
        TestWorld w;
        EXPECT_EQ(DB::getCurrentSelectWeaponNum(), (std::array<int, 2>{0, 1})) << "before any load";
        EXPECT_FALSE(DB::classState().currentSelectWeaponNum.has_value()) << "nothing stored";
    }
    TestWorld w;
    loadDatabase(w);
    EXPECT_EQ(DB::getCurrentSelectWeaponNum(), (std::array<int, 2>{0, 7})) << "MP9 + HandGun";

    DB::setCurrectEquipId("LaserGun");
    // An empty second id gives -1 in the second slot, unlike an unknown id, which changes nothing.
    DB::setCurrentViceEquipId("");
    EXPECT_EQ(DB::getCurrentSelectWeaponNum(), (std::array<int, 2>{8, -1})) << "no second weapon";

    DB::setCurrectEquipId("Nope");
    EXPECT_EQ(DB::getCurrentSelectWeaponNum(), (std::array<int, 2>{8, -1})) << "an unknown id keeps the slot";

    // Slots are 0 and 1, so 2 and -1 are ignored. MP9 maps to 0, which would show up if either
    // call wrote to the pair.
    DB::setCurrentSelectWeaponNum(2, "MP9");
    DB::setCurrentSelectWeaponNum(-1, "MP9");
    EXPECT_EQ(DB::getCurrentSelectWeaponNum(), (std::array<int, 2>{8, -1})) << "no such slots";

    // The id to number mapping is fixed and does not depend on the weapon list that was loaded,
    // which here holds three weapons.
    const std::pair<const char*, int> numbers[] = {{"MP9", 0},      {"M-16", 1}, {"Gatling", 2},    {"DJ", 3},
                                                   {"RGP", 4},      {"AWP", 5},  {"Gatlingmk2", 6}, {"HandGun", 7},
                                                   {"LaserGun", 8}, {"RPG2", 9}};
    for (const auto& [id, n] : numbers) {
        DB::setCurrectEquipId(id);
        EXPECT_EQ(DB::getCurrentSelectWeaponNum()[0], n) << id;
    }
}

TEST(UIDatabaseScriptTest, TheTutorialLevelForcesItsWeaponsAndGrenades) {
    TestWorld w;
    loadDatabase(w);
    DB::setGrenadesNum(3);
    EXPECT_EQ(DB::getGrenadesNum(), 3);
    EXPECT_EQ(DB::getToolkitSelected("grenades"), 5) << "the map entry waits for the next load";

    // Loading as HowToPlay overrides the weapon pair and the usable grenade count in memory. The
    // toolkit map still takes the saved 3, so the forced count does not replace the player's own.
    loadDatabase(w, "HowToPlay");
    EXPECT_EQ(DB::getCurrentSelectWeaponNum(), (std::array<int, 2>{1, 2}));
    EXPECT_EQ(DB::getGrenadesNum(), 100000000);
    EXPECT_EQ(DB::getToolkitSelected("grenades"), 3);
}

TEST(UIDatabaseScriptTest, SelectEquipBar) {
    TestWorld w;
    EXPECT_EQ(DB::getSelectEquipBar(), "") << "absent";
    // Only the exact text "vice" is kept; a different case or an empty string is saved as "main".
    const std::pair<const char*, const char*> cases[] = {
        {"Vice", "main"}, {"vice", "vice"}, {"main", "main"}, {"", "main"}};
    for (const auto& [given, saved] : cases) {
        DB::setSelectEquipBar(given);
        EXPECT_EQ(DB::getSelectEquipBar(), saved) << given;
    }
}

TEST(UIDatabaseScriptTest, CharacterNumber) {
    TestWorld w;
    // The comparison is case sensitive, and an id that does not match FutureSoldier falls back to
    // 0. No load is needed for this.
    const std::pair<const char*, int> cases[] = {
        {"FutureSoldier", 1}, {"SpecialForces", 0}, {"", 0}, {"futuresoldier", 0}};
    for (const auto& [id, n] : cases) {
        DB::setCurrectCharacterId(id);
        EXPECT_EQ(DB::getCurrentSelectCharacterNum(), n) << id;
    }
}
