/*
 * Keeps a slider's value and tells its listeners of changes; drags end in setValue, so they follow
 * the same rules as code.
 */
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/ui/WidgetCollider.h"

namespace platform::ui {

namespace {
Ref<Slider>& currentSlider() {
    static Ref<Slider> s;
    return s;
}

float clamp01(float v) {
    // std::clamp would let NaN through, and NaN never equals the stored value, so every write
    // would count as a change.
    if (std::isnan(v)) return 0.0f;
    return std::clamp(v, 0.0f, 1.0f);
}
}  // namespace

void Slider::fields(Fields& f) {
    Base::fields(f);
    f("value", value_);
    f("onChange", onChange);
    if (f.mode() == Fields::Mode::Load) value_ = clamp01(value_);
}

void Slider::setValue(float v) {
    v = clamp01(v);
    if (v == value_) return;
    value_ = v;
    // Put back afterwards, so a handler that moves another slider still finds its own as current.
    Ref<Slider> previous = currentSlider();
    currentSlider() = this;
    runBindings(onChange);
    if (onValueChanged) onValueChanged(value_);
    currentSlider() = previous;
}

void Slider::dragTo(const glm::vec2& point) {
    const WidgetCollider* c = gameObject().getComponent<WidgetCollider>();
    if (!c) return;
    const auto box = c->box();
    if (!box) return;
    const float w = box->max.x - box->min.x;
    if (!(w > 0.0f)) return;
    // A box from 100 to 300 with the pointer at 150 gives 0.25.
    setValue((point.x - box->min.x) / w);
}

Slider* Slider::current() { return currentSlider().get(); }

}  // namespace platform::ui
