// The third-person camera: pose, drag aiming, zoom and field of view, the aim ray and target lock,
// the boss bar, the end orbits and the reticle.
#include <gtest/gtest.h>

#include <cmath>

#include "combat/Character.h"
#include "combat/GameInput.h"
#include "combat/Joystick.h"
#include "combat/JoystickEvent.h"
#include "combat/MyFire.h"
#include "combat/Player.h"
#include "combat/ShooterGameCamera.h"
#include "core/UIDatabaseScript.h"
#include "level/MessageCenter.h"
#include "level/WinUI.h"
#include "platform/GameObject.h"
#include "platform/Singleton.h"
#include "platform/Time.h"
#include "platform/World.h"
#include "platform/device/Screen.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/GUI.h"
#include "platform/render/ScreenTexture.h"
#include "platform/render/Texture.h"
#include "platform/ui/Sprite.h"
#include "support/PhysicsFixture.h"
#include "support/RecordingHub.h"
#include "support/TestWorld.h"

using namespace game;
using platform::GameObject;
using platform::InputFeed;
using platform::Vector3;
using testing_support::addBox;
using testing_support::Solid;
using testing_support::TestWorld;

namespace {

// The hub as the camera reaches it: the end-of-level view and the boss bar are recorded and stop there.
const testing_support::HubRoles kCameraHubRoles{.stub = {"GameShowTime", "UpdateEnemyHPProgress"}};

// The boss bar's last report.
const testing_support::RecordingHub::Call& barReport(const testing_support::RecordingHub& hub) {
    // The fallback keeps a failed lookup from dereferencing null. Its arguments have the same
    // order and types as a real report, so barRatio and barPos can still read it, and -1 matches
    // none of the expected values. It is static because a reference to it is returned.
    static const testing_support::RecordingHub::Call none{"none", {-1.0f, Vector3(-1.0f)}, "none"};
    const auto* call = hub.last("UpdateEnemyHPProgress");
    if (!call) ADD_FAILURE() << "no boss bar report";
    return call ? *call : none;
}
float barRatio(const testing_support::RecordingHub& hub) { return barReport(hub).arg<float>(0); }
Vector3 barPos(const testing_support::RecordingHub& hub) { return barReport(hub).arg<Vector3>(1); }

// A player without its own behaviour: the camera only moves and reads it.
class StandInPlayer : public Player {
    PLATFORM_COMPONENT(StandInPlayer, Player)
public:
    // The empty overrides keep the base player's own frame code from running, so position and yaw
    // change through the camera or the test alone.
    void Awake() override {}
    void Start() override {}
    void Update() override {}
};

// Answers the player's weapon as the test sets it.
class TestCamera : public ShooterGameCamera {
    PLATFORM_COMPONENT(TestCamera, ShooterGameCamera)
public:
    // The default is a rifle that cannot zoom; zoom tests switch to "AWP(Clone)".
    std::string weaponName = "M-16(Clone)";
    // Tests set this to null to imitate a frame in which the weapon has no bullet spawn point.
    platform::Ref<platform::Transform> muzzle;

protected:
    std::string currentWeaponName() override { return weaponName; }
    platform::Transform* currentBulletSpawn() override { return muzzle.get(); }
};

class TestCharacter : public Character {
    PLATFORM_COMPONENT(TestCharacter, Character)
public:
    void setCurHP(float hp) { curHP = hp; }
};

// On 800 x 480: the player at the origin facing +z with a muzzle, the main camera, an aim target.
struct CameraWorld {
    // Declared first, so it is destroyed last. The raw pointers below point to objects this world
    // owns and are valid no longer than it is.
    TestWorld w;
    testing_support::RecordingHub hub{kCameraHubRoles};
    GameObject* playerObject = nullptr;
    StandInPlayer* player = nullptr;
    GameObject* cameraObject = nullptr;
    platform::Camera* view = nullptr;
    TestCamera* camera = nullptr;
    GameObject* aimTarget = nullptr;

