// The in-game screen's widgets: ammunition and grenade counters, weapon icons and slots, the
// mission countdown, the mission list, the badge flash, blood and heat wave, bars and the
// bullet-time notices.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "InGameUIFixture.h"
#include "VectorExpect.h"
#include "core/UIDatabaseScript.h"
#include "platform/Prefs.h"
#include "platform/Time.h"

using namespace widget_testing;
using platform::GameObject;
using level_expect::expectVec;
using platform::Vector3;

namespace {

class WidgetTest : public ::testing::Test {
protected:
    testing_support::TestWorld w;
};

// --- counters and icons ---------------------------------------------------------------------------

struct AmmoRow {
    // Besides a count, num carries two special meanings: -1 for no counter, and anything below -1
    // for an endless magazine.
    int num;
    bool icon;
    const char* text;
    bool infinite;
    bool infinite2;
};

// A number from 0 up is printed, -1 hides the icon and empties the text, and -2 and -7 both show
// the infinite sign. The two infinite labels are opposites in every row. All rows run on one
// screen, so each call must also undo what the one before it set, such as the icon hidden by -1
// and needed again for 0.
TEST_F(WidgetTest, AmmunitionCounterFollowsTheMagazineKinds) {
    Screen s(w);
    s.open();
    const AmmoRow rows[] = {{-1, false, "", false, true},
                            {0, true, "0", false, true},
                            {25, true, "25", false, true},
                            {-2, true, "", true, false},
                            {-7, true, "", true, false}};
    for (const AmmoRow& r : rows) {
        SCOPED_TRACE(r.num);
        s.ui->UpdateBulletNum(r.num);
        EXPECT_EQ(s.ui->bulletSprite->activeSelf(), r.icon);
        EXPECT_EQ(s.ui->bulletNum->text(), r.text);
        EXPECT_EQ(s.ui->infiniteLabel->activeSelf(), r.infinite);
        EXPECT_EQ(s.ui->infiniteLabel2->activeSelf(), r.infinite2);
    }
    s.ui->UpdateGrenade(5);
    EXPECT_EQ(s.ui->grenadeNum->text(), "5");
}

TEST_F(WidgetTest, GrenadeLabelStartsAtTheSavedCount) {
    // Saved before the screen is made, so the 7 on the label can come from nowhere but the stored
    // count.
    game::UIDatabaseScript::setGrenadesNum(7);
    Screen s(w);
    s.open();
    w.step();
    EXPECT_EQ(s.ui->grenadeNum->text(), "7");
}

TEST_F(WidgetTest, WeaponIconsSkipEmptyEntriesAndNumbersOutsideTheArrays) {
    Screen s(w);
    s.open();
    // Lists the numbers of the lit large icons. The array has gaps, so a null entry is skipped
    // rather than read.
    auto activeBig = [&] {
        std::vector<int> on;
        for (int i = 0; i < 10; ++i)
            if (s.big[i] && s.big[i]->activeSelf()) on.push_back(i);
        return on;
    };
    s.ui->UpdateEquipWeaponUI(2);
    EXPECT_EQ(activeBig(), std::vector<int>{2});
    // No small icon may be lit for 7, and the loop skips the null entries while checking that. The
    // call with 4 afterwards shows that the icons still work after such a number.
    s.ui->UpdateUnequipWeaponUI(7);
    for (GameObject* o : s.small)
        if (o) {
            EXPECT_FALSE(o->activeSelf()) << o->name();
        }
    s.ui->UpdateUnequipWeaponUI(4);
    EXPECT_TRUE(s.small[4]->activeSelf());
    // 12 lies outside the ten entries. Nothing may be read there, yet icon 2 from the earlier call
    // must still go off, leaving none lit.
    s.ui->UpdateEquipWeaponUI(12);
    EXPECT_TRUE(activeBig().empty());
}

TEST_F(WidgetTest, EachEquipSwapsTheSlotPositions) {
    Screen s(w);
    s.open();
    // Copies, because the screen's own arrays are cut down to one position later in the test.
    const std::vector<Vector3> equiped = s.ui->weaponEquipedPos;
    const std::vector<Vector3> nonequiped = s.ui->weaponNonequipedPos;
    // The position is taken with the index from before the swap: the first equip uses slot 0 and
    // leaves posIndex at 1, the second uses slot 1 and leaves 0. The slot in use is therefore 1
    // minus the new posIndex.
    const int wantIndex[] = {1, 0, 1};
    const int wantSlot[] = {0, 1, 0};
    for (int i = 0; i < 3; ++i) {
        s.ui->UpdateEquipWeaponUI(1);
        EXPECT_EQ(s.ui->posIndex, wantIndex[i]);
        expectVec(s.ui->weaponEquiped->transform().localPosition(), equiped[wantSlot[i]]);
        expectVec(s.ui->weaponNonequiped->transform().localPosition(), nonequiped[wantSlot[i]]);
    }
    // Arrays of one position: the second slot has nowhere to go, the index still swaps.
    s.ui->weaponEquipedPos.resize(1);
    s.ui->weaponNonequipedPos.resize(1);
    s.ui->UpdateEquipWeaponUI(1);
    // posIndex is 1 before these two calls. The first would need slot 1, which is gone, so it
    // moves nothing and sets the index to 0; the second uses slot 0 and sets it back to 1.
    s.ui->UpdateEquipWeaponUI(1);
    EXPECT_EQ(s.ui->posIndex, 1);
    expectVec(s.ui->weaponEquiped->transform().localPosition(), equiped[0]);
}

// --- timer ----------------------------------------------------------------------------------------

struct TimerRig {
    // A timer with its label and two alarm objects, plus an optional level that counts the time-up
    // messages. Tests step the world through it in frames of 0.25 s, which are exact in binary, so
    // the ticks fall on known frames.
    testing_support::TestWorld& w;
    game::Timer* timer = nullptr;
    platform::ui::Label* label = nullptr;
    GameObject* alarm = nullptr;
    GameObject* alarmAnim = nullptr;
    TimeUpLevel* level = nullptr;

