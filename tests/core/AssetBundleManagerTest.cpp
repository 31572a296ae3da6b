/*
 * Tests the asset cache and the scene component that plays a clip out of a bundle's bytes. The
 * bundles are packed in memory from silent clips, so nothing depends on files or a network. The
 * cache tests place bundles straight into the manager's maps, under address plus version, then
 * look them up or unload them and watch which handles turn empty. The manager is a single shared
 * instance, and each test creates its world before touching it. The last test builds scenes from
 * JSON and steps a frame to let the component do its work.
 */
#include <gtest/gtest.h>

#include "core/AssetBundleManager.h"
#include "core/AudioBundle.h"
#include "core/LoadBundleSound.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/Resources.h"
#include "support/TestWorld.h"

using namespace platform;
using namespace testing_support;
using game::AssetBundleManager;
using game::LoadBundleSound;
using nlohmann::json;

namespace {

// A silent mono 16-bit clip at 8 kHz in WAV form.
std::vector<std::uint8_t> silentWav(std::uint32_t frames) {
    std::vector<std::uint8_t> w{'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E', 'f', 'm', 't', ' ', 16, 0, 0, 0,
                                1,   0,   1,   0,   0x40, 0x1f, 0, 0, 0x80, 0x3e, 0, 0, 2, 0, 16, 0,
                                'd', 'a', 't', 'a'};
    // Two bytes per frame, as the samples are 16-bit and mono. 8000 frames give 16000 bytes, one
    // second of sound.
    const std::uint32_t bytes = frames * 2;
    // The size goes in lowest byte first, as WAV requires, whatever the byte order of the machine:
    // 16000 becomes 0x80, 0x3e, 0, 0.
    for (int i = 0; i < 4; ++i) w.push_back(static_cast<std::uint8_t>(bytes >> (8 * i)));
    w.resize(w.size() + bytes, 0);
    return w;
}

// Packs one second of silence under each name. The name is what load and LoadAll later find the
// clip by, so two bundles may hold different assets of the same name.
std::vector<std::uint8_t> bundleWith(const std::vector<std::string>& clips) {
    std::vector<AssetCollection::Entry> entries;
    for (const auto& c : clips) entries.push_back({"audio", c, silentWav(8000)});
    return AssetCollection::pack(entries);
}

}  // namespace

// Three calls cost three lookups, so this path keeps no copy of its own. The name is put behind
// "audio/", and an empty name or one that climbs out with ".." gives an empty handle and an error.
TEST(AssetBundleManagerTest, GetOjbectLooksTheResourceUpOnEveryCall) {
    TestWorld w;
    auto click = Resources::addAudioClip("audio/click", 0.1f);
    auto& cache = AssetBundleManager::Instance();
    EXPECT_EQ(&cache, &AssetBundleManager::Instance());
    for (int i = 0; i < 3; ++i) EXPECT_EQ(cache.GetOjbect("click"), Ref<Asset>(click));
    EXPECT_EQ(Resources::lookups("audio/click"), 3);
    EXPECT_FALSE(cache.GetOjbect(""));
    EXPECT_FALSE(cache.GetOjbect("../click"));
    w.expectLog(LogLevel::Error, "Resource name \"audio/\" refused");
    w.expectLog(LogLevel::Error, "Resource name \"audio/../click\" refused");
}

TEST(AssetBundleManagerTest, UnLoadAllUnloadsEveryBundleWithItsObjects) {
    TestWorld w;
    auto& cache = AssetBundleManager::Instance();
    auto a = AssetCollection::loadFromMemory(bundleWith({"one", "shared"}));
    auto b = AssetCollection::loadFromMemory(bundleWith({"two", "shared"}));
    cache.dictAssetBundleRefs["http://a1"] = a;
    cache.dictAssetBundleRefs["http://b2"] = b;
    cache.LoadAll(a);
    cache.LoadAll(b);
    // Four clips but three names, because "shared" is in both bundles. The order of the LoadAll
    // calls decides which one is kept, here the one from a.
    ASSERT_EQ(cache.dictAssetBundleRequest.size(), 3u);
    EXPECT_EQ(cache.dictAssetBundleRequest["shared"], a->load("shared")) << "the first asset of a name stays";
    EXPECT_EQ(cache.GetAssetBundle("http://b", 2), b);
    EXPECT_FALSE(cache.GetAssetBundle("http://b", 3));

    // Taken before the unload to show that a handle held outside the cache does not keep its asset
    // alive.
    auto one = cache.dictAssetBundleRequest["one"];
    int listened = 0;
    cache.unloadListener = [&] { ++listened; };
    cache.UnLoadAll();
    EXPECT_TRUE(cache.dictAssetBundleRefs.empty());
    EXPECT_TRUE(cache.dictAssetBundleRequest.empty());
    EXPECT_FALSE(a);
    EXPECT_FALSE(one) << "assets taken out go with their bundle";
    // The second call finds both maps empty and must still succeed. The listener hears it too,
    // hence the count of 2.
    cache.UnLoadAll();  // again, as a level's quit and continue do
    EXPECT_EQ(listened, 2);
}

