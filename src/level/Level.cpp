/*
 * Runs a level as a row of steps. UpdateMissionList loads the goals of the step at stepIndex into
 * listMissions; Update waits until they are complete, then loads the next step or ends the level.
 * A win and a loss each set ended, play a sound, tell MessageCenter and start a timed sequence,
 * held in endSequence so that MyReset can stop it. The event methods pass kills, waves and the
 * time bomb to goals on the level's own object.
 */
#include "level/Level.h"

#include <algorithm>
#include <string>

#include "combat/ShooterGameCamera.h"
#include "level/MessageCenter.h"
#include "level/TimeBomb.h"
#include "level/WaveManager.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/LogOnce.h"
#include "platform/render/Camera.h"
#include "platform/ui/Localization.h"

namespace game {

using platform::Log;
using platform::LogLevel;

namespace {

void logOnce(const Level& level, LogLevel severity, const std::string& text) {
    platform::logOnce(level, severity, "Level \"" + level.gameObject().name() + "\": " + text);
}

}  // namespace

void Level::fields(platform::Fields& f) {
    Base::fields(f);
    f("lag", lag);
    f("steps", steps);
    f("winSource", winSource);
    f("loseSource", loseSource);
    f("localization", localization);
}

void Level::Start() {
    camera.reset();
    if (platform::Camera* main = platform::Camera::main()) camera = main->gameObject().getComponent<ShooterGameCamera>();
    stepIndex = 0;
    levelComplete = false;
    listMissions.clear();
    UpdateMissionList();
}

std::string Level::Localized(const std::string& key) {
    if (!localization) {
        logOnce(*this, LogLevel::Error, "no localization set; every hint is empty");
        return "";
    }
    return platform::ui::Localization::Get(key);
}

void Level::UpdateMissionList() {
    listMissions.clear();
    if (stepIndex < 0 || stepIndex >= static_cast<int>(steps.size())) {
        logOnce(*this, LogLevel::Error, "the level has no steps; no hint is shown");
        return;
    }
    const Step& step = steps[static_cast<std::size_t>(stepIndex)];
    // Read once before the loop, so that the goals of a step are either all started here or all
    // left to MissionStart.
    const bool firstHint = MessageCenter::Instance().OrginStart();
    for (std::size_t i = 0; i < step.missions.size(); ++i) {
        Mission* m = step.missions[i].get();
        if (!m) {
            logOnce(*this, LogLevel::Error,
                    "step " + std::to_string(stepIndex) + " lists an empty goal at " + std::to_string(i) +
                        "; it is left out");
            continue;
        }
        // Under the level's first hint the goals wait for MissionStart.
        if (!firstHint) m->Init();
        listMissions.emplace_back(m);
    }
    MessageCenter::Instance().ShowHint(Localized(step.hint));
}

// A step is over when no listed goal is still open; a goal whose object is gone does not hold it
// back. With three steps, finishing the last moves stepIndex from 2 to 3, which no longer indexes
// steps, and the level is won.
void Level::Update() {
    if (levelComplete || ended) return;
    for (const auto& m : listMissions)
        if (m && !m->IsCompleted()) return;
    ++stepIndex;
    if (stepIndex < static_cast<int>(steps.size())) {
        MessageCenter::Instance().ResetMissionState();
        UpdateMissionList();
    } else {
        LevelComplete();
        levelComplete = true;
    }
}

void Level::LevelComplete() {
    if (ended) return;
    ended = true;
    if (SoundSource* s = winSource.get()) s->Play();
    MessageCenter::Instance().MissionComplete();
    endSequence = startSequence(WinSequence());
}

// Runs over several frames: with a lag of 2 the camera starts at 2 seconds and GameComplete
// follows at 5. The camera reference is resolved after the wait, so one destroyed in the meantime
// is noticed.
platform::Sequence Level::WinSequence() {
    co_await platform::wait_seconds(lag);
    if (ShooterGameCamera* cam = camera.get())
        cam->StartWinModeCamera();
    else
        logOnce(*this, LogLevel::Warning, "no main camera; the end orbit is skipped");
    co_await platform::wait_seconds(3.0f);
    MessageCenter::Instance().GameComplete();
}

void Level::LevelFailed() {
    // One end per attempt: a second failure, or one after the win, is ignored until the retry.
    if (ended) return;
    ended = true;
    if (SoundSource* s = loseSource.get()) s->Play();
    MessageCenter::Instance().MissionFailed();
    endSequence = startSequence(LossSequence());
}

platform::Sequence Level::LossSequence() {
    co_await platform::wait_seconds(lag);
    if (ShooterGameCamera* cam = camera.get())
        cam->StartLossModeCamera();
    else
        logOnce(*this, LogLevel::Warning, "no main camera; the end orbit is skipped");
    co_await platform::wait_seconds(3.0f);
    MessageCenter::Instance().GameFailed();
}

void Level::MissionStart() {
    // Walks a copy, because a goal's Init that led back to UpdateMissionList would clear and
    // refill listMissions under the loop.
    const auto snapshot = listMissions;
    for (const auto& m : snapshot)
        if (Mission* mission = m.get()) mission->Init();
}

void Level::EnemyKilled(Enemy* emy) {
    // Every kill-in-time goal of the level counts, listed in the current step or not.
    for (KillEnemyInTime* goal : gameObject().getComponents<KillEnemyInTime>()) goal->Killed(emy);
}

// The wave goal of the level object, when it has one (the endless goal answers as one).
void Level::NextWave() {
    if (CompleteWave* goal = gameObject().getComponent<CompleteWave>()) goal->NextWave();
}

void Level::WaveEnd() {
    if (CompleteWave* goal = gameObject().getComponent<CompleteWave>()) goal->Passed();
}

void Level::RemoveTimeBomb() {
    // The method of the same name hides the class here, hence the game:: qualifier.
    if (game::RemoveTimeBomb* goal = gameObject().getComponent<game::RemoveTimeBomb>()) goal->Removed();
}

// The old end sequence has to stop first, or its GameComplete or GameFailed would arrive in the
// new attempt. The goals are reset before UpdateMissionList, which may call Init on those of step
// 0.
void Level::MyReset() {
    stopSequence(endSequence);
    endSequence = {};
    ended = false;
    stepIndex = 0;
    levelComplete = false;
    for (Mission* m : gameObject().getComponents<Mission>()) m->MyReset();
    MessageCenter::Instance().ResetMissionState();
    UpdateMissionList();
    if (SoundSource* s = loseSource.get()) s->Stop();
}

std::string Level::GetHint() {
    // Needed before the clamp, whose upper bound would otherwise be -1 and lie below its lower
    // bound of 0.
    if (steps.empty()) return "";
    // After the last step (the lag before the win orbit) the last step's hint stands.
    const int i = std::clamp(stepIndex, 0, static_cast<int>(steps.size()) - 1);
    return Localized(steps[static_cast<std::size_t>(i)].hint);
}

// Sent by name, so the compiler does not check that a component has a method called MissionTimeUp.
void Level::TimeUp() { gameObject().sendMessage("MissionTimeUp"); }

}  // namespace game
