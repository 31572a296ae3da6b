#pragma once
// Explosive props: a barrel takes damage from bullets, blasts and melee, explodes once when its
// health runs out (area damage through the hub, hidden, not solid) and is whole again only
// through Reset. A car stays visible and solid and takes on its burnt look instead.
#include <memory>
#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/math.h"
#include "platform/render/Material.h"

namespace platform {
class Renderer;
}  // namespace platform

namespace game {

class Explosive : public platform::Behaviour {
    PLATFORM_COMPONENT(Explosive, platform::Behaviour)
public:
    // --- editor data ---
    float HP = 0.0f;
    float exploRange = 2.0f;
    float exploDamage = 10.0f;
    float lastTime = 1.0f;  // seconds the hit tint stays
    platform::Ref<platform::GameObject> explosionPrefab;
    platform::Color attackedColor = platform::Color::white();

    void fields(platform::Fields& f) override;
    static std::vector<platform::Method> byName();

    virtual void Attacked(float damage);
    virtual void Reset();

    void Start() override;
    void Update() override;

    float CurHP() const { return curHP; }
    bool Exploded() const { return exploed; }

protected:
    float attackedTime = 0.0f;
    float curHP = 0.0f;
    bool exploed = false;
    bool isAttacked = false;
    platform::Color orginColor = platform::Color::white();
    // Whether orginColor was taken: a reset before the first frame must not paint a default colour.
    bool orginColorTaken = false;

    // The prop's own renderer (its first one below it without); none is logged once.
    platform::Renderer* OwnRenderer();
    // The colour of the renderer's own material copy.
    void SetColor(const platform::Color& color);
    // Hit steps 1 and the first half of 2, shared with the car: tint, health, unlisting, the
    // effect and the area damage. Answers the effect instance when the prop exploded now.
    bool TakeHit(float damage, bool tint, platform::GameObject** effect);
    void TakeOrginColor();

};

class ExplosiveCar : public Explosive {
    PLATFORM_COMPONENT(ExplosiveCar, Explosive)
public:
    platform::Ref<platform::Material> explosived;  // the burnt look
    platform::Ref<platform::GameObject> explo;     // the kept explosion; it may remove itself
    platform::Ref<platform::Material> orginMat;    // the car's own look, kept alive by `ownLook`

    void fields(platform::Fields& f) override;

    void Attacked(float damage) override;
    void Reset() override;

    void Start() override;

private:
    std::unique_ptr<platform::Material> ownLook;
};

}  // namespace game
