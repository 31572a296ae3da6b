/*
 * Turns raw 32-bit draws into floats, ints and directions, and decides which source answers the
 * process-wide calls. Those calls ask for the current source each time: the replacement if one is
 * set, else the shared generator. Scripted draws go through the same range mapping as generated
 * floats, and a script that runs out falls back to a generator of its own, leaving the shared one
 * undisturbed.
 */
#include "platform/Random.h"

#include <cmath>
#include <utility>

#include "platform/Log.h"
#include "platform/Process.h"

namespace platform {
namespace {

// k must lie in 1 to 31: at 0 the right shift would be by 32, which is undefined.
std::uint32_t rotl(std::uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

// Advances the caller's state, so consecutive calls give different words from one seed.
std::uint64_t splitmix64(std::uint64_t& state) {
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// u in [0, 1] onto [lo, hi], both ends reached exactly.
float mapUnit(float u, float lo, float hi) {
    if (u <= 0.0f) return lo;
    if (u >= 1.0f) return hi;
    const float span = hi - lo;
    // A span past the float range (lo near -max, hi near +max) is interpolated without it.
    const float r = std::isfinite(span) ? lo + span * u : lo * (1.0f - u) + hi * u;
    // Rounding in the interpolation can land just past an end, so the result is clamped.
    return r < lo ? lo : (r > hi ? hi : r);
}

// The replacement wins while it is set; the generator keeps its position meanwhile.
struct RandomState {
    Rng generator{Random::kDefaultSeed};
    std::unique_ptr<RandomSource> replacement;
};

RandomState& state() {
    static RandomState s;
    return s;
}

// Destroys any replacement, so a reference obtained from setScripted must not be used after a
// process reset.
ResetHook resetHook("Random", [] {
    state().generator.reseed(Random::kDefaultSeed);
    state().replacement.reset();
});

}  // namespace

// Equal slices of height cover equal areas of a sphere, so a uniform height and azimuth spread
// evenly. A height of 0.6 gives a circle of radius 0.8. Separate statements fix the draw order
// that scripts rely on.
Vector3 RandomSource::unitVector() {
    const float z = floatIn(-1.0f, 1.0f);
    const float azimuth = floatIn(0.0f, 360.0f) * kDeg2Rad;
    const float r = std::sqrt(std::fmax(0.0f, 1.0f - z * z));
    return {r * std::cos(azimuth), r * std::sin(azimuth), z};
}

void Rng::reseed(std::uint32_t seed) {
    std::uint64_t sm = seed;
    const std::uint64_t a = splitmix64(sm);
    const std::uint64_t b = splitmix64(sm);
    s_[0] = static_cast<std::uint32_t>(a);
    s_[1] = static_cast<std::uint32_t>(a >> 32);
    s_[2] = static_cast<std::uint32_t>(b);
    s_[3] = static_cast<std::uint32_t>(b >> 32);
    // The all-zero state would only ever answer zero.
    if ((s_[0] | s_[1] | s_[2] | s_[3]) == 0) s_[0] = 1;
}

// xoshiro128**
std::uint32_t Rng::nextU32() {
    const std::uint32_t result = rotl(s_[1] * 5u, 7) * 9u;
    const std::uint32_t t = s_[1] << 9;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = rotl(s_[3], 11);
    return result;
}

float Rng::floatIn(float lo, float hi) {
    // 24 bits fill a float's significand; dividing by 2^24 - 1 makes 1 reachable.
    const std::uint32_t bits = nextU32() >> 8;
    return mapUnit(static_cast<float>(bits) / 16777215.0f, lo, hi);
}

int Rng::intIn(int lo, int hi) {
    // Widened before subtracting, since hi - lo can overflow an int. The full int range counts
    // 2^32 values, which no longer fits 32 bits, so there a raw draw is already the answer.
    const std::uint64_t count = static_cast<std::uint64_t>(static_cast<std::int64_t>(hi) - lo) + 1u;
    if (count > 0xFFFFFFFFull) return static_cast<int>(nextU32());
    // Lemire's multiply-and-reject: unbiased for every count.
    const auto n = static_cast<std::uint32_t>(count);
    // The high word of the product is the offset, the low word decides rejection. With n = 10 a
    // draw of 0xC0000000 gives 7.5 * 2^32, so the offset is 7.
    std::uint64_t m = std::uint64_t{nextU32()} * n;
    auto low = static_cast<std::uint32_t>(m);
    if (low < n) {
        // This is 2^32 mod n, 6 for n = 10. It is below n, so the division is needed only when the
        // low word is below n too.
        const std::uint32_t threshold = (0u - n) % n;
        while (low < threshold) {
            m = std::uint64_t{nextU32()} * n;
            low = static_cast<std::uint32_t>(m);
        }
    }
    return static_cast<int>(static_cast<std::int64_t>(lo) + static_cast<std::int64_t>(m >> 32));
}

ScriptedSource::ScriptedSource(std::vector<ScriptedDraw> draws)
    : draws_(std::move(draws)), fallback_(Random::kDefaultSeed) {}

// Null means the script is used up and the caller must draw from the fallback.
const ScriptedDraw* ScriptedSource::take() {
    if (next_ < draws_.size()) return &draws_[next_++];
    if (!warned_) {
        warned_ = true;
        Log::error("Random: the scripted draws ran out; drawing from the generator");
    }
    return nullptr;
}

float ScriptedSource::floatIn(float lo, float hi) {
    const ScriptedDraw* d = take();
    if (d == nullptr) return fallback_.floatIn(lo, hi);
    const auto v = static_cast<float>(d->value);
    if (d->kind == ScriptedDraw::Kind::Result) return v < lo ? lo : (v > hi ? hi : v);
    return mapUnit(clamp01(v), lo, hi);
}

int ScriptedSource::intIn(int lo, int hi) {
    const ScriptedDraw* d = take();
    if (d == nullptr) return fallback_.intIn(lo, hi);
    if (d->kind == ScriptedDraw::Kind::Result) {
        if (!(d->value > lo)) return lo;
        if (d->value >= hi) return hi;
        return static_cast<int>(d->value);
    }
    const double u = d->value < 0.0 ? 0.0 : (d->value > 1.0 ? 1.0 : d->value);
    const double count = static_cast<double>(hi) - lo + 1.0;
    // For 0 to 3, u = 0.5 gives floor(2.0) = 2; u = 1 gives 4, which the cap brings back to 3.
    const double offset = std::fmin(std::floor(u * count), count - 1.0);
    return static_cast<int>(lo + static_cast<std::int64_t>(offset));
}

// Reseeds the generator even while a replacement answers; the replacement itself is unaffected.
void Random::seed(std::uint32_t seed) { state().generator.reseed(seed); }

// The state owns the script; the returned reference ends with the next replacement, clearSource or
// process reset.
ScriptedSource& Random::setScripted(std::vector<ScriptedDraw> draws) {
    auto scripted = std::make_unique<ScriptedSource>(std::move(draws));
    ScriptedSource& ref = *scripted;
    state().replacement = std::move(scripted);
    return ref;
}

// A null source has the effect of clearSource.
void Random::setSource(std::unique_ptr<RandomSource> source) { state().replacement = std::move(source); }

void Random::clearSource() { state().replacement.reset(); }

RandomSource& Random::source() {
    auto& s = state();
    return s.replacement ? *s.replacement : static_cast<RandomSource&>(s.generator);
}

}  // namespace platform
