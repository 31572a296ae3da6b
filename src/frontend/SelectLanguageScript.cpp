/*
 * Switches the language only to a code the toolkit lists, then records it in the data store, and
 * puts new keys on labels on request.
 */
#include "frontend/SelectLanguageScript.h"

#include "core/UIDatabaseScript.h"
#include "platform/Log.h"
#include "platform/Singleton.h"
#include "platform/ui/Localization.h"

namespace game {

using platform::ui::Localization;

SelectLanguageScript& SelectLanguageScript::Instance() { return platform::Singleton<SelectLanguageScript>::get(); }

void SelectLanguageScript::OnLanguageSelection(const std::string& language) {
    if (!Localization::isPresent()) return;
    // judge starts false on each call and the match is exact: "CN" against a listed "cn" leaves it
    // false, and neither store nor toolkit changes.
    judge = false;
    for (const std::string& code : Localization::languages())
        if (code == language) judge = true;
    if (!judge) {
        platform::Log::info(language + "  is null ");
        return;
    }
    UIDatabaseScript::setCurrentSelectLanguage(language);
    Localization::setLanguage(language);
}

void SelectLanguageScript::updateKey(platform::ui::Localize* uiLocalize, const std::string& key) {
    if (!uiLocalize) return;
    uiLocalize->setKey(key);
    uiLocalize->Apply();
}

}  // namespace game
