// The tutorial's roads, each played by the real `game` binary on the shipped scenes from its input
// script and checked in the saved preferences afterwards, and in this process to follow its scenes
// and the tutorial's step counter frame by frame: a new game through the tutorial level to the
// level after the opening cutscene, the store walkthrough of the next main menu, and a quit in the
// middle of the tutorial level with the launch after it.
#include <gtest/gtest.h>

#include <unistd.h>

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "../../app/Game.h"
#include "../../app/Script.h"
#include "GameProcess.h"
#include "ScriptedLevel.h"
#include "combat/GrenadeParabolaPlayer.h"
#include "core/UIDatabaseScript.h"
#include "level/HowToPlayManagerScript.h"
#include "level/MessageCenter.h"
#include "platform/Engine.h"
#include "platform/Prefs.h"
#include "platform/World.h"
#include "support/TestWorld.h"

namespace {

namespace fs = std::filesystem;
using game::HowToPlayManagerScript;
using platform::Prefs;
using Saved = std::map<std::string, std::string>;  // key -> "type value"; "absent" for a key that must be gone

constexpr const char* kAbsent = "absent";
const std::string kNoLevelWon = "0|0|0|0|0|0|0|0|0|0|0|0";

std::string tutorialScript(const std::string& name) {
    return std::string(SHOOTER_CONTENT_DIR) + "/../scripts/tutorial/" + name + ".txt";
}

// What a run goes through: its scenes in order, the tutorial's step counter each time it moved,
// and the frames at which a scene began.
struct Road {
    std::vector<std::string> scenes;
    std::vector<int> steps;
    std::vector<int> sceneFrames;
    bool grenadeFlew = false;
};

class TutorialRoad : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir_ = fs::path(::testing::TempDir()) / ("tutorial_road_" + std::string(info->name()) + "_" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::string prefsFile() const { return (dir_ / "prefs.sqlite").string(); }

    // The binary's run from the start menu on the preferences file as earlier runs left it.
    Saved runGame(const std::string& script, int frames) {
        const testing_support::CommandResult r =
            game_process::run(dir_, {"--frames", std::to_string(frames), "--prefs", prefsFile(), "--script",
                                     tutorialScript(script)});
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.err, "") << "no warning or error on the road";
        return game_process::savedPrefs(prefsFile());
    }

    // The same road in this process, from the start menu with the preferences as they are.
    Road play(const std::string& script, int frames) {
        if (!opened_) scripted_level::openContent(tw_);
        opened_ = true;
        EXPECT_TRUE(tw_.world().loadSceneNow("StartMenu"));
        app::ScriptPlayer player(app::loadScript(tutorialScript(script)));
        Road road{{"StartMenu"}, {}, {0}};
        for (int i = 0; i < frames && !tw_.world().hasQuit(); ++i) {
            player.beforeFrame();
            tw_.step(1, 1.0 / 60.0);
            if (tw_.world().hasQuit()) break;
            if (tw_.world().sceneName() != road.scenes.back()) {
                road.scenes.push_back(tw_.world().sceneName());
                road.sceneFrames.push_back(i);
            }
            const int step = HowToPlayManagerScript::getCurrentSteps();
            if (road.steps.empty() || road.steps.back() != step) road.steps.push_back(step);
            road.grenadeFlew = road.grenadeFlew || !platform::findAll<game::GrenadeParabolaPlayer>().empty();
        }
        return road;
    }

    // A launch in this process on a copy of what the binary's runs saved.
    Road playFromFile(const std::string& script, int frames) {
        const fs::path copy = dir_ / "in_process.sqlite";
        fs::remove(copy);
        fs::copy_file(prefsFile(), copy);
        platform::resetProcess();
        opened_ = false;
        Prefs::openFile(copy.string());
        Road road = play(script, frames);
        Prefs::close();
        Prefs::useMemory();
        return road;
    }

    static void expectSaved(const Saved& saved, const Saved& expected) {
        for (const auto& [key, value] : expected) {
            const auto it = saved.find(key);
            EXPECT_EQ(it == saved.end() ? std::string(kAbsent) : it->second, value) << key;
        }
    }

    fs::path dir_;
    testing_support::TestWorld tw_;
    bool opened_ = false;
};

