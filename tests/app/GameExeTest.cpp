// Runs the real `game` binary on the shipped content and on broken content.
#include <gtest/gtest.h>

#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "GameExeFixture.h"
#include "GameProcess.h"
#include "support/FixtureContent.h"
#include "support/StoreLock.h"
#include "support/Subprocess.h"

namespace fs = std::filesystem;

namespace {

using Result = testing_support::CommandResult;
using testing_support::quoted;
using testing_support::readFile;
using testing_support::writeFile;

// Each test drives the real binary as a child process and judges it by exit status, stdout, stderr
// and the files it leaves. The runs of one test share `dir_`, so a store written by one run is
// what the next one finds.
class GameExe : public testing_support::GameExeFixture {
protected:
    Result run(const std::vector<std::string>& args) const {
        std::string cmd = quoted(SHOOTER_GAME_EXE);
        for (const auto& a : args) cmd += " " + quoted(a);
        // Stderr is captured in `dir_` itself, above the per-case folders of the bad-path test, so
        // the capture never shows up in the listings compared there.
        return testing_support::runCommand(cmd, dir_ / "stderr.txt");
    }
    // The shipped content with the test fixtures: the engine demo and the small levels.
    static std::string fixtures() { return testing_support::fixtureContentDir(); }

    // Runs SQL on a file through a connection of its own, as another program would.
    static Result sqlite(const fs::path& file, const char* statements) {
        sqlite3* db = nullptr;
        Result r;
        if (sqlite3_open(file.c_str(), &db) == SQLITE_OK)
            r.status = sqlite3_exec(db, statements, nullptr, nullptr, nullptr);
        // SQLite usually hands back a handle even when opening fails, so the close runs on both
        // paths; closing a null handle does nothing.
        sqlite3_close(db);
        return r;
    }

};

}  // namespace

// The counter ties three steps together: the first run leaves 1, the dump reads it without adding
// to it, and the second run must find it and save 2.
TEST_F(GameExe, RunsTheEngineDemoAndSavesPrefsAcrossRuns) {
    const std::string prefs = (dir_ / "prefs.sqlite").string();
    // The engine demo, a test fixture beside the shipped content.
    const Result first = run({"--content", fixtures(), "--scene", "Demo", "--frames", "60", "--prefs", prefs});
    EXPECT_EQ(first.status, 0) << first.err;
    EXPECT_EQ(first.err, "") << "no warnings or errors on the shipped content";
    for (const char* line : {"Demo run 1 (saved as \"demo.runs\")\n", "Spawned DemoClone(Clone) #1 at 0 s\n"})
        EXPECT_NE(first.out.find(line), std::string::npos) << line << "\nin:\n" << first.out;
    // Running out of frames must leave the demo's quit handler uncalled, which is also why the
    // exact dump below has no `demo.runs.frames` entry.
    EXPECT_EQ(first.out.find("Demo quits"), std::string::npos) << "running out of frames is no quit";

    const Result dump = run({"prefs", prefs});
    EXPECT_EQ(dump.status, 0) << dump.err;
    // A dump line is key, type and value separated by tabs. Comparing the whole output also proves
    // that no other key was saved.
    EXPECT_EQ(dump.out, "demo.runs\tint\t1\n");

    const Result second = run({"--content", fixtures(), "--scene", "Demo", "--frames", "5", "--prefs", prefs});
    EXPECT_EQ(second.status, 0) << second.err;
    // The space after the number keeps a longer count such as 20 from matching.
    EXPECT_NE(second.out.find("Demo run 2 "), std::string::npos) << second.out;
    EXPECT_EQ(run({"prefs", prefs}).out, "demo.runs\tint\t2\n");
}

