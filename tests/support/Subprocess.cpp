/*
 * Runs shell lines through popen, which hands back standard output alone, so standard error goes
 * to a file that is read once pclose has waited for the command.
 */
#include "support/Subprocess.h"

#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <sstream>

namespace testing_support {

std::string quoted(const std::string& s) {
    std::string q = "'";
    // Nothing can be escaped inside single quotes, so each quote ends the string, adds an escaped
    // quote and opens a new string: it's becomes 'it'\''s'.
    for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

std::string readFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

void writeFile(const std::filesystem::path& p, const std::string& text) {
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
}

CommandResult runCommand(const std::string& command, const std::filesystem::path& errFile) {
    CommandResult r;
    const std::string line = command + " 2>" + quoted(errFile.string()) + " </dev/null";
    FILE* pipe = ::popen(line.c_str(), "r");
    if (!pipe) return r;
    char buf[4096];
    for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, pipe)) > 0;) r.out.append(buf, n);
    const int st = ::pclose(pipe);
    r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    r.err = readFile(errFile);
    return r;
}

}  // namespace testing_support
