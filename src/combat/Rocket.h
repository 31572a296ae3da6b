#pragma once
// A bullet that explodes: a sphere cast each frame, area damage on a hit, a time limit.
#include "combat/Bullet.h"

namespace game {

class Rocket : public Bullet {
    PLATFORM_COMPONENT(Rocket, Bullet)
public:
    // --- editor data ---
    float range = 0.0f;  // explosion radius

    void fields(platform::Fields& f) override;

    void Init(Type type, float attackForce, const platform::Vector3& dir, const std::string& name) override;
    void Start() override;
    void Update() override;

    static constexpr float kCastRadius = 2.0f;

private:
    void Explode(const platform::RaycastHit& hit);
};

}  // namespace game
