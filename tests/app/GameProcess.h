#pragma once
// The real `game` binary run from a test: its exit status and output, and the saved preferences
// of a file it used, written before a run or read after it.
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/Prefs.h"

namespace game_process {

namespace fs = std::filesystem;

struct Result {
    int status = -1;
    std::string out;
    std::string err;
};

inline std::string quoted(const std::string& s) {
    std::string q = "'";
    for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

inline std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

inline void writeFile(const fs::path& p, const std::string& text) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
}

// Runs SHOOTER_GAME_EXE with `args`; its standard error goes through a file in `dir`.
inline Result run(const fs::path& dir, const std::vector<std::string>& args) {
    std::string cmd = quoted(SHOOTER_GAME_EXE);
    for (const auto& a : args) cmd += " " + quoted(a);
    const fs::path errFile = dir / "stderr.txt";
    cmd += " 2>" + quoted(errFile.string()) + " </dev/null";
    Result r;
    FILE* pipe = ::popen(cmd.c_str(), "r");
    if (!pipe) return r;
    char buf[4096];
    for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, pipe)) > 0;) r.out.append(buf, n);
    const int st = ::pclose(pipe);
    r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    r.err = readFile(errFile);
    return r;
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
