/*
 * Drives the static Prefs store from its public calls down to the bytes of its SQLite file, in
 * memory first and then on disk. Values set during a frame are readable at once but reach the
 * stored copy only at flushIfDirty, save or close, and the tests compare the two sides through
 * entries and storedSnapshot. Prefs is one shared state for the process, so the fixture puts it
 * back to memory around each test. Crashes, missing permissions, a full disk and competing
 * programs are played by forked children that report through pipes, and the parent must hold no
 * open store when it forks.
 */
#include "platform/Prefs.h"

#include "platform/Log.h"
#include "support/StoreLock.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <chrono>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>

namespace platform {
// GoogleTest finds this printer by argument-dependent lookup, so it has to sit in PrefEntry's own
// namespace; in the unnamed namespace below, failed comparisons of entry lists would not use it.
void PrintTo(const PrefEntry& e, std::ostream* os) {
    *os << '{' << e.key << ", " << toString(e.type()) << ", ";
    // The value is a variant and the generic lambda prints whichever type it holds. The type name
    // goes before it because int 3, float 3 and string "3" would otherwise print alike.
    std::visit([os](const auto& v) { *os << v; }, e.value);
    *os << '}';
}
}  // namespace platform

using namespace platform;
namespace fs = std::filesystem;

namespace {

// Comparing bit patterns tells -0 from 0 and lets a NaN equal itself, neither of which == on
// floats does.
std::uint32_t bits(float f) { return std::bit_cast<std::uint32_t>(f); }

// A file that cannot be opened reads as an empty string, with no failure raised here.
std::string readBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Replaces the whole content; the stream closes when the function returns, so the bytes are in the
// file before the next open.
void writeBytes(const fs::path& p, const std::string& bytes) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// Runs SQL on a file through a connection of its own, as another program would.
void sql(const fs::path& p, const char* statements) {
    // The result and message are kept aside and the connection closed before the last assertion,
    // since a failed ASSERT returns at once. It returns only from this helper; the calling test
    // goes on.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(p.c_str(), &db), SQLITE_OK);
    char* message = nullptr;
    const int rc = sqlite3_exec(db, statements, nullptr, nullptr, &message);
    const std::string text = message ? message : "";
    sqlite3_free(message);
    sqlite3_close(db);
    ASSERT_EQ(rc, SQLITE_OK) << text;
}

// Asks through a second, read-only connection, which can see the mode because WAL is recorded in
// the file itself. A failed open or query answers "", which matches no mode. The statement is
// finalized first because sqlite3_close refuses a connection that still has one.
std::string journalMode(const fs::path& p) {
    sqlite3* db = nullptr;
    std::string mode;
    if (sqlite3_open_v2(p.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v2(db, "PRAGMA journal_mode", -1, &s, nullptr) == SQLITE_OK &&
            sqlite3_step(s) == SQLITE_ROW)
            mode = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
        sqlite3_finalize(s);
    }
    sqlite3_close(db);
    return mode;
}

// Values that a trip through decimal text or a conversion to double could alter: the two zeros'
// sign, the smallest subnormal, the limits, and NaNs. The last pattern has the top mantissa bit
// clear, a signalling NaN on common hardware, which a float-to-double conversion may turn into a
// quiet one.
const std::vector<float> kFloats{0.2f,
                                 0.5f,
                                 1.0f / 3.0f,
                                 -0.0f,
                                 std::numeric_limits<float>::denorm_min(),
                                 std::numeric_limits<float>::min(),
                                 std::numeric_limits<float>::max(),
                                 std::numeric_limits<float>::lowest(),
                                 std::numeric_limits<float>::infinity(),
                                 -std::numeric_limits<float>::infinity(),
                                 std::bit_cast<float>(0x7fc01234u),  // a NaN with a payload
                                 std::bit_cast<float>(0xffbfffffu)};

// Texts that break naive storage: separators, quotes, control characters, an embedded NUL and
// several scripts. The NUL one needs its length given, as the constructor from a bare literal
// would stop after "a". "Key" and "key" differ only in case, so a store that folds case would lose
// one.
const std::vector<std::pair<std::string, std::string>> kTexts{
    {"pipes", "a|b\n中文"},
    {"quotes", "say \"hi\" 'there' `x`"},
    {"controls", "tab\there\r\nend\\"},
    {"empty", ""},
    {"nul", std::string("a\0b", 3)},
    {"scripts", "Привет مرحبا こんにちは 🎯"},
    {"Key", "upper"},
    {"key", "lower"},
};

// Gives each test an empty folder and a Prefs that starts in memory. Tests that want a file open
// it themselves under dir_.
class PrefsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Prefs::useMemory();
        // The process id and the test's name keep parallel runs apart; remove_all then clears what
        // an earlier process with the same id may have left.
        dir_ = fs::temp_directory_path() / ("prefs-test-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override {
        // Prefs lets go of its file before the folder is deleted; the other way round an open
        // connection would still be working on removed files.
        Prefs::useMemory();
        fs::remove_all(dir_);
    }
    fs::path file(const std::string& name = "prefs.db") const { return dir_ / name; }

    fs::path dir_;
};

// --- the game's operations --------------------------------------------------

TEST_F(PrefsTest, AbsentKeysAnswerTheDefault) {
    EXPECT_EQ(Prefs::getInt("x"), 0);
    EXPECT_EQ(Prefs::getInt("GameQuality", -1), -1);
    // Compared as bits, so a default of -0 would fail here although it equals 0.
    EXPECT_EQ(bits(Prefs::getFloat("x")), bits(0.0f));
    EXPECT_EQ(Prefs::getFloat("x", 0.5f), 0.5f);
    EXPECT_EQ(Prefs::getString("x"), "");
    EXPECT_EQ(Prefs::getString("x", "d"), "d");
    EXPECT_FALSE(Prefs::hasKey("x"));
    EXPECT_EQ(Prefs::typeOf("x"), std::nullopt);
}

// No read converts: int 3 asked for as a float gives the caller's default 7, not 3.0, and string
// "3" asked for as an int gives 0. The last three reads show that a mismatched read leaves the
// entry as it was.
TEST_F(PrefsTest, AKeyReadAsAnotherTypeAnswersTheDefault) {
    Prefs::setInt("i", 3);
    Prefs::setFloat("f", 3.0f);
    Prefs::setString("s", "3");
    EXPECT_EQ(Prefs::getFloat("i", 7), 7.0f);
    EXPECT_EQ(Prefs::getString("i", "d"), "d");
    EXPECT_EQ(Prefs::getInt("f", -1), -1);
    EXPECT_EQ(Prefs::getString("f"), "");
    EXPECT_EQ(Prefs::getInt("s"), 0);
    EXPECT_EQ(Prefs::getFloat("s", 2), 2.0f);
    EXPECT_EQ(Prefs::getInt("i"), 3);
    EXPECT_EQ(Prefs::getFloat("f"), 3.0f);
    EXPECT_EQ(Prefs::getString("s"), "3");
}