    explicit CameraWorld(float playerYaw = 0.0f, bool withAimTarget = true) {
        // Expected angles build on this length: at 160 degrees per second a full-speed drag turns
        // 16 degrees per frame.
        w.frameLength = 0.1;
        hub.spinePos = Vector3(0.0f, 0.0f, 0.0f);
        platform::Screen::hostSetSize(800, 480);
        // Must be set before the camera starts, because it takes its aiming speeds from the saved
        // ratio; 0.5 gives 160.
        UIDatabaseScript::SetSensitivityRatio(0.5f);
        playerObject = &w.make("Player");
        playerObject->setTag("Player");
        playerObject->setLayer(platform::LayerMask::nameToLayer("Player"));
        playerObject->transform().setEulerAngles({0.0f, playerYaw, 0.0f});
        player = &playerObject->addComponent<StandInPlayer>();
        GameObject& muzzle = w.make("Muzzle", playerObject);
        // Once the camera has turned the player by 10 degrees, the muzzle lies at about z = 0.93
        // (cos 10 - 0.3 sin 10). The test with a box between camera and gun relies on this depth.
        muzzle.transform().setLocalPosition({0.3f, 0.3f, 1.0f});
        if (withAimTarget) {
            aimTarget = &w.make("AimTarget");
            aimTarget->setTag("AimTarget");
            // Exactly 12 units in front of the camera's starting place (1.3, 0.4, 0), so a ray
            // without a hit leaves it where it is.
            aimTarget->transform().setPosition({1.3f, 0.4f, 12.0f});
        }
        cameraObject = &w.make("Main Camera");
        cameraObject->setTag("MainCamera");
        view = &cameraObject->addComponent<platform::Camera>();
        camera = &cameraObject->addComponent<TestCamera>();
        camera->muzzle = &muzzle.transform();
        camera->Init(player);
        w.step();  // the camera's first frame
    }

    // The aim ray and the drag need a visible circle, so this shows it and runs one frame; on
    // return the lock and the aim point are already up to date.
    void aimOn() {
        camera->ShowAimCircle();
        w.step();
    }
};

}  // namespace

// The shoulder offset is 1.3 to the right and 0.4 up, turned with the player's yaw. At yaw 90 the
// right-hand side is -z, hence (0, 0.4, -1.3). The player itself ends up 10 degrees further round
// than the camera.
TEST(ShooterGameCameraTest, InitPosPutsTheCameraOverTheRightShoulder) {
    {
        CameraWorld c;
        EXPECT_NEAR(glm::distance(c.cameraObject->transform().position(), Vector3(1.3f, 0.4f, 0.0f)), 0.0f, 1e-5f);
        EXPECT_NEAR(c.playerObject->transform().eulerAngles().y, 10.0f, 1e-4f);
        EXPECT_EQ(c.camera->angleV, 0.0f);
        EXPECT_EQ(c.camera->orginPlayerYAngle, 0.0f);
    }
    {
        CameraWorld c(90.0f);
        EXPECT_NEAR(c.camera->orginPlayerYAngle, 90.0f, 1e-4f);
        EXPECT_NEAR(glm::distance(c.cameraObject->transform().position(), Vector3(0.0f, 0.4f, -1.3f)), 0.0f, 1e-5f);
        EXPECT_NEAR(c.playerObject->transform().eulerAngles().y, 100.0f, 1e-4f);

        // "InitPos" from the HUD or a retry puts both back.
        c.camera->angleH = 30.0f;
        c.cameraObject->sendMessage("InitPos");
        // The angle returns to 90, the yaw stored before the 10 degree turn, and not to the 100
        // the player has now.
        EXPECT_NEAR(c.camera->angleH, 90.0f, 1e-4f);
    }
}

TEST(ShooterGameCameraTest, WithoutAPlayerTheLateStepDoesNothing) {
    TestWorld w;
    GameObject& o = w.make("Main Camera");
    o.addComponent<platform::Camera>();
    auto& camera = o.addComponent<ShooterGameCamera>();
    o.transform().setPosition({5, 5, 5});
    // With the circle shown, the missing Init call is what keeps the camera still, not a hidden
    // circle.
    camera.ShowAimCircle();
    w.step(3);
    EXPECT_EQ(o.transform().position(), Vector3(5, 5, 5));
}

TEST(ShooterGameCameraTest, SensitivitySetsBothAimingSpeeds) {
    // The speed is 80 + 160 * ratio, so 0.99 gives 80 + 158.4 = 238.4.
    const std::vector<std::pair<float, float>> rows{{0.0f, 80.0f}, {0.5f, 160.0f}, {0.99f, 238.4f}, {1.0f, 240.0f}};
    for (const auto& [ratio, speed] : rows) {
        SCOPED_TRACE(ratio);
        TestWorld w;
        UIDatabaseScript::SetSensitivityRatio(ratio);
        GameObject& o = w.make("Main Camera");
        auto& camera = o.addComponent<ShooterGameCamera>();
        w.step();
        EXPECT_NEAR(camera.horizontalAimingSpeed, speed, 1e-4f) << "from the saved settings";
        EXPECT_NEAR(camera.verticalAimingSpeed, speed, 1e-4f);
        // Moves the speeds to another value first; otherwise the message would have nothing to
        // change and the checks below would pass without it.
        camera.SetSensitivityRatio(0.25f);
        o.sendMessage("SetSensitivityRatio", ratio);
        EXPECT_NEAR(camera.horizontalAimingSpeed, speed, 1e-4f) << "by message";
        EXPECT_NEAR(camera.verticalAimingSpeed, speed, 1e-4f);
    }
}

