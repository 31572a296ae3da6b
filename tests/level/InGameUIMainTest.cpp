// The HUD root: screen states with their input, aim-circle, ad and timer steps; creation; the
// mission hint's timing and closing; relays to the in-game widgets.
#include <gtest/gtest.h>

#include "InGameUIMainFixture.h"
#include "platform/Time.h"

using namespace hud_testing;
using game::InGameUIMain;

namespace {

// Hub calls and widget calls land in the same trace, in the order they happen, so a test can
// compare the order of steps from both sides. gtest builds a fresh fixture for every test. The hub
// goes before the world it was made after, and the Hud, a local of the test body, goes before
// both.
class InGameUIMainTest : public ::testing::Test {
protected:
    testing_support::TestWorld w;
    testing_support::RecordingHub hub{kHudHubRoles};
    void SetUp() override { hub.traceInto(trace); }
    game::GameInput& input() { return game::GameInput::Instance(); }
};

// One row lists the side effects of a single switch. The sentinels -1 and "" mean the state must
// leave that thing alone, which is checked against the value from before the switch rather than
// against a fixed one.
struct StateRow {
    InGameUIMain::UI_STATUS state;
    int screen;            // -1: none
    bool keyboard;
    bool mouse;
    bool aim;              // "ShowAimCircle" after the "HideAimCircle"
    int banner;            // 1 shown, 0 hidden, -1 untouched
    bool interstitial;
    const char* timer;     // "Timer.Show", "Timer.Hide" or "" (untouched)
    bool buttons;
    bool init;             // "Init" to the in-game screen
};

// Keyboard and mouse are opposites in every row: UI_INGAME alone turns the keyboard on and the
// mouse off. UI_NONE and UI_READY open no screen, and neither they nor UI_WAVE touch the banner or
// the timer. A new state needs a row here, because the loop below covers just what the table
// lists.
const StateRow kStates[] = {
    {InGameUIMain::UI_INGAME, 0, true, false, true, 0, false, "Timer.Show", true, true},
    {InGameUIMain::UI_LOSS, 1, false, true, false, 1, false, "Timer.Hide", false, false},
    {InGameUIMain::UI_PAUSE, 2, false, true, false, 1, true, "Timer.Hide", false, false},
    {InGameUIMain::UI_WAVE, 3, false, true, false, -1, false, "", false, false},
    {InGameUIMain::UI_WIN, 4, false, true, false, 1, false, "Timer.Hide", false, false},
    {InGameUIMain::UI_WARNING, 5, false, true, false, -1, false, "Timer.Hide", false, false},
    {InGameUIMain::UI_NONE, -1, false, true, false, -1, false, "", false, false},
    {InGameUIMain::UI_READY, -1, false, true, false, -1, false, "", false, false},
};

}  // namespace

