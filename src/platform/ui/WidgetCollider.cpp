/*
 * Flattens a collider into an axis-aligned box in the UI root's space for hit tests. Corners go
 * from local to world to root space, so a rotated collider gets the upright box that encloses it.
 */
#include "platform/ui/WidgetCollider.h"

#include <algorithm>

#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/ui/UiRoot.h"

namespace platform::ui {

void WidgetCollider::fields(Fields& f) {
    Base::fields(f);
    f("center", center);
    f("size", size);
}

std::optional<HitBox> WidgetCollider::box() const {
    const UiRoot* root = UiRoot::of(gameObject());
    if (!root) return std::nullopt;
    return box(*root);
}

std::optional<HitBox> WidgetCollider::box(const UiRoot& root) const {
    const glm::vec3 half = size * 0.5f;
    HitBox b;
    bool first = true;
    float zSum = 0.0f;
    for (int i = 0; i < 4; ++i) {
        // Bit 0 of i picks the x side and bit 1 the y side; the box's depth is not used.
        const glm::vec3 corner = center + glm::vec3(i & 1 ? half.x : -half.x, i & 2 ? half.y : -half.y, 0.0f);
        const glm::vec3 p = root.toRootSpace(transform().transformPoint(corner));
        const glm::vec2 q(p.x, p.y);
        // The first corner seeds both bounds; starting from the zero defaults would stretch the
        // box to the origin.
        if (first) {
            b.min = b.max = q;
            first = false;
        } else {
            b.min = glm::min(b.min, q);
            b.max = glm::max(b.max, q);
        }
        zSum += p.z;
    }
    b.z = zSum * 0.25f;
    return b;
}

}  // namespace platform::ui
