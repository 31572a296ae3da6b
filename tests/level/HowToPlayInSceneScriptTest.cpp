// The tutorial of the level scene: creation and start, the prompt and OK cycle, each step's goal,
// the tutorial's enemies, the barrel's lock, the key hints around the pause and the closing
// sequence, on a scene built in code with a recording hub.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HowToPlayInSceneScriptFixture.h"
#include "VectorExpect.h"
#include "combat/DropItem.h"
#include "combat/Enemy.h"
#include "combat/GunSoldier.h"
#include "core/Source.h"
#include "core/UIDatabaseScript.h"
#include "platform/Prefs.h"
#include "platform/math.h"

using namespace how_to_play_test;
using Calls = std::vector<std::string>;
using game::GameInput;
using game::MessageCenter;
using platform::InputFeed;
using platform::LogLevel;

namespace {

// A win sound that counts its plays.
class CountingSound : public game::SoundSource {
    PLATFORM_COMPONENT(CountingSound, game::SoundSource)
public:
    int plays = 0;
    void Play() override { ++plays; }
    void Start() override {}  // no clip to load
    void Update() override {}
};

// Keeps the order in which findAll returns the enemies. The coin test indexes this result as if it
// were the order of the tutorial's own enemy list, so sorting or filtering differently here would
// move the wrong rifleman. Copies made from a template carry "(Clone)" after its name, which is
// how callers ask for them.
std::vector<game::Enemy*> enemiesNamed(const std::string& name) {
    std::vector<game::Enemy*> out;
    for (game::Enemy* e : platform::findAll<game::Enemy>())
        if (e->gameObject().name() == name) out.push_back(e);
    return out;
}

}  // namespace

// The constructor has already stepped one frame, so these checks see the tutorial after its start,
// not just after construction.
TEST(HowToPlayInSceneScriptTest, CreationHidesEveryHintAndStartsAtStepThree) {
    TutorialWorld t;
    EXPECT_EQ(t.steps(), 3);
    EXPECT_TRUE(MessageCenter::enterHowToPlay);
    EXPECT_EQ(HowToPlayInSceneScript::enemyNum, 0);
    EXPECT_EQ(HowToPlayInSceneScript::coin, 1);
    EXPECT_EQ(HowToPlayInSceneScript::oilBarrel, 1);
    // These are the fixture's kPlain names without three_step_controlPrompt. A new hint belongs in
    // both lists, and in the fixture's field() table, or its hiding goes unchecked.
    for (const char* name : {"startMission", "four_step_Destination", "four_step_DestinationArrow",
                             "four_step_npcPromptWriting", "five_step_ChangeWeapon", "QIcon", "QIcon_2",
                             "six_step_npcPromptWriting", "seven_step_bloodBlock", "seven_step_npcPrompt",
                             "eight_step_npcPrompt", "space", "ten_step_npcPrompt", "coinGameObject",
                             "R_Event_NpcPrompt", "R", "E", "eleven_step_npcPrompt", "eleven_step_SP",
                             "twelve_step_npcPrompt", "thirteen_step_npcPrompt", "fourteen_step_npcPrompt",
                             "allStep_Ok", "NewGrenadeNumIcon", "GrenadeNum"})
        EXPECT_FALSE(t.shown(name)) << name;
    // The fixture makes this panel inactive, so finding it shown proves that step 3 switched it on
    // rather than that it was left alone.
    EXPECT_TRUE(t.shown("three_step_controlPrompt")) << "step 3's own set-up";
    EXPECT_EQ(t.calls("SetPlayerAPRatio"), Calls{"SetPlayerAPRatio(0)"});
    EXPECT_EQ(t.calls("GameShowTime").size(), 1u);
    EXPECT_FALSE(MessageCenter::Instance().OrginStart());
    EXPECT_FALSE(GameInput::Instance().EnableMouse());
    EXPECT_TRUE(t.calls("AddNoticePoint").empty());
    EXPECT_TRUE(t.calls("RemoveNoticePoint").empty()) << "nothing is on the radar yet";
}

