/*
 * Exercises the audio sources from scene data to a sounding player. A source has no player until
 * its first frame; it then looks up its clip under audio/ frame by frame until the clip is found,
 * and Play does nothing while the player or the clip is missing. A SoundSource follows the sound
 * setting and a MusicSource the music setting, both by muting, which leaves playback running.
 * Tests build a small scene, step frames, then read the player's voices or the events recorded by
 * the backend.
 */
#include <gtest/gtest.h>

#include "core/Source.h"
#include "core/UIDatabaseScript.h"
#include "platform/audio/AudioBackend.h"
#include "platform/audio/Resources.h"
#include "support/TestWorld.h"

using namespace platform;
using namespace testing_support;
using game::MusicSource;
using game::SoundSource;
using game::Source;
using game::UIDatabaseScript;
using nlohmann::json;
using Kind = AudioEvent::Kind;

namespace {

json sourceObject(const std::string& object, const std::string& type, const std::string& clip,
                  json extra = json::object()) {
    json c{{"type", type}, {"name", clip}};
    // extra is merged last, so its keys add to the type and clip name or replace them.
    c.update(extra);
    return json{{"name", object}, {"components", {c}}};
}

// Events record what was asked of a player, so they show a repeated start or stop that isPlaying
// would hide.
std::vector<Kind> kindsOf(const AudioSource& s) {
    std::vector<Kind> out;
    for (const auto& e : AudioBackend::instance().eventsOf(s)) out.push_back(e.kind);
    return out;
}

template <typename T>
T* load(TestWorld& w, json objects, const std::string& name) {
    // The scene is loaded but not stepped, so the returned component has no player yet.
    w.addScene("S", json{{"objects", std::move(objects)}});
    EXPECT_TRUE(w.loadScene("S"));
    return GameObject::find(name)->getComponent<T>();
}

}  // namespace

TEST(SoundSourceTest, OneShotPlaysOnlyOnPlayAndSurvivesStop) {
    TestWorld w;
    UIDatabaseScript::setSoundStatus(1);
    Resources::addAudioClip("audio/click", 1.0f);
    auto* s = load<SoundSource>(
        w, {sourceObject("Click", "SoundSource", "click", {{"playOnAwake", false}, {"volume", 0.5}})}, "Click");
    w.step();  // adds the player, loads the clip
    AudioSource* p = s->player();
    ASSERT_NE(p, nullptr);
    EXPECT_FLOAT_EQ(p->volume, 0.5f);
    EXPECT_TRUE(s->sourceLoaded);
    EXPECT_FALSE(p->isPlaying()) << "silent until Play";

    s->Play();
    ASSERT_EQ(p->voices().size(), 1u);
    EXPECT_TRUE(p->voices()[0].oneShot);
    EXPECT_FLOAT_EQ(p->voices()[0].scale, 0.5f) << "one-shot at `volume`";
    w.step();
    s->Stop();
    EXPECT_TRUE(p->isPlaying()) << "Stop leaves a one-shot playing";
    s->Play();
    EXPECT_EQ(p->voices().size(), 2u) << "a second Play overlaps the first";
    p->Stop();
    EXPECT_FALSE(p->isPlaying()) << "stopping the player itself stops both";
    // There is a single Stop, the one sent to the player: s->Stop() above left no event, because
    // it does not touch one-shots.
    EXPECT_EQ(kindsOf(*p), (std::vector<Kind>{Kind::OneShot, Kind::OneShot, Kind::Stop}));
}

TEST(SoundSourceTest, LoopedSourcesStartAndStop) {
    TestWorld w;
    UIDatabaseScript::setSoundStatus(1);
    // Half a second of sound is outlasted by the four frames below, so only a looping voice can
    // still be playing.
    Resources::addAudioClip("audio/run", 0.5f);
    auto* s = load<SoundSource>(
        w, {sourceObject("Run", "SoundSource", "run", {{"playOnAwake", false}, {"loop", true}})}, "Run");
    w.step();
    s->Play();
    w.step(4);
    EXPECT_TRUE(s->player()->isPlaying()) << "looping past its length";
    EXPECT_TRUE(s->player()->loop);
    s->Stop();
    EXPECT_FALSE(s->player()->isPlaying());
}

