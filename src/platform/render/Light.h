#pragma once
// Lights: headless they are state for the window to draw.
#include <string>

#include "platform/Component.h"
#include "platform/Fields.h"
#include "platform/math.h"

namespace platform {

enum class LightType { Spot, Directional, Point };

class Light : public Component {
    PLATFORM_COMPONENT(Light, Component)
public:
    LightType type = LightType::Point;
    float intensity = 1.0f;
    Color color = Color::white();
    float range = 10.0f;
    float spotAngle = 30.0f;

    void fields(Fields& f) override {
        Base::fields(f);
        // "type" names the component in scene data, so the kind goes by its own key.
        f("lightType", type);
        f("intensity", intensity);
        f("color", color);
        f("range", range);
        f("spotAngle", spotAngle);
        if (f.mode() == Fields::Mode::Load && (type < LightType::Spot || type > LightType::Point))
            f.fail("lightType is 0 (spot), 1 (directional) or 2 (point), not " + std::to_string(static_cast<int>(type)));
    }
    // Lights while enabled and its object is active.
    bool isLit() const { return isActiveAndEnabled(); }
};

}  // namespace platform