// The second constructor argument clears the installed hub double, so the tutorial talks to a
// plain hub with no level manager behind it. The log is then the evidence, since t.hub records
// nothing here.
TEST(HowToPlayInSceneScriptTest, CreationBeforeAnyLevelSetUpMakesNoRadarCall) {
    // The process's hub, never initialised: no radar at all.
    TutorialWorld t(false, true);
    EXPECT_EQ(t.steps(), 3);
    EXPECT_FALSE(t.w.log().containsText("Radar")) << "no radar call was made, so none was skipped";
}

// Space both closes the controls panel and is watched for grenades, so one press could do both.
// With the pump first, it reads the key in the same frame before the tutorial reacts, and the lock
// has to cover the frames after that.
TEST(HowToPlayInSceneScriptTest, SpaceHeldOverTheControlsEndsStepThreeAndThrowsNoGrenade) {
    TutorialWorld t(true);  // the key pump runs before the tutorial, as the level manager's does
    InputFeed::keyDown(KeyCode::Space);
    t.frame();
    EXPECT_EQ(t.steps(), 4);
    EXPECT_EQ(t.calls("Resume").size(), 1u);
    EXPECT_EQ(platform::Time::timeScale(), 1.0f);
    EXPECT_FALSE(t.shown("three_step_controlPrompt"));
    EXPECT_TRUE(GameInput::Instance().disableGrenade);
    t.frame(2);  // 0.25 s of the 0.3 s lock, Space still held
    EXPECT_TRUE(t.calls("ThrowGrenade").empty());
    InputFeed::keyUp(KeyCode::Space);
    // Two more frames bring the time since the lock began to 0.5 s, past its 0.3 s, so this also
    // covers the release and the first moments after the lock has run out.
    t.frame(2);
    EXPECT_TRUE(t.calls("ThrowGrenade").empty());
}

TEST(HowToPlayInSceneScriptTest, StepFourPromptOkAndTheDestination) {
    TutorialWorld t;
    HowToPlayManagerScript::setCurrentSteps(3);
    t.script<game::HowToPlay_One_OKScript>(t.object("three_step_controlPrompt")).OnClick();
    ASSERT_EQ(t.steps(), 4);
    // Emptied so that the last entry read below comes from step 4 and not from the aim-circle
    // messages of the start or of step 3.
    t.cameraLog->log.clear();
    t.frame();
    EXPECT_TRUE(t.shown("four_step_npcPromptWriting"));
    EXPECT_TRUE(t.shown("allStep_Ok"));
    EXPECT_EQ(t.cameraLog->log.back(), "HideAimCircle");
    EXPECT_FALSE(t.keyboard());
    EXPECT_FALSE(t.shown("four_step_Destination"));

    t.tap(KeyCode::Space);  // the OK panel's key
    EXPECT_EQ(t.cameraLog->log.back(), "ShowAimCircle");
    EXPECT_FALSE(t.shown("allStep_Ok"));
    EXPECT_FALSE(t.shown("four_step_npcPromptWriting"));
    EXPECT_TRUE(t.keyboard());
    EXPECT_TRUE(t.shown("four_step_Destination"));
    EXPECT_EQ(t.calls("AddNoticePoint"), Calls{"AddNoticePoint(four_step_DestinationArrow)"});
    // One call from the frame that showed the prompt and two from tap(), which runs one frame with
    // the key down and one with it up: 1 + 2 = 3.
    EXPECT_EQ(t.calls("SetPlayerHPRatio").size(), 3u) << "after every frame of step 4, before and after the OK";

    auto& block = t.script<game::HowToPlay_Four_EnterBlockScript>(t.object("four_step_Destination"));
    // The trigger is called by hand with the player's collider, so the result does not depend on
    // where the player stands or on a physics step.
    block.OnTriggerEnter(*t.player);
    EXPECT_EQ(t.calls("RemoveNoticePoint"), Calls{"RemoveNoticePoint(four_step_DestinationArrow)"});
    EXPECT_FALSE(t.shown("four_step_Destination"));
    EXPECT_EQ(t.steps(), 5);
}

