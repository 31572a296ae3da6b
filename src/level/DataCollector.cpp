/*
 * Counts kills, head shots, coins and money for one attempt and turns them into scores. The score
 * and bonus getters store their results, and GetTotalScore and GetTotalMoney read those stored
 * values, so GetEnemyKilledScore, GetHeadShotScore and GetHeadShotBonus must run before the
 * totals.
 */
#include "level/DataCollector.h"

#include <algorithm>

#include "level/MessageCenter.h"

namespace game {

DataCollector::DataCollector() = default;
DataCollector::~DataCollector() = default;

void DataCollector::Init() {
    coinGet = 0;
    enemyKilled = 0;
    enemyKillScore = 0;
    headShot = 0;
    headshotBonus = 0.0f;
    headShotScore = 0;
    moneyEarned = 0.0f;
    bankedBonus = 0.0f;
}

void DataCollector::KillEnemy() { ++enemyKilled; }
void DataCollector::HeadShot() { ++headShot; }
void DataCollector::GetCoin() { ++coinGet; }
void DataCollector::EarnMoney(float money) { moneyEarned += money; }

float DataCollector::GetCash() { return moneyEarned; }
int DataCollector::GetCoinNum() { return coinGet; }
int DataCollector::GetHeadShotNum() { return headShot; }
int DataCollector::GetKillEmyNum() { return enemyKilled; }

int DataCollector::GetEnemyKilledScore() {
    enemyKillScore = enemyKilled * killScoreFactor;
    return enemyKillScore;
}

int DataCollector::GetHeadShotScore() {
    headShotScore = headShot * headShotScoreFactor[factorRow()];
    return headShotScore;
}

float DataCollector::GetHeadShotBonus() {
    headshotBonus = static_cast<float>(headShot) * headshotBonusFactor[factorRow()];
    return headshotBonus;
}

int DataCollector::GetTotalScore() { return enemyKillScore + headShotScore; }

float DataCollector::GetTotalMoney() {
    // A result screen filled twice must not pay the same bonus twice.
    const float due = headshotBonus - bankedBonus;
    // With a factor of 10, 3 head shots pay 30; a second call pays 0, and after 5 head shots just
    // the missing 20. bankedBonus is raised before the hub call, so a nested call finds nothing
    // due.
    if (due > 0.0f) {
        bankedBonus += due;
        MessageCenter::Instance().EarnMoney(due, false, true);
    }
    return moneyEarned;
}

// The bound is taken from one table but indexes both, so the two must keep equal lengths.
std::size_t DataCollector::factorRow() const {
    // Levels past the tables (a thirteenth map) use the last row.
    const int level = std::clamp(MessageCenter::Instance().CurLevel(), 0, static_cast<int>(headShotScoreFactor.size()) - 1);
    return static_cast<std::size_t>(level);
}

}  // namespace game
