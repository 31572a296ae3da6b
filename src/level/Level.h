#pragma once
// The level runner: the scene's steps, hints and mission goals, and the end sequences.
#include <string>
#include <vector>

#include "core/Source.h"
#include "level/Mission.h"
#include "platform/Component.h"
#include "platform/Fields.h"
#include "platform/Object.h"
#include "platform/Sequence.h"

namespace platform::ui {
class Localization;
}

namespace game {

class Enemy;
class ShooterGameCamera;

// One step: a hint key and the goals that must all complete before the next step.
struct Step {
    std::string hint;
    std::vector<platform::Ref<Mission>> missions;

    void fields(platform::Fields& f) {
        f("hint", hint);
        f("missions", missions);
    }
};

class Level : public platform::Behaviour {
    PLATFORM_COMPONENT(Level, platform::Behaviour)
public:
    // --- editor data ---
    float lag = 0.0f;
    std::vector<Step> steps;
    platform::Ref<SoundSource> winSource;
    platform::Ref<SoundSource> loseSource;
    platform::Ref<platform::ui::Localization> localization;

    // --- state ---
    platform::Ref<ShooterGameCamera> camera;
    bool levelComplete = false;
    std::vector<platform::Ref<Mission>> listMissions;
    int stepIndex = 0;
    // Set by the first end of an attempt (win, loss or a death-triggered win); cleared by MyReset.
    bool ended = false;

    void fields(platform::Fields& f) override;
    void Start() override;
    void Update() override;

    virtual void EnemyKilled(Enemy* emy);
    virtual void LevelFailed();
    virtual void MissionStart();
    virtual void NextWave();
    virtual void WaveEnd();
    virtual void RemoveTimeBomb();
    virtual void MyReset();
    virtual std::string GetHint();
    virtual void TimeUp();

protected:
    void UpdateMissionList();
    void LevelComplete();
    std::string Localized(const std::string& key);

private:
    platform::Sequence WinSequence();
    platform::Sequence LossSequence();
    platform::SequenceHandle endSequence;
};

// A scene marker with no behaviour.
class Rules : public platform::Behaviour {
    PLATFORM_COMPONENT(Rules, platform::Behaviour)
};

}  // namespace game
