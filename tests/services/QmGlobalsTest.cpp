// Platform helpers: screen shapes, preference defaults, Base64, store links, the local data folder.
#include <gtest/gtest.h>

#include <fstream>
#include <locale>

#include "platform/Prefs.h"
#include "platform/device/Application.h"
#include "platform/device/FileSystem.h"
#include "platform/device/Screen.h"
#include "services/EncryptVal.h"
#include "services/QmGlobals.h"
#include "support/TestWorld.h"

using namespace platform;
using game::EncryptVal;
using game::QmGlobals;
using testing_support::TestWorld;

namespace {

// A list of pairs that start with a string becomes a JSON object, so this yields settings with the
// single key links. The assignment replaces the whole settings entry of the default project, not
// just its links.
nlohmann::json projectWithLinks(nlohmann::json links) {
    nlohmann::json p = TestWorld::defaultProject();
    p["settings"] = {{"links", std::move(links)}};
    return p;
}

// A comma as the decimal point, for the C++ global locale.
struct CommaDecimal : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
};

}  // namespace

TEST(QmGlobalsTest, ScreenShapes) {
    TestWorld w;
    struct Case {
        int width, height;
        bool iPad, iPhone8;
    };
    // The shape is judged by height / width. 749 / 1000 = 0.749 lies above the iPad bound of
    // 0.748634 and 0.748 below it; 1125 / 2436 = 0.4618 lies under the iPhone bound of 0.462823
    // and 0.463 over it. A zero width must match neither shape, though 1080 / 0 in floating point
    // is infinite and would pass a plain lower bound.
    const Case cases[] = {
        {2048, 1536, true, false},   // 0.75
        {1920, 1080, false, false},  // 0.5625
        {2436, 1125, false, true},   // 0.4618
        {1000, 748, false, false},   // just below 0.748634
        {1000, 749, true, false},
        {1000, 463, false, false},   // 0.463: not below 0.462823
        {0, 1080, false, false},
        {0, 0, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        Screen::hostSetSize(c.width, c.height);
        EXPECT_EQ(QmGlobals::isIPad(), c.iPad);
        EXPECT_EQ(QmGlobals::isiPhone8(), c.iPhone8);
    }
}

TEST(QmGlobalsTest, InitLineWritesOnlyMissingKeysAndReadsNumbersInEveryLocale) {
    TestWorld w;
    // The locale takes ownership of the facet, so it needs no delete. global() returns the
    // previous locale, which is put back after the calls so that the comma does not leak into
    // other tests.
    const std::locale saved = std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));
    Prefs::setString("existing", "kept");
    // The last argument picks the stored type: 0 is int, 1 is float, 2 is string. This key already
    // holds a string, and it stays untouched although an int is asked for, so presence counts and
    // not type.
    QmGlobals::InitLine("existing", "12", 0);
    QmGlobals::InitLine("int", "12", 0);
    QmGlobals::InitLine("negative", "-3", 0);
    QmGlobals::InitLine("float", "0.5", 1);
    QmGlobals::InitLine("text", "x", 2);
    QmGlobals::InitLine("unknownType", "x", 7);
    QmGlobals::InitLine("badInt", "abc", 0);
    // The comma form must be refused even while the global locale uses a comma, and "0.5" above
    // must be accepted. Parsing that followed the locale would get both wrong. The fallback is an
    // int 0, even though a float was asked for.
    QmGlobals::InitLine("badFloat", "0,5", 1);
    std::locale::global(saved);

    EXPECT_EQ(Prefs::getString("existing"), "kept");
    struct Case {
        const char* key;
        PrefType type;
        PrefValue value;
    };
    const Case cases[] = {
        {"int", PrefType::Int, 12},          {"negative", PrefType::Int, -3},   {"float", PrefType::Float, 0.5f},
        {"text", PrefType::String, "x"},     {"unknownType", PrefType::Int, 0}, {"badInt", PrefType::Int, 0},
        {"badFloat", PrefType::Int, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        ASSERT_EQ(Prefs::typeOf(c.key), c.type);
        // The fallbacks of -99 differ from every expected number, so a value that could not be
        // read does not pass for a stored 0.
        const PrefValue stored = c.type == PrefType::Int     ? PrefValue(Prefs::getInt(c.key, -99))
                                 : c.type == PrefType::Float ? PrefValue(Prefs::getFloat(c.key, -99.0f))
                                                             : PrefValue(Prefs::getString(c.key));
        EXPECT_EQ(stored, c.value);
    }
    w.expectLog(LogLevel::Warning, "InitLine: \"abc\" is not a number; badInt = 0");
    w.expectLog(LogLevel::Warning, "InitLine: \"0,5\" is not a number; badFloat = 0");
}

