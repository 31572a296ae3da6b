/*
 * Pins down the text helpers: number formatting and parsing, UTF-8 walking and cutting, and simple
 * matching, trimming and splitting. Most tests run a table of inputs against exact results, so
 * each row stands for one rule or one edge of it. Formatting and parsing are also checked against
 * each other and under a locale whose decimal sign is a comma, since the texts must not depend on
 * the process locale.
 */
#include "platform/Text.h"

#include <gtest/gtest.h>

#include <climits>
#include <clocale>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

using namespace platform;

TEST(Text, FloatToText) {
    struct Row {
        float v;
        const char* text;
    };
    const float inf = std::numeric_limits<float>::infinity();
    // The change to exponent form is fixed from both sides: 9999999 stays plain while 1e7 becomes
    // "1E+07", and 0.0001 stays plain while 1e-5 becomes "1E-05". Rounding to 7 digits can use up
    // the fraction, as 1234567.8 gives "1234568".
    const Row rows[] = {
        // whole values: no decimal point
        {70, "70"}, {100, "100"}, {1500, "1500"}, {2500, "2500"}, {-3, "-3"}, {9999999, "9999999"},
        // at most 7 significant digits, trailing zeros removed
        {12.5f, "12.5"}, {60.5f, "60.5"}, {0.1f, "0.1"}, {0.2f, "0.2"}, {1.0f / 3.0f, "0.3333333"},
        {-12.25f, "-12.25"}, {123456.7f, "123456.7"}, {1234567.8f, "1234568"}, {0.0001f, "0.0001"},
        {2.0f / 3.0f, "0.6666667"},
        // exponent form
        {1e7f, "1E+07"}, {1e-5f, "1E-05"}, {-2.5e8f, "-2.5E+08"}, {1e20f, "1E+20"},
        // specials
        {-0.0f, "0"}, {0.0f, "0"}, {std::numeric_limits<float>::quiet_NaN(), "NaN"}, {inf, "Infinity"},
        {-inf, "-Infinity"}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.text);
        EXPECT_EQ(floatToText(r.v), r.text);
    }
}

TEST(Text, IntsAndBools) {
    EXPECT_EQ(intToText(0), "0");
    EXPECT_EQ(intToText(-3), "-3");
    // INT_MIN has no positive counterpart in int, so a conversion that negates first would
    // overflow.
    EXPECT_EQ(intToText(INT_MIN), "-2147483648");
    EXPECT_EQ(boolToText(true), "True");
    EXPECT_EQ(boolToText(false), "False");
}

TEST(Text, Utf8CountsCodePoints) {
    const std::string s = "你好吗";
    EXPECT_EQ(s.size(), 9u);
    // Lengths, starts and counts are in code points, while utf8Offset answers in bytes: each of
    // these characters takes 3 bytes, so code point 2 begins at byte 6. A count that reaches past
    // the end is cut short, and a start at or past the end gives an empty text.
    EXPECT_EQ(utf8Length(s), 3u);
    EXPECT_EQ(utf8Substr(s, 0, 2), "你好");
    EXPECT_EQ(utf8Substr(s, 1), "好吗");
    EXPECT_EQ(utf8Substr(s, 2, 10), "吗");
    EXPECT_EQ(utf8Substr(s, 3, 1), "");
    EXPECT_EQ(utf8Substr(s, 7), "");
    EXPECT_EQ(utf8Offset(s, 2), 6u);
    // The literal is split before "b" because a hex escape takes in every hex digit that follows
    // it, and b is one.
    EXPECT_EQ(utf8Length("a\xC3\xA9" "b\xF0\x9F\x98\x80"), 4u);  // é and an emoji
    EXPECT_EQ(utf8Length(""), 0u);
}

