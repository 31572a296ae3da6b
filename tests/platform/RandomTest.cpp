/*
 * Tests the process-wide random generator, the separate `Rng` streams and the sources that can
 * stand in for the generator. Statistical tests draw many values from a fixed seed, so their
 * results repeat from run to run. Scripted tests hand in chosen draws and check how each call
 * turns them into its answer. As the generator is shared by the process, the fixture clears the
 * source and reseeds around each test.
 */
#include "platform/Random.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <functional>
#include <map>
#include <vector>

#include "platform/Log.h"
#include "platform/Process.h"

using namespace platform;

namespace {

constexpr int kDraws = 10000;

class RandomTest : public ::testing::Test {
protected:
    // The source is cleared as well as the seed set, because a script or custom source answers in
    // place of the generator and would hide the seed.
    void SetUp() override {
        Random::clearSource();
        Random::seed(1);
    }
    void TearDown() override {
        Random::clearSource();
        Random::seed(Random::kDefaultSeed);
    }
};

// Counts how often each value is drawn. The map is sorted by value, so `begin()` holds the
// smallest value drawn and `rbegin()` the largest.
std::map<int, int> histogram(const std::function<int()>& draw) {
    std::map<int, int> counts;
    for (int i = 0; i < kDraws; ++i) ++counts[draw()];
    return counts;
}

}  // namespace

TEST_F(RandomTest, RangeIntNeverDrawsTheUpperBound) {
    const auto counts = histogram([] { return Random::rangeInt(0, 3); });
    ASSERT_EQ(counts.size(), 3u);
    for (const auto& [v, n] : counts) {
        SCOPED_TRACE(v);
        EXPECT_GE(v, 0);
        EXPECT_LT(v, 3);
        // Each of the three values should come up about 3333 times. The spread to expect is near
        // 47, so 250 leaves roughly five times that.
        EXPECT_NEAR(n, kDraws / 3, 250);  // about uniform
    }
}

TEST_F(RandomTest, RangeIntInclusiveDrawsBothEnds) {
    const auto counts = histogram([] { return Random::rangeIntInclusive(0, 99); });
    // Each value is due about 100 times in 10000 draws, so one that is absent is out of reach and
    // not just unlucky.
    EXPECT_EQ(counts.size(), 100u);
    EXPECT_EQ(counts.begin()->first, 0);
    EXPECT_EQ(counts.rbegin()->first, 99);

    // Reversed bounds are taken in ascending order: (5, 2) draws 2, 3, 4 and 5.
    const auto swapped = histogram([] { return Random::rangeIntInclusive(5, 2); });
    EXPECT_EQ(swapped.size(), 4u);
    EXPECT_EQ(swapped.begin()->first, 2);
    EXPECT_EQ(swapped.rbegin()->first, 5);
}

TEST_F(RandomTest, EmptyAndExtremeIntRanges) {
    for (int i = 0; i < 100; ++i) {
        EXPECT_EQ(Random::rangeInt(4, 4), 4);
        // A range with no value below its upper bound answers with its first argument, so (5, 2)
        // gives 5 here, while the inclusive call swaps the bounds.
        EXPECT_EQ(Random::rangeInt(5, 2), 5);
        EXPECT_EQ(Random::rangeIntInclusive(-7, -7), -7);
        EXPECT_LT(Random::rangeInt(INT_MIN, INT_MAX), INT_MAX);
    }
    bool negative = false, positive = false;
    for (int i = 0; i < 100; ++i) {
        // This range holds 2^32 values, one more than a 32-bit count can express. Seeing both
        // signs shows that the width did not wrap round to nothing.
        const int v = Random::rangeIntInclusive(INT_MIN, INT_MAX);
        negative |= v < 0;
        positive |= v > 0;
    }
    EXPECT_TRUE(negative && positive);
}

TEST_F(RandomTest, FloatRangesStayWithinBothEnds) {
    struct Row {
        float a, b, lo, hi;
    };
    const Row rows[] = {{0.25f, 0.5f, 0.25f, 0.5f}, {12, 8, 8, 12}, {-180, 180, -180, 180}, {3, 3, 3, 3}};
    for (const auto& r : rows) {
        SCOPED_TRACE(std::to_string(r.a) + " " + std::to_string(r.b));
        double sum = 0;
        for (int i = 0; i < kDraws; ++i) {
            const float v = Random::range(r.a, r.b);
            ASSERT_GE(v, r.lo);
            ASSERT_LE(v, r.hi);
            sum += v;
        }
        // The mean must lie within 2% of the range's width from its middle: for -180 to 180 that
        // is 7.2 either side of 0. For (3, 3) the tolerance is 0, so the mean must be exactly 3.
        EXPECT_NEAR(sum / kDraws, (r.lo + r.hi) / 2.0, (r.hi - r.lo) * 0.02);
    }
    for (int i = 0; i < kDraws; ++i) {
        const float v = Random::value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
    }
}

