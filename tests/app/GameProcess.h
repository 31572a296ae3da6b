#pragma once
// The real `game` binary run from a test with its arguments, and the saved preferences of a file
// it uses, written before a run or read after it.
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/Prefs.h"
#include "support/Subprocess.h"

namespace game_process {

namespace fs = std::filesystem;

// Runs SHOOTER_GAME_EXE with `args` (after the shell words `env`, such as "NAME=value"); its
// standard error goes through a file in `dir`.
inline testing_support::CommandResult run(const fs::path& dir, const std::vector<std::string>& args,
                                          const std::string& env = "") {
    std::string cmd = (env.empty() ? "" : env + " ") + testing_support::quoted(SHOOTER_GAME_EXE);
    for (const auto& a : args) cmd += " " + testing_support::quoted(a);
    return testing_support::runCommand(cmd, dir / "stderr.txt");
}

// Writes saved preferences into `file` as a previous run would have left them.
inline void seedPrefs(const std::string& file, const std::function<void()>& write) {
    platform::Prefs::openFile(file);
    write();
    platform::Prefs::save();
    platform::Prefs::close();
    platform::Prefs::useMemory();
}

// Every saved preference of `file`: key -> "type value" ("int 5", "float 2500", "string True").
inline std::map<std::string, std::string> savedPrefs(const std::string& file) {
    std::string error;
    std::map<std::string, std::string> out;
    for (const std::string& line : platform::Prefs::dumpFile(file, &error)) {
        const auto tab = line.find('\t');
        const auto tab2 = line.find('\t', tab + 1);
        out[line.substr(0, tab)] = line.substr(tab + 1, tab2 - tab - 1) + " " + line.substr(tab2 + 1);
    }
    return out;
}

}  // namespace game_process