// The level the opening cutscene leads to comes with the campaign; until it is shipped the
// loading screen falls back to the start menu.
void expectTheLevelAfterTheCutscene(testing_support::TestWorld& tw, const Road& road) {
    ASSERT_GE(road.scenes.size(), 6u);
    EXPECT_EQ(std::vector<std::string>(road.scenes.begin(), road.scenes.begin() + 5),
              (std::vector<std::string>{"StartMenu", "HowToPlay", "Loading", "CutSceneStart", "Loading"}));
    EXPECT_EQ(game::UIDatabaseScript::getEnterSceneName(), "Map(2)");
    if (tw.world().content()->hasScene("Map(2)")) {
        EXPECT_EQ(road.scenes[5], "Map(2)");
    } else {
        EXPECT_EQ(road.scenes[5], "StartMenu");
        tw.expectLog(platform::LogLevel::Error, "Loading: scene \"Map(2)\" cannot be loaded; going to \"StartMenu\"");
    }
}

constexpr int kTutorialFrames = 2000;

TEST_F(TutorialRoad, ANewGamePlaysTheTutorialLevelThroughToTheLevelAfterTheOpeningCutscene) {
    const Road road = play("TutorialLevel", kTutorialFrames);
    EXPECT_EQ(road.steps, (std::vector<int>{0, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 15, 16}));
    EXPECT_TRUE(road.grenadeFlew);
    EXPECT_FALSE(game::MessageCenter::enterHowToPlay) << "the tutorial's flag went with its scene";
    expectTheLevelAfterTheCutscene(tw_, road);

    // The binary stops on the last loading screen, before the level after it.
    const Saved saved = runGame("TutorialLevel", road.sceneFrames[4] + 60);
    expectSaved(saved, {{"New Game", "string 1"},
                        {"HowToPlay", "int 1"},
                        {"completeHowToPlay_1", "int 1"},
                        {"completeHowToPlay", kAbsent},
                        {"missionComplete", "string 1|" + kNoLevelWon},
                        {"currentMoney", "float 2500"},  // the first run's purse: no drops, no head shot
                        {"headShot", "int 0"},
                        {"toolkits_grenades", "int 5"},  // the tutorial's throws use none up
                        {"grenadeUsed", "int 0"},        // nor count for the grenade achievements
                        {"Five_Step", kAbsent},          // the keys did it, not the on-screen buttons
                        {"R_Event", kAbsent}});
}

TEST_F(TutorialRoad, TheNextMainMenuRunsTheStoreWalkthroughToItsEnd) {
    const Road tutorial = play("TutorialLevel", kTutorialFrames);
    tw_.log().clear();  // the level after the cutscene, checked by the road before
    runGame("TutorialLevel", tutorial.sceneFrames[4] + 60);
    const Road road = playFromFile("Walkthrough", 600);
    EXPECT_EQ(road.scenes, (std::vector<std::string>{"StartMenu", "MainMenu", "Loading", "StartMenu"}));
    EXPECT_EQ(road.steps, (std::vector<int>{0, 17, 18, 19, 20, 22, 23, 27}));

    const Saved saved = runGame("Walkthrough", 600);
    expectSaved(saved, {{"completeHowToPlay", "int 1"},
                        {"completeHowToPlay_1", "int 1"},
                        {"currentMoney", "float 400"},  // 2500 - 300 (MP9 upgrade) - 1500 (M-16) - 300 (health)
                        {"LevelMP9", "int 1"},
                        {"weapons_M-16", "string True"},
                        {"selectEquipBar", "string vice"},
                        {"currentViceEquipId", "string M-16"},
                        {"LevelHp", "int 1"}});
}

TEST_F(TutorialRoad, AQuitInTheTutorialLevelWipesTheProgressAndTheNextLaunchStartsItAgain) {
    game_process::seedPrefs(prefsFile(), [] { Prefs::setString("setCurrentSelectLanguage", "gb"); });
    const Saved quit = runGame("QuitMidTutorial", 400);
    EXPECT_EQ(quit, (Saved{{"New Game", "string 1"},
                           {"completeHowToPlay_1", "int 1"},
                           {"setCurrentSelectLanguage", "string gb"}}));

    const Road road = playFromFile("NewGameAgain", 200);
    EXPECT_EQ(road.scenes, (std::vector<std::string>{"StartMenu", "HowToPlay"}));
    EXPECT_EQ(road.steps.back(), 3);

    const Saved again = runGame("NewGameAgain", 200);
    expectSaved(again, {{"New Game", "string 1"},
                        {"init", "string true"},  // the first run's defaults again
                        {"currentMoney", "float 2500"},
                        {"setCurrentSelectLanguage", "string gb"},
                        {"completeHowToPlay_1", kAbsent},
                        {"HowToPlay", kAbsent}});
}

}  // namespace
