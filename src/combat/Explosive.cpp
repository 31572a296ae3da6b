/*
 * Runs the life of props that explode, from hit to blast to reset. Start takes the original colour
 * and calls Reset, which fills the health and lists the prop with the hub. Each hit goes through
 * Attacked into TakeHit, which lowers the health and, when it runs out, unlists the prop, spawns
 * the effect and sends the area damage through the hub. Only then does Attacked change the prop's
 * look and set `exploed`, which bars another explosion until Reset. The car replaces Start, Reset
 * and Attacked but shares TakeHit.
 */
#include "combat/Explosive.h"

#include "core/UIDatabaseScript.h"
#include "level/MessageCenter.h"
#include "platform/Fields.h"
#include "platform/LogOnce.h"
#include "platform/Time.h"
#include "platform/World.h"
#include "platform/physics/Collider.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"

namespace game {

using platform::LogLevel;

void Explosive::fields(platform::Fields& f) {
    Base::fields(f);
    f("HP", HP);
    f("exploRange", exploRange);
    f("exploDamage", exploDamage);
    f("lastTime", lastTime);
    f("explosionPrefab", explosionPrefab);
    f("attackedColor", attackedColor);
}

std::vector<platform::Method> Explosive::byName() { return {platform::method("Attacked", &Explosive::Attacked)}; }

// The prop's own object is tried first, then its children, inactive ones included.
platform::Renderer* Explosive::OwnRenderer() {
    platform::Renderer* r = getComponent<platform::Renderer>();
    if (!r) r = gameObject().getComponentInChildren<platform::Renderer>(true);
    if (!r) platform::logOnce(*this, platform::LogLevel::Warning,
                              "Explosive \"" + gameObject().name() + "\" has no renderer; it shows no tint");
    return r;
}

void Explosive::SetColor(const platform::Color& color) {
    if (platform::Renderer* r = OwnRenderer())
        if (platform::Material* m = r->material()) m->setColor(color);
}

// Has to run before the first hit, or the hit tint would be stored as the original colour. Without
// a material the flag stays false and Reset leaves the colour alone.
void Explosive::TakeOrginColor() {
    platform::Renderer* r = OwnRenderer();
    platform::Material* m = r ? r->material() : nullptr;
    if (!m) return;
    orginColor = m->color();
    orginColorTaken = true;
}

void Explosive::Start() {
    // Comes before Reset, which paints the stored colour back.
    TakeOrginColor();
    Reset();
}

void Explosive::Reset() {
    for (platform::Renderer* r : gameObject().getComponentsInChildren<platform::Renderer>(true)) r->setEnabled(true);
    if (platform::Collider* c = getComponent<platform::Collider>()) c->setEnabled(true);
    exploed = false;
    isAttacked = false;
    curHP = HP;
    if (orginColorTaken) SetColor(orginColor);
    MessageCenter::Instance().AddExplo(this);
}

// Answers true only for the hit that sets off the explosion. With 30 health, a hit of 20 leaves 10
// and answers false; a further 15 leaves -5 and explodes. `effect` may be null and is written only
// on an explosion, with null when there is no prefab.
bool Explosive::TakeHit(float damage, bool tint, platform::GameObject** effect) {
    if (tint) isAttacked = true;
    curHP -= damage;
    SetColor(attackedColor);
    attackedTime = platform::Time::time();
    if (curHP > 0.0f || exploed) return false;
    MessageCenter& hub = MessageCenter::Instance();
    // Unlisted first, so a chain of blasts never reaches this prop again.
    hub.RemoveExplo(this);
    const platform::Vector3 pos = transform().position();
    platform::GameObject* fx = explosionPrefab ? platform::instantiate(explosionPrefab, pos, platform::identityRotation())
                                               : nullptr;
    if (effect) *effect = fx;
    hub.PlayerGrenadeAttack(pos, exploRange, exploDamage, "");
    return true;
}

void Explosive::Attacked(float damage) {
    if (!TakeHit(damage, true, nullptr)) return;
    // Hidden and not destroyed, so that Reset can switch the same renderers and the collider on
    // again.
    for (platform::Renderer* r : gameObject().getComponentsInChildren<platform::Renderer>(true)) r->setEnabled(false);
    if (platform::Collider* c = getComponent<platform::Collider>()) c->setEnabled(false);
    exploed = true;
    UIDatabaseScript::BarrelExploed();
}

void Explosive::Update() {
    // A new hit moves attackedTime and so prolongs the tint: with lastTime at 1, hits at 10 and
    // 10.5 seconds keep it until just after 11.5.
    if (isAttacked && platform::Time::time() - attackedTime > lastTime) {
        SetColor(orginColor);
        isAttacked = false;
    }
}

// --- the car ---------------------------------------------------------------------------------

void ExplosiveCar::fields(platform::Fields& f) {
    Base::fields(f);
    f("explosived", explosived);
}

void ExplosiveCar::Start() {
    platform::Renderer* r = OwnRenderer();
    if (platform::Material* m = r ? r->material() : nullptr) {
        // A copy of its own: the renderer drops its copy when the burnt look is assigned.
        ownLook = m->clone();
        orginMat = ownLook.get();
    }
    // Last, because it calls Reset, which lands in the car's version and needs orginMat to be set
    // already.
    Explosive::Start();
}

// Does not call the base version: the car's renderers and collider were never switched off, so
// only its material, its state and its effect need undoing.
void ExplosiveCar::Reset() {
    exploed = false;
    isAttacked = false;
    curHP = HP;
    if (platform::Material* look = orginMat.get()) {
        if (platform::Renderer* r = OwnRenderer()) {
            r->setMaterial(look);
            // After setMaterial, since the colour is written to whichever material the renderer
            // holds at that moment.
            if (orginColorTaken) SetColor(orginColor);
        }
    }
    // The effect may already have removed itself, in which case there is nothing to destroy.
    if (platform::GameObject* fx = explo.get()) platform::destroy(fx);
    explo.reset();
    MessageCenter::Instance().AddExplo(this);
}

void ExplosiveCar::Attacked(float damage) {
    platform::GameObject* fx = nullptr;
    if (!TakeHit(damage, !exploed, &fx)) return;
    // Kept so that Reset can clear away an effect that is still there.
    explo = fx;
    if (platform::Material* burnt = explosived.get()) {
        if (platform::Renderer* r = OwnRenderer()) r->setMaterial(burnt);
    } else {
        platform::logOnce(*this, platform::LogLevel::Warning,
                          "ExplosiveCar \"" + gameObject().name() + "\" has no \"explosived\" material; it keeps its look");
    }
    exploed = true;
    UIDatabaseScript::CarDestroyed();
}

}  // namespace game