namespace {

// A stick at the lower left (the stick area is x <= 300, y <= 425 on 800 x 480).
void addStick(TestWorld& w) {
    auto& knob = w.make("Knob");
    knob.addComponent<platform::ScreenTexture>().pixelRect = {50, 50, 64, 64};
    auto& stick = knob.addComponent<Joystick>();
    auto& area = w.make("StickArea").addComponent<JoystickEvent>();
    area.JoystickS = &stick;
    area.JoystickBgImg = &w.make("StickBase").addComponent<platform::ScreenTexture>();
    area.JoyStickImg = knob.getComponent<platform::ScreenTexture>();
}

}  // namespace

// Each row puts its fingers down, lets one frame pass, moves them and compares the camera's yaw
// before and after the next frame. Finger i is touch i, so the order in a row is the order in
// which the camera considers the touches.
TEST(ShooterGameCameraTest, DragTurnsByTheFirstMovingTouchOutsideTheStick) {
    struct Finger {
        float x, y, dx, dy;  // start and movement in the measured frame
    };
    struct Row {
        const char* what;
        std::vector<Finger> fingers;
        bool firing;
        float dH;
    };
    // The turn is the movement divided by 5 pixels, or by 10 while firing, limited to 1 and
    // multiplied by 16 degrees. So -2.5 pixels give -8, and 5 pixels while firing give 8. For the
    // stick area the position after the move counts: 298 + 5 = 303 is outside, 304 - 5 = 299 is
    // inside.
    const std::vector<Row> rows{
        {"5 pixels turn at full speed", {{500, 200, 5, 0}}, false, 16.0f},
        {"firing halves the drag", {{500, 200, 5, 0}}, true, 8.0f},
        {"firing: 10 pixels for full speed", {{500, 200, 10, 0}}, true, 16.0f},
        {"clamped", {{500, 200, 100, 0}}, false, 16.0f},
        {"leftwards", {{500, 200, -2.5f, 0}}, false, -8.0f},
        {"inside the stick area", {{100, 100, 5, 0}}, false, 0.0f},
        {"sliding out of the stick area turns", {{298, 100, 5, 0}}, false, 16.0f},
        {"sliding into the stick area stops aiming", {{304, 100, -5, 0}}, false, 0.0f},
        {"the stick's thumb is passed over", {{100, 100, 5, 0}, {500, 200, 2.5f, 0}}, false, 8.0f},
        {"a third touch is never used", {{100, 100, 5, 0}, {500, 200, 0, 0}, {600, 200, 5, 0}}, false, 0.0f},
        {"a stationary touch", {{500, 200, 0, 0}}, false, 0.0f},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        CameraWorld c;
        addStick(c.w);
        if (row.firing) c.w.make("Fire").addComponent<MyFire>().fire = true;
        c.aimOn();
        for (std::size_t i = 0; i < row.fingers.size(); ++i)
            InputFeed::touchDown(static_cast<int>(i), row.fingers[i].x, row.fingers[i].y);
        // The touches need a frame of their own, so that the next one sees a movement and not a
        // new touch.
        c.w.step();
        for (std::size_t i = 0; i < row.fingers.size(); ++i) {
            const Finger& f = row.fingers[i];
            // A finger without movement gets no move event and stays stationary, which is what the
            // rows with zero movement need.
            if (f.dx != 0.0f || f.dy != 0.0f) InputFeed::touchMove(static_cast<int>(i), f.x + f.dx, f.y + f.dy);
        }
        const float before = c.camera->angleH;
        c.w.step();
        EXPECT_NEAR(c.camera->angleH - before, row.dH, 1e-3f);
        EXPECT_NEAR(c.playerObject->transform().eulerAngles().y,
                    std::fmod(c.camera->angleH + 10.0f + 360.0f, 360.0f), 1e-3f)
            << "the player faces 10 degrees right of the camera";
    }
}

