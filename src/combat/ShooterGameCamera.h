#pragma once
// The level's main camera: over the player's right shoulder, turned by touch drags, narrowed
// while firing and for the sniper zoom; it places the shared aim point, decides the target lock,
// reports a boss under the crosshair, draws the reticle and flies the end-of-level orbits.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Sequence.h"
#include "platform/Transform.h"
#include "platform/math.h"
#include "platform/render/Camera.h"
#include "platform/render/Texture.h"
#include "platform/ui/Sprite.h"

namespace game {

class Player;

class ShooterGameCamera : public platform::Behaviour {
    PLATFORM_COMPONENT(ShooterGameCamera, platform::Behaviour)
public:
    // --- editor data ---
    float smoothingTime = 5.0f;
    platform::Vector3 pivotOffset{1.3f, 0.4f, 0.0f};
    float maxVerticalAngle = 80.0f;
    float minVerticalAngle = -80.0f;
    float playerRotationOffset = 10.0f;
    platform::Ref<platform::Texture> reticle;
    platform::Ref<platform::Texture> reticleAim;
    platform::Ref<platform::ui::Sprite> AWPAim;  // unset: "InGameUI/Camera/Anchor/InGame/AWPAIM"
    bool inWinMode = false;

    // The aim point guns and rockets shoot at; belongs to the loaded level.
    static platform::Ref<platform::Transform> aimTarget;

    static constexpr float maxAnimingSpeed = 240.0f;
    static constexpr float minAnimingSpeed = 80.0f;
    static constexpr float FOV_MAX = 70.0f;
    static constexpr float FOV_MIN = 50.0f;
    static constexpr float FOV_MIN_ZOOM = 18.0f;

    // --- state ---
    bool isZooming = false;
    std::uint32_t mask = 0;
    platform::Ref<platform::Transform> player;
    platform::Ref<Player> ptrPlayer;
    float orginPlayerYAngle = 0.0f;
    platform::Ref<platform::Camera> ptrCamera;
    bool showAimCircle = false;
    bool isFireing = false;
    bool inWinModeRotate = false;
    bool inLossModeRotate = false;
    float aimTargetFactor = 0.0f;
    float aimTargetOffset = 0.0f;
    float angleH = 0.0f;
    float angleV = 0.0f;
    platform::Ref<platform::Transform> cam;
    float camForwardFactor = 1.0f;
    float camForwardOffset = 0.0f;
    float fireResetTime = 0.0f;
    float fovFactor = 1.0f;
    float fovFactorZoom = 1.0f;
    bool hitFlag = false;
    float horizontalAimingSpeed = 160.0f;
    float verticalAimingSpeed = 160.0f;

    void fields(platform::Fields& f) override;
    static std::vector<platform::Method> byName();

    void Start() override;
    void LateUpdate() override;
    void OnGUI() override;
    void OnDestroy() override;

    void Init(Player* p);
    void InitPos();
    void ShowAimCircle();
    void HideAimCircle();
    void SetSensitivityRatio(float ratio);
    float GetFOV();
    float GetAngleV();
    bool IsLockTarget();
    void StartWinModeCamera();
    void StartLossModeCamera();

protected:
    // The player's weapon as the camera sees it each frame; test stand-ins answer here.
    virtual std::string currentWeaponName();
    virtual platform::Transform* currentBulletSpawn();

private:
    void runEndOrbit();
    void aim(const platform::Vector3& aimDirection, float previousAimDistance);
    void reportBoss();

    // Ends an orbit after 2 s of scaled time; input stays off.
    platform::Sequence CompleteModeCamera();
};

}  // namespace game
