// The shipped characters' defence is on the enemies' damage scale: below the smallest hit of any
// shipped enemy, at every upgrade level, so that every enemy hit hurts the player.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "../../app/Game.h"
#include "core/UIDatabaseScript.h"
#include "platform/Content.h"
#include "platform/Prefs.h"
#include "platform/World.h"
#include "support/TestWorld.h"

namespace {

using nlohmann::json;
using DB = game::UIDatabaseScript;

// A path that cannot be opened leaves the stream failed, and parsing its empty input throws, so
// missing content fails the test instead of passing as an empty object.
json readJson(const std::filesystem::path& file) {
    std::ifstream in(file);
    return json::parse(in);
}

// Walks the tree depth first, calling fn on an object's own components before those of its
// children. Either list may be absent and then counts as empty.
template <typename F>
void eachComponent(const json& object, F&& fn) {
    for (const auto& c : object.value("components", json::array())) fn(c);
    for (const auto& child : object.value("children", json::array())) eachComponent(child, fn);
}

// The smallest hit an enemy template deals: its attack force, or its grenade's blast. The
// player's own guns ("Gun") are left out.
float smallestEnemyHit() {
    // Infinity is the neutral start for a minimum. If no template matched it would be returned as
    // it is, and the exact comparison with 1 in the first test would fail.
    float least = std::numeric_limits<float>::infinity();
    for (const auto& entry : std::filesystem::directory_iterator(std::string(SHOOTER_CONTENT_DIR) + "/templates")) {
        if (entry.path().extension() != ".json") continue;
        eachComponent(readJson(entry.path()), [&](const json& c) {
            const std::string type = c.value("type", "");
            if (c.contains("attackForce") && type != "Gun") least = std::min(least, c["attackForce"].get<float>());
            // The blast counts only on this component type, so an exploDamage field on any other
            // type does not lower the limit.
            if (c.contains("exploDamage") && type == "GrenadeParabolaEnemy")
                least = std::min(least, c["exploDamage"].get<float>());
        });
    }
    return least;
}

struct CharacterTable {
    std::string id;
    float initial = 0;
    std::vector<float> perLevel;
};

std::vector<CharacterTable> shippedCharacters() {
    std::vector<CharacterTable> out;
    const json scene = readJson(std::string(SHOOTER_CONTENT_DIR) + "/scenes/MainMenu.json");
    for (const auto& root : scene["objects"])
        eachComponent(root, [&](const json& c) {
            // This return skips one component; the walk goes on to the rest of the tree.
            if (c.value("type", "") != "SelectLevel_Store_Character_BuyScript") return;
            // Absent fields become 0 and an empty list, which the upgrade test rejects, so an
            // incomplete table cannot slip through.
            out.push_back({c.value("objectName", ""), c.value("initObjectDefence", 0.0f),
                           c.value("objectDefence", std::vector<float>{})});
        });
    return out;
}

TEST(CharacterDefence, ANewGamesSavedDefenceIsBelowEveryEnemyHit) {
    const float least = smallestEnemyHit();
    ASSERT_EQ(least, 1.0f);  // the gun soldier's
    testing_support::TestWorld w;
    app::registerAllTypes();
    app::connectHostServices();
    w.world().setContent(platform::Content::loadFolder(SHOOTER_CONTENT_DIR));
    DB::resetStoreTables();
    ASSERT_TRUE(w.world().loadSceneNow("MainMenu"));
    w.step(10, 1.0 / 60.0);
    // Writes the saved values that the loop below reads back, one key per character id, such as
    // "defenceSpecialForces".
    DB::SaveMainMenuData();
    for (const char* id : {"SpecialForces", "FutureSoldier"}) {
        ASSERT_TRUE(platform::Prefs::hasKey(std::string("defence") + id)) << id;
        const float d = platform::Prefs::getFloat(std::string("defence") + id);
        EXPECT_GT(d, 0.0f) << id;
        EXPECT_LT(d, least) << id;
    }
}

TEST(CharacterDefence, EveryUpgradeStaysBelowEveryEnemyHitAndRaisesIt) {
    const float least = smallestEnemyHit();
    const auto characters = shippedCharacters();
    ASSERT_EQ(characters.size(), 2u);
    for (const auto& c : characters) {
        ASSERT_FALSE(c.perLevel.empty()) << c.id;
        // Each level must beat the one before it, and the first must beat the initial value: 0.1
        // followed by 0.2, 0.3 passes, while 0.2, 0.2 fails. Since the values rise strictly and
        // each stays under the limit, the initial value is under it too, which is why the list
        // must not be empty.
        float previous = c.initial;
        EXPECT_GT(previous, 0.0f) << c.id;
        for (float d : c.perLevel) {
            EXPECT_GT(d, previous) << c.id;
            EXPECT_LT(d, least) << c.id;
            previous = d;
        }
    }
}

}  // namespace
