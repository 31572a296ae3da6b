/*
 * Checks sound playback, resource lookup, WAV reading and packed asset collections. Player tests
 * start voices on an AudioSource, step the world to move them on, and read back the starts, ends
 * and stops that AudioBackend recorded for that source. The later tests work on bytes: wavBytes
 * builds small WAV files in memory, which go to readWav directly or are packed into a collection
 * and loaded as clips. The backend, the resource table and the listener's volume are reached
 * through static calls rather than through a world, so a test that changes them must keep later
 * checks in mind.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/audio/AssetCollection.h"
#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/Resources.h"
#include "platform/audio/Wav.h"
#include "support/TestWorld.h"

using namespace platform;
using namespace testing_support;
using nlohmann::json;
using Kind = AudioEvent::Kind;

namespace {

// A mono 16-bit PCM file of `frames` silent frames.
std::vector<std::uint8_t> wavBytes(int rate, std::uint32_t frames, int channels = 1) {
    // Bytes per frame, at 2 bytes for each channel's sample: 2 for mono, 4 for stereo. 4000 mono
    // frames make 8000 bytes of data.
    const std::uint32_t block = 2u * static_cast<std::uint32_t>(channels);
    const std::uint32_t data = frames * block;
    std::vector<std::uint8_t> out;
    auto put = [&](const void* p, std::size_t n) {
        const auto* b = static_cast<const std::uint8_t*>(p);
        out.insert(out.end(), b, b + n);
    };
    // Writes the low byte first, as WAV requires, whatever the byte order of the host.
    auto u32 = [&](std::uint32_t v) {
        const std::uint8_t b[4] = {static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 8),
                                   static_cast<std::uint8_t>(v >> 16), static_cast<std::uint8_t>(v >> 24)};
        put(b, 4);
    };
    auto u16 = [&](std::uint16_t v) {
        const std::uint8_t b[2] = {static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 8)};
        put(b, 2);
    };
    put("RIFF", 4);
    u32(36 + data);
    put("WAVE", 4);
    put("LIST", 4);  // an unrelated chunk before the format, odd-sized and padded
    // The size says 3 but 4 bytes follow, because chunks start at even offsets. A reader that
    // skips just 3 would look for "fmt " one byte too early.
    u32(3);
    put("abc\0", 4);
    put("fmt ", 4);
    u32(16);
    // Format tag 1 is plain PCM; WavHeaderReader overwrites this field to get a refusal.
    u16(1);
    u16(static_cast<std::uint16_t>(channels));
    u32(static_cast<std::uint32_t>(rate));
    u32(static_cast<std::uint32_t>(rate) * block);
    u16(static_cast<std::uint16_t>(block));
    u16(16);
    put("data", 4);
    u32(data);
    // The added bytes are zero, which is silence in 16-bit PCM.
    out.resize(out.size() + data, 0);
    return out;
}

int count(const std::vector<AudioEvent>& events, Kind k) {
    return static_cast<int>(std::count_if(events.begin(), events.end(), [&](const AudioEvent& e) { return e.kind == k; }));
}

}  // namespace

// Frames are 0.25 s of unscaled time.

TEST(Audio, OneShotsOverlapRunOnWhileMutedAndStopEndsThemAll) {
    TestWorld w;
    auto click = Resources::addAudioClip("audio/click", 1.0f);
    auto& src = w.make("Speaker").addComponent<AudioSource>();
    src.volume = 0.5f;
    src.mute = true;
    // Uses up the first frame, which brings no time, so that each later step adds a full 0.25 s.
    w.step();

    src.PlayOneShot(click, 0.8f);
    EXPECT_TRUE(src.isPlaying());
    w.step(2);
    ASSERT_EQ(src.voices().size(), 1u);
    EXPECT_DOUBLE_EQ(src.voices()[0].position, 0.5) << "the muted voice runs on";
    // Playing and audible are separate: mute silences the source but does not hold its voices.
    EXPECT_FALSE(src.audible());

    src.PlayOneShot(click, 1.0f);
    EXPECT_EQ(src.voices().size(), 2u) << "the second one-shot overlaps the first";
    // The first voice goes from 0.5 to its end at 1.0, while the second reaches 0.5 and stays.
    w.step(2);  // the first voice ends at 1.0 s
    EXPECT_EQ(src.voices().size(), 1u);
    EXPECT_TRUE(src.isPlaying());
    src.PlayOneShot(click, 1.0f);
    src.Stop();
    EXPECT_FALSE(src.isPlaying());
    EXPECT_TRUE(src.voices().empty());

    const auto events = AudioBackend::instance().eventsOf(src);
    ASSERT_EQ(count(events, Kind::OneShot), 3);
    // 0.5 × 0.8 gives 0.4. Mute does not turn the recorded volume to 0; it is kept in its own
    // flag.
    EXPECT_FLOAT_EQ(events[0].volume, 0.4f) << "volume × scale";
    EXPECT_TRUE(events[0].muted);
    EXPECT_EQ(count(events, Kind::End), 1);
    // Two voices were running when Stop was called, yet it is recorded as a single event, and
    // neither voice counts as an End.
    EXPECT_EQ(count(events, Kind::Stop), 1);
}

TEST(Audio, MainVoiceRestartsLoopsAndIgnoresTheTimeScale) {
    TestWorld w;
    auto tune = Resources::addAudioClip("audio/tune", 1.0f);
    auto& src = w.make("Music").addComponent<AudioSource>();
    src.clip = tune;
    src.loop = true;
    w.step();
    src.Play();
    w.world().setTimeScale(0.0f);
    w.step(6);  // 1.5 s of real time
    EXPECT_TRUE(src.isPlaying());
    // 1.5 s into a 1 s looping clip leaves 0.5.
    EXPECT_FLOAT_EQ(src.time(), 0.5f) << "looped, and not held by the time scale";
    src.Play();
    EXPECT_EQ(src.time(), 0.0f) << "Play starts from the beginning";

    src.loop = false;
    // Four frames are exactly the 1 s left after the restart, so the voice reaches its end with
    // loop now off.
    w.step(4);
    EXPECT_FALSE(src.isPlaying()) << "loop is read live: the voice ends at the clip's end";
    src.Play();
    EXPECT_TRUE(src.isPlaying());

    const auto events = AudioBackend::instance().eventsOf(src);
    // One for each call to Play. Looping round adds no Start or End, and a restart does not record
    // an End for the pass it cuts off.
    EXPECT_EQ(count(events, Kind::Start), 3);
    EXPECT_EQ(count(events, Kind::End), 1);
}

TEST(Audio, PlayersOnInactiveObjectsDoNotPlayAndStopWhenSwitchedOff) {
    TestWorld w;
    auto click = Resources::addAudioClip("audio/click", 5.0f);
    GameObject& o = w.make("Box");
    auto& src = o.addComponent<AudioSource>();
    src.clip = click;
    src.loop = true;
    src.Play();
    src.PlayOneShot(click);
    o.setActive(false);
    // Switching the object off ends the looping main voice and the one-shot at once, with no step
    // in between.
    EXPECT_FALSE(src.isPlaying());
    src.Play();
    EXPECT_FALSE(src.isPlaying());
    // The warning comes from the Play on the inactive object, which starts nothing.
    EXPECT_EQ(w.log().ofLevel(LogLevel::Warning).size(), 1u);
    o.setActive(true);
    src.Play();
    EXPECT_TRUE(src.isPlaying());
}

TEST(Audio, SceneDataPlaysOnAwakeAndTheListenerIsTheEar) {
    TestWorld w;
    Resources::addAudioClip("audio/click", 1.0f);
    // Scene data gives the clip name without its folder: "click" finds the clip registered as
    // "audio/click". Bell has no playOnAwake key and plays, so playing is the default.
    w.addScene("S", json{{"objects",
                          {{{"name", "Bell"}, {"components", {{{"type", "AudioSource"}, {"clip", "click"}, {"volume", 0.25}}}}},
                           {{"name", "Quiet"},
                            {"components", {{{"type", "AudioSource"}, {"clip", "click"}, {"playOnAwake", false}}}}}}}});
    ASSERT_TRUE(w.loadScene("S"));
    auto* bell = GameObject::find("Bell")->getComponent<AudioSource>();
    auto* quiet = GameObject::find("Quiet")->getComponent<AudioSource>();
    EXPECT_TRUE(bell->isPlaying());
    EXPECT_FALSE(quiet->isPlaying());
    ASSERT_TRUE(quiet->clip);
    EXPECT_EQ(quiet->clip->name(), "click");
    EXPECT_FALSE(bell->audible()) << "no listener: nothing is heard";
    // The event keeps whether it could be heard at the moment it was recorded, while audible()
    // answers for the present.
    EXPECT_FALSE(AudioBackend::instance().eventsOf(*bell).at(0).heard);

    w.make("Camera").addComponent<AudioListener>();
    EXPECT_TRUE(bell->audible());
    quiet->Play();
    EXPECT_TRUE(AudioBackend::instance().eventsOf(*quiet).at(0).heard);

    AudioListener::setVolume(0.0f);
    EXPECT_FALSE(bell->audible()) << "the listener's volume at 0";
    EXPECT_TRUE(bell->isPlaying());
    // Put back to 1 because the volume belongs to the listener class and not to one source.
    AudioListener::setVolume(1.0f);
    // Long enough for the 1 s clip to run out.
    w.step(6);
    EXPECT_FALSE(bell->isPlaying());

    GameObject* copy = instantiate(GameObject::find("Quiet"));
    // The copy refers to the same clip asset, not to a duplicate.
    EXPECT_EQ(copy->getComponent<AudioSource>()->clip, quiet->clip);
}

TEST(Audio, AClipNameOutsideTheAudioFolderIsASceneDataError) {
    TestWorld w;
    w.addScene("Bad", json{{"objects", {{{"name", "Bell"}, {"components", {{{"type", "AudioSource"}, {"clip", "../secret"}}}}}}}});
    try {
        w.content().buildScene("Bad");
        ADD_FAILURE() << "loaded";
    } catch (const LoadError& e) {
        EXPECT_EQ(e.object(), "Bell");
        // The field is the component's type name, and the message quotes the rejected clip name,
        // so a content author can find the entry.
        EXPECT_EQ(e.field(), "AudioSource");
        EXPECT_NE(std::string(e.what()).find("\"../secret\""), std::string::npos) << e.what();
    }
}

TEST(Audio, ResourceNamesAreCheckedAndMissesRemembered) {
    TestWorld w;
    Resources::setFolder(SHOOTER_CONTENT_DIR);
    struct Case {
        std::string name;
        bool found;
    };
    // Names are judged by their form before any file is looked for. "sub/../click" and "./click"
    // would lead to the existing "click" and are refused all the same.
    const std::vector<Case> cases{{"", false},           {"../x", false},        {"a\\b", false},
                                  {"Tolvane story", true}, {"/etc/passwd", false}, {"sub/../click", false},
                                  {"c:click", false},     {"cl\nick", false},     {"click", true},
                                  {"./click", false},     {"nothing here", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(static_cast<bool>(Resources::loadAudioClip("audio/" + c.name)), c.found);
        // "nothing here" is well formed but absent. That is a miss, logged as a warning, whereas
        // the other failures are refusals logged as errors.
        const bool refused = !c.found && c.name != "nothing here";
        if (refused) w.expectLog(LogLevel::Error, "Resource name \"audio/" + c.name + "\" refused");
        EXPECT_EQ(static_cast<bool>(Resources::loadAudioClip("audio/" + c.name)), c.found) << "asked again";
        // The first refusal has been accounted for by expectLog, so an error found here would come
        // from the second request.
        EXPECT_EQ(w.log().count(LogLevel::Error), 0u) << "a refusal is logged once per name";
    }
    auto story = Resources::loadAudioClip("audio/Tolvane story");
    EXPECT_NEAR(story->length(), 2.0, 1e-3);
    EXPECT_EQ(story, Resources::loadAudioClip("audio/Tolvane story")) << "loaded once, the same clip after";
    EXPECT_FALSE(Resources::loadAudioClip("scenes/Demo")) << "clips come only from audio/";
    w.expectLog(LogLevel::Error, "Audio clips load from \"audio/\": \"scenes/Demo\"");

    const int reads = Resources::fileReads();
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(Resources::loadAudioClip("audio/nothing here"));
    EXPECT_EQ(Resources::fileReads(), reads) << "a miss is not looked for again";
    // Two requests in the loop over the cases and five just above. Lookups count requests, even
    // those answered without reading a file.
    EXPECT_EQ(Resources::lookups("audio/nothing here"), 7);
    EXPECT_TRUE(w.log().take(LogLevel::Warning, "No resource \"audio/nothing here\"")) << "a miss is logged once";
    // The warning was taken out of the log on the line before, so any text left here would be a
    // second report.
    EXPECT_FALSE(w.log().containsText("nothing here"));
}

TEST(Audio, ShippedClipsAreReadableWavFiles) {
    for (const auto& entry : std::filesystem::directory_iterator(std::string(SHOOTER_CONTENT_DIR) + "/audio")) {
        SCOPED_TRACE(entry.path().string());
        // Binary mode keeps the bytes as they are on platforms that translate line ends in text
        // mode.
        std::ifstream in(entry.path(), std::ios::binary);
        std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        std::string error;
        auto info = readWav(bytes, error);
        ASSERT_TRUE(info) << error;
        // Clips placed in this folder have to be mono, and a file there that is not a readable WAV
        // fails the test.
        EXPECT_EQ(info->channels, 1);
        EXPECT_GT(info->length(), 0.0);
    }
}

TEST(Audio, WavHeaderReader) {
    std::string error;
    auto ok = wavBytes(8000, 4000);
    auto info = readWav(ok, error);
    ASSERT_TRUE(info) << error;
    EXPECT_EQ(info->sampleRate, 8000);
    EXPECT_DOUBLE_EQ(info->length(), 0.5);

    auto stereo = wavBytes(1000, 250, 2);
    // 250 frames at 1000 per second. A length that ignored the second channel would come out as
    // 0.5.
    EXPECT_DOUBLE_EQ(readWav(stereo, error)->length(), 0.25);

    auto truncated = ok;
    // Leaves 6000 of the 8000 data bytes while the header still claims 8000: 3000 frames at 8000
    // per second are 0.375 s.
    truncated.resize(truncated.size() - 2000);
    EXPECT_DOUBLE_EQ(readWav(truncated, error)->length(), 0.375) << "counts only the bytes present";

    auto notWave = ok;
    // The form type follows the 4-byte "RIFF" tag and the 4-byte size, at offset 8.
    std::memcpy(notWave.data() + 8, "AVI ", 4);
    EXPECT_FALSE(readWav(notWave, error));
    auto badFormat = ok;
    // 12 bytes of RIFF header, 12 of the LIST chunk with its padding and 8 of the "fmt " chunk
    // header lead to the low byte of the format tag.
    badFormat[12 + 12 + 8] = 2;  // ADPCM
    EXPECT_FALSE(readWav(badFormat, error));
    // The format chunk's header starts at 24 and needs 8 bytes, so 30 bytes end in the middle of
    // it.
    EXPECT_FALSE(readWav(std::span<const std::uint8_t>(ok.data(), 30), error));
    std::vector<std::uint8_t> hugeChunk(ok.begin(), ok.begin() + 12);
    // A chunk that claims 0xffffffff bytes with none following. Adding that size to an offset in
    // 32 bits would wrap around, so the reader has to compare it with the bytes that are left.
    hugeChunk.insert(hugeChunk.end(), {'j', 'u', 'n', 'k', 0xff, 0xff, 0xff, 0xff});
    EXPECT_FALSE(readWav(hugeChunk, error));
}

TEST(Audio, AssetCollectionsHandOutAssetsAndUnload) {
    TestWorld w;
    auto bytes = AssetCollection::pack({{"audio", "typewrittersound", wavBytes(1000, 300)},
                                        {"text", "note", {'h', 'i'}}});
    auto bundle = AssetCollection::loadFromMemory(bytes);
    ASSERT_TRUE(bundle);
    EXPECT_EQ(bundle->names(), (std::vector<std::string>{"typewrittersound", "note"}));
    auto clip = bundle->loadAs<AudioClip>("typewrittersound");
    ASSERT_TRUE(clip);
    EXPECT_FLOAT_EQ(clip->length(), 0.3f);
    // Loading the same name again gives the object already handed out.
    EXPECT_EQ(bundle->load("typewrittersound"), Ref<Asset>(clip));
    EXPECT_FALSE(bundle->loadAs<AudioClip>("note")) << "typed: a text is not a clip";
    EXPECT_FALSE(bundle->load("missing"));

    auto kept = bundle->loadAs<TextAsset>("note");
    // With false only the collection goes, and its handle reads empty; with true, as below, the
    // assets taken from it go too.
    bundle->unload(false);
    EXPECT_FALSE(bundle);
    EXPECT_TRUE(clip) << "assets taken out outlive a plain unload";
    EXPECT_EQ(kept->text(), "hi");

    auto second = AssetCollection::loadFromMemory(bytes);
    auto clip2 = second->loadAs<AudioClip>("typewrittersound");
    second->unload(true);
    EXPECT_FALSE(clip2);
    EXPECT_EQ(AssetCollection::loadedCount(), 0);

    auto request = AssetCollection::download("http://example.invalid/b", 3);
    // The request comes back already finished with an error, so there is nothing to wait for.
    EXPECT_TRUE(request.done);
    EXPECT_EQ(request.error, "not supported");
}

TEST(Audio, MalformedCollectionsAreRefused) {
    TestWorld w;
    auto good = AssetCollection::pack({{"text", "a", {'x'}}});
    // In order: no bytes, a header cut short, a last entry missing one byte, a damaged entry line
    // (index 9 is the first character after the 9-byte "SHPACK 1" line), the same name twice, an
    // unknown kind, and a size of 20 digits that does not fit in 64 bits.
    const std::vector<std::vector<std::uint8_t>> bad{
        {},
        {'S', 'H', 'P', 'A', 'C', 'K'},
        std::vector<std::uint8_t>(good.begin(), good.end() - 1),
        [&] { auto b = good; b[9] = 'z'; return b; }(),
        AssetCollection::pack({{"text", "a", {'x'}}, {"text", "a", {'y'}}}),
        AssetCollection::pack({{"mesh", "a", {}}}),
        [] { std::string s = "SHPACK 1\ntext 1 99999999999999999999\na"; return std::vector<std::uint8_t>(s.begin(), s.end()); }(),
    };
    for (std::size_t i = 0; i < bad.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(AssetCollection::loadFromMemory(bad[i]));
    }
    // Each refusal logs one warning, so neither a silent refusal nor a double report passes.
    EXPECT_EQ(w.log().ofLevel(LogLevel::Warning).size(), bad.size());
}
