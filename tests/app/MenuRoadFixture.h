#pragma once
// The menu roads' fixture: a road is a scene, an input script, a number of frames and the saved
// preferences written before it; it is played by the real `game` binary and checked key by key in
// the saved preferences afterwards, and played in this process to follow it frame by frame.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "../../app/Game.h"
#include "../../app/Script.h"
#include "GameProcess.h"
#include "frontend/SelectWaveScript.h"
#include "level/MessageCenter.h"
#include "platform/Content.h"
#include "platform/GameObject.h"
#include "platform/Prefs.h"
#include "platform/World.h"
#include "platform/ui/Label.h"
#include "platform/ui/Localization.h"
#include "ScriptedLevel.h"
#include "support/TestWorld.h"

namespace menu_roads {

namespace fs = std::filesystem;
using platform::Prefs;
using Saved = std::map<std::string, std::string>;  // key -> "type value"; "absent" for a key that must be gone

constexpr const char* kAbsent = "absent";

inline std::string menuScript(const std::string& name) {
    return std::string(SHOOTER_CONTENT_DIR) + "/../scripts/menus/" + name + ".txt";
}

struct Road {
    std::string scene;   // empty: the start scene
    std::string script;  // empty: none
    int frames = 0;
    std::function<void()> seed = [] {};
    // The binary's per-user data folder is the road's own folder ($XDG_DATA_HOME/shooter), which
    // the game makes itself.
    bool ownDataFolder = false;
};

class MenuRoad : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir_ = fs::path(::testing::TempDir()) / ("menu_road_" + std::string(info->name()) + "_" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // The binary's run; answers its saved preferences.
    Saved runGame(const Road& road) {
        const std::string prefs = (dir_ / "prefs.sqlite").string();
        game_process::seedPrefs(prefs, road.seed);
        std::vector<std::string> args{"--frames", std::to_string(road.frames), "--prefs", prefs};
        if (!road.scene.empty()) args.insert(args.end(), {"--scene", road.scene});
        if (!road.script.empty()) args.insert(args.end(), {"--script", menuScript(road.script)});
        const testing_support::CommandResult r =
            game_process::run(dir_, args, road.ownDataFolder ? "XDG_DATA_HOME=" + testing_support::quoted(dir_.string()) : "");
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.err, "") << "no warning or error on the road";
        out_ = r.out;
        return game_process::savedPrefs(prefs);
    }

    // The same road in this process: `sample` sees every frame; answers the scenes in order.
    std::vector<std::string> play(const Road& road, const std::function<void()>& sample = [] {}) {
        scripted_level::openContent(tw_);
        road.seed();
        const std::string scene = road.scene.empty() ? tw_.world().content()->startScene() : road.scene;
        EXPECT_TRUE(tw_.world().loadSceneNow(scene));
        std::optional<app::ScriptPlayer> script;
        if (!road.script.empty()) script.emplace(app::loadScript(menuScript(road.script)));
        std::vector<std::string> scenes{scene};
        for (int i = 0; i < road.frames && !tw_.world().hasQuit(); ++i) {
            if (script) script->beforeFrame();
            tw_.step(1, 1.0 / 60.0);
            if (tw_.world().hasQuit()) break;
            if (tw_.world().sceneName() != scenes.back()) scenes.push_back(tw_.world().sceneName());
            sample();
        }
        return scenes;
    }

    static void expectSaved(const Saved& saved, const Saved& expected) {
        for (const auto& [key, value] : expected) {
            const auto it = saved.find(key);
            if (value == kAbsent)
                EXPECT_EQ(it, saved.end()) << key << " is " << (it == saved.end() ? "" : it->second);
            else
                EXPECT_EQ(it == saved.end() ? std::string(kAbsent) : it->second, value) << key;
        }
    }

    fs::path dir_;
    std::string out_;
    testing_support::TestWorld tw_;
};

inline std::set<std::string> keysOf(const Saved& s) {
    std::set<std::string> out;
    for (const auto& [k, v] : s) out.insert(k);
    return out;
}

// A game past its tutorial, with store tables, a bought weapon and a chosen character.
inline void savedGame() {
    Prefs::setString("New Game", "1");
    Prefs::setString("init", "true");
    Prefs::setInt("completeHowToPlay", 1);
    Prefs::setInt("completeHowToPlay_1", 1);
    Prefs::setFloat("currentMoney", 9000);
    Prefs::setString("setCurrentSelectLanguage", "gb");
    Prefs::setFloat("PriceM-16", 700);
    Prefs::setInt("LevelM-16", 2);
    Prefs::setString("weapons_M-16", "True");
    Prefs::setString("currentCharacter", "FutureSoldier");
    // As the first run writes them: a weapon without its key would count as owned.
    for (const char* id : {"MP9", "Gatling", "DJ", "RGP", "AWP", "Gatlingmk2", "HandGun", "LaserGun", "RPG2"})
        Prefs::setString(std::string("weapons_") + id, std::string(id) == "MP9" ? "true" : "false");
}

}  // namespace menu_roads
