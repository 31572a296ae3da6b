#include "level/HowToPlayManagerScript.h"

#include "core/UIDatabaseScript.h"
#include "frontend/ButtonScript.h"
#include "frontend/MainMenuUIManagerScript.h"
#include "frontend/SelectWaveScript.h"
#include "level/MessageCenter.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/Process.h"
#include "platform/Text.h"
#include "platform/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

namespace game {

using platform::GameObject;
using platform::Prefs;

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

constexpr const char* kWalkthroughDone = "completeHowToPlay";
constexpr std::size_t kFirstFlags = 16;

}  // namespace

// --- the shared state -----------------------------------------------------------------------------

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

void HowToPlayManagerScript::howToPlay_End() { Prefs::setInt("HowToPlay", 1); }

void HowToPlayManagerScript::setCurrentStatus(int n) {
    currentStatus = n;
    platform::Log::info("CurrentStatus = " + std::to_string(n));
}

// --- the walkthrough ------------------------------------------------------------------------------

void HowToPlayManagerScript::fields(platform::Fields& f) {
    Base::fields(f);
    f("shop", shop);
    f("mainMenuUIManager", mainMenuUIManager);
    f("M16", M16);
    f("seventeen_Step_Display", seventeen_Step_Display);
    f("eightteen_Step_Display", eightteen_Step_Display);
    f("nineteen_Step_Display", nineteen_Step_Display);
    f("twenty_Step_Display", twenty_Step_Display);
    f("twentyOne_Step_Display", twentyOne_Step_Display);
    f("twentyTwo_Step_Display", twentyTwo_Step_Display);
    f("twentyThree_Step_Display", twentyThree_Step_Display);
    f("twentyFour_Step_Display", twentyFour_Step_Display);
    f("twentyFive_Step_Display", twentyFive_Step_Display);
    f("twentySix_Step_Display", twentySix_Step_Display);
    f("seventeen_Step_DisplayPrompt", seventeen_Step_DisplayPrompt);
    f("nineteen_Step_DisplayPrompt", nineteen_Step_DisplayPrompt);
    f("twenty_Step_DisplayPrompt", twenty_Step_DisplayPrompt);
    f("twentyOne_Step_DisplayPrompt", twentyOne_Step_DisplayPrompt);
    f("twentyTwo_Step_DisplayPrompt", twentyTwo_Step_DisplayPrompt);
    f("twentyThree_Step_DisplayPrompt", twentyThree_Step_DisplayPrompt);
    f("twentySix_Step_DisplayPrompt", twentySix_Step_DisplayPrompt);
}

std::vector<platform::Method> HowToPlayManagerScript::byName() {
    return {platform::method("howToPlay_Start", &HowToPlayManagerScript::howToPlay_Start)};
}

void HowToPlayManagerScript::init() {
    platform::Log::info("HowToplay");
    currentStatus = 0;
    if (firstInit) {
        finishStep = std::vector<bool>(kFirstFlags, false);
        firstInit = false;
    }
    enterHowToPlay = true;
}

void HowToPlayManagerScript::howToPlay_Start() { init(); }

void HowToPlayManagerScript::Awake() {
    if (GameObject* o = GameObject::find("ButtonScript")) button = o->getComponent<ButtonScript>();
    if (GameObject* o = GameObject::find("SelectWave0Script")) selectWaveScript = o->getComponent<SelectWaveScript>();
    howToPlay_End();
    if (Prefs::hasKey("HowToPlay")) {
        enterHowToPlay = false;
        MessageCenter::enterHowToPlay = false;
    }
    if (currentSteps == 16) UIDatabaseScript::UnlockWave(1);
}

void HowToPlayManagerScript::Start() {
    currentSteps = 16;
    seventeen_Step_init = eightteen_Step_init = nineteen_Step_init = twenty_Step_init = twentyOne_Step_init = true;
    twentyTwo_Step_init = twentyThree_Step_init = twentyFour_Step_init = twentyFive_Step_init = true;
    twentySix_Step_init = true;
    for (const Object* o : {&seventeen_Step_Display, &eightteen_Step_Display, &nineteen_Step_Display,
                            &twenty_Step_Display, &twentyOne_Step_Display, &twentyTwo_Step_Display,
                            &twentyThree_Step_Display, &twentyFour_Step_Display, &twentyFive_Step_Display,
                            &twentySix_Step_Display})
        hideDisplay(*o, "a walkthrough display");
    for (const Object* o : {&seventeen_Step_DisplayPrompt, &nineteen_Step_DisplayPrompt, &twenty_Step_DisplayPrompt,
                            &twentyOne_Step_DisplayPrompt, &twentyTwo_Step_DisplayPrompt,
                            &twentyThree_Step_DisplayPrompt, &twentySix_Step_DisplayPrompt})
        hidePrompt(*o);
    ButtonScript* relay = button.get();
    if (!relay) onceLog_.warning("HowToPlayManagerScript: no ButtonScript; the store is not opened");
    if (!Prefs::hasKey(kWalkthroughDone)) {
        if (relay) {
            relay->selectWave_Back();
            relay->selectLevel_Store();
        }
        currentSteps = 17;
    }
    if (!firstEnterGame && relay) {
        relay->selectWave_Back();
        relay->selectLevel_Store();
    }
}

