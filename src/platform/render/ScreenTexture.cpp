/*
 * Places a screen texture and tests points against it, both through placedRect.
 */
#include "platform/render/ScreenTexture.h"

#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/device/Screen.h"

namespace platform {

Rect ScreenTexture::placedRect() const {
    const Vector3 p = transform().position();
    Rect r = pixelRect;
    // At x 0.5 on a screen 800 wide, a rectangle starting at -50 moves to 350; its size stays.
    r.x += p.x * static_cast<float>(Screen::width());
    r.y += p.y * static_cast<float>(Screen::height());
    return r;
}

bool ScreenTexture::hitTest(const Vector2& screenPoint) const {
    if (!gameObject().activeInHierarchy()) return false;
    return placedRect().contains(screenPoint);
}

}  // namespace platform