TEST_F(RandomTest, UnitVectorIsUniformOnTheSphere) {
    Vector3 sum = Vec3::zero;
    int positive[3] = {0, 0, 0};
    for (int i = 0; i < kDraws; ++i) {
        const Vector3 v = Random::unitVector();
        ASSERT_NEAR(glm::length(v), 1.0f, 1e-5f);
        sum += v;
        for (int k = 0; k < 3; ++k) positive[k] += v[k] > 0.0f;
    }
    // Uniform directions cancel out, leaving a mean of length about 0.01 for 10000 draws; 0.03
    // allows three times that.
    EXPECT_LT(glm::length(sum / float(kDraws)), 0.03f);
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(positive[k], kDraws / 2, 250) << "axis " << k;
}

TEST_F(RandomTest, TheSameSeedGivesTheSameSequence) {
    std::vector<int> first, second;
    Random::seed(1);
    for (int i = 0; i < 100; ++i) first.push_back(Random::rangeIntInclusive(0, 1000000));
    Random::seed(1);
    for (int i = 0; i < 100; ++i) second.push_back(Random::rangeIntInclusive(0, 1000000));
    EXPECT_EQ(first, second);

    // The three streams are drawn in turn, so `sa` can equal `sb` only if the generators share no
    // state.
    Rng a(7), b(7), c(8);
    std::vector<std::uint32_t> sa, sb, sc;
    for (int i = 0; i < 100; ++i) {
        sa.push_back(a.nextU32());
        sb.push_back(b.nextU32());
        sc.push_back(c.nextU32());
    }
    EXPECT_EQ(sa, sb);
    EXPECT_NE(sa, sc);
}

TEST_F(RandomTest, TheAlgorithmIsFixed) {
    // xoshiro128** from splitmix64(1): these words are the same on every platform.
    Rng rng(1);
    // Fixed words are needed because a changed algorithm would still agree with itself in the
    // same-seed test.
    const std::vector<std::uint32_t> expected{0x650941bau, 0x54d30301u, 0x25d2f321u, 0x3fabdca9u};
    std::vector<std::uint32_t> got;
    for (std::size_t i = 0; i < expected.size(); ++i) got.push_back(rng.nextU32());
    EXPECT_EQ(got, expected);
}

TEST_F(RandomTest, APerObjectStreamLeavesTheProcessGeneratorAlone) {
    Random::seed(3);
    const float expected = Random::value();
    Random::seed(3);
    Rng own(3);
    // `own` starts from the same seed, so if it shared the process generator's state the value
    // read below would be its eleventh draw and not the first.
    for (int i = 0; i < 10; ++i) own.value();
    EXPECT_EQ(Random::value(), expected);
}

TEST_F(RandomTest, AScriptedSourceAnswersTheGivenDraws) {
    Random::setScripted({17, 3});
    EXPECT_EQ(Random::rangeIntInclusive(0, 99), 17);
    EXPECT_EQ(Random::rangeIntInclusive(0, 99), 3);
}

