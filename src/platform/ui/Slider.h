#pragma once
// A slider: a value in [0, 1] with a change event that fires whenever the value changes, from a
// pointer drag or from code; writing the same value fires nothing.
#include <functional>
#include <vector>

#include <glm/glm.hpp>

#include "platform/Component.h"
#include "platform/ui/EventBinding.h"

namespace platform::ui {

class Slider : public Behaviour {
    PLATFORM_COMPONENT(Slider, Behaviour)
public:
    std::vector<EventBinding> onChange;
    // Code listeners, after the bindings.
    std::function<void(float)> onValueChanged;

    void fields(Fields& f) override;

    float value() const { return value_; }
    // Clamped to [0, 1]; the change event runs synchronously when the stored value changes.
    void setValue(float v);
    // A pointer at `point` in the root's space along the slider's hit box.
    void dragTo(const glm::vec2& point);

    // The slider whose change event is running; none outside one.
    static Slider* current();

private:
    float value_ = 1.0f;
};

}  // namespace platform::ui
