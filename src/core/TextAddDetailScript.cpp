/*
 * Compares the label with the text it last wrote, so its own append does not count as a change.
 */
#include "core/TextAddDetailScript.h"

#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/LogOnce.h"

namespace game {

void TextAddDetailScript::fields(platform::Fields& f) {
    Base::fields(f);
    f("addDetail", addDetail);
}

void TextAddDetailScript::Start() {
    uiLabel = getComponent<platform::ui::Label>();
    if (!uiLabel)
        platform::logOnce(*this, platform::LogLevel::Warning, "TextAddDetailScript on \"" + gameObject().name() + "\" has no label");
}

void TextAddDetailScript::LateUpdate() {
    platform::ui::Label* label = uiLabel.get();
    // `lastString` starts empty, so an empty label gets no detail at first.
    if (!label || lastString == label->text()) return;
    const std::string text = label->text() + " " + addDetail;
    label->setText(text);
    // Stores the result, not the input: "5" with "kg" becomes "5 kg" and stays so.
    lastString = text;
}

}  // namespace game
