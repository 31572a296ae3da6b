#pragma once
// Random draws. The generator is xoshiro128** seeded through splitmix64, written out here so the
// same seed gives the same draws with every compiler and library; no std distribution is used.
//
// Every call makes exactly one draw from its source (unitVector two), whatever its range, so a
// script of draws lines up with the calls that consume it.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/math.h"

namespace platform {

// Where draws come from. Both ends of each range are possible; callers pass lo <= hi.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual float floatIn(float lo, float hi) = 0;
    virtual int intIn(int lo, int hi) = 0;

    // The calls of Random, on this source.
    float value() { return floatIn(0.0f, 1.0f); }
    // [a, b], both ends possible; a > b is swapped.
    float range(float a, float b) { return a <= b ? floatIn(a, b) : floatIn(b, a); }
    // [a, b): b itself is never drawn; b <= a answers a.
    int rangeInt(int a, int b) { return b <= a ? intIn(a, a) : intIn(a, b - 1); }
    // [a, b], both ends possible; a > b is swapped.
    int rangeIntInclusive(int a, int b) { return a <= b ? intIn(a, b) : intIn(b, a); }
    // Uniform on the unit sphere: a height in [-1, 1], then an azimuth in degrees.
    Vector3 unitVector();
};

// A generator of its own, for a stream that must not disturb the process-wide one.
class Rng final : public RandomSource {
public:
    explicit Rng(std::uint32_t seed = 0) { reseed(seed); }
    void reseed(std::uint32_t seed);
    std::uint32_t nextU32();
    float floatIn(float lo, float hi) override;
    int intIn(int lo, int hi) override;

private:
    std::uint32_t s_[4];
};

// One scripted draw. An int answers the call itself, clamped into the call's range. A float is
// the unit draw u in [0, 1] (clamped) that the call maps into its range: a float call answers
// lo + u * (hi - lo), an int call lo + floor(u * count), its top value at u = 1.
// So rangeIntInclusive(0, 99) answers 17 for the int 17, value() answers 0.5 for 0.5f, and
// rangeInt(0, 4) answers 2 for 0.5f. unitVector takes two: the height in [-1, 1], then the
// azimuth in degrees, [0, 360].
struct ScriptedDraw {
    enum class Kind { Result, Unit };
    Kind kind;
    double value;
    // Implicit, so a script reads {17, 3} or {0.5f, 2}.
    ScriptedDraw(int v) : kind(Kind::Result), value(v) {}
    ScriptedDraw(float v) : kind(Kind::Unit), value(v) {}
    ScriptedDraw(double v) : kind(Kind::Unit), value(v) {}
};

// Answers the given draws in order. When they run out it logs an error once and draws from a
// generator with the default seed.
class ScriptedSource final : public RandomSource {
public:
    explicit ScriptedSource(std::vector<ScriptedDraw> draws);
    float floatIn(float lo, float hi) override;
    int intIn(int lo, int hi) override;
    std::size_t remaining() const { return draws_.size() - next_; }

private:
    const ScriptedDraw* take();

    std::vector<ScriptedDraw> draws_;
    std::size_t next_ = 0;
    bool warned_ = false;
    Rng fallback_;
};

// The process-wide generator. The process reset reseeds it with kDefaultSeed and drops any
// replacement source.
class Random {
public:
    static constexpr std::uint32_t kDefaultSeed = 0x2545F491u;

    static void seed(std::uint32_t seed);

    static float value() { return source().value(); }
    static float range(float a, float b) { return source().range(a, b); }
    static int rangeInt(int a, int b) { return source().rangeInt(a, b); }
    static int rangeIntInclusive(int a, int b) { return source().rangeIntInclusive(a, b); }
    static Vector3 unitVector() { return source().unitVector(); }

    // Replaces the generator until clearSource() or the process reset.
    static ScriptedSource& setScripted(std::vector<ScriptedDraw> draws);
    static void setSource(std::unique_ptr<RandomSource> source);
    static void clearSource();

    static RandomSource& source();
};

}  // namespace platform