TEST_F(InGameUIMainTest, EveryStateShowsItsScreenAndSetsInputAimAdsAndTimer) {
    Hud hud(w);
    hud.wake();
    w.step();
    for (const StateRow& row : kStates) {
        // Start each switch from the other banner state, so "untouched" is visible either way.
        for (bool bannerBefore : {false, true}) {
            SCOPED_TRACE(testing::Message() << "state " << row.state << " banner before " << bannerBefore);
            // Another state first, so every screen and flag has something to change from.
            hud.ui->SwitchUIStatus(row.state == InGameUIMain::UI_INGAME ? InGameUIMain::UI_PAUSE : InGameUIMain::UI_INGAME);
            // Set after the preparing switch, because that switch changes the banner itself:
            // UI_INGAME hides it and UI_PAUSE shows it.
            game::AdmobScript::sbBarStatus = bannerBefore;
            // Drops the calls made by the preparing switch, so the counts below belong to the
            // switch under test.
            trace.clear();
            hud.ui->SwitchUIStatus(row.state);

            EXPECT_EQ(hud.ui->GetUIStatus(), row.state);
            // A row with screen -1 matches no index, so all six screens must then be inactive.
            // Otherwise exactly one is active, which also shows that the screen opened by the
            // preparing switch was closed.
            for (int i = 0; i < 6; ++i) EXPECT_EQ(hud.active(i), i == row.screen) << "screen " << i;
            EXPECT_EQ(hud.buttons->activeSelf(), row.buttons);
            EXPECT_EQ(input().Enable(), row.keyboard);
            EXPECT_EQ(input().EnableMouse(), row.mouse);
            // ASSERT rather than EXPECT: front() on an empty vector is undefined, so the test has
            // to stop here if nothing was traced.
            ASSERT_FALSE(trace.empty());
            EXPECT_EQ(trace.front(), "HideAimCircle");
            EXPECT_EQ(count("HideAimCircle"), 1);
            EXPECT_EQ(count("ShowAimCircle"), row.aim ? 1 : 0);
            // For example, UI_WAVE has -1 and expects true after true and false after false, while
            // UI_LOSS has 1 and expects true from both starts.
            const bool bannerAfter = row.banner == -1 ? bannerBefore : row.banner == 1;
            EXPECT_EQ(game::AdmobScript::sbBarStatus, bannerAfter);
            EXPECT_EQ(count("interstitial 0.100000 none free"), row.interstitial ? 1 : 0);
            // The sum catches a stray call of either kind: an empty timer string expects 0 calls,
            // any other string expects one, and the check below tells which of the two it was.
            EXPECT_EQ(count("Timer.Show") + count("Timer.Hide"), row.timer[0] ? 1 : 0);
            if (row.timer[0]) {
                EXPECT_TRUE(has(row.timer));
            }
            EXPECT_EQ(count("InGameUI.Init"), row.init ? 1 : 0);
        }
    }
}

TEST_F(InGameUIMainTest, InGameSwitchOrderAndScreensDeactivatedRecursively) {
    Hud hud(w);
    hud.wake();
    // activeSelf reads the object's own flag, not that of its parents. The child turning false
    // after the switch therefore proves that the switch went down into the screen's children and
    // did not just turn off the screen itself.
    platform::GameObject& child = w.make("row", hud.screens[1]);
    hud.ui->SwitchUIStatus(InGameUIMain::UI_LOSS);
    EXPECT_TRUE(child.activeSelf());
    hud.ui->SwitchUIStatus(InGameUIMain::UI_INGAME);
    EXPECT_FALSE(child.activeSelf());
    // Aim circle back before the screen's own Init, timer shown after it.
    EXPECT_LT(at("HideAimCircle"), at("ShowAimCircle"));
    EXPECT_LT(at("ShowAimCircle"), at("InGameUI.Init"));
    EXPECT_LT(at("InGameUI.Init"), at("Timer.Show"));
}

TEST_F(InGameUIMainTest, CreationHidesPromptStartsInGameAndClearsTheWinFlag) {
    // The flag is static and outlives a HUD. It and the hub's OrginStart start at the opposite of
    // what creation must leave, so the checks below can't pass by accident.
    game::WinUI::isWinUI = true;
    hub.OrginStart(false);
    Hud hud(w);
    hud.wake();
    EXPECT_FALSE(hud.promptObject->activeSelf());
    EXPECT_TRUE(hub.OrginStart());
    EXPECT_FALSE(game::WinUI::isWinUI);
    EXPECT_EQ(hud.ui->GetUIStatus(), InGameUIMain::UI_INGAME);
    EXPECT_EQ(InGameUIMain::instance.get(), hud.ui);
    EXPECT_TRUE(hud.active(0));
    EXPECT_TRUE(input().Enable());
    // Creation hides the timer first, sets up the achievements, and then enters UI_INGAME, whose
    // switch is what shows the timer again.
    EXPECT_LT(at("Timer.Hide"), at("AchievementUI.Init"));
    EXPECT_LT(at("AchievementUI.Init"), at("Timer.Show"));
    // Creation itself must not place the camera; that waits for the first frame, checked further
    // down.
    EXPECT_FALSE(has("InitPos"));
    EXPECT_NE(hud.ui->Uicam.get(), nullptr);

    // First frame: the camera goes behind the player, and the buttons follow the in-game screen.
    hud.buttons->setActive(false);
    trace.clear();
    w.step();
    EXPECT_EQ(count("InitPos"), 1);
    // The buttons were turned off by hand just before the step, so the first frame must have
    // turned them on, taking the state from the active in-game screen.
    EXPECT_TRUE(hud.buttons->activeSelf());
}

