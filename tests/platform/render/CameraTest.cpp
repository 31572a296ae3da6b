// Cameras: the main-camera rule and the conversions between world, viewport and screen points.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/World.h"
#include "platform/device/Screen.h"
#include "platform/render/Camera.h"
#include "support/RenderFixtures.h"
#include "support/TestWorld.h"

using namespace platform;
using namespace testing_support;

namespace {

// The tolerance is absolute and applies to each axis, so callers checking distant points have to
// scale it themselves.
void expectNear(const Vector3& a, const Vector3& b, float tol, const std::string& what) {
    EXPECT_NEAR(a.x, b.x, tol) << what;
    EXPECT_NEAR(a.y, b.y, tol) << what;
    EXPECT_NEAR(a.z, b.z, tol) << what;
}

}  // namespace

TEST(MainCamera, FirstEnabledTaggedCameraOnAnActiveObjectInObjectOrder) {
    TestWorld w;
    EXPECT_EQ(Camera::main(), nullptr);
    EXPECT_EQ(Camera::findAny(), nullptr);

    // Created first but without the main tag: main() has to pass over it, while findAny() returns
    // it.
    Camera& ui = makeCamera(w, "UICamera", "Untagged");
    Camera& off = makeCamera(w, "Disabled");
    off.setEnabled(false);
    Camera& hidden = makeCamera(w, "Inactive");
    hidden.gameObject().setActive(false);
    Camera& first = makeCamera(w, "First");
    Camera& second = makeCamera(w, "Second");

    EXPECT_EQ(Camera::main(), &first);
    EXPECT_EQ(Camera::findAny(), &ui) << "any camera ignores the tag";
    // Lists cameras in object order whatever their tag, but leaves out the disabled one and the
    // one on an inactive object.
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{&ui, &first, &second}));

    // Enabling an earlier camera makes it the main one: object order, not enable order.
    off.setEnabled(true);
    EXPECT_EQ(Camera::main(), &off);
    off.gameObject().setTag("Untagged");
    EXPECT_EQ(Camera::main(), &first) << "the tag is read at each lookup";
    first.gameObject().setActive(false);
    EXPECT_EQ(Camera::main(), &second);
    hidden.gameObject().setActive(true);
    // Created before "Second", so it wins as soon as its object is active.
    EXPECT_EQ(Camera::main(), &hidden);

    // Destroyed at the end of the frame: found until then, never after.
    destroy(&hidden.gameObject());
    EXPECT_EQ(Camera::main(), &hidden);
    w.step();
    EXPECT_EQ(Camera::main(), &second);
}

TEST(MainCamera, SceneObjectsComeBeforePersistentOnes) {
    TestWorld w;
    Camera& kept = makeCamera(w, "Kept");
    // "Kept" is older, so creation order alone would make it the main camera; marking it
    // persistent puts it behind the scene's objects.
    keepAcrossLoads(&kept.gameObject());
    Camera& scene = makeCamera(w, "SceneCamera");
    EXPECT_EQ(Camera::main(), &scene);
    scene.setEnabled(false);
    EXPECT_EQ(Camera::main(), &kept);
}

TEST(MainCamera, FromSceneData) {
    TestWorld w;
    // "Hud" comes first but has no tag, so the two lookups must give different cameras.
    w.addScene("S", {{"objects",
                      {{{"name", "Hud"}, {"components", {{{"type", "Camera"}, {"orthographic", true}}}}},
                       {{"name", "Main"},
                        {"tag", "MainCamera"},
                        {"components", {{{"type", "Camera"}, {"fieldOfView", 45.0f}, {"farClipPlane", 600.0f}}}}}}}});
    ASSERT_TRUE(w.loadScene("S"));
    Camera* main = Camera::main();
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->gameObject().name(), "Main");
    EXPECT_FLOAT_EQ(main->fieldOfView, 45.0f);
    EXPECT_FLOAT_EQ(main->farClipPlane, 600.0f);
    EXPECT_EQ(Camera::findAny()->gameObject().name(), "Hud");
}