TEST(Text, Utf8InvalidBytesCountOneEach) {
    struct Row {
        std::string bytes;
        std::u32string decoded;
    };
    const char32_t bad = kReplacementCharacter;
    // Each byte that is not part of a well-formed sequence becomes one replacement character, so a
    // truncated 3-byte character with 2 bytes left gives two. Decoding then goes on at the next
    // byte, which keeps the valid neighbours intact.
    const Row rows[] = {
        {"\xFF", {bad}},
        {"a\x80" "b", {U'a', bad, U'b'}},                // stray continuation byte
        {"a\xE4\xBD" "b", {U'a', bad, bad, U'b'}},       // truncated sequence
        {"\xE4\xBD", {bad, bad}},                        // truncated at the end
        {"\xC0\xAF", {bad, bad}},                        // overlong '/'
        {"\xED\xA0\x80", {bad, bad, bad}},               // a surrogate
        {"\xF4\x90\x80\x80", {bad, bad, bad, bad}},      // past U+10FFFF
        {"\xE4\xBD\xA0\xFF", {U'你', bad}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.bytes.size());
        EXPECT_EQ(utf8Decode(r.bytes), r.decoded);
        // Counting must agree with decoding, or positions would drift on damaged text.
        EXPECT_EQ(utf8Length(r.bytes), r.decoded.size());
    }
    // Cutting keeps the original bytes.
    EXPECT_EQ(utf8Substr("a\xFF" "b", 1, 1), "\xFF");
}

TEST(Text, Utf8NextWalksAndAppendRoundTrips) {
    const std::string s = "A你😀";
    std::size_t pos = 0;
    std::u32string seen;
    while (pos < s.size()) seen.push_back(utf8Next(s, pos));
    EXPECT_EQ(seen, U"A你😀");
    // At the end of the text utf8Next returns the replacement character and leaves pos where it
    // is, so a caller must test pos itself to stop.
    EXPECT_EQ(utf8Next(s, pos), kReplacementCharacter);
    EXPECT_EQ(pos, s.size());

    std::string out;
    for (char32_t cp : seen) utf8Append(out, cp);
    EXPECT_EQ(out, s);
    std::string replaced;
    // A surrogate and a value just past U+10FFFF can't be encoded, so each is written as the three
    // bytes of U+FFFD.
    utf8Append(replaced, 0xD800);
    utf8Append(replaced, 0x110000);
    EXPECT_EQ(replaced, "\xEF\xBF\xBD\xEF\xBF\xBD");
}

TEST(Text, ParseInt) {
    struct Row {
        const char* text;
        std::optional<int> value;
    };
    // The whole text must be one optional sign and ASCII digits, with no blanks around it. The
    // limits are tested one step to each side: 2147483647 is read and 2147483648 refused. The
    // longest row would not fit 64 bits either, so a wider intermediate type alone is no range
    // check.
    const Row rows[] = {
        {"+7", 7},          {"-0", 0},          {"7", 7},
        {"007", 7},         {"-42", -42},       {"2147483647", INT_MAX},
        {"-2147483648", INT_MIN},
        {"7 ", std::nullopt},          {" 7", std::nullopt},          {"99999999999", std::nullopt},
        {"2147483648", std::nullopt},  {"-2147483649", std::nullopt}, {"", std::nullopt},
        {"+", std::nullopt},           {"-", std::nullopt},           {"+-1", std::nullopt},
        {"1.5", std::nullopt},         {"0x10", std::nullopt},        {"1e3", std::nullopt},
        {"٣", std::nullopt},  // a digit of another script
        {"99999999999999999999999", std::nullopt},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.text);
        EXPECT_EQ(parseInt(r.text), r.value);
    }
}

TEST(Text, ParseFloat) {
    struct Row {
        const char* text;
        std::optional<float> value;
    };
    // As with integers, the whole text must match and blanks are refused. A number too large for
    // float gives no value rather than infinity; only the word itself reads as infinity.
    const Row rows[] = {
        {"0.5", 0.5f},         {"-1.25e3", -1250.0f},  {"12", 12.0f},
        {"1E-05", 1e-5f},      {"0.3333333", 0.3333333f},
        {"7 ", std::nullopt},  {" 7", std::nullopt},   {"0,5", std::nullopt},
        {"", std::nullopt},    {"abc", std::nullopt},  {"1e", std::nullopt},
        {"1e39", std::nullopt},  // beyond float
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.text);
        EXPECT_EQ(parseFloat(r.text), r.value);
    }
    // The texts floatToText writes for the specials read back.
    EXPECT_EQ(parseFloat("Infinity"), std::numeric_limits<float>::infinity());
    EXPECT_EQ(parseFloat("-Infinity"), -std::numeric_limits<float>::infinity());
    ASSERT_TRUE(parseFloat("NaN").has_value());
    // NaN is unequal to itself, so a comparison with == could not confirm it.
    EXPECT_TRUE(std::isnan(*parseFloat("NaN")));
}

