#pragma once
// The drawing container: draws the widgets of the active objects below it in depth order, at its
// alpha (nested panels multiply), so a whole screen fades as one.
#include <vector>

#include "platform/Component.h"

namespace platform {
class GameObject;
}

namespace platform::ui {

class Widget;

class Panel : public Behaviour {
    PLATFORM_COMPONENT(Panel, Behaviour)
public:
    void fields(Fields& f) override;

    float alpha() const { return alpha_; }
    void setAlpha(float a) { alpha_ = a; }
    // The alpha clamped to [0, 1]; the stored one is left as written.
    float drawnAlpha() const;

    // The drawn widgets on its object and below, lowest depth first; equal depths in pre-order.
    std::vector<Widget*> drawList() const;

    // The product of the drawn alphas of the enabled panels on `object` and its ancestors.
    static float alphaOver(const GameObject& object);

private:
    float alpha_ = 1.0f;
};

}  // namespace platform::ui
