/*
 * Shows the loading screen until the requested scene may be entered, and separately drains pending
 * experience into the rank bar. Awake picks the target and draws the first percentage; Start then
 * decides which of two routes Update takes: a percentage made from elapsed time when the target
 * can already load, or the platform's own load progress when it cannot yet. Both routes share one
 * clock, loadingCurrentStopTime, and hold the scene change back until it reaches loadingStopTime.
 * The running figure and the weapon carousel are sequences that restart themselves by name,
 * independent of the progress.
 */
#include "frontend/LoadingMainScript.h"

#include <algorithm>

#include "core/UIDatabaseScript.h"
#include "frontend/MenuSupport.h"
#include "frontend/SelectLanguageScript.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Process.h"
#include "platform/Text.h"
#include "platform/Time.h"
#include "platform/World.h"
#include "platform/animation/Animation.h"
#include "platform/ui/Label.h"
#include "platform/ui/Localization.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Sprite.h"

namespace game {

using platform::Log;
using platform::SceneManager;
using platform::ui::Localization;

namespace {
constexpr const char* kFallbackScene = "StartMenu";
constexpr float kDefaultStopTime = 4.0f;

// These statics outlive the component, so the carousel's position carries over from one loading
// screen to the next until this hook zeroes it.
platform::ResetHook resetHook("LoadingMainScript", [] {
    LoadingMainScript::weaponIconNum = 0;
    LoadingMainScript::introduce_num = 0;
});

// Null when the label is unset and also when its object has no Localize.
platform::ui::Localize* localizeOf(const platform::Ref<platform::ui::Label>& label) {
    platform::ui::Label* l = label.get();
    return l ? l->gameObject().getComponent<platform::ui::Localize>() : nullptr;
}
}  // namespace

int LoadingMainScript::weaponIconNum = 0;
int LoadingMainScript::introduce_num = 0;

void LoadingMainScript::fields(platform::Fields& f) {
    Base::fields(f);
    f("loadingNum", loadingNum);
    f("runIcon", runIcon);
    f("waitTime", waitTime);
    f("introduce", introduce);
    f("introduce_text", introduce_text);
    f("weaponIcon", weaponIcon);
    f("test", test);
    f("weaponIconMoveTime", weaponIconMoveTime);
    f("weaponIconMoveAniSpeed_weaponIcon_4", weaponIconMoveAniSpeed_weaponIcon_4);
    f("weaponIconMoveAniSpeed_weaponIcon_3", weaponIconMoveAniSpeed_weaponIcon_3);
    f("weaponIconMoveAniSpeed_weaponIcon_2", weaponIconMoveAniSpeed_weaponIcon_2);
    f("weaponIconMoveAniSpeed_weaponIcon_1", weaponIconMoveAniSpeed_weaponIcon_1);
    f("loadingStopTime", loadingStopTime);
}

// startSequence is given these names as text, so renaming a sequence means changing its entry here
// and its calls.
std::vector<platform::Method> LoadingMainScript::byName() {
    return {platform::method("run", &LoadingMainScript::run),
            platform::method("weaponIconMove", &LoadingMainScript::weaponIconMove)};
}

void LoadingMainScript::Awake() {
    // A level left from its pause screen must not stay frozen.
    platform::Time::setTimeScale(1.0f);
    loadingCurrentStopTime = 0.0f;
    // Written as a negated comparison so that NaN is caught along with zero and negatives;
    // timedProgress divides by this value.
    if (!(loadingStopTime > 0.0f)) {
        menu::warnOnce(*this, "LoadingMainScript: loadingStopTime " + platform::floatToText(loadingStopTime) +
                                  " counts as 4");
        loadingStopTime = kDefaultStopTime;
    }
    SelectLanguageScript::Instance().updateKey(localizeOf(loadingNum), "176");
    name = UIDatabaseScript::getEnterSceneName();
    // With no scene recorded the screen leads back to the start menu instead of asking for an
    // empty name.
    if (name.empty()) name = kFallbackScene;
    for (const auto& icon : weaponIcon)
        if (icon)
            if (auto* anim = icon->getComponent<platform::Animation>()) {
                anim->SyncLayer(0);
                anim->playAutomatically = false;
            }
    startSequence("run");
    // The minimum time counts from here: this update adds no frame time.
    streamingProgress(false);
    runIcon_num = 1;
}

void LoadingMainScript::Start() {
    if (SceneManager::activeSceneName() != "Loading_2" && !weaponIcon.empty()) startSequence("weaponIconMove");
    // A target that is loadable now has no streaming to report, so Update switches to the
    // time-based percentage; otherwise loadComplete stays false and the platform's progress is
    // shown.
    if (SceneManager::canLoad(name)) {
        load_Progress = 0.0f;
        loadComplete = true;
    }
}

void LoadingMainScript::Update() {
    if (loadComplete)
        timedProgress();
    else
        streamingProgress(true);
}

// The line is the text of key 176, three spaces, then for example "25 %". The text is fetched
// again on each call.
void LoadingMainScript::showProgress(int percent) {
    platform::ui::Label* label = loadingNum.get();
    if (!label) {
        menu::warnOnce(*this, "LoadingMainScript: loadingNum is not set; no progress is shown");
        return;
    }
    loading_font = Localization::Get("176");
    label->setText(loading_font + "   " + std::to_string(percent) + " %");
}

void LoadingMainScript::load(const std::string& scene) {
    // Asked every frame once due: the platform carries out the first request only.
    if (!platform::World::get().sceneLoadPending()) SceneManager::loadScene(scene);
}

// The percentage is purely elapsed time over the minimum: after 1 s of 4 s it is 1 * 100 / 4 = 25.
// The cap at 100 matters because a long frame can carry the clock past the limit.
void LoadingMainScript::timedProgress() {
    load_Progress = std::min(loadingCurrentStopTime * 100.0f / loadingStopTime, 100.0f);
    showProgress(menu::truncated(load_Progress).value_or(0));
    if (loadingCurrentStopTime >= loadingStopTime) load(name);
    // Added after the check, so the frame that reaches the minimum still shows the old percentage;
    // the next one shows 100 and asks for the scene.
    loadingCurrentStopTime += platform::Time::deltaTime();
}

// countTime is false for the call from Awake, which draws the line without advancing the clock and
// can't trigger the fallback.
void LoadingMainScript::streamingProgress(bool countTime) {
    const float p = SceneManager::loadProgress(name);
    const bool minimumPassed = loadingCurrentStopTime >= loadingStopTime;
    // A finished download stays at 99 until the minimum time has passed, so the line doesn't claim
    // 100 while the screen is still waiting.
    if (p == 1.0f && !minimumPassed)
        showProgress(99);
    else
        showProgress(menu::truncated(p * 100.0f).value_or(0));
    // Nothing loads before the minimum time, whichever way the target became ready. Past it, a
    // target that is still not ready leads to the fallback branch, which fallbackDone_ limits to
    // one attempt.
    if ((SceneManager::canLoad(name) && minimumPassed) || (p >= 1.0f && minimumPassed)) {
        load(name);
    } else if (minimumPassed && !fallbackDone_ && countTime) {
        // A target that can never load would hold the screen for ever.
        fallbackDone_ = true;
        Log::error("Loading: scene \"" + name + "\" cannot be loaded; going to \"" + kFallbackScene + "\"");
        load(kFallbackScene);
    }
    if (countTime) loadingCurrentStopTime += platform::Time::deltaTime();
}

// Shows run_1 to run_9, one per waitTime, so about 0.9 s a cycle at the default 0.1. On 10 the
// counter returns to 1 and a fresh sequence takes over from this one.
platform::Sequence LoadingMainScript::run() {
    while (true) {
        if (runIcon_num > runIcon_MaxNum) {
            runIcon_num = 1;
            startSequence("run");
            co_await platform::next_frame();
            co_return;
        }
        if (platform::ui::Sprite* s = runIcon.get()) {
            s->setSpriteName("run_" + std::to_string(runIcon_num));
            s->MakePixelPerfect();
        }
        // Advances even without a sprite, so the cycle still reaches its restart.
        ++runIcon_num;
        co_await platform::wait_seconds(waitTime);
    }
}

// Wraps to the first icon: with four icons, 2 gives 3 and 3 gives 0.
int LoadingMainScript::next(int k) const { return k + 1 < static_cast<int>(weaponIcon.size()) ? k + 1 : 0; }

// k is used as an index unchecked, so callers must pass a position inside weaponIcon.
void LoadingMainScript::play(int k, const std::string& clip) {
    platform::GameObject* icon = weaponIcon[static_cast<std::size_t>(k)].get();
    auto* anim = icon ? icon->getComponent<platform::Animation>() : nullptr;
    platform::AnimationState* state = anim ? anim->GetState(clip) : nullptr;
    if (!state) {
        menu::warnOnce(*this, "LoadingMainScript: weapon icon " + std::to_string(k) + " has no clip \"" + clip + "\"");
        return;
    }
    if (clip == "weaponIcon_2") state->speed = weaponIconMoveAniSpeed_weaponIcon_2;
    anim->CrossFade(clip, 0.0f);
}

// A missing icon, animation or clip counts as 0 s, which leaves only the fixed pause in the
// carousel's wait.
float LoadingMainScript::clipLength(int k, const std::string& clip) const {
    platform::GameObject* icon = weaponIcon[static_cast<std::size_t>(k)].get();
    auto* anim = icon ? icon->getComponent<platform::Animation>() : nullptr;
    platform::AnimationState* state = anim ? anim->GetState(clip) : nullptr;
    return state ? state->clip().length : 0.0f;
}

// One round gives four successive icons the clips 4, 1, 2 and 3, and the next round starts one
// icon later. With four icons and a start of 0, icon 2 plays weaponIcon_2 and gets the tip; next
// round it plays weaponIcon_1 and icon 3 takes the tip. A shorter list wraps, so an icon is given
// several clips in one round.
platform::Sequence LoadingMainScript::weaponIconMove() {
    if (weaponIcon.empty()) co_return;
    // The saved position may come from a screen with more icons, so one past the end starts again
    // at 0.
    int k = weaponIconNum < static_cast<int>(weaponIcon.size()) ? weaponIconNum : 0;
    play(k, "weaponIcon_4");
    k = next(k);
    weaponIconNum = k;
    play(k, "weaponIcon_1");
    k = next(k);
    if (k < static_cast<int>(introduce.size())) {
        const std::string& key = introduce[static_cast<std::size_t>(k)];
        platform::ui::Localize* tip = localizeOf(introduce_text);
        SelectLanguageScript::Instance().updateKey(tip, key);
        hit = Localization::Get("168");
        if (platform::ui::Label* label = introduce_text.get()) label->setText(menu::titled(hit, Localization::Get(key)));
    } else {
        menu::warnOnce(*this, "LoadingMainScript: no tip for weapon icon " + std::to_string(k));
    }
    play(k, "weaponIcon_2");
    k = next(k);
    play(k, "weaponIcon_3");
    co_await platform::wait_seconds(clipLength(k, "weaponIcon_3") + weaponIconMoveTime);
    startSequence("weaponIconMove");
    co_await platform::next_frame();
}

// --- the rank bar -------------------------------------------------------------------------------

void levelProgressBarScript::fields(platform::Fields& f) {
    Base::fields(f);
    f("needToEmpiricalValue", needToEmpiricalValue);
    f("progressBarSpeed", progressBarSpeed);
}

void levelProgressBarScript::Start() {
    levelProgressBar = getComponent<platform::ui::Slider>();
    levelNum = gameObject().getComponentInChildren<platform::ui::Label>(true);
    // Guards the division below; the negated test also catches NaN.
    if (!(needToEmpiricalValue > 0.0f)) {
        menu::warnOnce(*this, "levelProgressBarScript: needToEmpiricalValue " + platform::floatToText(needToEmpiricalValue) +
                                  " counts as 100");
        needToEmpiricalValue = 100.0f;
    }
    if (!(progressBarSpeed > 0.0f)) {
        menu::warnOnce(*this, "levelProgressBarScript: progressBarSpeed " + platform::floatToText(progressBarSpeed) +
                                  " counts as 5");
        progressBarSpeed = 5.0f;
    }
    // The amount moved per update: with 100 and 5 it is 1 / 100 * 5 = 0.05, so about twenty
    // updates fill the bar once.
    numberOfSteps = 1.0f / needToEmpiricalValue * progressBarSpeed;
    empiricalValue = UIDatabaseScript::getLastEmpiricalValue();
    if (platform::ui::Slider* bar = levelProgressBar.get()) bar->setValue(0.0f);
    currentLevel = UIDatabaseScript::getCurrentLevelNum();
    if (platform::ui::Label* label = levelNum.get()) label->setText(std::to_string(currentLevel));
}

// Moves one step per update from the pending value to the bar, and a full bar raises the level and
// empties. Without a slider it returns before subtracting, so the pending value is kept.
void levelProgressBarScript::Update() {
    if (!(empiricalValue > 0.0f)) return;
    platform::ui::Slider* bar = levelProgressBar.get();
    if (!bar) {
        menu::warnOnce(*this, "levelProgressBarScript: no slider on its object");
        return;
    }
    Log::info("empiricalValue" + platform::floatToText(empiricalValue));
    bar->setValue(bar->value() + numberOfSteps);
    empiricalValue -= numberOfSteps;
    if (bar->value() >= 1.0f) {
        ++currentLevel;
        bar->setValue(0.0f);
        if (platform::ui::Label* label = levelNum.get()) label->setText(std::to_string(currentLevel));
    }
    // The last step can overshoot below zero, and a negative remainder must not be stored.
    if (empiricalValue <= 0.0f) empiricalValue = 0.0f;
    // Stored on each step, not at the end, so leaving the menu midway keeps what is left for Start
    // to read.
    UIDatabaseScript::setLastEmpiricalValue(empiricalValue);
    UIDatabaseScript::setCurrentLevelNum(currentLevel);
}

}  // namespace game