TEST(Text, NumbersIgnoreACommaDecimalLocale) {
    // Copied into a string because later setlocale calls may overwrite the buffer that the
    // returned pointer refers to.
    const std::string saved = std::setlocale(LC_NUMERIC, nullptr);
    const char* found = nullptr;
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8", "de_DE", "fr_FR"}) {
        if (std::setlocale(LC_NUMERIC, name) != nullptr) {
            found = name;
            break;
        }
    }
    if (found == nullptr) GTEST_SKIP() << "no comma-decimal locale installed";

    // All results are taken while the comma locale is active and checked after the saved one is
    // back, so neither the checks nor later tests run under the changed locale. The decimal sign
    // is copied for the same reason as the saved name.
    const std::string decimalPoint = std::localeconv()->decimal_point;
    const auto half = parseFloat("0.5");
    const auto comma = parseFloat("0,5");
    const std::string text = floatToText(12.5f);
    std::setlocale(LC_NUMERIC, saved.c_str());

    // Confirms that the locale really used a comma; otherwise the checks after it would prove
    // nothing.
    EXPECT_EQ(decimalPoint, ",") << found;
    EXPECT_EQ(half, 0.5f);
    EXPECT_EQ(comma, std::nullopt);
    EXPECT_EQ(text, "12.5");
}

TEST(Text, OrdinalTests) {
    EXPECT_TRUE(contains("btnLockLabel", "Label"));
    // Matching is case-sensitive: "Lock" in the text does not satisfy "lock".
    EXPECT_FALSE(contains("btnLockLabel", "lock"));
    EXPECT_TRUE(contains("12:30", ':'));
    EXPECT_TRUE(startsWith("left_arm", "left"));
    EXPECT_FALSE(startsWith("Left_arm", "left"));
    EXPECT_TRUE(endsWith("turn_right", "right"));
    // A suffix longer than the text must give false without reading before its start.
    EXPECT_FALSE(endsWith("right", "turn_right"));
    EXPECT_TRUE(startsWith("anything", ""));
}

TEST(Text, Trim) {
    struct Row {
        const char* in;
        const char* out;
    };
    // Only the ends are trimmed, so the blank inside "a b" stays. The bytes E3 80 80 are U+3000, a
    // space outside ASCII, and are kept.
    const Row rows[] = {{"  7 \t\r\n", "7"}, {"7", "7"}, {"", ""}, {" \v\f ", ""}, {" a b ", "a b"},
                        {"\xE3\x80\x80" "7", "\xE3\x80\x80" "7"}};  // an ideographic space is not ASCII
    for (const auto& r : rows) {
        SCOPED_TRACE(r.in);
        EXPECT_EQ(trim(r.in), r.out);
    }
}

TEST(Text, SplitKeepsEmptyPiecesAndJoinUndoesIt) {
    struct Row {
        const char* text;
        std::vector<std::string> parts;
    };
    // n separators give n + 1 pieces, so "|x|" with two gives three, the outer ones empty. Keeping
    // the empty pieces is what lets join restore the exact text.
    const Row rows[] = {{"1|0|1", {"1", "0", "1"}}, {"a||b", {"a", "", "b"}}, {"", {""}},
                        {"|", {"", ""}},            {"x", {"x"}},             {"|x|", {"", "x", ""}}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.text);
        EXPECT_EQ(split(r.text, '|'), r.parts);
        EXPECT_EQ(join(r.parts, "|"), r.text);
    }
    EXPECT_EQ(join({}, ", "), "");
    EXPECT_EQ(join({"a", "b"}, ", "), "a, b");
}