TEST_F(RandomTest, WhatAScriptedDrawMeansForEachCall) {
    // The result is a double so that int and float calls fit in one table.
    struct Row {
        ScriptedDraw draw;
        std::function<double()> call;
        double expected;
    };
    // The literal's type picks the meaning. An int 7 for `rangeInt(0, 3)` is the answer itself,
    // clamped to 2, the last value allowed. A float 0.5 for `rangeInt(0, 4)` is a fraction of the
    // range and gives 2, while 1.0 would land on the excluded 4 and gives 3. A float above 1
    // counts as 1.
    const std::vector<Row> rows{
        // ints answer the call itself, clamped into its range
        {7, [] { return Random::rangeInt(0, 3); }, 2},
        {-5, [] { return Random::rangeIntInclusive(0, 99); }, 0},
        {4, [] { return Random::rangeIntInclusive(5, 2); }, 4},
        {9, [] { return Random::rangeInt(4, 4); }, 4},
        {12, [] { return Random::range(10.0f, 20.0f); }, 12},
        {25, [] { return Random::range(10.0f, 20.0f); }, 20},
        {1, [] { return Random::value(); }, 1},
        // floats are the unit draw
        {0.25f, [] { return Random::value(); }, 0.25},
        {1.0f, [] { return Random::range(0.25f, 0.5f); }, 0.5},
        {0.5f, [] { return Random::range(20.0f, 10.0f); }, 15},
        {0.5f, [] { return Random::rangeInt(0, 4); }, 2},
        {1.0f, [] { return Random::rangeInt(0, 4); }, 3},
        {0.0f, [] { return Random::rangeIntInclusive(0, 99); }, 0},
        {1.0f, [] { return Random::rangeIntInclusive(0, 99); }, 99},
        {2.0f, [] { return Random::value(); }, 1},
    };
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        auto& script = Random::setScripted({rows[i].draw});
        EXPECT_DOUBLE_EQ(rows[i].call(), rows[i].expected);
        // Each call uses up its draw, even `rangeInt(4, 4)`, which has only one possible answer. A
        // script therefore stays in step with the calls.
        EXPECT_EQ(script.remaining(), 0u);
    }
}

TEST_F(RandomTest, AScriptedUnitVectorTakesHeightThenAzimuth) {
    // Each vector takes two draws: a height from -1 to 1, given here as an int, then a fraction of
    // a full turn. Height 0 with a quarter turn gives (0, 1, 0). At heights 1 and -1 the circle
    // shrinks to a point, so the azimuth has no effect.
    Random::setScripted({1, 0.0f, 0, 0.25f, -1, 0.5f});
    const float tol = 1e-6f;
    const Vector3 pole = Random::unitVector();
    EXPECT_NEAR(glm::length(pole - Vector3(0, 0, 1)), 0.0f, tol);
    const Vector3 side = Random::unitVector();
    EXPECT_NEAR(glm::length(side - Vector3(0, 1, 0)), 0.0f, tol);
    const Vector3 other = Random::unitVector();
    EXPECT_NEAR(glm::length(other - Vector3(0, 0, -1)), 0.0f, tol);
}

TEST_F(RandomTest, AnExhaustedScriptLogsOnceAndKeepsAnswering) {
    LogCapture cap;
    auto& script = Random::setScripted({5});
    EXPECT_EQ(script.remaining(), 1u);
    EXPECT_EQ(Random::rangeInt(0, 10), 5);
    // Using the last entry is not yet an error; only a draw beyond it is.
    EXPECT_EQ(cap.count(LogLevel::Error), 0u);
    for (int i = 0; i < 20; ++i) {
        const int v = Random::rangeInt(0, 10);
        EXPECT_GE(v, 0);
        EXPECT_LT(v, 10);
    }
    EXPECT_EQ(cap.count(LogLevel::Error), 1u);
}

TEST_F(RandomTest, ACustomSourceReplacesTheGenerator) {
    // Returns one of its own bounds, which lets the checks see what limits a source is given.
    struct Fixed : RandomSource {
        float floatIn(float lo, float) override { return lo; }
        int intIn(int, int hi) override { return hi; }
    };
    Random::setSource(std::make_unique<Fixed>());
    // 9 and not 10: the source works with an inclusive upper bound, so the call takes one off
    // first.
    EXPECT_EQ(Random::rangeInt(0, 10), 9);
    // The lower bound reaches the source as 1, so reversed float bounds are put in order before it
    // is asked.
    EXPECT_EQ(Random::range(2.0f, 1.0f), 1.0f);
    Random::clearSource();
    Random::seed(1);
    const int first = Random::rangeIntInclusive(0, 1000000);
    Random::seed(1);
    EXPECT_EQ(Random::rangeIntInclusive(0, 1000000), first);
}

TEST_F(RandomTest, TheProcessResetReseedsAndDropsTheScript) {
    Random::seed(Random::kDefaultSeed);
    std::vector<int> fresh;
    for (int i = 0; i < 10; ++i) fresh.push_back(Random::rangeIntInclusive(0, 1000000));

    Random::seed(99);
    Random::value();
    // Seed, position and source now all differ from a fresh process. If the script outlived the
    // reset, the first three draws would be 1, 2 and 3.
    Random::setScripted({1, 2, 3});
    Process::reset();
    std::vector<int> afterReset;
    for (int i = 0; i < 10; ++i) afterReset.push_back(Random::rangeIntInclusive(0, 1000000));
    EXPECT_EQ(afterReset, fresh);
}
