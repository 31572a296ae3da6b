#pragma once
// The loading screen every hand-over passes through ("Loading", and "Loading_2" without the
// weapon carousel): a progress line for at least the minimum time, a running figure and a
// carousel of weapon icons with a tip, then the scene asked for. Beside it the main menu's rank
// bar, which drains the pending experience into the rank level.
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/Sequence.h"

namespace platform::ui {
class Label;
class Slider;
class Sprite;
}  // namespace platform::ui

namespace game {

class LoadingMainScript : public platform::Behaviour {
    PLATFORM_COMPONENT(LoadingMainScript, platform::Behaviour)
public:
    // --- editor data ---
    platform::Ref<platform::ui::Label> loadingNum;  // carries a localisation component
    platform::Ref<platform::ui::Sprite> runIcon;
    float waitTime = 0.1f;
    std::vector<std::string> introduce;  // tip keys, one per icon
    platform::Ref<platform::ui::Label> introduce_text;
    std::vector<platform::Ref<platform::GameObject>> weaponIcon;
    bool test = true;  // not used
    float weaponIconMoveTime = 5.0f;
    float weaponIconMoveAniSpeed_weaponIcon_4 = 0.4f, weaponIconMoveAniSpeed_weaponIcon_3 = 0.69f,
          weaponIconMoveAniSpeed_weaponIcon_2 = 0.95f, weaponIconMoveAniSpeed_weaponIcon_1 = 0.9f;
    float loadingStopTime = 4.0f;

    // --- state ---
    int runIcon_num = 1;
    std::string hit;
    std::string name;  // the target scene
    float loadingCurrentStopTime = 0.0f;
    std::string loading_font;
    bool loadComplete = false;
    float load_Progress = 0.0f;
    int runIcon_MaxNum = 9;

    static int weaponIconNum;
    static int introduce_num;

    void fields(platform::Fields& f) override;
    void Awake() override;
    void Start() override;
    void Update() override;
    static std::vector<platform::Method> byName();

    platform::Sequence run();
    platform::Sequence weaponIconMove();

private:
    void timedProgress();
    void streamingProgress(bool countTime);
    void showProgress(int percent);
    void load(const std::string& scene);
    // The clip on icon k; none logged once.
    void play(int k, const std::string& clip);
    float clipLength(int k, const std::string& clip) const;
    int next(int k) const;

    bool fallbackDone_ = false;
};

class levelProgressBarScript : public platform::Behaviour {
    PLATFORM_COMPONENT(levelProgressBarScript, platform::Behaviour)
public:
    float needToEmpiricalValue = 100.0f;
    float progressBarSpeed = 5.0f;
    float addValue = 0.01f;  // not used
    int currentLevel = 0;
    float empiricalValue = 120.0f;
    float numberOfSteps = 0.0f;
    float temporary = 0.0f;  // not used

    void fields(platform::Fields& f) override;
    void Start() override;
    void Update() override;

private:
    platform::Ref<platform::ui::Label> levelNum;
    platform::Ref<platform::ui::Slider> levelProgressBar;
};

}  // namespace game
