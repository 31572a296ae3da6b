/*
 * Keeps one process-wide list of trace lines, and on a process reset empties it and registers the
 * Trace component again.
 */
#include "support/Trace.h"

#include "platform/Content.h"
#include "platform/Process.h"

namespace testing_support {

std::vector<std::string>& trace() {
    static std::vector<std::string> t;
    return t;
}

std::vector<std::string> traceOf(const std::string& step) {
    std::vector<std::string> out;
    // The dot makes the whole step name match: "able" does not pick up "Box.t.enable".
    const std::string suffix = "." + step;
    for (const auto& l : trace())
        if (l.size() >= suffix.size() && l.compare(l.size() - suffix.size(), suffix.size(), suffix) == 0)
            out.push_back(l);
    return out;
}

namespace {
platform::ResetHook traceReset("test.trace", [] {
    trace().clear();
    platform::ComponentRegistry::add<Trace>();
});
}  // namespace

}  // namespace testing_support
