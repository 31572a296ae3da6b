/*
 * Looks up built-in audio clips and keeps downloaded bundles in one map and the assets taken from
 * them in another. A bundle has to be stored by DownloadAssetBundle before GetAssetBundle can find
 * it, and LoadAll then copies its assets into the second map. Built-in clips bypass both maps.
 */
#include "core/AssetBundleManager.h"

#include "platform/Log.h"
#include "platform/audio/Resources.h"

namespace game {

platform::Ref<platform::Asset> AssetBundleManager::GetOjbect(const std::string& name) {
    return platform::Resources::loadAudioClip("audio/" + name);
}

void AssetBundleManager::UnLoadAll() {
    for (auto& [key, bundle] : dictAssetBundleRefs)
        if (bundle) bundle->unload(true);
    dictAssetBundleRefs.clear();
    dictAssetBundleRequest.clear();
    if (unloadListener) unloadListener();
}

// The address is taken by value because the sequence can outlive the caller's string while it
// waits.
platform::Sequence AssetBundleManager::DownloadAssetBundle(std::string url, int version) {
    const std::string key = keyOf(url, version);
    // A bundle already stored under this key is kept and not fetched again.
    if (dictAssetBundleRefs.count(key)) co_return;
    auto request = platform::AssetCollection::download(url, version);
    if (!request.done) co_await platform::wait_until([&request] { return request.done; });
    if (!request.error.empty() || !request.collection) {
        platform::Log::error("WWW download:" + request.error);
        co_return;
    }
    dictAssetBundleRefs[key] = request.collection;
}

platform::Ref<platform::AssetCollection> AssetBundleManager::GetAssetBundle(const std::string& url, int version) const {
    auto it = dictAssetBundleRefs.find(keyOf(url, version));
    return it == dictAssetBundleRefs.end() ? platform::Ref<platform::AssetCollection>() : it->second;
}

void AssetBundleManager::LoadAll(const platform::Ref<platform::AssetCollection>& bundle) {
    if (!bundle) return;
    // emplace leaves an existing name untouched, so the order in which bundles are loaded decides
    // which asset wins.
    for (const auto& asset : bundle->loadAll()) dictAssetBundleRequest.emplace(asset->name(), asset);
}

void AssetBundleManager::Unload(const std::string& url, int version, bool allObjects) {
    auto it = dictAssetBundleRefs.find(keyOf(url, version));
    if (it == dictAssetBundleRefs.end()) return;
    if (it->second) it->second->unload(allObjects);
    dictAssetBundleRefs.erase(it);
}

}  // namespace game
