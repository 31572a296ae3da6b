#pragma once
// The hit box that makes a UI object a pointer target: a box in the object's local space (so a
// widget scaled to its size takes a unit box), seen flat by the UI root's camera.
#include <optional>

#include <glm/glm.hpp>

#include "platform/Component.h"

namespace platform::ui {

class UiRoot;

struct HitBox {
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};
    float z = 0.0f;  // nearer to the camera is smaller
    bool contains(const glm::vec2& p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
};

class WidgetCollider : public Behaviour {
    PLATFORM_COMPONENT(WidgetCollider, Behaviour)
public:
    glm::vec3 center{0.0f};
    glm::vec3 size{1.0f, 1.0f, 0.0f};

    void fields(Fields& f) override;

    // The box in the root's space; none outside a UI tree.
    std::optional<HitBox> box() const;
    std::optional<HitBox> box(const UiRoot& root) const;
};

}  // namespace platform::ui
