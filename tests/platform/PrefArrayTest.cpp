/*
 * Stores int and bool arrays as one preference string with bars between the items, and reads them
 * back. The tests check the exact text written, the spellings a read accepts, and the rule that
 * one bad piece makes the whole array read as empty. They run on in-memory preferences, and the
 * warnings a bad value causes are counted through a LogCapture.
 */
#include "platform/PrefArray.h"

#include "platform/Log.h"
#include "platform/Prefs.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

using namespace platform;

namespace {

// Both preferences and the record of keys already warned about outlive a single test. Resetting
// them in SetUp keeps a key used by one test from silencing a warning or supplying a value in
// another.
class PrefArrayTest : public ::testing::Test {
protected:
    void SetUp() override {
        Prefs::useMemory();
        Log::resetOnceKeys();
    }
    void TearDown() override { Prefs::useMemory(); }
};

TEST_F(PrefArrayTest, WritesItemsJoinedByBars) {
    PrefArray::setIntArray("waveStates", std::vector<int>(13, 0));
    EXPECT_EQ(Prefs::getString("waveStates"), "0|0|0|0|0|0|0|0|0|0|0|0|0");
    PrefArray::setIntArray("highScore", {-1, 2147483647, std::numeric_limits<int>::min(), 40});
    EXPECT_EQ(Prefs::getString("highScore"), "-1|2147483647|-2147483648|40");
    PrefArray::setIntArray("one", {7});
    EXPECT_EQ(Prefs::getString("one"), "7");
    PrefArray::setBoolArray("noticeAppear", {true, false});
    EXPECT_EQ(Prefs::getString("noticeAppear"), "True|False");
}

// Writing an empty array leaves the key as it was, so it cannot be used to clear a stored one:
// "1|2" survives, and an absent key is not created.
TEST_F(PrefArrayTest, AnEmptyArrayWritesNothing) {
    Prefs::setString("ints", "1|2");
    Prefs::setString("bools", "True");
    PrefArray::setIntArray("ints", {});
    PrefArray::setBoolArray("bools", {});
    PrefArray::setIntArray("absent", {});
    EXPECT_EQ(Prefs::getString("ints"), "1|2");
    EXPECT_EQ(Prefs::getString("bools"), "True");
    EXPECT_FALSE(Prefs::hasKey("absent"));
}

// Reading accepts more than writing produces: a leading plus, leading zeros, signed zero, and any
// letter case for the bool words. Both ends of the int range are valid, and good input logs
// nothing.
TEST_F(PrefArrayTest, ReadsEveryPiece) {
    LogCapture log;
    const std::vector<std::pair<std::string, std::vector<int>>> ints{
        {"-3|+4|5", {-3, 4, 5}},
        {"0", {0}},
        {"-2147483648|2147483647", {std::numeric_limits<int>::min(), 2147483647}},
        {"007|-0|+0", {7, 0, 0}},
    };
    for (const auto& [text, expected] : ints) {
        Prefs::setString("k", text);
        EXPECT_EQ(PrefArray::getIntArray("k"), expected) << text;
    }
    const std::vector<std::pair<std::string, std::vector<bool>>> bools{
        {"TRUE|false|True", {true, false, true}},
        {"fAlSe", {false}},
        {"True|False|true|false", {true, false, true, false}},
    };
    for (const auto& [text, expected] : bools) {
        Prefs::setString("k", text);
        EXPECT_EQ(PrefArray::getBoolArray("k"), expected) << text;
    }
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(PrefArrayTest, WrittenArraysReadBack) {
    const std::vector<int> ints{5, -12, 0, 2147483647, std::numeric_limits<int>::min()};
    PrefArray::setIntArray("i", ints);
    EXPECT_EQ(PrefArray::getIntArray("i"), ints);
    const std::vector<bool> bools{false, true, true, false};
    PrefArray::setBoolArray("b", bools);
    EXPECT_EQ(PrefArray::getBoolArray("b"), bools);
}

// A key that holds a number instead of a string is treated like a missing one, not like a
// malformed array, so no warning appears.
TEST_F(PrefArrayTest, AMissingOrNumberKeyReadsEmptyWithoutALog) {
    LogCapture log;
    Prefs::setInt("int", 5);
    Prefs::setFloat("float", 1.0f);
    for (const char* key : {"missing", "int", "float"}) {
        EXPECT_TRUE(PrefArray::getIntArray(key).empty()) << key;
        EXPECT_TRUE(PrefArray::getBoolArray(key).empty()) << key;
    }
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(PrefArrayTest, AnyBadPieceEmptiesTheWholeKeyWithOneWarningPerKey) {
    // The numbers 2147483648 and -2147483649 lie one step outside the int range and must be
    // rejected, not wrapped or clamped. In "1||2" the good pieces do not survive the empty one
    // between them: the result is empty, not {1, 2}.
    const std::vector<std::string> badInts{"1||2", "",   " 1",  "1 ",  "2147483648", "-2147483649",
                                           "1.5",  "|1", "1|",  "+",   "-",          "+-1",
                                           "0x10", "1e3", "1|a", "１", "99999999999999999999"};
    const std::vector<std::string> badBools{"", "True|", "yes", "1", " true", "truee", "True||False", "ture"};
    auto check = [](const std::string& key, auto read) {
        // Opened per call, so it counts the lines for this key alone. The two reads below both
        // come back empty but may log one warning between them.
        LogCapture log;
        EXPECT_TRUE(read(key).empty()) << Prefs::getString(key);
        EXPECT_TRUE(read(key).empty());
        ASSERT_EQ(log.lines().size(), 1u) << Prefs::getString(key);
        EXPECT_EQ(log.lines()[0].level, LogLevel::Warning);
        EXPECT_TRUE(log.containsText("\"" + key + "\""));
    };
    for (std::size_t i = 0; i < badInts.size(); ++i) {
        // A fresh key for each value is needed: with a shared key, the warning for the first bad
        // value would suppress the later ones.
        const std::string key = "ints" + std::to_string(i);
        Prefs::setString(key, badInts[i]);
        check(key, PrefArray::getIntArray);
    }
    for (std::size_t i = 0; i < badBools.size(); ++i) {
        const std::string key = "bools" + std::to_string(i);
        Prefs::setString(key, badBools[i]);
        check(key, PrefArray::getBoolArray);
    }
    // One warning per key, whichever way it is read.
    LogCapture log;
    // The key "ints0" holds "1||2", which is no bool array either, but it was already warned about
    // in the int loop, so this read stays silent.
    EXPECT_TRUE(PrefArray::getBoolArray("ints0").empty());
    EXPECT_TRUE(log.lines().empty());
}

}  // namespace
