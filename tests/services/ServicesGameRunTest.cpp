// The `game` binary on the shipped content with the test fixtures: the tracking answer starts the ad manager, and the C
// key writes a screenshot into the per-user data folder.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/device/Png.h"
#include "support/FixtureContent.h"

namespace fs = std::filesystem;

namespace {

// Binary mode keeps the byte count exact, which the screenshot test compares with the logged size.
// A file that cannot be opened reads as an empty string.
std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string shellQuoted(const std::string& s) {
    std::string q = "'";
    // Inside single quotes the shell takes everything literally except the quote itself. That one
    // closes the string, adds an escaped quote and opens it again: it's becomes 'it'\''s'.
    for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

// A data folder of the test's own: XDG_DATA_HOME points at it, so the game's persistent data
// folder is <dir>/shooter.
class GameRun : public ::testing::Test {
protected:
    void SetUp() override {
        // The test name and process id keep parallel runs apart, and remove_all clears what an
        // earlier run with the same id may have left. The shooter folder is made in advance, so
        // listing it works even if the game wrote nothing.
        dir_ = fs::path(::testing::TempDir()) /
               ("services_run_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" +
                std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "shooter");
    }
    void TearDown() override { fs::remove_all(dir_); }

    struct Output {
        int status = -1;
        std::string out, err;
    };
    Output game(const std::vector<std::string>& args) const {
        // The assignment in front sets the variable for this one command and leaves the test
        // process alone. Standard input comes from /dev/null, so the game cannot wait on a
        // terminal.
        std::string command = "XDG_DATA_HOME=" + shellQuoted(dir_.string()) + " " + shellQuoted(SHOOTER_GAME_EXE);
        for (const auto& a : args) command += " " + shellQuoted(a);
        command += " >" + shellQuoted((dir_ / "out.txt").string()) + " 2>" + shellQuoted((dir_ / "err.txt").string()) +
                   " </dev/null";
        const int st = std::system(command.c_str());
        // If the shell did not exit normally the status is -1, which no real exit code (0 to 255)
        // can equal. The output files are read at once because the next call overwrites them.
        return {WIFEXITED(st) ? WEXITSTATUS(st) : -1, slurp(dir_ / "out.txt"), slurp(dir_ / "err.txt")};
    }
    std::string prefs() const { return (dir_ / "prefs.sqlite").string(); }

    fs::path dir_;
};

}  // namespace

TEST_F(GameRun, TheTrackingAnswerStartsTheAdManager) {
    const Output early = game({"--content", testing_support::fixtureContentDir(), "--scene", "Demo", "--frames", "1", "--prefs", prefs()});
    EXPECT_EQ(early.status, 0) << early.err;
    EXPECT_EQ(early.out.find("Mobile ads: initialised"), std::string::npos) << "the answer comes a frame after the ask";

    const Output run = game({"--content", testing_support::fixtureContentDir(), "--scene", "Demo", "--frames", "30", "--prefs", prefs()});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "") << "the ads start without a warning on the shipped content";
    EXPECT_NE(run.out.find("Mobile ads: initialised\n"), std::string::npos) << run.out;

    const Output dump = game({"prefs", prefs()});
    EXPECT_EQ(dump.status, 0) << dump.err;
    // Both runs used the same preference file, so the counter stands at 2. Comparing the entire
    // dump means any additional key would fail the test.
    EXPECT_EQ(dump.out, "demo.runs\tint\t2\n") << "the ads write no preferences";
}

TEST_F(GameRun, TheCKeyWritesAScreenshotInALevel) {
    const fs::path script = dir_ / "shot.txt";
    // The temporary stream is closed at the end of this statement, so the script is fully on disk
    // before the game starts. It ends with its own quit, where the other test limits the run with
    // --frames.
    std::ofstream(script) << "wait 30\nkey down C\nwait 1\nkey up C\nwait 5\nquit\n";
    const Output run = game({"--content", testing_support::fixtureContentDir(), "--scene", "Level1", "--prefs", prefs(),
                             "--script", script.string()});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");

    std::vector<fs::path> shots;
    for (const auto& e : fs::directory_iterator(dir_ / "shooter"))
        if (e.path().filename().string().rfind("screencapture_", 0) == 0) shots.push_back(e.path());
    // An ASSERT is needed because shots[0] is read next and would be out of range if no file was
    // found. Exactly one also means that a single key press did not capture twice.
    ASSERT_EQ(shots.size(), 1u) << run.out;
    EXPECT_EQ(shots[0].extension(), ".png");
    const std::string bytes = slurp(shots[0]);
    const auto image = platform::decodePng(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
    ASSERT_TRUE(image) << "a readable PNG";
    EXPECT_GT(image->width, 0);
    EXPECT_NE(run.out.find("picPath:" + shots[0].string() + "\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("imagebytes:" + std::to_string(bytes.size()) + "\n"), std::string::npos) << run.out;

    const Output dump = game({"prefs", prefs()});
    EXPECT_EQ(dump.status, 0) << dump.err;
    EXPECT_EQ(dump.out.find("screencapture"), std::string::npos) << "a screenshot is no preference";
}
