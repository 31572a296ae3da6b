#pragma once
// The tutorials' shared state (the step counter, the done flags and the guided-button mode, in
// which the first region button and the first level button blink) and the store walkthrough of
// the main menu, steps 17 to 27; beside it the blinking companion of the guided buttons, the
// bobbing hint arrow and the hint labels of the level-select screen.
#include <optional>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Object.h"
#include "platform/math.h"

namespace platform::ui {
class ImageButton;
class Label;
class Sprite;
}  // namespace platform::ui

namespace game {

class ButtonScript;
class MainMenuUIManagerScript;
class SelectWaveScript;

class HowToPlayManagerScript : public platform::Behaviour {
    PLATFORM_COMPONENT(HowToPlayManagerScript, platform::Behaviour)
public:
    using Object = platform::Ref<platform::GameObject>;

    // --- class-wide state, for the whole process ---
    static int currentSteps;
    static bool enterHowToPlay;                          // guided-button mode, on at process start
    static std::optional<std::vector<bool>> finishStep;  // none until the set-up
    static bool firstInit;
    static bool firstEnterGame;  // no level entered from the main menu in this run
    static int currentStatus;

    static int getCurrentSteps() { return currentSteps; }
    static void setCurrentSteps(int n) { currentSteps = n; }
    static bool getEnterHowToPlay() { return enterHowToPlay; }
    static void setEnterHowToPlay(bool judge);
    // False while the flags do not exist or `n` lies outside them.
    static bool getFinishStepJudge(int n);
    // Grows the flags to n + 1 when `n` lies beyond them, keeping the old ones.
    static void setFinishStepJudge(int n);
    static void howToPlay_End();
    static int getCurrentStatus() { return currentStatus; }
    static void setCurrentStatus(int n);

    // --- editor data ---
    Object shop;                                      // not used
    platform::Ref<MainMenuUIManagerScript> mainMenuUIManager;  // not used
    Object M16;  // its showing ends step 18
    Object seventeen_Step_Display, eightteen_Step_Display, nineteen_Step_Display, twenty_Step_Display,
        twentyOne_Step_Display, twentyTwo_Step_Display, twentyThree_Step_Display, twentyFour_Step_Display,
        twentyFive_Step_Display, twentySix_Step_Display;
    Object seventeen_Step_DisplayPrompt, nineteen_Step_DisplayPrompt, twenty_Step_DisplayPrompt,
        twentyOne_Step_DisplayPrompt, twentyTwo_Step_DisplayPrompt, twentyThree_Step_DisplayPrompt,
        twentySix_Step_DisplayPrompt;

    // --- state ---
    bool seventeen_Step_init = true, eightteen_Step_init = true, nineteen_Step_init = true,
         twenty_Step_init = true, twentyOne_Step_init = true, twentyTwo_Step_init = true,
         twentyThree_Step_init = true, twentyFour_Step_init = true, twentyFive_Step_init = true,
         twentySix_Step_init = true;
    platform::Ref<ButtonScript> button;
    platform::Ref<SelectWaveScript> selectWaveScript;
    float currentMoney = 0.0f;  // not used

    void fields(platform::Fields& f) override;
    static std::vector<platform::Method> byName();

    void Awake() override;
    void Start() override;
    void Update() override;

    // Offered to the scene: the set-up, which turns the guided mode on.
    void howToPlay_Start();

private:
    void init();
    void walkthroughStep();
    struct Hint;
    struct StepHints;
    // What each step hides and shows once, on entering it.
    static const std::vector<StepHints>& stepHints();
    // "Show" and "hide" with the children; a missing display is logged once, a missing prompt skipped.
    void setHint(const Hint& hint, bool on);

};

// Makes its button blink while the tutorial counter stands at its step in guided mode.
class howToPlayButtoncript : public platform::Behaviour {
    PLATFORM_COMPONENT(howToPlayButtoncript, platform::Behaviour)
public:
    float buttonBlink = 0.0f;
    std::string buttonHoverSprite, buttonNormalSprite;
    int step = -1;

    void Update() override;

    void setStep(int n) { step = n; }
    void initHowToplay();
    void finish_HowToPlay();

private:
    // The child sprite and the button's normal sprite take `name`.
    void show(const std::string& name);

    platform::Ref<platform::ui::Sprite> UibuttonSprite;
    platform::Ref<platform::ui::ImageButton> UiImageButton;
};

// The hint arrow: bobs between its place and `dis` above it, `waitTime` at each, while enabled.
class HowToPlay_Arrow_moveScript : public platform::Behaviour {
    PLATFORM_COMPONENT(HowToPlay_Arrow_moveScript, platform::Behaviour)
public:
    float dis = 5.0f;
    float waitTime = 0.25f;
    platform::Vector3 start{0.0f, 0.0f, 0.0f};
    platform::Vector3 end{0.0f, 0.0f, 0.0f};

    void fields(platform::Fields& f) override;
    static std::vector<platform::Method> byName();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    platform::Sequence startMove();
};

// The level-select screen's hint labels of the guided mode: one for the region map, one for
// the level list.
class NPCWritingDisplayScript : public platform::Behaviour {
    PLATFORM_COMPONENT(NPCWritingDisplayScript, platform::Behaviour)
public:
    platform::Ref<MainMenuUIManagerScript> mainMenuUIManager;
    platform::Ref<platform::ui::Label> indicateClickWaveButton, indicateClickWaveOneButton;
    platform::Ref<platform::ui::Label> currentWriting;  // the label shown last

    void fields(platform::Fields& f) override;
    void LateUpdate() override;

private:
    void showWriting(const platform::Ref<platform::ui::Label>& label);
    static void hideWriting(const platform::Ref<platform::ui::Label>& label);

};

}  // namespace game
