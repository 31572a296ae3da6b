#include "level/DataCollector.h"

#include "platform/Process.h"

namespace game {

DataCollector* DataCollector::m_intance = nullptr;

namespace {

DataCollector* installed = nullptr;

platform::ResetHook resetHook("DataCollector", [] {
    installed = nullptr;
    DataCollector::resetInstance();
});

}  // namespace

DataCollector::DataCollector() = default;
DataCollector::~DataCollector() = default;

DataCollector& DataCollector::Instance() {
    if (installed) return *installed;
    if (!m_intance) m_intance = new DataCollector();
    return *m_intance;
}

void DataCollector::install(DataCollector* collector) { installed = collector; }

void DataCollector::resetInstance() {
    delete m_intance;
    m_intance = nullptr;
}

void DataCollector::Init() {}
void DataCollector::KillEnemy() {}
void DataCollector::HeadShot() {}
void DataCollector::GetCoin() {}
void DataCollector::EarnMoney(float /*money*/) {}

float DataCollector::GetCash() { return moneyEarned; }
int DataCollector::GetCoinNum() { return coinGet; }
int DataCollector::GetHeadShotNum() { return headShot; }
int DataCollector::GetKillEmyNum() { return enemyKilled; }
int DataCollector::GetEnemyKilledScore() { return enemyKillScore; }
int DataCollector::GetHeadShotScore() { return headShotScore; }
float DataCollector::GetHeadShotBonus() { return headshotBonus; }
int DataCollector::GetTotalScore() { return enemyKillScore + headShotScore; }
float DataCollector::GetTotalMoney() { return moneyEarned; }

}  // namespace game