TEST_F(InGameUIMainTest, FirstFrameButtonsFollowAnInactiveInGameScreen) {
    Hud hud(w);
    hud.wake();
    // UI_NONE leaves screen 0 inactive. The buttons are then turned on by hand, so it takes the
    // first frame to turn them off again; this is the reverse of the case in the creation test.
    hud.ui->SwitchUIStatus(InGameUIMain::UI_NONE);
    hud.buttons->setActive(true);
    w.step();
    EXPECT_FALSE(hud.buttons->activeSelf());
}

TEST_F(InGameUIMainTest, WorksWithoutButtonsAndSkipsAMissingTimer) {
    Hud hud(w, Hud::Options{.buttons = false, .timer = false});
    hud.wake();
    w.step();
    EXPECT_EQ(hud.ui->GetUIStatus(), InGameUIMain::UI_INGAME);
    hud.ui->SwitchUIStatus(InGameUIMain::UI_PAUSE);
    // With no timer in the scene the call has nowhere to go: it must return without a crash and
    // leave no "Timer.Init 30" in the trace. The later switch to UI_INGAME, which normally shows
    // the timer, has to cope as well.
    hud.ui->InitTimer(30);
    hud.ui->SwitchUIStatus(InGameUIMain::UI_INGAME);
    EXPECT_TRUE(hud.active(0));
    EXPECT_FALSE(has("Timer.Init 30"));
    bool named = false;
    // The missing part is named in the log, so a scene that lacks it can be put right. One
    // matching line anywhere in the log is enough.
    for (const auto& line : w.log().lines()) named |= line.text.find("missing scene data \"timer\"") != std::string::npos;
    EXPECT_TRUE(named);
}

TEST_F(InGameUIMainTest, PauseStopsTimeWhenThePauseScreenOpensNotOnTheSwitch) {
    Hud hud(w);
    hud.wake();
    w.step();
    // As the hub pauses: the switch, then the pause screen's opening.
    hud.ui->SwitchUIStatus(InGameUIMain::UI_PAUSE);
    EXPECT_EQ(platform::Time::timeScale(), 1.0f);
    // The switch alone leaves time running; InitPauseUI is the call that sets the scale to 0. A
    // caller that makes the switch without it gets a pause screen over a moving game.
    hud.ui->InitPauseUI();
    EXPECT_EQ(platform::Time::timeScale(), 0.0f);
    EXPECT_FALSE(input().Enable());
    // Other switches leave the time scale to the hub.
    hud.ui->SwitchUIStatus(InGameUIMain::UI_WARNING);
    EXPECT_EQ(platform::Time::timeScale(), 0.0f);
    hud.ui->SwitchUIStatus(InGameUIMain::UI_INGAME);
    // Even the return to play gives back the input but not the time, so whoever resumes the game
    // must also set the time scale.
    EXPECT_EQ(platform::Time::timeScale(), 0.0f);
    EXPECT_TRUE(input().Enable());
}

TEST_F(InGameUIMainTest, ForwardsToScreensTimerAndPopup) {
    Hud hud(w);
    hud.wake();
    trace.clear();
    hud.ui->InitWinUI();
    hud.ui->InitLossUI();
    hud.ui->InitPauseUI();
    hud.ui->InitWaveUI(2);
    // InitTimer stops the timer before it starts it with the new seconds, which is why
    // "Timer.Stop" stands in front of "Timer.Init 45" below. The second "Timer.Stop" comes from
    // StopTimer.
    hud.ui->InitTimer(45);
    hud.ui->StopTimer();
    hud.ui->NoticeAppear(7);
    EXPECT_EQ(trace, (std::vector<std::string>{"WinUI.Init", "LossUI.Init", "PauseUI.Init", "WaveUI.Init 2",
                                               "Timer.Stop", "Timer.Init 45", "Timer.Stop", "NoticeAppear 7"}));
}

