#pragma once
// The drawing container: draws the widgets of the active objects below it in depth order.
#include <vector>

#include "platform/Component.h"

namespace platform::ui {

class Widget;

class Panel : public Behaviour {
    PLATFORM_COMPONENT(Panel, Behaviour)
public:
    // The drawn widgets on its object and below, lowest depth first; equal depths in pre-order.
    std::vector<Widget*> drawList() const;
};

}  // namespace platform::ui