// No stick is added here, so the drag also has to work when the scene has no Joystick.
TEST(ShooterGameCameraTest, PitchStaysWithinItsLimitsAndOneTouchWithoutAStickWorks) {
    CameraWorld c;
    c.aimOn();
    InputFeed::touchDown(0, 500, 100);
    c.w.step();
    // Eight moves of 10 pixels at full speed would add 128 degrees, which is well past the upper
    // limit of 80.
    for (int i = 1; i <= 8; ++i) {
        InputFeed::touchMove(0, 500, 100.0f + 10.0f * i);
        c.w.step();
    }
    EXPECT_EQ(c.camera->GetAngleV(), 80.0f);
    // From 80 down to -80 takes ten full-speed frames of 16 degrees; the other ten push against
    // the lower limit.
    for (int i = 1; i <= 20; ++i) {
        InputFeed::touchMove(0, 500, 180.0f - 10.0f * i);
        c.w.step();
    }
    EXPECT_EQ(c.camera->GetAngleV(), -80.0f);
    // Pitch is positive upward: the camera looks down at -80.
    EXPECT_LT(c.cameraObject->transform().forward().y, -0.9f);
}

namespace {

// Adds a fire button and, on request, the sniper overlay, and starts with the weapon that can
// zoom. The shorter frame splits the 0.2 s zoom blend into four equal steps.
struct ZoomWorld : CameraWorld {
    MyFire* fire = nullptr;
    platform::ui::Sprite* overlay = nullptr;
    explicit ZoomWorld(bool withOverlay = true) : CameraWorld() {
        // Takes effect after the base constructor, whose first camera frame still ran with 0.1 s.
        w.frameLength = 0.05;
        fire = &w.make("Fire").addComponent<MyFire>();
        if (withOverlay) {
            GameObject* parent = &w.make("InGameUI");
            // Builds the nested path InGameUI/Camera/Anchor/InGame, under which AWPAIM then hangs.
            for (const char* name : {"Camera", "Anchor", "InGame"}) parent = &w.make(name, parent);
            overlay = &w.make("AWPAIM", parent).addComponent<platform::ui::Sprite>();
            camera->AWPAim = nullptr;
            // The camera's first frame ran in the base constructor, before the overlay existed, so
            // the lookup has to be repeated by hand.
            camera->Start();  // the overlay is looked up at the first frame
        }
        camera->weaponName = "AWP(Clone)";
    }
    float fov() const { return view->fieldOfView; }
    // Runs n frames and returns the field of view after each, so a test can compare the whole
    // course of a blend and not just its end.
    std::vector<float> frames(int n) {
        std::vector<float> out;
        for (int i = 0; i < n; ++i) {
            w.step();
            out.push_back(fov());
        }
        return out;
    }
};

void expectNear(const std::vector<float>& got, const std::vector<float>& want) {
    // The assertion leaves this helper on a size mismatch, so the loop cannot index past the end
    // of want.
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], want[i], 1e-3f) << "frame " << i + 1;
}

}  // namespace

TEST(ShooterGameCameraTest, SniperZoomNarrowsToEighteenAndBlendsBack) {
    ZoomWorld z;
    ASSERT_NE(z.overlay, nullptr);
    EXPECT_FALSE(z.overlay->enabled()) << "hidden at the first frame";
    GameInput::Instance().isZooming = true;
    // From 70 to 18 is 52 degrees, so each of the four frames takes off 13.
    expectNear(z.frames(4), {57.0f, 44.0f, 31.0f, 18.0f});
    EXPECT_TRUE(z.camera->isZooming);
    EXPECT_TRUE(z.overlay->enabled());

    z.fire->fire = true;
    expectNear(z.frames(4), {18.0f, 18.0f, 18.0f, 18.0f});  // the zoom wins over firing

    // Zoom off while firing: back through Lerp(18, 50) and on to the firing view.
    GameInput::Instance().ClearZoom();
    // From 18 to 50 is 32 degrees, 8 per frame. The view then stays at 50 because the fire button
    // is still held.
    expectNear(z.frames(6), {26.0f, 34.0f, 42.0f, 50.0f, 50.0f, 50.0f});
    EXPECT_FALSE(z.overlay->enabled());
}

