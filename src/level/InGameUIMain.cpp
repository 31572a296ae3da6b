/*
 * Drives the level's HUD as a state machine: SwitchUIStatus hides the six screens, then sets up
 * the one for the requested status with its input, crosshair, timer and banner settings. Awake
 * turns scene references into typed component references, and the relay methods later pass
 * gameplay values to those components, or log and skip when one is absent. Hints run beside the
 * state machine: ShowHint opens one, Update closes it by the clock, and HideHint restores the time
 * scale and starts the level's first mission. Relays depend on Awake having run, since it fills
 * the references they test.
 */
#include "level/InGameUIMain.h"

#include <string>

#include "combat/GameInput.h"
#include "core/Source.h"
#include "frontend/AchievementUI.h"
#include "level/InGameUI.h"
#include "level/InLevelScreens.h"
#include "level/LossUI.h"
#include "level/MessageCenter.h"
#include "level/WinUI.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/LogOnce.h"
#include "platform/Text.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/animation/Animation.h"
#include "platform/render/Camera.h"
#include "services/AdmobScript.h"
#include "services/QmGlobals.h"

namespace game {

namespace {

GameInput& input() { return GameInput::Instance(); }

// Missing HUD scene data is reported as a warning while level fixtures still carry a bare HUD.
constexpr platform::LogLevel kSceneDataLevel = platform::LogLevel::Warning;

// An unset reference is skipped, so a HUD that lacks one screen can still switch between the
// others.
void setActiveRecursively(const platform::Ref<platform::GameObject>& o, bool on) {
    if (platform::GameObject* g = o.get()) g->setActiveRecursively(on);
}

}  // namespace

// Awake uses these same key strings in its reports, so a warning about missing scene data names
// the key to look for here.
void InGameUIMain::fields(platform::Fields& f) {
    Behaviour::fields(f);
    f("InGameUI", InGameUI);
    f("LossUI", LossUI);
    f("PauseUI", PauseUI);
    f("WaveUI", WaveUI);
    f("WinUI", WinUI);
    f("QuitWaringUI", QuitWaringUI);
    f("timer", timer);
    f("prompt", prompt);
    f("promptAppearAudio", promptAppearAudio);
    f("promptDisappearAudio", promptDisappearAudio);
    f("achievementUI", achievementUI);
}

std::vector<platform::Method> InGameUIMain::byName() {
    return {platform::method("LoadVostra", &InGameUIMain::LoadVostra)};
}

// For example, InitTimer without a timer logs: InGameUIMain.InitTimer: skipped, "timer" is not
// set.
void InGameUIMain::missing(const char* step, const char* what) {
    platform::logOnce(*this, platform::LogLevel::Warning,
                      std::string("InGameUIMain.") + step + ": skipped, \"" + what + "\" is not set");
}

// Tests the component reference cached by Awake, not the InGameUI object. The result is therefore
// null both when the object is unset and when it lacks the component, and the log says "InGameUI"
// in either case. Callers must check the result.
game::InGameUI* InGameUIMain::widgets(const char* step) {
    game::InGameUI* w = inGameScript.get();
    if (!w) missing(step, "InGameUI");
    return w;
}

// The camera is looked up on each call, so the message goes to whichever camera is main at that
// moment.
void InGameUIMain::toMainCamera(const char* message) {
    if (platform::Camera* cam = platform::Camera::main())
        cam->gameObject().sendMessage(message);
    else
        platform::logOnce(*this, platform::LogLevel::Warning,
                          std::string("InGameUIMain: no main camera for \"") + message + "\"");
}

// The order matters: references are resolved first, SwitchUIStatus then uses them to set up the
// opening state, and publish comes last, so code that reaches the HUD through instance finds it
// initialised.
void InGameUIMain::Awake() {
    // A level left without the win screen's button must not keep the crosshair hidden.
    game::WinUI::isWinUI = false;

    // The buttons are optional, so their absence is not reported; GameButtons stays empty and
    // ShowInGameButtons then does nothing.
    if (platform::Transform* buttons = transform().find("Camera/Anchor/Buttons"))
        GameButtons = &buttons->gameObject();

    // Required scene data: each missing part is named once here, and every step skips it.
    const std::string where = "InGameUIMain on \"" + gameObject().name() + "\": ";
    auto report = [](const std::string& text) { platform::Log::write(kSceneDataLevel, text); };
    auto require = [&](bool present, const char* field) {
        if (!present) report(where + "missing scene data \"" + field + "\"");
    };
    // T is deduced from the last argument, so the type of the reference passed in selects the
    // component to look for. An unset object and an object without that component give different
    // reports, and both leave the relays with an empty reference to skip.
    auto screen = [&]<typename T>(const platform::Ref<platform::GameObject>& object, const char* field,
                                  platform::Ref<T>& component) {
        platform::GameObject* o = object.get();
        require(o != nullptr, field);
        if (!o) return;
        component = o->getComponent<T>();
        if (!component) report(where + "\"" + field + "\" has no " + T::kClassName + " component");
    };
    screen(InGameUI, "InGameUI", inGameScript);
    screen(LossUI, "LossUI", ptrLossUI);
    screen(PauseUI, "PauseUI", ptrPauseUI);
    screen(WaveUI, "WaveUI", ptrWaveUI);
    screen(WinUI, "WinUI", ptrWinUI);
    // Looked up just for the report. No method here calls into the quit warning's component, so
    // the reference stays local.
    platform::Ref<QuitWarningUI> quitWarning;
    screen(QuitWaringUI, "QuitWaringUI", quitWarning);
    require(static_cast<bool>(timer), "timer");
    require(static_cast<bool>(prompt), "prompt");
    // ShowHint and HideHint test for the Animation again before playing a clip, so a prompt
    // without one is still activated and given its text.
    if (game::Prompt* p = prompt.get(); p && !p->getComponent<platform::Animation>())
        report(where + "\"prompt\" has no Animation component");
    require(static_cast<bool>(promptAppearAudio), "promptAppearAudio");
    require(static_cast<bool>(promptDisappearAudio), "promptDisappearAudio");
    require(static_cast<bool>(achievementUI), "achievementUI");

    if (game::Prompt* p = prompt.get()) p->gameObject().setActiveRecursively(false);
    // The level's first mission list has not started yet.
    MessageCenter::Instance().OrginStart(true);
    if (game::Timer* t = timer.get()) t->Hide();
    if (AchievementUI* a = achievementUI.get()) a->Init();
    // Has to follow the lookups above: the in-game case sends "Init" only if inGameScript has been
    // found.
    SwitchUIStatus(UI_INGAME);

    Uicam = gameObject().getComponentInChildren<platform::Camera>(true);
    instance.publish(*this);
}

// The buttons follow the screen's current active flag rather than a fixed true, so a status switch
// made between Awake and Start is not overridden.
void InGameUIMain::Start() {
    toMainCamera("InitPos");
    if (platform::GameObject* screen = InGameUI.get()) ShowInGameButtons(screen->activeSelf());
}

void InGameUIMain::Update() {
    // Real time: the hint closes on time while the game is paused too.
    if (activeHint && platform::Time::realtimeAsDouble() > showHintTime + hintWaitTime) HideHint();
}

// Counterpart of the publish that ends Awake, so instance does not go on referring to a destroyed
// HUD.
void InGameUIMain::OnDestroy() { instance.withdraw(*this); }

void InGameUIMain::ShowInGameButtons(bool show) {
    if (platform::GameObject* b = GameButtons.get()) b->setActive(show);
}

// The timer and the hint prompt are not handled here. Each case of SwitchUIStatus decides about
// the timer, and an open hint stays marked open across a change of screen.
void InGameUIMain::disableAllUI() {
    setActiveRecursively(InGameUI, false);
    setActiveRecursively(LossUI, false);
    setActiveRecursively(PauseUI, false);
    setActiveRecursively(WaveUI, false);
    setActiveRecursively(WinUI, false);
    setActiveRecursively(QuitWaringUI, false);
    ShowInGameButtons(false);
}

// Each switch starts from one baseline: screens hidden, game input off, mouse on, crosshair
// hidden. The cases then change just what differs, and UI_NONE and UI_READY keep the baseline as
// it is. There is no early return for an unchanged status, so passing the current one repeats the
// whole sequence.
void InGameUIMain::SwitchUIStatus(UI_STATUS status) {
    disableAllUI();
    // Stored before the messages below go out, so a receiver that asks GetUIStatus gets the new
    // status.
    uiStatus = status;
    input().Enable(false);
    input().EnableMouse(true);
    toMainCamera("HideAimCircle");

    game::Timer* t = timer.get();
    switch (status) {
        case UI_INGAME:
            // Loss, pause and win turn the banner on and this case turns it off. The remaining
            // cases leave it alone, so going from pause to the quit warning keeps it showing.
            AdmobScript::AdsBannerShow(false);
            input().Enable(true);
            input().EnableMouse(false);
            toMainCamera("ShowAimCircle");
            if (platform::GameObject* screen = InGameUI.get()) {
                // The screen is activated before "Init" is sent. The message goes out on each
                // entry to this state, so coming back from pause runs the widgets' Init again, not
                // just the first start.
                screen->setActiveRecursively(true);
                // Without its widget component there is no receiver; that was reported at creation.
                if (inGameScript) screen->sendMessage("Init");
            }
            if (t) t->Show();
            ShowInGameButtons(true);
            break;
        case UI_LOSS:
            AdmobScript::AdsBannerShow(true);
            setActiveRecursively(LossUI, true);
            if (t) t->Hide();
            break;
        case UI_PAUSE:
            setActiveRecursively(PauseUI, true);
            if (t) t->Hide();
            AdmobScript::AdsBannerShow(true);
            AdmobScript::s_ShowInterstitial(0.1f, nullptr, false);
            break;
        // The baseline stays in force here, so game input is off while the wave screen is up.
        case UI_WAVE:
            // The mission timer keeps running and stays as it was.
            setActiveRecursively(WaveUI, true);
            break;
        case UI_WIN:
            AdmobScript::AdsBannerShow(true);
            setActiveRecursively(WinUI, true);
            if (t) t->Hide();
            break;
        // The warning replaces the pause screen instead of covering it, because disableAllUI has
        // already hidden that screen.
        case UI_WARNING:
            setActiveRecursively(QuitWaringUI, true);
            if (t) t->Hide();
            break;
        case UI_NONE:
        case UI_READY:
            break;
    }
}

InGameUIMain::UI_STATUS InGameUIMain::GetUIStatus() { return uiStatus; }

// Opens a hint, or replaces the text and restarts the clock if one is already open. A text of 45
// characters gets 45 / 20 = 2, so Update closes it in the first frame more than 2 seconds after
// opening. Below 20 characters the wait is 0 and the hint closes as soon as Update sees a later
// time.
void InGameUIMain::ShowHint(const std::string& content) {
    // Must be set before the empty-text branch, because HideHint returns at once when no hint is
    // marked open.
    activeHint = true;
    showHintTime = platform::Time::realtimeAsDouble();
    // Whole seconds per 20 characters (code points, so a CJK hint is timed like a Latin one).
    hintWaitTime = static_cast<float>(platform::utf8Length(content) / 20);

    // The mouse goes off as well, unlike in SwitchUIStatus. For a prompt that was shown,
    // Prompt::DisAppearAnimEnd gives input back.
    input().Enable(false);
    input().EnableMouse(false);
    toMainCamera("HideAimCircle");

    // Empty text still passes through HideHint, so a waiting first mission gets started. Control
    // is returned directly because this branch never activates the prompt.
    if (content.empty()) {
        HideHint();
        input().Enable(true);
        input().EnableMouse(false);
        toMainCamera("ShowAimCircle");
    } else if (game::Prompt* p = prompt.get()) {
        // Recursive activation has to come before Init. Init hides the prompt's parts again, and
        // they stay hidden until AppearAnimEnd; in the reverse order, parts below the prompt would
        // show at once.
        p->gameObject().setActiveRecursively(true);
        if (platform::Animation* anim = p->getComponent<platform::Animation>()) anim->Play("PromptAppear");
        p->Init(content, MessageCenter::Instance().OrginStart());
        if (SoundSource* s = promptAppearAudio.get()) s->Play();
    } else {
        // The hint still counts as open without a prompt, so Update closes it on time and HideHint
        // can start the first mission.
        missing("ShowHint", "prompt");
    }

    if (game::InGameUI* w = widgets("ShowHint")) w->HideEnemyHPProgress(true);
}

// Starts the closing clip but does not deactivate the prompt or enable input;
// Prompt::DisAppearAnimEnd does that.
void InGameUIMain::HideHint() {
    // A hint closed by a call from outside must not be closed again by Update, which would repeat
    // the sound and the clip.
    if (!activeHint) return;
    // Cleared before MissionStart runs, so a hint opened from within that call stays marked open.
    activeHint = false;
    // The pause screen and the quit warning keep the game stopped behind a closing hint.
    if (uiStatus != UI_PAUSE && uiStatus != UI_WARNING) platform::Time::setTimeScale(1.0f);
    if (game::Prompt* p = prompt.get()) {
        if (platform::Animation* anim = p->getComponent<platform::Animation>()) anim->Play("PromptDisAppear");
    }
    if (SoundSource* s = promptDisappearAudio.get()) s->Play();
    MessageCenter& hub = MessageCenter::Instance();
    // Awake raised this flag, so the first hint to close starts the mission and later ones do not.
    // It is lowered after MissionStart returns, so code run inside that call still reads true.
    if (hub.OrginStart()) {
        hub.MissionStart();
        hub.OrginStart(false);
    }
    if (game::InGameUI* w = widgets("HideHint")) w->HideEnemyHPProgress(false);
}

// From here to EndHeatWave the relays pass their arguments on unchanged, with no range checks. The
// string given to widgets is just the label for the log.
void InGameUIMain::SetHp(float ratio) {
    if (game::InGameUI* w = widgets("SetHp")) w->SetHPBar(ratio);
}
void InGameUIMain::SetAp(float ratio) {
    if (game::InGameUI* w = widgets("SetAp")) w->SetAPBar(ratio);
}
void InGameUIMain::UpdateBulletNum(int num) {
    if (game::InGameUI* w = widgets("UpdateBulletNum")) w->UpdateBulletNum(num);
}
void InGameUIMain::UpdateGrenade(int num) {
    if (game::InGameUI* w = widgets("UpdateGrenade")) w->UpdateGrenade(num);
}
void InGameUIMain::UpdateEquipWeaponUI(int index) {
    if (game::InGameUI* w = widgets("UpdateEquipWeaponUI")) w->UpdateEquipWeaponUI(index);
}
void InGameUIMain::UpdateUnequipWeaponUI(int index) {
    if (game::InGameUI* w = widgets("UpdateUnequipWeaponUI")) w->UpdateUnequipWeaponUI(index);
}
void InGameUIMain::UpdateEnemyHPProgress(float ratio, float x, float y, float z) {
    if (game::InGameUI* w = widgets("UpdateEnemyHPProgress")) w->UpdateEnemyHPProgress(ratio, x, y, z);
}
void InGameUIMain::ScreenBloodBG() {
    if (game::InGameUI* w = widgets("ScreenBloodBG")) w->ScreenBloodBG();
}
void InGameUIMain::ScreenBloodLeft() {
    if (game::InGameUI* w = widgets("ScreenBloodLeft")) w->ScreenBloodLeft();
}
void InGameUIMain::ScreenBloodRight() {
    if (game::InGameUI* w = widgets("ScreenBloodRight")) w->ScreenBloodRight();
}
void InGameUIMain::AtkUp() {
    if (game::InGameUI* w = widgets("AtkUp")) w->AtkUp();
}
void InGameUIMain::HeadShoot() {
    if (game::InGameUI* w = widgets("HeadShoot")) w->HeadShoot();
}
void InGameUIMain::EarnMoney(float num) {
    if (game::InGameUI* w = widgets("EarnMoney")) w->EarnMoney(num);
}
void InGameUIMain::GetHPBag() {
    if (game::InGameUI* w = widgets("GetHPBag")) w->GetHPBag();
}
void InGameUIMain::GetShield() {
    if (game::InGameUI* w = widgets("GetShield")) w->GetShield();
}
void InGameUIMain::UpdateRemoveBombProgress(float ratio) {
    if (game::InGameUI* w = widgets("UpdateRemoveBombProgress")) w->UpdateRemoveBombProgress(ratio);
}
void InGameUIMain::RemoveTimeBomb() {
    if (game::InGameUI* w = widgets("RemoveTimeBomb")) w->RemoveTimeBomb();
}
// Updates reach the widgets even while another screen is showing, since widgets tests the
// reference and not whether the screen is active.
void InGameUIMain::UpdateMissionState(const std::string& name, int complete, int total) {
    if (game::InGameUI* w = widgets("UpdateMissionState")) w->UpdateMissionState(name, complete, total);
}
void InGameUIMain::ResetMissionState() {
    if (game::InGameUI* w = widgets("ResetMissionState")) w->ResetMissionState();
}
void InGameUIMain::ShowBulletTimeNotice(bool b) {
    if (game::InGameUI* w = widgets("ShowBulletTimeNotice")) w->ShowBulletTimeNotice(b);
}
void InGameUIMain::StartHeatWave() {
    if (game::InGameUI* w = widgets("StartHeatWave")) w->StartHeatWave();
}
void InGameUIMain::EndHeatWave() {
    if (game::InGameUI* w = widgets("EndHeatWave")) w->EndHeatWave();
}

// Goes to the achievement display, so it works without the in-game widgets.
void InGameUIMain::NoticeAppear(int index) {
    if (AchievementUI* a = achievementUI.get()) a->NoticeAppear(index);
    else missing("NoticeAppear", "achievementUI");
}

// The timer is stopped before it gets its new value, so a repeated call starts over from a stopped
// timer. Whether it is visible is left to SwitchUIStatus.
void InGameUIMain::InitTimer(int sec) {
    game::Timer* t = timer.get();
    if (!t) return missing("InitTimer", "timer");
    t->Stop();
    t->Init(sec);
}

void InGameUIMain::StopTimer() {
    if (game::Timer* t = timer.get()) t->Stop();
    else missing("StopTimer", "timer");
}

// The four screen Init relays fill a screen without showing it. For waves the order counts:
// WaveUI::Init starts its sequence only on an active object, so the switch to UI_WAVE has to come
// first.
void InGameUIMain::InitWaveUI(int waveNum) {
    if (game::WaveUI* s = ptrWaveUI.get()) s->Init(waveNum);
    else missing("InitWaveUI", "WaveUI");
}
void InGameUIMain::InitWinUI() {
    if (game::WinUI* s = ptrWinUI.get()) s->Init();
    else missing("InitWinUI", "WinUI");
}
void InGameUIMain::InitLossUI() {
    if (game::LossUI* s = ptrLossUI.get()) s->Init();
    else missing("InitLossUI", "LossUI");
}
// PauseUI::Init sets the time scale to 0, so this call is what stops the game; switching to
// UI_PAUSE does not touch the time scale.
void InGameUIMain::InitPauseUI() {
    if (game::PauseUI* s = ptrPauseUI.get()) s->Init();
    else missing("InitPauseUI", "PauseUI");
}

void InGameUIMain::LoadVostra() { QmGlobals::MoreGame(); }

void MoveTo::fields(platform::Fields& f) {
    Behaviour::fields(f);
    f("basobj", basobj);
}

// Puts the panel at the origin on load. OnClick moves it to x = 1000, and nothing in this class
// brings it back.
void MoveTo::Awake() {
    if (platform::GameObject* o = basobj.get()) o->transform().setPosition(platform::Vector3(0.0f));
}

// Applies the same input, mouse and crosshair settings as the UI_INGAME case but does not go
// through SwitchUIStatus, so the status and the screens stay as they are. Control returns even if
// basobj is unset.
void MoveTo::OnClick() {
    // Far out of sight rather than hidden, so the panel keeps its state.
    if (platform::GameObject* o = basobj.get()) o->transform().setPosition(platform::Vector3(1000.0f, 0.0f, 0.0f));
    GameInput::Instance().Enable(true);
    GameInput::Instance().EnableMouse(false);
    if (platform::Camera* cam = platform::Camera::main()) cam->gameObject().sendMessage("ShowAimCircle");
}

}  // namespace game
