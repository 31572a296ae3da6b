#pragma once
// A practice target for level scenes: a Character that takes the damage it is dealt and reports
// every hit and, at quit, its final health in the log. The enemy kinds of the game come later;
// until then this is what a level's bullets are aimed at.
#include <string>

#include "combat/Character.h"

namespace app {

class TargetDummy : public game::Character {
    PLATFORM_COMPONENT(TargetDummy, game::Character)
public:
    int hits = 0;
    int headHits = 0;

    using game::Character::Attacked;
    void Attacked(const game::BulletDamage& bd) override;
    void Attacked(float damage, const std::string& name) override;
    void Start() override;
    void OnApplicationQuit() override;

    float CurHP() const { return curHP; }

private:
    void Take(float damage, const std::string& by, bool head);
};

// Registers the level scenes' own component types with the scene-data loader (idempotent).
void registerLevelSceneTypes();

}  // namespace app
