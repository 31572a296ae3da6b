#pragma once
// The event hub's one test double, installed while it lives. A test names the calls it takes over
// (`stub`: recorded, the real step skipped) and the calls it watches (`watch`: recorded, then run
// as the real hub runs them); every other call runs as the real hub's, unrecorded. Queries answer the values a
// test sets, else the real hub's answer. A recorded call reads "Name" or "Name(arg,...)": numbers as
// the game prints them, texts quoted, vectors as "(x,y,z)", objects by their object's name.
#include <optional>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "level/MessageCenter.h"
#include "platform/Singleton.h"

namespace testing_support {

// The calls a hub double takes over and the calls it watches.
struct HubRoles {
    std::vector<std::string> stub = {};
    std::vector<std::string> watch = {};
};

class RecordingHub : public platform::StandIn<game::MessageCenter> {
public:
    // Objects keep the type the hub declares, so they are compared without being read: they may be gone.
    using Value = std::variant<int, float, bool, std::string, platform::Vector3, game::Enemy*, game::Bullet*,
                               game::Explosive*, game::Player*, game::TimeBomb*, platform::Transform*>;
    struct Call {
        std::string name;
        std::vector<Value> args;
        std::string text;         // written when recorded
        template <typename T>
        T arg(std::size_t i) const {
            return std::get<T>(args.at(i));
        }
    };

    using Roles = HubRoles;
    explicit RecordingHub(const Roles& roles = {});
    // Also appends each recorded call (those named in `only`, when given), after `prefix`, to a log
    // the test shares with other doubles.
    RecordingHub& traceInto(std::vector<std::string>& log, std::string prefix = "", std::vector<std::string> only = {});

    // --- answers ---
    std::optional<platform::Vector3> playerPos, spinePos;
    std::optional<game::InGameUIMain::UI_STATUS> uiStatus;
    std::optional<int> curEnemies, maxEnemies;
    std::optional<std::string> missionHint;

    // --- what was recorded ---
    const std::vector<Call>& log() const { return log_; }
    std::vector<std::string> calls() const;
    std::vector<std::string> names() const;
    // Calls whose text is `textOrName`, or whose name it is when it has no argument list.
    int count(const std::string& textOrName) const;
    std::vector<std::string> callsTo(const std::string& name) const;
    const Call* last(const std::string& name) const;
    // Argument `i` of each call to `name`.
    template <typename T>
    std::vector<T> args(const std::string& name, std::size_t i = 0) const {
        std::vector<T> out;
        for (const Call& c : log_)
            if (c.name == name) out.push_back(c.template arg<T>(i));
        return out;
    }
    // The object of kind T each call to `name` was handed, of the type the hub declares (compare only).
    template <typename T>
    std::vector<T*> objects(const std::string& name) const {
        std::vector<T*> out;
        for (const Call& c : log_)
            if (c.name == name)
                for (const Value& v : c.args)
                    if (std::holds_alternative<T*>(v)) {
                        out.push_back(std::get<T*>(v));
                        break;
                    }
        return out;
    }
    void clear() { log_.clear(); }

    // --- queries ---
    int GetCurEnemyNum() override;
    int GetMaxEnemyNum() override;
    platform::Vector3 GetPlayerPos() override;
    platform::Vector3 GetPlayerSpinePos() override;
    game::InGameUIMain::UI_STATUS GetUIStatus() override;
    std::string GetMissionHint() override;

    // --- commands ---
    void Init(game::Player* obj, int maxNum) override;
    void EnemyBirth(game::Enemy* emy, bool notice) override;
    void ClearBody(game::Enemy* emy) override;
    void CreateBullet(game::Bullet* bullet) override;
    void DestroyBullet(game::Bullet* bullet) override;
    void AddExplo(game::Explosive* explo) override;
    void RemoveExplo(game::Explosive* explo) override;
    void PlayerMeleeAttack(float range, float angle, float damage) override;
    void PlayerGrenadeAttack(const platform::Vector3& pos, float range, float damage, const std::string& name) override;
    void EnemyGrenadeAttack(const platform::Vector3& pos, float range, float damage) override;
    void EnemyMeleeAttack(game::Enemy* emy) override;
    void EnemyBlew(game::Enemy* emy) override;
    void EnemyDeath(game::Enemy* emy) override;
    void HeadShoot() override;
    void EarnMoney(float num, bool showInUI, bool dataCollect) override;
    void ChangeBullet() override;
    void SwitchWeapon() override;
    void ThrowGrenade() override;
    void UpdateGrenade() override;
    void GetHPBag() override;
    void GetShield() override;
    void SetPlayerHPRatio(float ratio) override;
    void UpdateRemoveBombProgress(float ratio, game::TimeBomb* timeBomb) override;
    void InterruptRemoveTimeBomb() override;
    void StopRemoveTimeBomb() override;
    void RemoveTimeBomb() override;
    void MissionStart() override;
    void NextWave() override;
    void WaveEnd() override;
    void MissionComplete() override;
    void MissionFailed() override;
    void GameComplete() override;
    void GameFailed() override;
    void GameShowTime() override;
    void Pause() override;
    void Resume() override;
    void QuitWarning() override;
    void PlayerDeath() override;
    void Retry() override;
    void Quit() override;
    void Continue() override;
    void ClearBattle() override;
    void TriggerBulletTime() override;
    void StartBulletTime() override;
    void EndBulletTime(bool ingoreUI) override;
    void ShowBulletTimeNotice(bool b) override;
    void UpdateAP(float ratio) override;
    void SetPlayerAPRatio(float ratio) override;
    void UpdateHP(float ratio) override;
    void UpdateBulletNum(int num) override;
    void InitGrenade(int num) override;
    void UpdateEquipWeaponUI(int index) override;
    void UpdateUnequipWeaponUI(int index) override;
    void UpdateEnemyHPProgress(float ratio, const platform::Vector3& pos) override;
    void ScreenBloodBG() override;
    void ScreenBloodLeft() override;
    void ScreenBloodRight() override;
    void AtkUp() override;
    void ShowHint(const std::string& content) override;
    void HideHint() override;
    void UpdateMissionState(const std::string& name, int complete, int total) override;
    void ResetMissionState() override;
    void InitTimer(int sec) override;
    void StopTimer() override;
    void NoticeAppear(int index) override;
    void AddNoticePoint(platform::Transform* transform) override;
    void RemoveNoticePoint(platform::Transform* transform) override;
    void ResetCombo() override;

private:
    static Value value(int v) { return v; }
    static Value value(float v) { return v; }
    static Value value(bool v) { return v; }
    static Value value(const std::string& v) { return v; }
    static Value value(const platform::Vector3& v) { return v; }
    template <typename T>
    static Value value(T* v) {
        return v;
    }
    // Records the call when it is stubbed or watched; answers whether the real step runs.
    bool record(const char* name, std::vector<Value> args);
    static void name(std::set<std::string>& into, const std::vector<std::string>& names);

    std::set<std::string> stubbed_, watched_;
    std::vector<Call> log_;
    std::vector<std::string>* trace_ = nullptr;
    std::string prefix_;
    std::set<std::string> traced_;
};

}  // namespace testing_support
