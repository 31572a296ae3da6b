// The play-through from a fresh install, scripts/playthrough.txt: new game, the tutorial level, the
// opening cutscene, the village road lost and won, the store walkthrough, the store, the level
// list, the yard won, the quit. Its lines "#> NAME" end the legs. Each leg's run plays the real
// `game` binary on a fresh preferences file and stops it where the leg ends, as the system stops a
// backgrounded app, so the file holds what the game saved by then; the values the game's rules
// give are checked there, each leg adding to what the legs before it left. The last run plays the
// road to its scripted quit. The same road is also played in this process to follow its scenes and
// result screens.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "../../app/Script.h"
#include "GameProcess.h"
#include "ScriptedLevel.h"
#include "level/InGameUIMain.h"
#include "platform/GameObject.h"
#include "platform/World.h"
#include "support/ScratchDir.h"
#include "support/Subprocess.h"
#include "support/TestWorld.h"

namespace {

using Saved = std::map<std::string, std::string>;  // key -> "type value"; kAbsent for a key that must not exist

constexpr const char* kAbsent = "absent";

std::string roadFile() { return std::string(SHOOTER_CONTENT_DIR) + "/../scripts/playthrough.txt"; }

// Frames a script line lets run before the next one, as app::ScriptPlayer plays it.
int framesOf(const app::ScriptStep& s) {
    const std::string& name = s.command->name;
    if (name == "wait") return s.count(0);
    if (name == "tap") return 2;
    if (name == "drag") return s.count(3) + 2;
    return 0;
}

// Each "#> NAME" line of the road with the number of frames played before it.
std::map<std::string, int> legEnds() {
    const app::Script script = app::loadScript(roadFile());
    std::map<std::string, int> out;
    std::istringstream in(testing_support::readFile(roadFile()));
    int lineNo = 0;
    for (std::string line; std::getline(in, line);) {
        ++lineNo;
        if (line.rfind("#> ", 0) != 0) continue;
        int frames = 0;
        for (const auto& step : script.steps)
            if (step.line < lineNo) frames += framesOf(step);
        out[line.substr(3)] = frames;
    }
    return out;
}

std::string zeros(int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += i ? "|0" : "0";
    return out;
}

// "a|b|c" followed by zeros up to 13 entries: a per-level array.
std::string perLevel(const std::vector<int>& first) {
    std::string out;
    for (int v : first) out += (out.empty() ? "" : "|") + std::to_string(v);
    return out + "|" + zeros(13 - static_cast<int>(first.size()));
}

struct Leg {
    const char* name;  // its "#>" line; "quit" is the whole road to its scripted quit
    const char* at;    // the scene it ends in, with ": lost" on a loss screen
    Saved changes;     // what this leg saves, over what the legs before it left
};

void PrintTo(const Leg& leg, std::ostream* os) { *os << leg.name; }

// The legs in road order, each with the values the rules give.
const std::vector<Leg>& legs() {
    static const std::vector<Leg> table{
        // A new game wipes the (empty) progress, marks a game as started and keeps the language
        // (none yet), then the data store's first run writes its defaults; the tutorial level is
        // loaded. The data store's start-up saves the second weapon and rewrites its key.
        {"new game", "HowToPlay",
         {{"New Game", "string 1"}, {"setCurrentSelectLanguage", "string "}, {"init", "string true"}, {"C", "string 1"},
          {"currentMoney", "float 2500"}, {"EverMoney", "float 2500"}, {"setIncrementalMoney", "float 0"},
          {"currentLevelNum", "int 1"}, {"lastEmpiricalValue", "float 0.2"},
          {"weapons_MP9", "string true"}, {"weapons_HandGun", "string True"}, {"weapons_M-16", "string false"},
          {"weapons_Gatling", "string false"}, {"currentViceEquipId", "string HandGun"}, {"currentEquip", kAbsent},
          {"handEquip", kAbsent}, {"selectEquipBar", "string main"}, {"character_SpecialForces", "string true"},
          {"toolkits_grenades", "int 5"}, {"toolkits_Hp", "int 0"},
          {"waveStates", "string True|False|False|False|False|False|False"}, {"0_0", "string True"},
          {"0_1", "string False"}, {"missionComplete", "string " + zeros(13)}, {"highScore", "string " + zeros(13)},
          {"noticeAppear", "string " + zeros(21)}, {"enemyKilled", "int 0"}, {"headShot", "int 0"},
          {"grenadeUsed", "int 0"}, {"killGrenadeSoldier", "int 0"}, {"sensitivityRatio", "float 0.5"},
          {"SoundLevel", "int 1"}, {"MusicLevel", "int 1"}, {"HowToPlay", kAbsent}, {"completeHowToPlay", kAbsent},
          {"completeHowToPlay_1", kAbsent}, {"data_level_times", kAbsent}}},
        // The tutorial level's eight soldiers, 100 points each, no head shot, best score of level 0;
        // level 0 won; its grenades are the tutorial's own and its throws are not counted. Its
        // continue marks the level tutorial done and leaves for the opening cutscene.
        {"tutorial won", "CutSceneStart",
         {{"HowToPlay", "int 1"}, {"completeHowToPlay_1", "int 1"}, {"missionComplete", "string " + perLevel({1})},
          {"highScore", "string " + perLevel({800})}, {"enemyKilled", "int 8"}, {"toolkits_grenades", "int 5"},
          {"grenadeUsed", "int 0"}, {"currentMoney", "float 2500"}}},
        // The level's loss saves the purse and the counters: the two gate guards and the two coins
        // on the road (15 each at level 1); the loss screen records its 200 points as level 1's
        // best; the level is not won.
        {"Map(2) lost", "Map(2): lost",
         {{"enemyKilled", "int 10"}, {"currentMoney", "float 2530"}, {"EverMoney", "float 2530"},
          {"setIncrementalMoney", "float 30"}, {"highScore", "string " + perLevel({800, 200})},
          {"missionComplete", "string " + perLevel({1})}}},
        // The retry leaves no coin on the road, so the won attempt pays its five kills in points
        // only; 500 beats 200. The main menu, entered with the tutorial's step counter at 16, opens
        // level-list button 1; its rank bar drains the pending experience, too little for a rank.
        {"Map(2) won", "MainMenu",
         {{"enemyKilled", "int 15"}, {"highScore", "string " + perLevel({800, 500})},
          {"missionComplete", "string " + perLevel({1, 1})}, {"currentMoney", "float 2530"},
          {"waveStates", "string True|True|False|False|False|False|False"}, {"0_1", "string True"},
          {"lastEmpiricalValue", "float 0"}, {"currentLevelNum", "int 1"}, {"completeHowToPlay", kAbsent}}},
        // 2530 - 300 (the MP9's first upgrade) - 1500 (the M-16) - 300 (the first health upgrade);
        // the M-16 bought onto the second bar. The store tables wait for the menu's next save.
        {"walkthrough", "MainMenu",
         {{"completeHowToPlay", "int 1"}, {"currentMoney", "float 430"}, {"EverMoney", "float 430"},
          {"weapons_M-16", "string True"}, {"selectEquipBar", "string vice"}, {"currentViceEquipId", "string M-16"},
          {"handEquip", "string M-16"}, {"currentEquip", kAbsent}, {"LevelMP9", kAbsent}, {"LevelHp", kAbsent}}},
        // 430 + 4000 (the coin pack) - 3000 (the Gatling) - 800 (its first upgrade); the pack counts
        // as money gained. The Gatling, bought onto the second bar and equipped on the main one,
        // swaps places with the MP9.
        {"store", "MainMenu",
         {{"currentMoney", "float 630"}, {"EverMoney", "float 630"}, {"setIncrementalMoney", "float 4030"},
          {"weapons_Gatling", "string True"}, {"currentEquip", "string Gatling"}, {"currentViceEquipId", "string MP9"},
          {"handEquip", "string Gatling"}, {"selectEquipBar", "string main"}, {"LevelGatling", kAbsent}}},
        // The locked button refused: no level entry counted, nothing saved.
        {"level list", "MainMenu", {{"data_level_times", kAbsent}}},
        // The entry counts one level entry and saves the menu data: the store tables as the store
        // left them (each bought level's next price, its statistics).
        {"Map(3) entered", "Map(3)",
         {{"data_level_times", "int 1"}, {"LevelMP9", "int 1"}, {"PriceMP9", "float 600"}, {"AttackMP9", "float 24"},
          {"FireRateMP9", "float 11"}, {"LevelM-16", "int 0"}, {"PriceM-16", "float 500"},
          {"LevelGatling", "int 1"}, {"PriceGatling", "float 1600"}, {"AttackGatling", "float 30"},
          {"FireRateGatling", "float 22"}, {"LevelHp", "int 1"}, {"PriceHp", "float 600"},
          {"toolkitAttributeHp", "float 1100"}, {"defenceSpecialForces", "float 100"}}},
        // Eight soldiers of the three waves, one of them a grenade soldier; no coin; level 2 won.
        {"Map(3) won", "MainMenu",
         {{"enemyKilled", "int 23"}, {"killGrenadeSoldier", "int 1"}, {"highScore", "string " + perLevel({800, 500, 800})},
          {"missionComplete", "string " + perLevel({1, 1, 1})}, {"currentMoney", "float 630"}}},
        // With the walkthrough done the quit keeps the game.
        {"quit", "", {{"New Game", "string 1"}, {"completeHowToPlay", "int 1"}}},
    };
    return table;
}

// Every value saved by the end of leg `name`.
Saved expectedAfter(const std::string& name) {
    Saved out;
    for (const Leg& leg : legs()) {
        for (const auto& [key, value] : leg.changes) out[key] = value;
        if (leg.name == name) break;
    }
    return out;
}

class PlaythroughLeg : public ::testing::TestWithParam<Leg> {};

TEST_P(PlaythroughLeg, SavesWhatTheRulesGive) {
    const std::string name = GetParam().name;
    std::vector<std::string> args{"--script", roadFile()};
    if (name != "quit") {
        const auto ends = legEnds();
        ASSERT_TRUE(ends.count(name)) << "no \"#> " << name << "\" line in " << roadFile();
        args.insert(args.end(), {"--frames", std::to_string(ends.at(name))});
    }
    testing_support::ScratchDir dir("playthrough");
    const std::string prefs = (dir / "prefs.sqlite").string();
    args.insert(args.end(), {"--prefs", prefs});
    const testing_support::CommandResult r = game_process::run(dir.path(), args);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "") << "no warning or error on the road";

