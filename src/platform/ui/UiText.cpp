/*
 * Adds the text and colour to the base class's data fields.
 */
#include "platform/ui/UiText.h"

#include "platform/Fields.h"

namespace platform::ui {

void UiText::fields(Fields& f) {
    Base::fields(f);
    f("text", text_);
    f("color", color_);
}

}  // namespace platform::ui