TEST_F(PrefsTest, ASetReplacesValueAndType) {
    Prefs::setInt("k", 3);
    Prefs::setString("k", "text");
    EXPECT_EQ(Prefs::typeOf("k"), PrefType::String);
    EXPECT_EQ(Prefs::getInt("k", -1), -1);
    Prefs::setFloat("k", 0.5f);
    EXPECT_EQ(Prefs::getString("k", "d"), "d");
    EXPECT_EQ(Prefs::getFloat("k"), 0.5f);
    // One entry is left after three sets of different types, so a key has a single slot and not
    // one per type.
    EXPECT_EQ(Prefs::entries(), (std::vector<PrefEntry>{{"k", 0.5f}}));
}

TEST_F(PrefsTest, KeysAreCaseSensitive) {
    Prefs::setInt("Money", 1);
    Prefs::setInt("money", 2);
    EXPECT_EQ(Prefs::getInt("Money"), 1);
    EXPECT_EQ(Prefs::getInt("money"), 2);
    EXPECT_FALSE(Prefs::hasKey("MONEY"));
}

// Each value replaces the previous one under the same key, and the check is by bits because the
// list holds NaNs and -0.
TEST_F(PrefsTest, FloatsReadBackBitExact) {
    for (float f : kFloats) {
        Prefs::setFloat("k", f);
        EXPECT_EQ(bits(Prefs::getFloat("k")), bits(f)) << f;
    }
}

TEST_F(PrefsTest, DeleteKeyAndDeleteAll) {
    Prefs::setInt("k", 1);
    Prefs::setString("setCurrentSelectLanguage", "English");
    Prefs::deleteKey("k");
    EXPECT_FALSE(Prefs::hasKey("k"));
    EXPECT_EQ(Prefs::getInt("k", 9), 9);
    // Deleting a key that was never set is allowed and must leave the other entries alone.
    Prefs::deleteKey("never-set");
    EXPECT_TRUE(Prefs::hasKey("setCurrentSelectLanguage"));

    Prefs::setFloat("f", 1.5f);
    Prefs::deleteAll();
    EXPECT_EQ(Prefs::getString("setCurrentSelectLanguage"), "");
    EXPECT_TRUE(Prefs::entries().empty());

    // The quit wipe, then writes that init reads at once.
    Prefs::setInt("New Game", 1);
    EXPECT_EQ(Prefs::getInt("New Game"), 1);
}

// --- buffering and the moment values are stored ---------------------------

TEST_F(PrefsTest, AFrameWriteIsStoredOnlyAtTheFrameEnd) {
    Prefs::setInt("money", 100);
    Prefs::flushIfDirty();
    // Snapshots list entries in key order, so the expected lists here are written sorted:
    // "HowToPlay" comes before "money" because capitals sort first.
    const std::vector<PrefEntry> before{{"money", 100}};
    ASSERT_EQ(Prefs::storedSnapshot(), before);

    // During the frame: readable at once, not yet stored.
    Prefs::setInt("HowToPlay", 1);
    Prefs::setInt("money", 90);
    Prefs::setString("paid", "True");
    EXPECT_TRUE(Prefs::hasKey("HowToPlay"));
    EXPECT_EQ(Prefs::getInt("money"), 90);
    EXPECT_EQ(Prefs::storedSnapshot(), before);

    // The frame's end stores them together.
    Prefs::flushIfDirty();
    const std::vector<PrefEntry> after{{"HowToPlay", 1}, {"money", 90}, {"paid", std::string("True")}};
    EXPECT_EQ(Prefs::storedSnapshot(), after);
    EXPECT_EQ(Prefs::entries(), after);
    // Two stores in total: one for the first money value and one for the three changes of the
    // second frame, which are written together and not key by key.
    EXPECT_EQ(Prefs::storeCount(), 2u);
}

// Only a real change makes the store dirty. Setting the value a key already has, or deleting an
// absent key, must not cost a disk write in every frame, so the count stays at 1 through three
// frames and an explicit save.
TEST_F(PrefsTest, FramesWithoutChangesStoreNothing) {
    Prefs::setString("weapon_0", "False");
    Prefs::flushIfDirty();
    ASSERT_EQ(Prefs::storeCount(), 1u);
    for (int frame = 0; frame < 3; ++frame) {
        Prefs::setString("weapon_0", "False");  // rewritten every frame while unreached
        Prefs::deleteKey("absent");
        Prefs::flushIfDirty();
    }
    Prefs::save();
    EXPECT_EQ(Prefs::storeCount(), 1u);
    // A float is the same value only when its bits are: -0 after 0 is a change.
    Prefs::setFloat("f", 0.0f);
    Prefs::flushIfDirty();
    Prefs::setFloat("f", -0.0f);
    Prefs::flushIfDirty();
    // Store 1 was weapon_0, store 2 the float 0, store 3 its change to -0. An equality test with
    // == would have dropped the third.
    EXPECT_EQ(Prefs::storeCount(), 3u);
    // Index 0 is "f" because the snapshot is sorted and "f" comes before "weapon_0"; std::get
    // would throw on the string entry.
    EXPECT_EQ(bits(std::get<float>(Prefs::storedSnapshot().at(0).value)), bits(-0.0f));
}

// A delete is buffered like a write: the stored copy still has both keys until the flush.
TEST_F(PrefsTest, DeletesReachTheStoredCopyAtTheNextStore) {
    Prefs::setInt("a", 1);
    Prefs::setInt("b", 2);
    Prefs::save();
    Prefs::deleteKey("a");
    EXPECT_EQ(Prefs::storedSnapshot().size(), 2u);
    Prefs::flushIfDirty();
    EXPECT_EQ(Prefs::storedSnapshot(), (std::vector<PrefEntry>{{"b", 2}}));

    // Delete all and new writes in one frame: the stored copy holds only the new writes.
    Prefs::setInt("c", 3);
    Prefs::save();
    Prefs::deleteAll();
    Prefs::setInt("d", 4);
    // The stored copy still holds "b" and "c" here. The delete-all and the write of "d" must be
    // applied in the order they were made; with the order reversed "d" would vanish too.
    EXPECT_EQ(Prefs::storedSnapshot().size(), 2u);
    Prefs::flushIfDirty();
    EXPECT_EQ(Prefs::storedSnapshot(), (std::vector<PrefEntry>{{"d", 4}}));
}

// reloadFromStore stands in for quitting without a save: memory is replaced by the stored copy, so
// the changed level, the deleted name and the new key are all undone.
TEST_F(PrefsTest, ARelaunchKeepsWhatWasStoredAndLosesTheRest) {
    Prefs::setInt("level", 3);
    Prefs::setString("name", "ok");
    Prefs::save();
    Prefs::setInt("level", 4);
    Prefs::deleteKey("name");
    Prefs::setInt("unsaved", 1);
    Prefs::reloadFromStore();
    EXPECT_EQ(Prefs::entries(), (std::vector<PrefEntry>{{"level", 3}, {"name", std::string("ok")}}));
    // Nothing is left pending from before the relaunch.
    Prefs::flushIfDirty();
    // Still the one store made by save. Had the reload kept the old changes pending, this flush
    // would have written them and counted a second.
    EXPECT_EQ(Prefs::storeCount(), 1u);

    // A pending delete-all is dropped by a reload in the same way, so level 3 comes back.
    Prefs::deleteAll();
    Prefs::reloadFromStore();
    EXPECT_EQ(Prefs::getInt("level"), 3);
}

