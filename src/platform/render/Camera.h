#pragma once
// Cameras: projection state and the conversions between world, viewport and screen points.
// Screen points are pixels with the origin at the lower left and z the distance in world units
// along the camera's forward axis; viewport points are fractions of the camera's pixel rectangle.
// The world is left-handed, y up, +z forward.
#include <optional>
#include <vector>

#include "platform/Component.h"
#include "platform/math.h"
#include "platform/physics/Ray.h"
#include "platform/render/Rect.h"

namespace platform {

enum class RenderingPath { Forward, DeferredLighting };

class Camera : public Component {
    PLATFORM_COMPONENT(Camera, Component)
public:
    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    bool orthographic = false;
    float orthographicSize = 5.0f;  // half the view's height in world units
    float depth = 0.0f;             // drawing order: higher draws later
    RenderingPath renderingPath = RenderingPath::Forward;
    Color backgroundColor{0.19f, 0.30f, 0.47f, 0.0f};
    int cullingMask = -1;

    void fields(Fields& f) override;
    void OnEnable() override;
    void OnDisable() override;

    // The viewport as fractions of the screen (default the whole screen).
    Rect rect() const { return rect_; }
    void setRect(const Rect& r) { rect_ = r; }
    // The viewport in pixels; follows the screen's size.
    Rect pixelRect() const;
    void setPixelRect(const Rect& r);
    float pixelWidth() const { return pixelRect().width; }
    float pixelHeight() const { return pixelRect().height; }
    // Width over height; the pixel rectangle's unless set. A rectangle of height 0 gives 1.
    float aspect() const;
    void setAspect(float a) { aspect_ = a; }
    void resetAspect() { aspect_.reset(); }

    Vector3 worldToScreenPoint(const Vector3& world) const;
    Vector3 screenToWorldPoint(const Vector3& screen) const;
    // From the near plane through the pixel, unit direction.
    Ray screenPointToRay(const Vector3& screen) const;
    Ray screenPointToRay(const Vector2& screen) const { return screenPointToRay(Vector3(screen, 0.0f)); }
    Vector3 worldToViewportPoint(const Vector3& world) const;
    Vector3 viewportToWorldPoint(const Vector3& viewport) const;
    Ray viewportPointToRay(const Vector3& viewport) const;
    Vector3 screenToViewportPoint(const Vector3& screen) const;
    Vector3 viewportToScreenPoint(const Vector3& viewport) const;

    // The first enabled camera, in object order, on an active object tagged "MainCamera", or none.
    static Camera* main();
    // The first enabled camera in object order, or none.
    static Camera* findAny();
    // Every enabled camera on an active object, in object order.
    static std::vector<Camera*> allCameras();

private:
    // View space: x right, y up, z along the camera's forward axis.
    Vector3 toView(const Vector3& world) const;
    Vector3 fromView(const Vector3& view) const;
    // Viewport fractions (0..1 across the pixel rectangle) at view depth z.
    Vector3 viewportFromView(const Vector3& view) const;
    Vector3 viewFromViewport(const Vector3& viewport) const;
    float tanHalfFov() const;

    Rect rect_{0.0f, 0.0f, 1.0f, 1.0f};
    std::optional<float> aspect_;
};

}  // namespace platform
