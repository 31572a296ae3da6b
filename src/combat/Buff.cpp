/*
 * Runs two independent timed effects on one object. Start creates the effect instances once and
 * hides them, and a pickup then only switches them on and off. The shield is timed by Update
 * through shieldTimer, the health-pack effect by the PlayBloodBagEffect sequence. The instances
 * are not parented to this object, so Update moves them to its position while their flag is set.
 */
#include "combat/Buff.h"

#include "platform/Fields.h"
#include "platform/LogOnce.h"
#include "platform/Time.h"
#include "platform/World.h"

namespace game {

namespace {

void show(const platform::Ref<platform::GameObject>& effect, bool on) {
    if (platform::GameObject* o = effect.get()) o->setActive(on);
}

}  // namespace

void Buff::fields(platform::Fields& f) {
    Base::fields(f);
    f("shieldPrefab", shieldPrefab);
    f("shieldLastTime", shieldLastTime);
    f("blood1Prefab", blood1Prefab);
    f("blood2Prefab", blood2Prefab);
    f("bloodLastTime", bloodLastTime);
}

std::vector<platform::Method> Buff::byName() {
    return {platform::method("PlayBloodBagEffect", &Buff::PlayBloodBagEffect)};
}

platform::GameObject* Buff::Make(const platform::Ref<platform::GameObject>& tpl, const char* field) {
    platform::GameObject* t = tpl.get();
    if (!t) {
        platform::logOnce(*this, platform::LogLevel::Warning,
                          "Buff on \"" + gameObject().name() + "\" has no \"" + field + "\"; its effect is not shown");
        return nullptr;
    }
    return platform::instantiate(t, transform().position(), t->transform().rotation());
}

void Buff::Start() {
    shield = Make(shieldPrefab, "shieldPrefab");
    blood1 = Make(blood1Prefab, "blood1Prefab");
    blood2 = Make(blood2Prefab, "blood2Prefab");
    if (platform::GameObject* s = shield.get()) s->setActiveRecursively(false);
    show(blood1, false);
    show(blood2, false);
}

void Buff::ReduceDamage() {
    getShield = true;
    // A further pickup restarts the time instead of adding to it: with shieldLastTime 10, a second
    // shield taken at 7 seconds ends at about 17. The flag and timer are set even when the shield
    // has no effect object, so the protection does not depend on the prefab.
    shieldTimer = 0.0f;
    if (platform::GameObject* s = shield.get()) {
        s->setActiveRecursively(true);
        s->sendMessage("Play");
    }
}

bool Buff::GetShield() { return getShield; }

void Buff::GetBloodBag() {
    show(blood1, false);
    show(blood2, false);
    gerBloodBag = true;
    // A sequence still running must end first, or its tail would hide the effects and clear
    // gerBloodBag in the middle of the new run.
    stopSequence("PlayBloodBagEffect");
    startSequence("PlayBloodBagEffect");
}

platform::Sequence Buff::PlayBloodBagEffect() {
    if (platform::GameObject* b = blood1.get()) {
        b->setActive(true);
        b->sendMessage("Play");
    }
    co_await platform::wait_seconds(0.5f);
    show(blood2, true);
    // The two effects overlap with an offset of half a second: with bloodLastTime 3, blood1 shows
    // from 0 to 3 seconds and blood2 from 0.5 to 3.5.
    co_await platform::wait_seconds(bloodLastTime - 0.5f);
    show(blood1, false);
    co_await platform::wait_seconds(0.5f);
    show(blood2, false);
    gerBloodBag = false;
}

void Buff::Follow(const platform::Ref<platform::GameObject>& effect) {
    if (platform::GameObject* o = effect.get()) o->transform().setPosition(transform().position());
}

void Buff::Update() {
    if (getShield) {
        shieldTimer += platform::Time::deltaTime();
        if (shieldTimer > shieldLastTime) {
            getShield = false;
            shieldTimer = 0.0f;
            if (platform::GameObject* s = shield.get()) s->setActiveRecursively(false);
            return;
        }
        Follow(shield);
    }
    if (gerBloodBag) {
        Follow(blood1);
        Follow(blood2);
    }
}

}  // namespace game
