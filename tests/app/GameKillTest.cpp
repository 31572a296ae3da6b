// Kills the real `game` binary at random moments while it saves, and checks the store it leaves
// as the next run and `game prefs` see it.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <random>
#include <sstream>
#include <thread>

#include "../../app/GameSaveSoak.h"
#include "GameExeFixture.h"
#include "support/Subprocess.h"

namespace fs = std::filesystem;

namespace {

using testing_support::readFile;
using testing_support::writeFile;

class GameKill : public testing_support::GameExeFixture {
protected:
    void SetUp() override {
        GameExeFixture::SetUp();
        prefs_ = dir_ / "prefs.sqlite";
    }

    // Starts the game with stdout and stderr in files of the test folder.
    pid_t start(const std::vector<std::string>& args) const {
        const pid_t pid = ::fork();
        if (pid != 0) return pid;
        const int in = ::open("/dev/null", O_RDONLY);
        const int out = ::open((dir_ / "out.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int err = ::open((dir_ / "err.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (in < 0 || out < 0 || err < 0) ::_exit(126);
        ::dup2(in, 0);
        ::dup2(out, 1);
        ::dup2(err, 2);
        std::vector<char*> argv{const_cast<char*>(SHOOTER_GAME_EXE)};
        for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        ::execv(SHOOTER_GAME_EXE, argv.data());
        ::_exit(127);
    }

    // Runs the game to its end; answers its exit status (-1 when it did not exit).
    int run(const std::vector<std::string>& args) const {
        int status = 0;
        ::waitpid(start(args), &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    // The wall time of a whole run (the quickest of three), to aim kills at a build of any speed.
    std::chrono::microseconds timeOf(const std::vector<std::string>& args) const {
        auto best = std::chrono::microseconds::max();
        for (int i = 0; i < 3; ++i) {
            const auto begin = std::chrono::steady_clock::now();
            EXPECT_EQ(run(args), 0);
            best = std::min(best, std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - begin));
        }
        return best;
    }

    // Starts the game and kills it `delay` after its start or, with `fromStoreOpen`, after its
    // store's log appears (so a loaded machine's slow start-up does not eat the window); answers
    // whether the kill ended it (not its own end).
    bool runKilledAfter(const std::vector<std::string>& args, std::chrono::microseconds delay,
                        bool fromStoreOpen = false) const {
        const pid_t pid = start(args);
        int status = 0;
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (fromStoreOpen && !fs::exists(prefs_.string() + "-wal") && std::chrono::steady_clock::now() < giveUp) {
            if (::waitpid(pid, &status, WNOHANG) == pid) return false;
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
        std::this_thread::sleep_for(delay);
        ::kill(pid, SIGKILL);
        ::waitpid(pid, &status, 0);
        return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    }

    // What `game prefs` prints for the store ("" with no store yet); fails the test on any error.
    std::string dump() const {
        const bool exists = fs::exists(prefs_);
        const int status = run({"prefs", prefs_.string()});
        if (!exists) {
            EXPECT_EQ(status, 2);
            return "";
        }
        EXPECT_EQ(status, 0) << readFile(dir_ / "err.txt");
        return readFile(dir_ / "out.txt");
    }

    // SQLite's own check of the whole file, through a connection as the next run opens one.
    std::string integrity() const {
        if (!fs::exists(prefs_)) return "ok";
        sqlite3* db = nullptr;
        std::string answer = "cannot open";
        if (sqlite3_open_v2(prefs_.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
            sqlite3_stmt* s = nullptr;
            if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &s, nullptr) == SQLITE_OK &&
                sqlite3_step(s) == SQLITE_ROW)
                answer = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
            sqlite3_finalize(s);
        }
        sqlite3_close(db);
        return answer;
    }

    bool anyMovedAside() const {
        for (const auto& e : fs::directory_iterator(dir_))
            if (e.path().filename().string().find(".corrupt-") != std::string::npos) return true;
        return false;
    }

    fs::path prefs_;
};

}  // namespace

TEST_F(GameKill, KilledAtRandomMomentsWhileSavingEveryFrameTheStoreHoldsOneWholeSave) {
    const fs::path content = dir_ / "content";
    writeFile(content / "project.json", R"({"startScene": "Soak", "scenes": ["Soak"]})");
    writeFile(content / "scenes" / "Soak.json", R"({"objects": [{"name": "Soak", "components": [{"type": "SaveSoak"}]}]})");
    const std::vector<std::string> args{"--content", content.string(), "--frames", "100000000", "--prefs",
                                        prefs_.string()};
#if defined(__SANITIZE_ADDRESS__)
    constexpr int kRuns = 80;  // each start of a sanitized binary costs a tenth of a second or more
#else
    constexpr int kRuns = 200;
#endif
    constexpr int kKeys = 40;  // SaveSoak's default
    // Every other kill lands anywhere in the start-up (the store's open included); the others up
    // to 50 ms after the store is open, among the frames, each a commit.
    std::vector<std::string> oneFrame = args;
    oneFrame[3] = "1";
    const long startUp = timeOf(oneFrame).count();
    std::mt19937 random(12);
    std::uniform_int_distribution<long> inStartUp(0, startUp);
    std::uniform_int_distribution<long> inFrames(0, 50'000);
    int last = 0;
    {
        const std::string shown = dump();
        if (const auto at = shown.find("soak.gen\tint\t"); at != std::string::npos) last = std::stoi(shown.substr(at + 13));
    }
    int kills = 0;
    int damaged = 0;
    const int first = last;
    for (int round = 0; round < kRuns; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const bool amongFrames = round % 2 == 1;
        const long delay = amongFrames ? inFrames(random) : inStartUp(random);
        if (runKilledAfter(args, std::chrono::microseconds(delay), amongFrames)) ++kills;
        const std::string errors = readFile(dir_ / "err.txt");
        const std::string shown = dump();
        const auto at = shown.find("soak.gen\tint\t");
        const int gen = at == std::string::npos ? 0 : std::stoi(shown.substr(at + 13));
        const std::string check = integrity();
        const bool whole = shown == app::SaveSoak::expectedDump(gen, kKeys);
        if (!whole || check != "ok" || anyMovedAside()) ++damaged;
        EXPECT_TRUE(whole) << "generation " << gen << ":\n" << shown;
        EXPECT_EQ(check, "ok");
        EXPECT_FALSE(anyMovedAside());
        EXPECT_EQ(errors.find("[error]"), std::string::npos) << errors;
        EXPECT_GE(gen, last) << "a kept save is never lost";
        last = gen;
        if (HasFailure()) break;
    }
    std::cout << "[ figures  ] game kill test: " << kills << " kills in " << kRuns << " runs, " << damaged
              << " damaged stores, last generation " << last << "\n";
    EXPECT_GT(kills, kRuns / 2);
    EXPECT_GT(last - first, kRuns / 2) << "the kills among the frames came after many saves";
}

TEST_F(GameKill, KilledWhileQuittingThroughTheTutorialWipeTheStoreHoldsOneWholeState) {
    // The two states a first run can leave: the data store's first-run defaults, and what its quit
    // handler keeps while the tutorial is incomplete.
    ASSERT_EQ(run({"--scene", "Database", "--frames", "40", "--prefs", prefs_.string()}), 0);
    const std::string defaults = dump();
    // Frames are cheap: the script waits about 60 ms of them, so kills land between the first save
    // and the quit as well as around them.
    const auto oneFrame = timeOf({"--scene", "Database", "--frames", "1", "--prefs", (dir_ / "t.sqlite").string()});
    const auto manyFrames = timeOf({"--scene", "Database", "--frames", "3000", "--prefs", (dir_ / "t.sqlite").string()});
    const double perFrame = std::max(1.0, static_cast<double>((manyFrames - oneFrame).count()) / 3000.0);
    const long wait = std::clamp(static_cast<long>(60'000 / perFrame), 100L, 200'000L);
    fs::remove(prefs_);
    writeFile(dir_ / "quit.txt", "wait " + std::to_string(wait) + "\nquit\n");
    const std::vector<std::string> args{"--scene", "Database", "--script", (dir_ / "quit.txt").string(), "--prefs",
                                        prefs_.string()};
    ASSERT_EQ(run(args), 0);
    const std::string wiped = dump();
    ASSERT_NE(wiped.find("New Game\tstring\t1\n"), std::string::npos) << wiped;
    ASSERT_NE(defaults, wiped);

    // Kills spread from the store's open to past the quit, by the run's own time from open to end
    // (the middle of three), measured as the kills are timed.
    std::vector<long> spans;
    for (int i = 0; i < 3; ++i) {
        fs::remove(prefs_);
        const pid_t pid = start(args);
        while (!fs::exists(prefs_.string() + "-wal") && ::waitpid(pid, nullptr, WNOHANG) == 0)
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        const auto opened = std::chrono::steady_clock::now();
        ::waitpid(pid, nullptr, 0);
        spans.push_back(std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - opened).count());
    }
    std::sort(spans.begin(), spans.end());
    const long afterOpen = std::max(10'000L, spans[1]);
    std::mt19937 random(7);
    std::uniform_int_distribution<long> delayMicroseconds(0, afterOpen * 5 / 4);
    int kills = 0;
    int damaged = 0;
    std::map<std::string, int> seen;
    constexpr int kRuns = 20;
    for (int round = 0; round < kRuns; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(prefs_.string() + suffix);
        if (runKilledAfter(args, std::chrono::microseconds(delayMicroseconds(random)), true)) ++kills;
        const std::string shown = dump();
        const std::string check = integrity();
        const bool whole = shown.empty() || shown == defaults || shown == wiped;
        ++seen[shown.empty() ? "nothing" : shown == defaults ? "defaults" : shown == wiped ? "wiped" : "other"];
        if (!whole || check != "ok" || anyMovedAside()) ++damaged;
        EXPECT_TRUE(whole) << shown;
        EXPECT_EQ(check, "ok");
        EXPECT_FALSE(anyMovedAside());
    }
    std::cout << "[ figures  ] tutorial-wipe kill test: " << kills << " kills in " << kRuns << " runs, " << damaged
              << " damaged stores; left nothing " << seen["nothing"] << ", the defaults " << seen["defaults"]
              << ", the wiped state " << seen["wiped"] << "\n";
    EXPECT_GT(seen["nothing"] + seen["defaults"], 0) << "some kills land before the quit";
}