void HowToPlayManagerScript::showDisplay(const Object& o, const char* what) {
    if (GameObject* g = o.get())
        g->setActiveRecursively(true);
    else
        onceLog_.warning(std::string("HowToPlayManagerScript: ") + what + " is not set; skipped");
}

void HowToPlayManagerScript::hideDisplay(const Object& o, const char* what) {
    if (GameObject* g = o.get())
        g->setActiveRecursively(false);
    else
        onceLog_.warning(std::string("HowToPlayManagerScript: ") + what + " is not set; skipped");
}

void HowToPlayManagerScript::showPrompt(const Object& o) {
    if (GameObject* g = o.get()) g->setActiveRecursively(true);
}

void HowToPlayManagerScript::hidePrompt(const Object& o) {
    if (GameObject* g = o.get()) g->setActiveRecursively(false);
}

void HowToPlayManagerScript::Update() {
    if (!Prefs::hasKey(kWalkthroughDone)) walkthroughStep();
}

void HowToPlayManagerScript::walkthroughStep() {
    auto once = [](bool& flag) {
        const bool first = flag;
        flag = false;
        return first;
    };
    switch (currentSteps) {
        case 17:
            if (once(seventeen_Step_init)) {
                showDisplay(seventeen_Step_Display, "seventeen_Step_Display");
                showPrompt(seventeen_Step_DisplayPrompt);
            }
            break;
        case 18:
            if (once(eightteen_Step_init)) {
                hideDisplay(seventeen_Step_Display, "seventeen_Step_Display");
                hidePrompt(seventeen_Step_DisplayPrompt);
                showDisplay(eightteen_Step_Display, "eightteen_Step_Display");
            }
            // In the hierarchy: the store's pager may switch the button or a page above it.
            if (GameObject* m = M16.get())
                if (m->activeInHierarchy()) currentSteps = 19;
            if (!M16) onceLog_.warning("HowToPlayManagerScript: M16 is not set; step 18 waits");
            break;
        case 19:
            if (once(nineteen_Step_init)) {
                hideDisplay(eightteen_Step_Display, "eightteen_Step_Display");
                showDisplay(twenty_Step_Display, "twenty_Step_Display");
                showPrompt(twenty_Step_DisplayPrompt);
            }
            break;
        case 20:
            if (once(twenty_Step_init)) {
                hideDisplay(twenty_Step_Display, "twenty_Step_Display");
                hidePrompt(twenty_Step_DisplayPrompt);
                showDisplay(nineteen_Step_Display, "nineteen_Step_Display");
                showPrompt(nineteen_Step_DisplayPrompt);
            }
            break;
        case 21:
            if (once(twentyOne_Step_init)) {
                hideDisplay(twenty_Step_Display, "twenty_Step_Display");
                hidePrompt(twenty_Step_DisplayPrompt);
                showDisplay(twentyOne_Step_Display, "twentyOne_Step_Display");
                showPrompt(twentyOne_Step_DisplayPrompt);
            }
            break;
        case 22:
            if (once(twentyTwo_Step_init)) {
                hideDisplay(twentyOne_Step_Display, "twentyOne_Step_Display");
                hidePrompt(twentyOne_Step_DisplayPrompt);
                hideDisplay(nineteen_Step_Display, "nineteen_Step_Display");
                hidePrompt(nineteen_Step_DisplayPrompt);
                showDisplay(twentyTwo_Step_Display, "twentyTwo_Step_Display");
                showPrompt(twentyTwo_Step_DisplayPrompt);
            }
            break;
        case 23:
            if (once(twentyThree_Step_init)) {
                hideDisplay(twentyTwo_Step_Display, "twentyTwo_Step_Display");
                hidePrompt(twentyTwo_Step_DisplayPrompt);
                showDisplay(twentyThree_Step_Display, "twentyThree_Step_Display");
                showPrompt(twentyThree_Step_DisplayPrompt);
            }
            break;
        case 24:
            if (once(twentyFour_Step_init)) {
                hideDisplay(twentyThree_Step_Display, "twentyThree_Step_Display");
                hidePrompt(twentyThree_Step_DisplayPrompt);
                showDisplay(twentyFour_Step_Display, "twentyFour_Step_Display");
            }
            break;
        case 25:
            if (once(twentyFive_Step_init)) {
                hideDisplay(twentyFour_Step_Display, "twentyFour_Step_Display");
                showDisplay(twentyFive_Step_Display, "twentyFive_Step_Display");
            }
            break;
        case 26:
            if (once(twentySix_Step_init)) {
                hideDisplay(twentyFive_Step_Display, "twentyFive_Step_Display");
                hideDisplay(twentyThree_Step_Display, "twentyThree_Step_Display");
                hidePrompt(twentyThree_Step_DisplayPrompt);
                showDisplay(twentySix_Step_Display, "twentySix_Step_Display");
                showPrompt(twentySix_Step_DisplayPrompt);
            }
            break;
        case 27:
            platform::Log::info("UIDatabaseScript.IsMissionComplete( 1 ) = " +
                                std::to_string(UIDatabaseScript::IsMissionComplete(1)));
            hideDisplay(twentyThree_Step_Display, "twentyThree_Step_Display");
            hideDisplay(twentyFive_Step_Display, "twentyFive_Step_Display");
            hideDisplay(twentySix_Step_Display, "twentySix_Step_Display");
            hidePrompt(twentyThree_Step_DisplayPrompt);
            hidePrompt(twentySix_Step_DisplayPrompt);
            Prefs::setInt(kWalkthroughDone, 1);
            break;
        default: break;
    }
}

