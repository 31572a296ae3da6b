#include "level/InGameUI.h"

#include "platform/Fields.h"

namespace game {

void InGameUI::fields(platform::Fields& f) {
    Behaviour::fields(f);
    f("headShoot", headShoot);
    f("timeBomb", timeBomb);
    f("missionState", missionState);
    f("moneyEarned", moneyEarned);
    f("hpBagGot", hpBagGot);
    f("atkUp", atkUp);
    f("shieldGot", shieldGot);
}

void InGameUI::UpdateEquipWeaponUI(int index) {
    curEquipIndex = index;
    UpdateWeaponUI();
    UpdateWeaponUIPos();
    // The two icon slots swap places on every switch.
    posIndex = posIndex == 0 ? 1 : 0;
}

void InGameUI::UpdateUnequipWeaponUI(int index) {
    curUnEquipIndex = index;
    UpdateWeaponUI();
}

void InGameUI::ShowBulletTimeNotice(bool b) {
    showBulletTimeNotice = b;
    UpdateBulletTimeNotice();
}

void InGameUI::HeadShoot() {
    if (FlashComponent* badge = headShoot.get()) badge->Flash();
}

void InGameUI::RemoveTimeBomb() {
    if (FlashComponent* badge = timeBomb.get()) badge->Flash();
}

void InGameUI::UpdateMissionState(const std::string& name, int complete, int total) {
    if (MissionState* list = missionState.get()) list->UpdateMissionState(name, complete, total);
}

void InGameUI::ResetMissionState() {
    if (MissionState* list = missionState.get()) list->ResetMissionState();
}

void InGameUI::EarnMoney(float num) {
    if (NoticeManager* n = moneyEarned.get()) n->ShowNotice(num);
}

// The health-bag notice always reads 200, whatever the bag healed.
void InGameUI::GetHPBag() {
    if (NoticeManager* n = hpBagGot.get()) n->ShowNotice(200.0f);
}

void InGameUI::GetShield() {
    if (NoticeManager* n = shieldGot.get()) n->ShowNotice();
}

void InGameUI::AtkUp() {
    if (NoticeManager* n = atkUp.get()) n->ShowNotice();
}

}  // namespace game