TEST(SoundSourceTest, PlaysOnAwakeMutedBySoundStatus) {
    struct Case {
        int status;
        bool muted;
    };
    for (const Case c : {Case{0, true}, Case{1, false}, Case{2, false}}) {
        SCOPED_TRACE(c.status);
        TestWorld w;
        UIDatabaseScript::setSoundStatus(c.status);
        Resources::addAudioClip("audio/alarm", 3.0f);
        auto* s = load<SoundSource>(w, {sourceObject("Alarm", "SoundSource", "alarm")}, "Alarm");
        w.step();
        ASSERT_NE(s->player(), nullptr);
        EXPECT_TRUE(s->player()->isPlaying()) << "plays before its first frame, loaded at once";
        EXPECT_EQ(s->player()->mute, c.muted);
        // A non-zero status goes to 0 and 0 goes to 1, so the mute must flip in all three cases,
        // within one frame and on a player already running.
        UIDatabaseScript::setSoundStatus(c.status == 0 ? 1 : 0);
        w.step();
        EXPECT_EQ(s->player()->mute, !c.muted) << "the switch is applied every frame";
    }
}

TEST(MusicSourceTest, StartsOnceWhenItsClipAppearsAndMutingNeverStopsIt) {
    TestWorld w;
    UIDatabaseScript::setMusicStatus(1);
    UIDatabaseScript::setSoundStatus(0);  // music obeys only its own switch
    auto* m = load<MusicSource>(w, {sourceObject("Bg", "MusicSource", "late")}, "Bg");
    w.step(3);
    AudioSource* p = m->player();
    ASSERT_NE(p, nullptr);
    EXPECT_FALSE(m->played);
    EXPECT_EQ(Resources::lookups("audio/late"), 3) << "asked for every frame";

    Resources::addAudioClip("audio/late", 1.0f);
    w.step();
    EXPECT_TRUE(m->played);
    EXPECT_TRUE(p->isPlaying());
    EXPECT_FALSE(p->mute);
    EXPECT_FALSE(p->loop) << "the player's authored loop setting stays";
    EXPECT_EQ(Resources::lookups("audio/late"), 4) << "not asked again once loaded";

    // Without looping the one-second clip could end during the eight frames, and the check would
    // not tell muting from stopping.
    p->loop = true;
    UIDatabaseScript::setMusicStatus(0);
    w.step(8);
    EXPECT_TRUE(p->mute);
    EXPECT_TRUE(p->isPlaying()) << "muted, still playing";
    EXPECT_EQ(kindsOf(*p), std::vector<Kind>{Kind::Start}) << "started once";
}

TEST(SourceTest, MissingClipsAreRetriedAndPlayDoesNothing) {
    TestWorld w;
    UIDatabaseScript::setSoundStatus(1);
    // Neither clip ever loads: one name is absent from the resources, the other climbs out of
    // audio/ and is refused with an error.
    auto* s = load<Source>(w, {sourceObject("Ghost", "Source", "nowhere"), sourceObject("Sly", "Source", "../click")},
                           "Ghost");
    for (int i = 0; i < 4; ++i) {
        w.step();
        s->Play();
        s->Stop();
    }
    EXPECT_FALSE(s->sourceLoaded);
    EXPECT_EQ(Resources::lookups("audio/nowhere"), 4);
    EXPECT_FALSE(s->player()->isPlaying());
    EXPECT_TRUE(AudioBackend::instance().eventsOf(*s->player()).empty());
    w.expectLog(LogLevel::Error, "Resource name \"audio/../click\" refused");
}

TEST(SourceTest, PlayBeforeTheFirstFrameIsSkipped) {
    TestWorld w;
    auto clip = Resources::addAudioClip("audio/click", 1.0f);
    GameObject& o = w.make("Early");
    auto& s = o.addComponent<Source>();
    s.clipName = "click";
    // With the clip already set, the missing player is the sole reason for Play to do nothing.
    s.obj = clip;  // a clip set before the player exists
    s.Play();
    s.Stop();
    EXPECT_EQ(s.player(), nullptr);
    // Play and Stop were both called without a player, yet one warning is expected.
    EXPECT_EQ(w.log().ofLevel(LogLevel::Warning).size(), 1u);
    w.step();
    ASSERT_NE(s.player(), nullptr);
    s.Play();
    EXPECT_TRUE(s.player()->isPlaying());
}