// A key pressed while the prompt is still up must be lost, not remembered: the first row of each
// step taps it early, confirms, and expects the step to stay where it is. The saved mark ends the
// step with no key at all.
TEST(HowToPlayInSceneScriptTest, StepsFiveAndElevenEndOnTheirKeyOrTheirSavedMark) {
    struct Row {
        int step;
        KeyCode key;
        const char* mark;
        bool beforeOk;  // the key released while the prompt still waits for OK
        bool useMark;
        int after;
    };
    const Row rows[] = {
        {5, KeyCode::Q, "Five_Step", true, false, 5},
        {5, KeyCode::Q, "Five_Step", false, false, 6},
        {5, KeyCode::Q, "Five_Step", false, true, 6},
        {11, KeyCode::R, "R_Event", true, false, 11},
        {11, KeyCode::R, "R_Event", false, false, 12},
        {11, KeyCode::R, "R_Event", false, true, 12},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.mark) + (r.beforeOk ? ", before OK" : r.useMark ? ", saved mark" : ", after OK"));
        TutorialWorld t;
        // goTo leaves runStep false and the prompt wanted, so the next frame puts the step in its
        // waiting state, before any OK.
        t.goTo(r.step);
        t.frame();
        if (r.beforeOk) {
            t.tap(r.key);
            EXPECT_EQ(t.steps(), r.step);
            t.confirm();
            // Two spare frames after the OK, so a key press that was stored instead of dropped
            // would have time to move the step on.
            t.frame(2);
            EXPECT_EQ(t.steps(), r.after);
            continue;
        }
        t.confirm();
        if (r.useMark) {
            platform::Prefs::setInt(r.mark, 1);
            t.frame();
        } else {
            InputFeed::keyDown(r.key);
            t.frame();
            InputFeed::keyUp(r.key);
            t.frame();
        }
        EXPECT_EQ(t.steps(), r.after) << "at the end of the frame";
    }
}

// The templates are built with an attackForce of 5, and the melee one with a DropItem, so the zero
// force and the missing drop below can only be the tutorial's changes to the copy.
TEST(HowToPlayInSceneScriptTest, TheTutorialsEnemiesAreHarmlessAndSeeThePlayer) {
    TutorialWorld t;
    t.goTo(6);
    t.confirm();
    const auto copies = enemiesNamed("Melee(Clone)");
    ASSERT_EQ(copies.size(), 1u);
    game::Enemy* six = copies.front();
    EXPECT_EQ(HowToPlayInSceneScript::enemyNum, 1);
    level_expect::expectVec(six->transform().position(), {1, 0, 20});
    EXPECT_EQ(six->attackForce, 0.0f);
    EXPECT_TRUE(six->isInVision);
    EXPECT_EQ(six->getComponent<game::DropItem>(), nullptr) << "its drop went at the end of the frame";
    EXPECT_EQ(t.hub.objects<game::Enemy>("EnemyBirth"), std::vector<game::Enemy*>{six});
    EXPECT_EQ(t.hub.args<bool>("EnemyBirth", 1), std::vector<bool>{false});

    // The block of step 7 stands where the enemy last stood, the arrow 13 above it.
    six->transform().setPosition({2, 0, 15});
    // The enemy now stands at {2, 0, 15}, away from its birthplace {1, 0, 20}, so a block placed
    // at the spawn point would fail the check. This frame runs while the enemy still counts as
    // alive.
    t.frame();
    // The double records EnemyDeath without acting on it, so the test lowers the shared count
    // itself, here from 1 to 0, which ends step 6.
    --HowToPlayInSceneScript::enemyNum;  // the hub's count of the kill
    t.frame();
    ASSERT_EQ(t.steps(), 7);
    t.confirm();
    level_expect::expectVec(t.object("seven_step_bloodBlock").transform().position(), {2, 0, 15});
    EXPECT_TRUE(t.shown("seven_step_bloodBlock"));
    level_expect::expectVec(t.object("four_step_DestinationArrow").transform().position(), {2, 13, 15});

    // Step 13's riflemen aim from anywhere.
    t.goTo(13);
    // Step 13 builds its enemies from the twelve_step lists, just as step 12 uses the eleven_step
    // ones: those field names run one behind the counter. The fixture gives two templates and two
    // places, hence two riflemen.
    t.confirm();
    const auto rifles = enemiesNamed("Rifle(Clone)");
    ASSERT_EQ(rifles.size(), 2u);
    for (game::Enemy* e : rifles) EXPECT_EQ(e->attackDistance, 10000.0f);
}