TEST_F(InGameUIMainTest, RelaysReachTheInGameWidgets) {
    Hud hud(w);
    hud.wake();
    trace.clear();
    // Each equip flips posIndex between 0 and 1, whatever the weapon number: 0 to 1 here, back to
    // 0 with the next equip. The unequip call further down sets its own index and leaves posIndex
    // alone.
    hud.ui->UpdateEquipWeaponUI(3);
    EXPECT_EQ(hud.widgets->posIndex, 1);
    EXPECT_EQ(hud.widgets->curEquipIndex, 3);
    hud.ui->UpdateEquipWeaponUI(0);
    EXPECT_EQ(hud.widgets->posIndex, 0);
    hud.ui->UpdateUnequipWeaponUI(2);
    EXPECT_EQ(hud.widgets->curUnEquipIndex, 2);
    EXPECT_EQ(hud.widgets->posIndex, 0);

    // No amount is passed here; the 200 seen in the trace is added on the way to the notice.
    // EarnMoney by contrast hands its 12.9 on without rounding.
    hud.ui->GetHPBag();
    hud.ui->EarnMoney(12.9f);
    hud.ui->GetShield();
    hud.ui->AtkUp();
    hud.ui->UpdateEnemyHPProgress(0.5f, 1.0f, 2.0f, 3.0f);
    hud.ui->SetHp(0.25f);
    hud.ui->ScreenBloodLeft();
    EXPECT_EQ(trace, (std::vector<std::string>{"hpBagGot.ShowNotice 200.000000", "moneyEarned.ShowNotice 12.900000",
                                               "shieldGot.ShowNotice", "atkUp.ShowNotice",
                                               "UpdateEnemyHPProgress 0.500000 1.000000 2.000000 3.000000",
                                               "SetHPBar 0.250000"}));
    // The blood call leaves no trace entry; it sets the factor to 1, from which the fade starts.
    EXPECT_EQ(hud.widgets->bloodLeftFactor, 1.0f);
}

// --- the mission hint ---

struct HintRow {
    const char* what;
    std::string text;
    double closesAfter;  // real seconds after opening at which it is closed (checked at frame steps)
};

// The expected waits fit one second per full 20 characters, rounded down: 59 give 2 s and 19 give
// 0 s. The CJK row tells characters from bytes: 40 characters give 2 s, where counting its 120
// bytes the same way would give 6. It's a plain TEST because each row builds a world and a hub of
// its own.
TEST(InGameUIMainHintTest, TimingByCodePoints) {
    std::string cjk;
    for (int i = 0; i < 40; ++i) cjk += "\xE4\xB8\xAD";  // 40 CJK characters, 120 bytes
    const HintRow rows[] = {
        {"59 characters", std::string(59, 'a'), 2.0},
        {"19 characters", std::string(19, 'a'), 0.0},
        {"40 CJK characters", cjk, 2.0},
    };
    for (const HintRow& row : rows) {
        SCOPED_TRACE(row.what);
        testing_support::TestWorld world;
        testing_support::RecordingHub local{kHudHubRoles};
        local.traceInto(trace);
        Hud hud(world);
        hud.wake();
        world.step();
        // 0.125 is exact in binary, so the frame times add up without rounding and the wait can be
        // compared exactly.
        world.frameLength = 0.125;
        hud.ui->ShowHint(row.text);
        EXPECT_TRUE(hud.ui->HintActive());
        EXPECT_TRUE(hud.promptObject->activeSelf());
        const double opened = platform::Time::realtimeAsDouble();
        // Closed on the first frame whose real time is later than opening + wait.
        while (hud.ui->HintActive()) world.step();
        // A wait of 2 s is reached on the 16th frame, but the close needs a later time, so it
        // comes on the 17th at 2.125 s. With a wait of 0 the hint still lasts one frame and closes
        // at 0.125 s.
        EXPECT_DOUBLE_EQ(platform::Time::realtimeAsDouble() - opened, row.closesAfter + 0.125);
        EXPECT_EQ(count("disappearSound.Play"), 1);
    }
}

