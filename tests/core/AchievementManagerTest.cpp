// The achievement rules: thresholds, once-only payment, order and the money rule's re-entry.
#include <gtest/gtest.h>

#include <functional>

#include "core/AchievementManager.h"
#include "core/UIDatabaseScript.h"
#include "platform/PrefArray.h"
#include "platform/Prefs.h"
#include "support/UIDatabaseScriptFixture.h"
#include "support/TestWorld.h"

using namespace testing_support;
using game::AchievementManager;
using platform::LogLevel;
using platform::PrefArray;
using platform::Prefs;
using DB = game::UIDatabaseScript;

namespace {

using Rule = bool (AchievementManager::*)();

void saveInt(const char* key, int v) { Prefs::setInt(key, v); }

}  // namespace

// Checks each rule one below its threshold, at it, and once more after it has paid. At 99 saved
// kills Kill100Enemies returns false and shows nothing; at 100 it returns true, sets its shown
// flag, raises one notice and pays once. The third call still returns true, so the return value
// reports the threshold alone, while the flag holds back a second notice and payment.
TEST(AchievementManagerTest, ThresholdTable) {
    struct Row {
        const char* name;
        Rule rule;
        int threshold;
        int index;
        std::function<void(int)> save;  // writes the counter's saved value
    };
    // Turns a key into a function that saves the row's number under it. The lambda keeps only the
    // pointer, which is enough because the keys passed in are string literals and outlive the
    // table.
    auto counter = [](const char* key) { return [key](int v) { saveInt(key, v); }; };
    const Row rows[] = {
        {"Kill100Enemies", &AchievementManager::Kill100Enemies, 100, 0, counter("enemyKilled")},
        {"Use50Grenade", &AchievementManager::Use50Grenade, 50, 1, counter("grenadeUsed")},
        {"Remove10Bomb", &AchievementManager::Remove10Bomb, 10, 2, counter("bombRemoved")},
        {"Has10000Money", &AchievementManager::Has10000Money, 10000, 3,
         [](int v) { Prefs::setFloat("setIncrementalMoney", static_cast<float>(v)); }},
        {"Kill1000Enemies", &AchievementManager::Kill1000Enemies, 1000, 4, counter("enemyKilled")},
        {"MarkVIIKillEnemy", &AchievementManager::MarkVIIKillEnemy, 50, 5, counter("markVIIKillEnemy")},
        {"MoreThan30WScore", &AchievementManager::MoreThan30WScore, 300000, 6,
         [](int v) {
             // The 13 entries add up to v, with no single entry reaching it: for 300000 they are 1
             // and 299999 with zeros between. The rule can pass only by summing the scores, not by
             // looking at the best one.
             PrefArray::setIntArray("highScore", {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, v - 1});
         }},
        {"Kill50Enemies", &AchievementManager::Kill50Enemies, 50, 7, counter("enemyKilled")},
        {"GameCompleted", &AchievementManager::GameCompleted, 1, 8, counter("gameCompleted")},
        {"M134KillEnemy", &AchievementManager::M134KillEnemy, 200, 9, counter("m134KillEnemy")},
        {"Destroy10Car", &AchievementManager::Destroy10Car, 10, 10, counter("carDestroyed")},
        {"Explo10Barrel", &AchievementManager::Explo10Barrel, 10, 11, counter("barrelExploed")},
        {"Use10Grenade", &AchievementManager::Use10Grenade, 10, 14, counter("grenadeUsed")},
        {"RPGKillEnemy", &AchievementManager::RPGKillEnemy, 80, 15, counter("rpgKillEnemy")},
        {"Kill25BlewMan", &AchievementManager::Kill25BlewMan, 25, 16, counter("killBlewMan")},
        {"Kill25GrenadeSoldier", &AchievementManager::Kill25GrenadeSoldier, 25, 17, counter("killGrenadeSoldier")},
        {"Explo30Barrel", &AchievementManager::Explo30Barrel, 30, 18, counter("barrelExploed")},
        {"Destroy30Car", &AchievementManager::Destroy30Car, 30, 19, counter("carDestroyed")},
        {"Complete25Wave", &AchievementManager::Complete25Wave, 1, 20, counter("complete25Wave")},
    };
    // Catches a row dropped by accident. The indexes run from 0 to 20 with no row for 12 and 13,
    // which leaves 19.
    ASSERT_EQ(std::size(rows), 19u);
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        // A new world and hub for every row, since several rows save the same key (three use
        // enemyKilled) and the notice and payment counts below must start from nothing.
        TestWorld w;
        RecordingHub hub(kAchievementRoles);
        auto& db = loadDatabase(w);
        registerRewards();
        AchievementManager& rules = AchievementManager::Instance();

        // Saving comes before init, because init is what brings the saved value into the counters
        // the rule reads. The same pair is repeated below for the passing value.
        r.save(r.threshold - 1);
        db.init();
        EXPECT_FALSE((rules.*r.rule)());
        EXPECT_TRUE(hub.args<int>("NoticeAppear").empty());
        EXPECT_EQ(DB::IsNoticeAppeared(r.index), 0);

        r.save(r.threshold);
        db.init();
        // Read after the second init and before the rule runs, so that the difference checked
        // below is the reward alone.
        const float before = DB::GetCurrentMoney();
        EXPECT_TRUE((rules.*r.rule)());
        EXPECT_EQ(DB::IsNoticeAppeared(r.index), 1);
        EXPECT_EQ(hub.args<int>("NoticeAppear"), std::vector<int>{r.index});
        ASSERT_EQ(hub.callsTo("EarnMoney").size(), 1u);
        // The registered rewards are worth 100 plus the index, which makes a payment for the wrong
        // achievement visible: index 7 must pay 107, index 20 must pay 120.
        EXPECT_EQ(hub.callsTo("EarnMoney")[0], "EarnMoney(" + std::to_string(100 + r.index) + ",false,false)");
        EXPECT_EQ(DB::GetCurrentMoney(), before + static_cast<float>(100 + r.index));

        EXPECT_TRUE((rules.*r.rule)()) << "still passes";
        EXPECT_EQ(hub.args<int>("NoticeAppear").size(), 1u) << "one popup";
        EXPECT_EQ(hub.callsTo("EarnMoney").size(), 1u) << "one payment";
    }
}

