#pragma once
// The main-menu tutorial's shared state: the step counter, the done flags and the guided-button
// mode, in which the first region button and the first level button blink; and the blinking
// companion of those buttons. The walkthrough component itself comes with the main-menu tutorial.
#include <optional>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Object.h"

namespace platform::ui {
class ImageButton;
class Sprite;
}  // namespace platform::ui

namespace game {

class HowToPlayManagerScript {
public:
    static int currentSteps;
    static bool enterHowToPlay;                     // guided-button mode, on at process start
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
    void take();
    void show(const std::string& name);

    platform::Ref<platform::ui::Sprite> UibuttonSprite;
    platform::Ref<platform::ui::ImageButton> UiImageButton;
};

}  // namespace game
