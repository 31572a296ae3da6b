/*
 * Turns clicks on the on-screen keys into GameInput calls, one frame step removed. Awake makes
 * this object the target of each key's ButtonMessage, and the table from byName ties message names
 * to the Click methods. Those methods raise a flag, which the next Update consumes. Since a flag
 * is a bool, several clicks on one key before that Update count as one.
 */
#include "combat/ButtonType.h"

#include <string>

#include "combat/GameInput.h"
#include "platform/Fields.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/ui/Button.h"

namespace game {

void ButtonType::fields(platform::Fields& f) {
    Base::fields(f);
    f("buttonE", buttonE);
    f("buttonQ", buttonQ);
    f("buttonTab", buttonTab);
    f("buttonR", buttonR);
    f("buttonSpace", buttonSpace);
}

std::vector<platform::Method> ButtonType::byName() {
    using B = ButtonType;
    // These strings are what a key's message has to match, so renaming one also means changing the
    // scene data that sends it.
    return {platform::method("ClickE", &B::ClickE), platform::method("ClickQ", &B::ClickQ),
            platform::method("ClickTab", &B::ClickTab), platform::method("ClickR", &B::ClickR),
            platform::method("ClickSpace", &B::ClickSpace)};
}

void ButtonType::Awake() {
    // Each key's button-message component sends its click to this panel; which message a key
    // sends is scene data.
    const std::pair<const char*, platform::Ref<platform::GameObject>*> keys[] = {
        {"buttonE", &buttonE}, {"buttonQ", &buttonQ}, {"buttonTab", &buttonTab},
        {"buttonR", &buttonR}, {"buttonSpace", &buttonSpace}};
    // A key that is unset or has no ButtonMessage is logged and passed over, and the remaining
    // keys are still connected.
    for (const auto& [field, key] : keys) {
        platform::GameObject* object = key->get();
        if (!object) {
            platform::Log::error("ButtonType on \"" + gameObject().name() + "\": " + field + " is not set");
            continue;
        }
        auto* message = object->getComponentInChildren<platform::ui::ButtonMessage>(true);
        if (!message) {
            platform::Log::error("ButtonType on \"" + gameObject().name() + "\": " + field + " \"" + object->name() +
                                 "\" has no ButtonMessage");
            continue;
        }
        message->target = &gameObject();
    }
}

// Keys clicked before the same Update are handled in the fixed order E, Q, Tab, R, Space, whatever
// order they were clicked in. Each flag is cleared after its call, so one click is not repeated in
// the next frame.
void ButtonType::Update() {
    GameInput& input = GameInput::Instance();
    if (_buttonE) {
        input.ClickE();
        _buttonE = false;
    }
    if (_buttonQ) {
        // step_Q goes from 0 to 1 and stays there, so this component writes the preference at its
        // first Q click and not again. The write comes before the input call.
        if (step_Q == 0) {
            platform::Prefs::setInt("Five_Step", 1);
            ++step_Q;
        }
        input.ClickQ();
        _buttonQ = false;
    }
    if (_buttonTab) {
        input.ClickTab();
        _buttonTab = false;
    }
    if (_buttonR) {
        // The same once-per-component rule as for Q, with its own counter and preference key.
        if (step_R == 0) {
            platform::Prefs::setInt("R_Event", 1);
            ++step_R;
        }
        input.ClickR();
        _buttonR = false;
    }
    if (_buttonSpace) {
        input.ClickPause();
        _buttonSpace = false;
    }
}

void ButtonType::ClickE() { _buttonE = true; }
void ButtonType::ClickQ() { _buttonQ = true; }
void ButtonType::ClickTab() { _buttonTab = true; }
void ButtonType::ClickR() { _buttonR = true; }
void ButtonType::ClickSpace() { _buttonSpace = true; }

}  // namespace game
