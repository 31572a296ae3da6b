// The button sounds: one shared player on the listener's object, muted while the sound setting is
// 0, clips loaded by name until found, the hover clip on entering and the click clip on pressing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameRegistry.h"
#include "core/ButtonSound.h"
#include "core/UIDatabaseScript.h"
#include "platform/GameObject.h"
#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/Resources.h"
#include "platform/render/Camera.h"
#include "support/TestWorld.h"

namespace {

using game::ButtonSound;
using platform::AudioEvent;
using platform::GameObject;
using platform::Resources;
using testing_support::TestWorld;

// Sets up what the buttons need: registered types, the sound setting at 1 and, unless told
// otherwise, a tagged main camera on which the shared player can be placed.
struct Buttons {
    TestWorld& w;
    GameObject* camera = nullptr;

    explicit Buttons(TestWorld& world, bool withCamera = true) : w(world) {
        game::registerGameTypes();
        game::UIDatabaseScript::setSoundStatus(1);
        if (withCamera) {
            camera = &w.make("Main Camera");
            camera->setTag("MainCamera");
            camera->addComponent<platform::Camera>();
        }
    }
    ButtonSound& button(const std::string& name, const std::string& hover = "hover", const std::string& click = "click") {
        // The object is made inactive and switched on only after its names and volumes are set, so
        // the component never wakes with its default values.
        GameObject& o = w.make(name, nullptr, false);
        auto& b = o.addComponent<ButtonSound>();
        b.hoverAudioName = hover;
        b.clickAudioName = click;
        b.hoverAudioVolume = 0.5f;
        b.clickAudioVolume = 0.8f;
        o.setActive(true);
        return b;
    }
};

// The one-shots of the shared player: "clip@volume".
std::vector<std::string> oneShots() {
    std::vector<std::string> out;
    // Only one-shots count; other audio events are left out. The volume is cut to three
    // characters, so 0.5 reads "0.5" rather than "0.500000", which is exact only for volumes with
    // one decimal.
    for (const AudioEvent& e : platform::AudioBackend::instance().events())
        if (e.kind == AudioEvent::Kind::OneShot) out.push_back(e.clip + "@" + std::to_string(e.volume).substr(0, 3));
    return out;
}

void clips() {
    Resources::addAudioClip("audio/hover", 0.1f);
    Resources::addAudioClip("audio/click", 0.1f);
}

// Four calls give two sounds: entering and pressing down play, leaving and letting go do not.
TEST(ButtonSound, HoverEnteringAndPressingDownPlayTheirClipsOnce) {
    TestWorld w;
    clips();
    Buttons b(w);
    ButtonSound& s = b.button("Play");
    w.step(2);
    s.OnHover(true);
    s.OnHover(false);
    s.OnPress(true);
    s.OnPress(false);
    EXPECT_EQ(oneShots(), (std::vector<std::string>{"hover@0.5", "click@0.8"}));
    // The handlers are called directly here, so the component has to check for itself that it is
    // enabled.
    s.setEnabled(false);
    s.OnHover(true);
    s.OnPress(true);
    EXPECT_EQ(oneShots().size(), 2u) << "a disabled button plays nothing";
}

TEST(ButtonSound, TheSharedPlayerIsMutedWhileTheSoundSettingIsZero) {
    TestWorld w;
    clips();
    Buttons b(w);
    b.button("Play");
    w.step(2);
    platform::AudioSource* source = ButtonSound::buttonSource.get();
    ASSERT_NE(source, nullptr);
    EXPECT_FALSE(source->mute);
    game::UIDatabaseScript::setSoundStatus(0);
    // The mute follows the setting when a frame runs, not when the setting changes, so each change
    // needs a step before it can be checked.
    w.step();
    EXPECT_TRUE(source->mute);
    game::UIDatabaseScript::setSoundStatus(1);
    w.step();
    EXPECT_FALSE(source->mute) << "on again from the next frame";
}

// The clip is missing at first, and each of the three frames asks for it once. After it is added,
// the fourth lookup finds it and the two remaining frames ask no more, so the count stops at 4.
TEST(ButtonSound, AClipIsAskedForUntilItIsFoundAndAnEmptyNameNever) {
    TestWorld w;
    Buttons b(w);
    ButtonSound& late = b.button("Late", "lateHover", "");
    w.step(3);
    EXPECT_EQ(Resources::lookups("audio/lateHover"), 3);
    EXPECT_EQ(Resources::lookups("audio/"), 0) << "the emptied name is never asked for";
    w.log().clear();
    Resources::addAudioClip("audio/lateHover", 0.1f);
    w.step(3);
    EXPECT_EQ(Resources::lookups("audio/lateHover"), 4) << "found, then never asked again";
    EXPECT_TRUE(late.hoverSourceLoaded);
    // Once loaded, the clip is played from what the button holds, so clearing the name no longer
    // silences it. The click name was empty from the start, so pressing has nothing to play.
    late.hoverAudioName.clear();
    late.OnHover(true);
    EXPECT_EQ(oneShots(), std::vector<std::string>{"lateHover@0.5"}) << "a clip loaded before its name was cleared still plays";
    late.OnPress(true);
    EXPECT_EQ(oneShots().size(), 1u) << "no click clip";
}

TEST(ButtonSound, NamesClearedBeforeTheFirstFrameStaySilent) {
    TestWorld w;
    clips();
    Buttons b(w);
    ButtonSound& s = b.button("Locked");
    // The button is already active here, but no frame has run. Clips are looked up during frames,
    // so clearing the names now is early enough to prevent any lookup, although both clips exist.
    s.hoverAudioName.clear();
    s.clickAudioName.clear();
    w.step(2);
    s.OnHover(true);
    s.OnPress(true);
    EXPECT_TRUE(oneShots().empty());
    EXPECT_EQ(Resources::lookups("audio/hover"), 0);
}

TEST(ButtonSound, OneDedicatedPlayerOnTheListenersObjectPerScene) {
    TestWorld w;
    clips();
    Buttons b(w);
    // Added before any button runs, so it comes first among the camera's players and the shared
    // button player second. Muting must reach only the second.
    auto& music = b.camera->addComponent<platform::AudioSource>();  // the music's player
    b.button("One");
    b.button("Two");
    w.step(2);
    EXPECT_NE(b.camera->getComponent<platform::AudioListener>(), nullptr) << "the main camera became the listener";
    const auto players = b.camera->getComponents<platform::AudioSource>();
    ASSERT_EQ(players.size(), 2u) << "one player for every button sound, beside the music's";
    EXPECT_EQ(ButtonSound::buttonSource.get(), players[1]);
    game::UIDatabaseScript::setSoundStatus(0);
    w.step();
    EXPECT_FALSE(music.mute) << "sound off leaves the music alone";

    // The new scene has a listener but no camera. Loading it destroys the old camera together with
    // the shared player, and the static handle must turn empty rather than point at a dead object.
    w.addScene("Next", {{"objects", nlohmann::json::array({{{"name", "Ear"}, {"components", {{{"type", "AudioListener"}}}}}})}});
    ASSERT_TRUE(w.loadScene("Next"));
    EXPECT_FALSE(ButtonSound::buttonSource) << "gone with its scene";
    // No camera is made this time, which leaves the scene's own listener as the only place for a
    // new player.
    Buttons again(w, false);
    again.button("Three");
    w.step(2);
    ASSERT_TRUE(ButtonSound::buttonSource);
    EXPECT_EQ(ButtonSound::buttonSource->gameObject().name(), "Ear") << "the scene's listener is reused";
}

// With nowhere to put the player, none is created, and a hover has to cope with the empty handle
// by playing nothing.
TEST(ButtonSound, WithoutListenerOrCameraButtonsStaySilent) {
    TestWorld w;
    clips();
    Buttons b(w, false);
    ButtonSound& s = b.button("Play");
    w.step(2);
    EXPECT_FALSE(ButtonSound::buttonSource);
    s.OnHover(true);
    EXPECT_TRUE(oneShots().empty());
}

}  // namespace
