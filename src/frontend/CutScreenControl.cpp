/*
 * Both handlers just store the next scene's name in UIDatabaseScript; nothing is loaded here.
 */
#include "frontend/CutScreenControl.h"

#include "core/UIDatabaseScript.h"

namespace game {

std::vector<platform::Method> CutScreenControl::byName() {
    using C = CutScreenControl;
    // OnClick shares GoToHowtoplay's handler, so a plain click leads on to Map(2).
    return {platform::method("OnClick", &C::GoToHowtoplay), platform::method("GoToHowtoplay", &C::GoToHowtoplay),
            platform::method("ReturnToMainMenu", &C::ReturnToMainMenu)};
}

void CutScreenControl::GoToHowtoplay() { UIDatabaseScript::setEnterSceneName("Map(2)"); }

void CutScreenControl::ReturnToMainMenu() { UIDatabaseScript::setEnterSceneName("MainMenu"); }

}  // namespace game
