/*
 * Each LateUpdate turns touch and fire input into angles and field of view, poses camera and
 * player, and then casts through the crosshair to move aimTarget and set hitFlag, which OnGUI uses
 * to choose the reticle. Init should run before Start, because Start takes the player's layer out
 * of the mask and places the camera by the player. At the end of a level inWinMode replaces all
 * this with an orbit until CompleteModeCamera clears it.
 */
#include "combat/ShooterGameCamera.h"

#include <cmath>
#include <limits>

#include "combat/Character.h"
#include "combat/GameInput.h"
#include "combat/JoystickEvent.h"
#include "combat/Player.h"
#include "core/UIDatabaseScript.h"
#include "level/MessageCenter.h"
#include "level/WinUI.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/LogOnce.h"
#include "platform/Process.h"
#include "platform/Time.h"
#include "platform/World.h"
#include "platform/device/Screen.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/render/GUI.h"

namespace game {

using platform::Time;
using platform::Vector3;

platform::Ref<platform::Transform> ShooterGameCamera::aimTarget;

namespace {

// The aim point is static and would otherwise keep pointing into the old level after a reset.
platform::ResetHook resetHook("ShooterGameCamera", [] { ShooterGameCamera::aimTarget.reset(); });

// Compared with the whole weapon name, including the suffix that instantiated copies carry.
constexpr const char* kSniperWeapon = "AWP(Clone)";
constexpr const char* kSniperOverlayPath = "InGameUI/Camera/Anchor/InGame/AWPAIM";
constexpr float kFireHoldSeconds = 3.0f;
constexpr float kDragFactor = 0.2f;
constexpr float kAimRayLength = 10000.0f;
constexpr float kMinAimDistance = 5.0f;
constexpr float kOrbitHeight = 6.0f;
constexpr float kOrbitDegreesPerSecond = 120.0f;

// Maps a ratio of 0 to 1 onto 80 to 240 degrees per second; 0.5 gives 80 + 0.5 * 160 = 160, the
// default of both speed fields. The ratio is not clamped.
float aimingSpeed(float ratio) {
    return ratio * (ShooterGameCamera::maxAnimingSpeed - ShooterGameCamera::minAnimingSpeed) +
           ShooterGameCamera::minAnimingSpeed;
}

}  // namespace

void ShooterGameCamera::fields(platform::Fields& f) {
    Base::fields(f);
    f("smoothingTime", smoothingTime);
    f("pivotOffset", pivotOffset);
    f("maxVerticalAngle", maxVerticalAngle);
    f("minVerticalAngle", minVerticalAngle);
    f("playerRotationOffset", playerRotationOffset);
    f("reticle", reticle);
    f("reticleAim", reticleAim);
    f("AWPAim", AWPAim);
    f("inWinMode", inWinMode);
}

// The strings are the names callers use, so they must stay the same when a C++ method is renamed.
std::vector<platform::Method> ShooterGameCamera::byName() {
    using C = ShooterGameCamera;
    return {platform::method("InitPos", &C::InitPos), platform::method("ShowAimCircle", &C::ShowAimCircle),
            platform::method("HideAimCircle", &C::HideAimCircle),
            platform::method("SetSensitivityRatio", &C::SetSensitivityRatio)};
}

void ShooterGameCamera::Start() {
    // Aiming passes through fences, and the player's own layer is removed so that the ray from
    // behind does not stop at the player's body.
    std::vector<std::string> excluded{"Ignore Raycast", "Fence"};
    mask = platform::LayerMask::everythingExcept(excluded);
    if (platform::Transform* p = player.get()) mask &= ~platform::LayerMask::bit(p->gameObject().layer());

    if (platform::GameObject* target = platform::GameObject::findWithTag("AimTarget")) {
        aimTarget = &target->transform();
    } else {
        // Guns still need something to shoot at.
        platform::logOnce(*this, platform::LogLevel::Warning, "No object tagged \"AimTarget\": the camera places an aim point of its own");
        platform::GameObject& own = platform::World::get().createObject("CameraAimPoint");
        own.transform().setPosition(transform().position() + transform().forward() * kMinAimDistance);
        aimTarget = &own.transform();
    }

    InitPos();
    ptrCamera = getComponent<platform::Camera>();
    inWinMode = false;

    if (!AWPAim) {
        if (platform::GameObject* overlay = platform::GameObject::find(kSniperOverlayPath))
            AWPAim = overlay->getComponent<platform::ui::Sprite>();
    }
    // The overlay starts hidden; LateUpdate shows it while zooming.
    if (platform::ui::Sprite* overlay = AWPAim.get()) overlay->setEnabled(false);

    horizontalAimingSpeed = verticalAimingSpeed = aimingSpeed(UIDatabaseScript::GetSensitivityRatio());
}

// Remembers the player's heading at this moment, which InitPos returns to. A null player clears
// both references and sets the heading to 0.
void ShooterGameCamera::Init(Player* p) {
    ptrPlayer = p;
    player = p ? &p->transform() : nullptr;
    orginPlayerYAngle = p ? p->transform().eulerAngles().y : 0.0f;
}

void ShooterGameCamera::InitPos() {
    angleV = 0.0f;
    angleH = orginPlayerYAngle;
    cam = &transform();
    platform::Transform* p = player.get();
    if (!p) return;
    // The camera copies the rotation before the player is turned by playerRotationOffset; in the
    // other order the offset would end up in the view as well.
    cam->setRotation(p->rotation());
    cam->setPosition(p->position() + platform::euler(0.0f, angleH, 0.0f) * pivotOffset);
    p->setRotation(platform::euler(0.0f, angleH + playerRotationOffset, 0.0f));
}

// The order matters: zoom and firing state feed the field of view, the drag feeds the angles, and
// the aim ray needs the camera in its final pose. The end orbit is checked first because it needs
// none of this.
void ShooterGameCamera::LateUpdate() {
    if (inWinMode) {
        runEndOrbit();
        return;
    }
    platform::Transform* p = player.get();
    Player* who = ptrPlayer.get();
    if (Time::timeScale() == 0.0f || !p || !who) return;
    if (!cam) cam = &transform();
    const float dt = Time::deltaTime();
    GameInput& input = GameInput::Instance();

    // Zoom: only the sniper rifle zooms, and never while it reloads.
    if (currentWeaponName() == kSniperWeapon) {
        // Cleared before Zoom is read, so a reload drops the zoom in the same frame.
        if (who->changeBullet) input.ClearZoom();
        isZooming = input.Zoom();
    } else {
        input.ClearZoom();
        isZooming = false;
    }
    if (platform::ui::Sprite* overlay = AWPAim.get()) overlay->setEnabled(isZooming);

    if (input.Fire()) {
        isFireing = true;
        fireResetTime = 0.0f;
    } else {
        // Firing counts as going on for 3 s after the trigger is released, so short pauses between
        // bursts do not make the view pump in and out.
        fireResetTime += dt;
        if (fireResetTime > kFireHoldSeconds) isFireing = false;
    }

    // Both factors move in a straight line between 1 (wide) and 0 (narrow). With smoothingTime 5
    // and frames of 0.02 s the step is 0.1, so a full change takes ten frames or 0.2 s.
    const float s = dt * smoothingTime;
    fovFactorZoom = platform::clamp01(fovFactorZoom + (isZooming ? -s : s));
    fovFactor = platform::clamp01(fovFactor + (isFireing ? -s : s));
    if (platform::Camera* view = ptrCamera.get()) {
        // Zooming blends down to 18 degrees: halfway and not firing it is 18 + 0.5 * (70 - 18) =
        // 44. After the zoom ends, the second case keeps using the zoom factor while the view is
        // below 50, so it opens gradually; from there the firing factor decides alone.
        if (isZooming)
            view->fieldOfView = platform::lerp(FOV_MIN_ZOOM, isFireing ? FOV_MIN : FOV_MAX, fovFactorZoom);
        else if (view->fieldOfView < FOV_MIN)
            view->fieldOfView = platform::lerp(FOV_MIN_ZOOM, fovFactor != 1.0f ? FOV_MIN : FOV_MAX, fovFactorZoom);
        else
            view->fieldOfView = platform::lerp(FOV_MIN, FOV_MAX, fovFactor);
    }

    // Hiding the reticle also stops turning and aiming, so aimTarget stays where it was; zoom and
    // field of view above still update.
    if (!showAimCircle) return;

    // Drag: the first of the first two touches that moves outside the stick area.
    float dx = 0.0f, dy = 0.0f;
    const auto& touches = platform::Input::touches();
    const std::size_t n = std::min<std::size_t>(2, touches.size());
    JoystickEvent* stick = JoystickEvent::instance.get();
    for (std::size_t i = 0; i < n; ++i) {
        const platform::Touch& t = touches[i];
        // The thumb on the movement stick must not turn the camera.
        if (stick && stick->IsMoveArea(Vector3(t.position, 0.0f))) continue;
        if (t.phase != platform::TouchPhase::Moved) continue;
        dx = t.deltaPosition.x * kDragFactor;
        dy = t.deltaPosition.y * kDragFactor;
        break;
    }
    // Firing halves the drag before the clamp, so only slower drags feel it. A 3 pixel move gives
    // 0.6, or 0.3 while firing, which at 160 degrees per second and 0.02 s turns 0.96 degrees. A
    // 10 pixel move still reaches the full speed of 1.
    const float k = isFireing ? 0.5f : 1.0f;
    angleH += platform::clamp(dx * k, -1.0f, 1.0f) * horizontalAimingSpeed * dt;
    angleV += platform::clamp(dy * k, -1.0f, 1.0f) * verticalAimingSpeed * dt;
    angleV = platform::clamp(angleV, minVerticalAngle, maxVerticalAngle);

    platform::Transform* target = aimTarget.get();
    // Measured before the camera moves; aim keeps this distance when the ray hits nothing.
    const float d0 = target ? platform::distance(cam->position(), target->position()) : 0.0f;

    cam->setRotation(platform::euler(camForwardOffset - angleV, angleH, 0.0f));
    p->setRotation(platform::euler(0.0f, angleH + playerRotationOffset, 0.0f));
    cam->setPosition(p->position() + platform::euler(0.0f, angleH, 0.0f) * pivotOffset);
    // A camForwardFactor of 1 adds no tilt and 0 adds -3 degrees. The rotation above has already
    // used the old offset, so a change shows one frame later.
    camForwardFactor = platform::clamp01(camForwardFactor);
    camForwardOffset = platform::lerp(-3.0f, 0.0f, camForwardFactor);
    aimTargetFactor = platform::clamp01(aimTargetFactor);
    aimTargetOffset = platform::lerp(0.0f, 20.0f, aimTargetFactor);

    platform::Camera* view = ptrCamera.get();
    if (!view) {
        platform::logOnce(*this, platform::LogLevel::Error, "ShooterGameCamera on \"" + gameObject().name() + "\" has no Camera: no aiming");
        return;
    }
    // The aim offset of up to 20 pixels lowers this point, and OnGUI lowers the reticle by the
    // same amount, so both stay together. The depth of 100 does not affect the result, because
    // only the direction is kept.
    const Vector3 screenCentre(static_cast<float>(platform::Screen::width() / 2),
                               static_cast<float>(platform::Screen::height() / 2) - aimTargetOffset, 100.0f);
    const Vector3 aimDirection = platform::normalize(view->screenToWorldPoint(screenCentre) - cam->position());
    aim(aimDirection, d0);
}

// Moves the aim point to the nearest hit that lies ahead of the gun. Without a bullet spawn it
// returns early, leaving aim point, hitFlag and boss bar as they were.
void ShooterGameCamera::aim(const Vector3& aimDirection, float previousAimDistance) {
    platform::Transform* spawn = currentBulletSpawn();
    if (!spawn) return;
    const Vector3 from = cam->position();
    const Vector3 muzzle = spawn->position();
    const auto hits = platform::Physics::raycastAll(from, aimDirection, kAimRayLength, mask);
    hitFlag = false;
    // Hits between the camera and the gun are behind the muzzle as seen from the camera's side.
    Vector3 v = from - muzzle;
    v.y = 0.0f;
    const platform::RaycastHit* best = nullptr;
    // raycastAll promises no order, so the nearest hit has to be searched for.
    for (const auto& hit : hits) {
        if (platform::angle(v, hit.point - muzzle) > 90.0f - playerRotationOffset &&
            (!best || hit.distance < best->distance))
            best = &hit;
    }
    // With no hit the aim point keeps its distance but never comes closer than 5: a previous 3
    // becomes 5, and 40 stays 40. A real hit is used as it is, even when nearer.
    float aimDistance = std::max(kMinAimDistance, previousAimDistance);
    if (best) {
        if (platform::GameObject* o = best->gameObject())
            hitFlag = platform::LayerMask::layerToName(o->layer()) == "Enemy";
        aimDistance = best->distance;
    }
    if (platform::Transform* target = aimTarget.get()) target->setPosition(from + aimDirection * aimDistance);
    reportBoss();
}

// Reports on every call, with a ratio of 0 when no boss is under the crosshair, which hides the
// bar. It uses the camera without a test, so it may be called only after LateUpdate has made sure
// there is one.
void ShooterGameCamera::reportBoss() {
    platform::Camera* view = ptrCamera.get();
    const float pw = view->pixelWidth();
    const float ph = view->pixelHeight();
    float ratio = 0.0f;
    Vector3 pos{0.0f, 0.0f, 0.0f};
    const auto hit = platform::Physics::raycast(view->screenPointToRay(platform::Vector2(pw / 2.0f, ph / 2.0f)),
                                                platform::Physics::kInfinity, mask);
    if (hit) {
        if (platform::GameObject* o = hit->gameObject()) {
            // The ray may hit a limb or another child, while the tag and the Character are looked
            // for on the root.
            platform::GameObject& root = o->root();
            Character* boss = root.compareTag("Boss") ? root.getComponent<Character>() : nullptr;
            if (boss) {
                ratio = boss->GetCurHpRatio();
                // The HUD hides the bar only for ratio <= 0, so a bad ratio must not reach it.
                if (!(boss->HP > 0.0f) || !std::isfinite(ratio)) ratio = 0.0f;
                const Vector3 s =
                    view->worldToScreenPoint(root.transform().position() + Vector3(0.0f, boss->hpUIHeight, 0.0f));
                // Shifts the origin to the screen centre: on a 1920 pixel wide view, x = 1000
                // becomes 40.
                pos = {s.x - pw / 2.0f, s.y - ph / 2.0f, -10.0f};
            }
        }
    }
    MessageCenter::Instance().UpdateEnemyHPProgress(ratio, pos);
}

// At 120 degrees per second the 2 s orbit covers 240 degrees. The height is set again on each
// frame, and the distance is whatever the camera had when the orbit began. After a win the camera
// looks level over the player; after a loss it looks down at the spine.
void ShooterGameCamera::runEndOrbit() {
    platform::Transform& self = transform();
    const float degrees = kOrbitDegreesPerSecond * Time::deltaTime();
    if (inWinModeRotate) {
        if (platform::Transform* p = player.get()) {
            const Vector3 centre = p->position();
            Vector3 at = self.position();
            at.y = centre.y + kOrbitHeight;
            self.setPosition(at);
            self.rotateAround(centre, platform::Vec3::up, degrees);
            self.lookAt(centre + Vector3(0.0f, kOrbitHeight, 0.0f));
        }
    }
    if (inLossModeRotate) {
        const Vector3 spine = MessageCenter::Instance().GetPlayerSpinePos();
        Vector3 at = self.position();
        at.y = spine.y + kOrbitHeight;
        self.setPosition(at);
        self.rotateAround(spine, platform::Vec3::up, degrees);
        self.lookAt(spine);
    }
}

void ShooterGameCamera::OnGUI() {
    // The sniper overlay takes the reticle's place while zooming.
    if (Time::time() == 0.0f || Time::timeScale() == 0.0f || !showAimCircle || isZooming || WinUI::isWinUI) return;
    const float W = static_cast<float>(platform::Screen::width() / 2);
    const float H = static_cast<float>(platform::Screen::height() / 2);
    platform::Texture* texture = hitFlag ? reticleAim.get() : reticle.get();
    if (!texture) {
        platform::logOnce(*this, platform::LogLevel::Warning, "ShooterGameCamera on \"" + gameObject().name() + "\": " + (hitFlag ? "reticleAim" : "reticle") + " is not set");
        return;
    }
    const auto w = static_cast<float>(texture->width);
    const auto h = static_cast<float>(texture->height);
    // A locked target draws the reticle 20% larger around the same centre: a 64 pixel texture
    // becomes 76.8 wide and starts 38.4 left of the middle.
    const float scale = hitFlag ? 1.2f : 1.0f;
    const float half = scale / 2.0f;
    platform::GUI::drawTexture(platform::Rect(W - half * w, aimTargetOffset + H - half * h, scale * w, scale * h),
                               texture);
}

void ShooterGameCamera::OnDestroy() {}

void ShooterGameCamera::ShowAimCircle() { showAimCircle = true; }
void ShooterGameCamera::HideAimCircle() { showAimCircle = false; }

void ShooterGameCamera::SetSensitivityRatio(float ratio) {
    horizontalAimingSpeed = verticalAimingSpeed = aimingSpeed(ratio);
}

float ShooterGameCamera::GetFOV() {
    const platform::Camera* view = ptrCamera.get();
    // Without a camera the widest view is reported, the one used when neither firing nor zooming.
    return view ? view->fieldOfView : FOV_MAX;
}

float ShooterGameCamera::GetAngleV() { return angleV; }
bool ShooterGameCamera::IsLockTarget() { return hitFlag; }

void ShooterGameCamera::StartWinModeCamera() {
    inWinMode = true;
    inWinModeRotate = true;
    startSequence(CompleteModeCamera());
    GameInput::Instance().Enable(false);
    MessageCenter::Instance().GameShowTime();
}

void ShooterGameCamera::StartLossModeCamera() {
    // Set for a loss too, because this flag is what sends LateUpdate to the orbit; the flag below
    // only picks which orbit.
    inWinMode = true;
    inLossModeRotate = true;
    startSequence(CompleteModeCamera());
    GameInput::Instance().Enable(false);
    MessageCenter::Instance().GameShowTime();
}

platform::Sequence ShooterGameCamera::CompleteModeCamera() {
    co_await platform::wait_seconds(2.0f);
    inWinMode = false;
    inWinModeRotate = false;
    inLossModeRotate = false;
}

std::string ShooterGameCamera::currentWeaponName() {
    Player* who = ptrPlayer.get();
    // An empty name never matches the sniper rifle, so there is no zoom without a player.
    return who ? who->GetCurrentWeaponName() : std::string();
}

platform::Transform* ShooterGameCamera::currentBulletSpawn() {
    Player* who = ptrPlayer.get();
    return who ? who->GetBulletSpawn() : nullptr;
}

}  // namespace game
