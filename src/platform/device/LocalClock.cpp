/*
 * Answers the local time from the system clock, or a fixed value when one is set, and formats it
 * as text. The fixed value sits in one shared optional that now() checks first.
 */
#include "platform/device/LocalClock.h"

#include <chrono>
#include <ctime>
#include <optional>

#include <fmt/format.h>

#include "platform/Process.h"

namespace platform {
namespace {

std::optional<LocalTime>& fixedTime() {
    static std::optional<LocalTime> t;
    return t;
}

ResetHook clockReset("LocalClock", [] { fixedTime().reset(); });

LocalTime systemNow() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t secs = system_clock::to_time_t(now);
    std::tm tm{};
    localtime_r(&secs, &tm);
    // What remains after the whole second. Should the conversion to time_t round up, this is
    // negative, hence the clamp below.
    const auto sinceSecond = now - system_clock::from_time_t(secs);
    long long ns = duration_cast<nanoseconds>(sinceSecond).count();
    if (ns < 0) ns = 0;
    if (ns > 999999999) ns = 999999999;
    // std::tm counts years from 1900 and months from 0.
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec, static_cast<int>(ns)};
}

}  // namespace

LocalTime LocalClock::now() { return fixedTime() ? *fixedTime() : systemNow(); }

std::string LocalClock::format(const LocalTime& t) {
    // Integer division truncates: 123456789 ns gives 1234. The remainder keeps the field at four
    // digits.
    const int tenThousandths = (t.nanosecond < 0 ? 0 : t.nanosecond) / 100000 % 10000;
    return fmt::format("{:04}-{:02}-{:02} {:02}-{:02}-{:02}-{:04}", t.year, t.month, t.day, t.hour, t.minute,
                       t.second, tenThousandths);
}

void LocalClock::hostSet(const LocalTime& t) { fixedTime() = t; }

void LocalClock::hostUseSystemClock() { fixedTime().reset(); }

}  // namespace platform
