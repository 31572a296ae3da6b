#include "combat/ShooterGameCamera.h"

#include "combat/Player.h"
#include "platform/Process.h"

namespace game {

platform::Ref<platform::Transform> ShooterGameCamera::aimTarget;

namespace {
platform::ResetHook resetHook("ShooterGameCamera", [] { ShooterGameCamera::aimTarget.reset(); });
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

std::vector<platform::Method> ShooterGameCamera::byName() {
    using C = ShooterGameCamera;
    return {platform::method("InitPos", &C::InitPos), platform::method("ShowAimCircle", &C::ShowAimCircle),
            platform::method("HideAimCircle", &C::HideAimCircle),
            platform::method("SetSensitivityRatio", &C::SetSensitivityRatio)};
}

void ShooterGameCamera::Start() {}
void ShooterGameCamera::LateUpdate() {}
void ShooterGameCamera::OnGUI() {}
void ShooterGameCamera::OnDestroy() {}

void ShooterGameCamera::Init(Player* p) {
    ptrPlayer = p;
    player = p ? &p->transform() : nullptr;
}
void ShooterGameCamera::InitPos() {}
void ShooterGameCamera::ShowAimCircle() { showAimCircle = true; }
void ShooterGameCamera::HideAimCircle() { showAimCircle = false; }
void ShooterGameCamera::SetSensitivityRatio(float /*ratio*/) {}
float ShooterGameCamera::GetFOV() { return FOV_MAX; }
float ShooterGameCamera::GetAngleV() { return angleV; }
bool ShooterGameCamera::IsLockTarget() { return hitFlag; }
void ShooterGameCamera::StartWinModeCamera() {}
void ShooterGameCamera::StartLossModeCamera() {}

platform::Sequence ShooterGameCamera::CompleteModeCamera() { co_return; }

}  // namespace game
