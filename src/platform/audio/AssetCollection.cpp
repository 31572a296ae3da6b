/*
 * Turns a packed byte container into named audio and text assets. The bytes are parsed in full
 * before a collection is made, while an entry becomes an asset only when it is first taken; the
 * collection keeps that asset, so later takes give the same object. One registry owns the loaded
 * collections, along with assets that were kept when their collection was unloaded, and callers
 * get Ref handles. An unloaded collection is emptied and marked dead at once, but freed only by a
 * later load or count.
 */
#include "platform/audio/AssetCollection.h"

#include <algorithm>
#include <charconv>

#include "platform/Log.h"
#include "platform/Process.h"
#include "platform/audio/Wav.h"

namespace platform {

namespace {

constexpr std::string_view kMagic = "SHPACK 1\n";

struct Registry {
    std::vector<std::unique_ptr<AssetCollection>> collections;
    // Assets that outlived the collection they came from.
    std::vector<std::unique_ptr<Asset>> orphans;
};

Registry& registry() {
    static Registry r;
    return r;
}

ResetHook collectionsReset("assetCollections", [] { registry() = Registry{}; });

void dropUnloaded() {
    std::erase_if(registry().collections, [](const std::unique_ptr<AssetCollection>& c) { return !c->alive(); });
}

// The whole text must be one number: "12" gives 12, while "", "12x", " 12" and a value too large
// for size_t all fail.
bool parseSize(std::string_view text, std::size_t& out) {
    if (text.empty()) return false;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

bool parse(std::span<const std::uint8_t> bytes, std::vector<AssetCollection::Entry>& out, std::string& error) {
    const std::string_view all(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (all.substr(0, kMagic.size()) != kMagic) {
        error = "not an asset collection";
        return false;
    }
    std::size_t pos = kMagic.size();
    while (pos < all.size()) {
        const std::size_t eol = all.find('\n', pos);
        if (eol == std::string_view::npos) {
            error = "entry header without an end";
            return false;
        }
        const std::string_view header = all.substr(pos, eol - pos);
        const std::size_t s1 = header.find(' ');
        // Without a first space s2 is npos too, so the one test below rejects both short forms. A
        // third space ends up in the payload size, where parseSize refuses it.
        const std::size_t s2 = s1 == std::string_view::npos ? s1 : header.find(' ', s1 + 1);
        std::size_t nameLen = 0, payloadLen = 0;
        if (s2 == std::string_view::npos || !parseSize(header.substr(s1 + 1, s2 - s1 - 1), nameLen) ||
            !parseSize(header.substr(s2 + 1), payloadLen)) {
            error = "bad entry header";
            return false;
        }
        AssetCollection::Entry e;
        e.kind = std::string(header.substr(0, s1));
        if (e.kind != "audio" && e.kind != "text") {
            error = "unknown entry kind \"" + e.kind + "\"";
            return false;
        }
        const std::size_t body = eol + 1;
        const std::size_t rest = all.size() - body;
        // Each test relies on the ones before it, so the subtractions cannot wrap below zero even
        // for huge sizes. With a name of 2, a payload of 5 and 8 bytes left, 8 - 2 - 5 leaves 1
        // byte, which must be the closing newline.
        if (nameLen == 0 || nameLen > rest || payloadLen > rest - nameLen || rest - nameLen - payloadLen < 1 ||
            all[body + nameLen + payloadLen] != '\n') {
            error = "entry runs past the end";
            return false;
        }
        e.name = std::string(all.substr(body, nameLen));
        const auto* p = bytes.data() + body + nameLen;
        e.payload.assign(p, p + payloadLen);
        // Names must be unique, since entries and taken assets are looked up by name alone.
        if (std::any_of(out.begin(), out.end(), [&](const auto& o) { return o.name == e.name; })) {
            error = "two entries named \"" + e.name + "\"";
            return false;
        }
        out.push_back(std::move(e));
        pos = body + nameLen + payloadLen + 1;
    }
    return true;
}

}  // namespace

AssetCollection::AssetCollection(std::vector<Entry> entries) : entries_(std::move(entries)) {}

AssetCollection::~AssetCollection() = default;

Ref<AssetCollection> AssetCollection::loadFromMemory(std::span<const std::uint8_t> bytes) {
    std::vector<Entry> entries;
    std::string error;
    if (!parse(bytes, entries, error)) {
        Log::warning("Asset collection cannot be loaded: " + error);
        return {};
    }
    // Reached only after a successful parse, so rejected bytes leave the registry as it was.
    dropUnloaded();
    registry().collections.push_back(std::make_unique<AssetCollection>(std::move(entries)));
    return Ref<AssetCollection>(registry().collections.back().get());
}

// Writes the layout that parse reads but checks nothing: an unknown kind, an empty name or a
// repeated name gives bytes that loadFromMemory rejects. Sizes are byte counts, so names and
// payloads may themselves contain spaces or newlines.
std::vector<std::uint8_t> AssetCollection::pack(const std::vector<Entry>& entries) {
    std::vector<std::uint8_t> out(kMagic.begin(), kMagic.end());
    for (const auto& e : entries) {
        const std::string header = e.kind + " " + std::to_string(e.name.size()) + " " + std::to_string(e.payload.size()) + "\n";
        out.insert(out.end(), header.begin(), header.end());
        out.insert(out.end(), e.name.begin(), e.name.end());
        out.insert(out.end(), e.payload.begin(), e.payload.end());
        out.push_back('\n');
    }
    return out;
}

AssetCollection::DownloadRequest AssetCollection::download(const std::string&, int) { return {}; }

std::vector<std::string> AssetCollection::names() const {
    std::vector<std::string> out;
    for (const auto& e : entries_) out.push_back(e.name);
    return out;
}

bool AssetCollection::contains(const std::string& name) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.name == name; });
}