// Creation sets the count to the number made instead of adding to it: from 7, two riflemen give 2,
// not 9. A list longer than its places is refused whole and leaves 7, while an empty entry is
// skipped and the rest are made, giving 1.
TEST(HowToPlayInSceneScriptTest, EnemyListsThatCannotBeMadeLeaveTheCountAsItWas) {
    struct Row {
        const char* what;
        int templates;   // of "Rifle"
        int places;
        bool emptyFirst;  // the first template entry is not set
        int made;
        int enemyNum;
    };
    const Row rows[] = {{"lists of one length", 2, 2, false, 2, 2},
                        {"more enemies than places", 2, 1, false, 0, 7},
                        {"an empty template entry", 2, 2, true, 1, 1}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        TutorialWorld t;
        t.tutorial->eleven_step_enemy.assign(static_cast<std::size_t>(r.templates), t.templ("Rifle"));
        if (r.emptyFirst) t.tutorial->eleven_step_enemy.front() = nullptr;
        t.tutorial->eleven_step_enemyPosition.clear();
        for (int i = 0; i < r.places; ++i) t.tutorial->eleven_step_enemyPosition.emplace_back(&t.place("P", {0, 0, 9}));
        // An odd starting value that no row could produce by making enemies, so an untouched count
        // can be told from one that was set.
        HowToPlayInSceneScript::enemyNum = 7;
        t.goTo(12);
        t.confirm();
        EXPECT_EQ(enemiesNamed("Rifle(Clone)").size(), static_cast<std::size_t>(r.made));
        EXPECT_EQ(HowToPlayInSceneScript::enemyNum, r.enemyNum);
    }
}

TEST(HowToPlayInSceneScriptTest, TheCoinLiesWhereTheLastStandingRiflemanOfTheListStood) {
    TutorialWorld t;
    t.goTo(9);
    t.tutorial->runStep = true;  // step 9 follows step 8's OK without a prompt of its own
    t.frame();
    auto rifles = enemiesNamed("Rifle(Clone)");
    ASSERT_EQ(rifles.size(), 3u);
    EXPECT_TRUE(t.shown("space"));
    // The last of the list is gone (its body cleared); the second stays where it fell.
    rifles[1]->transform().setPosition({5, 0, 25});
    // With the third gone, a search from the end of the list passes index 2 and settles on index
    // 1, now at {5, 0, 25}. That is the true at index 2 in nine_Step_EnemyDeadJudge below.
    platform::destroy(&rifles[2]->gameObject());
    t.frame();
    HowToPlayInSceneScript::enemyNum = 0;
    t.frame();
    ASSERT_EQ(t.steps(), 10);
    EXPECT_FALSE(t.shown("space"));
    EXPECT_TRUE(t.shown("coinGameObject"));
    level_expect::expectVec(t.object("coinGameObject").transform().position(), {5, 0, 25});
    EXPECT_EQ(t.tutorial->nine_Step_EnemyDeadJudge, (std::vector<bool>{false, false, true}));
    EXPECT_TRUE(t.keyboard());

    // Its prompt waits for the coin; two entries take it once.
    t.frame(2);
    EXPECT_FALSE(t.shown("ten_step_npcPrompt"));
    auto& coin = t.script<game::HowToPlay_CoinScript>(t.object("coinGameObject"));
    coin.OnTriggerEnter(*t.player);
    // The first entry takes the counter from 1 to 0. Without a guard the second would take it to
    // -1.
    coin.OnTriggerEnter(*t.player);
    EXPECT_EQ(HowToPlayInSceneScript::coin, 0);
    t.frame();
    EXPECT_TRUE(t.shown("ten_step_npcPrompt"));
    EXPECT_FALSE(t.shown("four_step_DestinationArrow"));
    t.tap(KeyCode::Space);
    EXPECT_EQ(t.steps(), 11);
    EXPECT_FALSE(t.shown("coinGameObject"));
}

