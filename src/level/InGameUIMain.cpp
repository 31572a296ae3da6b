#include "level/InGameUIMain.h"

#include "platform/Process.h"

namespace game {

platform::Ref<InGameUIMain> InGameUIMain::instance;

namespace {
platform::ResetHook resetHook("InGameUIMain", [] { InGameUIMain::instance.reset(); });
}  // namespace

void InGameUIMain::Awake() { instance = this; }

void InGameUIMain::OnDestroy() {
    if (instance == this) instance.reset();
}

void InGameUIMain::SwitchUIStatus(UI_STATUS status) { uiStatus = status; }
InGameUIMain::UI_STATUS InGameUIMain::GetUIStatus() { return uiStatus; }

void InGameUIMain::SetHp(float /*ratio*/) {}
void InGameUIMain::SetAp(float /*ratio*/) {}
void InGameUIMain::UpdateBulletNum(int /*num*/) {}
void InGameUIMain::UpdateGrenade(int /*num*/) {}
void InGameUIMain::UpdateEquipWeaponUI(int /*index*/) {}
void InGameUIMain::UpdateUnequipWeaponUI(int /*index*/) {}
void InGameUIMain::UpdateEnemyHPProgress(float /*ratio*/, float /*x*/, float /*y*/, float /*z*/) {}
void InGameUIMain::ScreenBloodBG() {}
void InGameUIMain::ScreenBloodLeft() {}
void InGameUIMain::ScreenBloodRight() {}
void InGameUIMain::AtkUp() {}
void InGameUIMain::HeadShoot() {}
void InGameUIMain::EarnMoney(float /*num*/) {}
void InGameUIMain::GetHPBag() {}
void InGameUIMain::GetShield() {}
void InGameUIMain::UpdateRemoveBombProgress(float /*ratio*/) {}
void InGameUIMain::RemoveTimeBomb() {}
void InGameUIMain::NoticeAppear(int /*index*/) {}
void InGameUIMain::ShowHint(const std::string& /*content*/) {}
void InGameUIMain::HideHint() {}
void InGameUIMain::UpdateMissionState(const std::string& /*name*/, int /*complete*/, int /*total*/) {}
void InGameUIMain::ResetMissionState() {}
void InGameUIMain::InitTimer(int /*sec*/) {}
void InGameUIMain::StopTimer() {}
void InGameUIMain::InitWaveUI(int /*waveNum*/) {}
void InGameUIMain::InitWinUI() {}
void InGameUIMain::InitLossUI() {}
void InGameUIMain::InitPauseUI() {}
void InGameUIMain::ShowBulletTimeNotice(bool /*b*/) {}
void InGameUIMain::StartHeatWave() {}
void InGameUIMain::EndHeatWave() {}

}  // namespace game
