/*
 * Replaces the virtual methods of the hub's collaborators with ones that append a short text such
 * as "ui.SetHp(0.5)" to a list, so a test can compare a sequence of calls with the expected one.
 * Some doubles also call back into `MessageCenter` or their base class where the tests depend on
 * that effect: cleared bodies report to the hub, and the UI status stays real. The list is a
 * global that nothing here empties, so a test clears it after its setup and before the call it
 * examines.
 */
#pragma once
// Stand-ins for the spawn points', level runner's and hub flow's collaborators. Each records
// what reaches it into one shared trace.
#include <algorithm>
#include <string>
#include <vector>

#include "combat/Bullet.h"
#include "combat/BulletTimeManager.h"
#include "combat/Enemy.h"
#include "combat/Explosive.h"
#include "combat/Item.h"
#include "combat/Player.h"
#include "level/ComboManager.h"
#include "level/InGameUIMain.h"
#include "level/LevelManager.h"
#include "level/MessageCenter.h"
#include "level/Radar.h"
#include "level/WaveManager.h"
#include "platform/Content.h"
#include "platform/GameObject.h"
#include "platform/Methods.h"
#include "platform/World.h"
#include "support/TestWorld.h"

namespace flow_testing {

inline std::vector<std::string> trace;

inline std::string num(float v) {
    std::string s = std::to_string(v);
    s.erase(s.find_last_not_of('0') + 1);
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s;
}

inline int count(const std::string& entry) { return static_cast<int>(std::ranges::count(trace, entry)); }

// Entries that start with `prefix`, whatever their arguments.
inline int countStarting(const std::string& prefix) {
    // A plain text prefix, so "E1" also matches "E10.Clear"; end it with the dot or bracket to pin
    // the name.
    return static_cast<int>(std::ranges::count_if(trace, [&](const std::string& t) { return t.starts_with(prefix); }));
}

// Index of the first `entry` in the trace, or -1.
inline int at(const std::string& entry) {
    // -1 is smaller than any index, so in an order check by `<` an absent right-hand entry fails,
    // while an absent left-hand one needs its own check.
    const auto it = std::ranges::find(trace, entry);
    return it == trace.end() ? -1 : static_cast<int>(it - trace.begin());
}

// Empties the frame callbacks so that stepping the world runs none of the base class's code in
// them and adds nothing to the trace. Use it in a public section of a class whose bases declare
// these four as virtual, or `override` will not compile.
#define FLOW_TESTING_QUIET    \
    void Awake() override {}  \
    void Start() override {}  \
    void Update() override {} \
    void LateUpdate() override {}

// An enemy that stays out of the frame loop; copies of its template keep the class.
class FlowEnemy : public game::Enemy {
    PLATFORM_COMPONENT(FlowEnemy, game::Enemy)
public:
    FLOW_TESTING_QUIET
    bool UpdateStep() override { return false; }
    void StartBulletTime() override { trace.push_back(gameObject().name() + ".StartBulletTime"); }
    void EndBulletTime() override { trace.push_back(gameObject().name() + ".EndBulletTime"); }
    void Clear() override {
        trace.push_back(gameObject().name() + ".Clear");
        // Clearing reports back into the hub, as a body does.
        game::MessageCenter::Instance().ClearBody(this);
        // Comes after `ClearBody`, so the hub is still handed a living enemy.
        platform::World::get().destroy(&gameObject());
    }
};

// Adds the class to the component registry; call it before creating objects from an
// `enemyTemplate`, whose `type` is the text "FlowEnemy".
inline void registerFlowTypes() { platform::ComponentRegistry::add<FlowEnemy>(); }

// An enemy template of kind `kind` (its `Character.name`).
inline nlohmann::json enemyTemplate(const std::string& kind) {
    return nlohmann::json{{"name", kind}, {"components", {{{"type", "FlowEnemy"}, {"name", kind}}}}};
}

class FlowBullet : public game::Bullet {
public:
    FLOW_TESTING_QUIET
    void StartBulletTime() override { trace.push_back(gameObject().name() + ".StartBulletTime"); }
    void EndBulletTime() override { trace.push_back(gameObject().name() + ".EndBulletTime"); }
    void Clear() override {
        trace.push_back(gameObject().name() + ".Clear");
        game::MessageCenter::Instance().DestroyBullet(this);
        platform::World::get().destroy(&gameObject());
    }
};

class FlowPlayer : public game::Player {
public:
    FLOW_TESTING_QUIET
    bool UpdateStep() override { return false; }
    void StartBulletTime() override { trace.push_back("player.StartBulletTime"); }
    void EndBulletTime() override { trace.push_back("player.EndBulletTime"); }
};

class RecUI : public game::InGameUIMain {
public:
    FLOW_TESTING_QUIET
    void OnDestroy() override {}
    void SwitchUIStatus(UI_STATUS s) override {
        // The base call keeps the stored status real, so `GetUIStatus` answers with the new one;
        // the other overrides in this class replace their base method entirely.
        InGameUIMain::SwitchUIStatus(s);
        trace.push_back("ui.Switch(" + std::to_string(static_cast<int>(s)) + ")");
    }
    void SetHp(float r) override { trace.push_back("ui.SetHp(" + num(r) + ")"); }
    void SetAp(float r) override { trace.push_back("ui.SetAp(" + num(r) + ")"); }
    void UpdateBulletNum(int n) override { trace.push_back("ui.UpdateBulletNum(" + std::to_string(n) + ")"); }
    void UpdateGrenade(int n) override { trace.push_back("ui.UpdateGrenade(" + std::to_string(n) + ")"); }
    void UpdateEnemyHPProgress(float r, float x, float y, float z) override {
        trace.push_back("ui.UpdateEnemyHPProgress(" + num(r) + "," + num(x) + "," + num(y) + "," + num(z) + ")");
    }
    void NoticeAppear(int i) override { trace.push_back("ui.NoticeAppear(" + std::to_string(i) + ")"); }
    void ShowHint(const std::string& c) override { trace.push_back("ui.ShowHint(" + c + ")"); }
    void HideHint() override { trace.push_back("ui.HideHint"); }
    void UpdateMissionState(const std::string& n, int c, int t) override {
        trace.push_back("ui.Mission(" + n + "," + std::to_string(c) + "," + std::to_string(t) + ")");
    }
    void ResetMissionState() override { trace.push_back("ui.ResetMissionState"); }
    void InitTimer(int s) override { trace.push_back("ui.InitTimer(" + std::to_string(s) + ")"); }
    void StopTimer() override { trace.push_back("ui.StopTimer"); }
    void InitWaveUI(int w) override { trace.push_back("ui.InitWaveUI(" + std::to_string(w) + ")"); }
    void InitWinUI() override { trace.push_back("ui.InitWinUI"); }
    void InitLossUI() override { trace.push_back("ui.InitLossUI"); }
    void InitPauseUI() override { trace.push_back("ui.InitPauseUI"); }
    void ShowBulletTimeNotice(bool b) override { trace.push_back(std::string("ui.Notice(") + (b ? "1" : "0") + ")"); }
    void StartHeatWave() override { trace.push_back("ui.StartHeatWave"); }
    void EndHeatWave() override { trace.push_back("ui.EndHeatWave"); }
};

class RecLevelManager : public game::LevelManager {
public:
    FLOW_TESTING_QUIET
    void OnApplicationQuit() override {}
    // Fixed and unrecorded, so asking for the hint leaves an expected sequence unchanged.
    std::string GetMissionHint() override { return "hint"; }
    void LevelFailed() override { trace.push_back("lm.LevelFailed"); }
    void MissionStart() override { trace.push_back("lm.MissionStart"); }
    void NextWave() override { trace.push_back("lm.NextWave"); }
    void WaveEnd() override { trace.push_back("lm.WaveEnd"); }
    // The entry goes in before the hook runs, so what the hook causes is listed after "lm.Retry".
    // The hook is optional; calling an empty `std::function` would throw.
    void Retry() override {
        trace.push_back("lm.Retry");
        if (onRetry) onRetry();
    }
    void StopBGMusic() override { trace.push_back("lm.StopBGMusic"); }
    // Runs while the hub is still inside its own `Retry`, which lets a test play the part of the
    // level reset.
    std::function<void()> onRetry;
};

// The gauge's behaviour the hub relies on: ending bullet time reaches back into the hub.
class RecBulletTime : public game::BulletTimeManager {
public:
    FLOW_TESTING_QUIET
    void TriggerBulletTime() override { trace.push_back("btm.Trigger"); }
    void EndTriggerBulletTime() override {
        trace.push_back("btm.EndTrigger");
        // Re-enters the hub, so the entries for the bodies it tells follow "btm.EndTrigger". With
        // `true` the hub leaves out "ui.EndHeatWave".
        game::MessageCenter::Instance().EndBulletTime(true);
    }
    void SetCurAPRatio(float r) override { trace.push_back("btm.SetCurAPRatio(" + num(r) + ")"); }
};

class RecCombo : public game::ComboManager {
public:
    FLOW_TESTING_QUIET
    void ResetCombo() override { trace.push_back("combo.ResetCombo"); }
};

class RecRadar : public game::Radar {
public:
    FLOW_TESTING_QUIET
    void AddNoticePoint(platform::Transform* t) override {
        trace.push_back("radar.AddNoticePoint(" + t->gameObject().name() + ")");
    }
    void RemoveEnemyPoint(platform::Transform* t) override {
        trace.push_back("radar.RemoveEnemyPoint(" + t->gameObject().name() + ")");
    }
    void Clear() override { trace.push_back("radar.Clear"); }
};

// The fixed wave number 3 is what a test finds again in "ui.InitWaveUI(3)".
class RecWaves : public game::WaveManager {
public:
    FLOW_TESTING_QUIET
    int GetCurWaveNum() override { return 3; }
    void Retry() override { trace.push_back("waves.Retry"); }
};

class RecExplosive : public game::Explosive {
public:
    FLOW_TESTING_QUIET
    void Reset() override { trace.push_back(gameObject().name() + ".Reset"); }
};

class RecItem : public game::Item {
public:
    FLOW_TESTING_QUIET
    void Clear() override {
        trace.push_back(gameObject().name() + ".Clear");
        // Unlike `RecExplosive::Reset`, this keeps the base behaviour, since the retry test also
        // checks that the item has left the scene.
        Item::Clear();
    }
};

class InitPosCounter : public platform::Behaviour {
    PLATFORM_COMPONENT(InitPosCounter, platform::Behaviour)
public:
    // Lists the methods that can be called by text name. The two aim circle names lead to one
    // empty method, so such calls find a target and leave no entry.
    static std::vector<platform::Method> byName() {
        return {platform::method("InitPos", &InitPosCounter::InitPos),
                platform::method("ShowAimCircle", &InitPosCounter::AimCircle),
                platform::method("HideAimCircle", &InitPosCounter::AimCircle)};
    }
    void InitPos() { trace.push_back("camera.InitPos"); }
    void AimCircle() {}
};

}  // namespace flow_testing