    explicit TimerRig(testing_support::TestWorld& world, bool withLevel = true) : w(world) {
        // Kept inactive until the fields are filled, so the timer doesn't wake with its parts
        // missing and report them.
        GameObject& o = w.make("Timer", nullptr, false);
        label = &w.make("Label", &o).addComponent<platform::ui::Label>();
        alarm = &w.make("Alarm", &o);
        alarmAnim = &w.make("AlarmAnim", &o);
        timer = &o.addComponent<game::Timer>();
        timer->label = label;
        timer->alarm = alarm;
        timer->alarmAnim = alarmAnim;
        o.setActive(true);
        if (withLevel) level = &w.make("Level").addComponent<TimeUpLevel>();
        w.step();  // frame 1: no time passes
    }
    // Whole seconds of scaled time, in frames of 0.25 s.
    void seconds(double s) { w.step(static_cast<int>(s * 4.0 + 0.5), 0.25); }
};

TEST_F(WidgetTest, TimerLabelReadsMinutesAndTwoDigitSeconds) {
    // 125 s is 2 * 60 + 5, and the 5 gets a leading zero; minutes are not padded. Negative seconds
    // are treated as 0, so no minus sign can reach the label.
    const std::pair<int, const char*> rows[] = {{125, "2:05"}, {59, "0:59"}, {600, "10:00"}, {20, "0:20"},
                                                {0, "0:00"}, {-5, "0:00"}};
    for (const auto& [sec, text] : rows) EXPECT_EQ(game::Timer::Format(sec), text) << sec;
    TimerRig t(w);
    t.timer->Init(125);
    EXPECT_EQ(t.label->text(), "2:05");
}

TEST_F(WidgetTest, TimerSwitchesToTheAnimatedAlarmAtTwentySeconds) {
    TimerRig t(w);
    t.timer->Init(22);
    EXPECT_TRUE(t.alarm->activeSelf());
    EXPECT_FALSE(t.alarmAnim->activeSelf());
    t.seconds(1);
    EXPECT_EQ(t.label->text(), "0:21");
    EXPECT_TRUE(t.alarm->activeSelf());
    // The second tick brings 21 down to 20, and the alarm changes at exactly 20, not below it: the
    // still object goes off and the animated one on.
    t.seconds(1);
    EXPECT_EQ(t.timer->curSecond, 20);
    EXPECT_FALSE(t.alarm->activeSelf());
    EXPECT_TRUE(t.alarmAnim->activeSelf());
}

TEST_F(WidgetTest, TimerReportsTimeUpOnceAcrossHideAndShow) {
    TimerRig t(w);
    t.timer->Init(2);
    // Seven frames are 1.75 s, one frame short of the end. The eighth reaches 2 s and sends the
    // message.
    t.w.step(7, 0.25);
    EXPECT_EQ(t.level->timeUps, 0);
    t.w.step(1, 0.25);
    EXPECT_EQ(t.level->timeUps, 1) << "at 2 s";
    t.timer->Hide();
    // Showing an ended timer again must not count or report anew; in the 10 s that follow, the
    // level still has one message and the label stays at 0:00.
    t.timer->Show();
    t.seconds(10);
    EXPECT_EQ(t.level->timeUps, 1);
    EXPECT_EQ(t.label->text(), "0:00");
}

TEST_F(WidgetTest, TimerOfZeroEndsOnceAfterOneSecondAndNeverShowsANegativeValue) {
    TimerRig t(w);
    std::vector<std::string> texts;
    // Records each text as it is set, so a negative value that is overwritten at once would still
    // be caught. The hook goes in before Init to catch the first text too.
    t.label->onTextSet = [&](const std::string& s) { texts.push_back(s); };
    t.timer->Init(0);
    // A timer of 0 does not end inside Init: it still takes one tick of a second. That tick must
    // not bring the count to -1 on the label.
    t.seconds(1);
    EXPECT_EQ(t.level->timeUps, 1);
    t.seconds(5);
    EXPECT_EQ(t.level->timeUps, 1);
    for (const std::string& s : texts) EXPECT_EQ(s.find('-'), std::string::npos) << s;
}

TEST_F(WidgetTest, HiddenTimerKeepsItsSecondsAndResumesWithAFreshSecond) {
    TimerRig t(w);
    t.timer->Init(10);
    t.w.step(14, 0.25);  // 3.5 s
    t.timer->Hide();
    // 3.5 s hold three whole ticks, so 10 becomes 7 with half a second begun. Hide drops that
    // half: after Show, three frames (0.75 s) change nothing and the fourth brings 6. Had the half
    // been kept, the tick would have come after two frames.
    EXPECT_EQ(t.timer->curSecond, 7);
    EXPECT_FALSE(t.label->enabled());
    t.seconds(3);
    EXPECT_EQ(t.timer->curSecond, 7);
    t.timer->Show();
    t.timer->Show();  // a second Show does not double the rate
    EXPECT_TRUE(t.label->enabled());
    t.w.step(3, 0.25);
    EXPECT_EQ(t.timer->curSecond, 7);
    t.w.step(1, 0.25);
    EXPECT_EQ(t.timer->curSecond, 6);
    t.seconds(2);
    EXPECT_EQ(t.timer->curSecond, 4);
    // Paused: no ticks.
    platform::Time::setTimeScale(0.0f);
    // Twelve frames pass at time scale 0, so the countdown runs on scaled time and needs no call
    // of its own to pause.
    t.seconds(3);
    EXPECT_EQ(t.timer->curSecond, 4);
    platform::Time::setTimeScale(1.0f);
    // Stopped: Show starts nothing.
    t.timer->Stop();
    t.timer->Show();
    // Stop differs from Hide: after Hide a Show carries on, but after Stop it neither enables the
    // label nor starts the ticks, and the seconds stay at 4.
    EXPECT_FALSE(t.label->enabled());
    t.seconds(2);
    EXPECT_EQ(t.timer->curSecond, 4);
}

TEST_F(WidgetTest, TimerWithoutALevelEndsQuietly) {
    TimerRig t(w, false);
    t.timer->Init(1);
    t.seconds(2);
    EXPECT_EQ(t.timer->curSecond, 0);
    // The flag is set even though there is no level to receive the message, so the end counts as
    // handled.
    EXPECT_TRUE(t.timer->timeUpSent);
}

// --- mission list ---------------------------------------------------------------------------------

TEST_F(WidgetTest, MissionRowsStackDownAndCarryTheirIcon) {
    Screen s(w);
    s.open();
    s.list->UpdateMissionState("Wave", 1, 3);
    // A goal with a total of 0 shows its bare count, "3", where the others read as count and
    // total, like "1/3".
    s.list->UpdateMissionState("None", 3, 0);
    s.list->UpdateMissionState("Soldier", 3, 10);
    ASSERT_EQ(s.list->dictState.size(), 3u);
    auto row = [&](const std::string& n) { return s.list->dictState.at(n).get(); };
    auto text = [&](const std::string& n) {
        return row(n)->transform().find("Label")->gameObject().getComponent<platform::ui::Label>()->text();
    };
    // Rows go down in steps of 40: the row with index i sits at y = 12 - 40 * i, giving 12, -28
    // and -68 in the order the goals were first reported.
    expectVec(row("Wave")->transform().localPosition(), {265, 12, 0});
    expectVec(row("None")->transform().localPosition(), {265, -28, 0});
    expectVec(row("Soldier")->transform().localPosition(), {265, -68, 0});
    expectVec(row("Wave")->transform().localScale(), {2, 2, 1});
    EXPECT_EQ(text("Wave"), "1/3");
    EXPECT_EQ(text("None"), "3");
    EXPECT_EQ(text("Soldier"), "3/10");
    EXPECT_TRUE(s.iconWave->activeSelf());
    // The icon is the scene's own object, moved under the row rather than copied. That is why a
    // reset has to take it back before the row is destroyed.
    EXPECT_EQ(s.iconWave->transform().parent(), &row("Wave")->transform());
    expectVec(s.iconWave->transform().localPosition(), {-67.86684f, 0, -0.1f});
    EXPECT_EQ(row("None")->transform().childCount(), 1) << "no icon record: no icon";

    // A second report of the same goal changes its text only.
    s.list->UpdateMissionState("Wave", 2, 3);
    EXPECT_EQ(text("Wave"), "2/3");
    EXPECT_EQ(s.list->dictState.size(), 3u);
    expectVec(row("Wave")->transform().localPosition(), {265, 12, 0});

    // Init hides the icons of goals without a row only.
    s.iconBomb->setActive(true);
    // Wave has a row and keeps its icon; the bomb goal has none, so the icon turned on by hand
    // above goes off.
    s.list->Init();
    EXPECT_TRUE(s.iconWave->activeSelf());
    EXPECT_FALSE(s.iconBomb->activeSelf());
}

TEST_F(WidgetTest, MissionResetKeepsTheIconsAndStartsRowsAtTheTopAgain) {
    Screen s(w);
    s.open();
    s.list->UpdateMissionState("Wave", 1, 3);
    s.list->UpdateMissionState("TimeBomb", 0, 3);
    // Kept as a plain pointer because the reset empties dictState, and the row can't be looked up
    // there afterwards.
    GameObject* oldRow = s.list->dictState.at("Wave").get();
    s.list->ResetMissionState();
    EXPECT_TRUE(s.list->dictState.empty());
    for (GameObject* icon : {s.iconWave, s.iconBomb}) {
        // The icons are back under the list and hidden before the old rows go. Left under a row
        // they would be destroyed with it, and the next report of the goal would have no icon to
        // use.
        EXPECT_EQ(icon->transform().parent(), &s.list->transform());
        EXPECT_FALSE(icon->activeSelf());
    }
    // The rows go at the end of the frame; the next row already counts from the top.
    s.list->UpdateMissionState("TimeBomb", 1, 3);
    expectVec(s.list->dictState.at("TimeBomb")->transform().localPosition(), {265, 12, 0});
    // Made while the old row still exists; a Ref reads as empty once its object is destroyed,
    // which a plain pointer could not tell.
    platform::Ref<GameObject> gone(oldRow);
    w.step();
    EXPECT_FALSE(gone);
    EXPECT_TRUE(s.iconBomb->activeInHierarchy()) << "the icon survived its old row";
}

// --- badges, blood, heat wave ---------------------------------------------------------------------

TEST_F(WidgetTest, BadgeGrowsShrinksAndFadesThenStaysUntilTheScreenOpensAgain) {
    Screen s(w);
    s.open();
    game::FlashComponent* badge = s.badges[0];
    EXPECT_FALSE(s.badgeParents[0]->activeSelf());
    w.step();
    s.ui->HeadShoot();
    EXPECT_TRUE(s.badgeParents[0]->activeSelf());
    // 10 frames make 1/7 s and 70 make one second. The badge takes 10 frames to grow to 45, 10 to
    // shrink to 36 and 70 to fade out.
    const double frame = 1.0 / 70.0;
    auto scale = [&] { return badge->transform().localScale(); };
    // Each phase may take one frame more through rounding.
    auto runUntil = [&](int frames, const std::function<bool()>& done) {
        // 1/70 is not exact in binary, so ten frames may add up to slightly less than 10/70 and
        // the phase may change one frame late. More than one extra frame fails the check.
        w.step(frames, frame);
        if (!done()) w.step(1, frame);
        return done();
    };
    EXPECT_TRUE(runUntil(10, [&] { return badge->flashState == game::FlashComponent::Unexpand; }));
    expectVec(scale(), {45, 45, 1});
    EXPECT_TRUE(runUntil(10, [&] { return badge->flashState == game::FlashComponent::Trans; }));
    expectVec(scale(), {36, 36, 1});
    EXPECT_TRUE(runUntil(70, [&] { return !badge->isFlash; }));
    EXPECT_FLOAT_EQ(badge->getComponent<platform::ui::Sprite>()->alpha(), 0.0f);
    // Only the alpha has reached 0; the object stays active. Init hides the badges through their
    // parents, as the end of this test checks.
    EXPECT_TRUE(badge->gameObject().activeInHierarchy());
    // No time, no change.
    s.ui->RemoveTimeBomb();
    const Vector3 before = s.badges[1]->transform().localScale();
    // Three frames of zero length: the badge's scale depends on the time passed, not on the number
    // of frames.
    w.step(3, 0.0);
    expectVec(s.badges[1]->transform().localScale(), before);
    s.object->sendMessage("Init");
    EXPECT_FALSE(s.badgeParents[0]->activeSelf());
    EXPECT_FALSE(s.badgeParents[1]->activeSelf());
}

TEST_F(WidgetTest, BloodFadesInOneSecondAndInitClearsTheColourOnly) {
    Screen s(w);
    s.open();
    w.step();
    s.ui->ScreenBloodLeft();
    // A frame of zero length applies the colour without fading it, so sprites 3 and 4 show the
    // full 1. The next frame of 0.25 s takes off 0.25.
    w.step(1, 0.0);
    for (int i : {3, 4}) EXPECT_FLOAT_EQ(s.blood[i]->alpha(), 1.0f);
    EXPECT_FLOAT_EQ(s.blood[0]->alpha(), 0.0f);
    w.step(1, 0.25);
    for (int i : {3, 4}) EXPECT_FLOAT_EQ(s.blood[i]->alpha(), 0.75f);
    s.object->sendMessage("Init");
    for (int i : {3, 4}) EXPECT_FLOAT_EQ(s.blood[i]->alpha(), 0.0f);
    // Init clears the alpha but leaves the factor running at 0.75. The three frames of 0.25 s that
    // follow use up the rest and end at 0.
    EXPECT_FLOAT_EQ(s.ui->bloodLeftFactor, 0.75f);
    w.step(3, 0.25);
    for (int i : {3, 4}) EXPECT_FLOAT_EQ(s.blood[i]->alpha(), 0.0f);
}

TEST_F(WidgetTest, HeatWaveGrowsForTwoSecondsAndHidesWhilePaused) {
    Screen s(w);
    s.open();
    w.step();
    s.ui->StartHeatWave();
    EXPECT_TRUE(s.heat->activeSelf());
    expectVec(s.heat->transform().localScale(), {8, 1, 8});
    EXPECT_EQ(s.heatRenderer()->sharedMaterial(), s.startMat);
    EXPECT_EQ(calls, std::vector<std::string>{"StartSound.Play"});
    w.step(4, 0.25);
    // Four frames make one second, in which the wave grows by 86, from 8 to 94.
    expectVec(s.heat->transform().localScale(), {94, 1, 94});
    platform::Time::setTimeScale(0.0f);
    w.step(1, 0.25);
    // While paused just the renderer is off and the object stays active, so the wave can carry on
    // where it was.
    EXPECT_FALSE(s.heatRenderer()->enabled());
    platform::Time::setTimeScale(1.0f);
    w.step(1, 0.25);
    EXPECT_TRUE(s.heatRenderer()->enabled());
    // The paused frame doesn't count. 1 s before it, 0.25 s after it and these 0.75 s make the 2 s
    // after which the object is turned off.
    w.step(3, 0.25);
    EXPECT_FALSE(s.heat->activeSelf());
    s.ui->EndHeatWave();
    EXPECT_EQ(s.heatRenderer()->sharedMaterial(), s.endMat);
    EXPECT_EQ(calls.back(), "EndSound.Play");
    // Returning to play hides a running wave.
    s.object->sendMessage("Init");
    EXPECT_FALSE(s.heat->activeSelf());
}

// --- bars -----------------------------------------------------------------------------------------

TEST_F(WidgetTest, BossBarShowsThroughItsParentUnlessSuppressed) {
    Screen s(w);
    s.open();
    EXPECT_FALSE(s.bossParent->activeSelf());
    s.ui->UpdateEnemyHPProgress(0.5f, 10, 20, -10);
    EXPECT_TRUE(s.bossParent->activeSelf());
    EXPECT_FLOAT_EQ(s.boss->value(), 0.5f);
    expectVec(s.boss->transform().localPosition(), {10, 20, -10});
    // A value of 0 hides the parent, so a dead boss needs no separate call.
    s.ui->UpdateEnemyHPProgress(0.0f, 10, 20, -10);
    EXPECT_FALSE(s.bossParent->activeSelf());
    s.ui->HideEnemyHPProgress(true);
    // The suppression wins over a value that would otherwise show the bar. Once it is lifted, the
    // next update brings the bar back.
    s.ui->UpdateEnemyHPProgress(0.5f, 10, 20, -10);
    EXPECT_FALSE(s.bossParent->activeSelf());
    s.ui->HideEnemyHPProgress(false);
    s.ui->UpdateEnemyHPProgress(0.25f, 0, 0, 0);
    EXPECT_TRUE(s.bossParent->activeSelf());
}

TEST_F(WidgetTest, DefuseBarHidesWhenFullEmptyOrNotANumber) {
    Screen s(w);
    s.open();
    // NaN fails every comparison, so a test such as "hide if r <= 0 or r >= 1" would let it
    // through. The bar may show only for a value known to lie between 0 and 1.
    for (float r : {1.0f, 0.0f, -0.1f, std::numeric_limits<float>::quiet_NaN()}) {
        // Shows the bar first, so that each value in the list has something to hide.
        s.ui->UpdateRemoveBombProgress(0.3f);
        s.ui->UpdateRemoveBombProgress(r);
        EXPECT_FALSE(s.rb->gameObject().activeSelf()) << r;
    }
    s.ui->UpdateRemoveBombProgress(0.3f);
    EXPECT_TRUE(s.rb->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(s.rb->value(), 0.3f);
    s.ui->SetHPBar(0.4f);
    s.ui->SetAPBar(0.6f);
    EXPECT_FLOAT_EQ(s.hp->value(), 0.4f);
    EXPECT_FLOAT_EQ(s.ap->value(), 0.6f);
}

// --- bullet-time notices, notice hand-offs --------------------------------------------------------

TEST_F(WidgetTest, BulletTimeNoticesRunTheirRowsAndHideOnRequest) {
    Screen s(w);
    s.open();
    w.step();
    s.ui->ShowBulletTimeNotice(true);
    // Lists which of a row's three sprites are off. While the notice runs one sprite is dark at a
    // time, and after the request to hide all three are.
    auto dark = [&](int row) {
        std::vector<int> off;
        for (int k = 0; k < 3; ++k)
            if (!s.rows[row]->sprites[k]->activeSelf()) off.push_back(k);
        return off;
    };
    w.step(1, 0.25);
    EXPECT_EQ(dark(0), std::vector<int>{0});
    EXPECT_EQ(dark(1), std::vector<int>{0});
    w.step(1, 0.25);
    EXPECT_EQ(dark(0), std::vector<int>{0}) << "0.5 s is not more than 0.5 s";
    // At 0.75 s the limit of 0.5 s is passed: sprite 1 goes dark and sprite 0 is lit again.
    w.step(1, 0.25);
    EXPECT_EQ(dark(0), std::vector<int>{1});
    s.ui->ShowBulletTimeNotice(false);
    EXPECT_EQ(dark(0), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(dark(1), (std::vector<int>{0, 1, 2}));
    // Half a second more changes nothing, so hiding also stops the stepping; a row still running
    // would light its sprites again.
    w.step(2, 0.25);
    EXPECT_EQ(dark(0), (std::vector<int>{0, 1, 2}));

    // An empty row and a rate of 0 neither fail nor step.
    s.rows[0]->sprites.clear();
    s.rows[1]->frameRate = 0.0f;
    s.ui->ShowBulletTimeNotice(true);
    // Over these 2 s the row with rate 0 stays at its first sprite, so the rate must not be
    // divided by without a check. The emptied row has no sprite to take an index from.
    w.step(8, 0.25);
    EXPECT_EQ(dark(1), std::vector<int>{0});
}

TEST_F(WidgetTest, PickupsAndMoneyReachTheirNoticeManagers) {
    Screen s(w);
    s.open();
    s.ui->GetHPBag();
    s.ui->EarnMoney(12.0f);
    s.ui->GetShield();
    s.ui->AtkUp();
    EXPECT_EQ(calls, (std::vector<std::string>{"hpBagGot.ShowNotice(200)", "moneyEarned.ShowNotice(12)",
                                               "shieldGot.ShowNotice()", "atkUp.ShowNotice()"}));
}

TEST_F(WidgetTest, MissingPartsAreReportedOnceAtCreationAndSkipped) {
    GameObject& o = w.make("Bare", nullptr, false);
    auto& ui = o.addComponent<game::InGameUI>();
    o.setActive(true);
    w.expectLog(platform::LogLevel::Warning, "InGameUI on \"Bare\": missing scene data \"HPBar\"");
    w.expectLog(platform::LogLevel::Warning, "InGameUI on \"Bare\": missing scene data \"missionState\"");
    o.sendMessage("Init");
    ui.UpdateBulletNum(3);
    ui.UpdateEquipWeaponUI(1);
    ui.UpdateEnemyHPProgress(0.5f, 0, 0, 0);
    ui.UpdateRemoveBombProgress(0.5f);
    ui.StartHeatWave();
    ui.HeadShoot();
    ui.UpdateMissionState("Wave", 1, 3);
    ui.GetHPBag();
    w.step(3);
    // The index swaps although neither icons nor slots exist: a missing part is skipped, and the
    // rest of the call still runs.
    EXPECT_EQ(ui.posIndex, 1);
}

TEST_F(WidgetTest, ATimerAndAMissionListWithoutTheirPartsReportOnceAndKeepCounting) {
    GameObject& t = w.make("BareTimer", nullptr, false);
    auto& timer = t.addComponent<game::Timer>();
    GameObject& l = w.make("BareList", nullptr, false);
    auto& list = l.addComponent<game::MissionState>();
    t.setActive(true);
    l.setActive(true);
    auto& level = w.make("Level").addComponent<TimeUpLevel>();
    w.expectLog(platform::LogLevel::Warning, "Timer on \"BareTimer\": missing scene data \"label\"");
    w.expectLog(platform::LogLevel::Warning, "MissionState on \"BareList\": missing scene data \"labelPrefab\"");
    w.step();
    timer.Init(1);
    timer.Hide();
    timer.Show();
    // Five frames are 1.25 s. Show begins a fresh second, so the single tick comes on the fourth
    // frame, and the level gets its message even though there is no label to write to.
    w.step(5, 0.25);
    EXPECT_EQ(level.timeUps, 1);
    // With no label prefab there is nothing to build a row from; the report, Init and the reset
    // must still return normally and leave the list empty.
    list.UpdateMissionState("Wave", 1, 3);
    list.Init();
    list.ResetMissionState();
    EXPECT_TRUE(list.dictState.empty());
}

}  // namespace