// Unlike deleteAll, clearAll empties the stored copy at once, without a flush. It also puts the
// store count back, from 1 to 0, and leaves nothing pending, so the flush after it does not count.
TEST_F(PrefsTest, ClearAllEmptiesMemoryAndTheStoredCopy) {
    Prefs::setInt("a", 1);
    Prefs::save();
    Prefs::setInt("b", 2);
    Prefs::clearAll();
    EXPECT_TRUE(Prefs::entries().empty());
    EXPECT_TRUE(Prefs::storedSnapshot().empty());
    Prefs::flushIfDirty();
    EXPECT_EQ(Prefs::storeCount(), 0u);
}

// --- the SQLite file ----------------------------------------------------------

TEST_F(PrefsTest, AFileKeepsValuesExactlyAcrossAReopen) {
    // Neither parent folder exists yet; openFile has to create them.
    const fs::path path = dir_ / "nested" / "folders" / "prefs.db";
    ASSERT_TRUE(Prefs::openFile(path));
    EXPECT_EQ(journalMode(path), "wal");
    for (std::size_t i = 0; i < kFloats.size(); ++i) Prefs::setFloat("f" + std::to_string(i), kFloats[i]);
    for (const auto& [key, text] : kTexts) Prefs::setString(key, text);
    Prefs::setInt("min", std::numeric_limits<int>::min());
    Prefs::setInt("max", std::numeric_limits<int>::max());
    Prefs::setInt("中文键", -1);
    // Kept for its size only: 12 floats, 8 texts and 3 ints make 23 entries. The contents are
    // checked key by key after the reopen, with floats by bits, and the size then shows that no
    // key was merged, lost or added.
    const std::vector<PrefEntry> written = Prefs::entries();
    Prefs::save();
    Prefs::close();

    // Capture starts before the reopen, so a healthy file must open without a single log line.
    LogCapture log;
    ASSERT_TRUE(Prefs::openFile(path));
    EXPECT_TRUE(log.lines().empty());
    for (const auto& [key, text] : kTexts) EXPECT_EQ(Prefs::getString(key), text) << key;
    for (std::size_t i = 0; i < kFloats.size(); ++i)
        EXPECT_EQ(bits(Prefs::getFloat("f" + std::to_string(i))), bits(kFloats[i])) << kFloats[i];
    EXPECT_EQ(Prefs::getInt("min"), std::numeric_limits<int>::min());
    EXPECT_EQ(Prefs::getInt("max"), std::numeric_limits<int>::max());
    EXPECT_EQ(Prefs::getInt("中文键"), -1);
    EXPECT_EQ(Prefs::entries().size(), written.size());
}

TEST_F(PrefsTest, AFileStoresChangesAndDeletesAtEachStore) {
    const fs::path path = file();
    ASSERT_TRUE(Prefs::openFile(path));
    Prefs::setInt("a", 1);
    Prefs::setInt("b", 2);
    // The file exists and is open, yet holds no rows until the first flush.
    EXPECT_TRUE(Prefs::storedSnapshot().empty());
    Prefs::flushIfDirty();
    EXPECT_EQ(Prefs::storedSnapshot(), (std::vector<PrefEntry>{{"a", 1}, {"b", 2}}));

    Prefs::deleteKey("a");
    Prefs::setInt("b", 3);
    Prefs::flushIfDirty();
    EXPECT_EQ(Prefs::storedSnapshot(), (std::vector<PrefEntry>{{"b", 3}}));

    // A write after the last store is lost by a relaunch; what was stored is not.
    Prefs::setInt("b", 4);
    Prefs::reloadFromStore();
    EXPECT_EQ(Prefs::getInt("b"), 3);

    // Close must store the delete-all and the new key together; if it dropped the first, "b" would
    // still be there after the reopen.
    Prefs::deleteAll();
    Prefs::setString("c", "x");
    Prefs::close();  // stores what is pending
    ASSERT_TRUE(Prefs::openFile(path));
    EXPECT_EQ(Prefs::entries(), (std::vector<PrefEntry>{{"c", std::string("x")}}));
}