    const Saved saved = game_process::savedPrefs(prefs);
    for (const auto& [key, value] : expectedAfter(name)) {
        const auto it = saved.find(key);
        EXPECT_EQ(it == saved.end() ? std::string(kAbsent) : it->second, value) << key << " after \"" << name << "\"";
    }
}

std::string legName(const ::testing::TestParamInfo<Leg>& info) {
    std::string out;
    for (const char* c = info.param.name; *c; ++c)
        if (std::isalnum(static_cast<unsigned char>(*c))) out += *c;
    return out;
}

INSTANTIATE_TEST_SUITE_P(Road, PlaythroughLeg, ::testing::ValuesIn(legs()), legName);

// Every "#>" line names a leg of the table and the table's legs are all in the road, in order.
TEST(PlaythroughRoad, ItsLegsAreTheTablesInOrder) {
    std::vector<std::pair<int, std::string>> byFrame;
    for (const auto& [name, frames] : legEnds()) byFrame.emplace_back(frames, name);
    std::sort(byFrame.begin(), byFrame.end());
    std::vector<std::string> inRoad;
    for (const auto& [frames, name] : byFrame) inRoad.push_back(name);
    std::vector<std::string> inTable;
    for (const Leg& leg : legs())
        if (std::string(leg.name) != "quit") inTable.push_back(leg.name);
    EXPECT_EQ(inRoad, inTable);
}