TEST(HowToPlayInSceneScriptTest, StepsThirteenToFifteenNeedTheDrumAndTheRiflemenThenWin) {
    TutorialWorld t;
    CountingSound& win = t.w.make("WinSound").addComponent<CountingSound>();
    win.playOnAwake = false;
    t.tutorial->winSource = &win;
    t.goTo(13);
    t.confirm();
    EXPECT_TRUE(t.shown("four_step_DestinationArrow"));
    // The drum stands at {0, 0, 60} and the arrow hangs 13 above it, the same offset as over the
    // blood block.
    level_expect::expectVec(t.object("four_step_DestinationArrow").transform().position(), {0, 13, 60});
    EXPECT_EQ(t.calls("AddNoticePoint"), Calls{"AddNoticePoint(Drum)"});
    EXPECT_TRUE(t.drum->enabled());

    // Both goals are tried alone, one after the other: no riflemen with the drum standing, then
    // the drum gone with two riflemen left. Neither may end the step.
    HowToPlayInSceneScript::enemyNum = 0;  // the riflemen down, the drum standing
    t.frame(2);
    EXPECT_EQ(t.steps(), 13);
    HowToPlayInSceneScript::enemyNum = 2;
    // The fixture gives the drum 10 HP, so 100 damage is sure to set it off in one hit.
    t.drum->Attacked(100.0f);  // the drum goes up first
    t.frame(2);
    EXPECT_EQ(HowToPlayInSceneScript::oilBarrel, 0);
    EXPECT_EQ(t.steps(), 13);
    EXPECT_FALSE(t.shown("four_step_DestinationArrow"));
    EXPECT_FALSE(t.calls("RemoveNoticePoint").empty());
    EXPECT_EQ(t.calls("RemoveNoticePoint").back(), "RemoveNoticePoint(Drum)");
    HowToPlayInSceneScript::enemyNum = 0;
    t.frame();
    // With the drum already gone, the last rifleman's fall takes the counter from 13 to 15 in one
    // frame, so step 14 asks for nothing.
    ASSERT_EQ(t.steps(), 15);

    t.frame();
    EXPECT_TRUE(t.shown("fourteen_step_npcPrompt"));
    t.tap(KeyCode::Space);
    EXPECT_EQ(t.steps(), 16);
    EXPECT_EQ(platform::Prefs::getInt("HowToPlay", 0), 1);
    EXPECT_EQ(t.calls("MissionComplete").size(), 1u);
    // The double starts this field at -1 and fills it inside MissionComplete, so 0 means the hub
    // was called while level 0 was still unwon. A 1 would mean the win was saved first.
    EXPECT_EQ(t.hub.missionZeroAtHubCall, 0) << "the hub hears of the win first";
    EXPECT_EQ(game::UIDatabaseScript::IsMissionComplete(0), 1);
    EXPECT_EQ(win.plays, 1);
    EXPECT_FALSE(t.shown("NewGrenadeNumIcon"));
    // The closing sequence in scaled time: the orbit at 0.5 s, the win screen 3 s after it.
    EXPECT_FALSE(t.camera->inWinModeRotate);
    // Frames are 0.125 s long, so 4 make the 0.5 s wait. The 3 s after it take 24: at 23 only
    // 2.875 s have passed and the win screen must still be absent. Changing frameLength in the
    // fixture breaks these counts.
    t.frame(4);
    EXPECT_TRUE(t.camera->inWinModeRotate);
    EXPECT_TRUE(t.calls("GameComplete").empty());
    t.frame(23);
    EXPECT_TRUE(t.calls("GameComplete").empty());
    t.frame();
    EXPECT_EQ(t.calls("GameComplete").size(), 1u);
}

