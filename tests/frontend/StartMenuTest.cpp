// The start menu on its shipped scene: continue's table, the new game with its confirmation, the
// loader's slide, figure and load, the re-skin per language, the language buttons and the
// continue label without a game.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../app/Game.h"
#include "core/AssetBundleManager.h"
#include "core/ButtonSound.h"
#include "core/Source.h"
#include "core/UIDatabaseScript.h"
#include "frontend/SelectWaveScript.h"
#include "frontend/StartMenu.h"
#include "frontend/StartMenu_LoadingScript.h"
#include "level/MessageCenter.h"
#include "platform/Content.h"
#include "platform/GameObject.h"
#include "platform/Prefs.h"
#include "platform/World.h"
#include "platform/device/Application.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "support/UIDatabaseScriptFixture.h"
#include "support/TestWorld.h"

namespace {

using platform::GameObject;
using platform::Prefs;
using testing_support::TestWorld;
using DB = game::UIDatabaseScript;

// Launches the shipped start menu for one test. The order in the constructor matters: types are
// registered and content attached before the scene is loaded, and `seed` runs just before loading
// so that the scene's start-up reads the preferences it wrote. Components are still to be stepped
// by the test. The load is checked with EXPECT because a fatal assertion cannot be used in a
// constructor.
struct StartMenu {
    TestWorld w;
    // `seed` writes the saved preferences the launch finds.
    std::shared_ptr<platform::Content> content;
    explicit StartMenu(const std::function<void()>& seed = [] {}) {
        app::registerAllTypes();
        content = platform::Content::loadFolder(SHOOTER_CONTENT_DIR);
        w.world().setContent(content);
        seed();
        EXPECT_TRUE(w.world().loadSceneNow("StartMenu"));
    }
    // Neither the lookup nor the component is checked, so the path must name an object that can be
    // found and that carries T. Objects the menu has hidden are not found, which the tests below
    // use as their check for hidden.
    template <typename T>
    T& on(const std::string& path) {
        return *GameObject::find(path)->getComponent<T>();
    }
    game::StartMenu_LoadingScript& loader() { return on<game::StartMenu_LoadingScript>("StartMenu_LoadingScript"); }
    // Reads the sprite drawn on the button's bg child, which can differ from the names stored in
    // the button's own fields.
    std::string sprite(const std::string& button) {
        return GameObject::find("UI/" + button + "/bg")->getComponent<platform::ui::Sprite>()->spriteName();
    }
    platform::ui::ImageButton& image(const std::string& button) { return on<platform::ui::ImageButton>("UI/" + button); }
};

// The "New Game" key is what makes a game count as saved: the skin cases further down write "init"
// in every row and still treat the rows without this key as having no game.
void gameSaved() {
    Prefs::setString("New Game", "1");
    Prefs::setString("init", "true");
}

// `complete` and `complete1` write the two separate preferences that each count as a played
// tutorial, and `target` is the scene the loader must be asked for.
struct ContinueCase {
    const char* name;
    bool newGame, complete, complete1;
    const char* target;
};

class StartMenuContinue : public ::testing::TestWithParam<ContinueCase> {};

// Continue leads to MainMenu when a game is saved and at least one tutorial key is set; the other
// rows end in HowToPlay. The log text must appear in exactly the MainMenu rows.
TEST_P(StartMenuContinue, StartsANewGameUnlessATutorialWasPlayed) {
    const ContinueCase& c = GetParam();
    StartMenu m([&] {
        if (c.newGame) gameSaved();
        if (c.complete) Prefs::setInt("completeHowToPlay", 1);
        if (c.complete1) Prefs::setInt("completeHowToPlay_1", 1);
    });
    m.w.step();
    // Marker values written after the first frame, so start-up cannot replace them. Continue must
    // leave both alone even when it falls back to a new game, unlike the Yes button of the
    // confirmation panel, which resets them to 0 and true.
    game::MessageCenter::Instance().CurLevel(7);
    game::SelectWaveScript::firstEnterGame = false;
    m.on<game::Play_continueButtonScript>("UI/Continue").OnClick();
    EXPECT_EQ(m.loader().sceneName, c.target);
    EXPECT_EQ(m.w.log().containsText("laile"), std::string(c.target) == "MainMenu");
    EXPECT_EQ(game::MessageCenter::Instance().CurLevel(), 7);
    EXPECT_FALSE(game::SelectWaveScript::firstEnterGame);
    EXPECT_FALSE(GameObject::find("UI/PlayBg")) << "the background is hidden";
}

// The last argument names each case after its row. GoogleTest accepts letters, digits and
// underscores in such names, and they must be unique.
INSTANTIATE_TEST_SUITE_P(Table, StartMenuContinue,
                         ::testing::Values(ContinueCase{"NoGame", false, false, false, "HowToPlay"},
                                           ContinueCase{"NoTutorial", true, false, false, "HowToPlay"},
                                           ContinueCase{"WalkthroughDone", true, true, false, "MainMenu"},
                                           ContinueCase{"TutorialLevelPlayed", true, false, true, "MainMenu"},
                                           ContinueCase{"Both", true, true, true, "MainMenu"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Calls restartGame directly, because OnClick would stop at the confirmation panel with a game
// saved. The saved 9000 must fall back to the default 2500 and the tutorial key must vanish, while
// the language "de" is carried over.
TEST(StartMenuNewGame, KeepsOnlyTheLanguageAndTheFirstRunAndForgetsTheOldStore) {
    StartMenu m([] {
        gameSaved();
        Prefs::setInt("completeHowToPlay", 1);
        Prefs::setString("setCurrentSelectLanguage", "de");
        Prefs::setFloat("currentMoney", 9000);
    });
    m.w.step();
    // These go into the running store state and not through the seed, so the test also covers what
    // is held in memory: the character must read back empty after the restart.
    DB::setObjectPrice("M-16", 700, true);
    DB::setCurrectCharacterId("FutureSoldier");
    m.on<game::Play_PlayButtonScript>("UI/Newgame").restartGame();
    EXPECT_EQ(Prefs::getString("New Game"), "1");
    EXPECT_EQ(Prefs::getString("setCurrentSelectLanguage"), "de");
    EXPECT_FALSE(Prefs::hasKey("completeHowToPlay"));
    EXPECT_FLOAT_EQ(Prefs::getFloat("currentMoney"), 2500.0f) << "the first run's defaults";
    EXPECT_TRUE(game::SelectWaveScript::enterLevel);
    EXPECT_EQ(m.loader().sceneName, "HowToPlay");
    EXPECT_EQ(DB::getCurrectCharacterId(), "");
    auto* music = GameObject::find("Music")->getComponent<game::MusicSource>();
    // The music is looked up again after a frame, so the check uses the component that exists then
    // and not a pointer taken before the step.
    m.w.step();
    music = GameObject::find("Music")->getComponent<game::MusicSource>();
    ASSERT_NE(music, nullptr);
    EXPECT_EQ(music->clipName, "Tolvane story");
    // Eighty frames leave room for the slide and the load to finish. The price set above is kept
    // under "PriceM-16", so a table that had not been emptied would bring that key back when the
    // loader saves.
    m.w.step(80);
    EXPECT_EQ(platform::SceneManager::activeSceneName(), "HowToPlay");
    EXPECT_FALSE(Prefs::hasKey("PriceM-16")) << "the loader's save writes no old store table";
}

// The price table belongs to the class and not to the Database object, so it can be filled and
// must be cleared after the object is gone. A frame is stepped after destroy so that the removal
// has taken effect before restartGame looks for the store. The missing store costs a warning, not
// the load.
TEST(StartMenuNewGame, WithoutTheDataStoreTheTablesStillResetAndTheLoadStillHappens) {
    StartMenu m;
    m.w.step();
    platform::destroy(GameObject::find("Database"));
    m.w.step();
    DB::setObjectPrice("M-16", 700, true);
    m.on<game::Play_PlayButtonScript>("UI/Newgame").restartGame();
    EXPECT_FALSE(DB::classState().objectPrice.contains("PriceM-16"));
    EXPECT_EQ(m.loader().sceneName, "HowToPlay");
    m.w.expectLog(platform::LogLevel::Warning,
                  "Play_PlayButtonScript: no data store under \"Database\"; its start-up waits for the next scene");
}

// The inner block ends the first menu's world before the second is built. Without a game the click
// goes straight to the loader and leaves CurLevel at 5. With one, the click opens the panel and
// nothing loads until Yes.
TEST(StartMenuNewGame, TheConfirmationPanelAsksOnlyWhenAGameExists) {
    {
        StartMenu m;
        m.w.step();
        game::MessageCenter::Instance().CurLevel(5);
        m.on<game::Play_PlayButtonScript>("UI/Newgame").OnClick();
        EXPECT_EQ(m.loader().sceneName, "HowToPlay") << "no game yet: at once";
        EXPECT_EQ(game::MessageCenter::Instance().CurLevel(), 5);
    }
    StartMenu m(gameSaved);
    m.w.step();
    auto& newGame = m.on<game::Play_PlayButtonScript>("UI/Newgame");
    newGame.OnClick();
    ASSERT_NE(GameObject::find("UI/WantToRestart"), nullptr);
    // The snapshot is taken with the panel already open, so the comparison covers what No does and
    // nothing before it.
    const auto before = testing_support::savedPrefs();
    m.on<game::Play_PlayButton_YesOrNoScript>("UI/WantToRestart/No").OnClick();
    EXPECT_EQ(GameObject::find("UI/WantToRestart"), nullptr);
    EXPECT_EQ(testing_support::savedPrefs(), before);
    EXPECT_EQ(m.loader().sceneName, "");
    newGame.OnClick();
    // Both values are moved away from what Yes should leave behind, so the checks for 0 and true
    // cannot pass by accident.
    game::MessageCenter::Instance().CurLevel(5);
    game::SelectWaveScript::firstEnterGame = false;
    m.on<game::Play_PlayButton_YesOrNoScript>("UI/WantToRestart/Yes").OnClick();
    EXPECT_EQ(game::MessageCenter::Instance().CurLevel(), 0);
    EXPECT_TRUE(game::SelectWaveScript::firstEnterGame);
    EXPECT_EQ(m.loader().sceneName, "HowToPlay");
}

// Follows one load from request to scene change: a slide of one second, then the running figure
// with its percentage, then the switch once progress reaches 1.
TEST(StartMenuLoader, SlidesForASecondThenRunsAndLoadsOnce) {
    StartMenu m(gameSaved);
    // Four frames of 0.25 make exactly the one second of the slide, so the end positions can be
    // compared after step(4).
    m.w.frameLength = 0.25;
    float progress = 0.5f;
    // The lambda holds `progress` by reference, so assigning the variable between frames drives
    // the loader.
    m.content->progressOverride = [&](const std::string&) { return progress; };
    m.w.step();
    auto& title = GameObject::find("UI/Title")->transform();
    auto& icon = GameObject::find("UI/Newgame")->transform();
    const float titleX = title.localPosition().x;
    const float iconX = icon.localPosition().x;
    // With a saved game this click opens the confirmation panel and starts no load, which sets up
    // the later check that sliding hides the panel.
    m.on<game::Play_PlayButtonScript>("UI/Newgame").OnClick();  // the panel asks
    m.loader().StartSceneLoading("MainMenu");
    m.loader().StartSceneLoading("HowToPlay");
    int unloads = 0;
    testing_support::AssetCacheSpy spy([&] { ++unloads; });
    // In one second the title moves 200 units left and the button 200 right. The figure must still
    // be hidden, because it appears with the fifth frame.
    m.w.step(4);
    EXPECT_FLOAT_EQ(title.localPosition().x, titleX - 200.0f);
    EXPECT_FLOAT_EQ(icon.localPosition().x, iconX + 200.0f);
    EXPECT_FALSE(GameObject::find("UI/WantToRestart")) << "the panel stays hidden while sliding";
    EXPECT_FALSE(GameObject::find("UI/Runner"));
    EXPECT_EQ(m.loader().sceneName, "MainMenu") << "the second request changed nothing";
    m.w.step();
    EXPECT_TRUE(GameObject::find("UI/Runner"));
    auto* progressLabel = GameObject::find("UI/Progress")->getComponent<platform::ui::Label>();
    EXPECT_EQ(progressLabel->text(), "Loading   50 %");
    // The percentage is cut off, not rounded: 0.999 shows as 99, so 100 cannot appear while the
    // load is unfinished. The cache must not have been emptied by this point.
    progress = 0.999f;
    m.w.step();
    EXPECT_EQ(progressLabel->text(), "Loading   99 %");
    EXPECT_EQ(unloads, 0);
    // Reaching 1 completes everything within a single frame: the log line, one emptying of the
    // cache and the change of scene. The label pointer belongs to the start menu's scene and is
    // not used after this step.
    progress = 1.0f;
    m.w.step();
    EXPECT_TRUE(m.w.log().contains(platform::LogLevel::Info, "~~~~~~~~~~~~~~~~~~~~~~~~~~~lai"));
    EXPECT_EQ(unloads, 1);
    EXPECT_EQ(platform::SceneManager::activeSceneName(), "MainMenu");
}

// Progress is held at 0.5 so that the load never ends and the figure keeps running. Of the 15
// frames the slide takes 4, which leaves 11: nine sprites and then the first two again, showing
// the wrap from run_9 to run_1.
TEST(StartMenuLoader, TheRunningFigureStepsThroughItsNineFrames) {
    StartMenu m;
    m.w.frameLength = 0.25;
    m.content->progressOverride = [](const std::string&) { return 0.5f; };
    m.w.step();
    // Taken through the loader's own reference, because the figure's object is hidden until the
    // slide is over and a lookup by path would not find it.
    auto* runner = m.loader().runIcon.get();
    std::vector<std::string> names;
    runner->onSpriteSet = [&](const std::string& n) { names.push_back(n); };
    m.loader().StartSceneLoading("MainMenu");
    m.w.step(15);
    const std::vector<std::string> expected{"run_1", "run_2", "run_3", "run_4", "run_5", "run_6",
                                            "run_7", "run_8", "run_9", "run_1", "run_2"};
    // Stops the test if too few sprites were set, since the next line reads eleven entries.
    ASSERT_GE(names.size(), expected.size());
    EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + 11), expected);
}

// What each button must carry for one language, with and without a saved game.
struct SkinCase {
    const char* name;
    const char* language;
    bool gameSaved;
    std::vector<std::string> newGame, continueButton, moreGame;  // normal, hover, pressed, shown
};

class StartMenuSkin : public ::testing::TestWithParam<SkinCase> {};

// Checks the three sprite names stored in each button together with the one on display, so a
// re-skin that changed the fields but not the picture would fail. "init" is written in every row,
// so rows with and without a game differ in the "New Game" key alone. The Vostra button keeps one
// sprite throughout.
TEST_P(StartMenuSkin, TheButtonsDressForTheLanguage) {
    const SkinCase& c = GetParam();
    StartMenu m([&] {
        if (c.gameSaved) gameSaved();
        Prefs::setString("init", "true");
        Prefs::setString("setCurrentSelectLanguage", c.language);
    });
    m.w.step();
    auto names = [&](const std::string& button) {
        auto& b = m.image(button);
        return std::vector<std::string>{b.normalSprite, b.hoverSprite, b.pressedSprite, m.sprite(button)};
    };
    EXPECT_EQ(names("Newgame"), c.newGame);
    EXPECT_EQ(names("Continue"), c.continueButton);
    EXPECT_EQ(names("MoreGame"), c.moreGame);
    EXPECT_EQ(names("Vostra"), (std::vector<std::string>{"vostra", "vostra", "vostra", "vostra"}));
    auto* sound = GameObject::find("UI/Continue")->getComponent<game::ButtonSound>();
    EXPECT_EQ(sound->clickAudioName.empty(), !c.gameSaved) << "without a game the continue button is silent";
}

// "us" and "gb" share the English art. Without a game the Chinese continue button uses
// continueGame_cn3 in all its states, so it no longer reacts to the pointer, while the English one
// keeps its usual sprites and differs just in its missing click sound.
INSTANTIATE_TEST_SUITE_P(
    Table, StartMenuSkin,
    ::testing::Values(
        SkinCase{"ChineseWithAGame", "cn", true,
                 {"newGame_cn1", "newGame_cn2", "newGame_cn2", "newGame_cn1"},
                 {"continueGame_cn1", "continueGame_cn2", "continueGame_cn2", "continueGame_cn1"},
                 {"moreGame_cn1", "moreGame_cn2", "moreGame_cn2", "moreGame_cn1"}},
        SkinCase{"EnglishWithAGame", "us", true,
                 {"new game1", "new game_light", "new game_light", "new game1"},
                 {"continue game1", "continue game_light", "continue game_light", "continue game1"},
                 {"more game1", "more game_light", "more game_light", "more game1"}},
        SkinCase{"ChineseWithoutAGame", "cn", false,
                 {"newGame_cn1", "newGame_cn2", "newGame_cn2", "newGame_cn1"},
                 {"continueGame_cn3", "continueGame_cn3", "continueGame_cn3", "continueGame_cn3"},
                 {"moreGame_cn1", "moreGame_cn2", "moreGame_cn2", "moreGame_cn1"}},
        SkinCase{"EnglishWithoutAGame", "gb", false,
                 {"new game1", "new game_light", "new game_light", "new game1"},
                 {"continue game1", "continue game_light", "continue game_light", "continue game1"},
                 {"more game1", "more game_light", "more game_light", "more game1"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Both sets are hidden by position and not by deactivation: the unused one sits 10000 units
// higher. For "de" the flags are at their stored y + 10000 and the texts at their stored y; for
// "cn" it is the reverse. The flags must stay active in either case.
TEST(StartMenuLanguageButtons, FlagsForTheThreeLanguagesTextsForTheOthers) {
    for (const char* code : {"cn", "us", "gb", "de", ""}) {
        StartMenu m([&] {
            Prefs::setString("init", "true");
            Prefs::setString("setCurrentSelectLanguage", code);
        });
        m.w.step();
        const bool flags = std::string(code) == "cn" || std::string(code) == "us" || std::string(code) == "gb";
        auto& script = m.on<game::StartMenu_Button_CountryScript>("UI/CountryButtons");
        // One index runs through the flags, the texts and both lists of stored positions, so the
        // scene must give the other three at least as many entries as there are flags.
        for (std::size_t i = 0; i < script.Country_Icon_button.size(); ++i) {
            const auto p = script.Country_Icon_button[i]->transform().localPosition();
            EXPECT_TRUE(script.Country_Icon_button[i]->activeSelf());
            EXPECT_FLOAT_EQ(p.y, script.icon_position[i].y + (flags ? 0.0f : 10000.0f)) << code;
            EXPECT_FLOAT_EQ(p.x, script.icon_position[i].x);
            const auto t = script.Country_Text_button[i]->transform().localPosition();
            EXPECT_FLOAT_EQ(t.y, script.text_Position[i].y + (flags ? 10000.0f : 0.0f)) << code;
        }
    }
}

// Hovering and the mouse-up handler must do nothing when no game is saved. OnClick is the one call
// that acts: it asks for HowToPlay and writes the "New Game" key, so a game exists from then on.
TEST(StartMenuContinueLabel, WithoutAGameItOnlyAnswersAClickWhichStartsOne) {
    StartMenu m;
    m.w.step();
    auto& label = m.on<game::StartMenu_Button_Text_ContinueScript>("UI/Text_Continue");
    label.OnMouseEnter();
    label.OnMouseOver();
    EXPECT_FALSE(GameObject::find("UI/Light_Continue")) << "no highlight";
    label.OnMouseUpAsButton();
    EXPECT_EQ(m.loader().sceneName, "");
    label.OnClick();
    EXPECT_EQ(m.loader().sceneName, "HowToPlay");
    EXPECT_EQ(Prefs::getString("New Game"), "1");
}

TEST(StartMenuSite, OpensThePortalFromItsSetting) {
    StartMenu m;
    m.w.step();
    // The count is taken first because the list is read from Application and may already hold
    // entries. The fatal size check then makes sure that the last entry is the one from this
    // click.
    const auto before = platform::Application::openedURLs().size();
    m.on<game::StartMenu_SiteScript>("UI/Site").OnClick();
    ASSERT_EQ(platform::Application::openedURLs().size(), before + 1);
    EXPECT_EQ(platform::Application::openedURLs().back(), "http://portal.example.com");
}

}  // namespace
