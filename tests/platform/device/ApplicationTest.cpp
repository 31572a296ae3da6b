// Application services: quit, web links, screenshots, the local clock and files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/World.h"
#include "platform/device/Application.h"
#include "platform/device/FileSystem.h"
#include "platform/device/LocalClock.h"
#include "platform/device/Png.h"
#include "platform/device/Screen.h"
#include "platform/device/ScreenCapture.h"
#include "support/RenderFixtures.h"
#include "support/TestWorld.h"

using namespace platform;
using namespace testing_support;

namespace {

// A folder of its own under the test temp dir, removed afterwards.
struct TempFolder {
    std::filesystem::path path;
    // The folder is wiped before it is created, so a file left by an aborted run can't satisfy an
    // existence check. These overloads throw, so a folder that can't be prepared stops the test
    // here.
    explicit TempFolder(const std::string& name) : path(std::filesystem::path(::testing::TempDir()) / name) {
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
    }
    ~TempFolder() {
        // A destructor is noexcept by default, so an exception from remove_all would end the whole
        // test process. The error_code overload turns a failed cleanup into a value that is
        // ignored.
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    std::string file(const std::string& name) const { return (path / name).string(); }
};

// Reads through the standard stream rather than FileSystem, so the checks don't depend on the code
// under test. A file that can't be opened gives an empty vector, because the iterator of a failed
// stream equals the end iterator at once.
std::vector<std::uint8_t> readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Captures the screen from an end-of-frame sequence, as the game's screenshot script does.
class EndOfFrameGrabber : public Behaviour {
    PLATFORM_COMPONENT(EndOfFrameGrabber, Behaviour)
public:
    // Overwritten by each attempt, so a failed capture empties it instead of leaving the previous
    // image.
    std::optional<Image> grabbed;
    bool grabInUpdate = false;
    void Update() override {
        if (grabInUpdate) grabbed = ScreenCapture::captureScreen();
    }
    Sequence grab() {
        // Suspends until the frame has been drawn. The same call made from Update runs too early
        // and is refused.
        co_await end_of_frame();
        grabbed = ScreenCapture::captureScreen();
    }
};

}  // namespace

TEST(Application, QuitEndsTheWorldAtTheEndOfTheFrame) {
    TestWorld w;
    w.step();
    Application::quit();
    // The request alone changes nothing: the world reports the quit only once the next step has
    // finished its frame.
    EXPECT_FALSE(w.world().hasQuit());
    w.step();
    EXPECT_TRUE(w.world().hasQuit());
}

TEST(Application, OpenURLAcceptsOnlyWebAndStoreLinks) {
    TestWorld w;
    struct Case {
        std::string address;
        bool opened;
    };
    const Case cases[] = {
        {"http://", false},
        {"", false},
        {"file:///etc", false},
        {"market://details?id=x", true},
        {"http://example.org/\nrm -rf /", false},
        {"https://example.org/a b", false},
        {"http://example.org/\x7f", false},
        {"javascript:alert(1)", false},
        {"HTTP://example.org", false},
        {"https://example.org/?q=1&r=2", true},
        {"market://developer?id=Studio", true},
    };
    // Gathers the accepted addresses in table order, so the comparison below fails if a refused
    // one is recorded or the order changes.
    std::vector<std::string> expected;
    for (const auto& c : cases) {
        EXPECT_EQ(Application::openURL(c.address), c.opened) << c.address;
        if (c.opened) expected.push_back(c.address);
    }
    EXPECT_EQ(Application::openedURLs(), expected);
    EXPECT_TRUE(w.log().contains(LogLevel::Info, "Open URL: market://details?id=x")) << "headless, it is logged";
    // The line feed in the refused address is logged as "?", which keeps the message on one line.
    EXPECT_TRUE(w.log().contains(LogLevel::Warning, "Open URL refused: \"http://example.org/?rm -rf /\""))
        << "control characters never reach the log";

    // An installed opener gets the address as it is; its failure is reported.
    std::vector<std::string> handed;
    bool ok = true;
    // The lambda captures by reference, so setting ok to false later changes the opener's answer
    // without installing it again.
    Application::hostSetURLOpener([&](const std::string& a) {
        handed.push_back(a);
        return ok;
    });
    EXPECT_TRUE(Application::openURL("http://host"));
    ok = false;
    // The address passes the checks and reaches the opener, which is why it appears in handed. The
    // false comes from the opener's own result.
    EXPECT_FALSE(Application::openURL("http://down"));
    EXPECT_EQ(handed, (std::vector<std::string>{"http://host", "http://down"}));
    EXPECT_TRUE(w.log().contains(LogLevel::Warning, "Open URL failed: http://down"));
}

TEST(Application, FoldersPlatformAndEditorFlag) {
    TestWorld w;
    // A path is available before the host has set one.
    EXPECT_FALSE(Application::persistentDataPath().empty());
    Application::hostSetPersistentDataPath("/data/user");
    Application::hostSetDataPath("/app/data");
    EXPECT_EQ(Application::persistentDataPath(), "/data/user");
    EXPECT_EQ(Application::dataPath(), "/app/data");
    EXPECT_EQ(Application::platform(), PlatformKind::Other) << "the desktop build";
    Application::hostSetPlatform(PlatformKind::Android);
    EXPECT_EQ(Application::platform(), PlatformKind::Android);
    EXPECT_FALSE(Application::isEditor());
}

TEST(LocalClock, FormatsTheTimeForFileNames) {
    TestWorld w;
    struct Case {
        LocalTime t;
        std::string text;
    };
    // The last field is divided by 100000 and cut off, not rounded: 42050000 gives 420, written
    // "0420", and 99999 gives "0000". Rounding 999999999 would give 10000, a fifth digit that
    // breaks the fixed width. The year is padded to four digits, as 987 shows.
    const Case cases[] = {
        {{2024, 3, 5, 14, 7, 9, 42050000}, "2024-03-05 14-07-09-0420"},
        {{2024, 12, 31, 23, 59, 59, 999999999}, "2024-12-31 23-59-59-9999"},
        {{987, 1, 1, 0, 0, 0, 0}, "0987-01-01 00-00-00-0000"},
        {{2025, 6, 30, 9, 5, 1, 99999}, "2025-06-30 09-05-01-0000"},
    };
    for (const auto& c : cases) EXPECT_EQ(LocalClock::format(c.t), c.text);
    // With the clock pinned, now() returns exactly this value, so the file name below can be
    // compared as a whole.
    LocalClock::hostSet(cases[0].t);
    EXPECT_EQ(LocalClock::now(), cases[0].t);
    EXPECT_EQ("screencapture_" + LocalClock::nowText() + ".png", "screencapture_2024-03-05 14-07-09-0420.png");
}

TEST(FileSystem, InMemoryStore) {
    TestWorld w;
    FileSystem::useMemory();
    EXPECT_TRUE(FileSystem::directoryExists("/"));
    // Writing does not create parent folders, and "/data" does not exist yet.
    EXPECT_FALSE(FileSystem::writeAllBytes("/data/a.bin", {1, 2})) << "the folder must exist";
    // Creates the missing parents as well, and the trailing slash makes no difference:
    // "/data/game" exists afterwards.
    EXPECT_TRUE(FileSystem::createDirectory("/data/game/shots/"));
    EXPECT_TRUE(FileSystem::directoryExists("/data/game"));
    EXPECT_TRUE(FileSystem::createDirectory("/data/game")) << "an existing folder is fine";
    // Paths are normalised before lookup, so the doubled slash here names the same file as the
    // single one in the next check.
    EXPECT_TRUE(FileSystem::writeAllBytes("/data/game//a.bin", {1, 2, 3}));
    EXPECT_TRUE(FileSystem::fileExists("/data/game/a.bin"));
    EXPECT_TRUE(FileSystem::writeAllBytes("/data/game/a.bin", {9}));
    // The ".." step resolves to the same file. One byte comes back, not three, so the second write
    // replaced the content rather than overwriting its start.
    EXPECT_EQ(FileSystem::readAllBytes("/data/game/shots/../a.bin"), (std::vector<std::uint8_t>{9})) << "truncated";
    EXPECT_FALSE(FileSystem::writeAllBytes("/data/game", {1})) << "a folder is not a file";
    EXPECT_FALSE(FileSystem::createDirectory("/data/game/a.bin/x")) << "a file is not a folder";
    EXPECT_TRUE(FileSystem::deleteFile("/data/game/a.bin"));
    EXPECT_FALSE(FileSystem::deleteFile("/data/game/a.bin"));
    EXPECT_FALSE(FileSystem::fileExists(""));
    // A missing file gives nullopt, not an empty vector.
    EXPECT_EQ(FileSystem::readAllBytes("/nope"), std::nullopt);
}

TEST(FileSystem, Disk) {
    TestWorld w;
    TempFolder dir("fs_disk");
    // Stops the test if the in-memory store is active, since the files would then never reach the
    // folder that readFile looks in.
    ASSERT_FALSE(FileSystem::usingMemory());
    const std::string nested = dir.file("a/b");
    EXPECT_TRUE(FileSystem::createDirectory(nested));
    EXPECT_TRUE(FileSystem::directoryExists(nested));
    EXPECT_FALSE(FileSystem::writeAllBytes(dir.file("missing/x.bin"), {1}));
    EXPECT_TRUE(FileSystem::writeAllBytes(nested + "/x.bin", {4, 5}));
    EXPECT_EQ(readFile(nested + "/x.bin"), (std::vector<std::uint8_t>{4, 5}));
    EXPECT_FALSE(FileSystem::deleteFile(nested)) << "a folder is not deleted as a file";
    EXPECT_TRUE(FileSystem::deleteFile(nested + "/x.bin"));
    EXPECT_FALSE(FileSystem::fileExists(nested + "/x.bin"));
}

TEST(Png, EncodesAndDecodesExactly) {
    // Three bytes per pixel, row after row: 3 × 2 × 3 = 18 values.
    const std::vector<std::uint8_t> rgb{255, 0, 0, 0, 255, 0, 0, 0, 255, 10, 20, 30, 40, 50, 60, 70, 80, 90};
    const auto png = encodePng(3, 2, rgb);
    // A PNG starts with an 8-byte signature whose second byte is 'P'. The assertion also guards
    // the index below against an empty result.
    ASSERT_GT(png.size(), 8u);
    EXPECT_EQ(png[1], 'P');
    const auto back = decodePng(png);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->width, 3);
    EXPECT_EQ(back->height, 2);
    EXPECT_EQ(back->rgb, rgb);

