#pragma once
// The top of a UI tree and its 2D camera. Widgets below it live in UI units, with the origin at
// the centre of the screen and y up. With automatic sizing one unit is one pixel; without it
// `manualHeight` units fill the screen's height.
#include <glm/glm.hpp>

#include "platform/Component.h"
#include "platform/GameObject.h"

namespace platform::ui {

class UiRoot : public Behaviour {
    PLATFORM_COMPONENT(UiRoot, Behaviour)
public:
    bool automaticSizing = true;
    int manualHeight = 640;

    void fields(Fields& f) override;

    // UI units that fill the screen's height.
    int activeHeight() const;
    float pixelsPerUnit() const;
    // Screen pixels (origin bottom-left) to the root's space and back.
    glm::vec2 screenToUi(const glm::vec2& pixel) const;
    glm::vec2 uiToScreen(const glm::vec2& ui) const;
    // A world point in the root's space.
    glm::vec3 toRootSpace(const glm::vec3& world) const;

    // The root on the object or its nearest ancestor; none outside a UI tree.
    static UiRoot* of(const GameObject& object);
};

}  // namespace platform::ui
