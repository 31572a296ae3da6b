#pragma once
// The language switch: a plain object made on first use. It switches the toolkit's current
// language and records the code in the data store, and puts localisation keys on labels.
#include <string>

namespace platform::ui {
class Localize;
}

namespace game {

class SelectLanguageScript {
public:
    static SelectLanguageScript& Instance();

    // A language table of the asked name was found by the current switch.
    bool judge = false;

    void selectLanguage(const std::string& code) { OnLanguageSelection(code); }
    // Without the toolkit's localisation nothing happens; a code without a table is logged.
    void OnLanguageSelection(const std::string& language);
    // Sets the key and re-applies the label's text; no component, no change.
    void updateKey(platform::ui::Localize* uiLocalize, const std::string& key);
};

}  // namespace game
