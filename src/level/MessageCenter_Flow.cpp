// The hub's level flow, bullet-time forwarding and HUD forwarding.
#include <string>
#include <vector>

#include "combat/Bullet.h"
#include "combat/BulletMarkManager.h"
#include "combat/BulletTimeManager.h"
#include "combat/Enemy.h"
#include "combat/Explosive.h"
#include "combat/GameInput.h"
#include "combat/Item.h"
#include "combat/Player.h"
#include "core/AssetBundleManager.h"
#include "core/UIDatabaseScript.h"
#include "frontend/SelectWaveScript.h"
#include "level/ComboManager.h"
#include "level/Direct.h"
#include "level/LevelManager.h"
#include "level/MessageCenter.h"
#include "level/Radar.h"
#include "level/Sence.h"
#include "level/SpawnPoint.h"
#include "level/WaveManager.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/Time.h"
#include "platform/World.h"
#include "platform/render/Camera.h"

namespace game {

using platform::Log;
using platform::Ref;

namespace {

// Finishing this level also counts as finishing the game, and Continue leads from it to
// "CutSceneEnd". Levels 10..12 can still be marked complete.
constexpr int kLastStoryLevel = 9;
constexpr int kMissionEntries = 13;  // "missionComplete" holds levels 0..12

// Stops spawn points and triggers alike. Both lists are copied first because Stop may reach code
// that changes the hub's own lists, which would invalidate the iterators.
void stopSpawning(const std::vector<Ref<SpawnPoint>>& spawnPoints, const std::vector<Ref<Sence>>& sences) {
    const auto points = spawnPoints;
    for (const auto& sp : points)
        if (SpawnPoint* p = sp.get()) p->Stop();
    const auto triggers = sences;
    for (const auto& s : triggers)
        if (Sence* t = s.get()) t->Stop();
}

}  // namespace

// --- level flow -----------------------------------------------------------------------------------

void MessageCenter::MissionStart() {
    if (LevelManager* lm = live(levelManager, "MissionStart", "LevelManager")) lm->MissionStart();
    // Direct points are initialised after the level manager has started the mission, and from a
    // copy so that Init may change the list.
    const auto list = directs;
    for (const auto& d : list)
        if (Direct* direct = d.get()) direct->Init();
}

void MessageCenter::NextWave() {
    if (InGameUIMain* ui = live(inGameUIMain, "NextWave", "HUD")) ui->SwitchUIStatus(InGameUIMain::UI_INGAME);
    if (LevelManager* lm = live(levelManager, "NextWave", "LevelManager")) lm->NextWave();
}

void MessageCenter::WaveEnd() {
    if (InGameUIMain* ui = live(inGameUIMain, "WaveEnd", "HUD")) {
        ui->SwitchUIStatus(InGameUIMain::UI_WAVE);
        // The wave number is needed only for the HUD, so the wave manager is looked up inside the
        // HUD check. The level manager below is told of the wave's end in either case.
        if (WaveManager* wm = live(waveManager, "WaveEnd", "WaveManager")) ui->InitWaveUI(wm->GetCurWaveNum());
    }
    if (LevelManager* lm = live(levelManager, "WaveEnd", "LevelManager")) lm->WaveEnd();
}

// Records the win, then silences the level. The recording does not depend on any scene object, so
// it succeeds even if the managers are already gone.
void MessageCenter::MissionComplete() {
    GameInput::Instance().ClearZoom();
    // Level 9 runs both calls: the game is completed and then mission 9 is marked. Level 12 is
    // only marked; 13 or -1 logs the error, and the rest of the method still runs.
    if (curLevel == kLastStoryLevel) UIDatabaseScript::GameCompleted();
    if (curLevel >= 0 && curLevel < kMissionEntries)
        UIDatabaseScript::MissionComplete(curLevel);
    else
        Log::error("MessageCenter.MissionComplete: level index " + std::to_string(curLevel) +
                   " is outside 0..12; the level is not marked complete");
    // Saved after the calls above so that whatever they changed in the achievement data is
    // included.
    UIDatabaseScript::SaveAchievementData();
    // Spawning stops before the battle is cleared; otherwise a running spawn point could refill
    // the lists just emptied.
    stopSpawning(spawnPoints, sences);
    ClearBattle();
    if (BulletTimeManager* btm = live(bulletTimeManager, "MissionComplete", "BulletTimeManager"))
        btm->EndTriggerBulletTime();
    if (LevelManager* lm = live(levelManager, "MissionComplete", "LevelManager")) lm->StopBGMusic();
}

// Unlike MissionComplete, this leaves enemies and bullets in place. They are cleared when the
// player goes on to Retry, Quit or Continue.
void MessageCenter::MissionFailed() {
    GameInput::Instance().ClearZoom();
    UIDatabaseScript::SaveAchievementData();
    if (BulletTimeManager* btm = live(bulletTimeManager, "MissionFailed", "BulletTimeManager"))
        btm->EndTriggerBulletTime();
    stopSpawning(spawnPoints, sences);
    // Waves must not go on releasing behind the loss screen.
    if (waveMode)
        if (WaveManager* wm = live(waveManager, "MissionFailed", "WaveManager")) wm->Retry();
    if (LevelManager* lm = live(levelManager, "MissionFailed", "LevelManager")) lm->StopBGMusic();
}

void MessageCenter::GameComplete() {
    if (InGameUIMain* ui = live(inGameUIMain, "GameComplete", "HUD")) {
        ui->SwitchUIStatus(InGameUIMain::UI_WIN);
        ui->InitWinUI();
    }
}

void MessageCenter::GameFailed() {
    if (InGameUIMain* ui = live(inGameUIMain, "GameFailed", "HUD")) {
        ui->SwitchUIStatus(InGameUIMain::UI_LOSS);
        ui->InitLossUI();
    }
    // Set outside the HUD check and static, so it outlasts the scene. Continue sets it back to
    // false.
    SelectWaveScript::gameFailed = true;
}

void MessageCenter::GameShowTime() {
    // GetUIStatus also answers UI_NONE when there is no HUD, so that value alone does not tell the
    // two cases apart.
    if (InGameUIMain* ui = live(inGameUIMain, "GameShowTime", "HUD")) ui->SwitchUIStatus(InGameUIMain::UI_NONE);
}

void MessageCenter::Pause() {
    // Only the HUD changes here; this method does not touch the time scale, while Resume sets it
    // to 1 itself.
    if (InGameUIMain* ui = live(inGameUIMain, "Pause", "HUD")) {
        ui->SwitchUIStatus(InGameUIMain::UI_PAUSE);
        ui->InitPauseUI();
    }
}

void MessageCenter::Resume() {
    // Kept outside the HUD check so that time runs again even if the HUD is gone.
    platform::Time::setTimeScale(1.0f);
    if (InGameUIMain* ui = live(inGameUIMain, "Resume", "HUD")) ui->SwitchUIStatus(InGameUIMain::UI_INGAME);
}

void MessageCenter::QuitWarning() {
    if (InGameUIMain* ui = live(inGameUIMain, "QuitWarning", "HUD")) ui->SwitchUIStatus(InGameUIMain::UI_WARNING);
}

void MessageCenter::PlayerDeath() {
    // Input goes off before the level is failed, so no further command is taken during the loss.
    // KillEnemyInTime also comes through here when its countdown runs out.
    GameInput::Instance().Enable(false);
    if (LevelManager* lm = live(levelManager, "PlayerDeath", "LevelManager")) lm->LevelFailed();
}

// Puts the loaded scene back to its starting state in a fixed order: old fighters out, spawn
// points and triggers re-armed, level manager reset, and then combo, energy, camera and props.
void MessageCenter::Retry() {
    orginStart = true;
    if (InGameUIMain* ui = live(inGameUIMain, "Retry", "HUD")) ui->SwitchUIStatus(InGameUIMain::UI_INGAME);
    // The old fighters go first, so that none of them is counted among the enemies of the new
    // attempt.
    ClearBattle();
    // Before the level reset: an empty first hint starts the goals and the direct points inside it.
    const auto points = spawnPoints;
    for (const auto& ref : points) {
        SpawnPoint* sp = ref.get();
        if (!sp) continue;
        // Halts a release still under way before the point is marked as not completed again.
        sp->Stop();
        // Route points stay completed, or a kill-all goal could never complete.
        if (!dynamic_cast<SpawnPointPartolSub*>(sp)) sp->completed = false;
    }
    const auto triggers = sences;
    for (const auto& s : triggers)
        if (Sence* t = s.get()) t->Init();
    if (LevelManager* lm = live(levelManager, "Retry", "LevelManager")) lm->Retry();
    // ClearBattle has already dropped this. The second reset covers a bomb recorded since then
    // through UpdateRemoveBombProgress.
    removeingTimeBomb.reset();
    if (ComboManager* cm = live(comboManager, "Retry", "ComboManager")) cm->ResetCombo();
    if (BulletTimeManager* btm = live(bulletTimeManager, "Retry", "BulletTimeManager")) btm->SetCurAPRatio(0.0f);
    if (platform::Camera* cam = platform::Camera::main())
        cam->gameObject().sendMessage("InitPos");
    else
        skipped("Retry", "main camera");
    // Searches the world instead of walking `explos`, because ClearBattle has just emptied that
    // list. Items and fires are not kept by the hub, so they have to be searched for as well.
    for (Explosive* e : platform::findAll<Explosive>()) e->Reset();
    for (Item* item : platform::findAll<Item>()) item->Clear();
    for (platform::GameObject* fire : platform::GameObject::findGameObjectsWithTag("CarFire"))
        platform::World::get().destroy(fire);
    BulletMarkManager::ClearMarks();
}

void MessageCenter::Quit() {
    AssetBundleManager::Instance().UnLoadAll();
    SelectWaveScript::gameFailed = true;
    // Until the menu walkthrough is done, every way out takes the continue road.
    if (!platform::Prefs::hasKey("completeHowToPlay")) {
        // Continue restores the time scale, ends bullet time, saves and clears on its own, so
        // returning straight after it leaves nothing undone. It also sets gameFailed to false.
        Continue();
        return;
    }
    platform::Time::setTimeScale(1.0f);
    if (BulletTimeManager* btm = live(bulletTimeManager, "Quit", "BulletTimeManager")) btm->EndTriggerBulletTime();
    UIDatabaseScript::SaveAchievementData();
    ClearBattle();
    // The next scene is named last, once saving and clearing are finished.
    UIDatabaseScript::setEnterSceneName("MainMenu");
}

// Cleans up and then picks the next scene: level 9 goes to "CutSceneEnd", an unfinished
// walkthrough in scene "HowToPlay" goes to "CutSceneStart", and everything else goes to
// "MainMenu".
void MessageCenter::Continue() {
    AssetBundleManager::Instance().UnLoadAll();
    SelectWaveScript::gameFailed = false;
    UIDatabaseScript::SaveAchievementData();
    // The hub outlives the scene: nothing of this level's slow-down may reach the next one.
    platform::Time::setTimeScale(1.0f);
    if (BulletTimeManager* btm = live(bulletTimeManager, "Continue", "BulletTimeManager"))
        btm->EndTriggerBulletTime();
    ClearBattle();
    // Tested first, so level 9 gets its closing scene whatever the walkthrough key says.
    if (curLevel == kLastStoryLevel) {
        UIDatabaseScript::setEnterSceneName("CutSceneEnd");
        return;
    }
    // Both parts must fail to reach the code below: the scene is "HowToPlay" and the key is not
    // stored yet. With the key stored, leaving "HowToPlay" leads to the menu.
    if (platform::World::get().sceneName() != "HowToPlay" || platform::Prefs::hasKey("completeHowToPlay")) {
        UIDatabaseScript::setEnterSceneName("MainMenu");
        return;
    }
    // The hub survives the scene change, so this value is what carries the choice of level 1
    // across the cut scene.
    curLevel = 1;
    SelectWaveScript::enterLevel = true;
    UIDatabaseScript::setEnterSceneName("CutSceneStart");
    // This is a different key from "completeHowToPlay"; writing it does not satisfy the hasKey
    // tests here and in Quit.
    platform::Prefs::setInt("completeHowToPlay_1", 1);
}

void MessageCenter::ClearBattle() {
    // Clearing may call back into the hub (bodies, bullets): walk copies.
    const auto bodies = enemies;
    for (const auto& e : bodies)
        if (Enemy* emy = e.get()) emy->Clear();
    // Drops whatever is left, including entries that callbacks added to the list during the walk.
    enemies.clear();
    const auto flying = bullets;
    for (const auto& b : flying)
        if (Bullet* bullet = b.get()) bullet->Clear();
    bullets.clear();
    if (Radar* r = live(radar, "ClearBattle", "Radar")) r->Clear();
    // Explosives are only forgotten here, not reset; Retry resets the ones it finds in the world.
    explos.clear();
    removeingTimeBomb.reset();
}

// --- bullet time ----------------------------------------------------------------------------------

void MessageCenter::TriggerBulletTime() {
    // Only passes the request to the manager. The hub's own flag changes in StartBulletTime, not
    // here.
    if (BulletTimeManager* btm = live(bulletTimeManager, "TriggerBulletTime", "BulletTimeManager"))
        btm->TriggerBulletTime();
}

void MessageCenter::StartBulletTime() {
    // Set before the walk, so code called from it that asks IsBulletTime already gets true. The
    // walk reaches only what is registered now; an enemy or bullet added later has to ask for
    // itself.
    isBulletTiming = true;
    const auto bodies = enemies;
    for (const auto& e : bodies)
        if (Enemy* emy = e.get()) emy->StartBulletTime();
    const auto flying = bullets;
    for (const auto& b : flying)
        if (Bullet* bullet = b.get()) bullet->StartBulletTime();
    if (InGameUIMain* ui = live(inGameUIMain, "StartBulletTime", "HUD")) ui->StartHeatWave();
    if (Player* p = live(player, "StartBulletTime", "Player")) p->StartBulletTime();
}

void MessageCenter::EndBulletTime(bool ingoreUI) {
    // Cleared before the walk for the same reason as it is set first in StartBulletTime.
    isBulletTiming = false;
    const auto bodies = enemies;
    for (const auto& e : bodies)
        if (Enemy* emy = e.get()) emy->EndBulletTime();
    const auto flying = bullets;
    for (const auto& b : flying)
        if (Bullet* bullet = b.get()) bullet->EndBulletTime();
    if (!ingoreUI)
        if (InGameUIMain* ui = live(inGameUIMain, "EndBulletTime", "HUD")) ui->EndHeatWave();
    if (Player* p = live(player, "EndBulletTime", "Player")) p->EndBulletTime();
}

void MessageCenter::ShowBulletTimeNotice(bool b) {
    if (InGameUIMain* ui = live(inGameUIMain, "ShowBulletTimeNotice", "HUD")) ui->ShowBulletTimeNotice(b);
}

void MessageCenter::UpdateAP(float ratio) {
    // Display only. SetPlayerAPRatio goes the other way and changes the value held by the manager.
    if (InGameUIMain* ui = live(inGameUIMain, "UpdateAP", "HUD")) ui->SetAp(ratio);
}

void MessageCenter::SetPlayerAPRatio(float ratio) {
    if (BulletTimeManager* btm = live(bulletTimeManager, "SetPlayerAPRatio", "BulletTimeManager"))
        btm->SetCurAPRatio(ratio);
}

bool MessageCenter::IsBulletTime() {
    // Writes a log line on every call, so asking each frame fills the log.
    Log::info(isBulletTiming ? "True" : "False");
    return isBulletTiming;
}

// --- HUD and radar forwarding ---------------------------------------------------------------------

void MessageCenter::UpdateHP(float ratio) {
    // Changes just the bar on the HUD; the player's own health is set through SetPlayerHPRatio.
    if (InGameUIMain* ui = live(inGameUIMain, "UpdateHP", "HUD")) ui->SetHp(ratio);
}

void MessageCenter::UpdateBulletNum(int num) {
    if (InGameUIMain* ui = live(inGameUIMain, "UpdateBulletNum", "HUD")) ui->UpdateBulletNum(num);
}

void MessageCenter::InitGrenade(int num) {
    // Goes through the same HUD call as later changes, so the first number and the updates share
    // one display path.
    if (InGameUIMain* ui = live(inGameUIMain, "InitGrenade", "HUD")) ui->UpdateGrenade(num);
}

void MessageCenter::UpdateEquipWeaponUI(int index) {
    if (InGameUIMain* ui = live(inGameUIMain, "UpdateEquipWeaponUI", "HUD")) ui->UpdateEquipWeaponUI(index);
}

void MessageCenter::UpdateUnequipWeaponUI(int index) {
    if (InGameUIMain* ui = live(inGameUIMain, "UpdateUnequipWeaponUI", "HUD")) ui->UpdateUnequipWeaponUI(index);
}

void MessageCenter::UpdateEnemyHPProgress(float ratio, const platform::Vector3& pos) {
    if (InGameUIMain* ui = live(inGameUIMain, "UpdateEnemyHPProgress", "HUD"))
        ui->UpdateEnemyHPProgress(ratio, pos.x, pos.y, pos.z);
}

void MessageCenter::ScreenBloodBG() {
    if (InGameUIMain* ui = live(inGameUIMain, "ScreenBloodBG", "HUD")) ui->ScreenBloodBG();
}

void MessageCenter::ScreenBloodLeft() {
    if (InGameUIMain* ui = live(inGameUIMain, "ScreenBloodLeft", "HUD")) ui->ScreenBloodLeft();
}

void MessageCenter::ScreenBloodRight() {
    if (InGameUIMain* ui = live(inGameUIMain, "ScreenBloodRight", "HUD")) ui->ScreenBloodRight();
}

void MessageCenter::AtkUp() {
    if (InGameUIMain* ui = live(inGameUIMain, "AtkUp", "HUD")) ui->AtkUp();
}

void MessageCenter::ShowHint(const std::string& content) {
    if (InGameUIMain* ui = live(inGameUIMain, "ShowHint", "HUD")) ui->ShowHint(content);
}

void MessageCenter::HideHint() {
    if (InGameUIMain* ui = live(inGameUIMain, "HideHint", "HUD")) ui->HideHint();
}

void MessageCenter::UpdateMissionState(const std::string& name, int complete, int total) {
    // `complete` counts up towards `total`: a goal of 5 kills reports 0 of 5 on reset and 1 of 5
    // after the first kill.
    if (InGameUIMain* ui = live(inGameUIMain, "UpdateMissionState", "HUD"))
        ui->UpdateMissionState(name, complete, total);
}

void MessageCenter::ResetMissionState() {
    if (InGameUIMain* ui = live(inGameUIMain, "ResetMissionState", "HUD")) ui->ResetMissionState();
}

void MessageCenter::InitTimer(int sec) {
    // The HUD has one countdown for all timed goals, so starting or stopping it affects whichever
    // goal is using it.
    if (InGameUIMain* ui = live(inGameUIMain, "InitTimer", "HUD")) ui->InitTimer(sec);
}

void MessageCenter::StopTimer() {
    if (InGameUIMain* ui = live(inGameUIMain, "StopTimer", "HUD")) ui->StopTimer();
}

std::string MessageCenter::GetMissionHint() {
    LevelManager* lm = live(levelManager, "GetMissionHint", "LevelManager");
    return lm ? lm->GetMissionHint() : std::string();
}

// Achievements can be reached outside a level: without a HUD nothing shows.
void MessageCenter::NoticeAppear(int index) {
    if (InGameUIMain* ui = inGameUIMain.get()) ui->NoticeAppear(index);
}

InGameUIMain::UI_STATUS MessageCenter::GetUIStatus() {
    InGameUIMain* ui = live(inGameUIMain, "GetUIStatus", "HUD");
    return ui ? ui->GetUIStatus() : InGameUIMain::UI_NONE;
}

void MessageCenter::AddNoticePoint(platform::Transform* transform) {
    if (Radar* r = live(radar, "AddNoticePoint", "Radar")) r->AddNoticePoint(transform);
}

void MessageCenter::RemoveNoticePoint(platform::Transform* transform) {
    // Uses the same radar call as EnemyDeath, with the transform naming the point to take off.
    if (Radar* r = live(radar, "RemoveNoticePoint", "Radar")) r->RemoveEnemyPoint(transform);
}

void MessageCenter::ResetCombo() {
    if (ComboManager* cm = live(comboManager, "ResetCombo", "ComboManager")) cm->ResetCombo();
}

}  // namespace game
