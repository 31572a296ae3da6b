#include "combat/Character.h"

namespace game {

void Character::fields(platform::Fields& f) {
    Base::fields(f);
    f("name", name);
    f("HP", HP);
    f("hpUIHeight", hpUIHeight);
}

void Character::Attack() {}
void Character::Attacked(const BulletDamage& /*bd*/) {}
void Character::Attacked(float /*damage*/, const std::string& /*name*/) {}
void Character::Awake() {}
void Character::Clear() {}
void Character::Dead() {}
void Character::EndBulletTime() {}
void Character::SetupAimations() {}
void Character::Start() {}
void Character::StartBulletTime() {}
bool Character::UpdateStep() { return true; }
void Character::UpdateAnimation() {}

void Character::Update() { UpdateStep(); }

float Character::GetCurHpRatio() { return 0.0f; }
bool Character::IsDead() { return isDead; }
platform::Transform* Character::GetSpine() { return nullptr; }

}  // namespace game