TEST(ShooterGameCameraTest, TheZoomBlendsTowardFiftyWhileFiringAndBackToSeventyWithout) {
    {
        ZoomWorld z;
        z.fire->fire = true;
        GameInput::Instance().isZooming = true;
        SCOPED_TRACE("zooming in while firing starts from 50");
        // The view is still at 70 when the zoom begins, but the fire flag already picks 50 as the
        // wide end of the blend. The first frame therefore shows 42 and not 57.
        expectNear(z.frames(4), {42.0f, 34.0f, 26.0f, 18.0f});
    }
    ZoomWorld z;
    GameInput::Instance().isZooming = true;
    z.frames(4);
    ASSERT_NEAR(z.fov(), 18.0f, 1e-3f);
    GameInput::Instance().ClearZoom();
    SCOPED_TRACE("zooming out without firing ends at 70");
    // Without firing the wide end is 70, so the view opens by 13 per frame and then rests.
    expectNear(z.frames(5), {31.0f, 44.0f, 57.0f, 70.0f, 70.0f});
}

TEST(ShooterGameCameraTest, TheLateStepHaltsWhileTheTimeScaleIsZero) {
    ZoomWorld z;
    // With this rifle a running late step clears isZooming, so the flag shows whether the step ran
    // during the pause.
    z.camera->weaponName = "M-16(Clone)";
    z.aimOn();
    const Vector3 pose = z.cameraObject->transform().position();
    platform::Time::setTimeScale(0.0f);
    GameInput::Instance().isZooming = true;
    z.fire->fire = true;
    // Moves the player away while paused; the unchanged pose below then proves that the camera did
    // not follow, and the last check that it catches up once time runs again.
    z.playerObject->transform().setPosition({5.0f, 0.0f, 5.0f});
    z.w.step(2);
    EXPECT_TRUE(GameInput::Instance().isZooming) << "not cleared while paused";
    EXPECT_FALSE(z.camera->isFireing);
    EXPECT_EQ(z.cameraObject->transform().position(), pose) << "the camera does not follow";
    platform::Time::setTimeScale(1.0f);
    z.w.step();
    EXPECT_FALSE(GameInput::Instance().isZooming);
    EXPECT_TRUE(z.camera->isFireing);
    EXPECT_NE(z.cameraObject->transform().position(), pose);
}

TEST(ShooterGameCameraTest, FiringHoldsTheNarrowViewForThreeSeconds) {
    ZoomWorld z(false);
    z.camera->weaponName = "M-16(Clone)";
    z.fire->fire = true;
    // Firing narrows the view by 5 degrees per 0.05 s frame instead of using the zoom's blend.
    expectNear(z.frames(4), {65.0f, 60.0f, 55.0f, 50.0f});
    z.fire->fire = false;
    // 60 frames of 0.05 s make exactly 3.0 s, which still counts as within the hold.
    const std::vector<float> held = z.frames(60);  // 3.0 s
    for (float f : held) EXPECT_NEAR(f, 50.0f, 1e-3f);
    EXPECT_TRUE(z.camera->isFireing);
    z.w.step();  // just over 3 s
    EXPECT_FALSE(z.camera->isFireing);
    // Starts at 60 because the frame that ended the hold has already opened the view from 50 to
    // 55.
    expectNear(z.frames(4), {60.0f, 65.0f, 70.0f, 70.0f});
}

TEST(ShooterGameCameraTest, OnlyTheSniperRifleZoomsAndNeverWhileReloading) {
    ZoomWorld z;
    z.camera->weaponName = "M-16(Clone)";
    for (int i = 0; i < 3; ++i) {
        // Set again in each pass because the camera clears the request in the same frame.
        GameInput::Instance().isZooming = true;
        z.w.step();
        EXPECT_FALSE(GameInput::Instance().isZooming) << "cleared every frame";
        EXPECT_FALSE(z.camera->isZooming);
        EXPECT_FALSE(z.overlay->enabled());
    }
    z.camera->weaponName = "AWP(Clone)";
    // With the sniper rifle in hand, the running reload is the one thing left that can refuse the
    // zoom.
    z.player->changeBullet = true;
    GameInput::Instance().isZooming = true;
    z.w.step();
    EXPECT_FALSE(GameInput::Instance().isZooming);
    EXPECT_FALSE(z.camera->isZooming);
    EXPECT_NEAR(z.fov(), 70.0f, 1e-3f);
}

TEST(ShooterGameCameraTest, TheViewUpdatesWhileTheAimCircleIsHidden) {
    ZoomWorld z(false);
    // aimOn is not called, so the circle stays hidden while four frames of 5 degrees bring the
    // view from 70 to 50.
    z.fire->fire = true;
    z.frames(4);
    EXPECT_NEAR(z.camera->GetFOV(), 50.0f, 1e-3f);
}

