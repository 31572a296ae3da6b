/*
 * Serves file and folder calls from the real disk or from an in-memory store, chosen by a flag in
 * one shared state. Memory paths are normalised before each lookup, so different spellings of a
 * path meet in the same entry. Disk calls use the error_code overloads or stream state, so trouble
 * comes back as false or none.
 */
#include "platform/device/FileSystem.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <system_error>

#include "platform/Process.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

struct MemoryStore {
    std::set<std::string> dirs{"/"};
    std::map<std::string, std::vector<std::uint8_t>> files;
};

struct FsState {
    bool memory = false;
    MemoryStore store;
};

// Built on first use, so it is ready even for code that runs during static initialisation.
FsState& state() {
    static FsState s;
    return s;
}

ResetHook fsReset("FileSystem", [] { state() = FsState{}; });

// One spelling per path in memory: "/a/b", no trailing or doubled separators, "." and ".." resolved.
std::string key(const std::string& path) {
    // Works on the text alone and never asks the disk: "/a/./b/../c/" becomes "/a/c/", and the
    // loop then cuts the last separator. The size check keeps "/" itself whole.
    std::string p = fs::path(path).lexically_normal().generic_string();
    while (p.size() > 1 && p.back() == '/') p.pop_back();
    if (p.empty() || p == ".") return ".";
    return p;
}

// "/a/b" gives "/a", "/a" gives "/" and "a" gives ".", so repeated calls end at a folder that
// memDirExists accepts.
std::string parentOf(const std::string& k) {
    const auto slash = k.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return k.substr(0, slash);
}

bool memDirExists(const std::string& k) { return k == "." || state().store.dirs.count(k) != 0; }

}  // namespace

bool FileSystem::directoryExists(const std::string& path) {
    if (path.empty()) return false;
    if (state().memory) return memDirExists(key(path));
    std::error_code ec;
    return fs::is_directory(path, ec);
}

bool FileSystem::createDirectory(const std::string& path) {
    if (path.empty()) return false;
    if (state().memory) {
        std::string k = key(path);
        std::vector<std::string> chain;
        // Climbs to the nearest existing folder and just collects names. The inserts wait until
        // the climb is over, so a file met on the way fails the call with no folder added.
        while (!memDirExists(k)) {
            if (state().store.files.count(k)) return false;
            chain.push_back(k);
            k = parentOf(k);
        }
        for (const auto& d : chain) state().store.dirs.insert(d);
        return true;
    }
    std::error_code ec;
    fs::create_directories(path, ec);
    // create_directories answers false for a folder that was already there, so success is read
    // from the error code and a final check instead.
    return !ec && fs::is_directory(path, ec);
}

bool FileSystem::fileExists(const std::string& path) {
    if (path.empty()) return false;
    if (state().memory) return state().store.files.count(key(path)) != 0;
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

bool FileSystem::deleteFile(const std::string& path) {
    if (path.empty()) return false;
    if (state().memory) return state().store.files.erase(key(path)) != 0;
    std::error_code ec;
    // fs::remove would also delete an empty folder; this check limits the call to regular files.
    if (!fs::is_regular_file(path, ec)) return false;
    return fs::remove(path, ec) && !ec;
}

bool FileSystem::writeAllBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    if (path.empty()) return false;
    if (state().memory) {
        const std::string k = key(path);
        // A path that names a folder, or whose parent is missing, is refused, as opening it on
        // disk would be.
        if (memDirExists(k) || !memDirExists(parentOf(k))) return false;
        state().store.files[k] = bytes;
        return true;
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffered bytes, so a write error that shows up this late still reaches
    // the returned result.
    out.close();
    return static_cast<bool>(out);
}

std::optional<std::vector<std::uint8_t>> FileSystem::readAllBytes(const std::string& path) {
    if (path.empty()) return std::nullopt;
    if (state().memory) {
        auto it = state().store.files.find(key(path));
        if (it == state().store.files.end()) return std::nullopt;
        return it->second;
    }
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    // The extra parentheses keep this from being parsed as a function declaration.
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return bytes;
}

void FileSystem::useMemory() {
    state().memory = true;
    state().store = MemoryStore{};
}

void FileSystem::useDisk() { state() = FsState{}; }

bool FileSystem::usingMemory() { return state().memory; }

}  // namespace platform
