/*
 * Derives what is drawn of a UI element from its stored fields and its object's transform. Size
 * has no field of its own: it is read from and written to the local scale, so scaling the object
 * resizes the widget.
 */
#include "platform/ui/Widget.h"

#include <algorithm>

#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/ui/Panel.h"

namespace platform::ui {

void Widget::fields(Fields& f) {
    Base::fields(f);
    f("color", color_);
    f("depth", depth_);
    f("pivot", pivot_);
}

float Widget::drawnAlpha() const { return std::clamp(color_.a, 0.0f, 1.0f); }

float Widget::finalAlpha() const { return drawnAlpha() * Panel::alphaOver(gameObject()); }

Color Widget::drawnColor() const { return {color_.r, color_.g, color_.b, drawnAlpha()}; }

float Widget::width() const { return transform().localScale().x; }

float Widget::height() const { return transform().localScale().y; }

void Widget::setSize(float w, float h) {
    // Starts from the current scale so that z survives.
    glm::vec3 s = transform().localScale();
    s.x = w;
    s.y = h;
    transform().setLocalScale(s);
}

glm::vec4 Widget::localRect() const {
    const int p = static_cast<int>(pivot_);
    // Column 0, 1, 2 = left, centre, right; row 0, 1, 2 = top, middle, bottom.
    const float fx = static_cast<float>(p % 3) * 0.5f;
    // Rows count downwards while y points up, hence the subtraction. Pivot Right is 5: column 2
    // gives fx = 1 and row 1 gives fy = 0.5, so the rectangle lies left of the position, centred
    // vertically.
    const float fy = 1.0f - static_cast<float>(p / 3) * 0.5f;
    const glm::vec3 pos = transform().localPosition();
    const float w = width();
    const float h = height();
    const float minX = pos.x - fx * w;
    const float minY = pos.y - fy * h;
    return {minX, minY, minX + w, minY + h};
}

bool Widget::isDrawn() const { return enabled() && gameObject().activeInHierarchy(); }

}  // namespace platform::ui