namespace {

// Leaves out the height, so an orbit's radius can be measured apart from how high the camera sits.
float flatDistance(const Vector3& a, const Vector3& b) { return glm::length(Vector3(a.x - b.x, 0.0f, a.z - b.z)); }

}  // namespace

// The boxes stand on the straight line from the camera along +z. The first hit that counts places
// the aim point on its near face, and its layer decides the lock: "Enemy" locks, "Default" does
// not. Without a hit the aim point stays at its 12 units.
TEST(ShooterGameCameraTest, TheNearestHitBeyondTheGunPlacesTheAimPointAndDecidesTheLock) {
    struct Row {
        const char* what;
        std::vector<std::pair<float, std::string>> boxes;  // near face z of a box in the line of sight, layer
        bool lock;
        float aimZ;
    };
    const std::vector<Row> rows{
        {"an enemy locks", {{20, "Enemy"}}, true, 20},
        {"a prop does not lock", {{20, "Default"}}, false, 20},
        {"the nearest wins", {{30, "Enemy"}, {15, "Default"}}, false, 15},
        {"fences and raycast-ignored volumes are seen through", {{10, "Fence"}, {14, "Ignore Raycast"}, {20, "Enemy"}},
         true, 20},
        {"a box between camera and gun is ignored", {{0.7f, "Default"}, {20, "Enemy"}}, true, 20},
        {"the player's own layer is seen through", {{10, "Player"}, {20, "Enemy"}}, true, 20},
        {"no hit keeps the distance", {}, false, 12},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        CameraWorld c;
        int n = 0;
        for (const auto& [z, layer] : row.boxes) {
            // The small box spans 0.7 to 0.9 and so ends short of the muzzle at about 0.93. A box
            // of size 2 would reach past the gun and no longer test the gap.
            const float size = z < 1.0f ? 0.2f : 2.0f;
            addBox(c.w, "Box" + std::to_string(n++), {1.3f, 0.4f, z + size / 2.0f}, Vector3(size),
                   Solid(layer, "", layer == "Ignore Raycast"));
        }
        c.aimOn();
        // A second frame starts from the aim point the first one placed, so the result must hold
        // and not drift.
        c.w.step();
        EXPECT_EQ(c.camera->IsLockTarget(), row.lock);
        EXPECT_NEAR(glm::distance(c.aimTarget->transform().position(), Vector3(1.3f, 0.4f, row.aimZ)), 0.0f, 1e-3f);
    }
}

TEST(ShooterGameCameraTest, WithoutAHitTheAimPointIsNeverCloserThanFive) {
    CameraWorld c;
    // Two units ahead is under the minimum, so the aim point is pushed out along the view to 5.
    c.aimTarget->transform().setPosition({1.3f, 0.4f, 2.0f});
    c.aimOn();
    EXPECT_NEAR(glm::distance(c.aimTarget->transform().position(), Vector3(1.3f, 0.4f, 5.0f)), 0.0f, 1e-3f);
}

TEST(ShooterGameCameraTest, HiddenCircleOrNoMuzzleLeavesAimPointAndLock) {
    CameraWorld c;
    auto& enemy = addBox(c.w, "Enemy", {1.3f, 0.4f, 21.0f}, Vector3(2.0f), Solid("Enemy"));
    c.aimOn();
    ASSERT_TRUE(c.camera->IsLockTarget());
    // With the enemy gone a running aim step would release the lock, so the lock staying on shows
    // that the step was skipped.
    enemy.gameObject().setActive(false);
    c.camera->HideAimCircle();
    c.w.step(2);
    EXPECT_TRUE(c.camera->IsLockTarget()) << "kept while the aim circle is hidden";
    EXPECT_NEAR(c.aimTarget->transform().position().z, 20.0f, 1e-3f);

    c.camera->ShowAimCircle();
    c.camera->muzzle = nullptr;  // a frame without a bullet spawn point
    // Earlier frames have already reported, so the count is compared with this one rather than
    // with zero.
    const int reports = c.hub.count("UpdateEnemyHPProgress");
    c.w.step();
    EXPECT_TRUE(c.camera->IsLockTarget());
    EXPECT_EQ(c.hub.count("UpdateEnemyHPProgress"), reports) << "no boss bar either";
}

