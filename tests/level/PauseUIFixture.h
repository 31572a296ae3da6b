/*
 * Builds a pause screen whose effects all end up as text in one list, so a test can compare the
 * order of hub, camera and ad calls as a single sequence. ScreenHub, SensitivityCamera and
 * AdsRecorder append to that shared list, and PauseScreen empties it while setting up. PauseScreen
 * then publishes the ad recorder, binds the screen's fields and activates the screen object last.
 * A test keeps one PauseScreen for its world, acts on `pause`, and reads the list and the markers.
 */
#pragma once
// The pause screen with its 9 markers, labels, slider and buttons; a main camera recording
// "SetSensitivityRatio"; a hub seam recording the screens' calls; an ads recorder; a localisation
// table {"62": "Wave", "177": "Complete"}.
#include <string>
#include <vector>

#include "level/InLevelScreens.h"
#include "level/MessageCenter.h"
#include "platform/GameObject.h"
#include "platform/Methods.h"
#include "platform/Singleton.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Localization.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Sprite.h"
#include "services/AdmobScript.h"
#include "support/RecordingHub.h"
#include "support/TestWorld.h"

namespace screen_testing {

// Being inline, this is one list for the whole program, so it outlives each test; entries stay
// until the next PauseScreen clears them.
inline std::vector<std::string> calls;

// The hub as the in-level screens reach it: their flow commands are recorded into `calls` and stop
// there; the hint and the HUD state are the test's.
class ScreenHub : public testing_support::RecordingHub {
public:
    // Each name in `stub` must match a hub command exactly, as commands are picked out by text.
    ScreenHub() : RecordingHub({.stub = {"Resume", "QuitWarning", "Quit", "NextWave", "HideHint"}}) {
        missionHint = "Hold the bridge";
        uiStatus = game::InGameUIMain::UI_INGAME;
        traceInto(screen_testing::calls);
    }
};

// Stands beside the Camera on the main camera object. byName pairs each method with the text it is
// called by, so renaming a method means changing the text in that table and in the recorded line
// too.
class SensitivityCamera : public platform::Behaviour {
    PLATFORM_COMPONENT(SensitivityCamera, platform::Behaviour)
public:
    // std::to_string writes six decimals, so a ratio of 0.5 is recorded as "camera 0.500000".
    void SetSensitivityRatio(float v) { calls.push_back("camera " + std::to_string(v)); }
    void ShowAimCircle() { calls.push_back("ShowAimCircle"); }
    static std::vector<platform::Method> byName() {
        return {platform::method("SetSensitivityRatio", &SensitivityCamera::SetSensitivityRatio),
                platform::method("ShowAimCircle", &SensitivityCamera::ShowAimCircle)};
    }
};

class AdsRecorder : public game::AdmobScript {
    PLATFORM_COMPONENT(AdsRecorder, game::AdmobScript)
public:
    void ShowBannerView() override { calls.push_back("banner shown"); }
    void HideBannerView() override { calls.push_back("banner hidden"); }
    // The action is only tested for being set and is not run here, so whatever should follow the
    // ad does not happen by itself. A call with time 0, no action and no force is recorded as
    // "interstitial 0.000000 none free".
    void ShowInterstitial(float time, Action action, bool force) override {
        calls.push_back("interstitial " + std::to_string(time) + (action ? " action" : " none") +
                        (force ? " forced" : " free"));
    }
};

// Both sprite names come from the object's name: "Resume" gives "Resume_up" and "Resume_down".
inline platform::ui::ImageButton& imageButton(testing_support::TestWorld& w, const std::string& name,
                                              platform::GameObject& parent) {
    platform::GameObject& o = w.make(name, &parent);
    auto& sprite = o.addComponent<platform::ui::Sprite>();
    auto& button = o.addComponent<platform::ui::ImageButton>();
    button.target = &sprite;
    button.normalSprite = name + "_up";
    button.pressedSprite = name + "_down";
    // Starts on the pressed image, so a later switch to the normal one shows as a changed sprite
    // name.
    sprite.setSpriteName(button.pressedSprite);
    return button;
}

// Keeps a reference to the world, which must outlive it, and plain pointers to objects made in
// that world.
struct PauseScreen {
    testing_support::TestWorld& w;
    ScreenHub hub;
    platform::GameObject* object = nullptr;
    game::PauseUI* pause = nullptr;
    std::vector<platform::GameObject*> sound, music, quality, full, prompts;

    explicit PauseScreen(testing_support::TestWorld& world) : w(world) {
        // The hub member is already built when this runs, so the list starts empty whatever came
        // before, including entries left by an earlier test.
        calls.clear();
        platform::GameObject& cam = w.make("Main Camera");
        cam.setTag("MainCamera");
        cam.addComponent<platform::Camera>();
        cam.addComponent<SensitivityCamera>();
        game::AdmobScript::Instance.publish(w.make("admob").addComponent<AdsRecorder>());

        // Created inactive and switched on at the end of the constructor, so activation finds the
        // fields below already bound.
        object = &w.make("Pause", nullptr, false);
        pause = &object->addComponent<game::PauseUI>();
        // Puts the same objects in the same order into the fixture's list and the screen's field,
        // so index i means the same marker in both. With "quality" and 3 it makes quality0,
        // quality1 and quality2.
        auto markers = [&](const char* prefix, int n, std::vector<platform::GameObject*>& out,
                           std::vector<platform::Ref<platform::GameObject>>& field) {
            for (int i = 0; i < n; ++i) {
                out.push_back(&w.make(prefix + std::to_string(i), object));
                field.emplace_back(out.back());
            }
        };
        markers("sound", 2, sound, pause->sound);
        markers("music", 2, music, pause->music);
        markers("quality", 3, quality, pause->quality);
        markers("full", 2, full, pause->fullScreen);
        markers("prompt", 2, prompts, pause->prompts);
        pause->hint = &w.make("Hint", object).addComponent<platform::ui::Label>();
        pause->money = &w.make("Money", object).addComponent<platform::ui::Label>();
        auto& slider = w.make("Sensitivity", object).addComponent<platform::ui::Slider>();
        // The slider reaches its handler by name on the screen object, so this text must match the
        // name under which the handler is known.
        slider.onChange.push_back(platform::ui::EventBinding::to(*object, "OnSliderChange"));
        pause->sensitivity = &slider;
        pause->resume = &imageButton(w, "Resume", *object);
        pause->quit = &imageButton(w, "Quit", *object);
        object->setActive(true);
    }

    // Returns one flag per marker in list order, so a screen with only its second quality marker
    // on gives {false, true, false}.
    static std::vector<bool> shown(const std::vector<platform::GameObject*>& markers) {
        std::vector<bool> out;
        for (auto* m : markers) out.push_back(m->activeSelf());
        return out;
    }
};

}  // namespace screen_testing