// --- the blinking companion -----------------------------------------------------------------------

void howToPlayButtoncript::show(const std::string& name) {
    if (platform::ui::Sprite* s = UibuttonSprite.get()) {
        s->setSpriteName(name);
        s->MakePixelPerfect();
    }
    if (platform::ui::ImageButton* b = UiImageButton.get()) b->normalSprite = name;
}

void howToPlayButtoncript::initHowToplay() {
    UibuttonSprite = gameObject().getComponentInChildren<platform::ui::Sprite>(true);
    UiImageButton = getComponent<platform::ui::ImageButton>();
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
    const std::string name = buttonBlink <= 0.5f ? b->pressedSprite : buttonNormalSprite;
    if (UibuttonSprite->spriteName() != name || b->normalSprite != name) show(name);
    buttonBlink += platform::Time::deltaTime();
}

void howToPlayButtoncript::finish_HowToPlay() {
    if (!HowToPlayManagerScript::getEnterHowToPlay()) return;
    if (platform::ui::Sprite* s = UibuttonSprite.get()) s->setSpriteName(buttonNormalSprite);
    if (platform::ui::ImageButton* b = UiImageButton.get()) {
        b->normalSprite = buttonNormalSprite;
        const std::string pressed = b->pressedSprite;
        b->hoverSprite = pressed;
        b->pressedSprite = buttonHoverSprite;
    }
    HowToPlayManagerScript::setFinishStepJudge(step);
}

// --- the hint arrow -------------------------------------------------------------------------------

void HowToPlay_Arrow_moveScript::fields(platform::Fields& f) {
    Base::fields(f);
    f("dis", dis);
    f("waitTime", waitTime);
}

std::vector<platform::Method> HowToPlay_Arrow_moveScript::byName() {
    return {platform::method("startMove", &HowToPlay_Arrow_moveScript::startMove)};
}

void HowToPlay_Arrow_moveScript::Awake() {
    start = transform().localPosition();
    end = start + platform::Vector3(0.0f, 1.0f, 0.0f) * dis;
}

void HowToPlay_Arrow_moveScript::OnEnable() { startSequence("startMove"); }

// Deactivating the object ends the sequence already; disabling the component alone must too.
void HowToPlay_Arrow_moveScript::OnDisable() { stopSequence("startMove"); }

platform::Sequence HowToPlay_Arrow_moveScript::startMove() {
    while (true) {
        transform().setLocalPosition(start);
        co_await platform::wait_seconds(waitTime);
        transform().setLocalPosition(end);
        co_await platform::wait_seconds(waitTime);
    }
}

// --- the hint labels ------------------------------------------------------------------------------

void NPCWritingDisplayScript::fields(platform::Fields& f) {
    Base::fields(f);
    f("mainMenuUIManager", mainMenuUIManager);
    f("indicateClickWaveButton", indicateClickWaveButton);
    f("indicateClickWaveOneButton", indicateClickWaveOneButton);
}

void NPCWritingDisplayScript::showWriting(const platform::Ref<platform::ui::Label>& label) {
    if (!label) return;
    if (currentWriting != label) hideWriting(currentWriting);
    currentWriting = label;
    label->gameObject().setActive(true);
}

void NPCWritingDisplayScript::hideWriting(const platform::Ref<platform::ui::Label>& label) {
    if (platform::ui::Label* l = label.get()) l->gameObject().setActive(false);
}

void NPCWritingDisplayScript::LateUpdate() {
    MainMenuUIManagerScript* menu = mainMenuUIManager.get();
    if (!menu) {
        onceLog_.warning("NPCWritingDisplayScript: mainMenuUIManager is not set; the hint labels stay as they are");
        return;
    }
    const bool guided = HowToPlayManagerScript::getEnterHowToPlay();
    const int state = menu->getCurrentState();
    const bool onMap = menu->getCurrentSelectLevelStates() == 0;
    if (state == 1 && onMap && guided)
        showWriting(indicateClickWaveButton);
    else
        hideWriting(indicateClickWaveButton);
    if (state == 2 && onMap && guided)
        showWriting(indicateClickWaveOneButton);
    else
        hideWriting(indicateClickWaveOneButton);
}

}  // namespace game