TEST(QmGlobalsTest, Base64RoundTripsUtf8AndRefusesInvalidText) {
    TestWorld w;
    // Lengths 1, 2 and 3 cover the padding cases: two signs, one sign and none. The last text has
    // characters of two and three bytes in UTF-8, so the conversion has to work on bytes, not
    // characters.
    for (const std::string text : {"", "a", "ab", "abc", "demo-unit-banner-0001", "Zoë 東京 ✓"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(QmGlobals::Base64ToString(QmGlobals::StringToBase64(text)), text);
    }
    // Four bytes split into a full group of three, YWJj, and one left over, which takes ZA and two
    // padding signs.
    EXPECT_EQ(QmGlobals::StringToBase64("abcd"), "YWJjZA==");
    EXPECT_EQ(QmGlobals::Base64ToString("YWJj\nZA=="), "abcd") << "line breaks are skipped";
    // Valid Base64 with invalid UTF-8 inside is not refused: the byte is replaced and no warning
    // is logged, as the final check on the log confirms.
    EXPECT_EQ(QmGlobals::Base64ToString("/w=="), "\xEF\xBF\xBD") << "a byte that is not UTF-8 reads as U+FFFD";
    // In order: one padding sign short, padding in the middle, a character outside the alphabet, a
    // lone character, and one padding sign too many. Each gives an empty result and exactly one
    // warning that does not quote the input.
    for (const char* bad : {"YWJjZA=", "YW=jZA==", "YWJj*A==", "Y", "YWJjZA==="}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(QmGlobals::Base64ToString(bad), "");
        w.expectLog(LogLevel::Warning, "Base64ToString: the text is not valid Base64");
    }
    EXPECT_EQ(w.log().lines().size(), 0u) << "nothing else is logged, the text least of all";
}

TEST(QmGlobalsTest, EncryptValDecodesOnFirstReadOnly) {
    TestWorld w;
    EncryptVal id(QmGlobals::StringToBase64("unit-1"));
    EXPECT_EQ(id.mRawVal, "");
    EXPECT_EQ(id.RawValue(), "unit-1");
    // The first RawValue() call stored its result in mRawVal. Changing mEncryptVal after that has
    // no effect, so it must be set before the first read.
    id.mEncryptVal = QmGlobals::StringToBase64("unit-2");
    EXPECT_EQ(id.RawValue(), "unit-1") << "read twice, decoded once";

    // A raw value passed in wins and the first argument is not decoded. Its seven characters are
    // not valid Base64, so decoding it would not give "raw".
    EncryptVal given("ignored", "raw");
    EXPECT_EQ(given.RawValue(), "raw");
    EncryptVal none;
    EXPECT_EQ(none.RawValue(), "");
}

// The ad server is the one link stored as Base64, and AD_SERVER() returns it decoded. APP_URL() is
// the page prefix with the bundle id appended.
TEST(QmGlobalsTest, StoreLinksAndTheAdServerComeFromSettings) {
    TestWorld w(projectWithLinks({{"bundleId", "org.example.game"},
                                  {"developerId", "ExampleStudio"},
                                  {"appPagePrefix", "https://store.example.org/app?id="},
                                  {"adServer", QmGlobals::StringToBase64("https://ads.example.org/conf")}}));
    QmGlobals::MoreGame();
    QmGlobals::RateGame();
    // The whole list is compared, so the order of the two calls counts and no other address may
    // have been opened.
    EXPECT_EQ(Application::openedURLs(), (std::vector<std::string>{"market://developer?id=ExampleStudio",
                                                                   "market://details?id=org.example.game"}));
    EXPECT_EQ(QmGlobals::APP_URL(), "https://store.example.org/app?id=org.example.game");
    EXPECT_EQ(QmGlobals::AD_SERVER(), "https://ads.example.org/conf");
    EXPECT_EQ(QmGlobals::__AD_SERVER, "https://ads.example.org/conf") << "cached";
    EXPECT_EQ(QmGlobals::GameTitle(), "Tolvane");
    EXPECT_EQ(QmGlobals::version, "1.0");
    w.log().clear();
}

TEST(QmGlobalsTest, ShippedProjectHoldsTheStoreLinks) {
    // A missing or malformed project.json makes parse throw, which fails the test before any check
    // runs. The checks ask only that the values are present, so the shipped links can change
    // without touching this test.
    TestWorld w(nlohmann::json::parse(std::ifstream(std::string(SHOOTER_CONTENT_DIR) + "/project.json")));
    EXPECT_FALSE(QmGlobals::BundleId().empty());
    EXPECT_FALSE(QmGlobals::DeveloperId().empty());
    EXPECT_FALSE(QmGlobals::AD_SERVER().empty());
    QmGlobals::MoreGame();
    QmGlobals::RateGame();
    EXPECT_EQ(Application::openedURLs().size(), 2u) << "both links are accepted addresses";
    w.log().clear();
}

TEST(QmGlobalsTest, LocalDataFolderByPlatform) {
    TestWorld w;
    FileSystem::useMemory();
    Application::hostSetPersistentDataPath("/persistent");
    Application::hostSetDataPath("/app/data");
    struct Case {
        PlatformKind kind;
        std::string path;
        std::string folder;
    };
    // The returned path keeps its trailing slash and, for Other, its unresolved "..". The folder
    // is where it leads: two levels up from /app/data is the root, hence /Quenfrith.data.
    const Case cases[] = {
        {PlatformKind::Android, "/persistent/Quenfrith.data/", "/persistent/Quenfrith.data"},
        {PlatformKind::IOS, "/persistent/Quenfrith.data/", "/persistent/Quenfrith.data"},
        {PlatformKind::Sandboxed, "/persistent/Documents/", "/persistent/Documents"},
        {PlatformKind::Other, "/app/data/../../Quenfrith.data/", "/Quenfrith.data"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        // The platform changes within one world, so GetLocalDataPath has to work out the path on
        // each call; a cached first answer would fail the later rows.
        Application::hostSetPlatform(c.kind);
        EXPECT_EQ(QmGlobals::GetLocalDataPath(), c.path);
        EXPECT_TRUE(FileSystem::directoryExists(c.folder));
    }
}