TEST_F(GameExe, AScriptedQuitEndsTheRun) {
    const fs::path script = dir_ / "quit.txt";
    writeFile(script, "# leave early\nwait 10\nquit\n");
    // The 600 frames are only a ceiling: if the script's quit did nothing, the run would still
    // end, but without the quit line checked below.
    const Result r = run({"--content", fixtures(), "--scene", "Demo", "--script", script.string(), "--frames", "600", "--prefs",
                          (dir_ / "p.sqlite").string()});
    EXPECT_EQ(r.status, 0) << r.err;
    // Ten waited frames plus the one in which the quit is carried out make 11; the script's
    // comment line costs no frame.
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
    const std::string script = testing_support::fixtureScript("Level3");
    const Result r = run({"--content", fixtures(), "--scene", "Level3", "--script", script, "--frames", "3000", "--prefs", prefs});
    // Logged errors do not change the exit status: this run reports two and still ends with 0.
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
    // The faulty component sits on a nested object, so the message has to give the path from the
    // root, "Root/Child", and not just the object's own name. The fault is text in `lifetime`.
    writeFile(scene, R"({"objects": [{"name": "Root", "children": [
        {"name": "Child", "components": [{"type": "DemoClone", "lifetime": "long"}]}]}]})");
    const fs::path prefs = dir_ / "p.sqlite";
    const Result r = run({"--content", content.string(), "--frames", "10", "--prefs", prefs.string()});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find(scene.string()), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("object \"Root/Child\""), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("field \"DemoClone.lifetime\""), std::string::npos) << r.err;
    // Content has to be checked before the preferences store is opened, otherwise the refused run
    // would leave a new file here.
    EXPECT_FALSE(fs::exists(prefs)) << "nothing starts on bad content";

    const Result dump = run({"prefs", prefs.string()});
    EXPECT_EQ(dump.status, 2);
    EXPECT_NE(dump.err.find(prefs.string()), std::string::npos) << dump.err;
}

