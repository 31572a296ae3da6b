/*
 * Builds a HUD root whose helpers write each request into one shared trace, so tests can check
 * both that something happened and in which order. The Hud constructor empties the trace, creates
 * the screens, wires them into InGameUIMain and registers it with the message center; wake() then
 * activates the root. Most recorders replace the real work, while the pause screen and the hiding
 * of the enemy bar still run it before they record. count, at and has search the trace for whole
 * lines, so expected text must match exactly.
 */
#pragma once
// A HUD root with recording screens, timer, sounds, popup, a main camera that records its
// messages, an ad-manager recorder and the hub's roles for the HUD tests.
#include <algorithm>
#include <string>
#include <vector>

#include "combat/GameInput.h"
#include "core/Source.h"
#include "frontend/AchievementUI.h"
#include "level/InGameUI.h"
#include "level/InGameUIMain.h"
#include "level/InLevelScreens.h"
#include "level/LossUI.h"
#include "level/MessageCenter.h"
#include "level/WinUI.h"
#include "platform/GameObject.h"
#include "platform/Methods.h"
#include "platform/animation/Animation.h"
#include "platform/render/Camera.h"
#include "platform/ui/Label.h"
#include "services/AdmobScript.h"
#include "support/RecordingHub.h"
#include "support/TestWorld.h"