// Drives the kill rules through the real counter instead of calling them directly. Starting at 48,
// the first kill makes 49 and raises nothing, and the second makes 50 and raises index 7.
TEST(AchievementManagerTest, TheHundredthKillRaisesOnceAndTheFiftiethComesFirst) {
    TestWorld w;
    RecordingHub hub(kAchievementRoles);
    auto& db = loadDatabase(w);
    registerRewards();
    Prefs::setInt("enemyKilled", 48);
    db.init();

    DB::EnemyKilled();
    EXPECT_TRUE(hub.args<int>("NoticeAppear").empty());
    DB::EnemyKilled();
    EXPECT_EQ(hub.args<int>("NoticeAppear"), std::vector<int>{7}) << "the 50th kill";
    // Kills 51 to 99, 49 of them, all above the lower threshold and below the upper one, so the
    // list of notices must not grow.
    for (int kill = 51; kill < 100; ++kill) DB::EnemyKilled();
    EXPECT_EQ(hub.args<int>("NoticeAppear"), std::vector<int>{7});
    DB::EnemyKilled();
    EXPECT_EQ(hub.args<int>("NoticeAppear"), (std::vector<int>{7, 0})) << "the 100th kill";
    DB::EnemyKilled();
    EXPECT_EQ(hub.args<int>("NoticeAppear"), (std::vector<int>{7, 0})) << "the 101st asks again, nothing happens";
    // 2500 is the starting money; one payment for each of the two notices brings it to 2707, so
    // the 101st kill paid nothing.
    EXPECT_EQ(DB::GetCurrentMoney(), 2500.0f + 107.0f + 100.0f);
}

// Three separate worlds: a saved total already past 10000 in a level, the same total in the main
// menu, and a total that crosses the limit only through money earned during play.
TEST(AchievementManagerTest, MoneyRule) {
    {
        TestWorld w;
        RecordingHub hub(kAchievementRoles);
        auto& db = loadDatabase(w, "Map(1)");
        registerRewards();
        Prefs::setFloat("setIncrementalMoney", 12000);
        db.init();
        hub.EarnMoney(15, true, true);
        EXPECT_EQ(hub.args<int>("NoticeAppear"), std::vector<int>{3});
        // The 15 earned and the reward of 103 for index 3 both arrive, which makes 2618.
        EXPECT_EQ(DB::GetCurrentMoney(), 2500.0f + 15.0f + 103.0f);
    }
    {
        TestWorld w;
        RecordingHub hub(kAchievementRoles);
        // The saved total and the payment match the first case, so the scene name is the only
        // thing that can keep the notice back.
        auto& db = loadDatabase(w, "MainMenu");
        registerRewards();
        Prefs::setFloat("setIncrementalMoney", 12000);
        db.init();
        hub.EarnMoney(15, true, true);
        EXPECT_TRUE(hub.args<int>("NoticeAppear").empty()) << "never raised in the main menu";
        EXPECT_EQ(DB::IsNoticeAppeared(3), 0);
    }
    {
        TestWorld w;
        RecordingHub hub(kAchievementRoles);
        auto& db = loadDatabase(w, "Map(1)");
        registerRewards();
        // 9990 plus 20 would be enough, but the rule compares the total as it stood at the last
        // save, still 9990, so this payment raises nothing.
        Prefs::setFloat("setIncrementalMoney", 9990);
        db.init();
        hub.EarnMoney(20, true, true);
        EXPECT_TRUE(hub.args<int>("NoticeAppear").empty()) << "earned money counts after the save point";
        // Saving moves the earned 20 into the total, now 10010. The next payment, however small,
        // then finds the limit passed and raises index 3.
        DB::SaveAchievementData();
        EXPECT_EQ(DB::getIncrementalMoney(), 10010.0f);
        hub.EarnMoney(1, true, true);
        EXPECT_EQ(hub.args<int>("NoticeAppear"), std::vector<int>{3});
        hub.EarnMoney(1, true, true);
        EXPECT_EQ(hub.args<int>("NoticeAppear"), std::vector<int>{3}) << "not asked once shown";
    }
}

