// The settings switches (music, sound, quality, full screen) in plain scenes and in the start
// menu, the options panel with its three pairs, the options tab and the tooltip.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MenuFixtures.h"
#include "core/GameQualityManager.h"
#include "core/UIDatabaseScript.h"
#include "frontend/OptionScript.h"
#include "frontend/OptionSwitches.h"
#include "level/HowToPlayManagerScript.h"
#include "platform/Prefs.h"
#include "platform/device/Screen.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Localization.h"
#include "platform/ui/Sprite.h"

namespace {

using platform::GameObject;
using platform::Prefs;
using platform::Vector3;
using platform::ui::ImageButton;
using platform::ui::Sprite;
using testing_support::TestWorld;
using DB = game::UIDatabaseScript;

// A world whose loaded scene has the given name.
struct Scene {
    TestWorld w;
    // The scene holds no objects; it is loaded for its name alone, because the switches act
    // differently in "StartMenu". The language table has just the two keys that the full-screen
    // label uses.
    explicit Scene(const std::string& name = "MainMenu") {
        game::registerGameTypes();
        w.addScene(name, {{"objects", nlohmann::json::array()}});
        EXPECT_TRUE(w.loadScene(name));
        platform::ui::Localization::setTable("us", {{"4", "Full Screen"}, {"5", "Windowed"}});
        w.make("Localization").addComponent<platform::ui::Localization>();
    }
    bool startMenu() const { return platform::SceneManager::activeSceneName() == "StartMenu"; }

    // A switch at (100, 50) whose icon is its own object: a sprite there (plain scenes), or an
    // image button with a child sprite (the start menu).
    template <typename T>
    T& switchOf(const std::string& sprite, Sprite*& shown, ImageButton*& button) {
        // Created inactive so that the caller can finish the fields before the switch wakes.
        GameObject& o = w.make("Switch", nullptr, false);
        // The tests measure the icon's shifts from this point.
        o.transform().setLocalPosition({100, 50, 0});
        button = nullptr;
        if (startMenu()) {
            button = &o.addComponent<ImageButton>();
            button->normalSprite = button->hoverSprite = button->pressedSprite = sprite;
            shown = &w.make("bg", &o).addComponent<Sprite>();
        } else {
            shown = &o.addComponent<Sprite>();
        }
        shown->setSpriteName(sprite);
        auto& s = o.addComponent<T>();
        return s;
    }