    EXPECT_TRUE(encodePng(3, 2, {1, 2, 3}).empty()) << "the buffer must match the size";
    // The empty buffer does match 0 × 2 × 3 = 0 bytes, so it is the zero width itself that is
    // refused.
    EXPECT_TRUE(encodePng(0, 2, {}).empty());
    EXPECT_EQ(decodePng({1, 2, 3, 4}), std::nullopt);
    EXPECT_EQ(decodePng({}), std::nullopt);
}

TEST(Screenshot, WrittenAtTheEndOfTheFrameAsAReadablePng) {
    TestWorld w;
    TempFolder dir("screenshot");
    Screen::hostSetSize(80, 48);
    Camera& cam = makeCamera(w, "Main");
    cam.backgroundColor = Color(1.0f, 0.5f, 0.0f, 1.0f);
    w.step();

    const std::string path = dir.file("screencapture_2024-03-05 14-07-09-0420.png");
    // Only queues the capture. The file must be absent until the next step has drawn its frame and
    // written it.
    Application::captureScreenshot(path);
    EXPECT_FALSE(std::filesystem::exists(path));
    w.step();
    ASSERT_TRUE(std::filesystem::exists(path));
    const auto image = decodePng(readFile(path));
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, 80);
    EXPECT_EQ(image->height, 48);
    ASSERT_EQ(image->rgb.size(), 80u * 48u * 3u);
    // The first pixel shows the camera's background. Its green of 0.5 becomes 127.5 on the 0 to
    // 255 scale and is rounded up to 128.
    EXPECT_EQ(image->rgb[0], 255);
    EXPECT_EQ(image->rgb[1], 128);
    EXPECT_EQ(image->rgb[2], 0);

    // A write that fails is reported and leaves nothing behind.
    const std::string bad = dir.file("no/such/folder/shot.png");
    Application::captureScreenshot(bad);
    w.step();
    EXPECT_FALSE(std::filesystem::exists(bad));
    EXPECT_TRUE(w.log().contains(LogLevel::Warning, "Screenshot not written: " + bad));
}

