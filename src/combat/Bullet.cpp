#include "combat/Bullet.h"

namespace game {

void Bullet::fields(platform::Fields& f) {
    Base::fields(f);
    f("speed", speed);
    f("lifeTime", lifeTime);
    f("sparkPrefab", sparkPrefab);
    f("bulletMark", bulletMark);
}

void Bullet::Clear() {}
void Bullet::EndBulletTime() {}
void Bullet::Init(Type /*type*/, float /*attackForce*/, const platform::Vector3& /*dir*/, const std::string& /*name*/) {}
void Bullet::StartBulletTime() {}
void Bullet::UpdateTrajectory() {}

void Bullet::Awake() {}
void Bullet::Start() {}
void Bullet::Update() {}

}  // namespace game
