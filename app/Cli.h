#pragma once
// The game executable's command line: options, usage, the default preferences file, and the
// whole program as one function that tests can call without a subprocess.
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace app {

enum class Command { Run, PrefsDump, Help };

struct Options {
    Command command = Command::Run;
    std::string contentDir;            // the shipped content unless --content
    std::string prefsFile;             // empty: the per-user default
    std::string scene;                 // empty: the project's start scene
    std::string scriptFile;            // empty: no script
    std::optional<std::int64_t> frames;  // none: until the game quits
    std::string prefsDumpFile;         // `prefs FILE`
    bool window = false;               // --window: draw in a window with real input and sound
    std::string screenshotFile;        // --screenshot: the last frame as PNG
};

struct ParsedArgs {
    Options options;
    std::string error;  // empty when the arguments are good
    bool ok() const { return error.empty(); }
};

// `args` are the arguments after the program name.
ParsedArgs parseArgs(const std::vector<std::string>& args);

std::string usage();

// "<XDG_DATA_HOME>/shooter/prefs.sqlite" when that is an absolute path, else
// "<HOME>/.local/share/shooter/prefs.sqlite"; none when neither can be used.
std::optional<std::string> defaultPrefsPath(const char* xdgDataHome, const char* home);

// The whole program. Usage and command errors go to `err`, `--help` and `prefs` lines to `out`;
// the game's log goes to the console. Answers the exit status: 0, or 2 for bad arguments or content.
int runMain(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace app
