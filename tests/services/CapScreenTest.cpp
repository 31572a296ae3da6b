// Screenshots on the C key: one capture at a time, named by the local time, failures logged.
#include <gtest/gtest.h>

#include "platform/GameObject.h"
#include "platform/device/Application.h"
#include "platform/device/FileSystem.h"
#include "platform/device/LocalClock.h"
#include "platform/device/Png.h"
#include "platform/device/ScreenCapture.h"
#include "platform/input/Input.h"
#include "services/CapScreen.h"
#include "support/TestWorld.h"

using namespace platform;
using game::CapScreen;
using testing_support::TestWorld;

namespace {

// Two pixels of three bytes each, all six different, so a swapped pixel or colour channel would
// show in the comparison.
const Image kFrame{2, 1, {10, 20, 30, 40, 50, 60}};
// The name follows the clock set in Capturing. Its last group is the first four decimals of the
// second: 67800000 ns is 0.0678 s, hence 0678, with the leading zero kept.
const std::string kPath = "/data/screencapture_2024-01-02 03-04-05-0678.png";

struct Capturing {
    TestWorld w;
    CapScreen* cap = nullptr;

    Capturing() {
        // Memory storage is selected before the directory is created, so /data exists there and
        // not on the real disk.
        FileSystem::useMemory();
        FileSystem::createDirectory("/data");
        Application::hostSetPersistentDataPath("/data");
        LocalClock::hostSet({2024, 1, 2, 3, 4, 5, 67800000});
        ScreenCapture::hostSetSource([] { return kFrame; });
        w.frameLength = 0.1;
        cap = &w.make("CapScreen").addComponent<CapScreen>();
        w.step(3);  // past the first 0.2 s
    }
    // C goes down before a frame and up before the next.
    void press() {
        // The release gets a frame of its own, so the next call is a new press and not a key still
        // held. The tests look at the file and the log straight after this returns, so a capture
        // has to finish within these two frames.
        InputFeed::keyDown(KeyCode::C);
        w.step();
        InputFeed::keyUp(KeyCode::C);
        w.step();
    }
};

}  // namespace

TEST(CapScreenTest, APressWritesTheFrameAsAPngNamedByTheLocalTime) {
    Capturing c;
    c.press();
    ASSERT_TRUE(FileSystem::fileExists(kPath));
    const auto bytes = FileSystem::readAllBytes(kPath);
    ASSERT_TRUE(bytes);
    // Pixels are compared after decoding, which leaves the encoder free to choose its compression.
    const auto image = decodePng(*bytes);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->rgb, kFrame.rgb);
    c.w.expectLog(LogLevel::Info, "picPath:" + kPath);
    c.w.expectLog(LogLevel::Info, "imagebytes:" + std::to_string(bytes->size()));
    EXPECT_FALSE(c.cap->isCapturing);

    // The clock stands still, so the second capture gets the same name. The three bytes put there
    // first make sure that equality with the first PNG comes from a new write and not from the old
    // file.
    FileSystem::writeAllBytes(kPath, {1, 2, 3});
    c.w.step(2);
    c.press();
    EXPECT_EQ(FileSystem::readAllBytes(kPath), bytes) << "an existing file of that name is replaced";
}

TEST(CapScreenTest, TwoPressesATenthApartGiveOneCapture) {
    Capturing c;
    c.w.frameLength = 0.05;
    auto captures = [&] {
        int n = 0;
        // rfind with position 0 can match only at the start of the line, so this counts the lines
        // that begin with the prefix, one per capture.
        for (const auto& line : c.w.log().lines()) n += line.text.rfind("picPath:", 0) == 0;
        return n;
    };
    // Frames 0.05 s apart: C goes down at 0, 0.1 and 0.25 s, and up in the frames between.
    const char* keys[] = {"down", "up", "down", "up", "", "down", "up"};
    for (int frame = 0; frame < 7; ++frame) {
        if (keys[frame] == std::string("down")) InputFeed::keyDown(KeyCode::C);
        if (keys[frame] == std::string("up")) InputFeed::keyUp(KeyCode::C);
        c.w.step();
        // Frame 4 is two frames after the refused press and one before the next accepted one, so a
        // capture that merely came late would be counted here too.
        if (frame == 4) {
            EXPECT_EQ(captures(), 1) << "the press 0.1 s after the first is refused";
        }
    }
    EXPECT_EQ(captures(), 2) << "one 0.25 s after the first is taken";
    c.w.log().clear();
}

TEST(CapScreenTest, AFailedWriteIsLoggedAndTheNextPressCapturesAgain) {
    Capturing c;
    // /missing is never created in the memory file system, so the write fails although the frame
    // itself was read.
    Application::hostSetPersistentDataPath("/missing");
    c.press();
    const std::string path = "/missing/screencapture_2024-01-02 03-04-05-0678.png";
    c.w.expectLog(LogLevel::Warning, "CapScreen: cannot write " + path);
    EXPECT_FALSE(c.cap->isCapturing);

    ScreenCapture::hostSetSource([] { return std::optional<Image>{}; });
    // With frames of 0.1 s, the release frame and these two put the next press 0.4 s after the
    // last, well clear of the interval in which a press is refused. What is tested is then only
    // whether the failure left isCapturing set.
    c.w.step(2);
    c.press();
    c.w.expectLog(LogLevel::Warning, "CapScreen: the screen could not be read; no screenshot is written");
    EXPECT_FALSE(c.cap->isCapturing);

    ScreenCapture::hostSetSource([] { return kFrame; });
    Application::hostSetPersistentDataPath("/data");
    c.w.step(2);
    c.press();
    EXPECT_TRUE(FileSystem::fileExists(kPath));
    c.w.log().clear();
}