TEST_F(InGameUIMainTest, HintClosesWhilePausedAndLeavesTimeScaleAndInputOff) {
    Hud hud(w);
    hud.wake();
    w.step();
    hud.ui->SwitchUIStatus(InGameUIMain::UI_PAUSE);
    platform::Time::setTimeScale(0.0f);
    hud.ui->ShowHint(std::string(40, 'x'));
    EXPECT_EQ(platform::Time::timeScale(), 0.0f);
    // 40 characters wait 2 s. The hint closes although the time scale is 0, so the wait must be
    // measured in real time; scaled time would leave the hint open for as long as the game is
    // paused.
    w.advance(2.5);
    EXPECT_FALSE(hud.ui->HintActive());
    // Closed under the pause screen: time stays stopped.
    EXPECT_EQ(platform::Time::timeScale(), 0.0f);
    // The closing clip does not advance at time scale 0; its end leaves input off outside play.
    hud.prompt->DisAppearAnimEnd();
    // Giving the input back depends on the state at the clip's end: under UI_PAUSE the keyboard
    // stays off and no second "ShowAimCircle" is sent, yet the popup object is still hidden.
    EXPECT_FALSE(input().Enable());
    EXPECT_EQ(count("ShowAimCircle"), 1);  // the one from creation
    EXPECT_FALSE(hud.promptObject->activeSelf());
}

TEST_F(InGameUIMainTest, ShowHintLeavesTimeScaleAndASecondHintRestartsTheTiming) {
    Hud hud(w);
    hud.wake();
    w.step();
    platform::Time::setTimeScale(0.5f);
    hud.ui->ShowHint(std::string(40, 'x'));
    EXPECT_EQ(platform::Time::timeScale(), 0.5f);
    w.advance(1.5);
    hud.ui->ShowHint(std::string(20, 'y'));
    // By now 2.25 s have passed since the first hint and 0.75 s since the second. After 0.5 s more
    // the second stands at 1.25 s, past its wait of 1 s.
    w.advance(0.75);
    EXPECT_TRUE(hud.ui->HintActive());  // the first text's 2 s have passed, the second's 1 s not
    w.advance(0.5);
    EXPECT_FALSE(hud.ui->HintActive());
    // Closing in play sets the scale to 1; it does not bring back the 0.5 from before the hint.
    EXPECT_EQ(platform::Time::timeScale(), 1.0f);
}

TEST_F(InGameUIMainTest, EmptyFirstHintStartsTheMissionsAtOnce) {
    Hud hud(w);
    hud.wake();
    w.step();
    trace.clear();
    hud.ui->ShowHint("");
    EXPECT_FALSE(hud.ui->HintActive());
    EXPECT_EQ(count("MissionStart"), 1);
    // OrginStart is true from creation until the missions start. Clearing it here is what keeps
    // the second empty hint below from starting them again.
    EXPECT_FALSE(hub.OrginStart());
    EXPECT_TRUE(input().Enable());
    EXPECT_FALSE(input().EnableMouse());
    EXPECT_EQ(trace.back(), "HideEnemyHPProgress true");
    // Even without a visible hint the aim circle is hidden and then shown within this one call, so
    // control ends up with the player and no clip end is needed.
    EXPECT_LT(at("HideAimCircle"), at("ShowAimCircle"));
    EXPECT_FALSE(hud.promptObject->activeSelf());
    EXPECT_FALSE(has("appearSound.Play"));
    // A later hint does not start the missions again.
    hud.ui->ShowHint("");
    EXPECT_EQ(count("MissionStart"), 1);
}

TEST_F(InGameUIMainTest, HideHintWithoutAHintDoesNothing) {
    Hud hud(w);
    hud.wake();
    w.step();
    // A stopped clock makes a wrong restart visible: HideHint sets the scale to 1 when it closes a
    // hint in play, and must not do so when none is open.
    platform::Time::setTimeScale(0.0f);
    trace.clear();
    hud.ui->HideHint();
    EXPECT_TRUE(trace.empty());
    EXPECT_EQ(platform::Time::timeScale(), 0.0f);
}