// Damage of four kinds gets one answer: the file is renamed to a numbered ".corrupt-" name with
// its bytes intact, one error is logged, and an empty, working store opens at the old path.
TEST_F(PrefsTest, ABadFileIsMovedAsideAndAFreshStoreStarts) {
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> make;
    };
    // Overwrites bytes 4096 to 12287, the second and third pages at SQLite's usual 4096-byte page
    // size. The first page, with the header and the schema, stays good, so the damage only shows
    // when rows are read. 400 values of 40 bytes are 16000 bytes of text, enough to pass the size
    // check. The store is closed first so that its rows are in the main file and not in the log.
    auto damagedPage = [](const fs::path& p) {
        ASSERT_TRUE(Prefs::openFile(p));
        for (int i = 0; i < 400; ++i) Prefs::setString("key" + std::to_string(i), std::string(40, 'v'));
        Prefs::close();
        std::string bytes = readBytes(p);
        ASSERT_GT(bytes.size(), 3u * 4096u);
        for (std::size_t i = 4096; i < 3 * 4096; ++i) bytes[i] = static_cast<char>(0xA5);
        writeBytes(p, bytes);
    };
    // The "header only" string gives its length of 16 so that the NUL ending SQLite's signature is
    // kept; the file then starts like a database and has nonsense after it.
    const std::vector<Case> cases{
        {"text", [](const fs::path& p) { writeBytes(p, "money=100\n"); }},
        {"header only", [](const fs::path& p) { writeBytes(p, std::string("SQLite format 3\0", 16) +
                                                                  std::string(4000, 'x')); }},
        {"damaged page", damagedPage},
        {"truncated", [](const fs::path& p) {
             ASSERT_TRUE(Prefs::openFile(p));
             for (int i = 0; i < 400; ++i) Prefs::setString("key" + std::to_string(i), std::string(40, 'v'));
             Prefs::close();
             std::string bytes = readBytes(p);
             writeBytes(p, bytes.substr(0, bytes.size() / 2));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path path = file(std::string(c.name) + ".db");
        c.make(path);
        Prefs::useMemory();
        // Taken after the case has made its file and Prefs has let go of it, so these are the
        // exact bytes that the moved file must have.
        const std::string bytes = readBytes(path);

        LogCapture log;
        ASSERT_TRUE(Prefs::openFile(path));
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_EQ(log.lines()[0].level, LogLevel::Error);
        EXPECT_TRUE(log.containsText(path.string()));
        const fs::path aside = path.string() + ".corrupt-1";
        // Compared inside EXPECT_TRUE, so a mismatch does not print two binary files.
        EXPECT_TRUE(readBytes(aside) == bytes);
        EXPECT_TRUE(Prefs::entries().empty());

        // The fresh store works; a second bad file keeps the first one aside.
        Prefs::setInt("fresh", 1);
        Prefs::close();
        ASSERT_TRUE(Prefs::openFile(path));
        EXPECT_EQ(Prefs::getInt("fresh"), 1);
        Prefs::close();
        writeBytes(path, "junk");
        ASSERT_TRUE(Prefs::openFile(path));
        // The number goes up to the first free name; reusing ".corrupt-1" would overwrite the only
        // copy of the first damaged file, which is checked again next.
        EXPECT_EQ(readBytes(path.string() + ".corrupt-2"), "junk");
        EXPECT_TRUE(readBytes(aside) == bytes);
        Prefs::useMemory();
    }
}

// Moving aside is only for a plain damaged file. Whatever may belong to somebody else, or is not a
// regular file, gives Refused with a reason that starts from the path, and the disk stays as it
// was.
TEST_F(PrefsTest, WhatIsNotOneOfOurStoresIsRefusedAndLeftAlone) {
    struct Case {
        const char* name;
        std::function<fs::path(const fs::path& dir)> make;  // answers the path to give
        const char* why;                                   // a part of the refusal
    };
    const std::vector<Case> cases{
        {"another program's database",
         [](const fs::path& d) {
             sql(d / "scores.db", "CREATE TABLE scores (name TEXT, score INT); INSERT INTO scores VALUES ('a', 1)");
             return d / "scores.db";
         },
         "not a preferences store"},
        {"a prefs table of other columns",
         [](const fs::path& d) {
             sql(d / "cols.db", "CREATE TABLE prefs (key TEXT PRIMARY KEY, v)");
             return d / "cols.db";
         },
         "other columns"},
        {"another program's mark",
         [](const fs::path& d) {
             // This database has no tables, so the mark alone must be enough to refuse it.
             sql(d / "marked.db", "PRAGMA application_id = 7");
             return d / "marked.db";
         },
         "application id 7"},
        {"a folder with files in it",
         [](const fs::path& d) {
             fs::create_directories(d / "folder");
             writeBytes(d / "folder" / "keep.txt", "keep");
             return d / "folder";
         },
         "is a folder"},
        {"a FIFO",
         [](const fs::path& d) {
             // Opening a FIFO for reading normally blocks until a writer comes, so its type has to
             // be found out before it is opened; otherwise the run would hang here.
             EXPECT_EQ(::mkfifo((d / "fifo").c_str(), 0600), 0);
             return d / "fifo";
         },
         "is a FIFO"},
        {"a device", [](const fs::path&) { return fs::path("/dev/null"); }, "is a device"},
        {"a dangling link",
         [](const fs::path& d) {
             // The target lies in the watched folder, so an open that followed the link and
             // created the missing file would show up in the listing as gone.db.
             fs::create_symlink(d / "gone.db", d / "dangling.db");
             return d / "dangling.db";
         },
         "symbolic link to nothing"},
        {"a link to a damaged file",
         [](const fs::path& d) {
             // The same bytes are moved aside in the previous test when they are a plain file.
             // Reached through a link they are refused, because a rename would touch the link or a
             // file kept elsewhere.
             writeBytes(d / "damaged.db", "money=100\n");
             fs::create_symlink(d / "damaged.db", d / "link.db");
             return d / "link.db";
         },
         "damaged"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path dir = dir_ / c.name;
        fs::create_directories(dir);
        const fs::path path = c.make(dir);
        // Each case has a folder of its own, so the names before and after differ only by what
        // openFile did. They are sorted before comparing because directory order is unspecified.
        std::vector<fs::path> before;
        for (const auto& e : fs::directory_iterator(dir)) before.push_back(e.path());
        // symlink_status looks at the link and not its target, so a link replaced by a regular
        // file would be noticed, and a dangling one still has a type.
        const auto type = fs::symlink_status(path).type();

        LogCapture log;
        const StoreOpen opened = Prefs::openFile(path);
        EXPECT_EQ(opened.state, StoreState::Refused);
        EXPECT_NE(opened.error.find(path.string()), std::string::npos) << opened.error;
        EXPECT_NE(opened.error.find(c.why), std::string::npos) << opened.error;
        // A refusal is returned in the result and not logged, so the caller can report it without
        // the message appearing twice.
        EXPECT_TRUE(log.lines().empty()) << "the caller says it";
        std::vector<fs::path> after;
        for (const auto& e : fs::directory_iterator(dir)) after.push_back(e.path());
        std::sort(before.begin(), before.end());
        std::sort(after.begin(), after.end());
        EXPECT_EQ(after, before) << "nothing renamed, nothing added";
        EXPECT_EQ(fs::symlink_status(path).type(), type);
        EXPECT_TRUE(Prefs::entries().empty());
    }
    // The listings above show only names at the top level, so the file inside the folder is
    // checked by its content.
    EXPECT_EQ(readBytes(dir_ / "a folder with files in it" / "folder" / "keep.txt"), "keep");
}

TEST_F(PrefsTest, RowsWithoutAValidValueAreSkippedWithOneWarning) {
    const fs::path path = file();
    // Six rows, of which "money" and "name" are valid. 4294967296 is 2 to the 32, one more than an
    // unsigned 32-bit number can hold, so it is turned down for int and for float alike.
    sql(path,
        "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value) WITHOUT ROWID;"
        "INSERT INTO prefs VALUES ('bad type', 'bool', 1), ('float out of range', 'float', 4294967296),"
        "('int out of range', 'int', 4294967296), ('text as int', 'int', 'x'), ('money', 'int', 100),"
        "('name', 'string', 'ok')");
    const std::vector<PrefEntry> good{{"money", 100}, {"name", std::string("ok")}};
    std::string error;
    EXPECT_EQ(Prefs::dumpFile(path, &error),
              (std::vector<std::string>{"money\tint\t100", "name\tstring\tok"}));
    EXPECT_EQ(error, "");

    LogCapture log;
    // Bad rows are not damage: the store stays writable and is not moved aside, and the four rows
    // share one warning that names the first.
    ASSERT_EQ(Prefs::openFile(path).state, StoreState::Writable);
    EXPECT_EQ(Prefs::entries(), good);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].level, LogLevel::Warning);
    EXPECT_EQ(log.lines()[0].text, "Prefs: " + path.string() +
                                       ": 4 rows hold no valid value and are skipped (the first: key \"bad type\")");
    EXPECT_FALSE(fs::exists(path.string() + ".corrupt-1"));
    // A write replaces a skipped row; a delete-all takes the rest with it.
    Prefs::setInt("bad type", 1);
    Prefs::close();
    ASSERT_TRUE(Prefs::openFile(path));
    EXPECT_EQ(Prefs::getInt("bad type"), 1);
    Prefs::deleteAll();
    Prefs::close();
    // Three bad rows were still in the file at the previous reopen, so what that logged is cleared
    // before the last check.
    log.clear();
    ASSERT_TRUE(Prefs::openFile(path));
    // A silent open shows that delete-all also removed rows that were never loaded into memory;
    // deleting only the known keys would have left them to warn again.
    EXPECT_TRUE(log.lines().empty());
    EXPECT_TRUE(Prefs::entries().empty());
}

