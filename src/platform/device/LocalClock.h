#pragma once
// The local wall-clock time, as the device's calendar shows it. The game reads it only through
// here (screenshot names); tests set a fixed time.
#include <string>

namespace platform {

struct LocalTime {
    int year = 2000;
    int month = 1;  // 1 to 12
    int day = 1;    // 1 to 31
    int hour = 0;   // 0 to 23
    int minute = 0;
    int second = 0;
    int nanosecond = 0;  // 0 to 999999999
    bool operator==(const LocalTime&) const = default;
};

class LocalClock {
public:
    static LocalTime now();
    // "yyyy-MM-dd HH-mm-ss-ffff": 24-hour clock, every field zero-padded, "ffff" the
    // ten-thousandths of the second, truncated.
    static std::string format(const LocalTime& t);
    static std::string nowText() { return format(now()); }

    // --- host and tests ---
    // Every later now() answers `t` until the clock is set again or back to the system's.
    static void hostSet(const LocalTime& t);
    static void hostUseSystemClock();
};

}  // namespace platform
