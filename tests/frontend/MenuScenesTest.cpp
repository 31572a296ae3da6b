// The shipped menu scenes: each runs 120 frames without a warning or an error, every sprite it
// names or that the menus set is in its atlas, and every localisation key it uses is in all three
// language tables.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "../../app/Game.h"
#include "platform/Content.h"
#include "platform/Log.h"
#include "platform/World.h"
#include "platform/ui/Localization.h"
#include "platform/ui/Sprite.h"
#include "support/TestWorld.h"

namespace {

using nlohmann::json;
using testing_support::TestWorld;

// Each name is used three times: as the file name under scenes/, as the argument that loads the
// scene, and as the last part of the test's name. It may therefore hold only letters, digits and
// underscores, which is what GoogleTest accepts in a parameter name.
const std::vector<std::string> kScenes{"StartMenu", "MainMenu", "Loading", "Loading_2", "HowToPlay", "CutSceneStart",
                                        "CutSceneEnd"};

// Reads the file itself rather than a loaded world, so the tests see the fields as they were
// written. A file that cannot be opened makes the parser throw, which fails that scene's test.
json sceneData(const std::string& name) {
    std::ifstream in(std::string(SHOOTER_CONTENT_DIR) + "/scenes/" + name + ".json");
    return json::parse(in);
}

// Calls `fn` with every component of the scene data, with its object.
template <typename F>
void eachComponent(const json& object, F&& fn) {
    // Both lists default to empty, so an object without components or children is simply passed
    // over. An object's own components come before its children's.
    for (const auto& c : object.value("components", json::array())) fn(object, c);
    for (const auto& child : object.value("children", json::array())) eachComponent(child, fn);
}

// The atlas of the first sprite on the object or below it, in pre-order (an image button's picture).
std::string firstSpriteAtlas(const json& object) {
    // A sprite that names no atlas answers with the default one, so the empty text is left to mean
    // that no sprite was found.
    for (const auto& c : object.value("components", json::array()))
        if (c["type"] == "Sprite") return c.value("atlas", std::string(platform::ui::Sprite::kDefaultAtlas));
    // The search goes down before it goes across: a sprite deep under the first child wins over
    // one directly on the second child.
    for (const auto& child : object.value("children", json::array()))
        if (std::string a = firstSpriteAtlas(child); !a.empty()) return a;
    return "";
}

// The parameter is the scene name, so each TEST_P below runs once for every entry of kScenes.
class MenuScene : public ::testing::TestWithParam<std::string> {};

TEST_P(MenuScene, RunsTwoSecondsWithoutAWarning) {
    TestWorld w;
    app::registerAllTypes();
    app::connectHostServices();
    w.world().setContent(platform::Content::loadFolder(SHOOTER_CONTENT_DIR));
    ASSERT_TRUE(w.world().loadSceneNow(GetParam()));
    // 120 frames of 1/60 s make two simulated seconds.
    w.step(120, 1.0 / 60.0);
    // A scene that moves on to another one within the two seconds fails here, even if its log
    // holds nothing but Info lines.
    EXPECT_EQ(w.world().sceneName(), GetParam());
    // The log is not cleared after loading, so lines written while the scene loads count as well.
    for (const auto& line : w.log().lines())
        EXPECT_EQ(line.level, platform::LogLevel::Info) << platform::toString(line.level) << ": " << line.text;
}

TEST_P(MenuScene, NamesOnlySpritesOfItsAtlases) {
    TestWorld w;
    app::registerAllTypes();
    w.world().setContent(platform::Content::loadFolder(SHOOTER_CONTENT_DIR));
    const json scene = sceneData(GetParam());
    for (const auto& root : scene["objects"]) {
        eachComponent(root, [&](const json& object, const json& c) {
            // An image button carries only picture names, so its atlas comes from the first sprite
            // on it or below it. All three of its names are looked up there.
            const std::string atlas = firstSpriteAtlas(object);
            std::vector<std::string> names;
            if (c["type"] == "Sprite") names.push_back(c.value("spriteName", ""));
            if (c["type"] == "ImageButton")
                for (const char* f : {"normalSprite", "hoverSprite", "pressedSprite"}) names.push_back(c.value(f, ""));
            for (const auto& n : names) {
                // A missing field reads as the empty text, which stands for no picture and is not
                // an error.
                if (n.empty()) continue;
                EXPECT_TRUE(platform::ui::Atlas::find(atlas, n)) << object["name"] << ": " << atlas << "/" << n;
            }
        });
    }
}

TEST_P(MenuScene, UsesOnlyKeysOfEveryLanguage) {
    std::set<std::string> keys;
    const json scene = sceneData(GetParam());
    for (const auto& root : scene["objects"])
        eachComponent(root, [&](const json&, const json& c) {
            // Keys come from two places: labels with a Localize component, where an empty key is
            // skipped, and the "introduce" list of the loading script. The set keeps a key shared
            // by several labels from being checked twice.
            if (c["type"] == "Localize" && !c.value("key", "").empty()) keys.insert(c["key"].get<std::string>());
            if (c["type"] == "LoadingMainScript")
                for (const auto& k : c.value("introduce", json::array())) keys.insert(k.get<std::string>());
        });
    platform::ui::Localization::loadFolder(std::string(SHOOTER_CONTENT_DIR) + "/localization");
    for (const char* code : {"us", "cn", "gb"}) {
        const auto* table = platform::ui::Localization::table(code);
        // Stops at an absent language table, because the loop below dereferences it.
        ASSERT_NE(table, nullptr) << code;
        for (const auto& k : keys) EXPECT_TRUE(table->count(k)) << code << ": " << k;
    }
}

INSTANTIATE_TEST_SUITE_P(Shipped, MenuScene, ::testing::ValuesIn(kScenes),
                         [](const auto& info) { return info.param; });

// The names the menu code writes into sprites and the keys it puts on labels.
TEST(MenuContent, TheNamesTheMenusSetAreShipped) {
    // No scene is read here: these names live in code, so a name newly set by a menu has to be
    // added to the lists by hand.
    TestWorld w;
    app::registerAllTypes();
    w.world().setContent(platform::Content::loadFolder(SHOOTER_CONTENT_DIR));
    std::vector<std::pair<std::string, std::string>> sprites{
        {"MainMenu", "grayFrame"}, {"MainMenu", "lightStar"}, {"MainMenu", "Equip_2"},
        {"MainMenu", "mapHighLight"}, {"MainMenu", "shopHighLight"}, {"MainMenu", "achievementHighLight"},
        {"StartMenu", "newGame_cn1"}, {"StartMenu", "newGame_cn2"}, {"StartMenu", "continueGame_cn1"},
        {"StartMenu", "continueGame_cn2"}, {"StartMenu", "continueGame_cn3"}, {"StartMenu", "moreGame_cn1"},
        {"StartMenu", "moreGame_cn2"}, {"StartMenu", "new game1"}, {"StartMenu", "new game_light"},
        {"StartMenu", "more game1"}, {"StartMenu", "more game_light"}};
    for (int i = 1; i <= 9; ++i)
        for (const char* atlas : {"StartMenu", "Loading"}) sprites.emplace_back(atlas, "run_" + std::to_string(i));
    // Every weapon needs two pictures, for example "MP9" and "MP9_light".
    for (const char* id : {"MP9", "M-16", "Gatling", "DJ", "RGP", "AWP", "Gatlingmk2", "HandGun", "LaserGun", "RPG2"}) {
        sprites.emplace_back("MainMenu", id);
        sprites.emplace_back("MainMenu", std::string(id) + "_light");
    }
    // The language codes double as the sprite names of the flags.
    for (const char* code : {"us", "cn", "gb"}) sprites.emplace_back("Flags", code);
    for (const auto& [atlas, name] : sprites) EXPECT_TRUE(platform::ui::Atlas::find(atlas, name)) << atlas << "/" << name;

    platform::ui::Localization::loadFolder(std::string(SHOOTER_CONTENT_DIR) + "/localization");
    for (const char* code : {"us", "cn", "gb"})
        for (const char* key : {"88", "97", "98", "100", "101", "168", "176"})
            EXPECT_TRUE(platform::ui::Localization::table(code)->count(key)) << code << ": " << key;
}

}  // namespace
