/*
 * Keeps the current quality level and a record of accepted changes in one shared state. The game's
 * call is checked and recorded, while the host's call clamps and leaves the record alone.
 */
#include "platform/device/QualitySettings.h"

#include "platform/Log.h"
#include "platform/Process.h"

namespace platform {
namespace {

struct QualityState {
    int level = 0;
    std::vector<QualitySettings::Change> changes;
};

QualityState& state() {
    static QualityState s;
    return s;
}

ResetHook qualityReset("QualitySettings", [] { state() = QualityState{}; });

bool valid(int level) { return level >= 0 && level < QualitySettings::kLevelCount; }

}  // namespace

int QualitySettings::getQualityLevel() { return state().level; }

void QualitySettings::setQualityLevel(int level, bool applyExpensiveChanges) {
    if (!valid(level)) {
        Log::once("platform.quality.outOfRange", LogLevel::Warning,
                  "Quality level " + std::to_string(level) + " does not exist; kept " +
                      std::to_string(state().level));
        return;
    }
    state().level = level;
    // Recorded even when the level stays the same: setting 1 twice leaves two entries.
    state().changes.push_back({level, applyExpensiveChanges});
}

// The index is the level number, so order and length must match the levels valid() accepts.
const std::vector<std::string>& QualitySettings::names() {
    static const std::vector<std::string> n{"Low", "Medium", "High"};
    return n;
}

const std::vector<QualitySettings::Change>& QualitySettings::changes() { return state().changes; }

// Out-of-range values move to the nearest end: -1 becomes 0 and 7 becomes 2.
void QualitySettings::hostSetLevel(int level) {
    state().level = level < 0 ? 0 : (level >= kLevelCount ? kLevelCount - 1 : level);
}

}  // namespace platform
