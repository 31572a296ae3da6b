// The start-up check of every scene is remembered per content state: any change of a content
// file brings it back.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "../../app/Cli.h"
#include "../../app/ContentCheck.h"
#include "platform/Engine.h"
#include "platform/Prefs.h"
#include "support/ScratchDir.h"

namespace fs = std::filesystem;

namespace {

// The cache folder lies beside the content folder, not in it, so storing a marker does not itself
// change the content being checked.
class ContentCheck : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(dir_ / "content" / "scenes");
        write("project.json", R"({"startScene": "A", "scenes": ["A"]})");
        write("scenes/A.json", R"({"objects": []})");
    }
    void TearDown() override {
        // The last test gives runMain a preferences file in the scratch folder. TearDown runs
        // while dir_ still exists, so Prefs is switched away from that file before the folder
        // member is destroyed.
        platform::Prefs::useMemory();
        platform::resetProcess(true);
    }

    void write(const std::string& name, const std::string& text) { std::ofstream(dir_ / "content" / name) << text; }
    // Computed afresh from the files at each call, so tests compare the value from before a change
    // with a new one.
    std::optional<std::string> marker() const {
        const std::string cache = (dir_ / "cache").string();
        return app::contentCheckMarker((dir_ / "content").string(), cache.c_str(), nullptr);
    }

    testing_support::ScratchDir dir_{"content-check"};
};

}  // namespace

TEST_F(ContentCheck, APassIsRememberedUntilAContentFileChanges) {
    const auto first = marker();
    ASSERT_TRUE(first);
    // rfind with position 0 tests for a prefix: the marker is a path under shooter/content-checked
    // in the cache folder.
    EXPECT_EQ(first->rfind((dir_ / "cache" / "shooter" / "content-checked").string(), 0), 0u) << *first;
    // Computing a marker does not record it; that takes rememberContentChecked.
    EXPECT_FALSE(app::contentCheckedBefore(first));
    app::rememberContentChecked(first);
    EXPECT_TRUE(app::contentCheckedBefore(marker()));

    write("scenes/A.json", R"({"objects": [{"name": "B"}]})");
    EXPECT_NE(marker(), first);
    EXPECT_FALSE(app::contentCheckedBefore(marker()));

    // Same size, later time: still a change.
    app::rememberContentChecked(marker());
    const auto before = marker();
    // Moves the time on from the file's own stamp, not from the clock, so the two differ by 5
    // seconds however quickly the test runs.
    fs::last_write_time(dir_ / "content" / "project.json",
                        fs::last_write_time(dir_ / "content" / "project.json") + std::chrono::seconds(5));
    EXPECT_NE(marker(), before);
    write("templates.json", "{}");  // a new file
    EXPECT_FALSE(app::contentCheckedBefore(marker()));
}

TEST_F(ContentCheck, OnlyTheLastGoodStateIsKept) {
    app::rememberContentChecked(marker());
    write("scenes/A.json", R"({"objects": [{"name": "C"}]})");
    app::rememberContentChecked(marker());
    // Two different states have been remembered by now, and the second must have replaced the
    // first: one regular file, not two.
    int markers = 0;
    for (const auto& f : fs::directory_iterator(dir_ / "cache" / "shooter" / "content-checked")) markers += f.is_regular_file();
    EXPECT_EQ(markers, 1);
}

TEST_F(ContentCheck, WithoutACacheFolderNothingIsRemembered) {
    EXPECT_FALSE(app::contentCheckMarker((dir_ / "content").string(), nullptr, nullptr));
    // Relative folders are refused just like missing ones, so the marker cannot depend on the
    // working directory.
    EXPECT_FALSE(app::contentCheckMarker((dir_ / "content").string(), "relative", "also-relative"));
    EXPECT_FALSE(app::contentCheckedBefore(std::nullopt));
}

TEST_F(ContentCheck, ABadSceneAfterAGoodRunStillStopsTheGame) {
    write("project.json", R"({"startScene": "A", "scenes": ["A", "B"]})");
    write("scenes/B.json", R"({"objects": [{"name": "Fine"}]})");
    // The same folder that marker() uses. runMain reads it from the environment, so both arrive at
    // the same marker.
    const std::string cache = (dir_ / "cache").string();
    ::setenv("XDG_CACHE_HOME", cache.c_str(), 1);
    const std::vector<std::string> args = {"--content", (dir_ / "content").string(), "--frames", "1", "--prefs",
                                           (dir_ / "p.sqlite").string()};
    std::ostringstream out, err;
    EXPECT_EQ(app::runMain(args, out, err), 0) << err.str();
    EXPECT_TRUE(app::contentCheckedBefore(marker()));
    EXPECT_EQ(app::runMain(args, out, err), 0) << "remembered" << err.str();
    // Scene B is not the start scene and the run lasts one frame, so a failure here shows that the
    // check covers listed scenes that are not entered, and that the changed file cancels the
    // remembered pass.
    write("scenes/B.json", R"({"objects": [{"name": "Broken", "components": [{"type": "NoSuchType"}]}]})");
    // A fresh stream, so the search below sees this run's errors alone.
    std::ostringstream err2;
    EXPECT_EQ(app::runMain(args, out, err2), 2);
    EXPECT_NE(err2.str().find("NoSuchType"), std::string::npos) << err2.str();
    ::unsetenv("XDG_CACHE_HOME");
}
