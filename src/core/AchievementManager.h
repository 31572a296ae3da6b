#pragma once
// Turns the data store's lifetime counters into achievements: each rule tests one counter against
// its threshold and raises its achievement, which shows and pays only the first time.
#include "platform/LogOnce.h"
#include "platform/Singleton.h"

namespace game {

class AchievementManager {
public:
    static AchievementManager& Instance() { return platform::Singleton<AchievementManager>::get(); }

    // Marks the achievement shown, shows the level's popup and pays its reward, once.
    void NoticeAppear(int index);

    // Each answers whether its test passed (and it then raised its achievement).
    bool Kill100Enemies();        // 0
    bool Use50Grenade();          // 1
    bool Remove10Bomb();          // 2
    bool Has10000Money();         // 3: the saved lifetime total
    bool Kill1000Enemies();       // 4
    bool MarkVIIKillEnemy();      // 5
    bool MoreThan30WScore();      // 6: all 13 best scores
    bool Kill50Enemies();         // 7
    bool GameCompleted();         // 8
    bool M134KillEnemy();         // 9
    bool Destroy10Car();          // 10
    bool Explo10Barrel();         // 11
    bool Use10Grenade();          // 14
    bool RPGKillEnemy();          // 15
    bool Kill25BlewMan();         // 16
    bool Kill25GrenadeSoldier();  // 17
    bool Explo30Barrel();         // 18
    bool Destroy30Car();          // 19
    bool Complete25Wave();        // 20

private:
    bool raiseWhen(bool passed, int index);
    platform::OnceLog onceLog;
};

}  // namespace game
