#include "combat/Character.h"

#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/World.h"

namespace game {

namespace {
constexpr const char* kSpinePath = "Bip01/Bip01 Pelvis/Bip01 Spine/Bip01 Spine1";
}  // namespace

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
// Destruction is deferred to the end of the frame, so callers in this frame still see the body.
void Character::Clear() { platform::destroy(&gameObject()); }
void Character::Dead() {}
void Character::EndBulletTime() {}
void Character::SetupAimations() {}
void Character::Start() {}
void Character::StartBulletTime() {}
bool Character::UpdateStep() { return true; }
void Character::UpdateAnimation() {}

void Character::Update() { UpdateStep(); }

// An editor HP of 0 would give NaN to the health bars.
float Character::GetCurHpRatio() { return HP > 0.0f ? curHP / HP : 0.0f; }

bool Character::IsDead() { return isDead; }

platform::Transform* Character::GetSpine() {
    if (platform::Transform* cached = spine.get()) return cached;
    platform::Transform* found = transform().find(kSpinePath);
    if (!found) {
        // Not cached: a skeleton attached later is still found.
        platform::Log::error(gameObject().name() + " find spine error!");
        return nullptr;
    }
    spine = found;
    return found;
}

}  // namespace game
