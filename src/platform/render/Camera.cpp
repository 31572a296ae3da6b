/*
 * Turns points from world to view, viewport and screen space and back, builds rays through a
 * viewport point, and answers which cameras are enabled. The way out runs toView, viewportFromView
 * and viewportToScreenPoint; the way back runs their inverses in the opposite order. The pixel
 * rectangle and aspect are worked out at each call from the stored fractions and the current
 * screen size, so results are not to be kept across a resize. OnEnable and OnDisable maintain one
 * shared list, which main, findAny and allCameras read.
 */
#include "platform/render/Camera.h"

#include <cmath>

#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/Process.h"
#include "platform/Transform.h"
#include "platform/device/Screen.h"
#include "platform/render/ObjectOrder.h"

namespace platform {
namespace {

EnabledList<Camera>& cameras() {
    static EnabledList<Camera> list;
    return list;
}

ResetHook cameraReset("Camera", [] { cameras().clear(); });

// Keeps a point at the camera's own depth from dividing by zero.
float safeDepth(float z) {
    // The sign is kept so that a point slightly behind the camera still projects as one behind:
    // -1e-9 becomes -1e-6, while 0 becomes +1e-6.
    constexpr float kMin = 1e-6f;
    if (std::fabs(z) >= kMin) return z;
    return z < 0.0f ? -kMin : kMin;
}

}  // namespace

void Camera::fields(Fields& f) {
    Base::fields(f);
    f("fieldOfView", fieldOfView);
    f("nearClipPlane", nearClipPlane);
    f("farClipPlane", farClipPlane);
    f("orthographic", orthographic);
    f("orthographicSize", orthographicSize);
    f("depth", depth);
    f("renderingPath", renderingPath);
    f("backgroundColor", backgroundColor);
    f("cullingMask", cullingMask);
    // The viewport is stored as fractions, so the data does not depend on a screen size. The
    // aspect override is not among the fields.
    f("rect", rect_);
}

void Camera::OnEnable() { cameras().add(this); }
void Camera::OnDisable() { cameras().remove(this); }

Rect Camera::pixelRect() const {
    const auto w = static_cast<float>(Screen::width());
    const auto h = static_cast<float>(Screen::height());
    return {rect_.x * w, rect_.y * h, rect_.width * w, rect_.height * h};
}

void Camera::setPixelRect(const Rect& r) {
    const auto w = static_cast<float>(Screen::width());
    const auto h = static_cast<float>(Screen::height());
    // A screen without width or height would make the divisions below meaningless, so the old
    // rectangle stays. On an 800 by 600 screen, {200, 150, 400, 300} is stored as {0.25, 0.25,
    // 0.5, 0.5}.
    if (!(w > 0.0f) || !(h > 0.0f)) return;
    rect_ = {r.x / w, r.y / h, r.width / w, r.height / h};
}

float Camera::aspect() const {
    // A set aspect wins over the rectangle and stays as it is through resizes until resetAspect()
    // drops it.
    if (aspect_) return *aspect_;
    const Rect p = pixelRect();
    return p.height > 0.0f ? p.width / p.height : 1.0f;
}

float Camera::tanHalfFov() const { return std::tan(fieldOfView * 0.5f * kDeg2Rad); }

Vector3 Camera::toView(const Vector3& world) const {
    const Transform& t = transform();
    // The position comes off before the rotation is undone, the reverse of fromView. The
    // transform's scale takes no part, so view depth stays in world units.
    return inverse(t.rotation()) * (world - t.position());
}

Vector3 Camera::fromView(const Vector3& view) const {
    const Transform& t = transform();
    return t.position() + t.rotation() * view;
}

Vector3 Camera::viewportFromView(const Vector3& v) const {
    float nx = 0.0f, ny = 0.0f;  // -1..1 across the view
    if (orthographic) {
        // Depth does not matter here. With size 5 and aspect 2 the view is 10 wide to each side,
        // so a view x of 5 gives nx 0.5 and viewport x 0.75.
        const float halfH = orthographicSize;
        const float halfW = orthographicSize * aspect();
        nx = halfW != 0.0f ? v.x / halfW : 0.0f;
        ny = halfH != 0.0f ? v.y / halfH : 0.0f;
    } else {
        // The half height seen grows with depth: at 90 degrees and depth 10 it is 10, so a view y
        // of 5 lands at viewport y 0.75. The clamped depth serves as divisor alone; the caller
        // gets the real v.z back. A negative depth mirrors x and y, so callers must check z before
        // using the point.
        const float z = safeDepth(v.z);
        const float halfH = tanHalfFov();
        const float halfW = halfH * aspect();
        nx = halfW != 0.0f ? v.x / (z * halfW) : 0.0f;
        ny = halfH != 0.0f ? v.y / (z * halfH) : 0.0f;
    }
    return {(nx + 1.0f) * 0.5f, (ny + 1.0f) * 0.5f, v.z};
}

Vector3 Camera::viewFromViewport(const Vector3& vp) const {
    const float nx = vp.x * 2.0f - 1.0f;
    const float ny = vp.y * 2.0f - 1.0f;
    if (orthographic) return {nx * orthographicSize * aspect(), ny * orthographicSize, vp.z};
    const float halfH = tanHalfFov();
    // Multiplying by the depth undoes the division in viewportFromView. At depth 0 each viewport
    // point therefore falls on the camera's own position, so a perspective screenToWorldPoint
    // needs a z other than 0.
    return {nx * halfH * aspect() * vp.z, ny * halfH * vp.z, vp.z};
}

Vector3 Camera::screenToViewportPoint(const Vector3& s) const {
    const Rect p = pixelRect();
    return {p.width != 0.0f ? (s.x - p.x) / p.width : 0.0f, p.height != 0.0f ? (s.y - p.y) / p.height : 0.0f, s.z};
}

Vector3 Camera::viewportToScreenPoint(const Vector3& v) const {
    const Rect p = pixelRect();
    return {p.x + v.x * p.width, p.y + v.y * p.height, v.z};
}

Vector3 Camera::worldToViewportPoint(const Vector3& world) const { return viewportFromView(toView(world)); }

Vector3 Camera::worldToScreenPoint(const Vector3& world) const {
    return viewportToScreenPoint(worldToViewportPoint(world));
}

Vector3 Camera::viewportToWorldPoint(const Vector3& viewport) const { return fromView(viewFromViewport(viewport)); }

Vector3 Camera::screenToWorldPoint(const Vector3& screen) const {
    return viewportToWorldPoint(screenToViewportPoint(screen));
}

Ray Camera::viewportPointToRay(const Vector3& viewport) const {
    // The z passed in is ignored; the near plane sets where the ray starts. In orthographic mode
    // the start differs from pixel to pixel while the direction stays the camera's forward.
    const Vector3 nearView = viewFromViewport({viewport.x, viewport.y, nearClipPlane});
    Vector3 dirView{0.0f, 0.0f, 1.0f};
    if (!orthographic) {
        // The direction through the pixel does not depend on the near plane (which may be 0).
        const Vector3 unitDepth = viewFromViewport({viewport.x, viewport.y, 1.0f});
        dirView = normalize(unitDepth);
        if (dirView == Vec3::zero) dirView = {0.0f, 0.0f, 1.0f};
    }
    return {fromView(nearView), normalize(transform().rotation() * dirView)};
}

Ray Camera::screenPointToRay(const Vector3& screen) const {
    return viewportPointToRay(screenToViewportPoint(screen));
}

Camera* Camera::main() {
    // The tag is compared at each call, so a changed tag counts at once and no result is cached.
    return cameras().first([](const Camera& c) { return c.gameObject().compareTag("MainCamera"); });
}

Camera* Camera::findAny() {
    return cameras().first([](const Camera&) { return true; });
}

std::vector<Camera*> Camera::allCameras() { return cameras().ordered(); }

}  // namespace platform
