/*
 * Moves the tutorial's step counter on when a store button is clicked at the step its subclass
 * names, unless the preference completeHowToPlay exists.
 */
#include "level/HowToPlayWalkthrough.h"

#include "level/HowToPlayManagerScript.h"
#include "platform/Prefs.h"

namespace game {

std::vector<platform::Method> HowToPlayWalkthroughButton::byName() {
    return {platform::method("OnClick", &HowToPlayWalkthroughButton::OnClick)};
}

void HowToPlayWalkthroughButton::OnClick() {
    // The key's presence alone counts, not its value.
    if (platform::Prefs::hasKey("completeHowToPlay")) return;
    if (HowToPlayManagerScript::getCurrentSteps() == step()) HowToPlayManagerScript::setCurrentSteps(nextStep());
}

}  // namespace game
