// The roads of the store's equip bars, the achievements tab, the options, the free-money video
// with the tracking answer and a screenshot, and the two cutscenes: each played by the `game`
// binary on the shipped scenes from its input script and checked in the saved preferences, and
// followed frame by frame in this process.
#include <algorithm>
#include <filesystem>

#include "MenuRoadFixture.h"
#include "core/UIDatabaseScript.h"
#include "platform/animation/Animation.h"
#include "platform/device/Screen.h"
#include "platform/ui/Button.h"

namespace {

using namespace menu_roads;
using platform::GameObject;

// The names of the active children of the object at `path`, joined by ",".
std::string shownChildren(const std::string& path) {
    GameObject* o = GameObject::find(path);
    std::string out;
    if (!o) return "<none>";
    for (const auto& c : o->children())
        if (c->activeSelf()) out += (out.empty() ? "" : ",") + c->name();
    return out;
}

// A missing object, a missing label and an empty text all give "", so a caller that polls each
// frame can skip "" and keep the last text it saw.
std::string labelText(const std::string& path) {
    GameObject* o = GameObject::find(path);
    auto* l = o ? o->getComponent<platform::ui::Label>() : nullptr;
    return l ? l->text() : "";
}

TEST_F(MenuRoad, EquippingTheMainWeaponOnTheSecondBarSwapsTheBars) {
    const Road road{"MainMenu", "EquipSwap", 370};
    std::string mainMarker, viceMarker, hand;
    play(road, [&] {
        if (platform::SceneManager::activeSceneName() != "MainMenu" || !GameObject::find("UI/StorePanel/StoreTitle")) return;
        mainMarker = shownChildren("UI/StorePanel/StoreTitle/EquipFence");
        viceMarker = shownChildren("UI/StorePanel/StoreTitle/ViceEquipFence");
        hand = shownChildren("Preview/Models/SpecialForces/Bip01/Bip01 R Hand");
    });
    EXPECT_EQ(mainMarker, "HandGun");
    EXPECT_EQ(viceMarker, "MP9") << "the weapon that moved shows on its new bar";
    EXPECT_EQ(hand, "MP9");

    const Saved saved = runGame(road);
    expectSaved(saved, {{"currentEquip", "string HandGun"}, {"currentViceEquipId", "string MP9"},
                        {"handEquip", "string MP9"}, {"selectEquipBar", "string vice"},
                        {"currentCharacter", "string SpecialForces"}});
    // Searching the three lines as one string also checks their order and that nothing is printed
    // between them.
    EXPECT_NE(out_.find("equipId = HandGun\nviceEquipId = MP9\nsetEquip\n"), std::string::npos) << out_;
}

// A saved game with every weapon owned and 150 kills; its lifetime total 10000 short of the
// money award.
void armedGame() {
    savedGame();
    // This flag alone stands for owning every weapon: the weapons_ keys stay as savedGame() wrote
    // them, several of them "false".
    Prefs::setString("Achievement_GetAllWeapon", "True");
    Prefs::setInt("enemyKilled", 150);
    Prefs::setFloat("EverMoney", 9000);
    Prefs::setFloat("setIncrementalMoney", 0);
}

TEST_F(MenuRoad, TheAchievementsTabShowsProgressAndPaysTheMenuAwardsOnce) {
    const Road road{"MainMenu", "Achievements", 960, armedGame};
    std::string progress;
    std::vector<std::string> rewards;
    play(road, [&] {
        if (std::string t = labelText("UI/AchievementPanel/Progress/Value"); !t.empty()) progress = t;
        // Keeps each reward text once while its popup stays up. Two popups in a row with the same
        // text would be recorded as one, which the differing 10000 and 1000 avoid.
        if (std::string t = labelText("UI/AchievementPopup/Board/Reward"); !t.empty() && (rewards.empty() || rewards.back() != t))
            rewards.push_back(t);
    });
    EXPECT_EQ(progress, "100/100") << "150 kills of 100";
    EXPECT_EQ(rewards, (std::vector<std::string>{"+10000", "+1000"}))
        << "the all-weapons popup, then the money one with its reward, five seconds later";

    // Both runs below are held to these same values. noticeAppear has 21 entries, with a 1 at
    // indexes 3 and 12, beside the two awards paid.
    const Saved expected{{"currentMoney", "float 20000"},  // 9000 + 10000 + the money award's 1000
                         {"noticeAppear", "string 0|0|0|1|0|0|0|0|0|0|0|0|1|0|0|0|0|0|0|0|0"},
                         {"Achievement_id_3", "int 1000"}};
    expectSaved(runGame(road), expected);
    // No seed, and the preferences file is left in place, so this run continues from the first
    // one's result. Seeding armedGame again would put the purse back to 9000 and hide a second
    // payment.
    const Road again{"MainMenu", "Achievements", 960};
    expectSaved(runGame(again), expected);
}

// A saved game with sound and music on, as the first run leaves them.
void soundsOn() {
    savedGame();
    Prefs::setInt("SoundLevel", 1);
    Prefs::setInt("MusicLevel", 1);
}

TEST_F(MenuRoad, TheOptionsSwitchSoundMusicQualityAndFullScreen) {
    const Road road{"MainMenu", "Options", 400, soundsOn};
    bool fullScreen = false;
    std::string musicOnHover;
    play(road, [&] {
        // Latched over the whole road: one frame in full screen is enough, whatever the mode is at
        // the end.
        fullScreen = fullScreen || platform::Screen::fullScreen();
        if (GameObject* b = GameObject::find("UI/OptionPanel/Window/MusicOn"))
            musicOnHover = b->getComponent<platform::ui::ImageButton>()->hoverSprite;
    });
    EXPECT_TRUE(fullScreen);
    EXPECT_EQ(musicOnHover, "on_touch") << "the music pair shows off";
    // Read before runGame(), whose seed turns the music on again through the same Prefs calls.
    EXPECT_FALSE(game::UIDatabaseScript::getTurnOnOrTurnOffMusic());

    expectSaved(runGame(road), {{"MusicLevel", "int 0"}, {"SoundLevel", "int 0"}, {"GameQuality", "int 1"}});
}

TEST_F(MenuRoad, TheFreeMoneyVideoPaysOnceAfterTheTrackingAnswerStartedTheAds) {
    Road road{"StartMenu", "FreeMoney", 2900, savedGame};
    // Sends the binary's per-user data folder into dir_, where the screenshot is looked for below
    // and from which TearDown() removes it.
    road.ownDataFolder = true;
    int adsFrom = -1, frame = 0;
    std::vector<std::string> scenes = play(road, [&] {
        ++frame;
        // Keeps the first frame, counted from 1, on which the object exists; -1 means it was not
        // seen and fails the range check below.
        if (adsFrom < 0 && GameObject::find("admob")) adsFrom = frame;
    });
    EXPECT_EQ(scenes, (std::vector<std::string>{"StartMenu", "MainMenu", "Loading", "StartMenu"}));
    EXPECT_TRUE(adsFrom >= 1 && adsFrom <= 3) << "the tracking answer made the ad manager in the start menu; frame " << adsFrom;
    // The seeded 9000 plus a single payment of 60; a second one would give 9120.
    EXPECT_FLOAT_EQ(Prefs::getFloat("currentMoney"), 9060.0f);

    const Saved saved = runGame(road);
    expectSaved(saved, {{"currentMoney", "float 9060"}});
    EXPECT_NE(out_.find("Mobile ads: initialised\n"), std::string::npos) << out_;
    std::vector<fs::path> shots;
    for (const auto& e : fs::directory_iterator(dir_ / "shooter"))
        if (e.path().filename().string().rfind("screencapture_", 0) == 0) shots.push_back(e.path());
    // Must stop the test on a wrong count, because shots[0] is read next.
    ASSERT_EQ(shots.size(), 1u) << out_;
    EXPECT_EQ(shots[0].extension(), ".png");
    EXPECT_NE(out_.find("picPath:" + shots[0].string() + "\n"), std::string::npos) << out_;
}

TEST_F(MenuRoad, TheLastCutscenesButtonReturnsToTheMainMenu) {
    const Road road{"CutSceneEnd", "CutSceneEnd", 400};
    EXPECT_EQ(play(road), (std::vector<std::string>{"CutSceneEnd", "Loading", "MainMenu"}));
    // The returned preferences are ignored, but runGame() itself still requires exit status 0 and
    // an empty error output.
    runGame(road);
}

TEST_F(MenuRoad, TheFirstCutscenesButtonEntersTheLevelAfterTheTutorial) {
    // The road ends while the loading scene is still up, so the level does not appear among the
    // scenes and is checked through the stored name of the scene to enter. More frames could let
    // the level load and change the list.
    const Road road{"CutSceneStart", "CutSceneStart", 92};
    EXPECT_EQ(play(road), (std::vector<std::string>{"CutSceneStart", "Loading"}));
    EXPECT_EQ(game::UIDatabaseScript::getEnterSceneName(), "Map(2)");
    runGame(road);
}

}  // namespace
