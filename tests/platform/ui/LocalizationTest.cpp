/*
 * Follows text from CSV to label: the parser, tables loaded per language code, the current
 * language, and the component that writes a key's text into a label. Tables and language are
 * reached through static calls, yet lookups translate only while a Localization component is in
 * the scene, so the cases add one before they expect translated text. A label takes its text when
 * its object is activated, and again on a language change while it is active. The last case checks
 * the shipped tables.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/Prefs.h"
#include "platform/Text.h"
#include "platform/ui/Label.h"
#include "platform/ui/Localization.h"
#include "support/TestWorld.h"
#include "support/UiFixture.h"

using namespace platform;
using namespace testing_support;
using ui::Localization;
using Rows = std::vector<std::vector<std::string>>;

namespace {
// The us table starts with a header row and the others do not, so both forms must load. The de
// table has no entry for 64, which the missing-key case relies on. A failed ASSERT in a helper
// ends the helper, not the calling test.
void tables() {
    ASSERT_TRUE(Localization::loadCsv("us", "key,text\n62,Wave\n64,Kill\n", "us.csv"));
    ASSERT_TRUE(Localization::loadCsv("cn", "62,\xE7\xAC\xAC\n64,\xE5\x87\xBB\xE6\x9D\x80\n", "cn.csv"));
    ASSERT_TRUE(Localization::loadCsv("gb", "62,Wave\n64,Kill\n", "gb.csv"));
    ASSERT_TRUE(Localization::loadCsv("de", "62,Welle\n", "de.csv"));
}

// Built inactive, so the key is in place for its first activation.
GameObject& localisedLabel(TestWorld& w, const std::string& name, const std::string& key, bool active = true) {
    GameObject& o = w.make(name, nullptr, false);
    o.addComponent<ui::Label>().setText("unset");
    o.addComponent<ui::Localize>().setKey(key);
    if (active) o.setActive(true);
    return o;
}

const std::string& textOf(GameObject& o) { return o.getComponent<ui::Label>()->text(); }
}  // namespace

TEST(Csv, ParsesQuotesCommasNewlinesAndLineEnds) {
    struct Case {
        const char* text;
        Rows rows;
    };
    // Covered in turn: plain rows, CRLF line ends, a UTF-8 byte order mark that is dropped, a
    // quoted comma, doubled quotes that become one, a line break inside quotes, and empty fields
    // beside a blank line that yields no row.
    const Case cases[] = {
        {"a,b\nc,d", {{"a", "b"}, {"c", "d"}}},
        {"a,b\r\nc,d\r\n", {{"a", "b"}, {"c", "d"}}},
        {"\xEF\xBB\xBFkey,us\n", {{"key", "us"}}},
        {"k,\"x, y\"\n", {{"k", "x, y"}}},
        {"k,\"say \"\"hi\"\"\"\n", {{"k", "say \"hi\""}}},
        {"k,\"two\nlines\"\nn,1", {{"k", "two\nlines"}, {"n", "1"}}},
        {"k,,\n\nn", {{"k", "", ""}, {"n"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto rows = ui::parseCsv(c.text);
        ASSERT_TRUE(rows.has_value());
        EXPECT_EQ(*rows, c.rows);
    }
    std::string error;
    EXPECT_FALSE(ui::parseCsv("k,\"open", &error).has_value());
    EXPECT_EQ(error, "a quoted field is not closed");
}

TEST(Localization, LanguageChangeReappliesActiveLabelsAndInactiveOnesAtTheirEnable) {
    TestWorld w;
    tables();
    w.make("Localization").addComponent<Localization>();
    ASSERT_TRUE(Localization::setLanguage("cn"));
    GameObject& active = localisedLabel(w, "Active", "62");
    GameObject& inactive = localisedLabel(w, "Inactive", "62");
    // Going inactive keeps the text the label has; the change to de then passes it by until it is
    // enabled again.
    inactive.setActive(false);
    EXPECT_EQ(textOf(active), "\xE7\xAC\xAC");
    EXPECT_EQ(textOf(inactive), "\xE7\xAC\xAC");

    ASSERT_TRUE(Localization::setLanguage("de"));
    EXPECT_EQ(textOf(active), "Welle");
    EXPECT_EQ(textOf(inactive), "\xE7\xAC\xAC");
    inactive.setActive(true);
    EXPECT_EQ(textOf(inactive), "Welle");

    EXPECT_FALSE(Localization::setLanguage("xx"));
    EXPECT_TRUE(w.log().take(LogLevel::Warning, "Localization: no table \"xx\""));
    EXPECT_EQ(Localization::language(), "de");
    // Codes come back sorted, not in the order they were loaded.
    EXPECT_EQ(Localization::languages(), (std::vector<std::string>{"cn", "de", "gb", "us"}));
}

TEST(Localization, MissingKeysAndScenesWithoutTheSystemAnswerTheKey) {
    TestWorld w;
    tables();
    GameObject& label = localisedLabel(w, "L", "62");
    EXPECT_EQ(Localization::Get("62"), "62") << "no localisation system in the scene";
    // Activated without the system, the label is left untouched instead of showing its key.
    EXPECT_EQ(textOf(label), "unset");
    EXPECT_FALSE(Localization::setLanguage("cn"));
    w.log().clear();

    GameObject& system = w.make("Localization");
    system.addComponent<Localization>();
    EXPECT_EQ(Localization::Get("62"), "Wave");
    for (int i = 0; i < 2; ++i) EXPECT_EQ(Localization::Get("999"), "999");
    EXPECT_EQ(w.log().count(LogLevel::Warning), 1u) << "a missing key is logged once";
    ASSERT_TRUE(Localization::setLanguage("de"));
    // A key absent from the current table is answered with itself: us has a text for 64, but it is
    // not used as a fallback.
    EXPECT_EQ(Localization::Get("64"), "64") << "the table has no such key";
    w.log().clear();

    // The system gone with its object: texts stay, lookups answer keys again.
    destroy(&system);
    w.step();
    EXPECT_EQ(Localization::Get("62"), "62");
}

TEST(Localization, LaunchLanguageComesFromTheSavedChoice) {
    const std::pair<std::optional<std::string>, std::string> cases[] = {
        {"cn", "cn"}, {"xx", "us"}, {std::nullopt, "us"}};
    for (const auto& [saved, expected] : cases) {
        SCOPED_TRACE(expected);
        TestWorld w;
        // The choice is saved ahead of loading the tables, as it would be at a launch. A code with
        // no table, xx, ends in us just like no choice at all.
        if (saved) Prefs::setString("setCurrentSelectLanguage", *saved);
        tables();
        EXPECT_EQ(Localization::language(), expected);
    }
}

TEST(Localization, ACodeWriteAfterActivationWinsOverTheLocaliseComponent) {
    TestWorld w;
    UiFixture ui(w);
    ui.localisation();
    GameObject& banner = localisedLabel(w, "Banner", "62");
    banner.setActive(false);
    banner.setActive(true);  // the component applies during the activation...
    EXPECT_EQ(textOf(banner), "Wave");
    banner.getComponent<ui::Label>()->setText("Wave 3 cleared");  // ...and Init writes after it
    // Two more frames show that the component writes on activation and not every frame, which
    // would overwrite the code's text.
    w.step(2);
    EXPECT_EQ(textOf(banner), "Wave 3 cleared");
}

TEST(Localization, ABadFileLoadsNothingAndNamesTheFileAndRow) {
    TestWorld w;
    // A good table goes in first so that each failed load can be shown to leave it untouched, with
    // no rows taken from the bad file.
    ASSERT_TRUE(Localization::loadCsv("us", "62,Wave\n", "us.csv"));
    struct Case {
        const char* csv;
        const char* error;
    };
    // Rows count from 1. In the first case row 1 is good and row 2 lacks its text; the whole file
    // is still refused.
    const Case cases[] = {
        {"62,Wave\n64\n", "Localization us.csv: row 2 must be a key and its text"},
        {"62,Wave,extra\n", "Localization us.csv: row 1 must be a key and its text"},
        {"62,Wave\n62,Again\n", "Localization us.csv: key \"62\" appears twice"},
        {"62,\"Wave\n", "Localization us.csv: a quoted field is not closed"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.csv);
        EXPECT_FALSE(Localization::loadCsv("us", c.csv, "us.csv"));
        w.expectLog(LogLevel::Error, c.error);
        EXPECT_EQ(*Localization::table("us"), (std::map<std::string, std::string>{{"62", "Wave"}}));
    }
}

TEST(Localization, ShippedTablesHoldEveryKeyTheScreensName) {
    TestWorld w;
    ASSERT_TRUE(Localization::loadFolder(std::string(SHOOTER_CONTENT_DIR) + "/localization"));
    for (const auto& code : Localization::languages())
        EXPECT_TRUE(std::set<std::string>({"br", "cn", "de", "es", "fr", "gb", "id", "it", "nl", "pl", "pt", "ru",
                                           "se", "tr", "us"})
                        .count(code))
            << code;
    const std::set<std::string> keys{"4", "5", "62", "64", "65", "88", "97", "98", "100", "101", "164", "168", "176",
                                     "177"};
    for (const char* code : {"us", "gb", "cn"}) {
        SCOPED_TRACE(code);
        const auto* t = Localization::table(code);
        ASSERT_NE(t, nullptr);
        for (const auto& k : keys) {
            auto it = t->find(k);
            ASSERT_NE(it, t->end()) << k;
            // Bytes that are not valid UTF-8 would decode to the replacement character, so its
            // absence shows the text is well formed.
            EXPECT_EQ(utf8Decode(it->second).find(kReplacementCharacter), std::u32string::npos) << k;
        }
        EXPECT_NE(t->at("168").find(':'), std::string::npos) << "the tip line tests for an ASCII colon";
    }
    EXPECT_NE(Localization::table("cn")->at("176"), Localization::table("us")->at("176"));
}