TEST(ShooterGameCameraTest, WithoutATaggedAimTargetTheCameraPlacesItsOwn) {
    CameraWorld c(0.0f, false);
    // The camera's first frame in the constructor found no tagged object and made its own, with a
    // log entry.
    ASSERT_TRUE(ShooterGameCamera::aimTarget);
    EXPECT_TRUE(c.w.log().containsText("No object tagged \"AimTarget\""));
    addBox(c.w, "Wall", {1.3f, 0.4f, 9.0f}, Vector3(2.0f));
    c.aimOn();
    EXPECT_NEAR(glm::distance(ShooterGameCamera::aimTarget->position(), Vector3(1.3f, 0.4f, 8.0f)), 0.0f, 1e-3f);

    // The aim target is static and could outlive the level, so changing to an empty scene must
    // leave it unset.
    c.w.addScene("Next", nlohmann::json{{"objects", nlohmann::json::array()}});
    c.w.loadScene("Next");
    EXPECT_FALSE(ShooterGameCamera::aimTarget) << "the aim point belongs to its level";
}

TEST(ShooterGameCameraTest, ABossUnderTheCrosshairReportsItsHealthAndPlace) {
    CameraWorld c;
    GameObject& boss = c.w.make("Armoured");
    boss.setTag("Boss");
    boss.transform().setPosition({1.3f, -1.0f, 20.0f});
    auto& character = boss.addComponent<TestCharacter>();
    character.HP = 100.0f;
    character.setCurHP(50.0f);
    auto& body = addBox(c.w, "Body", {1.3f, 0.4f, 21.0f}, Vector3(2.0f), Solid("Enemy"));
    // The collider sits on the child while the tag and the Character are on the parent, so the
    // camera has to get from the body it hits to the boss above it.
    body.transform().setParent(&boss.transform());
    c.aimOn();
    c.w.step();
    EXPECT_FLOAT_EQ(barRatio(c.hub), character.GetCurHpRatio());  // the character's own ratio, 0.5 once it has health
    // The bar is anchored 12.5 units above the boss's own position. Subtracting half of 800 x 480
    // turns the screen point into one measured from the centre, and the depth is fixed at -10.
    const Vector3 s = c.view->worldToScreenPoint(Vector3(1.3f, -1.0f + 12.5f, 20.0f));
    EXPECT_NEAR(glm::distance(barPos(c.hub), Vector3(s.x - 400.0f, s.y - 240.0f, -10.0f)), 0.0f, 1e-3f);
    EXPECT_GT(barPos(c.hub).y, 0.0f) << "the bar sits above the crosshair";

    character.HP = 0.0f;
    c.w.step();
    EXPECT_EQ(barRatio(c.hub), 0.0f) << "no health, no bar, never NaN";

    // An ordinary enemy under the crosshair still causes a report, with ratio and position both
    // zero, which replaces the boss's last values.
    boss.setTag("Untagged");
    c.w.step();
    EXPECT_EQ(barRatio(c.hub), 0.0f);
    EXPECT_EQ(barPos(c.hub), Vector3(0, 0, 0));
}

// The camera circles 6 units above the player, here 1 + 6 = 7, at the 1.3 of its shoulder offset.
// At 120 degrees per second a 0.1 s frame turns it by 12 degrees.
TEST(ShooterGameCameraTest, WinOrbitCirclesThePlayerForTwoSecondsThenInputStaysOff) {
    CameraWorld c;
    c.playerObject->transform().setPosition({0.0f, 1.0f, 0.0f});
    c.camera->StartWinModeCamera();
    EXPECT_FALSE(GameInput::Instance().Enable());
    EXPECT_EQ(c.hub.count("GameShowTime"), 1);
    EXPECT_TRUE(c.camera->inWinMode);
    Vector3 lastOffset{0.0f};
    for (int frame = 1; frame <= 5; ++frame) {
        c.w.step();
        const Vector3 p = c.cameraObject->transform().position();
        EXPECT_NEAR(p.y, 7.0f, 1e-4f);
        EXPECT_NEAR(flatDistance(p, {0, 0, 0}), 1.3f, 1e-4f) << "the same radius";
        const Vector3 offset = platform::flat(p);
        // The first frame has no earlier offset to measure an angle from.
        if (frame > 1) {
            EXPECT_NEAR(platform::signedAngle(lastOffset, offset, platform::Vec3::up), 12.0f, 1e-2f)
                << "12 degrees per 0.1 s frame";
        }
        lastOffset = offset;
        // The camera looks at the point on the orbit's axis at its own height, so the view stays
        // level.
        const Vector3 toCentre = platform::normalize(Vector3(0.0f, 7.0f, 0.0f) - p);
        EXPECT_NEAR(glm::distance(c.cameraObject->transform().forward(), toCentre), 0.0f, 1e-4f);
    }
    // Together with the five frames above this makes 20 frames of 0.1 s. Input must remain off
    // after the orbit has ended.
    c.w.step(15);  // 2 s after the start
    EXPECT_FALSE(c.camera->inWinMode);
    EXPECT_FALSE(c.camera->inWinModeRotate);
    EXPECT_FALSE(GameInput::Instance().Enable());
}