TEST(CameraProjection, KnownPointsOnAKnownScreen) {
    TestWorld w;
    Screen::hostSetSize(800, 480);
    Camera& cam = makeCamera(w, "Cam");
    cam.fieldOfView = 60.0f;
    // Half the view height at depth 1, since fieldOfView is the full vertical angle. tan 30 is
    // about 0.577, so at depth 10 the top edge lies at y 5.77 and the right edge at 5.77 * 800 /
    // 480, about x 9.62.
    const float t = std::tan(30.0f * kDeg2Rad);
    const float aspect = 800.0f / 480.0f;
    EXPECT_FLOAT_EQ(cam.aspect(), aspect);

    struct Case {
        Vector3 world;
        Vector3 screen;
        const char* what;
    };
    const Case cases[] = {
        {{0, 0, 10}, {400, 240, 10}, "straight ahead: the centre"},
        {{0, 10 * t, 10}, {400, 480, 10}, "top edge of the view"},
        {{10 * t * aspect, 0, 10}, {800, 240, 10}, "+x is to the right"},
        {{-10 * t * aspect, -10 * t, 10}, {0, 0, 10}, "lower left corner"},
        {{0, 0, -5}, {400, 240, -5}, "behind: negative depth"},
    };
    for (const auto& c : cases) expectNear(cam.worldToScreenPoint(c.world), c.screen, 1e-3f, c.what);

    // Turned to look along +x (a yaw of 90 degrees), +z is now to the left.
    cam.transform().setRotation(euler(0, 90, 0));
    // The camera now faces +x, so 10 units along x is depth 10 and lands in the centre.
    expectNear(cam.worldToScreenPoint({10, 0, 0}), {400, 240, 10}, 1e-3f, "yawed: ahead");
    EXPECT_LT(cam.worldToScreenPoint({10, 0, 3}).x, 400.0f) << "yawed: +z on the left";
    // Pitched down (positive x), a point ahead appears above the centre.
    cam.transform().setRotation(euler(20, 0, 0));
    EXPECT_GT(cam.worldToScreenPoint({0, 0, 10}).y, 240.0f);
}

TEST(CameraProjection, RoundTripsAtTheSameDepth) {
    TestWorld w;
    // Points in the camera's own space, all in front of it; z is the depth, from 1.5 to 300.
    const Vector3 points[] = {{0, 0, 10}, {3, -2, 25}, {-7.5f, 4, 60}, {0.25f, 0.5f, 1.5f}, {40, 12, 300}};
    for (auto [sw, sh] : {std::pair{800, 480}, std::pair{1280, 720}}) {
        Screen::hostSetSize(sw, sh);
        for (bool ortho : {false, true}) {
            // Off the origin and turned about all three axes, so a conversion that mixes up axes
            // or skips the transform can't pass by symmetry.
            Camera& cam = makeCamera(w, "Cam", "MainCamera", {5, 3, -8}, euler(12, -35, 4));
            cam.orthographic = ortho;
            cam.orthographicSize = 7.0f;
            cam.fieldOfView = 53.0f;
            for (const Vector3& local : points) {
                // Built from camera space, so the expected depth of the projected point is simply
                // local.z.
                const Vector3 world = cam.transform().transformPoint(local);
                const Vector3 s = cam.worldToScreenPoint(world);
                EXPECT_NEAR(s.z, local.z, 1e-3f);
                const std::string what = std::to_string(sw) + (ortho ? " ortho " : " perspective ") +
                                         std::to_string(local.x) + "," + std::to_string(local.z);
                // Float error grows with distance, so the tolerance does too: 0.003 at depth 1.5
                // and 0.6 at depth 300. The maximum keeps it from falling below 0.002.
                expectNear(cam.screenToWorldPoint(s), world, 2e-3f * std::max(1.0f, local.z), what);
                const Vector3 v = cam.worldToViewportPoint(world);
                expectNear(cam.viewportToWorldPoint(v), world, 2e-3f * std::max(1.0f, local.z), what + " viewport");
                // The ray through the point's pixel passes through the point.
                const Ray ray = cam.screenPointToRay(s);
                EXPECT_NEAR(length(ray.direction), 1.0f, 1e-5f);
                // With a direction of length 1, the dot product is the distance along the ray to
                // the spot nearest the point. Comparing that spot with the point measures how far
                // the ray misses it.
                const float along = dot(world - ray.origin, ray.direction);
                expectNear(ray.getPoint(along), world, 2e-3f * std::max(1.0f, local.z), what + " ray");
            }
            // Destruction takes effect at the end of the frame, hence the step; without it the
            // cameras of earlier rounds would pile up in the world.
            destroy(&cam.gameObject());
            w.step();
        }
    }
}

