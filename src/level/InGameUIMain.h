#pragma once
// The HUD root on the object "InGameUI": the screen state machine, the mission hint, and the HUD
// calls the hub relays to the widgets and screens below it.
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/Published.h"

namespace platform {
class Camera;
}

namespace game {

class AchievementUI;
class InGameUI;
class LossUI;
class PauseUI;
class Prompt;
class SoundSource;
class Timer;
class WaveUI;
class WinUI;

class InGameUIMain : public platform::Behaviour {
    PLATFORM_COMPONENT(InGameUIMain, platform::Behaviour)
public:
    enum UI_STATUS : int {
        UI_READY = 0,
        UI_INGAME = 1,
        UI_LOSS = 2,
        UI_PAUSE = 3,
        UI_WAVE = 4,
        UI_WIN = 5,
        UI_WARNING = 6,
        UI_NONE = 7,
    };

    // --- scene data: the six screens and the HUD parts ---
    platform::Ref<platform::GameObject> InGameUI;
    platform::Ref<platform::GameObject> LossUI;
    platform::Ref<platform::GameObject> PauseUI;
    platform::Ref<platform::GameObject> WaveUI;
    platform::Ref<platform::GameObject> WinUI;
    platform::Ref<platform::GameObject> QuitWaringUI;
    platform::Ref<game::Timer> timer;
    platform::Ref<game::Prompt> prompt;
    platform::Ref<game::SoundSource> promptAppearAudio;
    platform::Ref<game::SoundSource> promptDisappearAudio;
    platform::Ref<game::AchievementUI> achievementUI;

    // The first camera among the HUD's children; nothing reads it.
    platform::Ref<platform::Camera> Uicam;

    // The HUD of the loaded level.
    static inline platform::Published<InGameUIMain> instance;

    void fields(platform::Fields& f) override;

    virtual void SwitchUIStatus(UI_STATUS status);
    virtual UI_STATUS GetUIStatus();

    virtual void SetHp(float ratio);
    virtual void SetAp(float ratio);
    virtual void UpdateBulletNum(int num);
    virtual void UpdateGrenade(int num);
    virtual void UpdateEquipWeaponUI(int index);
    virtual void UpdateUnequipWeaponUI(int index);
    virtual void UpdateEnemyHPProgress(float ratio, float x, float y, float z);
    virtual void ScreenBloodBG();
    virtual void ScreenBloodLeft();
    virtual void ScreenBloodRight();
    virtual void AtkUp();
    virtual void HeadShoot();
    virtual void EarnMoney(float num);
    virtual void GetHPBag();
    virtual void GetShield();
    virtual void UpdateRemoveBombProgress(float ratio);
    virtual void RemoveTimeBomb();
    virtual void NoticeAppear(int index);
    virtual void ShowHint(const std::string& content);
    virtual void HideHint();
    virtual void UpdateMissionState(const std::string& name, int complete, int total);
    virtual void ResetMissionState();
    virtual void InitTimer(int sec);
    virtual void StopTimer();
    virtual void InitWaveUI(int waveNum);
    virtual void InitWinUI();
    virtual void InitLossUI();
    virtual void InitPauseUI();
    virtual void ShowBulletTimeNotice(bool b);
    virtual void StartHeatWave();
    virtual void EndHeatWave();

    // Shows or hides the on-screen control buttons, when the HUD has them.
    virtual void ShowInGameButtons(bool show);
    // Hides the six screens and the on-screen buttons.
    virtual void disableAllUI();
    // The more-games button: the developer's store page.
    virtual void LoadVostra();

    // A hint is open.
    bool HintActive() const { return activeHint; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    static std::vector<platform::Method> byName();

private:
    // Sends a by-name message to the main camera (not the HUD's own camera).
    void toMainCamera(const char* message);
    // The in-game widgets, or none (logged once).
    game::InGameUI* widgets(const char* step);
    // Logs once that `step` skipped a call because `what` is missing.
    void missing(const char* step, const char* what);

    float hintWaitTime = 0.0f;
    platform::Ref<game::LossUI> ptrLossUI;
    platform::Ref<game::PauseUI> ptrPauseUI;
    platform::Ref<game::WaveUI> ptrWaveUI;
    platform::Ref<game::WinUI> ptrWinUI;
    float hintTimer = 0.0f;
    double showHintTime = 0.0;
    bool activeTimer = false;
    UI_STATUS uiStatus = UI_INGAME;
    bool activeHint = false;
    platform::Ref<game::InGameUI> inGameScript;
    // The on-screen control buttons at "Camera/Anchor/Buttons"; may be missing.
    platform::Ref<platform::GameObject> GameButtons;
};

// A button that moves a panel out of sight and hands control back to the player.
class MoveTo : public platform::Behaviour {
    PLATFORM_COMPONENT(MoveTo, platform::Behaviour)
public:
    platform::Ref<platform::GameObject> basobj;

    void fields(platform::Fields& f) override;
    void Awake() override;
    void OnClick();

    static std::vector<platform::Method> byName() { return {platform::method("OnClick", &MoveTo::OnClick)}; }
};

}  // namespace game
