/*
 * Lists what a panel draws and works out how opaque it is. The list is gathered from the hierarchy
 * again on every call, so nothing here goes stale when widgets change.
 */
#include "platform/ui/Panel.h"

#include <algorithm>

#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/ui/Widget.h"

namespace platform::ui {

void Panel::fields(Fields& f) {
    Base::fields(f);
    f("alpha", alpha_);
}

float Panel::drawnAlpha() const { return std::clamp(alpha_, 0.0f, 1.0f); }

std::vector<Widget*> Panel::drawList() const {
    std::vector<Widget*> out;
    for (Widget* w : gameObject().getComponentsInChildren<Widget>(false))
        if (w->isDrawn()) out.push_back(w);
    std::stable_sort(out.begin(), out.end(), [](const Widget* a, const Widget* b) { return a->depth() < b->depth(); });
    return out;
}

float Panel::alphaOver(const GameObject& object) {
    float a = 1.0f;
    // Starts at the object itself: a panel at 0.5 on it and another at 0.5 on its parent give
    // 0.25; no enabled panel gives 1.
    for (const GameObject* o = &object; o; o = o->parent())
        for (const auto& c : o->components())
            if (const auto* p = dynamic_cast<const Panel*>(c.get()); p && p->enabled()) a *= p->drawnAlpha();
    return a;
}

}  // namespace platform::ui
