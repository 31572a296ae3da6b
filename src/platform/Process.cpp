/*
 * Keeps named reset callbacks in registration order and runs them together on request.
 */
#include "platform/Process.h"

#include <utility>
#include <vector>

namespace platform {
namespace {
// Built on first use, so hooks registered by static initialisers in other source files find it
// ready.
std::vector<std::pair<std::string, std::function<void()>>>& hooks() {
    static std::vector<std::pair<std::string, std::function<void()>>> h;
    return h;
}
}  // namespace

void Process::registerReset(const std::string& name, std::function<void()> reset) {
    for (auto& [n, fn] : hooks()) {
        if (n == name) {
            fn = std::move(reset);
            return;
        }
    }
    hooks().emplace_back(name, std::move(reset));
}

void Process::reset() {
    // Runs over a copy, because a reset may itself register a hook and reallocate the list.
    auto copy = hooks();
    for (auto& [name, fn] : copy) fn();
}

}  // namespace platform
