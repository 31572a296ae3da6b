/*
 * Runs the main menu's store walkthrough from a static step counter and a table saying which hints
 * each step switches. Awake looks up the helper scripts, Start sets the counter and hides the
 * hints, and each Update applies the current step until a saved key marks the walkthrough done.
 * Apart from step 18, which moves itself on, the steps wait for a call to the static setter of the
 * counter. The blinking buttons read the same counter and the guided-mode flag and write the done
 * flags, while the hint labels read only the guided flag. The hint arrow shares nothing with the
 * rest and runs on its own timed sequence.
 */
#include "level/HowToPlayManagerScript.h"

#include <algorithm>

#include "core/UIDatabaseScript.h"
#include "frontend/ButtonScript.h"
#include "frontend/MainMenuUIManagerScript.h"
#include "frontend/SelectWaveScript.h"
#include "level/MessageCenter.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/LogOnce.h"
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

// These outlive any one component, so the counter left by one scene can still be read by the next
// one's Awake.
int HowToPlayManagerScript::currentSteps = 0;
bool HowToPlayManagerScript::enterHowToPlay = true;
std::optional<std::vector<bool>> HowToPlayManagerScript::finishStep;
bool HowToPlayManagerScript::firstInit = true;
bool HowToPlayManagerScript::firstEnterGame = true;
int HowToPlayManagerScript::currentStatus = 0;

namespace {

// Repeats the initial values above by hand. A new static, or a changed initial value, has to be
// entered here as well, or a reset leaves a different state than a process start.
platform::ResetHook resetHook("HowToPlayManagerScript", [] {
    HowToPlayManagerScript::currentSteps = 0;
    HowToPlayManagerScript::enterHowToPlay = true;
    HowToPlayManagerScript::finishStep.reset();
    HowToPlayManagerScript::firstInit = true;
    HowToPlayManagerScript::firstEnterGame = true;
    HowToPlayManagerScript::currentStatus = 0;
});

// Only the presence of this saved key is tested, not its value; writing 0 would also count as
// done.
constexpr const char* kWalkthroughDone = "completeHowToPlay";
// The first set-up makes flags 0 to 15; setFinishStepJudge adds the later ones on demand.
constexpr std::size_t kFirstFlags = 16;

}  // namespace

// --- the shared state -----------------------------------------------------------------------------

void HowToPlayManagerScript::setEnterHowToPlay(bool judge) {
    enterHowToPlay = judge;
    platform::Log::info("enterHowToPlay = " + platform::boolToText(judge));
}

bool HowToPlayManagerScript::getFinishStepJudge(int n) {
    // The tests run left to right: the flags must exist before their size is read, and a negative
    // n must be rejected before the cast turns it into a huge index.
    return finishStep && n >= 0 && n < static_cast<int>(finishStep->size()) && (*finishStep)[static_cast<std::size_t>(n)];
}

