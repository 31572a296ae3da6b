/*
 * Runs small widgets that share no state with one another. References come from editor data or a
 * lookup in Awake and are checked at each use, so an empty one is passed over quietly. Engine
 * callbacks drive the sounds, the credits and the scaling, while the tooltip, link and cutscene
 * handlers are also listed by name in byName().
 */
#include "frontend/SmallMenuWidgets.h"

#include "core/MusicAndSoundManagerScript.h"
#include "core/UIDatabaseScript.h"
#include "frontend/MenuSupport.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/World.h"
#include "platform/device/Application.h"
#include "platform/input/Input.h"
#include "platform/ui/Label.h"
#include "services/QmGlobals.h"

namespace game {

using platform::method;

// --- the tooltip ---------------------------------------------------------------------------------

void AttributeTitleScript::fields(platform::Fields& f) {
    Base::fields(f);
    f("prompt", prompt);
    f("promptText", promptText);
}

std::vector<platform::Method> AttributeTitleScript::byName() {
    return {method("OnMouseOver", &AttributeTitleScript::OnMouseOver),
            method("OnMouseExit", &AttributeTitleScript::OnMouseExit),
            method("setPromptText", &AttributeTitleScript::setPromptText)};
}

void AttributeTitleScript::Awake() {
    platform::Transform* p = prompt.get();
    if (!p) return;
    // A hidden prompt is switched on for a moment so that its label can be looked up, which
    // replaces any editor value; a prompt that starts visible keeps the editor's promptText.
    if (!p->gameObject().activeSelf()) {
        p->gameObject().setActiveRecursively(true);
        promptText = p->gameObject().getComponentInChildren<platform::ui::Label>();
    }
    p->gameObject().setActiveRecursively(false);
}

void AttributeTitleScript::OnMouseOver() {
    platform::Transform* p = prompt.get();
    if (!p) return;
    p->gameObject().setActiveRecursively(true);
    auto at = menu::tooltipPoint(platform::Input::mousePosition());
    // Without a point the prompt stays visible where it last was.
    if (!at) return;
    // Two widgets move their prompt left: with x at 400, Music in StartMenu gets 370 and Home in
    // MainMenu 365.
    const std::string& scene = platform::SceneManager::activeSceneName();
    const std::string& own = gameObject().name();
    if (scene == "StartMenu" && own == "Music")
        at->x -= 30.0f;
    else if (scene == "MainMenu" && own == "Home")
        at->x -= 35.0f;
    // z is kept, so the prompt's depth does not change.
    p->setLocalPosition({at->x, at->y, p->localPosition().z});
}

void AttributeTitleScript::OnMouseExit() {
    if (platform::Transform* p = prompt.get()) p->gameObject().setActiveRecursively(false);
}

void AttributeTitleScript::setPromptText(const std::string& text) {
    if (platform::ui::Label* l = promptText.get()) l->setText(text);
}

// --- the sound widgets ---------------------------------------------------------------------------

void EnterAndCancelPromptScript::Awake() { musicAndSoundManagerScript = menu::findSoundManager(); }

// With no manager found in Awake the window opens silently.
void EnterAndCancelPromptScript::OnEnable() {
    if (MusicAndSoundManagerScript* m = musicAndSoundManagerScript.get()) {
        m->turnOnEnterPrompt();
        m->turnOnTypeSound();
    }
}

void EnterAndCancelPromptScript::OnDisable() {
    // Also runs in the teardown, when the manager may be gone already.
    if (MusicAndSoundManagerScript* m = musicAndSoundManagerScript.get()) m->turnOffCancelPrompt();
}

void copter_DownScript::Awake() { musicAndSoundManagerScript = menu::findSoundManager(); }

void copter_DownScript::OnEnable() {
    if (MusicAndSoundManagerScript* m = musicAndSoundManagerScript.get()) m->turnOnCopterDownSound();
}

// --- the link, the credits and the tablet shrink -------------------------------------------------

std::vector<platform::Method> ConnectLogoInGameScript::byName() {
    return {method("connectTo", &ConnectLogoInGameScript::connectTo)};
}

// address must come without a scheme, since the prefix is added every time.
void ConnectLogoInGameScript::connectTo(const std::string& address) {
    // Handed to the system's link opener as one argument, never to a shell.
    platform::Application::openURL("http://" + address);
}

void Credits::fields(platform::Fields& f) {
    Base::fields(f);
    f("credit", credit);
}

void Credits::Update() {
    using platform::Input;
    using platform::KeyCode;
    // The modifiers are read as held but Z as just released, which is true for a single frame, so
    // one stroke toggles once.
    if (!Input::GetKey(KeyCode::LeftControl) || !Input::GetKey(KeyCode::LeftAlt) || !Input::GetKeyUp(KeyCode::Z)) return;
    if (platform::GameObject* c = credit.get()) c->setActiveRecursively(!c->activeSelf());
}

void iPhoneTune::Start() {
    if (!QmGlobals::isIPad()) return;
    const platform::Vector3 s = transform().localScale();
    // Multiplies the scale already set, so 1.5 becomes 1.2; a second run would shrink it again to
    // 0.96. z is left alone.
    transform().setLocalScale({0.8f * s.x, 0.8f * s.y, s.z});
}

// --- the cutscene exits --------------------------------------------------------------------------

std::vector<platform::Method> CutScreenControl::byName() {
    return {method("GoToHowtoplay", &CutScreenControl::GoToHowtoplay),
            method("ReturnToMainMenu", &CutScreenControl::ReturnToMainMenu), method("OnClick", &CutScreenControl::OnClick)};
}

// Both exits only record the target scene; nothing is loaded here.
void CutScreenControl::GoToHowtoplay() { UIDatabaseScript::setEnterSceneName("Map(2)"); }
void CutScreenControl::ReturnToMainMenu() { UIDatabaseScript::setEnterSceneName("MainMenu"); }

}  // namespace game
