/*
 * Converts between screen pixels and UI units centred on the screen, and finds the root that
 * governs an object. The conversions share pixelsPerUnit, which is worked out from the current
 * screen height on each call, so a resize needs no refresh.
 */
#include "platform/ui/UiRoot.h"

#include "platform/Fields.h"
#include "platform/Transform.h"
#include "platform/ui/UiScreen.h"

namespace platform::ui {

void UiRoot::fields(Fields& f) {
    Base::fields(f);
    f("automaticSizing", automaticSizing);
    f("manualHeight", manualHeight);
}

int UiRoot::activeHeight() const {
    const int screenHeight = UiScreen::height();
    // A manual height of zero or less counts as automatic sizing.
    if (automaticSizing || manualHeight <= 0) return screenHeight;
    return manualHeight;
}

float UiRoot::pixelsPerUnit() const {
    const int screenHeight = UiScreen::height();
    const int units = activeHeight();
    // With no usable height the scale is 1, so screenToUi never divides by zero.
    if (screenHeight <= 0 || units <= 0) return 1.0f;
    return static_cast<float>(screenHeight) / static_cast<float>(units);
}

glm::vec2 UiRoot::screenToUi(const glm::vec2& pixel) const {
    // On a 960 x 640 screen with 320 manual units the scale is 2, so pixel (960, 640) becomes
    // (480, 320) / 2 = (240, 160).
    const glm::vec2 half = glm::vec2(UiScreen::size()) * 0.5f;
    return (pixel - half) / pixelsPerUnit();
}

glm::vec2 UiRoot::uiToScreen(const glm::vec2& ui) const {
    const glm::vec2 half = glm::vec2(UiScreen::size()) * 0.5f;
    return ui * pixelsPerUnit() + half;
}

glm::vec3 UiRoot::toRootSpace(const glm::vec3& world) const { return transform().inverseTransformPoint(world); }

UiRoot* UiRoot::of(const GameObject& object) {
    for (const GameObject* o = &object; o; o = o->parent())
        if (UiRoot* r = o->getComponent<UiRoot>()) return r;
    return nullptr;
}

}  // namespace platform::ui