namespace hud_testing {

// Also shared by the camera and ad recorders, which lie outside the HUD root. That makes the order
// of, say, a banner call and a screen's Init comparable.
inline std::vector<std::string> trace;

inline int count(const std::string& entry) { return static_cast<int>(std::ranges::count(trace, entry)); }

// Index of the first `entry` in the trace, or -1.
inline int at(const std::string& entry) {
    // To check order, compare two results, but make sure first that both entries exist: a missing
    // one gives -1 and would seem to come before everything else.
    const auto it = std::ranges::find(trace, entry);
    return it == trace.end() ? -1 : static_cast<int>(it - trace.begin());
}
inline bool has(const std::string& entry) { return at(entry) >= 0; }

// Stands in for the in-game screen. Init leaves the real widgets alone, so only the fields a test
// needs have to be filled.
class RecInGameUI : public game::InGameUI {
    PLATFORM_COMPONENT(RecInGameUI, game::InGameUI)
public:
    void Init() override { trace.push_back("InGameUI.Init"); }
    // std::to_string writes six decimals, so a value of 0.5 is recorded as "SetHPBar 0.500000".
    void SetHPBar(float v) override { trace.push_back("SetHPBar " + std::to_string(v)); }
    void HideEnemyHPProgress(bool b) override {
        // The real method runs as well, so its effect on the widgets can be checked next to the
        // trace line.
        InGameUI::HideEnemyHPProgress(b);
        trace.push_back(std::string("HideEnemyHPProgress ") + (b ? "true" : "false"));
    }
    void UpdateEnemyHPProgress(float r, float x, float y, float z) override {
        trace.push_back("UpdateEnemyHPProgress " + std::to_string(r) + " " + std::to_string(x) + " " +
                        std::to_string(y) + " " + std::to_string(z));
    }
};

class RecNotices : public game::NoticeManager {
    PLATFORM_COMPONENT(RecNotices, game::NoticeManager)
public:
    void ShowNotice() override { trace.push_back(gameObject().name() + ".ShowNotice"); }
    // Keeps the fraction: an amount of 5 on "atkUp" gives "atkUp.ShowNotice 5.000000".
    void ShowNotice(float n) override { trace.push_back(gameObject().name() + ".ShowNotice " + std::to_string(n)); }
};

class RecLossUI : public game::LossUI {
    PLATFORM_COMPONENT(RecLossUI, game::LossUI)
public:
    void Init() override { trace.push_back("LossUI.Init"); }
};
class RecWinUI : public game::WinUI {
    PLATFORM_COMPONENT(RecWinUI, game::WinUI)
public:
    void Init() override { trace.push_back("WinUI.Init"); }
};
class RecPauseUI : public game::PauseUI {
    PLATFORM_COMPONENT(RecPauseUI, game::PauseUI)
public:
    void Init() override {
        // The real Init comes first, so anything it causes to be traced stands before
        // "PauseUI.Init".
        PauseUI::Init();
        trace.push_back("PauseUI.Init");
    }
};
class RecWaveUI : public game::WaveUI {
    PLATFORM_COMPONENT(RecWaveUI, game::WaveUI)
public:
    // The wave number is written as received, which lets a test see whether the caller has already
    // adjusted it.
    void Init(int n) override { trace.push_back("WaveUI.Init " + std::to_string(n)); }
};

// No time is counted here. A test that needs the end of the countdown has to trigger it itself.
class RecTimer : public game::Timer {
    PLATFORM_COMPONENT(RecTimer, game::Timer)
public:
    void Init(int s) override { trace.push_back("Timer.Init " + std::to_string(s)); }
    void Show() override { trace.push_back("Timer.Show"); }
    void Hide() override { trace.push_back("Timer.Hide"); }
    void Stop() override { trace.push_back("Timer.Stop"); }
};

class RecAchievementUI : public game::AchievementUI {
    PLATFORM_COMPONENT(RecAchievementUI, game::AchievementUI)
public:
    void Init() override { trace.push_back("AchievementUI.Init"); }
    void NoticeAppear(int i) override { trace.push_back("NoticeAppear " + std::to_string(i)); }
};

class RecSound : public game::SoundSource {
    PLATFORM_COMPONENT(RecSound, game::SoundSource)
public:
    // The base class's start and per-frame work is left out; only the request to play counts.
    void Start() override {}
    void Update() override {}
    void Play() override { trace.push_back(gameObject().name() + ".Play"); }
};

// Receives the camera messages on the main camera's object.
class RecCamera : public platform::Behaviour {
    PLATFORM_COMPONENT(RecCamera, platform::Behaviour)
public:
    void InitPos() { trace.push_back("InitPos"); }
    void ShowAimCircle() { trace.push_back("ShowAimCircle"); }
    void HideAimCircle() { trace.push_back("HideAimCircle"); }
    // Kept apart from the trace: the pause screen sends it whenever it opens.
    void SetSensitivityRatio(float v) { sensitivity.push_back(v); }
    std::vector<float> sensitivity;
    // Messages reach these methods by their text name, so a new recording method must be listed
    // here too, or no message will find it.
    static std::vector<platform::Method> byName() {
        return {platform::method("InitPos", &RecCamera::InitPos), platform::method("ShowAimCircle", &RecCamera::ShowAimCircle),
                platform::method("HideAimCircle", &RecCamera::HideAimCircle),
                platform::method("SetSensitivityRatio", &RecCamera::SetSensitivityRatio)};
    }
};

class RecAds : public game::AdmobScript {
    PLATFORM_COMPONENT(RecAds, game::AdmobScript)
public:
    void ShowBannerView() override { trace.push_back("banner shown"); }
    void HideBannerView() override { trace.push_back("banner hidden"); }
    void ShowInterstitial(float time, Action action, bool force) override {
        // The action is recorded only as present or absent and is never run, so whatever should
        // follow the ad does not happen in these tests. A call with time 0, no action and no force
        // gives "interstitial 0.000000 none free".
        trace.push_back("interstitial " + std::to_string(time) + (action ? " action" : " none") + (force ? " forced" : " free"));
    }
};

// The hub as the HUD reaches it: the flow steps are recorded into the trace and not run.
inline const testing_support::HubRoles kHudHubRoles{.stub = {"MissionStart", "Continue", "Retry", "Quit"}};

// Keeps plain pointers to the parts it creates. The world owns the objects and must outlive this
// struct.
struct Hud {
    testing_support::TestWorld& w;
    platform::GameObject* root = nullptr;
    // Tests pick a screen by its index in this order, so 1 is the loss screen and 4 the win
    // screen.
    platform::GameObject* screens[6] = {};  // in-game, loss, pause, wave, win, quit warning
    platform::GameObject* buttons = nullptr;
    platform::GameObject* promptObject = nullptr;
    RecInGameUI* widgets = nullptr;
    RecTimer* timer = nullptr;
    game::Prompt* prompt = nullptr;
    game::InGameUIMain* ui = nullptr;

    struct Options {
        // When false, the object is not created at all and the `buttons` pointer stays null.
        bool buttons = true;
        // When false, the timer object still exists but is not assigned to the HUD, which gives
        // the case of an unset field.
        bool timer = true;
    };