// Rewards are left unregistered here on purpose. The tenth bomb still raises its notice and sets
// the flag, so the achievement counts as shown although its reward was not found.
TEST(AchievementManagerTest, AMissingRewardPaysNothingButMarksShown) {
    TestWorld w;
    RecordingHub hub(kAchievementRoles);
    auto& db = loadDatabase(w);
    Prefs::setInt("bombRemoved", 9);
    db.init();
    DB::BombRemoved();
    w.expectLog(LogLevel::Error, "Achievement is Null2");
    EXPECT_EQ(hub.args<int>("NoticeAppear"), std::vector<int>{2});
    ASSERT_EQ(hub.callsTo("EarnMoney").size(), 1u);
    // The payment step is not skipped for a missing reward: the hub gets one EarnMoney call with
    // 0, and the money stays at 2500.
    EXPECT_EQ(hub.args<float>("EarnMoney")[0], 0.0f);
    EXPECT_EQ(DB::IsNoticeAppeared(2), 1);
    EXPECT_EQ(DB::GetCurrentMoney(), 2500.0f);
}

// One kill meets three conditions: 100 kills pass both the 50 and the 100 rule, and the saved
// money is already at 10000. Paying a reward is itself an earning, so the money rule runs nested
// inside the first payment.
TEST(AchievementManagerTest, ReEntryThroughThePaymentRaisesEachOnce) {
    TestWorld w;
    RecordingHub hub(kAchievementRoles);
    auto& db = loadDatabase(w);
    registerRewards();
    Prefs::setInt("enemyKilled", 99);
    Prefs::setFloat("setIncrementalMoney", 10000);
    db.init();
    DB::EnemyKilled();
    // 7's payment asks the money rule, which raises 3 before 0 is asked.
    EXPECT_EQ(hub.args<int>("NoticeAppear"), (std::vector<int>{7, 3, 0}));
    // Three payments for three notices: the payment for index 3 asks the money rule again, and its
    // flag must already be set by then, or the rule would keep paying itself.
    EXPECT_EQ(hub.callsTo("EarnMoney").size(), 3u);
    EXPECT_EQ(DB::GetCurrentMoney(), 2500.0f + 107.0f + 103.0f + 100.0f);
}

// The database is never loaded, so there are no flags to mark. With 20000 saved the money rule
// would pass, but a reward that cannot be marked as shown would be paid again on later earnings,
// so it is refused with a log line.
TEST(AchievementManagerTest, NothingIsRaisedBeforeTheFlagsAreLoaded) {
    TestWorld w;
    RecordingHub hub(kAchievementRoles);
    Prefs::setFloat("setIncrementalMoney", 20000);
    registerRewards();
    DB::EarnMoney(5);
    EXPECT_TRUE(hub.args<int>("NoticeAppear").empty());
    EXPECT_TRUE(hub.callsTo("EarnMoney").empty());
    // Only the reward is held back; the 5 earned still reach the money.
    EXPECT_EQ(DB::GetCurrentMoney(), 2505.0f);
    EXPECT_TRUE(w.log().containsText("achievement 3 cannot be marked shown"));
}

// No hub is created, so the reward for index 8 cannot travel as a hub call and is added to the
// money directly: 2500 plus 108 is 2608.
TEST(AchievementManagerTest, WithoutAHubRewardsGoToThePurse) {
    TestWorld w;
    auto& db = loadDatabase(w);
    registerRewards();
    Prefs::setInt("gameCompleted", 0);
    db.init();
    DB::GameCompleted();
    EXPECT_EQ(DB::IsNoticeAppeared(8), 1);
    EXPECT_EQ(DB::GetCurrentMoney(), 2608.0f);
}
