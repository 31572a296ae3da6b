#pragma once
// The game's log: info, warning and error lines handed to every sink exactly as given.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class LogLevel { Info, Warning, Error };

const char* toString(LogLevel level);

struct LogLine {
    LogLevel level;
    std::string text;
    bool operator==(const LogLine&) const = default;
};

class Log {
public:
    using Sink = std::function<void(LogLevel, const std::string&)>;

    static void info(std::string_view text) { write(LogLevel::Info, text); }
    static void warning(std::string_view text) { write(LogLevel::Warning, text); }
    static void error(std::string_view text) { write(LogLevel::Error, text); }
    static void write(LogLevel level, std::string_view text);

    // Logs only the first time `key` is seen in this process (until the process reset).
    static void once(std::string_view key, LogLevel level, std::string_view text);

    // Sinks are identified by the id returned here.
    static int addSink(Sink sink);
    static void removeSink(int id);

    // Writes "[level] text" lines to stderr (errors and warnings) or stdout (info).
    static void enableConsole(bool on);

    static void resetOnceKeys();
};

// Collects every line while alive; tests read and check it.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogLine>& lines() const { return lines_; }
    void clear() { lines_.clear(); }
    bool contains(LogLevel level, std::string_view text) const;
    bool containsText(std::string_view text) const;
    std::size_t count(LogLevel level) const;
    std::vector<LogLine> ofLevel(LogLevel level) const;
    // Removes the first line equal to (level, text); answers whether one was found.
    bool take(LogLevel level, std::string_view text);

private:
    int id_;
    std::vector<LogLine> lines_;
};

}  // namespace platform
