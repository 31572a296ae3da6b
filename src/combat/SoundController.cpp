/*
 * Plays an enemy's attack, hit and death sounds through separate sources, so the attack sound can
 * be stopped without cutting the others; a call whose source is unset does nothing.
 */
#include "combat/SoundController.h"

#include "platform/Fields.h"

namespace game {

void SoundController::fields(platform::Fields& f) {
    Base::fields(f);
    f("attackSource", attackSource);
    f("attackedSource", attackedSource);
    f("deadSource", deadSource);
}

void SoundController::Attack() {
    if (auto* s = attackSource.get()) s->Play();
}

void SoundController::Attacked() {
    if (auto* s = attackedSource.get()) s->Play();
}

void SoundController::Dead() {
    if (auto* s = deadSource.get()) s->Play();
}

void SoundController::StopAttack() {
    if (auto* s = attackSource.get()) s->Stop();
}

}  // namespace game
