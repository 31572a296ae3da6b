// The shipped scene holding the data store writes the first-run defaults.
#include <gtest/gtest.h>

#include <fstream>

#include "core/UIDatabaseScript.h"
#include "platform/Prefs.h"
#include "support/UIDatabaseScriptFixture.h"
#include "support/TestWorld.h"

using namespace testing_support;
using platform::Prefs;
using DB = game::UIDatabaseScript;

// This runs the real scene file rather than the fixture's small lists, so a changed weapon,
// toolkit or character list in the content shows up here.
TEST(UIDatabaseScriptTest, ShippedSceneStoresTheFirstRunDefaults) {
    TestWorld w;
    std::ifstream file(std::string(SHOOTER_CONTENT_DIR) + "/scenes/Database.json");
    // Stops the test before the parser is given an unreadable stream.
    ASSERT_TRUE(file.good());
    w.addScene("Database", nlohmann::json::parse(file));
    ASSERT_TRUE(w.loadScene("Database"));
    w.step(2);

    std::vector<std::string> stored;
    for (const auto& e : Prefs::storedSnapshot()) stored.push_back(e.key);
    // A sample from the different key groups; "0_11" is button 11 of wave 0.
    for (const char* key : {"init", "C", "currentMoney", "weapons_RPG2", "weapons_HandGun", "toolkits_moveSpeed",
                            "character_FutureSoldier", "0_11", "highScore"})
        EXPECT_NE(std::find(stored.begin(), stored.end(), key), stored.end()) << key;
    EXPECT_EQ(DB::getWeaponNum(), 10);
    // HandGun is one of the two owned weapons, while Gatling starts locked.
    EXPECT_EQ(DB::getCurrentUnlcokWeaponNum(), 2);
    EXPECT_EQ(Prefs::getString("weapons_HandGun"), "True");
    EXPECT_EQ(Prefs::getString("weapons_Gatling"), "false");
}