void HowToPlayManagerScript::setFinishStepJudge(int n) {
    // Negative steps are ignored, which covers a blinking button whose step was left at its
    // default of -1.
    if (n < 0) return;
    if (!finishStep) finishStep.emplace();
    // With 16 flags and n = 20 the list grows to 21, where 16 to 19 are new and false and only 20
    // is then set.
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
    // Only editor data is listed. The step flags are left out because Start sets them, and the
    // script references because Awake finds them by object name.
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

using M = HowToPlayManagerScript;

// Holds a pointer to a member rather than an object, so one static table serves every instance;
// setHint applies it to its own component through this.
struct HowToPlayManagerScript::Hint {
    M::Object M::*field;
    const char* name;
    bool display;  // a display is logged when missing, a prompt skipped
};
struct HowToPlayManagerScript::StepHints {
    // Matched against the counter by equality, so the rows need no order or unbroken numbering.
    // shownOnce points to the flag that is true until the step's hints have been applied; a null
    // one means they are applied on every pass.
    int step;
    bool M::*shownOnce;
    std::vector<Hint> hide, show;
};

// The field's name is also turned into text, so the name in a warning cannot drift from the field
// it reports.
#define DISPLAY(f) Hint{&M::f, #f, true}
#define PROMPT(f) Hint{&M::f, #f, false}
// The step-19 hints are the ones named for step twenty, and the other way round.
const std::vector<HowToPlayManagerScript::StepHints>& HowToPlayManagerScript::stepHints() {
    // Built on the first call and shared afterwards. A row hides only what it lists, not
    // everything shown before: the nineteen hints appear at step 20, stay through 21 and go at 22.
    // If the counter jumps over a step, that step's hides are skipped too, so a new hint needs a
    // hide in each step that may follow it.
    static const std::vector<StepHints> table{
        {17, &M::seventeen_Step_init, {}, {DISPLAY(seventeen_Step_Display), PROMPT(seventeen_Step_DisplayPrompt)}},
        {18, &M::eightteen_Step_init, {DISPLAY(seventeen_Step_Display), PROMPT(seventeen_Step_DisplayPrompt)},
         {DISPLAY(eightteen_Step_Display)}},
        {19, &M::nineteen_Step_init, {DISPLAY(eightteen_Step_Display)},
         {DISPLAY(twenty_Step_Display), PROMPT(twenty_Step_DisplayPrompt)}},
        {20, &M::twenty_Step_init, {DISPLAY(twenty_Step_Display), PROMPT(twenty_Step_DisplayPrompt)},
         {DISPLAY(nineteen_Step_Display), PROMPT(nineteen_Step_DisplayPrompt)}},
        {21, &M::twentyOne_Step_init, {DISPLAY(twenty_Step_Display), PROMPT(twenty_Step_DisplayPrompt)},
         {DISPLAY(twentyOne_Step_Display), PROMPT(twentyOne_Step_DisplayPrompt)}},
        {22, &M::twentyTwo_Step_init,
         {DISPLAY(twentyOne_Step_Display), PROMPT(twentyOne_Step_DisplayPrompt), DISPLAY(nineteen_Step_Display),
          PROMPT(nineteen_Step_DisplayPrompt)},
         {DISPLAY(twentyTwo_Step_Display), PROMPT(twentyTwo_Step_DisplayPrompt)}},
        {23, &M::twentyThree_Step_init, {DISPLAY(twentyTwo_Step_Display), PROMPT(twentyTwo_Step_DisplayPrompt)},
         {DISPLAY(twentyThree_Step_Display), PROMPT(twentyThree_Step_DisplayPrompt)}},
        {24, &M::twentyFour_Step_init, {DISPLAY(twentyThree_Step_Display), PROMPT(twentyThree_Step_DisplayPrompt)},
         {DISPLAY(twentyFour_Step_Display)}},
        {25, &M::twentyFive_Step_init, {DISPLAY(twentyFour_Step_Display)}, {DISPLAY(twentyFive_Step_Display)}},
        {26, &M::twentySix_Step_init,
         {DISPLAY(twentyFive_Step_Display), DISPLAY(twentyThree_Step_Display), PROMPT(twentyThree_Step_DisplayPrompt)},
         {DISPLAY(twentySix_Step_Display), PROMPT(twentySix_Step_DisplayPrompt)}},
        {27, nullptr,
         {DISPLAY(twentyThree_Step_Display), DISPLAY(twentyFive_Step_Display), DISPLAY(twentySix_Step_Display),
          PROMPT(twentyThree_Step_DisplayPrompt), PROMPT(twentySix_Step_DisplayPrompt)},
         {}},
    };
    return table;
}
#undef DISPLAY
#undef PROMPT

void HowToPlayManagerScript::init() {
    platform::Log::info("HowToplay");
    currentStatus = 0;
    // Only the first call creates the flags, so later calls keep finished steps while still
    // resetting the status and the guided mode. Flags set before that first call are replaced by
    // the fresh list.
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
    // Writes the key tested just below, so the guided mode is off once Awake has run and comes
    // back through howToPlay_Start or setEnterHowToPlay.
    howToPlay_End();
    if (Prefs::hasKey("HowToPlay")) {
        enterHowToPlay = false;
        MessageCenter::enterHowToPlay = false;
    }
    // Has to stay in Awake: Start sets the counter to 16 itself, so only here does 16 still tell
    // that it stood there before this scene's set-up.
    if (currentSteps == 16) UIDatabaseScript::UnlockWave(1);
}

void HowToPlayManagerScript::Start() {
    // Step 16 has no row in the table, so walkthroughStep does nothing while the counter stands
    // there.
    currentSteps = 16;
    seventeen_Step_init = eightteen_Step_init = nineteen_Step_init = twenty_Step_init = twentyOne_Step_init = true;
    twentyTwo_Step_init = twentyThree_Step_init = twentyFour_Step_init = twentyFive_Step_init = true;
    twentySix_Step_init = true;
    // Going through the show lists is enough, since each object in a hide list is also in some
    // step's show list.
    for (const StepHints& h : stepHints())
        for (const Hint& hint : h.show) setHint(hint, false);
    ButtonScript* relay = button.get();
    if (!relay) platform::logOnce(*this, platform::LogLevel::Warning,
            "HowToPlayManagerScript: no ButtonScript; the store is not opened");
    if (!Prefs::hasKey(kWalkthroughDone)) {
        if (relay) {
            relay->selectWave_Back();
            relay->selectLevel_Store();
        }
        // The counter moves to 17 even without the relay, so the hints start although the store
        // was not opened.
        currentSteps = 17;
    }
    if (!firstEnterGame && relay) {
        relay->selectWave_Back();
        relay->selectLevel_Store();
    }
}

void HowToPlayManagerScript::Update() {
    if (!Prefs::hasKey(kWalkthroughDone)) walkthroughStep();
}

void HowToPlayManagerScript::setHint(const Hint& hint, bool on) {
    // The reference may be unset or its object gone, so it is resolved on each call.
    GameObject* g = (this->*hint.field).get();
    if (g)
        g->setActiveRecursively(on);
    else if (hint.display)
        platform::logOnce(*this, platform::LogLevel::Warning,
                std::string("HowToPlayManagerScript: ") + hint.name + " is not set; skipped");
}

void HowToPlayManagerScript::walkthroughStep() {
    const auto& table = stepHints();
    // The row is chosen once per call. When step 18 sets the counter to 19 further down, the hints
    // of 19 are therefore applied by the next Update, not this one.
    const auto it = std::find_if(table.begin(), table.end(), [](const StepHints& h) { return h.step == currentSteps; });
    if (it == table.end()) return;
    // The shows of a step run once; step 27's end runs every frame it is reached.
    if (!it->shownOnce || this->*(it->shownOnce)) {
        if (it->shownOnce) this->*(it->shownOnce) = false;
        // Hides come before shows, so an object assigned to both an old and a new hint ends up
        // visible.
        for (const Hint& h : it->hide) setHint(h, false);
        for (const Hint& h : it->show) setHint(h, true);
    }
    // Tested on every pass, outside the once-only block, because the object may become visible
    // many frames after the step began.
    if (currentSteps == 18) {
        // In the hierarchy: the store's pager may switch the button or a page above it.
        if (GameObject* m = M16.get()) {
            if (m->activeInHierarchy()) currentSteps = 19;
        } else {
            platform::logOnce(*this, platform::LogLevel::Warning,
                    "HowToPlayManagerScript: M16 is not set; step 18 waits");
        }
    }
    if (currentSteps == 27) {
        platform::Log::info("UIDatabaseScript.IsMissionComplete( 1 ) = " +
                            std::to_string(UIDatabaseScript::IsMissionComplete(1)));
        // This write ends the walkthrough: Update looks for the key before each step, and a later
        // Start that finds it leaves the counter at 16.
        Prefs::setInt(kWalkthroughDone, 1);
    }
}

// --- the blinking companion -----------------------------------------------------------------------

void howToPlayButtoncript::show(const std::string& name) {
    // Changes the drawn sprite and the button's normal sprite together, because Update compares
    // both with the wanted name and redraws when either differs.
    if (platform::ui::Sprite* s = UibuttonSprite.get()) {
        s->setSpriteName(name);
        s->MakePixelPerfect();
    }
    if (platform::ui::ImageButton* b = UiImageButton.get()) b->normalSprite = name;
}

void howToPlayButtoncript::initHowToplay() {
    // Must run before the button can blink, as Update returns while either reference is unset.
    UibuttonSprite = gameObject().getComponentInChildren<platform::ui::Sprite>(true);
    UiImageButton = getComponent<platform::ui::ImageButton>();
    if (platform::ui::ImageButton* b = UiImageButton.get()) {
        // Both names are saved before show overwrites normalSprite. Calling this again during a
        // blink would save whichever sprite the blink had left there as the normal one.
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
    // One blink lasts about a second: the pressed sprite up to and including 0.5, then the normal
    // one. With frames of 0.25 s the timer reads 0, 0.25, 0.5 (pressed), 0.75, 1.0 (normal), then
    // 1.25, which only resets it, so the normal sprite stays for that frame too.
    if (buttonBlink > 1.0f) {
        buttonBlink = 0.0f;
        return;
    }
    const std::string name = buttonBlink <= 0.5f ? b->pressedSprite : buttonNormalSprite;
    // Redraws only on a change, so the sprite is not resized every frame.
    if (UibuttonSprite->spriteName() != name || b->normalSprite != name) show(name);
    buttonBlink += platform::Time::deltaTime();
}

void howToPlayButtoncript::finish_HowToPlay() {
    // Outside the guided mode nothing is restored and no step is marked done.
    if (!HowToPlayManagerScript::getEnterHowToPlay()) return;
    if (platform::ui::Sprite* s = UibuttonSprite.get()) s->setSpriteName(buttonNormalSprite);
    if (platform::ui::ImageButton* b = UiImageButton.get()) {
        b->normalSprite = buttonNormalSprite;
        // Hover and pressed trade places: a button with normal N, hover H and pressed P ends with
        // N, P and H.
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
    // OnEnable and OnDisable start and stop the sequence by this text, so all three must be
    // renamed together.
    return {platform::method("startMove", &HowToPlay_Arrow_moveScript::startMove)};
}

void HowToPlay_Arrow_moveScript::Awake() {
    // Taken once, before the first move. Reading it again on each enabling could take the raised
    // position as the new base and let the arrow climb. With a local y of 2 and dis at 5, it moves
    // between 2 and 7.
    start = transform().localPosition();
    end = start + platform::Vector3(0.0f, 1.0f, 0.0f) * dis;
}

void HowToPlay_Arrow_moveScript::OnEnable() { startSequence("startMove"); }

// Deactivating the object ends the sequence already; disabling the component alone must too.
void HowToPlay_Arrow_moveScript::OnDisable() { stopSequence("startMove"); }

platform::Sequence HowToPlay_Arrow_moveScript::startMove() {
    // Has no exit of its own and relies on OnDisable to stop it. The waits hand control back
    // between moves; at the default 0.25 s a full up and down takes half a second.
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
    // The label shown before is hidden first, so two are not left on together. The comparison
    // keeps a label that is already showing from being switched off and on again every frame.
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
        platform::logOnce(*this, platform::LogLevel::Warning,
                "NPCWritingDisplayScript: mainMenuUIManager is not set; the hint labels stay as they are");
        return;
    }
    // Read afresh every frame, so turning the guided mode off hides both labels without a separate
    // call.
    const bool guided = HowToPlayManagerScript::getEnterHowToPlay();
    const int state = menu->getCurrentState();
    const bool onMap = menu->getCurrentSelectLevelStates() == 0;
    if (state == 1 && onMap && guided)
        showWriting(indicateClickWaveButton);
    else
        hideWriting(indicateClickWaveButton);
    // The state cannot be 1 and 2 at once, so at most one label is shown. The two references must
    // name different labels, since this second test would otherwise hide what the first had just
    // shown.
    if (state == 2 && onMap && guided)
        showWriting(indicateClickWaveOneButton);
    else
        hideWriting(indicateClickWaveOneButton);
}

}  // namespace game
