/*
 * Judges lifetime counters kept by UIDatabaseScript and pays out achievements. Each rule reads a
 * counter or completion flag, then hands the result and its achievement number to raiseWhen, which
 * calls NoticeAppear on a pass. NoticeAppear keeps the once-only promise through the shown flags
 * in the data store, so this class holds no progress of its own. Nothing here watches the
 * counters: a rule has to be called after its counter changes.
 */
#include "core/AchievementManager.h"

#include <string>

#include "core/UIDatabaseScript.h"
#include "level/MessageCenter.h"
#include "platform/Log.h"
#include "platform/World.h"

namespace game {

void AchievementManager::NoticeAppear(int index) {
    if (UIDatabaseScript::IsNoticeAppeared(index) == 1) return;
    // The money achievement is held back on the main menu without setting its flag, so a later ask
    // in another scene can still raise it.
    if (index == 3 && platform::SceneManager::activeSceneName() == "MainMenu") return;
    // Without a flag to set, the reward would be paid again on every ask, and the money rule
    // would re-enter itself through the payment without end.
    const auto& flags = UIDatabaseScript::classState().noticeAppear;
    if (!flags || index < 0 || static_cast<std::size_t>(index) >= flags->size()) {
        onceLog.warning("AchievementManager: achievement " + std::to_string(index) +
                        " cannot be marked shown; not raised");
        return;
    }
    // The flag goes first because the payment can ask the money rule again; that inner call then
    // ends at the first test.
    UIDatabaseScript::NoticeAppear(index);
    MessageCenter::Instance().NoticeAppear(index);
    const int reward = UIDatabaseScript::getAchievementPrice(std::to_string(index));
    MessageCenter::Instance().EarnMoney(static_cast<float>(reward), false, false);
}

// Answers the test itself, not whether anything was shown: it stays true on later asks, and also
// when NoticeAppear declines.
bool AchievementManager::raiseWhen(bool passed, int index) {
    if (passed) NoticeAppear(index);
    return passed;
}

using DB = UIDatabaseScript;

// Thresholds are inclusive, so exactly 100 kills pass. Rules sharing a counter are independent: at
// 120 kills, achievements 7 (50) and 0 (100) both pass, but each must be asked.
bool AchievementManager::Kill100Enemies() { return raiseWhen(DB::GetEnemyKilledNum() >= 100, 0); }
bool AchievementManager::Use50Grenade() { return raiseWhen(DB::GetGrenadeUsedNum() >= 50, 1); }
bool AchievementManager::Remove10Bomb() { return raiseWhen(DB::GetBombRemovedNum() >= 10, 2); }
bool AchievementManager::Has10000Money() { return raiseWhen(DB::getIncrementalMoney() >= 10000, 3); }
bool AchievementManager::Kill1000Enemies() { return raiseWhen(DB::GetEnemyKilledNum() >= 1000, 4); }
bool AchievementManager::MarkVIIKillEnemy() { return raiseWhen(DB::GetMarkVIIKillEnemyNum() >= 50, 5); }
bool AchievementManager::MoreThan30WScore() { return raiseWhen(DB::GetTotalScore() >= 300000, 6); }
bool AchievementManager::Kill50Enemies() { return raiseWhen(DB::GetEnemyKilledNum() >= 50, 7); }
bool AchievementManager::GameCompleted() { return raiseWhen(DB::IsGameCompleted() == 1, 8); }
bool AchievementManager::M134KillEnemy() { return raiseWhen(DB::GetM134KillEnemyNum() >= 200, 9); }
bool AchievementManager::Destroy10Car() { return raiseWhen(DB::GetCarDestroyedNum() >= 10, 10); }
bool AchievementManager::Explo10Barrel() { return raiseWhen(DB::GetBarrelExploedNum() >= 10, 11); }
// Numbers 12 and 13 have no rule here. The number selects both flag and price, so closing the gap
// would shift them.
bool AchievementManager::Use10Grenade() { return raiseWhen(DB::GetGrenadeUsedNum() >= 10, 14); }
bool AchievementManager::RPGKillEnemy() { return raiseWhen(DB::GetRPGKillEnemyNum() >= 80, 15); }
bool AchievementManager::Kill25BlewMan() { return raiseWhen(DB::GetKillBlewManNum() >= 25, 16); }
bool AchievementManager::Kill25GrenadeSoldier() { return raiseWhen(DB::GetKillGrenadeSoldierNum() >= 25, 17); }
bool AchievementManager::Explo30Barrel() { return raiseWhen(DB::GetBarrelExploedNum() >= 30, 18); }
bool AchievementManager::Destroy30Car() { return raiseWhen(DB::GetCarDestroyedNum() >= 30, 19); }
bool AchievementManager::Complete25Wave() { return raiseWhen(DB::Is25WaveComplete() == 1, 20); }

}  // namespace game