TEST_F(PrefsTest, NewStoresCarryTheirMark) {
    const fs::path path = file();
    ASSERT_TRUE(Prefs::openFile(path));
    Prefs::close();
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* s = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "PRAGMA application_id", -1, &s, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(s), SQLITE_ROW);
    // SQLite gives 0 for a file without a mark, so any other number shows that one was written.
    EXPECT_NE(sqlite3_column_int(s, 0), 0);
    sqlite3_finalize(s);
    sqlite3_close(db);
    // An older store without the mark is known by its table.
    const fs::path old = file("old.db");
    sql(old, "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value) WITHOUT ROWID;"
             "INSERT INTO prefs VALUES ('money', 'int', 7)");
    ASSERT_EQ(Prefs::openFile(old).state, StoreState::Writable);
    EXPECT_EQ(Prefs::getInt("money"), 7);
}

TEST_F(PrefsTest, WithoutAPlaceForTheFileValuesLiveInMemory) {
    // A regular file stands where the folder should be, so the folder cannot be created and no
    // file can be opened under it. Here openFile logs the error itself, and sets, reads and
    // flushes go on in memory.
    writeBytes(file("plain"), "not a folder");
    const fs::path path = file("plain") / "prefs.db";
    LogCapture log;
    EXPECT_FALSE(Prefs::openFile(path));
    ASSERT_EQ(log.count(LogLevel::Error), 1u);
    EXPECT_TRUE(log.containsText(path.string()));
    Prefs::setInt("k", 1);
    Prefs::flushIfDirty();
    EXPECT_EQ(Prefs::getInt("k"), 1);
    EXPECT_EQ(readBytes(file("plain")), "not a folder");
}

// --- stores the game cannot write ---------------------------------------------

