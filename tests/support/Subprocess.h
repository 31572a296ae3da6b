#pragma once
// Tests that run the real game binary: shell quoting, whole-file reads and writes, and a command
// run that keeps its standard output, its standard error and its exit status.
#include <filesystem>
#include <string>

namespace testing_support {

std::string quoted(const std::string& s);
std::string readFile(const std::filesystem::path& p);
// Creates the parent folders.
void writeFile(const std::filesystem::path& p, const std::string& text);

struct CommandResult {
    int status = -1;  // the exit status; -1 when it did not exit
    std::string out;
    std::string err;
};
// Runs a shell command line with no standard input; its standard error goes through `errFile`.
CommandResult runCommand(const std::string& command, const std::filesystem::path& errFile);

}  // namespace testing_support
