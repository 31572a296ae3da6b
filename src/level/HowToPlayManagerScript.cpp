#include "level/HowToPlayManagerScript.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/Process.h"
#include "platform/Text.h"
#include "platform/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Sprite.h"

namespace game {

int HowToPlayManagerScript::currentSteps = 0;
bool HowToPlayManagerScript::enterHowToPlay = true;
std::optional<std::vector<bool>> HowToPlayManagerScript::finishStep;
bool HowToPlayManagerScript::firstInit = true;
bool HowToPlayManagerScript::firstEnterGame = true;
int HowToPlayManagerScript::currentStatus = 0;

namespace {
platform::ResetHook resetHook("HowToPlayManagerScript", [] {
    HowToPlayManagerScript::currentSteps = 0;
    HowToPlayManagerScript::enterHowToPlay = true;
    HowToPlayManagerScript::finishStep.reset();
    HowToPlayManagerScript::firstInit = true;
    HowToPlayManagerScript::firstEnterGame = true;
    HowToPlayManagerScript::currentStatus = 0;
});
}  // namespace

void HowToPlayManagerScript::setEnterHowToPlay(bool judge) {
    enterHowToPlay = judge;
    platform::Log::info("enterHowToPlay = " + platform::boolToText(judge));
}

bool HowToPlayManagerScript::getFinishStepJudge(int n) {
    return finishStep && n >= 0 && n < static_cast<int>(finishStep->size()) && (*finishStep)[static_cast<std::size_t>(n)];
}

void HowToPlayManagerScript::setFinishStepJudge(int n) {
    if (n < 0) return;
    if (!finishStep) finishStep.emplace();
    if (n >= static_cast<int>(finishStep->size())) finishStep->resize(static_cast<std::size_t>(n) + 1, false);
    (*finishStep)[static_cast<std::size_t>(n)] = true;
}

void HowToPlayManagerScript::howToPlay_End() { platform::Prefs::setInt("HowToPlay", 1); }

void HowToPlayManagerScript::setCurrentStatus(int n) {
    currentStatus = n;
    platform::Log::info("CurrentStatus = " + std::to_string(n));
}

// --- the blinking companion ----------------------------------------------------------------

void howToPlayButtoncript::take() {
    UibuttonSprite = gameObject().getComponentInChildren<platform::ui::Sprite>(true);
    UiImageButton = getComponent<platform::ui::ImageButton>();
}

void howToPlayButtoncript::show(const std::string& name) {
    if (platform::ui::Sprite* s = UibuttonSprite.get()) {
        s->setSpriteName(name);
        s->MakePixelPerfect();
    }
}

void howToPlayButtoncript::initHowToplay() {
    take();
    if (platform::ui::ImageButton* b = UiImageButton.get()) {
        buttonNormalSprite = b->normalSprite;
        buttonHoverSprite = b->hoverSprite;
    }
    if (HowToPlayManagerScript::getEnterHowToPlay()) {
        show(buttonHoverSprite);
        buttonBlink = 0.0f;
    } else {
        platform::Log::info(platform::boolToText(false));
        show(buttonNormalSprite);
    }
}

void howToPlayButtoncript::Update() {
    if (HowToPlayManagerScript::getCurrentSteps() != step || !HowToPlayManagerScript::getEnterHowToPlay()) return;
    platform::ui::ImageButton* b = UiImageButton.get();
    if (!b || !UibuttonSprite) return;
    if (buttonBlink > 1.0f) {
        buttonBlink = 0.0f;
        return;
    }
    const std::string& name = buttonBlink <= 0.5f ? b->pressedSprite : buttonNormalSprite;
    if (UibuttonSprite->spriteName() != name) show(name);
    buttonBlink += platform::Time::deltaTime();
}

void howToPlayButtoncript::finish_HowToPlay() {
    if (!HowToPlayManagerScript::getEnterHowToPlay()) return;
    if (!UiImageButton) take();
    if (platform::ui::ImageButton* b = UiImageButton.get()) {
        if (platform::ui::Sprite* s = UibuttonSprite.get()) s->setSpriteName(buttonNormalSprite);
        b->normalSprite = buttonNormalSprite;
        const std::string pressed = b->pressedSprite;
        b->hoverSprite = pressed;
        b->pressedSprite = buttonHoverSprite;
    }
    HowToPlayManagerScript::setFinishStepJudge(step);
}

}  // namespace game