TEST_F(GameExe, BadPathsExitTwoAndTouchNothing) {
    struct Case {
        const char* name;
        // Builds the case's files inside the folder it is given and returns the command line. It
        // is a function because that folder is made only when the loop reaches the case.
        std::function<std::vector<std::string>(const fs::path& dir)> args;
        std::string err;  // a part of stderr
    };
    const std::string content = SHOOTER_CONTENT_DIR;
    // One frame is enough: a path accepted by mistake then ends the run quickly with a status
    // other than 2.
    auto prefsAt = [](const fs::path& p) { return std::vector<std::string>{"--frames", "1", "--prefs", p.string()}; };
    const std::vector<Case> cases{
        {"prefs: a folder with files",
         [&](const fs::path& d) {
             writeFile(d / "saves" / "keep.txt", "keep");
             return prefsAt(d / "saves");
         },
         "saves is a folder, not a preferences file"},
        {"prefs: a FIFO",
         [&](const fs::path& d) {
             ::mkfifo((d / "fifo").c_str(), 0600);
             // Opening a FIFO for reading normally blocks until a writer appears, so the game has
             // to look at the file's kind before opening it.
             return prefsAt(d / "fifo");
         },
         "fifo is a FIFO, not a preferences file"},
        {"prefs: a device", [&](const fs::path&) { return prefsAt("/dev/null"); },
         "/dev/null is a device, not a preferences file"},
        {"prefs: a dangling link",
         [&](const fs::path& d) {
             // The link's target "gone" is never created, which is what makes the link dangle.
             fs::create_symlink(d / "gone", d / "link.sqlite");
             return prefsAt(d / "link.sqlite");
         },
         "link.sqlite is a symbolic link to nothing"},
        {"prefs: another program's database",
         [&](const fs::path& d) {
             const fs::path db = d / "other.sqlite";
             writeFile(db, "");
             // SQLite takes an empty file as a new database, so this statement turns it into a
             // valid one whose only table is foreign to the game.
             const Result made = GameExe::sqlite(db, "CREATE TABLE notes (text TEXT)");
             (void)made;
             return prefsAt(db);
         },
         "other.sqlite is a database but not a preferences store"},
        {"script: a folder",
         [&](const fs::path& d) {
             fs::create_directories(d / "scripts");
             return std::vector<std::string>{"--script", (d / "scripts").string(), "--frames", "1"};
         },
         "game: bad script: " + (dir_ / "script: a folder" / "scripts").string() + ": is a folder, not a script file"},
        {"script: a FIFO",
         [&](const fs::path& d) {
             ::mkfifo((d / "s.fifo").c_str(), 0600);
             return std::vector<std::string>{"--script", (d / "s.fifo").string(), "--frames", "1"};
         },
         "s.fifo: is not a regular file"},
        {"content: a file",
         [&](const fs::path& d) {
             writeFile(d / "content.txt", "{}");
             return std::vector<std::string>{"--content", (d / "content.txt").string(), "--frames", "1"};
         },
         "content.txt: object \"\": is not a folder"},
        {"content: project.json a folder",
         [&](const fs::path& d) {
             fs::create_directories(d / "c" / "project.json");
             return std::vector<std::string>{"--content", (d / "c").string(), "--frames", "1"};
         },
         "project.json: object \"\": is a folder, not a file"},
        {"prefs dump: a folder", [&](const fs::path& d) { return std::vector<std::string>{"prefs", d.string()}; },
         "is a folder, not a preferences file"},
        {"prefs dump: a FIFO",
         [&](const fs::path& d) {
             ::mkfifo((d / "p.fifo").c_str(), 0600);
             return std::vector<std::string>{"prefs", (d / "p.fifo").string()};
         },
         "p.fifo is a FIFO"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The folder is named after the case, and "script: a folder" spells out this full path in
        // its expected message, so renaming that case means changing both.
        const fs::path dir = dir_ / c.name;
        fs::create_directories(dir);
        std::vector<std::string> args = c.args(dir);
        // Cases that name no store get one inside their own folder. For "content: a file" the
        // listing must stay at content.txt alone, which proves that p.sqlite was not created
        // before the refusal.
        if (args[0] != "prefs" && std::find(args.begin(), args.end(), "--prefs") == args.end()) {
            args.push_back("--prefs");
            args.push_back((dir / "p.sqlite").string());
        }
        // Listed after `args` has run, so the files a case sets up count as already there.
        // Directory order is unspecified, hence the sorting of both lists.
        std::vector<std::string> before;
        for (const auto& e : fs::directory_iterator(dir)) before.push_back(e.path().filename().string());
        std::sort(before.begin(), before.end());
        const Result r = run(args);
        EXPECT_EQ(r.status, 2);
        EXPECT_NE(r.err.find(c.err), std::string::npos) << r.err;
        std::vector<std::string> after;
        for (const auto& e : fs::directory_iterator(dir)) after.push_back(e.path().filename().string());
        std::sort(after.begin(), after.end());
        EXPECT_EQ(after, before) << "nothing renamed or made";
        // The device lies outside the case's folder, where the listings cannot see it, so it is
        // checked separately for having been replaced by a file.
        EXPECT_TRUE(fs::is_character_file("/dev/null"));
    }
}

TEST_F(GameExe, AStoreStillLockedAfterTheWaitExitsTwoAndIsUntouched) {
    const fs::path prefs = dir_ / "p.sqlite";
    ASSERT_EQ(run({"--content", fixtures(), "--scene", "Demo", "--frames", "2", "--prefs", prefs.string()}).status, 0);
    // Taken after a good run has saved a count of 1, as the reference for the byte comparison
    // below.
    const std::string bytes = readFile(prefs);
    const pid_t holder = testing_support::holdStoreLock(prefs.string(), 30.0);
    // A zero or negative pid would make the later kill signal a whole group of processes, so the
    // test stops here if there is no holder.
    ASSERT_GT(holder, 0);
    // This call returns only when the game has ended, and the holder is killed after that, so the
    // game's own wait has to run out first.
    const Result r = run({"--content", fixtures(), "--scene", "Demo", "--frames", "2", "--prefs", prefs.string()});
    ::kill(holder, SIGKILL);
    ::waitpid(holder, nullptr, 0);
    EXPECT_EQ(r.status, 2);
    // Position 0 means the lock message opens stderr, with no warning printed before it.
    EXPECT_EQ(r.err.find("game: " + prefs.string() + " is locked by another program ("), 0u) << r.err;
    // Compared inside EXPECT_TRUE so that a failure does not print the binary contents of both
    // files.
    EXPECT_TRUE(readFile(prefs) == bytes);
    EXPECT_FALSE(fs::exists(prefs.string() + ".corrupt-1"));
    // With the holder gone the store opens again, and the count is still 1: the refused run added
    // nothing.
    EXPECT_EQ(run({"prefs", prefs.string()}).out, "demo.runs\tint\t1\n");
}