TEST_F(InGameUIMainTest, HideHintInPlayRestartsTimeAndInputComesBackAtTheClipEnd) {
    Hud hud(w);
    hud.wake();
    w.step();
    hud.ui->ShowHint("Kill every enemy in the yard");
    EXPECT_FALSE(input().Enable());
    EXPECT_EQ(count("appearSound.Play"), 1);
    EXPECT_EQ(hud.prompt->label->text(), "Kill every enemy in the yard");
    EXPECT_TRUE(hud.widgets->HideEnemyHPProgressFlag);
    w.step(3);  // the appear clip ends: the parts show
    EXPECT_TRUE(hud.prompt->head->activeSelf());

    // Stopped by hand so that the restart by HideHint shows. The closing clip needs it too, as it
    // does not advance at time scale 0.
    platform::Time::setTimeScale(0.0f);
    trace.clear();
    hud.ui->HideHint();
    EXPECT_EQ(platform::Time::timeScale(), 1.0f);
    // Missions start as soon as the hint closes, and the enemy bar is released last.
    // "ShowAimCircle" is absent here, since the aim circle and the input come back at the end of
    // the closing clip.
    EXPECT_EQ(trace, (std::vector<std::string>{"disappearSound.Play", "MissionStart", "HideEnemyHPProgress false"}));
    EXPECT_FALSE(hub.OrginStart());
    EXPECT_FALSE(input().Enable());  // until the closing clip ends
    w.step(3);
    EXPECT_TRUE(input().Enable());
    EXPECT_FALSE(input().EnableMouse());
    EXPECT_EQ(count("ShowAimCircle"), 1);
    EXPECT_FALSE(hud.promptObject->activeSelf());
    EXPECT_FALSE(hud.prompt->head->activeSelf());
}

TEST_F(InGameUIMainTest, HideHintUnderTheQuitWarningKeepsTimeStopped) {
    Hud hud(w);
    hud.wake();
    w.step();
    hud.ui->ShowHint("Reach the gate");
    // The state changes while the hint is still open, so HideHint has to go by the state at
    // closing time. Under UI_WARNING it must leave the clock stopped.
    hud.ui->SwitchUIStatus(InGameUIMain::UI_WARNING);
    platform::Time::setTimeScale(0.0f);
    hud.ui->HideHint();
    EXPECT_EQ(platform::Time::timeScale(), 0.0f);
}

TEST_F(InGameUIMainTest, MoveToPutsThePanelOutOfSightAndHandsControlBack) {
    Hud hud(w);
    hud.wake();
    platform::GameObject& panel = w.make("panel");
    panel.transform().setPosition(platform::Vector3(5.0f, 5.0f, 5.0f));
    // Created inactive so that basobj is set before the component wakes; activation then moves the
    // panel from (5, 5, 5) to the origin.
    platform::GameObject& button = w.make("button", nullptr, false);
    auto& move = button.addComponent<game::MoveTo>();
    move.basobj = &panel;
    button.setActive(true);
    EXPECT_EQ(panel.transform().position(), platform::Vector3(0.0f));
    input().Enable(false);
    input().EnableMouse(true);
    trace.clear();
    move.OnClick();
    EXPECT_EQ(panel.transform().position(), platform::Vector3(1000.0f, 0.0f, 0.0f));
    EXPECT_TRUE(input().Enable());
    EXPECT_FALSE(input().EnableMouse());
    // The click sends exactly one call: the aim circle comes back together with the keyboard, and
    // the mouse is turned off.
    EXPECT_EQ(trace, std::vector<std::string>{"ShowAimCircle"});
}

TEST_F(InGameUIMainTest, InstanceClearedWhenTheHudIsDestroyed) {
    Hud hud(w);
    hud.wake();
    ASSERT_EQ(InGameUIMain::instance.get(), hud.ui);
    w.world().destroy(hud.root);
    // destroy takes effect with the frame, so a step is needed before the check. An instance left
    // set would point later users at a HUD that is gone.
    w.step();
    EXPECT_EQ(InGameUIMain::instance.get(), nullptr);
}
