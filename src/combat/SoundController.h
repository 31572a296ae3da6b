#pragma once
// An enemy's attack, hit and death sounds; each source is optional.
#include "platform/Component.h"
#include "platform/audio/AudioSource.h"

namespace game {

class SoundController : public platform::Behaviour {
    PLATFORM_COMPONENT(SoundController, platform::Behaviour)
public:
    platform::Ref<platform::AudioSource> attackSource;
    platform::Ref<platform::AudioSource> attackedSource;
    platform::Ref<platform::AudioSource> deadSource;

    void fields(platform::Fields& f) override;
    void Attack();
    void Attacked();
    void Dead();
    void StopAttack();
};

}  // namespace game