TEST(HowToPlayInSceneScriptTest, StepFourteenEndsWithTheDrum) {
    TutorialWorld t;
    t.goTo(14);
    t.confirm();
    EXPECT_TRUE(t.drum->enabled()) << "its set-up arms the drum";
    // Set by hand in place of an explosion, since the step watches this shared counter.
    HowToPlayInSceneScript::oilBarrel = 0;
    t.frame();
    EXPECT_EQ(t.steps(), 15);
}

// escNum tells whether the hints are put away: 2 while hidden for the pause, 1 once they are back.
// Tab hides them on the press, but the pump pauses on the release, so for one frame the hints are
// gone while the game still runs.
TEST(HowToPlayInSceneScriptTest, KeyHintsHideForThePauseAndComeBackWithTheResume) {
    TutorialWorld t;  // the tutorial's checks run before the key pump
    t.goTo(9);
    t.tutorial->runStep = true;
    t.frame();
    ASSERT_TRUE(t.shown("space"));
    ASSERT_TRUE(t.keyboard());
    InputFeed::keyDown(KeyCode::Tab);
    t.frame();
    EXPECT_FALSE(t.shown("space"));
    EXPECT_EQ(t.tutorial->escNum, 2);
    InputFeed::keyUp(KeyCode::Tab);
    t.frame();
    ASSERT_EQ(t.hub.status, InGameUIMain::UI_PAUSE) << "the pump paused on the release";
    t.frame(3);
    EXPECT_FALSE(t.shown("space")) << "nothing comes back while paused";
    t.tap(KeyCode::Tab);
    EXPECT_EQ(t.tutorial->escNum, 1);
    EXPECT_TRUE(t.shown("space"));

    // The pause screen's resume widget gives the hints back as well.
    t.tutorial->escNum = 2;
    t.w.make("Resume").addComponent<game::HowToPlay_ResumeScript>().OnPress(true);
    EXPECT_EQ(t.tutorial->escNum, 1);

    // In step 12 a press of E hides its hint for good.
    t.goTo(12);
    t.confirm();
    EXPECT_TRUE(t.shown("E"));
    t.tap(KeyCode::E);
    t.frame(3);
    EXPECT_FALSE(t.shown("E"));
    EXPECT_FALSE(t.tutorial->E_Judge);
}

TEST(HowToPlayInSceneScriptTest, AKillBeyondTheCountStillEndsTheStep) {
    TutorialWorld t;
    t.goTo(12);
    t.confirm();
    ASSERT_EQ(HowToPlayInSceneScript::enemyNum, 1);
    // The step must end on any count at or below zero. A test for exactly zero would leave the
    // player stuck in step 12 once the count had slipped past it.
    HowToPlayInSceneScript::enemyNum = -1;
    t.frame();
    EXPECT_EQ(t.steps(), 13);
}