TEST(AssetBundleManagerTest, UnloadForgetsOnlyItsOwnBundle) {
    TestWorld w;
    auto& cache = AssetBundleManager::Instance();
    auto a = AssetCollection::loadFromMemory(bundleWith({"one"}));
    auto b = AssetCollection::loadFromMemory(bundleWith({"two"}));
    cache.dictAssetBundleRefs["http://a1"] = a;
    cache.dictAssetBundleRefs["http://b2"] = b;
    auto kept = a->load("one");

    // Address and version together pick the bundle. The false lets go of the bundle but leaves
    // assets already taken from it usable.
    cache.Unload("http://a", 1, false);
    EXPECT_FALSE(a);
    EXPECT_TRUE(kept) << "without allObjects the taken assets stay";
    EXPECT_EQ(cache.dictAssetBundleRefs.size(), 1u);
    // An unknown address is ignored, and the entry for b stays.
    cache.Unload("http://nowhere", 1, true);
    EXPECT_EQ(cache.dictAssetBundleRefs.size(), 1u);

    cache.UnLoadAll();
    EXPECT_FALSE(b);
    EXPECT_EQ(AssetCollection::loadedCount(), 0);
}

TEST(AssetBundleManagerTest, DownloadFailsWithoutANetworkSourceAndStoresNothing) {
    TestWorld w;
    auto& host = w.make("Loader").addComponent<game::AudioBundle>();
    auto& cache = AssetBundleManager::Instance();
    // The download is a sequence and needs a component to run it, which is all the host is for. It
    // fails before any frame is stepped, and the maps stay empty, so a later lookup cannot find a
    // half-made entry.
    host.startSequence(cache.DownloadAssetBundle("http://cdn/typing", 4));
    w.expectLog(LogLevel::Error, "WWW download:not supported");
    EXPECT_TRUE(cache.dictAssetBundleRefs.empty());
    EXPECT_FALSE(cache.GetAssetBundle("http://cdn/typing", 4));
    host.startSequence("DownloadAB");  // ends at once
    EXPECT_FALSE(host.isRunning("DownloadAB"));
}

TEST(LoadBundleSoundTest, PlaysTheTypingClipFromTheBundleBytes) {
    TestWorld w;
    Resources::addTextAsset("bundles/typing", bundleWith({"typewrittersound"}));
    Resources::addTextAsset("bundles/other", bundleWith({"click"}));
    Resources::addTextAsset("bundles/garbage", {'n', 'o'});
    // Builds a scene with one object that holds both the player and the component. The player has
    // playOnAwake off, so if it is playing, the component started it. Without withPlayer the
    // reference is left out, though the object still has an AudioSource.
    auto scene = [](const std::string& asset, bool withPlayer) {
        json c{{"type", "LoadBundleSound"}, {"textAsset", asset}};
        if (withPlayer) c["m_AudioSource"] = {{"ref", "Typist"}};
        return json{{"objects",
                     {{{"name", "Typist"}, {"components", {{{"type", "AudioSource"}, {"playOnAwake", false}}, c}}}}}};
    };
    w.addScene("Good", scene("bundles/typing", true));
    ASSERT_TRUE(w.loadScene("Good"));
    w.step();
    auto* player = GameObject::find("Typist")->getComponent<AudioSource>();
    ASSERT_TRUE(player->clip);
    EXPECT_EQ(player->clip->name(), "typewrittersound");
    EXPECT_FLOAT_EQ(player->clip->length(), 1.0f);
    EXPECT_TRUE(player->isPlaying());

    // Every missing piece is skipped with one log.
    for (const auto& [asset, withPlayer] : std::vector<std::pair<std::string, bool>>{
             {"", true}, {"bundles/none", true}, {"bundles/garbage", true}, {"bundles/other", true}, {"bundles/typing", false}}) {
        // The five cases in order: no asset name, a name nobody registered, bytes that are not a
        // bundle, a bundle without the typing clip, and a good bundle with no player to play it.
        SCOPED_TRACE(asset);
        w.addScene("Bad", scene(asset, withPlayer));
        ASSERT_TRUE(w.loadScene("Bad"));
        // Cleared between loading and stepping, so the warning counted below comes from the
        // component's own frame and not from loading the scene.
        w.log().clear();
        w.step();
        EXPECT_GE(w.log().ofLevel(LogLevel::Warning).size(), 1u);
        EXPECT_FALSE(GameObject::find("Typist")->getComponent<AudioSource>()->isPlaying());
    }
}
