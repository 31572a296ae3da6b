/*
 * Lets the actors, managers and HUD of a level act on each other without holding pointers to one
 * another. Actors and managers are kept as platform::Ref handles, singly or in lists, and a call
 * is passed on to whichever of them are still alive. Where a needed object is gone, most calls log
 * it through live() and skip just that step, so the remaining steps still run. The flags and the
 * level number are plain values: they survive a scene change until code sets them again.
 */
#pragma once
// The level's event hub: a process-wide object through which the actors of a level reach each
// other. It outlives every scene, so every scene reference it keeps is a liveness-checked handle.
#include <string>
#include <vector>

#include "level/InGameUIMain.h"
#include "platform/LogOnce.h"
#include "platform/Object.h"
#include "platform/Singleton.h"
#include "platform/math.h"

namespace platform {
class Transform;
}

namespace game {

// Forward declarations are enough here because the header names these types only through pointers
// and Ref. InGameUIMain has to be included in full, since GetUIStatus returns its nested
// UI_STATUS.
class Bullet;
class BulletTimeManager;
class ComboManager;
class Direct;
class Enemy;
class Explosive;
class LevelManager;
class Player;
class Radar;
class Sence;
class SpawnPoint;
class TimeBomb;
class WaveManager;

class MessageCenter {
public:
    MessageCenter();
    virtual ~MessageCenter();
    // A copy would have its own lists and flags, and actors registered with one hub would be
    // unknown to the other.
    MessageCenter(const MessageCenter&) = delete;
    MessageCenter& operator=(const MessageCenter&) = delete;

    // The one hub, created on first use and kept for the process (a `platform::Singleton`).
    static MessageCenter& Instance() { return platform::Singleton<MessageCenter>::get(); }

    // --- registries, queries and level set-up ---
    virtual void Init(Player* obj, int maxNum);
    virtual void EnemyBirth(Enemy* emy, bool notice);
    virtual void ClearBody(Enemy* emy);
    virtual void CreateBullet(Bullet* bullet);
    virtual void DestroyBullet(Bullet* bullet);
    virtual void AddExplo(Explosive* explo);
    virtual void RemoveExplo(Explosive* explo);
    virtual int GetCurEnemyNum();
    virtual int GetMaxEnemyNum();
    virtual Player* GetPlayer();
    virtual platform::Vector3 GetPlayerPos();
    virtual platform::Vector3 GetPlayerSpinePos();
    // Getter and setter share one name and differ by argument. The fields behind them are public
    // as well, and the hub's own code uses them directly.
    bool WaveMode() const { return waveMode; }
    void WaveMode(bool on) { waveMode = on; }
    int CurLevel() const { return curLevel; }
    void CurLevel(int level) { curLevel = level; }
    bool OrginStart() const { return orginStart; }
    void OrginStart(bool on) { orginStart = on; }

    // --- combat resolution ---
    virtual void PlayerMeleeAttack(float range, float angle, float damage);
    // `name` is handed on to the enemies hit; explosives receive the damage alone.
    virtual void PlayerGrenadeAttack(const platform::Vector3& pos, float range, float damage, const std::string& name);
    virtual void EnemyGrenadeAttack(const platform::Vector3& pos, float range, float damage);
    // `emy` has to be a CloseSoldier, which supplies the angle, range and force; any other enemy
    // is logged and ignored.
    virtual void EnemyMeleeAttack(Enemy* emy);
    virtual void EnemyBlew(Enemy* emy);
    virtual void EnemyDeath(Enemy* emy);
    virtual void HeadShoot();
    // The two flags only add a HUD notice and a statistics entry. The purse is credited whatever
    // they say.
    virtual void EarnMoney(float num, bool showInUI, bool dataCollect);
    virtual void ChangeBullet();
    virtual void SwitchWeapon();
    virtual void ThrowGrenade();
    virtual void UpdateGrenade();
    virtual void GetHPBag();
    virtual void GetShield();
    virtual void SetPlayerHPRatio(float ratio);
    // Also records `timeBomb`, which is how the interrupt and stop calls below find their target.
    virtual void UpdateRemoveBombProgress(float ratio, TimeBomb* timeBomb);
    virtual void InterruptRemoveTimeBomb();
    virtual void StopRemoveTimeBomb();
    virtual void RemoveTimeBomb();

