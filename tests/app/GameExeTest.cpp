// Runs the real `game` binary on the shipped content and on broken content.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "GameProcess.h"
#include "support/Subprocess.h"

namespace fs = std::filesystem;

namespace {

using Result = testing_support::CommandResult;
using testing_support::writeFile;

class GameExe : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        const std::string name = std::string("game_exe_") + info->name() + "_" + std::to_string(::getpid());
        dir_ = fs::path(::testing::TempDir()) / name;
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    Result run(const std::vector<std::string>& args) const { return game_process::run(dir_, args); }

    fs::path dir_;
};

}  // namespace

TEST_F(GameExe, RunsTheShippedContentAndSavesPrefsAcrossRuns) {
    const std::string prefs = (dir_ / "prefs.sqlite").string();
    // The engine demo is a scene of the shipped content beside the game's own start scene.
    const Result first = run({"--scene", "Demo", "--frames", "60", "--prefs", prefs});
    EXPECT_EQ(first.status, 0) << first.err;
    EXPECT_EQ(first.err, "") << "no warnings or errors on the shipped content";
    for (const char* line : {"Demo run 1 (saved as \"demo.runs\")\n", "Spawned DemoClone(Clone) #1 at 0 s\n"})
        EXPECT_NE(first.out.find(line), std::string::npos) << line << "\nin:\n" << first.out;
    EXPECT_EQ(first.out.find("Demo quits"), std::string::npos) << "running out of frames is no quit";

    const Result dump = run({"prefs", prefs});
    EXPECT_EQ(dump.status, 0) << dump.err;
    EXPECT_EQ(dump.out, "demo.runs\tint\t1\n");

    const Result second = run({"--scene", "Demo", "--frames", "5", "--prefs", prefs});
    EXPECT_EQ(second.status, 0) << second.err;
    EXPECT_NE(second.out.find("Demo run 2 "), std::string::npos) << second.out;
    EXPECT_EQ(run({"prefs", prefs}).out, "demo.runs\tint\t2\n");
}

TEST_F(GameExe, AScriptedQuitEndsTheRun) {
    const fs::path script = dir_ / "quit.txt";
    writeFile(script, "# leave early\nwait 10\nquit\n");
    const Result r = run({"--scene", "Demo", "--script", script.string(), "--frames", "600", "--prefs",
                          (dir_ / "p.sqlite").string()});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("Demo quits after 11 frames\n"), std::string::npos) << r.out;
}

TEST_F(GameExe, TheThirdLevelPlaysItsLossRoadFromItsScript) {
    const std::string prefs = (dir_ / "p.sqlite").string();
    // A game past its first run with the menu walkthrough done: the main menu's data store loads
    // the level's counters and its quit keeps them.
    game_process::seedPrefs(prefs, [] {
        platform::Prefs::setString("init", "true");
        platform::Prefs::setInt("completeHowToPlay", 1);
    });
    const std::string script = std::string(SHOOTER_CONTENT_DIR) + "/../scripts/levels/Level3.txt";
    const Result r = run({"--scene", "Level3", "--script", script, "--frames", "3000", "--prefs", prefs});
    EXPECT_EQ(r.status, 0) << r.err;
    // Started straight in the level, the data store's scene never ran: both loss screens find no
    // high-score table.
    EXPECT_EQ(r.err, "[error] highScore array is null\n[error] highScore array is null\n");
    const std::string dump = run({"prefs", prefs}).out;
    for (const char* line : {"enemyKilled\tint\t2\n", "headShot\tint\t1\n"})
        EXPECT_NE(dump.find(line), std::string::npos) << line << "\nin:\n" << dump;
}

TEST_F(GameExe, BadContentExitsTwoNamingFileObjectAndField) {
    const fs::path content = dir_ / "content";
    writeFile(content / "project.json", R"({"startScene": "Broken", "scenes": ["Broken"]})");
    const fs::path scene = content / "scenes" / "Broken.json";
    writeFile(scene, R"({"objects": [{"name": "Root", "children": [
        {"name": "Child", "components": [{"type": "DemoClone", "lifetime": "long"}]}]}]})");
    const fs::path prefs = dir_ / "p.sqlite";
    const Result r = run({"--content", content.string(), "--frames", "10", "--prefs", prefs.string()});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find(scene.string()), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("object \"Root/Child\""), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("field \"DemoClone.lifetime\""), std::string::npos) << r.err;
    EXPECT_FALSE(fs::exists(prefs)) << "nothing starts on bad content";

    const Result dump = run({"prefs", prefs.string()});
    EXPECT_EQ(dump.status, 2);
    EXPECT_NE(dump.err.find(prefs.string()), std::string::npos) << dump.err;
}
