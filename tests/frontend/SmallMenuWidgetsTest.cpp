// The small menu widgets: the tooltip, the prompt and helicopter sounds, the link, the credits
// keys, the tablet shrink and the cutscene exits.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameRegistry.h"
#include "core/MusicAndSoundManagerScript.h"
#include "core/UIDatabaseScript.h"
#include "frontend/SmallMenuWidgets.h"
#include "platform/GameObject.h"
#include "platform/audio/AudioBackend.h"
#include "platform/audio/Resources.h"
#include "platform/device/Application.h"
#include "platform/device/Screen.h"
#include "platform/input/Input.h"
#include "platform/ui/Label.h"
#include "support/TestWorld.h"

namespace {

using platform::GameObject;
using platform::InputFeed;
using platform::KeyCode;
using platform::Vector3;
using testing_support::TestWorld;

// A world whose loaded scene has the given name.
void sceneNamed(TestWorld& w, const std::string& name) {
    // An assertion here returns from this helper alone, so a test whose scene failed to load
    // carries on past the call with the failure recorded.
    game::registerGameTypes();
    w.addScene(name, {{"objects", nlohmann::json::array()}});
    ASSERT_TRUE(w.loadScene(name));
}

// One row of the table. The scene and widget names choose a sideways offset, and `at` is the local
// position expected for the prompt, whose z of 4 comes from the test and must survive the move.
struct TooltipCase {
    int width, height;
    platform::Vector2 pointer;
    std::string scene, widget;
    Vector3 at;
};

class Tooltip : public ::testing::TestWithParam<TooltipCase> {};

// The pointer is turned into a fraction of the screen and spread over an area 700 wide and 510
// high, centred on zero. At 1920 x 1080 the pointer (1920, 1080) gives (1 - 0.5) * 700 = 350 and
// (1 - 0.5) * 510 = 255. At 1280 x 720 the corners give the same values, so the result does not
// depend on the resolution.
TEST_P(Tooltip, MapsThePointerOntoThePromptsArea) {
    const TooltipCase& c = GetParam();
    TestWorld w;
    sceneNamed(w, c.scene);
    platform::Screen::hostSetSize(c.width, c.height);
    // The prompt is created inactive, which is the case where the widget finds its label. The test
    // after the table covers a prompt that is already active.
    GameObject& prompt = w.make("Prompt", nullptr, false);
    prompt.transform().setLocalPosition({0, 0, 4});
    w.make("Text", &prompt).addComponent<platform::ui::Label>();
    // The widget stays inactive until its prompt is assigned, because activating it runs the
    // start-up that looks for the label and hides the prompt.
    GameObject& o = w.make(c.widget, nullptr, false);
    auto& tip = o.addComponent<game::AttributeTitleScript>();
    tip.prompt = &prompt.transform();
    o.setActive(true);
    EXPECT_FALSE(prompt.activeSelf()) << "hidden from the start";
    ASSERT_TRUE(tip.promptText) << "the label found while it was shown";
    // The pointer is fed first and a frame is stepped, so the handler called next sees the new
    // position.
    InputFeed::mouseMove(c.pointer.x, c.pointer.y);
    w.step();
    tip.OnMouseOver();
    EXPECT_TRUE(prompt.activeSelf());
    EXPECT_EQ(prompt.transform().localPosition(), c.at);
    tip.OnMouseExit();
    EXPECT_FALSE(prompt.activeSelf());
    tip.setPromptText("hi");
    EXPECT_EQ(tip.promptText->text(), "hi");
}

// The centre rows isolate the offset: 960 / 1920 is one half, which maps to 0, so Home in MainMenu
// lands on -35 and Music in StartMenu on -30. The two swapped rows stay at 0, which shows that
// scene and widget must both match. With a zero size even the Home offset is left out.
INSTANTIATE_TEST_SUITE_P(
    Table, Tooltip,
    ::testing::Values(TooltipCase{1920, 1080, {1920, 1080}, "MainMenu", "Other", {350, 255, 4}},
                      TooltipCase{1920, 1080, {0, 0}, "MainMenu", "Other", {-350, -255, 4}},
                      TooltipCase{1920, 1080, {960, 540}, "MainMenu", "Other", {0, 0, 4}},
                      TooltipCase{1280, 720, {1280, 720}, "MainMenu", "Other", {350, 255, 4}},
                      TooltipCase{1280, 720, {0, 0}, "MainMenu", "Other", {-350, -255, 4}},
                      TooltipCase{1280, 720, {640, 360}, "MainMenu", "Other", {0, 0, 4}},
                      TooltipCase{1920, 1080, {960, 540}, "MainMenu", "Home", {-35, 0, 4}},
                      TooltipCase{1920, 1080, {960, 540}, "StartMenu", "Music", {-30, 0, 4}},
                      TooltipCase{1920, 1080, {960, 540}, "StartMenu", "Home", {0, 0, 4}},
                      TooltipCase{1920, 1080, {960, 540}, "MainMenu", "Music", {0, 0, 4}},
                      // No size: shown but not moved.
                      TooltipCase{0, 0, {960, 540}, "MainMenu", "Home", {0, 0, 4}}));

// Here the prompt is active when the widget starts, so it gets hidden but the label reference
// stays empty. The closing call has no expectation: it must simply return when there is no label
// to write to.
TEST(Tooltip, APromptActiveAtCreationIsHiddenWithoutLookingForItsLabel) {
    TestWorld w;
    sceneNamed(w, "MainMenu");
    GameObject& prompt = w.make("Prompt");
    w.make("Text", &prompt).addComponent<platform::ui::Label>();
    GameObject& o = w.make("Widget", nullptr, false);
    auto& tip = o.addComponent<game::AttributeTitleScript>();
    tip.prompt = &prompt.transform();
    o.setActive(true);
    EXPECT_FALSE(prompt.activeSelf());
    EXPECT_FALSE(tip.promptText);
    tip.setPromptText("nothing");
}

// The combination is a toggle acted on when Z goes up while both left modifiers are down. The
// panel is hidden again before the wrong combinations are tried, so one that was accepted would
// show it and fail at once.
TEST(Credits, LeftControlAndLeftAltHeldWhileZIsReleasedSwitchTheCredits) {
    TestWorld w;
    game::registerGameTypes();
    GameObject& credit = w.make("CreditsPanel", nullptr, false);
    w.make("Credits").addComponent<game::Credits>().credit = &credit;
    // Modifiers go down before Z, and each phase gets its own frame. With `release` Z goes up one
    // frame before the modifiers; without it the modifiers are let go first and Z follows before
    // the same step, so no frame sees Z released with them still held.
    auto combo = [&](std::vector<KeyCode> held, bool release) {
        for (KeyCode k : held) InputFeed::keyDown(k);
        InputFeed::keyDown(KeyCode::Z);
        w.step();
        if (release) InputFeed::keyUp(KeyCode::Z);
        w.step();
        for (KeyCode k : held) InputFeed::keyUp(k);
        if (!release) InputFeed::keyUp(KeyCode::Z);
        w.step();
    };
    combo({KeyCode::LeftControl, KeyCode::LeftAlt}, true);
    EXPECT_TRUE(credit.activeSelf());
    combo({KeyCode::LeftControl, KeyCode::LeftAlt}, true);
    EXPECT_FALSE(credit.activeSelf()) << "twice: back";
    // One modifier alone, the right-hand pair and a left and right mix are all refused. The check
    // sits inside the loop because two accepted combinations in a row would cancel out.
    for (const auto& held : std::vector<std::vector<KeyCode>>{{KeyCode::LeftControl},
                                                            {KeyCode::LeftAlt},
                                                            {KeyCode::RightControl, KeyCode::RightAlt},
                                                            {KeyCode::LeftControl, KeyCode::RightAlt}}) {
        combo(held, true);
        EXPECT_FALSE(credit.activeSelf());
    }
    combo({KeyCode::LeftControl, KeyCode::LeftAlt}, false);
    EXPECT_FALSE(credit.activeSelf()) << "Z held and released after the modifiers";
}

// 2048 / 1536 is about 1.33 and shrinks the panel to 0.8 in x and y, while 1920 / 1080 is about
// 1.78 and leaves it at 1. The z scale stays 1 in both. Each size gets a fresh world, with the
// size set before the panel exists.
TEST(iPhoneTune, ShrinksOnANearFourByThreeScreenOnly) {
    for (const auto& [width, height, scale] : std::vector<std::tuple<int, int, Vector3>>{
             {2048, 1536, {0.8f, 0.8f, 1}}, {1920, 1080, {1, 1, 1}}}) {
        TestWorld w;
        game::registerGameTypes();
        platform::Screen::hostSetSize(width, height);
        w.make("Panel").addComponent<game::iPhoneTune>();
        w.step();
        EXPECT_EQ(platform::GameObject::find("Panel")->transform().localScale(), scale) << width << " x " << height;
    }
}

// The sounds the prompt and helicopter widgets asked for, by field, in order.
std::vector<std::string> soundsPlayed() {
    std::vector<std::string> out;
    // Both kinds of playback count. The recorded object name can stand for the manager's field
    // because the fixture below names each source's object after the field it fills.
    for (const auto& e : platform::AudioBackend::instance().events())
        if (e.kind == platform::AudioEvent::Kind::Start || e.kind == platform::AudioEvent::Kind::OneShot)
            out.push_back(e.object);
    return out;
}

// Builds the sound manager with the four sources these widgets use. The manager object stays
// inactive while its children receive their clip names and have playOnAwake switched off, so none
// of them starts on its own and adds an event the tests did not ask for.
struct Sounds {
    TestWorld w;
    Sounds() {
        game::registerGameTypes();
        GameObject& m = w.make("MusicAndSoundManagerScript", nullptr, false);
        auto& manager = m.addComponent<game::MusicAndSoundManagerScript>();
        // Each pair joins a field's name to a pointer to that field, so one loop can register the
        // clip, create the source and assign it. The clip is registered with the audio/ prefix,
        // while clipName holds the bare name.
        for (auto [name, field] : std::vector<std::pair<std::string, platform::Ref<game::SoundSource>*>>{
                 {"enterPrompt", &manager.enterPrompt}, {"Type_Sound", &manager.Type_Sound},
                 {"cancelPrompt", &manager.cancelPrompt}, {"copter_DownSound", &manager.copter_DownSound}}) {
            platform::Resources::addAudioClip("audio/" + name, 0.5f);
            auto& s = w.make(name, &m).addComponent<game::SoundSource>();
            s.clipName = name;
            s.playOnAwake = false;
            *field = &s;
        }
        m.setActive(true);
        game::UIDatabaseScript::setSoundStatus(1);
        w.step();
    }
};

// Comparing the whole list fixes the order as well as the content, and it leaves no room for a
// further sound when the helicopter is hidden.
TEST(SoundWidgets, ThePromptSoundsOnShowingAndHidingAndTheHelicopterOnShowing) {
    Sounds s;
    GameObject& window = s.w.make("Window", nullptr, false);
    window.addComponent<game::EnterAndCancelPromptScript>();
    GameObject& copter = s.w.make("Copter", nullptr, false);
    copter.addComponent<game::copter_DownScript>();
    window.setActive(true);
    window.setActive(false);
    copter.setActive(true);
    copter.setActive(false);
    EXPECT_EQ(soundsPlayed(), (std::vector<std::string>{"enterPrompt", "Type_Sound", "cancelPrompt", "copter_DownSound"}));

    // The event list still holds the four sounds from above, so it is emptied before the muted
    // half. Both objects were hidden by then, which makes activating them a real change again.
    platform::AudioBackend::instance().clear();
    game::UIDatabaseScript::setSoundStatus(0);
    window.setActive(true);
    copter.setActive(true);
    EXPECT_TRUE(soundsPlayed().empty()) << "sound off";
}

// The widgets must cope with finding no manager when they are shown and hidden. The empty list
// proves the silence, and reaching it proves that neither call crashed.
TEST(SoundWidgets, WithoutTheManagerTheyAreSilent) {
    TestWorld w;
    game::registerGameTypes();
    GameObject& window = w.make("Window", nullptr, false);
    window.addComponent<game::EnterAndCancelPromptScript>();
    window.setActive(true);
    window.setActive(false);
    EXPECT_TRUE(soundsPlayed().empty());
}

TEST(CutScreenControl, LeavesThroughTheLoadingSceneAndTheLinkOpensWithoutAShell) {
    TestWorld w;
    game::registerGameTypes();
    // Leaving loads this scene, so it has to be registered even though it is empty. The real
    // destination is kept as the enter scene name, which the second exit overwrites before a frame
    // runs.
    w.addScene("Loading", {{"objects", nlohmann::json::array()}});
    GameObject& o = w.make("Exit");
    auto& exit = o.addComponent<game::CutScreenControl>();
    exit.OnClick();
    EXPECT_EQ(game::UIDatabaseScript::getEnterSceneName(), "Map(2)");
    exit.ReturnToMainMenu();
    EXPECT_EQ(game::UIDatabaseScript::getEnterSceneName(), "MainMenu");
    w.step();
    EXPECT_EQ(w.world().sceneName(), "Loading");

    // The widget is given an address without a scheme and puts one in front. The platform layer
    // records what it was asked to open, which is what gets compared.
    auto& link = w.make("Logo").addComponent<game::ConnectLogoInGameScript>();
    link.connectTo("example.org/x");
    EXPECT_EQ(platform::Application::openedURLs().back(), "http://example.org/x");
}

}  // namespace
