// The write-ahead log is copied into the store's file outside the frames' saves: at scene loads
// and in frames with nothing to save, and a save only when the log has grown very long. The file
// alone (without its log beside it) shows what was copied.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/Prefs.h"
#include "platform/World.h"
#include "support/ScratchDir.h"
#include "support/TestWorld.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

class PrefsCheckpoint : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(Prefs::openFile(file().string())); }
    void TearDown() override { Prefs::useMemory(); }
    fs::path file() const { return dir_ / "prefs.sqlite"; }

    // What the file holds without its log: a copy of it alone, dumped.
    std::vector<std::string> fileAlone() {
        const fs::path copy = dir_ / "alone.sqlite";
        fs::remove(copy);
        fs::copy_file(file(), copy);
        std::string error;
        auto lines = Prefs::dumpFile(copy.string(), &error);
        EXPECT_EQ(error, "");
        fs::remove(copy);
        return lines;
    }
    static bool has(const std::vector<std::string>& lines, const std::string& line) {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
    // Frames that each save one changed value.
    static void saveFrames(int n, int from = 0) {
        for (int i = from; i < from + n; ++i) {
            Prefs::setInt("coins", i);
            Prefs::flushIfDirty();
        }
    }

    testing_support::ScratchDir dir_{"prefs-checkpoint"};
};

}  // namespace

TEST_F(PrefsCheckpoint, FramesThatSaveLeaveTheLogToLaterAndAFrameWithNothingToSaveCopiesIt) {
    saveFrames(200);
    EXPECT_EQ(Prefs::getInt("coins"), 199);
    EXPECT_FALSE(has(fileAlone(), "coins\tint\t199")) << "no save copied the log";
    Prefs::flushIfDirty();  // nothing changed
    EXPECT_TRUE(has(fileAlone(), "coins\tint\t199"));
}

TEST_F(PrefsCheckpoint, AShortLogWaitsForTheNextSceneLoad) {
    testing_support::TestWorld tw;
    ASSERT_TRUE(Prefs::openFile(file().string()));
    saveFrames(3);
    Prefs::flushIfDirty();
    EXPECT_FALSE(has(fileAlone(), "coins\tint\t2")) << "a short log stays";
    tw.addScene("Next", nlohmann::json{{"objects", nlohmann::json::array()}});
    ASSERT_TRUE(tw.loadScene("Next"));
    EXPECT_TRUE(has(fileAlone(), "coins\tint\t2"));
}

TEST_F(PrefsCheckpoint, ALogOfSavesWithoutAPauseStaysBounded) {
    saveFrames(12000);
    // 4,096 pages of 4 KiB before a save copies it, and the log is reused from its start after.
    EXPECT_LT(fs::file_size(file().string() + "-wal"), 20u << 20);
    Prefs::close();
    ASSERT_TRUE(Prefs::openFile(file().string()));
    EXPECT_EQ(Prefs::getInt("coins"), 11999) << "every save is kept";
}
