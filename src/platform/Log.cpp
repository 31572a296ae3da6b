/*
 * Hands each log line to the registered sinks in ascending id order, with the console and
 * LogCapture being ordinary sinks themselves. The sinks, the ids and the keys already logged live
 * in one process-wide state that every Log call shares. A LogCapture registers on construction and
 * unregisters on destruction, so it holds just the lines written in between.
 */
#include "platform/Log.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>

namespace platform {
namespace {

struct LogState {
    std::map<int, Log::Sink> sinks;
    int nextId = 1;
    std::set<std::string, std::less<>> onceKeys;
    // Zero means the console is off; ids start at 1, so no real sink can have it.
    int consoleId = 0;
};

LogState& state() {
    // Built on first use, so logging also works during the static initialisation of other files.
    static LogState s;
    return s;
}

}  // namespace

const char* toString(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "?";
}

void Log::write(LogLevel level, std::string_view text) {
    const std::string line(text);
    // Copy: a sink may add or remove sinks.
    auto sinks = state().sinks;
    // Runs over the snapshot, so a sink removed during this write still gets the line and one
    // added gets only later lines.
    for (auto& [id, sink] : sinks) sink(level, line);
}

void Log::once(std::string_view key, LogLevel level, std::string_view text) {
    auto& keys = state().onceKeys;
    if (keys.find(key) != keys.end()) return;
    // Stored before writing, so a sink that logs the same key again does not recurse. The key
    // alone decides: another level or text under it is dropped.
    keys.emplace(key);
    write(level, text);
}

int Log::addSink(Sink sink) {
    auto& s = state();
    const int id = s.nextId++;
    s.sinks.emplace(id, std::move(sink));
    return id;
}

void Log::removeSink(int id) { state().sinks.erase(id); }

void Log::enableConsole(bool on) {
    auto& s = state();
    if (on && s.consoleId == 0) {
        s.consoleId = addSink([](LogLevel level, const std::string& text) {
            if (level == LogLevel::Info) {
                std::fprintf(stdout, "%s\n", text.c_str());
                // Flushed at once, since stdout may be buffered when redirected.
                std::fflush(stdout);
            } else {
                std::fprintf(stderr, "[%s] %s\n", toString(level), text.c_str());
            }
        });
    } else if (!on && s.consoleId != 0) {
        removeSink(s.consoleId);
        s.consoleId = 0;
    }
}

void Log::resetOnceKeys() { state().onceKeys.clear(); }

LogCapture::LogCapture() {
    // The sink holds this object's address, so the capture must stay in place until its destructor
    // removes the sink.
    id_ = Log::addSink([this](LogLevel level, const std::string& text) { lines_.push_back({level, text}); });
}

LogCapture::~LogCapture() { Log::removeSink(id_); }

bool LogCapture::contains(LogLevel level, std::string_view text) const {
    return std::any_of(lines_.begin(), lines_.end(),
                       [&](const LogLine& l) { return l.level == level && l.text == text; });
}

bool LogCapture::containsText(std::string_view text) const {
    return std::any_of(lines_.begin(), lines_.end(),
                       [&](const LogLine& l) { return l.text.find(text) != std::string::npos; });
}

std::size_t LogCapture::count(LogLevel level) const {
    return static_cast<std::size_t>(
        std::count_if(lines_.begin(), lines_.end(), [&](const LogLine& l) { return l.level == level; }));
}

std::vector<LogLine> LogCapture::ofLevel(LogLevel level) const {
    std::vector<LogLine> out;
    for (const auto& l : lines_)
        if (l.level == level) out.push_back(l);
    return out;
}

bool LogCapture::take(LogLevel level, std::string_view text) {
    auto it = std::find_if(lines_.begin(), lines_.end(),
                           [&](const LogLine& l) { return l.level == level && l.text == text; });
    if (it == lines_.end()) return false;
    // Erases one line only: two equal lines need two calls.
    lines_.erase(it);
    return true;
}

}  // namespace platform