    // The same switch with its icon pointed at its own object, activated: it wakes and applies.
    template <typename T>
    T& shownSwitch(const std::string& sprite, Sprite*& shown, ImageButton** button = nullptr) {
        // A local pointer takes the button, so callers that do not need it can leave the argument
        // out. In plain scenes it is null.
        ImageButton* b = nullptr;
        T& s = switchOf<T>(sprite, shown, b);
        if (button) *button = b;
        // The quality switch has a different name for its icon field. The choice is made at
        // compile time, so one helper serves all the switches.
        if constexpr (requires { s.qualityIcon_GameObject; })
            s.qualityIcon_GameObject = &s.transform();
        else
            s.uiSprite_GameObject = &s.transform();
        s.gameObject().setActive(true);
        return s;
    }
};

// Puts the three state pictures into one text for a single comparison. No button gives the empty
// text, which is what plain scenes expect.
std::string names(const ImageButton* b) {
    return b ? b->normalSprite + "," + b->hoverSprite + "," + b->pressedSprite : "";
}

TEST(MusicSwitch, AClickSwitchesSavesAndMovesTheIcon) {
    Scene s;
    DB::setMusicStatus(1);
    Sprite* sprite;
    auto& music = s.shownSwitch<game::SelectMusicScript>("Music_on", sprite);
    s.w.step();
    EXPECT_EQ(sprite->spriteName(), "Music_on");
    // Switching off moves the icon by (0.6, 0.5), and the second click must bring it back to
    // exactly (100, 50), so the shifts do not add up. Reading with the default -1 tells a saved 0
    // from nothing saved.
    music.OnClick();
    EXPECT_EQ(Prefs::getInt("MusicLevel", -1), 0);
    EXPECT_EQ(sprite->spriteName(), "Music_off");
    EXPECT_EQ(music.transform().localPosition(), Vector3(100.6f, 50.5f, 0));
    music.OnClick();
    EXPECT_EQ(Prefs::getInt("MusicLevel", -1), 1);
    EXPECT_EQ(sprite->spriteName(), "Music_on");
    EXPECT_EQ(music.transform().localPosition(), Vector3(100, 50, 0));
}

// Only 1 counts as on. A stored 2 shows the off picture at the off point, and the click leads to 1
// rather than to 0 or 3.
TEST(MusicSwitch, AStoredValueOtherThanOneShowsOffAndTheFirstClickGivesOne) {
    Scene s;
    DB::setMusicStatus(2);
    Sprite* sprite;
    auto& music = s.shownSwitch<game::SelectMusicScript>("Music_on", sprite);
    s.w.step();
    EXPECT_EQ(sprite->spriteName(), "Music_off");
    EXPECT_EQ(music.transform().localPosition(), Vector3(100.6f, 50.5f, 0));
    music.OnClick();
    EXPECT_EQ(DB::getMusicStatus(), 1);
}

TEST(SoundSwitch, ItsOffPointLiesThreeAndAHalfToTheLeft) {
    Scene s;
    DB::setSoundStatus(1);
    Sprite* sprite;
    auto& sound = s.shownSwitch<game::SelectSoundScript>("sound_on", sprite);
    s.w.step();
    // The helper sets only the transform, so the switch must have found the sprite on that object
    // by itself.
    EXPECT_EQ(sound.uiSprite.get(), sprite) << "taken once, before the first frame";
    sound.OnClick();
    EXPECT_EQ(Prefs::getInt("SoundLevel", -1), 0);
    EXPECT_EQ(sprite->spriteName(), "sound_off");
    // From x = 100 the icon goes to 96.5 and keeps its height, unlike the music icon, which moves
    // on both axes.
    EXPECT_EQ(sound.transform().localPosition(), Vector3(96.5f, 50, 0));
}

TEST(SettingsSwitches, InTheStartMenuTheImageButtonTakesTheNameToo) {
    // The same click is tried in both kinds of scene. In the main menu the helper makes no image
    // button, so the expected text is empty.
    for (const char* scene : {"StartMenu", "MainMenu"}) {
        SCOPED_TRACE(scene);
        Scene s(scene);
        DB::setMusicStatus(1);
        Sprite* sprite;
        ImageButton* button;
        auto& music = s.shownSwitch<game::SelectMusicScript>("Music_on", sprite, &button);
        s.w.step();
        music.OnClick();
        EXPECT_EQ(sprite->spriteName(), "Music_off");
        EXPECT_EQ(names(button), button ? "Music_off,Music_off,Music_off" : "");
    }
    // Built by hand, because the helper never puts an image button on a switch in a plain scene.
    // Here there is one, and it must keep its old pictures while the sprite beside it changes.
    Scene s("MainMenu");
    GameObject& o = s.w.make("Switch", nullptr, false);
    auto& b = o.addComponent<ImageButton>();
    b.normalSprite = b.hoverSprite = b.pressedSprite = "quality_0";
    auto& sprite = o.addComponent<Sprite>();
    auto& q = o.addComponent<game::SelectQualityScript>();
    q.qualityIcon_GameObject = &o.transform();
    DB::setQuality(1);
    o.setActive(true);
    EXPECT_EQ(sprite.spriteName(), "quality_1");
    EXPECT_EQ(names(&b), "quality_0,quality_0,quality_0") << "plain scenes change only the sprite";
}

// The levels run from 0 to 2, so a click at 2 goes round to 0. The first checks run before any
// frame, since the stored level is applied as soon as the switch becomes active.
TEST(QualitySwitch, StepsRoundAndSaves) {
    Scene s;
    DB::setQuality(2);
    Sprite* sprite;
    auto& q = s.shownSwitch<game::SelectQualityScript>("quality_0", sprite);
    EXPECT_EQ(sprite->spriteName(), "quality_2") << "applied when created";
    EXPECT_EQ(game::GameQualityManager::Instance().CurQuality(), 2);
    q.OnClick();
    EXPECT_EQ(game::GameQualityManager::Instance().CurQuality(), 0);
    EXPECT_EQ(sprite->spriteName(), "quality_0");
    EXPECT_EQ(Prefs::getInt("GameQuality", -1), 0);
}

TEST(QualitySwitch, AFreshInstallOnlyChoosesUntilTheFirstClick) {
    Scene s;
    ASSERT_EQ(DB::getQuality(), -1);
    Sprite* sprite;
    ImageButton* button;
    // The plain helper is used because the picture has to be set before the switch wakes.
    auto& q = s.switchOf<game::SelectQualityScript>("quality_0", sprite, button);
    q.qualityIcon_GameObject = &q.transform();
    // A name no quality level has: if it is still there after waking, nothing was applied to the
    // icon.
    sprite->setSpriteName("sceneLook");
    q.gameObject().setActive(true);
    EXPECT_EQ(sprite->spriteName(), "sceneLook");
    EXPECT_FALSE(Prefs::hasKey("GameQuality"));
    // The manager has marked its own choice as made, yet no key is written until the player
    // clicks.
    EXPECT_TRUE(game::GameQualityManager::Instance().autoChoosed);
    q.OnClick();
    EXPECT_EQ(Prefs::getInt("GameQuality", -1), 1);
    EXPECT_EQ(sprite->spriteName(), "quality_1");
}

TEST(QualitySwitch, AStoredLevelOutOfRangeShowsAndIsRefused) {
    Scene s;
    // The icon's name is formed from the stored number as it is, giving "quality_7", while the
    // level itself is refused with an error. The stored 7 is not corrected.
    DB::setQuality(7);
    Sprite* sprite;
    s.shownSwitch<game::SelectQualityScript>("quality_0", sprite);
    EXPECT_EQ(sprite->spriteName(), "quality_7");
    EXPECT_EQ(Prefs::getInt("GameQuality"), 7);
    s.w.expectLog(platform::LogLevel::Error, "Qulity Level is out of range!");
}

TEST(FullScreenSwitch, TogglesTheScreenAndItsLabelSavingNothing) {
    Scene s;
    // Starts windowed with a known list of resolutions, so the result does not depend on the
    // machine's display.
    platform::Screen::hostSetFullScreen(false);
    platform::Screen::hostSetResolutions({{800, 600, 60}, {1920, 1080, 60}});
    Sprite* sprite;
    ImageButton* button;
    auto& f = s.switchOf<game::SelectFullScreenScript>("FullScreen", sprite, button);
    f.uiSprite_GameObject = &f.transform();
    f.uiSprite = sprite;
    GameObject& l = s.w.make("Label");
    auto& label = l.addComponent<platform::ui::Label>();
    auto& localize = l.addComponent<platform::ui::Localize>();
    f.uiLabel = &label;
    f.gameObject().setActive(true);
    s.w.step();
    // Picture and label name the mode a click leads to, not the current one: windowed shows "Full
    // Screen", full screen shows "Windowed".
    EXPECT_EQ(sprite->spriteName(), "FullScreen");
    EXPECT_EQ(label.text(), "Full Screen");
    // Both counts are taken after the first frame, so only what the clicks cause is measured.
    const auto before = Prefs::entries().size();
    const auto requests = platform::Screen::requests().size();

    f.OnClick();
    s.w.step();
    EXPECT_TRUE(platform::Screen::fullScreen());
    EXPECT_EQ(platform::Screen::requests().size(), requests + 1) << "the full-screen resolution";
    EXPECT_EQ(sprite->spriteName(), "normalScreen");
    EXPECT_EQ(label.text(), "Windowed");
    EXPECT_EQ(localize.key(), "5");

    f.OnClick();
    s.w.step();
    EXPECT_FALSE(platform::Screen::fullScreen());
    // Only going to full screen asks for a resolution; going back leaves the number of requests as
    // it was.
    EXPECT_EQ(platform::Screen::requests().size(), requests + 1) << "no resolution call";
    EXPECT_EQ(sprite->spriteName(), "FullScreen");
    EXPECT_EQ(localize.key(), "4");
    EXPECT_EQ(Prefs::entries().size(), before) << "nothing saved";
}

TEST(SettingsSwitches, HoverShowsTheHighlight) {
    Scene s;
    Sprite* sprite;
    ImageButton* button;
    auto& music = s.switchOf<game::SelectMusicScript>("Music_on", sprite, button);
    music.uiSprite_GameObject = &music.transform();
    // The highlight starts out active, so the first check proves that the switch hides it without
    // any hover.
    GameObject& light = s.w.make("Light");
    music.button_Background = &light.transform();
    music.gameObject().setActive(true);
    s.w.step();
    EXPECT_FALSE(light.activeSelf());
    music.OnHover(true);
    EXPECT_TRUE(light.activeSelf());
    music.OnHover(false);
    EXPECT_FALSE(light.activeSelf());
}

// --- the options tab ---------------------------------------------------------------------------------

struct Options {
    // Must stay above the menu, which is built from it: members are initialised in the order of
    // their declaration.
    TestWorld w;
    menu_test::Menu menu{w};
    game::OptionScript* panel = nullptr;
    GameObject* root = nullptr;
    std::map<std::string, ImageButton*> buttons;

