#pragma once
// "Check, log once, skip": game code checks the faults it documents, logs each one the first time
// and skips the step. "Once" is per component instance and text: two guns cloned from one template
// each report their own missing muzzle, and a text that names what is missing logs once per name.
//
// A plain class (no component) keeps a `OnceLog` member, so "once" is per instance of that class;
// class-wide (static) code keeps a static `OnceLog`. Every `OnceLog` forgets what it logged at the
// process reset, as the component rule does.
#include <cstdint>
#include <set>
#include <string>
#include <string_view>

#include "platform/Log.h"
#include "platform/Object.h"

namespace platform {

class Component;

class OnceLog {
public:
    // Writes `text` at `level` unless this log already wrote it since the process reset.
    void write(LogLevel level, std::string_view text);
    void warning(std::string_view text) { write(LogLevel::Warning, text); }
    void error(std::string_view text) { write(LogLevel::Error, text); }

    // The target of `ref`; when it is missing, writes `text` (once) and answers null.
    template <typename T>
    T* live(const Ref<T>& ref, LogLevel level, std::string_view text) {
        T* t = ref.get();
        if (!t) write(level, text);
        return t;
    }

private:
    std::set<std::string, std::less<>> seen_;
    std::uint64_t generation_ = 0;
};

// Writes `text` at `level` the first time `owner` reports it.
void logOnce(const Component& owner, LogLevel level, std::string_view text);

}  // namespace platform
