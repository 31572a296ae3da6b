#pragma once
// Statistics of one level attempt (from one Init to the next) and the scores and money bonus
// built from them for the result screens.
#include <array>
#include <cstddef>

#include "platform/Singleton.h"

namespace game {

class DataCollector {
public:
    DataCollector();
    virtual ~DataCollector();
    DataCollector(const DataCollector&) = delete;
    DataCollector& operator=(const DataCollector&) = delete;

    // The one instance, created on first use and kept for the process.
    static DataCollector& Instance() { return platform::Singleton<DataCollector>::get(); }

    virtual void Init();
    virtual void KillEnemy();
    virtual void HeadShot();
    // A coin was picked up (the count, not the money).
    virtual void GetCoin();
    virtual void EarnMoney(float money);

    virtual float GetCash();
    virtual int GetCoinNum();
    virtual int GetHeadShotNum();
    virtual int GetKillEmyNum();
    virtual int GetEnemyKilledScore();
    virtual int GetHeadShotScore();
    virtual float GetHeadShotBonus();
    virtual int GetTotalScore();
    virtual float GetTotalMoney();

    int coinGet = 0;
    int enemyKilled = 0;
    int enemyKillScore = 0;
    int headShot = 0;
    float headshotBonus = 0.0f;
    std::array<float, 12> headshotBonusFactor{10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 20};
    int headShotScore = 0;
    std::array<int, 12> headShotScoreFactor{100, 100, 100, 100, 200, 200, 200, 200, 300, 300, 300, 400};
    static constexpr int killScoreFactor = 100;
    float moneyEarned = 0.0f;
    // The part of the head-shot bonus already paid in this attempt.
    float bankedBonus = 0.0f;

private:
    // The factor tables' row for the hub's level index, clamped to the table.
    std::size_t factorRow() const;
};

}  // namespace game