// Runs `body` in a child process and answers the text it reports (or how the child ended). When
// the tests run as root the child becomes "nobody", for whom file modes hold.
std::string inChild(const std::function<std::string()>& body, bool unprivileged) {
    Prefs::useMemory();  // no connection may cross the fork
    int fds[2];
    if (::pipe(fds) != 0) return "no pipe";
    const pid_t pid = ::fork();
    if (pid < 0) return "no fork";
    if (pid == 0) {
        ::close(fds[0]);
        // The group is changed before the user, since a process that has given up root may no
        // longer change its group. Exit codes 90 and 91 keep a failed switch apart from a report
        // that could not be sent.
        if (unprivileged && ::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(90);
        // The child leaves by _exit in every path after this, so the fixture's TearDown never runs
        // there and cannot delete the folder the parent is still using.
        const std::string report = body();
        const bool sent = ::write(fds[1], report.data(), report.size()) == static_cast<ssize_t>(report.size());
        ::_exit(sent ? 0 : 91);
    }
    ::close(fds[1]);
    // The parent closed its own write end just before; with it open, read would never answer 0 and
    // the loop would not end. The pipe is drained before waitpid, so a report larger than the
    // pipe's buffer cannot leave both processes waiting for each other.
    std::string report;
    char buf[512];
    for (ssize_t n; (n = ::read(fds[0], buf, sizeof buf)) != 0;) {
        if (n > 0) report.append(buf, static_cast<std::size_t>(n));
        else if (errno != EINTR) break;
    }
    ::close(fds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    // The raw wait status is added, not the exit code: on Linux a child that left with 90 shows as
    // 90 * 256 = 23040, and one killed by a signal shows the signal's number.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) report += " [child status " + std::to_string(status) + "]";
    return report;
}

// The switch has no default, so compilers can warn when a state is added without a name; the last
// return only serves a value outside the enum.
const char* stateName(StoreState s) {
    switch (s) {
        case StoreState::Writable: return "writable";
        case StoreState::ReadOnly: return "read-only";
        case StoreState::MemoryOnly: return "memory";
        case StoreState::Refused: return "refused";
    }
    return "?";
}

// A store whose last save is only in its write-ahead log, as a crash leaves it.
void crashAfterSaving(const fs::path& path, int money) {
    // Success is an empty report: the body ends the child with _exit before inChild can send
    // anything, so any text means that opening failed or the child died. Closing the last
    // connection would copy the log into the file and remove it, which is why the child must not
    // close. The parent is left on the memory store, because inChild switches to it.
    const std::string report = inChild(
        [&] {
            if (!Prefs::openFile(path)) return std::string("not opened");
            // Enough pages that replaying the log takes a while.
            for (int i = 0; i < 2000; ++i) Prefs::setString("filler" + std::to_string(i), std::string(200, 'f'));
            Prefs::save();
            // The filler is deleted again in the second save, so only "money" and "name" remain
            // while the log has grown by both saves.
            for (int i = 0; i < 2000; ++i) Prefs::deleteKey("filler" + std::to_string(i));
            Prefs::setInt("money", money);
            Prefs::setString("name", "saved");
            Prefs::save();
            ::_exit(0);  // no close: the log keeps the save
        },
        false);
    ASSERT_EQ(report, "");
    ASSERT_TRUE(fs::exists(path.string() + "-wal"));
}

// Sorted, because the iterator gives names in no fixed order and the callers compare two listings.
std::vector<std::string> listing(const fs::path& dir) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

TEST_F(PrefsTest, AStoreThatCannotBeWrittenIsReadAndNothingIsSaved) {
    struct Case {
        const char* name;
        bool crashed;          // the last save is in the log beside the file
        fs::perms fileMode;
        fs::perms folderMode;
    };
    using P = fs::perms;
    // File modes and folder modes are varied apart, because SQLite in WAL mode creates its log and
    // index files beside the database: a writable file in a folder closed to writing is still not
    // a usable store.
    const std::vector<Case> cases{
        {"read-only file", false, P::owner_read | P::group_read | P::others_read, P::all},
        {"read-only file after a crash", true, P::owner_read | P::group_read | P::others_read, P::all},
        {"folder that cannot be written", false, P::all, P::owner_all | P::group_read | P::group_exec |
                                                             P::others_read | P::others_exec},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path dir = dir_ / c.name;
        fs::create_directories(dir);
        const fs::path path = dir / "prefs.db";
        if (c.crashed) {
            crashAfterSaving(path, 250);
        } else {
            ASSERT_TRUE(Prefs::openFile(path));
            Prefs::setInt("money", 250);
            Prefs::setString("name", "saved");
            Prefs::close();
        }
        // The log and index get the same mode as the main file where they exist. The folder's mode
        // is set last, and the bytes and listing are taken after that, as the state the child must
        // leave behind.
        for (const char* suffix : {"", "-wal", "-shm"})
            if (fs::exists(path.string() + suffix)) fs::permissions(path.string() + suffix, c.fileMode);
        fs::permissions(dir, c.folderMode);
        const std::string bytes = readBytes(path);
        const std::vector<std::string> files = listing(dir);

        const std::string report = inChild(
            [&] {
                LogCapture log;
                const StoreOpen opened = Prefs::openFile(path);
                // Read before anything is set, so 250 and "saved" come from disk; in the crashed
                // case that means from the log. The set of 1 that follows must work in memory
                // while three frames and a save store nothing.
                std::string r = fmt::format("{} money={} name={}", stateName(opened.state), Prefs::getInt("money"),
                                            Prefs::getString("name"));
                Prefs::setInt("money", 1);
                for (int frame = 0; frame < 3; ++frame) Prefs::flushIfDirty();
                Prefs::save();
                r += fmt::format(" now={}", Prefs::getInt("money"));
                Prefs::close();
                for (const auto& line : log.lines())
                    r += fmt::format(" | {}: {}", line.level == LogLevel::Warning ? "warning" : "other", line.text);
                return r;
            },
            true);
        // The folder is opened up again before the checks, so that the listing works and TearDown
        // can delete it.
        fs::permissions(dir, P::all);
        const std::string warning = "Prefs: " + path.string() + " cannot be written (";
        EXPECT_EQ(report.substr(0, report.find(" | ")), "read-only money=250 name=saved now=1");
        EXPECT_NE(report.find(" | warning: " + warning), std::string::npos) << report;
        // Log lines are joined with " | ", so a second separator would mean a second message. The
        // open, three flushes, the save and the close together may warn only once.
        EXPECT_EQ(report.find(" | ", report.find(" | ") + 1), std::string::npos) << "said once: " << report;
        EXPECT_NE(report.find("the game runs without saving"), std::string::npos) << report;
        EXPECT_TRUE(readBytes(path) == bytes);
        EXPECT_EQ(listing(dir), files) << "nothing moved aside, nothing added";
    }
}

TEST_F(PrefsTest, DumpOnlyReads) {
    const fs::path dir = dir_ / "closed";
    fs::create_directories(dir);
    const fs::path clean = dir / "clean.db";
    ASSERT_TRUE(Prefs::openFile(clean));
    Prefs::setInt("money", 5);
    Prefs::close();
    const fs::path crashed = dir / "crashed.db";
    crashAfterSaving(crashed, 9);
    using P = fs::perms;
    fs::permissions(dir, P::owner_all | P::group_read | P::group_exec | P::others_read | P::others_exec);
    const std::vector<std::string> files = listing(dir);

    // In a folder the reader cannot write, and beside a crash's log, which it reads.
    const std::string report = inChild(
        [&] {
            // Each file adds its lines, each ended by ";", and then its error in brackets. The
            // clean store gives "money\tint\t5;[]"; the crashed one gives money 9 and the name,
            // then "[]".
            std::string r;
            for (const fs::path& p : {clean, crashed}) {
                std::string error;
                for (const auto& line : Prefs::dumpFile(p, &error)) r += line + ";";
                r += "[" + error + "]";
            }
            return r;
        },
        true);
    fs::permissions(dir, P::all);
    EXPECT_EQ(report, "money\tint\t5;[]money\tint\t9;name\tstring\tsaved;[]");
    EXPECT_EQ(listing(dir), files);
    // As the owner too: no log or index file is left beside a clean store.
    std::string error;
    // The owner could create log and index files here, so an unchanged listing shows that the dump
    // removes or avoids them even where it is allowed to write.
    EXPECT_EQ(Prefs::dumpFile(clean, &error).size(), 1u);
    EXPECT_EQ(listing(dir), files);

    ASSERT_EQ(::mkfifo((dir_ / "fifo").c_str(), 0600), 0);
    // The message has to begin with the path, hence find must answer 0, and name the reason after
    // it. None of the three may block or create a file; the FIFO would hang a plain open.
    for (const auto& [path, why] : std::vector<std::pair<fs::path, std::string>>{
             {dir_ / "fifo", "is a FIFO"}, {dir, "is a folder"}, {dir_ / "none.db", "no such file"}}) {
        SCOPED_TRACE(path.string());
        EXPECT_TRUE(Prefs::dumpFile(path, &error).empty());
        EXPECT_EQ(error.find(path.string()), 0u) << error;
        EXPECT_NE(error.find(why), std::string::npos) << error;
    }
}

TEST_F(PrefsTest, AFullDiskKeepsTheLastSaveAndStoresWhenSpaceReturns) {
    const fs::path path = file();
    // The size limit holds for a whole process, so the disk is "filled" in a child and the
    // parent's own writes are not affected.
    const std::string report = inChild(
        [&] {
            std::signal(SIGXFSZ, SIG_IGN);  // a write past the limit fails instead of ending the process
            LogCapture log;
            if (!Prefs::openFile(path)) return std::string("not opened");
            Prefs::setInt("money", 1);
            Prefs::save();
            rlimit limit{};
            ::getrlimit(RLIMIT_FSIZE, &limit);
            // Only the soft limit is lowered to 64 KiB. The hard limit is kept as it was, since an
            // ordinary process may raise the soft limit again only up to the hard one.
            const rlimit full{64 * 1024, limit.rlim_max};
            ::setrlimit(RLIMIT_FSIZE, &full);
            Prefs::setInt("money", 2);
            // 512 KiB cannot fit under a 64 KiB limit, so the save fails as a whole. Money 2 must
            // then wait together with the big text; storing it alone would split one save.
            Prefs::setString("big", std::string(512 * 1024, 'x'));
            for (int frame = 0; frame < 3; ++frame) Prefs::flushIfDirty();
            // Expected here: stored=1, as failed saves are not counted; errors=1, as three failing
            // frames report once; money=2, as memory keeps the new value.
            std::string r = fmt::format("stored={} errors={} money={}", Prefs::storeCount(),
                                        log.count(LogLevel::Error), Prefs::getInt("money"));
            ::setrlimit(RLIMIT_FSIZE, &limit);
            // One flush with no new set is enough, so the failed changes must have stayed pending.
            // The count goes to 2 and a message says that saving works again.
            Prefs::flushIfDirty();
            r += fmt::format(" | stored={} works again={}", Prefs::storeCount(), log.containsText("works again"));
            Prefs::close();
            return r;
        },
        false);
    EXPECT_EQ(report, "stored=1 errors=1 money=2 | stored=2 works again=true");
    ASSERT_TRUE(Prefs::openFile(path));
    EXPECT_EQ(Prefs::getInt("money"), 2);
    EXPECT_EQ(Prefs::getString("big").size(), 512u * 1024u);
}

// --- dump -------------------------------------------------------------------

TEST_F(PrefsTest, DumpListsSortedEscapedLinesAndLeavesTheFileAlone) {
    const fs::path path = file();
    ASSERT_TRUE(Prefs::openFile(path));
    Prefs::setInt("b", -5);
    Prefs::setFloat("a", 0.2f);
    Prefs::setFloat("a2", 1e-45f);
    Prefs::setFloat("a3", 16777216.0f);
    Prefs::setString("c", "x\ty\nz\\w\r|\"中文\"");
    Prefs::setString("key\twith\ntabs", "");
    Prefs::setString("中文", "v");
    Prefs::close();
    const std::string bytes = readBytes(path);

    // Filled beforehand to show that a successful dump clears the text instead of leaving an old
    // one.
    std::string error = "stale";
    const std::vector<std::string> lines = Prefs::dumpFile(path, &error);
    EXPECT_EQ(error, "");
    // Lines come in key order, not in the order of the sets. Floats use the shortest text that
    // reads back the same, 0.2 and not 0.200000003. Tab, newline, carriage return and backslash
    // are escaped in keys and values, so an entry stays on one line with two real tabs; quotes,
    // bars and Chinese text stay as they are.
    const std::vector<std::string> expected{
        "a\tfloat\t0.2",
        "a2\tfloat\t1e-45",
        "a3\tfloat\t16777216",
        "b\tint\t-5",
        "c\tstring\tx\\ty\\nz\\\\w\\r|\"中文\"",
        "key\\twith\\ntabs\tstring\t",
        "中文\tstring\tv",
    };
    EXPECT_EQ(lines, expected);
    EXPECT_TRUE(readBytes(path) == bytes);
}

TEST_F(PrefsTest, DumpOfAMissingOrBadFileIsAnErrorThatChangesNothing) {
    std::string error;
    const fs::path missing = file("missing.db");
    EXPECT_TRUE(Prefs::dumpFile(missing, &error).empty());
    EXPECT_NE(error.find(missing.string()), std::string::npos);
    EXPECT_FALSE(fs::exists(missing));

    const fs::path bad = file("bad.db");
    writeBytes(bad, "money=100\n");
    // Cleared so that the text found below must come from this call and not from the missing file.
    error.clear();
    EXPECT_TRUE(Prefs::dumpFile(bad, &error).empty());
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(readBytes(bad), "money=100\n");
    EXPECT_FALSE(fs::exists(bad.string() + ".corrupt-1"));

    const fs::path empty = file("empty.db");
    // SQLite takes a file of zero bytes as an empty database, so this is no error: no lines, and
    // the text left by the bad file is reset.
    writeBytes(empty, "");
    EXPECT_TRUE(Prefs::dumpFile(empty, &error).empty());
    EXPECT_EQ(error, "");
}

// --- a writer killed at any moment ----------------------------------------

// What save number `gen` writes: every key belongs to its generation, some saves delete a key
// and some start with a delete-all, so a half-applied save cannot look whole.
constexpr int kIntKeys = 60;
constexpr int kTextKeys = 12;

// Sets the values in memory only; the caller saves. Each key that remains holds a value made from
// gen, so a mix of two saves shows up as a wrong value, a missing key or one too many. The "odd"
// key exists only in odd generations, which makes a lost delete visible.
void writeGeneration(int gen) {
    if (gen % 5 == 0) Prefs::deleteAll();
    for (int i = 0; i < kIntKeys; ++i) Prefs::setInt("i" + std::to_string(i), gen);
    for (int i = 0; i < kTextKeys; ++i)
        Prefs::setString("t" + std::to_string(i), std::to_string(gen) + "|中文\n" + std::string(300, 'a' + i));
    Prefs::setFloat("f", static_cast<float>(gen) + 0.25f);
    if (gen % 2 == 1)
        Prefs::setInt("odd", gen);
    else
        Prefs::deleteKey("odd");
    Prefs::setInt("gen", gen);
}

// Checks memory holds exactly one whole generation and answers it (0: nothing stored yet).
int wholeGeneration() {
    // Generations start at 1, so 0 can only mean that "gen" is absent, and then nothing else may
    // be there either.
    const int gen = Prefs::getInt("gen", 0);
    if (gen == 0) {
        EXPECT_TRUE(Prefs::entries().empty());
        return 0;
    }
    // 60 ints, 12 texts, "f" and "gen" make 74, and "odd" adds one in odd generations: 75 entries
    // for 3, 74 for 4. The count catches extra keys that the reads below would not look at.
    EXPECT_EQ(Prefs::entries().size(), static_cast<std::size_t>(kIntKeys + kTextKeys + 2 + gen % 2));
    for (int i = 0; i < kIntKeys; ++i) EXPECT_EQ(Prefs::getInt("i" + std::to_string(i), -1), gen) << i;
    for (int i = 0; i < kTextKeys; ++i)
        EXPECT_EQ(Prefs::getString("t" + std::to_string(i)),
                  std::to_string(gen) + "|中文\n" + std::string(300, 'a' + i));
    EXPECT_EQ(Prefs::getFloat("f"), static_cast<float>(gen) + 0.25f);
    EXPECT_EQ(Prefs::getInt("odd", -1), gen % 2 == 1 ? gen : -1);
    return gen;
}

// The child signals a byte before opening and before each save (its values already set in memory);
// it never returns into the test.
[[noreturn]] void writerChild(const std::string& path, int base, int saves, int signalFd) {
    // Exit codes 2 and 3 tell a broken pipe from a failed open; the parent accepts only 0 or its
    // own kill signal.
    const char step = 's';
    if (::write(signalFd, &step, 1) != 1) ::_exit(2);
    if (!Prefs::openFile(path)) ::_exit(3);
    for (int g = base + 1; g <= base + saves; ++g) {
        writeGeneration(g);
        // Sent after the values are set and before save, so the time after this byte is spent in
        // the save itself, and its arrival proves that the previous save has returned.
        if (::write(signalFd, &step, 1) != 1) ::_exit(2);
        Prefs::save();
    }
    ::_exit(0);
}

TEST_F(PrefsTest, AWriterKilledAtAnyMomentLeavesOneWholeSave) {
    const fs::path path = file();
    const std::string pathText = path.string();
    constexpr int kRounds = 200;
    constexpr int kSaves = 8;
    int base = 0;
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        // The previous round has closed its file already; this also covers the first round and
        // keeps the rule that a forked child inherits no SQLite connection.
        Prefs::useMemory();  // no connection may cross the fork
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            ::close(fds[0]);
            writerChild(pathText, base, kSaves, fds[1]);
        }
        ::close(fds[1]);

        // Kill right after the child announces step k (0: opening, j: save j), after a little work
        // that varies, so the kill lands inside the transaction or after it.
        const int k = round % (kSaves + 1);
        // The child sends 9 bytes, one for the open and eight for the saves. Round 13 has k = 13 %
        // 9 = 4, so the parent reads 5 bytes and kills during or after save 4; generation base + 3
        // or later must then be found.
        int seen = 0;
        while (seen <= k) {
            char c;
            const ssize_t n = ::read(fds[0], &c, 1);
            if (n == 1) ++seen;
            else if (n == 0 || errno != EINTR) break;
        }
        // getppid is a cheap system call used as a short delay that cannot be optimized away. Its
        // count changes with the round: round 13 makes 481 % 400 = 81 calls.
        for (int i = 0; i < (round * 37) % 400; ++i) (void)::getppid();
        ::kill(pid, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        ::close(fds[0]);
        // Both ends are valid: the kill may arrive after the child has finished its last save and
        // left with 0. Exit codes 2 and 3 fail here.
        ASSERT_TRUE((WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) ||
                    (WIFEXITED(status) && WEXITSTATUS(status) == 0))
            << "child status " << status;
        // Fewer bytes mean that the child ended before step k, and the bounds checked below would
        // then prove nothing.
        ASSERT_EQ(seen, k + 1);

        // The read-only dump sees the crashed file as the next run will.
        std::string dumpError;
        // Looked up before openFile, which creates the file. Without a file the dump reports an
        // error and gives no lines, which still matches the zero entries compared later.
        const bool created = fs::exists(path);  // not when killed while opening the first time
        const std::vector<std::string> dump = Prefs::dumpFile(pathText, &dumpError);
        if (created) {
            ASSERT_EQ(dumpError, "");
        }

        LogCapture log;
        ASSERT_TRUE(Prefs::openFile(pathText));
        ASSERT_TRUE(log.lines().empty()) << log.lines()[0].text;
        ASSERT_FALSE(fs::exists(pathText + ".corrupt-1"));
        const int gen = wholeGeneration();
        // wholeGeneration uses EXPECT, which does not stop the test, so this ends it at the first
        // torn save and leaves that round's message as the last one.
        ASSERT_FALSE(HasFailure());
        EXPECT_EQ(dump.size(), Prefs::entries().size());
        // Saves finished before step k was announced are kept.
        EXPECT_GE(gen, k == 0 ? base : base + k - 1);
        // The child writes no more than base + 8. A newer generation than announced is fine, since
        // the save may finish before the kill lands.
        EXPECT_LE(gen, base + kSaves);
        // The next child carries on from the generation found, so its saves write new values and
        // the numbers never go back.
        if (gen > 0) base = gen;
        Prefs::close();
    }
}

// --- other programs on the same store ----------------------------------------

void makeStore(const fs::path& path, int money) {
    // Close leaves the value in the main file and no connection open, so the caller may fork or
    // lock the file next.
    ASSERT_TRUE(Prefs::openFile(path));
    Prefs::setInt("money", money);
    Prefs::close();
}

TEST_F(PrefsTest, AStoreLockedForAWhileIsWaitedForNotMoved) {
    const fs::path path = file();
    makeStore(path, 42);
    // Another process holds the lock for 3 seconds, less than openFile is prepared to wait, so the
    // open must end well and not take the locked file for a damaged one.
    const pid_t holder = testing_support::holdStoreLock(path, 3.0);
    ASSERT_GT(holder, 0);
    const auto start = std::chrono::steady_clock::now();
    LogCapture log;
    const StoreOpen opened = Prefs::openFile(path);
    const double waited = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    int status = 0;
    ::waitpid(holder, &status, 0);
    EXPECT_EQ(opened.state, StoreState::Writable) << opened.error;
    // Well under the 3 seconds held, as part of that time may pass before the clock starts, yet
    // far more than an open without a lock takes.
    EXPECT_GT(waited, 1.0) << "the lock was there";
    EXPECT_EQ(Prefs::getInt("money"), 42);
    EXPECT_TRUE(log.lines().empty());
    EXPECT_FALSE(fs::exists(path.string() + ".corrupt-1"));
    Prefs::setInt("money", 43);
    Prefs::close();
    ASSERT_TRUE(Prefs::openFile(path));
    EXPECT_EQ(Prefs::getInt("money"), 43);
}

TEST_F(PrefsTest, AStoreLockedPastTheWaitIsRefusedUntouched) {
    const fs::path path = file();
    makeStore(path, 42);
    // Shortens the wait so that a 20 second hold outlasts it by far. The setting belongs to the
    // shared Prefs, so 5000 and 50 are put back below, before the next open and the tests after
    // it.
    Prefs::setBusyWait(200, 20);
    const pid_t holder = testing_support::holdStoreLock(path, 20.0);
    ASSERT_GT(holder, 0);
    const StoreOpen opened = Prefs::openFile(path);
    ::kill(holder, SIGKILL);
    ::waitpid(holder, nullptr, 0);
    Prefs::setBusyWait(5000, 50);
    // Checked only after the holder is killed and collected, so a failed expectation leaves no
    // process behind with a lock on the file.
    EXPECT_EQ(opened.state, StoreState::Refused);
    EXPECT_EQ(opened.error.find(path.string() + " is locked by another program ("), 0u) << opened.error;
    EXPECT_FALSE(fs::exists(path.string() + ".corrupt-1"));
    ASSERT_TRUE(Prefs::openFile(path));
    EXPECT_EQ(Prefs::getInt("money"), 42);
}

TEST_F(PrefsTest, TwoGamesOpeningAStoreAfterACrashBothSeeTheLastSave) {
    for (int round = 0; round < 10; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const fs::path path = file("round" + std::to_string(round) + ".db");
        // Money is 1 in the main file and 2 only in the log. A game that skipped or lost the log
        // while the other one was recovering it would report 1.
        makeStore(path, 1);
        crashAfterSaving(path, 2);
        // Both start at one signal, as two copies launched together do.
        int go[2];
        ASSERT_EQ(::pipe(go), 0);
        std::vector<std::pair<pid_t, int>> games;  // child, its report pipe
        for (int g = 0; g < 2; ++g) {
            int out[2];
            ASSERT_EQ(::pipe(out), 0);
            // No connection is inherited, because crashAfterSaving left this process on the memory
            // store.
            const pid_t pid = ::fork();
            ASSERT_GE(pid, 0);
            if (pid == 0) {
                ::close(go[1]);
                ::close(out[0]);
                char c;
                // Nothing is ever written to this pipe. The read ends with 0 when the last write
                // end is closed, which releases both children at once; each child has to close its
                // own copy first, or it would wait for itself. A read broken off by a signal is
                // tried again.
                while (::read(go[0], &c, 1) < 0 && errno == EINTR) {
                }
                const StoreOpen opened = Prefs::openFile(path);
                const std::string r = fmt::format("{} money={}", stateName(opened.state), Prefs::getInt("money"));
                Prefs::close();
                ::_exit(::write(out[1], r.data(), r.size()) == static_cast<ssize_t>(r.size()) ? 0 : 1);
            }
            ::close(out[1]);
            // The parent has just closed this child's write end, before the next fork, so the
            // second child does not inherit it and the read below ends when the first child exits.
            games.emplace_back(pid, out[0]);
        }
        ::close(go[0]);
        ::close(go[1]);  // go
        for (auto [pid, fd] : games) {
            std::string r;
            char buf[128];
            for (ssize_t n; (n = ::read(fd, buf, sizeof buf)) > 0;) r.append(buf, static_cast<std::size_t>(n));
            ::close(fd);
            int status = 0;
            ::waitpid(pid, &status, 0);
            // Both must get a writable store and the crashed save, whichever of them recovers the
            // log; being second is no reason for a refusal or an older value.
            EXPECT_EQ(r, "writable money=2");
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        }
        EXPECT_FALSE(fs::exists(path.string() + ".corrupt-1"));
    }
}

}  // namespace
