#pragma once
// The engine's quality levels: exactly three, 0 (low) to 2 (high), in that order.
#include <string>
#include <vector>

namespace platform {

class QualitySettings {
public:
    static constexpr int kLevelCount = 3;

    // Always 0 to 2.
    static int getQualityLevel();
    // A level outside 0 to 2 is ignored with a log. Without the expensive changes the switch
    // leaves costly state (anti-aliasing and the like) as it was; headless both are recorded.
    static void setQualityLevel(int level, bool applyExpensiveChanges = true);
    static const std::vector<std::string>& names();

    // --- host and tests ---
    struct Change {
        int level = 0;
        bool applyExpensiveChanges = true;
        bool operator==(const Change&) const = default;
    };
    // Every accepted setQualityLevel call of this process, in order.
    static const std::vector<Change>& changes();
    // The level at launch (or as the host's settings say); records no change. Clamped to 0 to 2.
    static void hostSetLevel(int level);
};

}  // namespace platform