    // --- level flow ---
    virtual void MissionStart();
    virtual void NextWave();
    virtual void WaveEnd();
    virtual void MissionComplete();
    virtual void MissionFailed();
    virtual void GameComplete();
    virtual void GameFailed();
    virtual void GameShowTime();
    virtual void Pause();
    virtual void Resume();
    virtual void QuitWarning();
    virtual void PlayerDeath();
    // Restarts the level inside the loaded scene: it names no scene to enter, unlike Quit and
    // Continue.
    virtual void Retry();
    virtual void Quit();
    virtual void Continue();
    // Empties the enemy, bullet and explosive lists. The player, spawn points, triggers and
    // managers stay registered.
    virtual void ClearBattle();

    // --- bullet time ---
    virtual void TriggerBulletTime();
    virtual void StartBulletTime();
    // With `ingoreUI` true the HUD's heat wave is left as it is; enemies, bullets and the player
    // are still told.
    virtual void EndBulletTime(bool ingoreUI);
    virtual void ShowBulletTimeNotice(bool b);
    virtual void UpdateAP(float ratio);
    virtual void SetPlayerAPRatio(float ratio);
    virtual bool IsBulletTime();

    // --- HUD and radar forwarding ---
    virtual void UpdateHP(float ratio);
    virtual void UpdateBulletNum(int num);
    virtual void InitGrenade(int num);
    virtual void UpdateEquipWeaponUI(int index);
    virtual void UpdateUnequipWeaponUI(int index);
    virtual void UpdateEnemyHPProgress(float ratio, const platform::Vector3& pos);
    virtual void ScreenBloodBG();
    virtual void ScreenBloodLeft();
    virtual void ScreenBloodRight();
    virtual void AtkUp();
    virtual void ShowHint(const std::string& content);
    virtual void HideHint();
    virtual void UpdateMissionState(const std::string& name, int complete, int total);
    virtual void ResetMissionState();
    virtual void InitTimer(int sec);
    virtual void StopTimer();
    // Returns an empty string when there is no level manager.
    virtual std::string GetMissionHint();
    virtual void NoticeAppear(int index);
    virtual InGameUIMain::UI_STATUS GetUIStatus();
    virtual void AddNoticePoint(platform::Transform* transform);
    virtual void RemoveNoticePoint(platform::Transform* transform);
    virtual void ResetCombo();

    // --- state ---
    bool waveMode = false;
    // Entries may refer to destroyed objects, so code that walks this list or the others tests
    // each Ref before use.
    std::vector<platform::Ref<Bullet>> bullets;
    platform::Ref<WaveManager> waveManager;
    std::vector<platform::Ref<SpawnPoint>> spawnPoints;
    std::vector<platform::Ref<Sence>> sences;
    // The bomb last reported through UpdateRemoveBombProgress; ClearBattle and Retry reset it.
    platform::Ref<TimeBomb> removeingTimeBomb;
    platform::Ref<Radar> radar;
    platform::Ref<Player> player;
    bool orginStart = false;
    platform::Ref<LevelManager> levelManager;
    // Written by StartBulletTime and EndBulletTime, read through IsBulletTime.
    bool isBulletTiming = false;
    std::vector<platform::Ref<Explosive>> explos;
    // While true, each kill lowers HowToPlayInSceneScript::enemyNum and used grenades are not
    // recorded in UIDatabaseScript.
    static bool enterHowToPlay;
    int enemyMaxNumInScene = 0;
    std::vector<platform::Ref<Enemy>> enemies;
    std::vector<platform::Ref<Direct>> directs;
    // Must lie in 0..12 for MissionComplete to mark the level. Level 9 also ends the story.
    int curLevel = 0;
    platform::Ref<ComboManager> comboManager;
    platform::Ref<BulletTimeManager> bulletTimeManager;
    platform::Ref<InGameUIMain> inGameUIMain;

protected:
    // Logs once per hub and text that `step` skipped a call because `what` is missing or destroyed.
    void skipped(const char* step, const char* what);
    // The referenced object, or null after the skip log above.
    template <typename T>
    T* live(const platform::Ref<T>& ref, const char* step, const char* what) {
        // The pointer is meant for use at once. Keeping it across calls that may destroy the
        // object would lose the liveness check.
        T* t = ref.get();
        if (!t) skipped(step, what);
        return t;
    }

    platform::OnceLog onceLog;
};

}  // namespace game
