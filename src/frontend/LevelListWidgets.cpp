/*
 * Connects the level list on the map with the shared button relay and the guided tour. A region
 * button opens its list through the relay and turns hover introductions off for all regions
 * through the static openLevelIntroduce; the back button closes the list and turns them on again.
 * The arrows and the score label poll the list in LateUpdate and derive position or text from its
 * cursor. The references are collected in Awake, and a missing relay, list or label leads to a
 * warning or to no action.
 */
#include "frontend/LevelListWidgets.h"

#include "core/UIDatabaseScript.h"
#include "frontend/ButtonScript.h"
#include "frontend/MainMenuUIManagerScript.h"
#include "frontend/MenuSupport.h"
#include "frontend/SelectWaveScript.h"
#include "level/HowToPlayManagerScript.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/Text.h"
#include "platform/Transform.h"
#include "platform/ui/Label.h"

namespace game {

using platform::method;
using M = MainMenuUIManagerScript;

// --- region buttons ---------------------------------------------------------------------------

bool SelectLevel_WaveScript::openLevelIntroduce = true;

namespace {
platform::ResetHook resetHook("SelectLevel_WaveScript", [] { SelectLevel_WaveScript::openLevelIntroduce = true; });
}

void SelectLevel_WaveScript::fields(platform::Fields& f) {
    Base::fields(f);
    f("levelInTroduce", levelInTroduce);
    f("selectWaveNum", selectWaveNum);
    f("step", step);
}

std::vector<platform::Method> SelectLevel_WaveScript::byName() {
    return {method("OnClick", &SelectLevel_WaveScript::OnClick), method("OnHover", &SelectLevel_WaveScript::OnHover)};
}

void SelectLevel_WaveScript::Awake() {
    button = menu::findRelay();
    // Label and counter have to start out together: 0 means hidden, and OnHover relies on that.
    if (platform::ui::Label* l = levelInTroduce.get()) l->setEnabled(false);
    enterOnHoverNum = 0;
    howToPlayButton = getComponent<howToPlayButtoncript>();
}

void SelectLevel_WaveScript::Start() {
    if (!HowToPlayManagerScript::getEnterHowToPlay() || selectWaveNum != 0) return;
    if (HowToPlayManagerScript::getFinishStepJudge(step)) return;
    if (howToPlayButtoncript* h = howToPlayButton.get()) {
        h->setStep(step);
        h->initHowToplay();
    }
    // Set even when the object has no howToPlayButtoncript, so the tour still stands at this step.
    HowToPlayManagerScript::setCurrentSteps(step);
}

void SelectLevel_WaveScript::OnClick() {
    if (platform::ui::Label* l = levelInTroduce.get()) l->setEnabled(false);
    enterOnHoverNum = 0;
    // Hovering is now dead on every region button, not just this one, until SelectWave_BackScript
    // sets the flag again.
    openLevelIntroduce = false;
    if (ButtonScript* relay = button.get())
        relay->selectLevel_enterWave(selectWaveNum);
    else
        menu::warnOnce(*this, "SelectLevel_WaveScript: no \"ButtonScript\"");
    // Runs after the relay call. With the default step 1 this marks 1 as finished and makes 2
    // current, the step EnterLevelScript waits for.
    if (HowToPlayManagerScript::getEnterHowToPlay() && selectWaveNum == 0 &&
        !HowToPlayManagerScript::getFinishStepJudge(step)) {
        if (howToPlayButtoncript* h = howToPlayButton.get()) h->finish_HowToPlay();
        HowToPlayManagerScript::setFinishStepJudge(step);
        HowToPlayManagerScript::setCurrentSteps(step + 1);
    }
}

// The argument is ignored; the counter alone decides. Entering goes from 0 to 1 and shows the
// label, leaving goes back to 0 and hides it. A click in between resets the counter and clears the
// flag, so the leaving notification that follows returns early instead of showing the label again.
void SelectLevel_WaveScript::OnHover(bool) {
    // Kept as the game has it: every notification toggles, entering or leaving.
    if (!openLevelIntroduce || HowToPlayManagerScript::getEnterHowToPlay()) return;
    platform::ui::Label* l = levelInTroduce.get();
    if (enterOnHoverNum == 0) {
        if (l) l->setEnabled(true);
        enterOnHoverNum = 1;
    } else {
        if (l) l->setEnabled(false);
        enterOnHoverNum = 0;
    }
}

// --- back button and arrows ---------------------------------------------------------------------

void SelectWave_BackScript::Awake() { button = menu::findRelay(); }

std::vector<platform::Method> SelectWave_BackScript::byName() { return {method("OnClick", &SelectWave_BackScript::OnClick)}; }

void SelectWave_BackScript::OnClick() {
    if (ButtonScript* relay = button.get()) relay->selectWave_Back();
    // Set even without a relay, so the introductions cannot stay blocked.
    SelectLevel_WaveScript::openLevelIntroduce = true;
}

std::vector<platform::Method> SelectWaveArrow::byName() { return {method("OnClick", &SelectWaveArrow::OnClick)}; }

void SelectWaveArrow::Awake() {
    button = menu::findRelay();
    waveScript = SelectWaveScript::shared();
    mainMenuUIManagerScript = menu::findManager();
    // The place the arrow has at this moment becomes its shown position, so nothing may move it
    // before Awake. An arrow at x = -300 hides at x = 700.
    startPoint = transform().localPosition();
    endPoint = startPoint + platform::Vector3(1000.0f, 0, 0);
}

void SelectWaveArrow::LateUpdate() {
    M* manager = mainMenuUIManagerScript.get();
    SelectWaveScript* list = waveScript.get();
    if (!manager || !list) {
        menu::warnOnce(*this, std::string(className()) + ": no list \"SelectWave0Script\" or state machine");
        return;
    }
    // In the other menu states the arrow keeps the position it last had.
    if (manager->getCurrentSelectLevelStates() != M::selectLevelStates::map) return;
    // Hiding is done by position, so the object stays active and this method goes on deciding when
    // to bring it back.
    transform().setLocalPosition(shown(*list) ? startPoint : endPoint);
}

void SelectWaveArrow::OnClick() {
    if (ButtonScript* relay = button.get()) click(*relay);
}

// The cursor counts up to the last button on show. With 4 on show, cursor 4 gives 0 and hides the
// arrow; cursor 5 gives 1, so there is something further left.
bool SelectWave_LeftArrowScript::shown(const SelectWaveScript& list) const {
    return list.getCurrentDisplayWaveButtonNum() - list.getDisplayButtonNum() > 0;
}
void SelectWave_LeftArrowScript::click(ButtonScript& relay) { relay.selectWave_LeftArrow(); }

// With 12 buttons, cursor 11 shows the arrow and cursor 12, the end of the list, hides it.
bool SelectWave_RightArrowScript::shown(const SelectWaveScript& list) const {
    return list.getCurrentDisplayWaveButtonNum() < list.getButtonsLen();
}
void SelectWave_RightArrowScript::click(ButtonScript& relay) { relay.selectWave_RightArrow(); }

// --- best score ----------------------------------------------------------------------------------

void DisplayPerLevelScoreScript1::Awake() {
    uiLabel = getComponent<platform::ui::Label>();
    selectWaveScript = SelectWaveScript::shared();
}

void DisplayPerLevelScoreScript1::LateUpdate() {
    SelectWaveScript* list = selectWaveScript.get();
    platform::ui::Label* label = uiLabel.get();
    if (!list || !label) {
        menu::warnOnce(*this, list ? "DisplayPerLevelScoreScript1: no label on its object"
                                   : "DisplayPerLevelScoreScript1: no list \"SelectWave0Script\"");
        return;
    }
    const int cursor = list->getCurrentDisplayWaveButtonNum();
    // At cursor 0 no level is shown; its score would be an out-of-range read every frame.
    if (cursor <= 0) return;
    str = std::to_string(UIDatabaseScript::GetHighScore(cursor - 1));
    // Compares the label with the text written last, not the score with the previous score. While
    // the label still holds that text nothing is done, so the score is not appended again every
    // frame.
    if (label->text() == lastStr) return;
    lastStr = menu::titled(label->text(), str, " : ");
    label->setText(lastStr);
}

}  // namespace game
