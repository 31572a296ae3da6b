// The menu roads, each played by the real `game` binary on the shipped scenes from its input
// script and checked key by key in the saved preferences afterwards; each is also played in this
// process to follow its scenes and labels frame by frame.
#include "MenuRoadFixture.h"

namespace {

using namespace menu_roads;

// Empty scene and script names leave the start to the game: play() asks the content for its start
// scene and runGame() passes no --scene. A kAbsent entry requires the key to be missing, so merely
// reaching the menu must not mark a game as started.
TEST_F(MenuRoad, AFreshLaunchShowsTheStartMenu) {
    const Road road{"", "", 30};
    EXPECT_EQ(play(road), std::vector<std::string>{"StartMenu"});
    const Saved saved = runGame(road);
    expectSaved(saved, {{"init", "string true"}, {"currentMoney", "float 2500"}, {"New Game", kAbsent},
                        {"completeHowToPlay", kAbsent}});
}

TEST_F(MenuRoad, NewGameWipesTheProgressButTheLanguageAndLoadsTheTutorial) {
    const Road fresh{"StartMenu", "", 5};
    const std::set<std::string> firstRun = keysOf(runGame(fresh));
    // runGame() keeps its preferences under this same path, so the file is removed before the next
    // run; otherwise keys from the first run could survive in it and satisfy the comparison of key
    // sets below.
    fs::remove(dir_ / "prefs.sqlite");

    const Road road{"StartMenu", "RestartGame", 200, savedGame};
    std::vector<std::string> scenes = play(road);
    EXPECT_EQ(scenes, (std::vector<std::string>{"StartMenu", "HowToPlay"}));
    // This state lives in the test's own process, so it shows what play() did; the binary's run
    // below is a separate process and cannot set it.
    EXPECT_EQ(game::MessageCenter::Instance().CurLevel(), 0) << "the confirmed new game";
    EXPECT_TRUE(game::SelectWaveScript::firstEnterGame);
    EXPECT_TRUE(game::SelectWaveScript::enterLevel);

    const Saved saved = runGame(road);
    expectSaved(saved, {{"New Game", "string 1"}, {"setCurrentSelectLanguage", "string gb"},
                        {"currentMoney", "float 2500"}, {"init", "string true"}, {"completeHowToPlay", kAbsent},
                        {"completeHowToPlay_1", kAbsent}, {"PriceM-16", kAbsent}, {"LevelM-16", kAbsent},
                        {"weapons_M-16", "string false"}, {"currentCharacter", kAbsent}});
    // expectSaved() looks only at the keys it is given, so a leftover key it does not name would
    // pass; comparing the whole key sets catches it.
    std::set<std::string> expected = firstRun;
    expected.insert({"New Game", "setCurrentSelectLanguage"});
    EXPECT_EQ(keysOf(saved), expected) << "only the first run's keys, the game mark and the language";
    EXPECT_NE(out_.find("~~~~~~~~~~~~~~~~~~~~~~~~~~~lai\n"), std::string::npos) << out_;
}

TEST_F(MenuRoad, TheFirstNewGameStartsAtOnce) {
    // There is no seed here: the script meets preferences without a "New Game" mark, and the mark
    // found afterwards was written by the game.
    const Road road{"", "NewGame", 200};
    EXPECT_EQ(play(road), (std::vector<std::string>{"StartMenu", "HowToPlay"}));
    EXPECT_TRUE(game::SelectWaveScript::enterLevel);
    const Saved saved = runGame(road);
    expectSaved(saved, {{"New Game", "string 1"}, {"init", "string true"}, {"currentMoney", "float 2500"},
                        {"completeHowToPlay", kAbsent}});
}

TEST_F(MenuRoad, ContinueAfterTheTutorialLoadsTheMainMenu) {
    const Road road{"StartMenu", "Continue", 200, savedGame};
    EXPECT_EQ(play(road), (std::vector<std::string>{"StartMenu", "MainMenu"}));
    const Saved saved = runGame(road);
    EXPECT_NE(out_.find("laile\n"), std::string::npos) << out_;
    // Values are compared as text with their type, so the "True" that savedGame() wrote must come
    // back with its capital, and the purse must still hold 9000 rather than the first-run 2500.
    expectSaved(saved, {{"New Game", "string 1"}, {"completeHowToPlay", "int 1"}, {"currentMoney", "float 9000"},
                        {"setCurrentSelectLanguage", "string gb"}, {"weapons_M-16", "string True"}});
}

TEST_F(MenuRoad, TheLevelListPagesRefusesALockedLevelAndEntersAnOpenOne) {
    // Past the store walkthrough, which would open the store tab.
    const Road road{"MainMenu", "LevelList", 400, [] { Prefs::setInt("completeHowToPlay", 1); }};
    std::vector<int> levels;
    const auto scenes = play(road, [&] {
        const int level = game::MessageCenter::Instance().CurLevel();
        // Records a level only when it differs from the last one recorded, so frames sampled as 1,
        // 1, 2, 2, 1 give {1, 2, 1} and the length of the script's pauses does not matter.
        if (levels.empty() || levels.back() != level) levels.push_back(level);
    });
    EXPECT_EQ(scenes, (std::vector<std::string>{"MainMenu", "Loading", "Map(2)"}));
    // Opened on the furthest open level (1), paged to the locked 2, back to 1.
    ASSERT_GE(levels.size(), 3u);
    // Later frames may add more changes, so just the first three are compared; the size check
    // before it keeps begin() + 3 inside the vector.
    EXPECT_EQ(std::vector<int>(levels.begin(), levels.begin() + 3), (std::vector<int>{1, 2, 1}));

    const Saved saved = runGame(road);
    expectSaved(saved, {{"data_level_times", "int 1"}, {"missionComplete", "string 0|0|0|0|0|0|0|0|0|0|0|0|0"},
                        {"PriceMP9", "float 300"}, {"LevelMP9", "int 0"}, {"PriceM-16", "float 1500"}});
}

TEST_F(MenuRoad, TheStoreBuysUpgradesAndEquipsAWeapon) {
    // Left unseeded, so the purse starts at the first-run 2500. The level and price tables are not
    // saved at the purchase but by a later save of the menu, so a road cut short before it leaves
    // the main menu could miss them.
    const Road road{"MainMenu", "Store", 420};
    EXPECT_EQ(play(road), (std::vector<std::string>{"MainMenu", "Loading", "StartMenu"}));
    const Saved saved = runGame(road);
    expectSaved(saved, {{"currentMoney", "float 500"},      // 2500 - 1500 (the M-16) - 500 (its first upgrade)
                        {"weapons_M-16", "string True"},   {"LevelM-16", "int 1"},
                        {"PriceM-16", "float 1000"},       // the next upgrade
                        {"AttackM-16", "float 35"},        {"FireRateM-16", "float 9"},
                        {"currentEquip", "string HandGun"},  // bought onto the main bar, then swapped
                        {"currentViceEquipId", "string M-16"}, {"handEquip", "string M-16"},
                        {"selectEquipBar", "string vice"}});
}

// Every label with a localisation key shows its text in `code`.
void expectLabelsIn(const std::string& code, const std::string& when) {
    // A failed ASSERT here returns from this helper alone: the road that called it plays on, and
    // the test still counts as failed.
    const auto* table = platform::ui::Localization::table(code);
    ASSERT_NE(table, nullptr);
    int checked = 0;
    for (auto* localize : platform::findAll<platform::ui::Localize>()) {
        if (localize->key().empty() || localize->key() == "176") continue;
        auto* label = localize->gameObject().getComponent<platform::ui::Label>();
        if (!label) continue;
        EXPECT_EQ(label->text(), table->at(localize->key())) << when << ": " << localize->gameObject().name();
        ++checked;
    }
    // The count keeps the loop from passing on nothing, for instance when no localised label is
    // found. A label added to or taken from the start menu changes this number.
    EXPECT_EQ(checked, 4) << when << ": the three button texts and the full-screen switch's label";
}

TEST_F(MenuRoad, TheLanguageSwitchesToChineseAndBack) {
    const Road road{"StartMenu", "Language", 200, [] {
                        Prefs::setString("init", "true");
                        Prefs::setInt("completeHowToPlay", 1);
                    }};
    int frame = 0;
    play(road, [&] {
        // Counted before the checks, so frame 50 means the state after the 50th step. Both frame
        // numbers depend on the timing of the Language script and must move with its waits.
        ++frame;
        if (frame == 50) expectLabelsIn("cn", "after the Chinese flag");
        if (frame == 90) expectLabelsIn("us", "after the American flag");
    });
    // The label checks sit inside the callback, so a road that quit early would skip them
    // silently; this makes such a run fail.
    EXPECT_GE(frame, 90);
    const Saved saved = runGame(road);
    // Both lines are searched as one string, which requires Chinese first, American second and no
    // other output between them.
    EXPECT_NE(out_.find("language = cn\nlanguage = us\n"), std::string::npos) << out_;
    expectSaved(saved, {{"setCurrentSelectLanguage", "string us"}, {"completeHowToPlay", "int 1"}});
}

}  // namespace
