// The achievements tab: each entry's reward, unlocked look and progress, the three awards the menu
// pays once each, the popup's timing and texts, its queue, and the icons' hover.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AchievementScriptFixture.h"
#include "platform/PrefArray.h"

namespace {

using namespace achievements;
using platform::Prefs;
using testing_support::TestWorld;

// Id n sits at index n - 1, so in a panel built from this list the entry's reward is 100 x n.
const std::vector<std::string> kIds{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11",
                                    "12", "13", "14", "15", "16", "17", "18", "19", "20", "21"};

TEST(SelectAchievement, EachEntryRegistersItsRewardUnderItsNotice) {
    TestWorld w;
    Tab tab(w);
    std::vector<std::string> ids = kIds;
    // An id outside the known range, placed last so that the positions and rewards of the other
    // entries stay as they are.
    ids.push_back("99");
    tab.makePanel(ids);
    // Runs parallel to ids, with -1 for an id that registers nothing. Id 1 maps to notice 0, ids 3
    // to 13 to id - 2, and ids 15 to 21 to id - 1, so id 13 gives 11 and id 15 gives 14.
    const std::vector<int> notices{0, -1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, -1, 14, 15, 16, 17, 18, 19, 20, -1};
    for (std::size_t i = 0; i < ids.size(); ++i) {
        if (notices[i] < 0) continue;
        EXPECT_EQ(Prefs::getInt("Achievement_id_" + std::to_string(notices[i]), -1), tab.entry(i).money) << ids[i];
    }
    for (int n : {12, 13}) EXPECT_FALSE(Prefs::hasKey("Achievement_id_" + std::to_string(n))) << "ids 2 and 14 register nothing";
    int registered = 0;
    // Looks past the highest notice, 20, to catch stray keys. Notices 0 to 20 without 12 and 13
    // make the 19 expected below.
    for (int n = 0; n <= 25; ++n) registered += Prefs::hasKey("Achievement_id_" + std::to_string(n)) ? 1 : 0;
    EXPECT_EQ(registered, 19) << "\"99\" registers nothing";
    EXPECT_EQ(Prefs::getInt("Achievement_id_3"), 500) << "id 5, the fifth entry";
}

// One row of the progress table. The seed is handed to Tab, which runs it before its relaunch, so
// its values are read as saved ones. The slider value is compared only when a bar is shown.
struct ProgressCase {
    std::string id;
    std::function<void()> seed;
    std::string shown;  // "" for a hidden bar
    float slider;
};

class Progress : public ::testing::TestWithParam<ProgressCase> {};

TEST_P(Progress, AClickShowsTheCappedCountAndTheSliderFollowsInTheNextLateUpdate) {
    const ProgressCase& c = GetParam();
    TestWorld w;
    testing_support::DatabaseLists lists;
    // The number after the slash for id 2 is the length of this list: ten weapons give "3/10". The
    // row that expects "0/0" is recognised by that text and gets an empty list.
    lists.weapons = c.id == "2" && c.shown == "0/0" ? std::vector<std::string>{}
                                                      : std::vector<std::string>{"MP9", "M-16", "Gatling", "DJ", "RGP",
                                                                                 "AWP", "Gatlingmk2", "HandGun", "LaserGun", "RPG2"};
    Tab tab(w, c.seed, 3, lists);
    tab.makePanel({c.id});
    // The panel opens in the next step, so the entry is active before it is clicked.
    tab.panel->setTurnOffTurnOnAchievement(true);
    w.step();
    // No row expects 0.5, so finding it after the click proves that the click wrote the text and
    // left the slider alone.
    tab.slider().setValue(0.5f);
    tab.entry(0).OnClick();
    EXPECT_EQ(tab.progress->activeSelf(), !c.shown.empty());
    if (c.shown.empty()) return;
    EXPECT_EQ(tab.value().text(), c.shown);
    EXPECT_FLOAT_EQ(tab.slider().value(), 0.5f) << "not before the next late update";
    w.step();
    // 150 kills are capped to 100/100 and give 1, while 150/1000 gives 0.15. The empty weapon list
    // must give 0, not the result of dividing zero by zero.
    EXPECT_FLOAT_EQ(tab.slider().value(), c.slider);
}

// The 10000-earned award counts as paid already (its reward is not registered in these tests).
void moneyAwardPaid() {
    // Writes the whole flag array, so every other notice is reset to not shown. Index 3 is the
    // notice of id 5.
    std::vector<int> shown(DB::kNoticeCount, 0);
    shown[3] = 1;
    platform::PrefArray::setIntArray("noticeAppear", shown);
}

void kills(int n) { Prefs::setInt("enemyKilled", n); }
void ownedWeapons(int n) {
    const std::vector<std::string> ids{"MP9", "M-16", "Gatling", "DJ", "RGP", "AWP", "Gatlingmk2", "HandGun", "LaserGun", "RPG2"};
    // The first n weapons of the list are saved as owned and the rest explicitly as not owned, so
    // no weapon keeps an earlier value.
    for (std::size_t i = 0; i < ids.size(); ++i) Prefs::setString("weapons_" + ids[i], static_cast<int>(i) < n ? "True" : "false");
    Prefs::setString("currentViceEquipId", "M-16");
}

// The last four rows expect no bar at all: 10, 14, 21 and the unknown 99. In the "0/0" row the
// comma operator runs both calls in one lambda.
INSTANTIATE_TEST_SUITE_P(Table, Progress,
                         ::testing::Values(ProgressCase{"1", [] { kills(150); }, "100/100", 1.0f},
                                           ProgressCase{"6", [] { kills(150); }, "150/1000", 0.15f},
                                           ProgressCase{"2", [] { ownedWeapons(3); }, "3/10", 0.3f},
                                           ProgressCase{"2", [] { ownedWeapons(0), moneyAwardPaid(); }, "0/0", 0.0f},
                                           ProgressCase{"10", [] {}, "", 0.0f}, ProgressCase{"14", [] {}, "", 0.0f},
                                           ProgressCase{"21", [] {}, "", 0.0f}, ProgressCase{"99", [] {}, "", 0.0f}));

TEST(SelectAchievement, AClickPutsTheTextsOnTheDetailLabels) {
    TestWorld w;
    Tab tab(w);
    tab.makePanel({"1"});
    tab.panel->setTurnOffTurnOnAchievement(true);
    w.step();
    tab.entry(0).OnClick();
    EXPECT_EQ(tab.detailName->text(), "Soldier");
    EXPECT_EQ(tab.detailIntro->text(), "Kill 100");
    EXPECT_EQ(tab.detailMoney->text(), "100");
    // Read without a step in between: OnClick has already cleared the flag when it returns.
    EXPECT_FALSE(tab.entry(0).click);
    EXPECT_TRUE(tab.progress->activeSelf());
    // The bar lies outside Entries, so its disappearance shows that it is switched off on purpose
    // when the tab closes.
    tab.panel->setTurnOffTurnOnAchievement(false);
    w.step();
    EXPECT_FALSE(tab.progress->activeSelf()) << "the bar leaves with its entry";
}

TEST(SelectAchievement, TheUnlockedLookRenamesTheFirstUnderscoredCharacterOnce) {
    TestWorld w;
    // The all-weapons flag set further down pays 10000. With the money award marked as paid, that
    // sum does not set off a second award in this test.
    Tab tab(w, moneyAwardPaid);
    // achievement_0 is id 9, whose notice is 7. achievement_1 is id 2, which has no registered
    // notice and unlocks by a flag instead.
    tab.makePanel({"9", "2"});
    tab.panel->setTurnOffTurnOnAchievement(true);
    w.step();
    auto& button = *tab.entries->transform().find("achievement_0")->gameObject().getComponent<platform::ui::ImageButton>();
    auto& sprite = *tab.entries->transform().find("achievement_0/bg")->gameObject().getComponent<platform::ui::Sprite>();
    EXPECT_EQ(sprite.spriteName(), "btn_1") << "locked";

    DB::NoticeAppear(7);
    w.step();
    EXPECT_EQ(sprite.spriteName(), "btn_2");
    EXPECT_EQ(button.normalSprite + button.hoverSprite + button.pressedSprite, "btn_2btn_2btn_2");
    int writes = 0;
    // Hooked in after the change to "btn_2", so it counts later writes. The unlocked check runs
    // again in the next step and must not set the same name anew.
    sprite.onSpriteSet = [&](const std::string&) { ++writes; };
    w.step();
    EXPECT_EQ(writes, 0) << "a second pass changes nothing";

    // Still locked after notice 7, so an entry reacts to its own condition and not to any notice
    // that appears.
    auto& other = *tab.entries->transform().find("achievement_1/bg")->gameObject().getComponent<platform::ui::Sprite>();
    EXPECT_EQ(other.spriteName(), "btn_1");
    DB::Achievement_SetAllWeapon(true);
    w.step();
    EXPECT_EQ(other.spriteName(), "btn_2") << "id 2 follows the all-weapons flag";

    // The character after the first underscore becomes 2 and the rest stays: "a_b_c" gives
    // "a_2_c". With no underscore, or nothing after it, the name is returned unchanged. A second
    // pass over "btn_2" gives "btn_2" again.
    for (const auto& [in, out] : std::vector<std::pair<std::string, std::string>>{
             {"icon5_1", "icon5_2"}, {"plain", "plain"}, {"end_", "end_"}, {"a_b_c", "a_2_c"}, {"", ""}})
        EXPECT_EQ(SelectAchievementScript::replaceName(in), out) << in;
}

// --- the awards ------------------------------------------------------------------------------------

int noticeFlag(int n) { return platform::PrefArray::getIntArray("noticeAppear").at(static_cast<std::size_t>(n)); }

// Money 100; with `moneyAwardDone` the 10000-earned award counts as paid already.
std::function<void()> purse(bool moneyAwardDone = true) {
    // The flag is captured by value because the lambda runs later, inside Tab's constructor, when
    // the parameter of purse no longer exists.
    return [moneyAwardDone] {
        Prefs::setFloat("currentMoney", 100);
        if (moneyAwardDone) moneyAwardPaid();
    };
}

TEST(AchievementScript, TheAllWeaponsAwardPaysOnceAndSavesItsFlagWithTheMoney) {
    TestWorld w;
    // The money award has to be marked as paid here. Otherwise the 10000 from this award would
    // reach its limit too, and the sum below would grow by that reward.
    Tab tab(w, purse());
    tab.makePanel({"5"});
    EXPECT_EQ(tab.coinNum->text(), "");
    DB::Achievement_SetAllWeapon(true);
    w.step();
    // 100 in the purse plus 10000. Reading Prefs instead of the data store shows that the sum was
    // saved within the same step.
    EXPECT_FLOAT_EQ(Prefs::getFloat("currentMoney"), 10100.0f);
    // Index 12 is this award's own notice, one of the two for which no entry registers a reward.
    EXPECT_EQ(noticeFlag(12), 1) << "saved with the money";
    EXPECT_EQ(tab.coinNum->text(), "+10000");
    EXPECT_EQ(tab.popup->reward->text(), "+10000") << "the amount paid";
    EXPECT_EQ(tab.buy->label_money->text(), "10100");
    // Money, labels and the saved flag are ready in the step that pays; the picture follows one
    // step later.
    w.step();
    EXPECT_EQ(tab.shownPicture(), "0");
    // The all-weapons flag is still set during these steps, so the saved notice is what has to
    // prevent another payment.
    w.step(3);
    EXPECT_FLOAT_EQ(DB::GetCurrentMoney(), 10100.0f) << "paid once";
}

// One award of the menu. reach brings about its condition after the panel is built, so the award
// falls due in the following step and not during start-up.
struct AwardCase {
    bool moneyAwardDone;
    std::function<void()> reach;
    int notice;
    std::string coin;
    float money;
};

class MenuAward : public ::testing::TestWithParam<AwardCase> {};

TEST_P(MenuAward, PaysItsAmountOnce) {
    const AwardCase& c = GetParam();
    TestWorld w;
    Tab tab(w, purse(c.moneyAwardDone));
    // Id 5 has to be fifth for its reward, the one of notice 3, to be 500.
    tab.makePanel({"1", "2", "3", "4", "5"});  // id 5's reward: 500
    c.reach();
    w.step();
    EXPECT_EQ(noticeFlag(c.notice), 1);
    EXPECT_EQ(tab.coinNum->text(), c.coin);
    EXPECT_FLOAT_EQ(DB::GetCurrentMoney(), c.money);
    // Two more steps with the condition still met must leave the money as it is.
    w.step(2);
    EXPECT_FLOAT_EQ(DB::GetCurrentMoney(), c.money);
}

// The sums start from 100: 100 + 1000 = 1100, 100 + 500 = 600, and 100 + 10000 + 500 = 10600.
// Raising the lifetime total in the second row does not itself add to the purse. In the third row
// the coin label ends at "+500", because the money award is paid last.
INSTANTIATE_TEST_SUITE_P(
    Table, MenuAward,
    ::testing::Values(AwardCase{true, [] { DB::Achievement_SetAllCharacter(true); }, 13, "+1000", 1100.0f},
                      AwardCase{false, [] { DB::setIncrementalMoney(10000); }, 3, "+500", 600.0f},
                      // 10000 paid raises the lifetime total to 10000: the money award follows in the same step.
                      AwardCase{false, [] { DB::Achievement_SetAllWeapon(true); }, 3, "+500", 10600.0f}));

TEST(AchievementScript, QueuedPopupsFollowOneAnotherBehindTheBoard) {
    TestWorld w;
    Tab tab(w, purse());
    tab.makePanel({"1"});
    DB::Achievement_SetAllWeapon(true);
    DB::Achievement_SetAllCharacter(true);
    // Both awards fall due in this step, but one popup is shown and the other waits in aniQueue,
    // so the sound has played once.
    w.step();
    EXPECT_EQ(tab.popup->showIndex, 0);
    EXPECT_EQ(tab.panel->aniQueue.size(), 1u);
    EXPECT_EQ(plays("getAchievement"), 1);
    // A step is 0.25 s. At exactly 5 s the board still holds the queue back, so the limit has to
    // be passed, not just reached.
    w.step(20);  // 5 s: the board is still up
    EXPECT_EQ(tab.shownPicture(), "0");
    EXPECT_EQ(tab.panel->aniQueue.size(), 1u);
    w.step();  // the board goes down, the next popup comes up
    EXPECT_EQ(tab.popup->showIndex, 1);
    EXPECT_EQ(tab.popup->reward->text(), "+1000");
    EXPECT_EQ(plays("getAchievement"), 2);
    EXPECT_TRUE(tab.panel->aniQueue.empty());
    // showIndex and the reward text change at once; the picture needs one more step, as it did for
    // the first popup.
    w.step();
    EXPECT_EQ(tab.shownPicture(), "1");
}

TEST(AchievementScript, WithoutTheBoardAsItsBrakeTheQueueEmptiesAtOnce) {
    TestWorld w;
    Tab tab(w, purse());
    // Passing false leaves ani_Board unset, and that is what the queue waits on.
    tab.makePanel({"1"}, false);
    w.expectLog(platform::LogLevel::Warning, "AchievementScript: ani_Board is not set; queued popups do not wait");
    DB::Achievement_SetAllWeapon(true);
    DB::Achievement_SetAllCharacter(true);
    w.step(2);
    EXPECT_TRUE(tab.panel->aniQueue.empty());
    EXPECT_EQ(tab.popup->showIndex, 1) << "the later popup overwrote the first";
    // 10000 + 1000 on top of 100. The overwritten popup costs no money, because paying does not
    // depend on showing.
    EXPECT_FLOAT_EQ(DB::GetCurrentMoney(), 100.0f + 11000.0f) << "both paid";
}

TEST(AchievementScript, ThePanelShowsWhileItsTabIsOpenAndClosesOnce) {
    TestWorld w;
    Tab tab(w);
    tab.makePanel({"1", "3"});
    EXPECT_FALSE(tab.entries->activeSelf()) << "closed after waking its entries";
    EXPECT_EQ(tab.panel->buttonsLen, 2);
    tab.panel->setTurnOffTurnOnAchievement(true);
    w.step();
    EXPECT_TRUE(tab.entries->activeInHierarchy());
    tab.panel->setTurnOffTurnOnAchievement(false);
    w.step();
    EXPECT_FALSE(tab.entries->activeSelf());
    // Opened by hand while the tab is closed. The panel closes Entries once after the tab is left
    // and does not force it shut in later frames.
    tab.entries->setActive(true);
    w.step();
    EXPECT_TRUE(tab.entries->activeSelf()) << "closing happens once";
}

// --- the popup ---------------------------------------------------------------------------------------

TEST(AchievementUI, ShowsItsTextAndRewardForFiveSecondsAndHidesFromFourAndAHalf) {
    TestWorld w;
    // Notice 7 needs its picture and the key "d7", so the default of three is not enough.
    Tab tab(w, [] {}, 21);
    // NoticeAppear without an amount takes the reward from the stored price, here 500 for "7".
    DB::setAchievementPrice("7", 500);
    tab.popup->NoticeAppear(7);
    EXPECT_EQ(tab.popup->reward->text(), "+500");
    EXPECT_TRUE(tab.board->activeSelf());
    w.step();
    EXPECT_EQ(tab.popup->label->text(), "[ffff00]First Blood (done)");
    EXPECT_EQ(tab.shownPicture(), "7");
    // With the step above these are 18 steps of 0.25 s. At exactly 4.5 s the hide clip has not
    // started, so the limit must be exceeded; the next step, at 4.75 s, starts it. The board
    // follows the same rule at 5 s.
    w.step(17);  // 4.5 s
    EXPECT_FALSE(tab.clip("achivementAnimHide").enabled());
    w.step();  // 4.75 s
    ASSERT_TRUE(tab.clip("achivementAnimHide").enabled());
    // Kept so that the next frame can show the clip moving on. Restarting it every frame would
    // hold this time near zero.
    const float t = tab.clip("achivementAnimHide").time();
    w.step();  // 5.0 s
    EXPECT_GT(tab.clip("achivementAnimHide").time(), t) << "played every frame, not rewound";
    EXPECT_TRUE(tab.board->activeSelf());
    w.step();  // 5.25 s
    EXPECT_FALSE(tab.board->activeSelf());
    EXPECT_EQ(tab.shownPicture(), "");
    EXPECT_EQ(tab.popup->label->text(), "");
    EXPECT_FALSE(tab.popup->showNotice);
}

TEST(AchievementUI, InitHidesAllAndAnIndexPastItsPicturesShowsNoPicture) {
    TestWorld w;
    Tab tab(w);
    // An explicit amount, so no stored price is needed for notice 1.
    tab.popup->NoticeAppear(1, 1000);
    w.step();
    tab.popup->Init();
    EXPECT_FALSE(tab.board->activeSelf());
    EXPECT_EQ(tab.shownPicture(), "");
    EXPECT_EQ(tab.popup->label->text(), "");

    DB::setAchievementPrice("30", 5);
    // Three pictures exist, so 30 lies past the end of both lists. The board still opens, with
    // neither picture nor text.
    tab.popup->NoticeAppear(30);
    w.step();
    EXPECT_TRUE(tab.board->activeSelf());
    EXPECT_EQ(tab.shownPicture(), "");
    EXPECT_EQ(tab.popup->label->text(), "") << "no description, no text";
}

TEST(AchievementIconMove, HoverRaisesTheFirstChildSpriteAndSounds) {
    TestWorld w;
    Tab tab(w);
    tab.makePanel({"1"});
    tab.panel->setTurnOffTurnOnAchievement(true);
    w.step(2);  // opened, then started
    auto& icon = *tab.entries->transform().find("achievement_0")->gameObject().getComponent<game::AchievementIconMoveScript>();
    auto& bg = tab.entries->transform().find("achievement_0/bg")->gameObject().transform();
    // Read after the entry has started, so it is the rest position that the end of the hover must
    // restore exactly.
    const platform::Vector3 start = bg.localPosition();
    icon.OnHover(true);
    EXPECT_EQ(bg.localPosition(), start + platform::Vector3(0, 3, 0));
    // The sound is counted after a further step, while the move is checked directly after OnHover.
    w.step();
    EXPECT_EQ(plays("AchievementButton_Sound"), 1);
    icon.OnHover(false);
    EXPECT_EQ(bg.localPosition(), start);
}

}  // namespace