TEST(CameraProjection, CentreRayIsTheForwardAxisFromTheNearPlane) {
    TestWorld w;
    Screen::hostSetSize(1280, 720);
    Camera& cam = makeCamera(w, "Cam", "MainCamera", {1, 2, 3}, euler(30, 45, 0));
    cam.nearClipPlane = 0.5f;
    const Rect p = cam.pixelRect();
    for (bool ortho : {false, true}) {
        cam.orthographic = ortho;
        const Ray ray = cam.screenPointToRay(Vector2{p.width / 2, p.height / 2});
        expectNear(ray.direction, cam.transform().forward(), 1e-5f, "direction");
        // The ray starts on the near plane, 0.5 in front of the camera, and not at the camera
        // itself. This holds for both projections.
        expectNear(ray.origin, cam.transform().position() + cam.transform().forward() * 0.5f, 1e-4f, "origin");
    }
    // An orthographic camera casts parallel rays; a perspective one fans them out.
    cam.orthographic = true;
    expectNear(cam.screenPointToRay(Vector2{0, 0}).direction, cam.transform().forward(), 1e-5f, "ortho corner");
    cam.orthographic = false;
    // The dot product of two unit vectors is the cosine of the angle between them; below 0.95
    // means the corner ray leans more than about 18 degrees off the axis.
    EXPECT_LT(dot(cam.screenPointToRay(Vector2{0, 0}).direction, cam.transform().forward()), 0.95f);
    // A near plane of 0 still gives a unit direction.
    cam.nearClipPlane = 0.0f;
    // At distance 0 the near plane shrinks to the camera's own position, so a direction measured
    // from the camera to that plane would have length 0 and could not be normalized.
    EXPECT_NEAR(length(cam.screenPointToRay(Vector2{10, 700}).direction), 1.0f, 1e-5f);
}

TEST(CameraProjection, OrthographicSizeIsHalfTheViewHeight) {
    TestWorld w;
    Screen::hostSetSize(800, 480);
    Camera& cam = makeCamera(w, "Cam");
    cam.orthographic = true;
    cam.orthographicSize = 5.0f;
    // Size 5 makes the view span y -5 to 5 over 480 pixels, 48 pixels per unit, so y 5 is the top
    // edge.
    expectNear(cam.worldToScreenPoint({0, 5, 2}), {400, 480, 2}, 1e-3f, "top");
    expectNear(cam.worldToScreenPoint({0, 5, 200}), {400, 480, 200}, 1e-3f, "depth does not shrink it");
    // The half width is the half height times the aspect: 5 * 800 / 480, about 8.33.
    expectNear(cam.screenToWorldPoint({800, 0, 3}), {5.0f * 800 / 480, -5, 3}, 1e-4f, "lower right");
}

TEST(CameraProjection, PixelRectViewportAndAspect) {
    TestWorld w;
    Screen::hostSetSize(800, 480);
    Camera& cam = makeCamera(w, "Cam");
    EXPECT_EQ(cam.pixelRect(), (Rect{0, 0, 800, 480}));
    // The rectangle is in fractions of the screen: x 0.5 * 800 = 400 and width 0.5 * 800 = 400,
    // the right half.
    cam.setRect({0.5f, 0.0f, 0.5f, 1.0f});
    EXPECT_EQ(cam.pixelRect(), (Rect{400, 0, 400, 480}));
    EXPECT_FLOAT_EQ(cam.aspect(), 400.0f / 480.0f);
    expectNear(cam.worldToScreenPoint({0, 0, 10}), {600, 240, 10}, 1e-3f, "centre of the right half");
    // Viewport points are relative to the camera's own rectangle, so (0.5, 0.5) is the middle of
    // the right half, not of the screen.
    expectNear(cam.viewportToWorldPoint({0.5f, 0.5f, 10}), {0, 0, 10}, 1e-4f, "viewport centre");
    // x is (400 - 400) / 400 = 0 and y is 480 / 480 = 1; the depth passes through unchanged.
    expectNear(cam.screenToViewportPoint({400, 480, 1}), {0, 1, 1}, 1e-6f, "viewport of a pixel");

    // The pixel rectangle follows the screen.
    Screen::hostSetSize(1280, 720);
    EXPECT_EQ(cam.pixelRect(), (Rect{640, 0, 640, 720}));
    cam.setPixelRect({0, 0, 320, 180});
    // A pixel rectangle is turned into fractions of the current screen: 320 / 1280 and 180 / 720
    // are both 0.25.
    EXPECT_EQ(cam.rect(), (Rect{0, 0, 0.25f, 0.25f}));

    // A written aspect stays until reset; a zero-height screen gives 1, never a division by 0.
    cam.setAspect(2.0f);
    // The written value wins over the rectangle's own shape, which is 320 / 180, about 1.78.
    EXPECT_FLOAT_EQ(cam.aspect(), 2.0f);
    cam.resetAspect();
    EXPECT_FLOAT_EQ(cam.aspect(), 320.0f / 180.0f);
    Screen::hostSetSize(1280, 0);
    EXPECT_FLOAT_EQ(cam.aspect(), 1.0f);
    const Vector3 s = cam.worldToScreenPoint({1, 1, 10});
    EXPECT_TRUE(std::isfinite(s.x) && std::isfinite(s.y));
}
