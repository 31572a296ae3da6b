/*
 * Finds named assets in memory or on disk and keeps them until the reset hook runs. The load
 * functions go through find, which checks the name, then the loaded assets, then the remembered
 * misses, and only then reads a file. Assets added by hand go into the same map, so they are found
 * like loaded ones. All state sits in one Store, including the counters for lookups and file
 * reads.
 */
#include "platform/audio/Resources.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <set>

#include "platform/Content.h"
#include "platform/Log.h"
#include "platform/Process.h"
#include "platform/World.h"
#include "platform/audio/Wav.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

// Owns the loaded assets; the references handed out point to objects held here. A path is put in
// loaded or in missing, and adding an asset by hand removes its miss.
struct Store {
    std::string folder;  // empty: the content's folder
    std::map<std::string, std::unique_ptr<Asset>> loaded;
    std::set<std::string> missing;
    std::map<std::string, int> lookups;
    int fileReads = 0;
};

Store& store() {
    static Store s;
    return s;
}

ResetHook resourcesReset("resources", [] { store() = Store{}; });

// An explicitly set folder comes first, then that of the current content. An empty result makes
// find skip the disk.
std::string folder() {
    Store& s = store();
    if (!s.folder.empty()) return s.folder;
    if (const Content* c = World::get().content()) return c->folder();
    return {};
}

bool readFile(const fs::path& p, std::vector<std::uint8_t>& out) {
    std::error_code ec;
    if (!fs::is_regular_file(p, ec)) return false;
    std::ifstream in(p, std::ios::binary);
    if (!in) return false;
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    // Counted only once the file has opened, so a file that is absent does not raise the number.
    ++store().fileReads;
    return true;
}

// substr shortens to what is there, so a path under six characters simply compares unequal.
bool isAudioPath(std::string_view path) { return path.substr(0, 6) == "audio/"; }

// The asset at a checked path: the cache, then the folder. Null on a miss.
Asset* find(const std::string& path) {
    Store& s = store();
    // Counted before the name check, so refusals are included.
    ++s.lookups[path];
    if (!Resources::isValidPath(path)) {
        Log::once("resources.refused:" + path, LogLevel::Error, "Resource name \"" + path + "\" refused");
        return nullptr;
    }
    if (auto it = s.loaded.find(path); it != s.loaded.end()) return it->second.get();
    if (s.missing.count(path)) return nullptr;
    const std::string dir = folder();
    std::unique_ptr<Asset> asset;
    if (!dir.empty()) {
        std::vector<std::uint8_t> bytes;
        // Only the last segment names the asset: "audio/ui/click" gives "click". Without a slash,
        // rfind returns npos, and adding 1 wraps to 0, which keeps the whole path.
        const std::string name = path.substr(path.rfind('/') + 1);
        if (isAudioPath(path)) {
            // The extension is appended, not replaced, so a dot in the name survives: "audio/v1.2"
            // reads v1.2.wav.
            if (readFile(fs::path(dir) / (path + ".wav"), bytes)) {
                std::string error;
                if (auto info = readWav(bytes, error))
                    asset = std::make_unique<AudioClip>(name, static_cast<float>(info->length()), info->channels,
                                                        info->sampleRate);
                else
                    Log::once("resources.bad:" + path, LogLevel::Warning,
                              "Audio resource \"" + path + "\" cannot be read: " + error);
            }
        } else if (readFile(fs::path(dir) / (path + ".bytes"), bytes) || readFile(fs::path(dir) / (path + ".txt"), bytes)) {
            // The .bytes file is preferred; .txt is tried only when that one cannot be read.
            asset = std::make_unique<TextAsset>(name, std::move(bytes));
        }
    }
    // A WAV file that was read but not understood also ends here, so it is remembered as a miss
    // and not parsed again.
    if (!asset) {
        s.missing.insert(path);
        Log::once("resources.missing:" + path, LogLevel::Warning, "No resource \"" + path + "\"");
        return nullptr;
    }
    // The pointer is taken first because the move leaves asset empty.
    Asset* raw = asset.get();
    s.loaded.emplace(path, std::move(asset));
    return raw;
}

}  // namespace

bool Resources::isValidPath(std::string_view path) {
    if (path.empty() || path.front() == '/') return false;
    for (const char ch : path) {
        // Without the cast, bytes from 0x80 up would be negative where char is signed, and UTF-8
        // names would be refused as control characters.
        const auto u = static_cast<unsigned char>(ch);
        if (u < 0x20 || u == 0x7f || ch == '\\' || ch == ':') return false;
    }
    std::size_t start = 0;
    while (true) {
        const std::size_t slash = path.find('/', start);
        const std::string_view seg = path.substr(start, slash == std::string_view::npos ? path.npos : slash - start);
        // A doubled or trailing slash shows up as an empty segment: "audio/" splits into "audio"
        // and "", and is refused.
        if (seg.empty() || seg == "." || seg == "..") return false;
        if (slash == std::string_view::npos) return true;
        start = slash + 1;
    }
}

Ref<AudioClip> Resources::loadAudioClip(const std::string& path) {
    if (!isAudioPath(path)) {
        // find is not reached on this path, so the lookup is counted here.
        ++store().lookups[path];
        Log::once("resources.refused:" + path, LogLevel::Error, "Audio clips load from \"audio/\": \"" + path + "\"");
        return {};
    }
    return Ref<Asset>(find(path)).as<AudioClip>();
}

Ref<Asset> Resources::load(const std::string& path) { return Ref<Asset>(find(path)); }

Ref<TextAsset> Resources::loadTextAsset(const std::string& path) { return Ref<Asset>(find(path)).as<TextAsset>(); }

// Set this before the first lookup: paths already loaded or remembered as missing are not searched
// for again in the new folder.
void Resources::setFolder(const std::string& dir) { store().folder = dir; }

Ref<AudioClip> Resources::addAudioClip(const std::string& path, float lengthSeconds) {
    Store& s = store();
    auto clip = std::make_unique<AudioClip>(path.substr(path.rfind('/') + 1), lengthSeconds);
    Ref<AudioClip> ref(clip.get());
    // The path is not checked here, but find checks it before looking in the map, so only an asset
    // under a valid path can be found.
    s.missing.erase(path);
    // An asset already stored at this path is destroyed by the assignment.
    s.loaded[path] = std::move(clip);
    return ref;
}

Ref<TextAsset> Resources::addTextAsset(const std::string& path, std::vector<std::uint8_t> bytes) {
    Store& s = store();
    auto asset = std::make_unique<TextAsset>(path.substr(path.rfind('/') + 1), std::move(bytes));
    Ref<TextAsset> ref(asset.get());
    s.missing.erase(path);
    s.loaded[path] = std::move(asset);
    return ref;
}

int Resources::lookups(const std::string& path) {
    // Uses find instead of the index operator, so that asking does not create an entry.
    auto it = store().lookups.find(path);
    return it == store().lookups.end() ? 0 : it->second;
}

int Resources::fileReads() { return store().fileReads; }

}  // namespace platform