TEST(ShooterGameCameraTest, LossOrbitCirclesTheHubsSpinePosition) {
    CameraWorld c;
    c.hub.spinePos = Vector3(0.0f, 1.2f, 0.0f);  // the hub answers the root's position without a spine bone
    c.camera->StartLossModeCamera();
    EXPECT_FALSE(GameInput::Instance().Enable()) << "no input during the loss orbit";
    EXPECT_EQ(c.hub.count("GameShowTime"), 1);
    c.w.step(3);
    const Vector3 p = c.cameraObject->transform().position();
    // The height is again 6 above the centre, 1.2 + 6 = 7.2, but here the view is directed down at
    // the spine position itself.
    EXPECT_NEAR(p.y, 7.2f, 1e-4f);
    EXPECT_NEAR(flatDistance(p, {0, 0, 0}), 1.3f, 1e-4f);
    const Vector3 toSpine = platform::normalize(*c.hub.spinePos - p);
    EXPECT_NEAR(glm::distance(c.cameraObject->transform().forward(), toSpine), 0.0f, 1e-4f);
    c.w.step(20);
    EXPECT_FALSE(c.camera->inWinMode);
    EXPECT_FALSE(c.camera->inLossModeRotate);
}

namespace {

// Collects the rectangles of the textures drawn in the last frame, so a step has to follow each
// change before this is read.
std::vector<platform::Rect> reticles() {
    std::vector<platform::Rect> out;
    for (const auto& cmd : platform::GUI::lastFrame())
        if (cmd.kind == platform::GuiCommand::Kind::Texture) out.push_back(cmd.rect);
    return out;
}

void expectRect(const platform::Rect& got, const platform::Rect& want) {
    EXPECT_NEAR(got.x, want.x, 1e-3f);
    EXPECT_NEAR(got.y, want.y, 1e-3f);
    EXPECT_NEAR(got.width, want.width, 1e-3f);
    EXPECT_NEAR(got.height, want.height, 1e-3f);
}

}  // namespace

TEST(ShooterGameCameraTest, DrawnAtTheCentreLargerWhenLockedAndNotWhenItShouldNot) {
    CameraWorld c;
    auto& texture = c.w.make("ReticleTexture").addComponent<platform::Texture>();
    texture.width = texture.height = 64;
    c.camera->reticle = &texture;
    // Both states use the same texture, so the larger rectangle can come from the lock alone.
    c.camera->reticleAim = &texture;
    c.aimOn();
    ASSERT_EQ(reticles().size(), 1u);
    // A 64 pixel texture centred on 800 x 480 starts at 400 - 32 = 368 and 240 - 32 = 208.
    expectRect(reticles()[0], {368, 208, 64, 64});

    auto& enemy = addBox(c.w, "Enemy", {1.3f, 0.4f, 21.0f}, Vector3(2.0f), Solid("Enemy"));
    c.w.step();
    ASSERT_EQ(reticles().size(), 1u);
    // Locked, the size grows by 1.2 to 76.8 and stays centred: 400 - 38.4 = 361.6 and 240 - 38.4 =
    // 201.6.
    expectRect(reticles()[0], {361.6f, 201.6f, 76.8f, 76.8f});
    enemy.gameObject().setActive(false);

    WinUI::isWinUI = true;
    c.w.step();
    EXPECT_TRUE(reticles().empty()) << "the win screen";
    // Each condition is undone before the next one is set, so every empty list below has a single
    // cause. This flag is static and would also carry over into later tests.
    WinUI::isWinUI = false;

    c.camera->HideAimCircle();
    c.w.step();
    EXPECT_TRUE(reticles().empty()) << "circle hidden";
    c.camera->ShowAimCircle();

    platform::Time::setTimeScale(0.0f);
    c.w.step();
    EXPECT_TRUE(reticles().empty()) << "paused";
    platform::Time::setTimeScale(1.0f);

    c.camera->weaponName = "AWP(Clone)";
    GameInput::Instance().isZooming = true;
    // One 0.1 s frame is half of the zoom's 0.2 s blend, so the reticle has to disappear as soon
    // as the zoom begins.
    c.w.step();
    EXPECT_TRUE(reticles().empty()) << "zoomed";
}
