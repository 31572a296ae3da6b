#pragma once
// The HUD root on the object "InGameUI": the screen state and the HUD calls the hub relays.
#include <string>

#include "platform/Component.h"

namespace game {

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

    // The HUD of the loaded level.
    static platform::Ref<InGameUIMain> instance;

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

    void Awake() override;
    void OnDestroy() override;

private:
    UI_STATUS uiStatus = UI_INGAME;
};

}  // namespace game