Ref<Asset> AssetCollection::load(const std::string& name) {
    if (!alive()) return {};
    for (const auto& [n, asset] : taken_)
        if (n == name) return Ref<Asset>(asset.get());
    auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.name == name; });
    if (it == entries_.end()) return {};
    std::unique_ptr<Asset> asset;
    if (it->kind == "audio") {
        std::string error;
        auto info = readWav(it->payload, error);
        if (!info) {
            // A failed clip is not kept in taken_, so every later load reads the payload again,
            // though the warning is logged once per name.
            Log::once("collection.bad:" + name, LogLevel::Warning, "Asset \"" + name + "\" is not a readable clip: " + error);
            return {};
        }
        asset = std::make_unique<AudioClip>(name, static_cast<float>(info->length()), info->channels, info->sampleRate);
    } else {
        asset = std::make_unique<TextAsset>(name, it->payload);
    }
    taken_.emplace_back(name, std::move(asset));
    return Ref<Asset>(taken_.back().second.get());
}

// Entries that cannot be made into an asset are left out, so the result can be shorter than
// names().
std::vector<Ref<Asset>> AssetCollection::loadAll() {
    std::vector<Ref<Asset>> out;
    for (const auto& e : entries_)
        if (Ref<Asset> a = load(e.name)) out.push_back(a);
    return out;
}

void AssetCollection::unload(bool unloadAllObjects) {
    if (!alive()) return;
    // Has to come before taken_ is cleared, which would destroy the assets. As orphans they live
    // until the registry is reset.
    if (!unloadAllObjects)
        for (auto& [n, asset] : taken_) registry().orphans.push_back(std::move(asset));
    taken_.clear();
    entries_.clear();
    // Handles read empty from now on; the registry frees it at the next load.
    markDead();
}

int AssetCollection::loadedCount() {
    // Dead collections stay listed until pruned, so counting without this would include them.
    dropUnloaded();
    return static_cast<int>(registry().collections.size());
}

}  // namespace platform
