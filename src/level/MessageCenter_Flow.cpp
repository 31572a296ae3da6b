// The hub's level flow, bullet-time forwarding and HUD forwarding.
#include "level/MessageCenter.h"

namespace game {

void MessageCenter::MissionStart() {}
void MessageCenter::NextWave() {}
void MessageCenter::WaveEnd() {}
void MessageCenter::MissionComplete() {}
void MessageCenter::MissionFailed() {}
void MessageCenter::GameComplete() {}
void MessageCenter::GameFailed() {}
void MessageCenter::GameShowTime() {}
void MessageCenter::Pause() {}
void MessageCenter::Resume() {}
void MessageCenter::QuitWarning() {}
void MessageCenter::PlayerDeath() {}
void MessageCenter::Retry() {}
void MessageCenter::Quit() {}
void MessageCenter::Continue() {}
void MessageCenter::ClearBattle() {}

void MessageCenter::TriggerBulletTime() {}
void MessageCenter::StartBulletTime() {}
void MessageCenter::EndBulletTime(bool /*ingoreUI*/) {}
void MessageCenter::ShowBulletTimeNotice(bool /*b*/) {}
void MessageCenter::UpdateAP(float /*ratio*/) {}
void MessageCenter::SetPlayerAPRatio(float /*ratio*/) {}
bool MessageCenter::IsBulletTime() { return isBulletTiming; }

void MessageCenter::UpdateHP(float /*ratio*/) {}
void MessageCenter::UpdateBulletNum(int /*num*/) {}
void MessageCenter::InitGrenade(int /*num*/) {}
void MessageCenter::UpdateEquipWeaponUI(int /*index*/) {}
void MessageCenter::UpdateUnequipWeaponUI(int /*index*/) {}
void MessageCenter::UpdateEnemyHPProgress(float /*ratio*/, const platform::Vector3& /*pos*/) {}
void MessageCenter::ScreenBloodBG() {}
void MessageCenter::ScreenBloodLeft() {}
void MessageCenter::ScreenBloodRight() {}
void MessageCenter::AtkUp() {}
void MessageCenter::ShowHint(const std::string& /*content*/) {}
void MessageCenter::HideHint() {}
void MessageCenter::UpdateMissionState(const std::string& /*name*/, int /*complete*/, int /*total*/) {}
void MessageCenter::ResetMissionState() {}
void MessageCenter::InitTimer(int /*sec*/) {}
void MessageCenter::StopTimer() {}
std::string MessageCenter::GetMissionHint() { return ""; }
// Achievements can be reached outside a level: without a HUD nothing shows.
void MessageCenter::NoticeAppear(int /*index*/) {}
InGameUIMain::UI_STATUS MessageCenter::GetUIStatus() { return InGameUIMain::UI_INGAME; }
void MessageCenter::AddNoticePoint(platform::Transform* /*transform*/) {}
void MessageCenter::RemoveNoticePoint(platform::Transform* /*transform*/) {}
void MessageCenter::ResetCombo() {}

}  // namespace game