    // A separate constructor instead of a default argument: compilers reject Options{} as a
    // default argument here, because the nested struct's member initialisers are not usable until
    // the outer class is complete.
    explicit Hud(testing_support::TestWorld& world) : Hud(world, Options{}) {}
    Hud(testing_support::TestWorld& world, Options opt) : w(world) {
        // The trace is global and would otherwise still hold the lines of the previous test.
        trace.clear();
        platform::GameObject& cam = w.make("Main Camera");
        // The tag marks this camera as the main one. The HUD root below has a second camera
        // without the tag, so messages for the main camera must not end up there.
        cam.setTag("MainCamera");
        cam.addComponent<platform::Camera>();
        cam.addComponent<RecCamera>();
        platform::GameObject& admob = w.make("admob");
        // Published before the root wakes, so the recorder is already in place if waking leads to
        // an ad call.
        game::AdmobScript::Instance.publish(admob.addComponent<RecAds>());

        // Built inactive so the root's creation step sees its scene data.
        root = &w.make("InGameUI", nullptr, false);
        platform::GameObject& camera = w.make("Camera", root);
        camera.addComponent<platform::Camera>();
        platform::GameObject& anchor = w.make("Anchor", &camera);
        // The nesting Camera, Anchor, Buttons and the object names are part of the scene's shape;
        // keep them when rearranging this code.
        if (opt.buttons) buttons = &w.make("Buttons", &anchor);
        const char* names[6] = {"InGame", "Loss", "Pause", "Wave", "Win", "QuitWarning"};
        // The order of names must match both `screens` and the assignments to the HUD fields
        // below, since everything goes by index.
        for (int i = 0; i < 6; ++i) screens[i] = &w.make(names[i], &anchor);
        widgets = &screens[0]->addComponent<RecInGameUI>();
        for (const char* n : {"moneyEarned", "hpBagGot", "atkUp", "shieldGot"}) {
            auto& m = w.make(n, screens[0]).addComponent<RecNotices>();
            if (std::string(n) == "moneyEarned") widgets->moneyEarned = &m;
            if (std::string(n) == "hpBagGot") widgets->hpBagGot = &m;
            if (std::string(n) == "atkUp") widgets->atkUp = &m;
            if (std::string(n) == "shieldGot") widgets->shieldGot = &m;
        }
        screens[1]->addComponent<RecLossUI>();
        screens[2]->addComponent<RecPauseUI>();
        screens[3]->addComponent<RecWaveUI>();
        screens[4]->addComponent<RecWinUI>();
        screens[5]->addComponent<game::QuitWarningUI>();

        platform::GameObject& timerObject = w.make("Timer", root);
        timer = &timerObject.addComponent<RecTimer>();

        promptObject = &w.make("Prompt", root);
        auto& anim = promptObject->addComponent<platform::Animation>();
        // Keeps either clip from starting by itself, so an end event can only follow from a clip
        // that was asked for.
        anim.playAutomatically = false;
        // Each clip calls its own method on the prompt's object when it ends, which is how the
        // prompt learns that appearing or disappearing is over.
        anim.clips.push_back(clip("PromptAppear", "AppearAnimEnd"));
        anim.clips.push_back(clip("PromptDisAppear", "DisAppearAnimEnd"));
        prompt = &promptObject->addComponent<game::Prompt>();
        prompt->head = &w.make("head", promptObject);
        prompt->label = &w.make("label", promptObject).addComponent<platform::ui::Label>();

        auto& appear = w.make("appearSound", root).addComponent<RecSound>();
        auto& disappear = w.make("disappearSound", root).addComponent<RecSound>();
        auto& popup = w.make("Achievement", root).addComponent<RecAchievementUI>();

        // Added to a root that is still inactive, so the assignments below are complete before its
        // creation step runs.
        ui = &root->addComponent<game::InGameUIMain>();
        ui->InGameUI = screens[0];
        ui->LossUI = screens[1];
        ui->PauseUI = screens[2];
        ui->WaveUI = screens[3];
        ui->WinUI = screens[4];
        ui->QuitWaringUI = screens[5];
        if (opt.timer) ui->timer = timer;
        ui->prompt = prompt;
        ui->promptAppearAudio = &appear;
        ui->promptDisappearAudio = &disappear;
        ui->achievementUI = &popup;
        // Code that reaches the HUD through the message center finds this one. A second Hud
        // replaces the entry.
        game::MessageCenter::Instance().inGameUIMain = ui;
    }

    static platform::AnimationClipData clip(const std::string& name, const std::string& event) {
        platform::AnimationClipData c;
        c.name = name;
        c.length = 0.5f;
        c.wrapMode = platform::WrapMode::Once;
        platform::AnimationEvent e;
        // Equal to the clip's length, so the event fires at the very end, after half a second.
        // Change the two together.
        e.time = 0.5f;
        e.function = event;
        c.events.push_back(e);
        return c;
    }

    // Runs the root's creation step.
    void wake() { root->setActive(true); }

    // Reads the screen's own flag, so the answer does not depend on whether the root is active.
    bool active(int screen) const { return screens[screen]->activeSelf(); }
    int activeScreens() const {
        int n = 0;
        // A bool adds 1 or 0. Together with active() this shows that one given screen is on and no
        // other.
        for (auto* s : screens) n += s->activeSelf();
        return n;
    }
};

}  // namespace hud_testing