// The same road in this process: the scenes in order, with each level's loss and win screens, and
// where each leg ends.
TEST(PlaythroughRoad, PassesEveryScreenInOrder) {
    std::map<int, std::string> legAt;  // frames played -> leg
    for (const auto& [name, frames] : legEnds()) legAt[frames] = name;
    testing_support::TestWorld tw;
    scripted_level::openContent(tw);
    ASSERT_TRUE(tw.world().loadSceneNow(tw.world().content()->startScene()));
    app::ScriptPlayer script(app::loadScript(roadFile()));
    std::vector<std::string> road;
    std::map<std::string, std::string> ended;  // leg -> where
    std::string timeline;                      // "frames played: entry" lines, for a failure
    const auto reached = [&](int played, const std::string& entry) {
        road.push_back(entry);
        timeline += std::to_string(played) + ": " + entry + "\n";
    };
    std::string scene = tw.world().sceneName();
    reached(0, scene);
    int screen = -1;
    for (int played = 1; played <= 20000 && !tw.world().hasQuit(); ++played) {
        script.beforeFrame();
        tw.step(1, 1.0 / 60.0);
        if (tw.world().hasQuit()) break;
        if (tw.world().sceneName() != scene) reached(played, scene = tw.world().sceneName());
        auto* hud = platform::findFirst<game::InGameUIMain>();
        const int now = hud ? hud->GetUIStatus() : -1;
        if (now != screen && (now == game::InGameUIMain::UI_LOSS || now == game::InGameUIMain::UI_WIN))
            reached(played, scene + (now == game::InGameUIMain::UI_WIN ? ": won" : ": lost"));
        screen = now;
        if (const auto it = legAt.find(played); it != legAt.end())
            ended[it->second] = now == game::InGameUIMain::UI_LOSS ? scene + ": lost" : scene;
    }
    EXPECT_TRUE(tw.world().hasQuit()) << "the road ends on its scripted quit";
    EXPECT_EQ(road, (std::vector<std::string>{"StartMenu", "HowToPlay", "HowToPlay: won", "Loading", "CutSceneStart",
                                              "Loading", "Map(2)", "Map(2): lost", "Map(2): won", "Loading",
                                              "MainMenu", "Loading", "Map(3)", "Map(3): won", "Loading", "MainMenu"}))
        << timeline;
    for (const Leg& leg : legs()) {
        if (*leg.at) {
            EXPECT_EQ(ended[leg.name], leg.at) << "where \"" << leg.name << "\" ends\n" << timeline;
        }
    }
}

}  // namespace
