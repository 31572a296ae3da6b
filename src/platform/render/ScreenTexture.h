#pragma once
// A texture drawn flat on the screen in a pixel rectangle (origin at the lower left). The object's
// position, x and y as fractions of the screen's size, is added to the rectangle when it is drawn
// and hit-tested.
#include "platform/Component.h"
#include "platform/Fields.h"
#include "platform/math.h"
#include "platform/render/Rect.h"
#include "platform/render/Texture.h"

namespace platform {

class ScreenTexture : public Component {
    PLATFORM_COMPONENT(ScreenTexture, Component)
public:
    Ref<Texture> texture;
    Rect pixelRect;
    Color color{0.5f, 0.5f, 0.5f, 0.5f};

    void fields(Fields& f) override {
        Base::fields(f);
        f("texture", texture);
        f("pixelRect", pixelRect);
        f("color", color);
    }

    // The rectangle with the object's screen-relative position added.
    Rect placedRect() const;
    // Inside the placed rectangle, minimum edges included; false while the object is inactive.
    bool hitTest(const Vector2& screenPoint) const;
    bool isDrawing() const { return isActiveAndEnabled(); }
};

}  // namespace platform