TEST(SourceTest, TheLoadedClipAndItsFlagAreSceneDataThatLoadsCopiesAndDumps) {
    TestWorld w;
    auto clip = Resources::addAudioClip("audio/click", 1.0f);
    w.addScene("S", json{{"objects", {sourceObject("Click", "Source", "click", {{"obj", "click"}, {"sourceLoaded", true}}),
                                      sourceObject("Quiet", "Source", "click", {{"obj", ""}})}}});
    ASSERT_TRUE(w.loadScene("S"));
    auto* s = GameObject::find("Click")->getComponent<Source>();
    // No frame has run, so the clip and the flag come from the scene data alone. The pointers are
    // compared: loading resolves the name to the shared clip, not to a second one.
    EXPECT_EQ(s->obj.get(), clip.get());
    EXPECT_TRUE(s->sourceLoaded);

    const json dumped = w.content().dump(s->gameObject())["components"][0];
    // The dump writes the clip back as the bare name, the form that loading accepts, so the data
    // can make the round trip.
    EXPECT_EQ(dumped["obj"], "click");
    EXPECT_EQ(dumped["sourceLoaded"], true);
    GameObject* copy = instantiate(&s->gameObject());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->getComponent<Source>()->obj.get(), clip.get()) << "a copy keeps the loaded clip";

    EXPECT_FALSE(GameObject::find("Quiet")->getComponent<Source>()->obj);
    w.addScene("Bad", json{{"objects", {sourceObject("Sly", "Source", "click", {{"obj", "../click"}})}}});
    // One bad clip name fails the load of the whole scene, and the error names the scene, the
    // object and the rejected clip.
    EXPECT_FALSE(w.loadScene("Bad"));
    w.expectLog(LogLevel::Error,
                "scene Bad: object \"Sly\", field \"Source\": clip \"../click\" is not a relative resource name under audio/");
}

TEST(MusicSourceTest, MutedOnlyWhenTheMusicSwitchIsZero) {
    struct Case {
        int status;
        bool muted;
    };
    for (const Case c : {Case{0, true}, Case{1, false}, Case{2, false}}) {
        SCOPED_TRACE(c.status);
        TestWorld w;
        UIDatabaseScript::setMusicStatus(c.status);
        // The sound setting is put on the opposite side of zero, so a mute taken from the wrong
        // setting would fail in each case.
        UIDatabaseScript::setSoundStatus(c.status == 0 ? 1 : 0);
        Resources::addAudioClip("audio/bg", 10.0f);
        auto* m = load<MusicSource>(w, {sourceObject("Bg", "MusicSource", "bg")}, "Bg");
        w.step(2);
        EXPECT_TRUE(m->player()->isPlaying()) << "muting never stops the music";
        EXPECT_EQ(m->player()->mute, c.muted);
    }
}

TEST(MusicSourceTest, AddedAtRunTimeWithTheShippedStartMenuTune) {
    TestWorld w;
    Resources::setFolder(SHOOTER_CONTENT_DIR);
    UIDatabaseScript::setMusicStatus(1);
    auto* old = load<MusicSource>(w, {sourceObject("Music", "MusicSource", "click")}, "Music");
    w.step();
    // The start menu swaps its tune in one frame: the old source goes, a new one is named before its first frame.
    destroy(old);
    auto& tune = GameObject::find("Music")->addComponent<MusicSource>();
    // The name has to be set before the step, because the first frame is when the clip is looked
    // up.
    tune.clipName = "Tolvane story";
    w.step();
    AudioSource* p = tune.player();
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(tune.played);
    ASSERT_TRUE(p->clip);
    EXPECT_EQ(p->clip->name(), "Tolvane story");
    EXPECT_NEAR(p->clip->length(), 2.0f, 1e-3);
    EXPECT_TRUE(p->isPlaying());
}
