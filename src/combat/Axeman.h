#pragma once
// The axeman: a melee soldier that dashes at the player whenever he is out of reach.
//
// A dash runs through explicit steps, each waiting for the previous clip to end:
// pre-dash, dash (until in reach or the dash time is up), post-dash, attack, reset.
#include "combat/CloseSoldier.h"

namespace game {

class Axeman : public CloseSoldier {
    PLATFORM_COMPONENT(Axeman, CloseSoldier)
public:
    static constexpr float dashSpeedFactor = 8.0f;
    static constexpr float dashAngularFactor = 5.0f;
    static constexpr float dashAccelerationFactor = 10.0f;

    // --- editor data ---
    float dashRange = 0.0f;  // kept in scene data, not read
    std::string preDashAnimation;
    float preDashAnimationSpeed = 1.0f;
    std::string dashAnimation;
    float dashAnimationSpeed = 1.0f;
    std::string postDashAnimation;
    float postDashAnimationSpeed = 1.0f;
    float dashTime = 5.0f;

    // --- state ---
    float curTimeScale = 1.0f;
    float orginSpeed = 0.0f;
    float orginAngularSpeed = 0.0f;
    float orginAcceleration = 0.0f;
    float dashSpeed = 0.0f;
    float dashAngularSpeed = 0.0f;
    float dashAcceleration = 0.0f;
    float dashTimer = 0.0f;
    bool enterDashRange = false;
    bool dashTimeUp = false;
    bool dashing = false;
    bool dashAttack = false;
    bool enterAttackRange = false;

    void fields(platform::Fields& f) override;
    void Awake() override;
    void Start() override;
    void SetupAimations() override;
    bool UpdateStep() override;
    void StartBulletTime() override;
    void EndBulletTime() override;

protected:
    void HitReaction(const platform::Vector3& bloodAt) override;

private:
    // The originals include a wave's speed bonus (kept by the enemy base).
    void TakeOriginals();
    void StartDash();
    void EndDashStep();
    void DashStep();
    void SetAgentSpeeds(float speed, float angular, float acceleration);
};

}  // namespace game
