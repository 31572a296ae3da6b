/*
 * Spawns an enemy's hit and death effects from editor templates; an unset template is logged once
 * and its effect skipped.
 */
#include "combat/BloodEffect.h"

#include "platform/Fields.h"
#include "platform/Log.h"
#include "platform/LogOnce.h"
#include "platform/World.h"

namespace game {

void BloodEffect::fields(platform::Fields& f) {
    Base::fields(f);
    f("hitEffect", hitEffect);
    f("deadEffect", deadEffect);
    f("bloodstain", bloodstain);
}

void BloodEffect::Spawn(const platform::Vector3& pos) {
    spawn(hitEffect, "hitEffect", pos, platform::identityRotation());
}

void BloodEffect::Dead(const platform::Vector3& pos) {
    spawn(deadEffect, "deadEffect", pos, platform::identityRotation());
    // The stain keeps its template's own rotation and lies at this object's position; pos places
    // the death effect only. The template is read here before spawn can check it, hence the
    // separate null test.
    const platform::Quaternion stainRot =
        bloodstain ? bloodstain->transform().rotation() : platform::identityRotation();
    spawn(bloodstain, "bloodstain", transform().position(), stainRot);
}

void BloodEffect::spawn(const platform::Ref<platform::GameObject>& tpl, const char* field, const platform::Vector3& pos,
                        const platform::Quaternion& rot) {
    if (!tpl) {
        platform::logOnce(*this, platform::LogLevel::Error, "BloodEffect on \"" + gameObject().name() + "\": field \"" + field + "\" is not set");
        return;
    }
    platform::instantiate(tpl, pos, rot);
}

}  // namespace game
