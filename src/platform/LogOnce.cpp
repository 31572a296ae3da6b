/*
 * Suppresses repeated texts per log, and keeps one such log per component instance id. A process
 * reset raises a shared generation number, and each log compares its own copy on the next write,
 * so logs held elsewhere need no registration to be cleared.
 */
#include "platform/LogOnce.h"

#include <unordered_map>

#include "platform/Component.h"
#include "platform/Process.h"

namespace platform {
namespace {

// Starts at 1, so a log never written is older than every reset.
std::uint64_t generation = 1;

std::unordered_map<std::uint64_t, OnceLog>& componentLogs() {
    static std::unordered_map<std::uint64_t, OnceLog> logs;
    return logs;
}

ResetHook resetHook("LogOnce", [] {
    ++generation;
    componentLogs().clear();
});

}  // namespace

void OnceLog::write(LogLevel level, std::string_view text) {
    if (generation_ != generation) {
        seen_.clear();
        generation_ = generation;
    }
    // The level is not part of the key.
    if (seen_.find(text) != seen_.end()) return;
    seen_.emplace(text);
    Log::write(level, text);
}

void logOnce(const Component& owner, LogLevel level, std::string_view text) {
    componentLogs()[owner.instanceId()].write(level, text);
}

}  // namespace platform
