// The win screen: results a tenth of a second after it opens, the head-shot bonus paid once,
// the high score recorded, the factor rows by level, the continue button's order.
#include <gtest/gtest.h>

#include "ResultLabelsFixture.h"
#include "platform/Text.h"

using namespace hud_testing;

namespace {

class WinUITest : public ResultLabelsFixture {};

const std::vector<std::string> kGolden{"3", "30", "4", "40", "12", "1200", "4", "800", "2000", "70"};

}  // namespace

TEST_F(WinUITest, WinScreenShowsTheAttemptPaysTheBonusOnceAndRecordsTheHighScore) {
    game::WinUI& win = makeScreen<game::WinUI>("Win");
    play(5, 12, 4, {10, 10, 10});
    const float before = purse();
    win.gameObject().setActive(true);
    win.Init();
    EXPECT_TRUE(game::WinUI::isWinUI);
    EXPECT_EQ(purse(), before);  // nothing paid before the labels fill
    w.step();                    // first frame: labels emptied, 0.05 s waited
    EXPECT_TRUE(allEmpty());
    w.step(2);
    EXPECT_EQ(texts(), kGolden);
    EXPECT_EQ(purse(), before + 40.0f);
    EXPECT_EQ(game::UIDatabaseScript::GetHighScore(5), 2000);
    EXPECT_EQ(win.iEnemyKillScore, 1200.0f);
    EXPECT_EQ(win.iTotalMoney, 30.0f);

    // A second fill pays nothing more; the cash now includes the banked bonus.
    win.Init();
    w.step(3);
    EXPECT_EQ(labels[1]->text(), "70");
    EXPECT_EQ(labels[9]->text(), "70");
    EXPECT_EQ(purse(), before + 40.0f);
}

TEST_F(WinUITest, FactorRowsClampTheLevelIndex) {
    struct Row {
        int level;
        const char* score;
        const char* bonus;
    };
    const Row rows[] = {{0, "100", "10"}, {3, "100", "10"}, {4, "200", "10"}, {7, "200", "10"}, {8, "300", "10"},
                        {10, "300", "10"}, {11, "400", "20"}, {12, "400", "20"}, {-1, "100", "10"}};
    game::WinUI& win = makeScreen<game::WinUI>("Win");
    win.gameObject().setActive(true);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.level);
        game::DataCollector::Instance().Init();
        play(row.level, 1, 1, {});
        win.Init();
        w.step(3);
        EXPECT_EQ(labels[7]->text(), row.score);
        EXPECT_EQ(labels[3]->text(), row.bonus);
        // The data store checks the raw index against its 13 entries.
        if (row.level < 0) {
            w.expectLog(platform::LogLevel::Error, "High Score Index is out of range!");
        } else {
            EXPECT_EQ(game::UIDatabaseScript::GetHighScore(row.level), 100 + std::stoi(row.score));
        }
    }
}

TEST_F(WinUITest, RetryEmptiesTheStatisticsForTheNextScreen) {
    game::WinUI& win = makeScreen<game::WinUI>("Win");
    win.gameObject().setActive(true);
    play(5, 12, 4, {10, 10, 10});
    win.Init();
    w.step(3);
    const float paid = purse();
    game::DataCollector::Instance().Init();
    play(5, 1, 0, {});
    win.Init();
    w.step(3);
    EXPECT_EQ(texts(), (std::vector<std::string>{"0", "0", "0", "0", "1", "100", "0", "0", "100", "0"}));
    EXPECT_EQ(purse(), paid);
    EXPECT_EQ(game::UIDatabaseScript::GetHighScore(5), 2000);  // the lower score does not replace it
}

TEST_F(WinUITest, ContinueButtonOrder) {
    game::WinUI& win = makeScreen<game::WinUI>("Win");
    win.gameObject().setActive(true);
    game::WinUI::isWinUI = true;
    game::AdmobScript::sbBarStatus = false;
    win.Quit();
    EXPECT_EQ(trace, (std::vector<std::string>{"banner shown", "interstitial 0.200000 none free", "Continue"}));
    EXPECT_FALSE(game::WinUI::isWinUI);
}

TEST_F(WinUITest, ResultTextsPrintWholeValuesInFull) {
    struct Row {
        float value;
        const char* text;
    };
    const Row rows[] = {{70.0f, "70"},          {12.5f, "12.5"},         {0.0f, "0"},
                        {-0.0f, "0"},           {0.1f, "0.1"},           {9999999.0f, "9999999"},
                        {10000000.0f, "10000000"}, {123456789.0f, "123456792"}, {-25000000.0f, "-25000000"}};
    for (const Row& r : rows) EXPECT_EQ(game::resultText(r.value), r.text) << r.value;
    EXPECT_EQ(platform::floatToText(10000000.0f), "1E+07") << "the rule elsewhere stays";
}
