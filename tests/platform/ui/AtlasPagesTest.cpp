// Atlas sprites get their pixels from PNG pages beside the atlas tables.
#include <gtest/gtest.h>

#include <filesystem>

#include <nlohmann/json.hpp>
#include <fstream>

#include <unistd.h>

#include "platform/device/Png.h"
#include "platform/ui/AtlasPages.h"
#include "support/TestWorld.h"

using namespace platform;
using namespace platform::ui;
using namespace testing_support;

namespace {

namespace fs = std::filesystem;

// Temporary content root with the atlases/pages layout, made on construction and deleted with its
// contents on destruction. The process id in the name keeps test processes running at the same
// time out of each other's files.
struct PagesFolder {
    fs::path root = fs::temp_directory_path() / ("atlas-pages-" + std::to_string(::getpid()));
    PagesFolder() { fs::create_directories(root / "atlases" / "pages"); }
    ~PagesFolder() { fs::remove_all(root); }

    void write(const std::string& name, const std::string& text) const {
        // The unnamed stream is closed at the end of the statement, so the file is complete before
        // a lookup reads it.
        std::ofstream(root / "atlases" / "pages" / name, std::ios::binary) << text;
    }
    // A 4 x 2 page: the left half red, the right half green.
    void writePage(const std::string& name) const {
        std::vector<std::uint8_t> rgb;
        // Rows run from the top, three bytes per pixel, so the buffer holds 4 x 2 x 3 = 24 bytes.
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 4; ++x) rgb.insert(rgb.end(), {std::uint8_t(x < 2 ? 255 : 0), std::uint8_t(x < 2 ? 0 : 255), 0});
        const auto png = encodePng(4, 2, rgb);
        std::ofstream(root / "atlases" / "pages" / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    }
};

}  // namespace

TEST(AtlasPages, EachSpriteHasItsRectangleOnItsPage) {
    TestWorld w;
    PagesFolder folder;
    folder.writePage("UI.png");
    // A rectangle reads page index, x, y, width, height: Green is on page 0 at x = 2, y = 0 and is
    // 2 x 2.
    folder.write("UI.json", R"({"pages": ["UI.png"], "sprites": {"Red": [0, 0, 0, 2, 2], "Green": [0, 2, 0, 2, 2]}})");
    // The folder given is the content root; the lookup itself adds the atlases/pages part.
    AtlasPages::setFolder(folder.root.string());

    const auto red = AtlasPages::find("UI", "Red");
    ASSERT_TRUE(red.has_value());
    EXPECT_EQ(red->width, 2);
    EXPECT_EQ(red->height, 2);
    ASSERT_NE(red->page, nullptr);
    EXPECT_EQ(red->page->width, 4);
    EXPECT_EQ(red->page->rgba.size(), 4u * 2u * 4u);
    EXPECT_EQ(red->page->rgba[0], 255) << "red at the top left";
    EXPECT_EQ(red->page->rgba[3], 255) << "opaque";
    const auto green = AtlasPages::find("UI", "Green");
    ASSERT_TRUE(green.has_value());
    EXPECT_EQ(green->x, 2);
    EXPECT_EQ(green->pageName, red->pageName) << "one page, one texture";
    // Green starts on the top row, so its first pixel is at byte 2 x 4 = 8 and its green channel
    // at 9.
    const std::size_t at = static_cast<std::size_t>(green->x) * 4;
    EXPECT_EQ(green->page->rgba[at + 1], 255);

    EXPECT_FALSE(AtlasPages::find("UI", "Blue").has_value()) << "a sprite without a rectangle has no pixels";
    EXPECT_FALSE(AtlasPages::find("Menu", "Red").has_value()) << "an atlas without pages has none";
}

TEST(AtlasPages, BadPagesAreAnErrorAndGiveNoPixels) {
    TestWorld w;
    PagesFolder folder;
    folder.writePage("UI.png");
    folder.write("UI.json", R"({"pages": ["UI.png"], "sprites": {"Wide": [0, 0, 0, 9, 2]}})");
    // The named page file is not written, so the failure concerns the atlas as a whole; the lookup
    // below reports it for a sprite that is not even listed.
    folder.write("Odd.json", R"({"pages": ["Missing.png"], "sprites": {}})");
    AtlasPages::setFolder(folder.root.string());
    EXPECT_FALSE(AtlasPages::find("UI", "Wide").has_value());
    const auto file = [&](const char* name) { return "Atlas pages " + (folder.root / "atlases" / "pages" / name).string(); };
    w.expectLog(LogLevel::Error, file("UI.json") + ": sprite \"Wide\" lies outside its page");
    EXPECT_FALSE(AtlasPages::find("Odd", "Any").has_value());
    w.expectLog(LogLevel::Error, file("Odd.json") + ": page Missing.png is not a readable PNG");
}

TEST(AtlasPages, DecodesPngAsRgba) {
    // The encoder takes RGB and the decoder returns RGBA, so an opaque alpha of 255 is filled in.
    const auto png = encodePng(1, 1, {10, 20, 30});
    const auto image = decodePngRgba(png);
    ASSERT_TRUE(image.has_value());
    EXPECT_EQ(image->rgba, (std::vector<std::uint8_t>{10, 20, 30, 255}));
    EXPECT_FALSE(decodePngRgba({1, 2, 3}).has_value());
}

// The shipped atlas tables and their pages agree: re-run scripts/make_atlas_pages.py after a
// table changes.
TEST(AtlasPages, ShippedTablesHaveCurrentPages) {
    const fs::path dir = fs::path(SHOOTER_CONTENT_DIR) / "atlases";
    if (!fs::is_directory(dir)) GTEST_SKIP() << "no atlases shipped";
    for (const auto& entry : fs::directory_iterator(dir)) {
        // The pages folder lies in the same directory and is skipped here, having no .json
        // extension.
        if (entry.path().extension() != ".json") continue;
        const std::string atlas = entry.path().stem().string();
        std::ifstream tableIn(entry.path());
        const auto table = nlohmann::json::parse(tableIn, nullptr, false);
        ASSERT_FALSE(table.is_discarded()) << entry.path();
        std::ifstream pagesIn(dir / "pages" / (atlas + ".json"));
        // The final false turns off exceptions: bad input, or a file that could not be opened,
        // gives a discarded value, and the assert below can then name the atlas.
        const auto pages = nlohmann::json::parse(pagesIn, nullptr, false);
        ASSERT_FALSE(pages.is_discarded()) << atlas << " has no pages: run scripts/make_atlas_pages.py";
        for (const auto& [name, size] : table["sprites"].items()) {
            if (size[0].get<int>() <= 0 || size[1].get<int>() <= 0) continue;
            ASSERT_TRUE(pages["sprites"].contains(name))
                << "sprite \"" << name << "\" of " << atlas << " has no pixels: run scripts/make_atlas_pages.py";
            // In a page rectangle, indices 3 and 4 are width and height, compared here with the
            // two numbers the table holds.
            EXPECT_EQ(pages["sprites"][name][3], size[0]) << atlas << "/" << name << ": run scripts/make_atlas_pages.py";
            EXPECT_EQ(pages["sprites"][name][4], size[1]) << atlas << "/" << name << ": run scripts/make_atlas_pages.py";
        }
        // The loop looks from table to pages; equal counts also expose sprites left on the pages
        // after they were removed from the table.
        EXPECT_EQ(pages["sprites"].size(), table["sprites"].size()) << atlas << ": run scripts/make_atlas_pages.py";
    }
}