    Options() {
        // The tutorial flag is static and outlives a single test, so it is put back here before
        // anything reads it.
        game::HowToPlayManagerScript::setEnterHowToPlay(false);
        GameObject& o = w.make("OptionPanel", nullptr, false);
        panel = &o.addComponent<game::OptionScript>();
        root = &w.make("Window", &o);
        for (const char* kind : {"Music", "Sound", "AutoAim"}) {
            for (const char* state : {"On", "Off"}) {
                GameObject& b = w.make(std::string(kind) + state, root);
                auto& image = b.addComponent<ImageButton>();
                image.normalSprite = image.hoverSprite = image.pressedSprite = std::string(state) == "On" ? "on" : "off";
                buttons[std::string(kind) + state] = &image;
            }
        }
        // The panel opens and closes this window rather than its own object, which stays active
        // and can go on taking requests.
        panel->option = &root->transform();
        panel->turnOnMusicButton = buttons["MusicOn"];
        panel->turnOffMusicButton = buttons["MusicOff"];
        panel->turnOnSoundButton = buttons["SoundOn"];
        panel->turnOffSoundButton = buttons["SoundOff"];
        panel->turnOnAutoAimButton = buttons["AutoAimOn"];
        panel->turnOffAutoAimButton = buttons["AutoAimOff"];
        o.setActive(true);
        // The manager's reference is how the separate option buttons reach the panel.
        menu.manager->selectLevelOption = panel;
        w.step();
    }
};

TEST(OptionScript, ClosesAtStartIsRestyledWhileOpenAndClosesOnce) {
    Options o;
    // The window was created active, so it is the panel's first frame that closed it.
    EXPECT_FALSE(o.root->activeSelf());
    o.panel->setTurnOffTurnOnOption(true);
    o.w.step();
    EXPECT_TRUE(o.root->activeInHierarchy());
    // The button of the chosen state has one picture for all three states and so does not react to
    // the pointer. The other one gets its "_touch" picture for hover and press. Turning music off
    // swaps these roles at the next frame.
    EXPECT_EQ(names(o.buttons["MusicOn"]), "on,on,on");
    EXPECT_EQ(names(o.buttons["MusicOff"]), "off,off_touch,off_touch");
    o.panel->setTurnOffTurnOnMusic(false);
    o.w.step();
    EXPECT_EQ(names(o.buttons["MusicOn"]), "on,on_touch,on_touch");
    EXPECT_EQ(names(o.buttons["MusicOff"]), "off,off,off");
    EXPECT_FALSE(DB::getTurnOnOrTurnOffMusic());
    EXPECT_EQ(names(o.buttons["SoundOff"]), "off,off_touch,off_touch") << "sound stays on";

    o.panel->setTurnOffTurnOnOption(false);
    o.w.step();
    EXPECT_FALSE(o.root->activeSelf());
    // The window is opened behind the panel's back. If closing were repeated every frame, the next
    // frame would shut it again.
    o.root->setActive(true);
    o.w.step();
    EXPECT_TRUE(o.root->activeSelf()) << "closing happens once";
}

TEST(OptionScript, ThePairButtonsReachThePanelThroughTheRelay) {
    Options o;
    GameObject& b = o.w.make("AutoAimOffButton");
    auto& pair = b.addComponent<game::SelectLevel_Option_AutoAimScript>();
    // This field makes the button the "off" half of its pair.
    pair.turnOnOrTurnOff = false;
    o.w.step();
    pair.OnClick();
    EXPECT_FALSE(o.panel->autoAimJudge);
    EXPECT_FALSE(DB::getTurnOnOrTurnOffAutoAim());
    // Turned on again first, so that a click which wrongly got through would show as a change.
    o.panel->setTurnOffTurnOnAutoAim(true);
    o.menu.manager->activateSelectLevelButton = false;
    pair.OnClick();
    EXPECT_TRUE(o.panel->autoAimJudge) << "ignored while the level-select buttons are blocked";
}

TEST(OptionsTab, OpensTheOptionsOutsideTheGuidedTutorialEvenOverALevelList) {
    Options o;
    GameObject& t = o.w.make("OptionTab");
    auto& tab = t.addComponent<game::SelectLevel_OptionScript>();
    o.w.step();
    // The tab is tried from the state with the level list, which is asserted because the rest of
    // the test depends on it.
    ASSERT_EQ(o.menu.manager->getCurrentState(), game::MainMenuUIManagerScript::states::selectWave);
    game::HowToPlayManagerScript::setEnterHowToPlay(true);
    tab.OnClick();
    // The sub-state is still 0; the click outside the tutorial takes it to 2, which shows the
    // options window.
    EXPECT_EQ(o.menu.manager->getCurrentSelectLevelStates(), 0) << "ignored in the guided tutorial";
    game::HowToPlayManagerScript::setEnterHowToPlay(false);
    tab.OnClick();
    o.w.step(2);
    EXPECT_EQ(o.menu.manager->getCurrentSelectLevelStates(), 2);
    EXPECT_TRUE(o.root->activeInHierarchy());
}

TEST(OptionHelper, ThePromptFollowsThePointerOverAPlusMinus350By255Area) {
    Scene s;
    platform::Screen::hostSetSize(1920, 1080);
    GameObject& p = s.w.make("Prompt");
    p.transform().setLocalPosition({0, 0, 7});
    GameObject& o = s.w.make("Help");
    auto& helper = o.addComponent<game::OptionHelper>();
    helper.prompt = &p.transform();
    // The pointer's share of the screen is stretched over the area, centre to centre. At 1920
    // wide, x = 960 gives 0 and x = 1920 gives (1 - 0.5) * 700 = 350; y works the same with 510.
    // The prompt keeps its own z of 7.
    for (const auto& [pointer, at] : std::vector<std::pair<platform::Vector2, Vector3>>{
             {{960, 540}, {0, 0, 7}}, {{1920, 1080}, {350, 255, 7}}, {{0, 0}, {-350, -255, 7}}}) {
        platform::InputFeed::mouseMove(pointer.x, pointer.y);
        // A frame has to pass before the handler is called, so that the input system has taken in
        // the new pointer position.
        s.w.step();
        helper.OnMouseOver();
        EXPECT_EQ(p.transform().localPosition(), at);
        EXPECT_TRUE(s.w.log().take(platform::LogLevel::Info, "OnMouseOver"));
    }
    helper.OnMouseExit();
    EXPECT_FALSE(p.activeSelf());
    // With no screen size there is no share to compute. The prompt must still appear, at the place
    // the last pointer position of the loop gave it.
    platform::Screen::hostSetSize(0, 0);
    helper.OnMouseOver();
    EXPECT_TRUE(p.activeSelf());
    EXPECT_EQ(p.transform().localPosition(), Vector3(-350, -255, 7)) << "a 0 x 0 screen does not move it";
}

}  // namespace
