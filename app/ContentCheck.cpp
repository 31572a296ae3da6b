/*
 * Derives a marker path from the state of a content folder and uses that file's existence as the
 * note that this state passed. The caller takes the marker before validating, asks
 * contentCheckedBefore, and hands the same marker to rememberContentChecked only after the content
 * passed. Without a marker the answer is no and nothing is stored, so the content is simply
 * checked at the next start again.
 */
#include "ContentCheck.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <vector>

#include <fmt/format.h>
#include <sys/stat.h>

namespace app {

namespace fs = std::filesystem;

namespace {

struct Fingerprint {
    std::uint64_t h = 1469598103934665603ull;  // FNV-1a
    void add(const std::string& s) {
        for (unsigned char c : s) h = (h ^ c) * 1099511628211ull;
        // Ends each string with a byte that UTF-8 text cannot hold, so "ab", "c" and "a", "bc"
        // feed different bytes to the hash.
        h = (h ^ 0xffu) * 1099511628211ull;
    }
};

// Path, size and modification time (one stat, no path resolution: this runs at every start).
bool addFile(Fingerprint& f, const fs::path& file, const std::string& name) {
    struct stat st {};
    if (::stat(file.c_str(), &st) != 0) return false;
    f.add(fmt::format("{}:{}:{}.{}", name, st.st_size, st.st_mtim.tv_sec, st.st_mtim.tv_nsec));
    return true;
}

}  // namespace

std::optional<std::string> contentCheckMarker(const std::string& contentDir, const char* xdgCacheHome,
                                              const char* home) {
    fs::path cache;
    if (xdgCacheHome && fs::path(xdgCacheHome).is_absolute()) cache = xdgCacheHome;
    else if (home && fs::path(home).is_absolute()) cache = fs::path(home) / ".cache";
    else return std::nullopt;

    Fingerprint f;
    std::error_code ec;
    if (!addFile(f, "/proc/self/exe", "exe")) return std::nullopt;
    std::vector<std::string> files;
    const fs::path root(contentDir);
    for (fs::recursive_directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file(ec)) files.push_back(it->path().lexically_relative(root).generic_string());
    // A partial listing would give a marker for content that was not all seen, so a failed walk
    // means no marker.
    if (ec) return std::nullopt;
    // The walk's order is unspecified, and the hash depends on the order.
    std::sort(files.begin(), files.end());
    for (const std::string& name : files)
        if (!addFile(f, fs::path(contentDir) / name, name)) return std::nullopt;
    return (cache / "shooter" / "content-checked" / fmt::format("{:016x}", f.h)).string();
}

bool contentCheckedBefore(const std::optional<std::string>& marker) {
    std::error_code ec;
    return marker && fs::exists(*marker, ec);
}

void rememberContentChecked(const std::optional<std::string>& marker) {
    if (!marker) return;
    std::error_code ec;
    // Clearing the folder means that going back to an earlier state of the content needs a new
    // check.
    const fs::path dir = fs::path(*marker).parent_path();
    // One marker is kept: the content's last good state.
    if (fs::exists(dir, ec))
        for (const auto& old : fs::directory_iterator(dir, ec)) fs::remove(old.path(), ec);
    fs::create_directories(dir, ec);
    std::ofstream(*marker).flush();
}

}  // namespace app