TEST(Screenshot, CaptureOnlyAtTheEndOfAFrameAndFromAChosenBuffer) {
    TestWorld w;
    Image chosen{2, 1, {1, 2, 3, 4, 5, 6}};
    // The installed source replaces the drawn frame, so the test can compare against known pixels.
    ScreenCapture::hostSetSource([&] { return chosen; });
    auto& grabber = w.make("Cap").addComponent<EndOfFrameGrabber>();
    // Update runs before the frame is drawn, so the capture is refused even though the source
    // could deliver an image.
    grabber.grabInUpdate = true;
    w.step(2);
    EXPECT_FALSE(grabber.grabbed) << "before the frame is drawn there is nothing to read";
    EXPECT_TRUE(w.log().containsText("only possible at the end of a frame"));

    // Switched off so that the image checked below can only come from the sequence.
    grabber.grabInUpdate = false;
    grabber.startSequence(grabber.grab());
    w.step();
    ASSERT_TRUE(grabber.grabbed);
    EXPECT_EQ(grabber.grabbed->rgb, chosen.rgb);

    // A source that cannot read is a failure, as is an empty screen.
    ScreenCapture::hostSetSource([] { return std::optional<Image>{}; });
    grabber.startSequence(grabber.grab());
    // grabbed still holds the earlier image at this point, so finding it empty shows that the
    // failed capture was assigned.
    w.step();
    EXPECT_FALSE(grabber.grabbed);
    EXPECT_TRUE(w.log().containsText("Screen capture failed"));
}
