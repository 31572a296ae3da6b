#pragma once
// The in-game screen's widgets: bars, counters, weapon icons, badges, timer and mission list.
// The HUD root drives them; the drawing itself is filled in with the widgets.
#include <string>

#include "level/NoticeManager.h"
#include "platform/Component.h"
#include "platform/Object.h"

namespace game {

// The badge flash of the head-shot and time-bomb badges.
class FlashComponent : public platform::Behaviour {
    PLATFORM_COMPONENT(FlashComponent, platform::Behaviour)
public:
    virtual void Flash() {}
    virtual void Init() {}
};

// The mission countdown.
class Timer : public platform::Behaviour {
    PLATFORM_COMPONENT(Timer, platform::Behaviour)
public:
    virtual void Init(int /*sec*/) {}
    virtual void Show() {}
    virtual void Hide() {}
    virtual void Stop() {}
};

// The list of mission goals with their counts.
class MissionState : public platform::Behaviour {
    PLATFORM_COMPONENT(MissionState, platform::Behaviour)
public:
    virtual void Init() {}
    virtual void UpdateMissionState(const std::string& /*name*/, int /*complete*/, int /*total*/) {}
    virtual void ResetMissionState() {}
};

class InGameUI : public platform::Behaviour {
    PLATFORM_COMPONENT(InGameUI, platform::Behaviour)
public:
    platform::Ref<FlashComponent> headShoot;
    platform::Ref<FlashComponent> timeBomb;
    platform::Ref<MissionState> missionState;
    platform::Ref<NoticeManager> moneyEarned;
    platform::Ref<NoticeManager> hpBagGot;
    platform::Ref<NoticeManager> atkUp;
    platform::Ref<NoticeManager> shieldGot;
    bool showBulletTimeNotice = false;
    bool HideEnemyHPProgressFlag = false;
    int curUnEquipIndex = -1;
    int curEquipIndex = -1;
    float bloodRightFactor = 0.0f;
    float bloodLeftFactor = 0.0f;
    float bloodBackFactor = 0.0f;
    int posIndex = 0;

    void fields(platform::Fields& f) override;

    // Reached by the message "Init" when the in-game screen is switched on.
    virtual void Init() {}
    virtual void SetHPBar(float /*value*/) {}
    virtual void SetAPBar(float /*value*/) {}
    virtual void UpdateBulletNum(int /*num*/) {}
    virtual void UpdateGrenade(int /*num*/) {}
    virtual void UpdateEquipWeaponUI(int index);
    virtual void UpdateUnequipWeaponUI(int index);
    virtual void UpdateWeaponUI() {}
    virtual void UpdateWeaponUIPos() {}
    virtual void UpdateEnemyHPProgress(float /*ratio*/, float /*x*/, float /*y*/, float /*z*/) {}
    virtual void HideEnemyHPProgress(bool hideFlag) { HideEnemyHPProgressFlag = hideFlag; }
    virtual void UpdateRemoveBombProgress(float /*ratio*/) {}
    virtual void ScreenBloodBG() { bloodBackFactor = 1.0f; }
    virtual void ScreenBloodLeft() { bloodLeftFactor = 1.0f; }
    virtual void ScreenBloodRight() { bloodRightFactor = 1.0f; }
    virtual void StartHeatWave() {}
    virtual void EndHeatWave() {}
    virtual void ShowBulletTimeNotice(bool b);
    virtual void UpdateBulletTimeNotice() {}
    virtual void HeadShoot();
    virtual void RemoveTimeBomb();
    virtual void UpdateMissionState(const std::string& name, int complete, int total);
    virtual void ResetMissionState();
    virtual void EarnMoney(float num);
    virtual void GetHPBag();
    virtual void GetShield();
    virtual void AtkUp();

    static std::vector<platform::Method> byName() {
        return {platform::method("Init", static_cast<void (InGameUI::*)()>(&InGameUI::Init))};
    }
};

}  // namespace game
