#pragma once
// The asset cache: audio clips by name from the built-in resources, and downloaded bundles with
// the assets taken out of them. Emptied on every scene change.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/Object.h"
#include "platform/Sequence.h"
#include "platform/Singleton.h"
#include "platform/audio/Asset.h"
#include "platform/audio/AssetCollection.h"

namespace game {

class AssetBundleManager {
public:
    static AssetBundleManager& Instance() { return platform::Singleton<AssetBundleManager>::get(); }

    // Downloaded bundles, keyed by address + version.
    std::map<std::string, platform::Ref<platform::AssetCollection>> dictAssetBundleRefs;
    // Assets taken out of bundles, keyed by asset name.
    std::map<std::string, platform::Ref<platform::Asset>> dictAssetBundleRequest;

    // The audio clip resource "audio/" + name, looked up on every call; none when missing.
    platform::Ref<platform::Asset> GetOjbect(const std::string& name);

    // Unloads every cached bundle and the assets taken from it, and clears both maps.
    void UnLoadAll();

    // Fetches a bundle into the cache. This build has no network source, so the sequence always
    // ends with its failure and stores nothing.
    platform::Sequence DownloadAssetBundle(std::string url, int version);
    platform::Ref<platform::AssetCollection> GetAssetBundle(const std::string& url, int version) const;
    // Every asset of the bundle into the request map; a name already there keeps its first asset.
    void LoadAll(const platform::Ref<platform::AssetCollection>& bundle);
    // Unloads one stored bundle and forgets only its entry.
    void Unload(const std::string& url, int version, bool allObjects);

    // Called after every UnLoadAll, for tools and tests that watch scene changes.
    std::function<void()> unloadListener;

private:
    static std::string keyOf(const std::string& url, int version) { return url + std::to_string(version); }
};

}  // namespace game
