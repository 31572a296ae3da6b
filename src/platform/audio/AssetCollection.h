#pragma once
// Named-asset collections: the engine's stand-in for downloadable asset bundles. A collection is
// loaded from bytes in the engine's own container format, hands out typed assets by name, and is
// unloaded with or without the assets taken from it. Nothing is fetched from a network.
//
// Container format ("SHPACK 1"): the line "SHPACK 1\n", then per entry a header line
// "<kind> <name bytes> <payload bytes>\n" followed by the name, the payload and "\n".
// Kinds: "audio" (a WAV file) and "text" (raw bytes).
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/Object.h"
#include "platform/audio/Asset.h"

namespace platform {

class AssetCollection : public Object {
public:
    struct Entry {
        std::string kind;  // "audio" or "text"
        std::string name;
        std::vector<std::uint8_t> payload;
    };

    // A loaded collection, or none (logged) when the bytes are not a valid container.
    static Ref<AssetCollection> loadFromMemory(std::span<const std::uint8_t> bytes);
    static std::vector<std::uint8_t> pack(const std::vector<Entry>& entries);

    // Fetching by address is not built: the request always ends at once with this error.
    struct DownloadRequest {
        bool done = true;
        std::string error = "not supported";
        Ref<AssetCollection> collection;
    };
    static DownloadRequest download(const std::string& url, int version);

    std::vector<std::string> names() const;
    bool contains(const std::string& name) const;
    // The asset of that name, created on the first take and the same object afterwards; none when
    // missing or unloaded.
    Ref<Asset> load(const std::string& name);
    template <typename T>
    Ref<T> loadAs(const std::string& name) {
        return load(name).as<T>();
    }
    std::vector<Ref<Asset>> loadAll();
    // With `unloadAllObjects` the assets taken from it are destroyed too; otherwise they live on.
    void unload(bool unloadAllObjects);

    // Collections loaded and not unloaded (tests).
    static int loadedCount();

    explicit AssetCollection(std::vector<Entry> entries);
    ~AssetCollection() override;

private:
    std::vector<Entry> entries_;
    std::vector<std::pair<std::string, std::unique_ptr<Asset>>> taken_;
};

}  // namespace platform
