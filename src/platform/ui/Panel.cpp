#include "platform/ui/Panel.h"

#include <algorithm>

#include "platform/GameObject.h"
#include "platform/ui/Widget.h"

namespace platform::ui {

std::vector<Widget*> Panel::drawList() const {
    std::vector<Widget*> out;
    for (Widget* w : gameObject().getComponentsInChildren<Widget>(false))
        if (w->isDrawn()) out.push_back(w);
    std::stable_sort(out.begin(), out.end(), [](const Widget* a, const Widget* b) { return a->depth() < b->depth(); });
    return out;
}

}  // namespace platform::ui