// Both scripts add one to the counter without asking which step is running. The place block's
// script also hides the blood block, but of these rows only at step 7.
TEST(HowToPlayInSceneScriptTest, TheBlocksMoveTheCounterWhateverTheStep) {
    struct Row {
        const char* what;
        bool seven;  // the blood block's script, else the place block's
        int before;
        int after;
        bool blockHidden;
    };
    const Row rows[] = {{"place block at 4", false, 4, 5, false}, {"place block at 7", false, 7, 8, true},
                        {"place block at 10", false, 10, 11, false}, {"blood block at 7", true, 7, 8, false}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        TutorialWorld t;
        GameObject& block = t.object("seven_step_bloodBlock");
        block.setActive(true);
        HowToPlayManagerScript::setCurrentSteps(r.before);
        if (r.seven)
            t.script<game::HowToPlay_Seven_EnterBloodBlockScript>(block).OnTriggerEnter(*t.player);
        else
            t.script<game::HowToPlay_Four_EnterBlockScript>(block).OnTriggerEnter(*t.player);
        EXPECT_EQ(t.steps(), r.after);
        // Read before the next frame on purpose: the blood block's removal is deferred, so its
        // object is still active here and its reference turns null only after the frame below.
        EXPECT_EQ(!block.activeSelf(), r.blockHidden);
        t.frame();
        EXPECT_EQ(t.field("seven_step_bloodBlock")->get() == nullptr, r.seven) << "the blood block removes itself";
    }
}

TEST(HowToPlayInSceneScriptTest, ARetryBeforeStepThirteenLocksTheDrumAgain) {
    TutorialWorld t;
    platform::Renderer& paint = *t.drum->getComponent<platform::Renderer>();
    const platform::Color original = paint.material()->color();
    EXPECT_FALSE(t.drum->enabled());
    // The hub's retry resets every explosive of the scene.
    t.drum->Reset();
    // Painted white by hand, like a drum caught in the middle of its hit flash, so the relock has
    // a colour to restore.
    paint.material()->setColor({1, 1, 1, 1});
    EXPECT_TRUE(t.drum->getComponent<platform::Collider>()->enabled());
    t.frame();
    EXPECT_FALSE(t.drum->enabled());
    EXPECT_FALSE(t.drum->getComponent<platform::Collider>()->enabled());
    // The hub has been recording since before the drum was made, so a single call means the first
    // lock, during construction, took nothing off the list.
    EXPECT_EQ(t.calls("RemoveExplo").size(), 1u);
    EXPECT_EQ(paint.material()->color(), original);

    t.drumScript->startThirteenStep();
    t.frame();
    EXPECT_EQ(t.calls("AddExplo").size(), 2u) << "the reset's, then its own first frame's";
    t.drum->Attacked(100.0f);
    EXPECT_TRUE(t.drum->Exploded());
    t.frame();
    EXPECT_EQ(HowToPlayInSceneScript::oilBarrel, 0);
}

// enterHowToPlay is static and outlives the scene. If it stayed set after the tutorial was gone,
// grenades thrown in the next level would go uncounted, so the same call is made on both sides of
// the load: +0 before, +1 after.
TEST(HowToPlayInSceneScriptTest, LeavingTheSceneEndsTheTutorialsCountOfGrenades) {
    TutorialWorld t(false, true);
    ASSERT_TRUE(MessageCenter::enterHowToPlay);
    const int before = game::UIDatabaseScript::GetGrenadeUsedNum();
    MessageCenter::Instance().UpdateGrenade();
    EXPECT_EQ(game::UIDatabaseScript::GetGrenadeUsedNum(), before) << "in the tutorial a throw does not count";
    t.w.addScene("Next", nlohmann::json{{"objects", nlohmann::json::array()}});
    ASSERT_TRUE(t.w.loadScene("Next"));
    EXPECT_FALSE(MessageCenter::enterHowToPlay);
    MessageCenter::Instance().UpdateGrenade();
    EXPECT_EQ(game::UIDatabaseScript::GetGrenadeUsedNum(), before + 1);
    t.w.log().clear();  // the bare hub's skipped HUD and level-manager calls
}
