/*
 * Implements the screens laid over a level: the pause settings, the wave banner, the quit warning
 * and the hint prompt. Settings are read from and saved to UIDatabaseScript, while requests such
 * as resume, quit, next wave or close the hint go to MessageCenter, so these classes do not switch
 * screens themselves. Button and animation handlers are exposed through byName, whereas each Init
 * is called directly to fill a screen. Scene references are tested before use, so a missing widget
 * is skipped.
 */
#include "level/InLevelScreens.h"

#include <string>

#include "combat/GameInput.h"
#include "core/GameQualityManager.h"
#include "core/UIDatabaseScript.h"
#include "level/InGameUIMain.h"
#include "level/MessageCenter.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/LogOnce.h"
#include "platform/Text.h"
#include "platform/Time.h"
#include "platform/device/Screen.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Localization.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Sprite.h"
#include "services/AdmobScript.h"

namespace game {

using platform::Log;

namespace {

// An index past the end is ignored, so a marker list that is short or empty in the scene is never
// read out of bounds.
void setActiveRecursively(const std::vector<platform::Ref<platform::GameObject>>& markers, std::size_t i, bool on) {
    if (i >= markers.size()) return;
    if (platform::GameObject* o = markers[i].get()) o->setActiveRecursively(on);
}

// A button left pressed when its screen closed must look normal when the screen opens again.
void resetSprite(const platform::Ref<platform::ui::ImageButton>& button) {
    if (platform::ui::ImageButton* b = button.get())
        if (platform::ui::Sprite* sprite = b->target.get()) sprite->setSpriteName(b->normalSprite);
}

// A switch's two markers: [0] shown when on, [1] when off; only the value 1 means "on".
void showSwitch(const std::vector<platform::Ref<platform::GameObject>>& markers, int status) {
    setActiveRecursively(markers, 0, status == 1);
    setActiveRecursively(markers, 1, status != 1);
}

// Saves the other state of a switch and shows it.
void toggleSwitch(const std::vector<platform::Ref<platform::GameObject>>& markers, int (*get)(), void (*set)(int)) {
    // A stored 1 becomes 0, and anything else, such as 0 or -1, becomes 1.
    const int next = get() == 1 ? 0 : 1;
    set(next);
    showSwitch(markers, next);
}

// Sends a value along with the message. The sender is there for the warning, which begins with its
// class name.
void toMainCamera(const platform::Component& sender, const char* message, float value) {
    if (platform::Camera* cam = platform::Camera::main())
        cam->gameObject().sendMessage(message, value);
    else
        platform::logOnce(sender, platform::LogLevel::Warning,
                          std::string(sender.className()) + ": no main camera for \"" + message + "\"");
}

}  // namespace

// --- PauseUI --------------------------------------------------------------------------------------

void PauseUI::fields(platform::Fields& f) {
    Behaviour::fields(f);
    // The code reads sound, music and fullScreen as two markers each, and quality as three, one
    // for each level from 0 to 2.
    f("sound", sound);
    f("music", music);
    f("quality", quality);
    f("fullScreen", fullScreen);
    f("prompts", prompts);
    f("hint", hint);
    f("money", money);
    f("sensitivity", sensitivity);
    f("resume", resume);
    f("quit", quit);
}

// Init is not listed because InGameUIMain::InitPauseUI calls it directly.
std::vector<platform::Method> PauseUI::byName() {
    return {platform::method("ToggleSound", &PauseUI::ToggleSound),
            platform::method("ToggleMusic", &PauseUI::ToggleMusic),
            platform::method("ToggleQuality", &PauseUI::ToggleQuality),
            platform::method("ToggleFullScreen", &PauseUI::ToggleFullScreen),
            platform::method("OnSliderChange", &PauseUI::OnSliderChange),
            platform::method("Resume", &PauseUI::Resume),
            platform::method("Quit", &PauseUI::Quit)};
}

void PauseUI::Start() {
    closeHint = false;
    closeTime = 0.0f;
}

// Brings back the hint label that ToggleFullScreen hid. One whole physics step is added per call,
// so the delay is really a number of frames: with a step of 0.02 and a hintHiddenTime of 1, say,
// the label returns after about 51 calls.
void PauseUI::Update() {
    if (!closeHint) return;
    // The physics step, not the frame time: the hint comes back while the game stays paused.
    closeTime += platform::Time::fixedDeltaTime();
    if (closeTime > hintHiddenTime) {
        closeTime = 0.0f;
        closeHint = false;
        if (platform::ui::Label* l = hint.get()) l->setEnabled(true);
    }
}

// All markers are cleared before one is lit, so at most one level shows.
void PauseUI::ShowQuality() {
    for (std::size_t i = 0; i < quality.size(); ++i) setActiveRecursively(quality, i, false);
    const int saved = UIDatabaseScript::getQuality();
    // A saved -1 stands for no stored choice, and the level now in force is shown instead. The
    // result stays in qualityLevel, from which ToggleQuality takes its next step.
    qualityLevel = saved == -1 ? GameQualityManager::Instance().CurQuality() : saved;
    // A level outside 0 to 2 lights no marker. The check also keeps a negative level from being
    // cast to a huge index.
    if (qualityLevel >= 0 && qualityLevel <= 2)
        setActiveRecursively(quality, static_cast<std::size_t>(qualityLevel), true);
    else
        Log::error("qulity not set!");
}

// Stops the game, then refills the controls from the stored settings, so the screen is current at
// each opening. Time stays stopped until other code raises the scale; Resume below just notifies
// the hub.
void PauseUI::Init() {
    platform::Time::setTimeScale(0.0f);
    showSwitch(sound, UIDatabaseScript::getSoundStatus());
    showSwitch(music, UIDatabaseScript::getMusicStatus());
    ShowQuality();
    const bool full = platform::Screen::fullScreen();
    // These markers run opposite to those of sound and music: [0] is lit in a window and [1] in
    // full screen, which is why showSwitch is not used with this flag.
    setActiveRecursively(fullScreen, 0, !full);
    setActiveRecursively(fullScreen, 1, full);
    if (platform::ui::Label* l = money.get()) l->setText(platform::floatToText(UIDatabaseScript::GetCurrentMoney()));
    if (platform::ui::Label* l = hint.get()) l->setText(MessageCenter::Instance().GetMissionHint());
    for (std::size_t i = 0; i < prompts.size(); ++i) setActiveRecursively(prompts, i, false);
    // Read once and given to both the slider and the camera, so the two agree when the screen
    // opens.
    const float ratio = UIDatabaseScript::GetSensitivityRatio();
    if (platform::ui::Slider* s = sensitivity.get()) s->setValue(ratio);
    toMainCamera(*this, "SetSensitivityRatio", ratio);
}

void PauseUI::ToggleSound() { toggleSwitch(sound, &UIDatabaseScript::getSoundStatus, &UIDatabaseScript::setSoundStatus); }

void PauseUI::ToggleMusic() { toggleSwitch(music, &UIDatabaseScript::getMusicStatus, &UIDatabaseScript::setMusicStatus); }

// Cycles 0, 1, 2, 0. Saving has to come before ShowQuality, which reads the stored level again and
// would otherwise light the previous marker.
void PauseUI::ToggleQuality() {
    // A level outside 0..2 (saved by an older build, or never shown) starts the cycle again.
    qualityLevel = qualityLevel >= 0 && qualityLevel < 2 ? qualityLevel + 1 : 0;
    GameQualityManager::Instance().SwitchQualityLevel(qualityLevel);
    UIDatabaseScript::setQuality(qualityLevel);
    ShowQuality();
}

// Leaving full screen goes straight to Screen, while entering goes through GameQualityManager and
// also hides the hint for a while. The markers are set from the direction chosen, not read back
// from Screen.
void PauseUI::ToggleFullScreen() {
    if (platform::Screen::fullScreen()) {
        platform::Screen::setFullScreen(false);
        setActiveRecursively(fullScreen, 0, true);
        setActiveRecursively(fullScreen, 1, false);
        return;
    }
    setActiveRecursively(fullScreen, 0, false);
    setActiveRecursively(fullScreen, 1, true);
    GameQualityManager::Instance().FullScreen();
    // Starts the count in Update, which resets closeTime to 0 whenever it runs out.
    closeHint = true;
    if (platform::ui::Label* l = hint.get()) l->setEnabled(false);
}

void PauseUI::OnSliderChange() {
    platform::ui::Slider* s = sensitivity.get();
    if (!s) return;
    float v = s->value();
    // Exactly 1 is lowered to 0.99 before it is saved and sent, so neither the store nor the
    // camera gets a full 1 from this handler. A value such as 0.98 passes unchanged.
    if (v == 1.0f) v = 0.99f;
    UIDatabaseScript::SetSensitivityRatio(v);
    toMainCamera(*this, "SetSensitivityRatio", v);
}

// The sprite is restored before the hub is told, so it is already normal if the hub then closes
// this screen.
void PauseUI::Resume() {
    resetSprite(resume);
    MessageCenter::Instance().Resume();
}

// Asks for the warning and does not leave the level; QuitWarningUI::Yes makes the actual request
// to quit.
void PauseUI::Quit() {
    resetSprite(quit);
    MessageCenter::Instance().QuitWarning();
}

// --- WaveUI ---------------------------------------------------------------------------------------

void WaveUI::fields(platform::Fields& f) {
    Behaviour::fields(f);
    f("lifeTime", lifeTime);
    f("title", title);
}

// Init starts and stops this sequence by the same string, so the two must match.
std::vector<platform::Method> WaveUI::byName() { return {platform::method("Show", &WaveUI::Show)}; }

void WaveUI::Start() {
    uiLoaclize = gameObject().getComponentInChildren<platform::ui::Localize>(true);
    const platform::ui::Localize* l = uiLoaclize.get();
    Log::info(std::string(34, '~') + (l ? l->toString() : std::string()));
}

// The index counts from 0 and the title from 1, so index 2 is shown as 3, between the localized
// texts for keys "62" and "177".
void WaveUI::Init(int waveIndex) {
    // Init may run before Start, so it does the lookup itself while the reference is still empty.
    if (!uiLoaclize) uiLoaclize = gameObject().getComponentInChildren<platform::ui::Localize>(true);
    using platform::ui::Localization;
    if (platform::ui::Label* t = title.get())
        t->setText(Localization::Get("62") + " " + std::to_string(waveIndex + 1) + " " + Localization::Get("177"));
    else
        platform::logOnce(*this, platform::LogLevel::Warning,
                          "WaveUI on \"" + gameObject().name() + "\": missing scene data \"title\"");
    // One hand-over per banner.
    stopSequence("Show");
    // An inactive banner gets its title but no sequence, and so makes no NextWave call. The screen
    // must be switched on before Init.
    if (gameObject().activeInHierarchy()) startSequence("Show");
}

// Waits lifeTime seconds, then asks the hub for the next wave. Stopping the sequence during the
// wait drops that request, so two quick Init calls lead to one NextWave, counted from the second
// call.
platform::Sequence WaveUI::Show() {
    co_await platform::wait_seconds(lifeTime);
    MessageCenter::Instance().NextWave();
}

// --- QuitWarningUI --------------------------------------------------------------------------------

void QuitWarningUI::fields(platform::Fields& f) {
    Behaviour::fields(f);
    f("no", no);
}

std::vector<platform::Method> QuitWarningUI::byName() {
    return {platform::method("Yes", &QuitWarningUI::Yes), platform::method("No", &QuitWarningUI::No)};
}

// The ad calls come before Quit, so they do not depend on what the hub then does with the level.
void QuitWarningUI::Yes() {
    AdmobScript::AdsBannerShow(true);
    AdmobScript::s_ShowInterstitial(0.2f, nullptr, false);
    MessageCenter::Instance().Quit();
}

// Makes the same hub call as PauseUI::Resume, so declining to quit and resuming from pause are
// handled alike.
void QuitWarningUI::No() {
    resetSprite(no);
    MessageCenter::Instance().Resume();
}

// --- Prompt ---------------------------------------------------------------------------------------

void Prompt::fields(platform::Fields& f) {
    Behaviour::fields(f);
    f("head", head);
    f("label", label);
    f("lable2", lable2);
    f("bg", bg);
}

// InGameUIMain plays the clips but does not call the two AnimEnd methods; they are reached by
// name. Showing the parts and giving input back both hang on those calls.
std::vector<platform::Method> Prompt::byName() {
    return {platform::method("AppearAnimEnd", &Prompt::AppearAnimEnd),
            platform::method("DisAppearAnimEnd", &Prompt::DisAppearAnimEnd),
            platform::method("OnClick", &Prompt::OnClick)};
}

// Switches the contents and leaves the prompt's own object alone, so the prompt can stay active
// and animate while its parts are hidden.
void Prompt::showParts(bool on) {
    if (platform::GameObject* o = head.get()) o->setActive(on);
    if (platform::GameObject* o = lable2.get()) o->setActive(on);
    if (platform::GameObject* o = bg.get()) o->setActive(on);
    if (platform::ui::Label* l = label.get()) l->gameObject().setActive(on);
}

// Text is set while the parts are hidden, so it first appears with AppearAnimEnd. The position is
// reset so that each hint starts from the same place, wherever the prompt stood before.
void Prompt::Init(const std::string& str, bool /*orginStart*/) {
    showParts(false);
    if (platform::ui::Label* l = label.get()) l->setText(str);
    transform().setLocalPosition(platform::Vector3(0.0f));
}

void Prompt::AppearAnimEnd() { showParts(true); }

// Final step of closing a hint, after InGameUIMain::HideHint has started the clip.
void Prompt::DisAppearAnimEnd() {
    // Input comes back only to play: a hint closed under the pause screen, the quit warning or an
    // end orbit leaves it off.
    if (MessageCenter::Instance().GetUIStatus() == InGameUIMain::UI_INGAME) {
        GameInput::Instance().Enable(true);
        GameInput::Instance().EnableMouse(false);
        if (platform::Camera* cam = platform::Camera::main())
            cam->gameObject().sendMessage("ShowAimCircle");
        else
            platform::logOnce(*this, platform::LogLevel::Warning, "Prompt: no main camera for \"ShowAimCircle\"");
    }
    // Outside the status check, so the prompt is put away even when input stays off.
    gameObject().setActiveRecursively(false);
    showParts(false);
}

// Asks the hub to close the hint and leaves the prompt active, so the closing clip can still play.
void Prompt::OnClick() { MessageCenter::Instance().HideHint(); }

// Makes the same request from a component of its own, with no reference to the Prompt needed.
void PromptClick::OnClick() { MessageCenter::Instance().HideHint(); }

}  // namespace game
