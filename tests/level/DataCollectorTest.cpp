// Battle statistics of one attempt: scores by the level's factors and the head-shot bonus.
#include <gtest/gtest.h>

#include "core/UIDatabaseScript.h"
#include "level/DataCollector.h"
#include "level/MessageCenter.h"
#include "support/UIDatabaseScriptFixture.h"
#include "support/TestWorld.h"

using game::DataCollector;
using game::MessageCenter;
using game::UIDatabaseScript;

namespace {

// The statistics are a singleton that outlives each test, so a test sets the level and calls Init
// before it counts anything.
class DataCollectorTest : public ::testing::Test {
protected:
    DataCollector& stats() { return DataCollector::Instance(); }

    // An attempt of `kills` kills, `heads` of them head shots, with `coins` money from coins.
    void play(int kills, int heads, float coins) {
        for (int i = 0; i < kills; ++i) stats().KillEnemy();
        for (int i = 0; i < heads; ++i) stats().HeadShot();
        // The sum and the coin count travel separately: EarnMoney reports the amount, GetCoin
        // counts one coin whatever it is worth. With 0 neither is sent.
        if (coins > 0) {
            MessageCenter::Instance().EarnMoney(coins, false, true);
            stats().GetCoin();
        }
    }

    struct Results {
        int coins, heads, kills, killScore, headScore, total;
        float cash, bonus, totalMoney;
    };
    // The result screen's order of reads.
    Results fill() {
        // The order matters because some reads have effects: GetHeadShotBonus works the bonus out,
        // and GetTotalMoney later pays it into the purse.
        Results r{};
        r.coins = stats().GetCoinNum();
        r.cash = stats().GetCash();
        r.heads = stats().GetHeadShotNum();
        r.bonus = stats().GetHeadShotBonus();
        r.kills = stats().GetKillEmyNum();
        r.killScore = stats().GetEnemyKilledScore();
        // The result is dropped; the call is there only to keep the sequence of reads.
        stats().GetHeadShotNum();
        r.headScore = stats().GetHeadShotScore();
        r.total = stats().GetTotalScore();
        r.totalMoney = stats().GetTotalMoney();
        return r;
    }

    testing_support::TestWorld w;
};

// At level 5 a head shot is worth 200 points and 10 money: 4 of them give 800 and 40. The 12 kills
// give 1200, so the score is 2000, and the money is 30 + 40 = 70.
TEST_F(DataCollectorTest, GoldenAttemptPaysTheBonusIntoThePurse) {
    MessageCenter::Instance().CurLevel(5);
    stats().Init();
    play(12, 4, 30);
    // Read after the play, so the difference below holds the bonus alone and not the coins.
    const float purse = UIDatabaseScript::GetCurrentMoney();

    const Results r = fill();
    EXPECT_EQ(r.coins, 1);
    EXPECT_FLOAT_EQ(r.cash, 30);
    EXPECT_EQ(r.heads, 4);
    EXPECT_FLOAT_EQ(r.bonus, 40);
    EXPECT_EQ(r.kills, 12);
    EXPECT_EQ(r.killScore, 1200);
    EXPECT_EQ(r.headScore, 800);
    EXPECT_EQ(r.total, 2000);
    EXPECT_FLOAT_EQ(r.totalMoney, 70);
    EXPECT_FLOAT_EQ(UIDatabaseScript::GetCurrentMoney(), purse + 40);
}

// Points step up at levels 4, 8 and 11, the money only at 11. The cases sit on both sides of these
// borders; -1 falls back to the first row, and 12 keeps the values of 11.
TEST_F(DataCollectorTest, FactorsByLevelClampOutsideTheTable) {
    struct Case {
        int level, points;
        float money;
    };
    const std::vector<Case> cases{{0, 100, 10}, {3, 100, 10},  {4, 200, 10},  {7, 200, 10}, {8, 300, 10},
                                  {10, 300, 10}, {11, 400, 20}, {12, 400, 20}, {-1, 100, 10}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        MessageCenter::Instance().CurLevel(c.level);
        stats().Init();
        // With a single head shot the score and the bonus equal the factors themselves.
        stats().HeadShot();
        EXPECT_EQ(stats().GetHeadShotScore(), c.points);
        EXPECT_FLOAT_EQ(stats().GetHeadShotBonus(), c.money);
    }
}

TEST_F(DataCollectorTest, BonusIsPaidOncePerAttempt) {
    MessageCenter::Instance().CurLevel(5);
    stats().Init();
    play(12, 4, 30);

    // Before the bonus is worked out nothing is paid.
    float purse = UIDatabaseScript::GetCurrentMoney();
    // Only the 30 from coins: GetHeadShotBonus has not run in this attempt yet.
    EXPECT_FLOAT_EQ(stats().GetTotalMoney(), 30);
    EXPECT_FLOAT_EQ(UIDatabaseScript::GetCurrentMoney(), purse);

    EXPECT_FLOAT_EQ(fill().totalMoney, 70);
    EXPECT_FLOAT_EQ(fill().totalMoney, 70);  // a second fill shows the same and pays nothing
    EXPECT_FLOAT_EQ(UIDatabaseScript::GetCurrentMoney(), purse + 40);

    // Five head shots make a bonus of 50, of which 40 is already paid, so the purse gains 10 more.
    stats().HeadShot();  // one more: only the difference is paid
    const Results r = fill();
    EXPECT_FLOAT_EQ(r.bonus, 50);
    EXPECT_FLOAT_EQ(r.totalMoney, 80);
    EXPECT_FLOAT_EQ(UIDatabaseScript::GetCurrentMoney(), purse + 50);
}

// No coins are played, so the one EarnMoney call recorded is the bonus.
TEST_F(DataCollectorTest, TheBonusIsPaidWithoutAHudNoticeAsBattleMoney) {
    testing_support::RecordingHub hub(testing_support::kAchievementRoles);
    hub.CurLevel(5);
    stats().Init();
    play(12, 4, 0);
    stats().GetHeadShotBonus();
    stats().GetTotalMoney();
    EXPECT_EQ(hub.callsTo("EarnMoney"), std::vector<std::string>{"EarnMoney(40,false,true)"});
}

// The first attempt fills every counter and pays a bonus, so a value that Init misses would show
// up below.
TEST_F(DataCollectorTest, InitStartsANewAttempt) {
    MessageCenter::Instance().CurLevel(11);
    stats().Init();
    play(3, 2, 15);
    fill();

    stats().Init();
    EXPECT_EQ(stats().coinGet, 0);
    EXPECT_EQ(stats().enemyKilled, 0);
    EXPECT_EQ(stats().enemyKillScore, 0);
    EXPECT_EQ(stats().headShot, 0);
    EXPECT_EQ(stats().headShotScore, 0);
    EXPECT_FLOAT_EQ(stats().headshotBonus, 0);
    EXPECT_FLOAT_EQ(stats().moneyEarned, 0);
    EXPECT_EQ(stats().GetTotalScore(), 0);

    // The banked amount starts over too: the new attempt's bonus is paid in full.
    const float purse = UIDatabaseScript::GetCurrentMoney();
    // One head shot at level 11 is worth 20. The first attempt paid 40, so if that amount were
    // still remembered, this bonus would not be paid in full.
    stats().HeadShot();
    const Results r = fill();
    EXPECT_FLOAT_EQ(r.totalMoney, 20);
    EXPECT_FLOAT_EQ(UIDatabaseScript::GetCurrentMoney(), purse + 20);
}

}  // namespace
