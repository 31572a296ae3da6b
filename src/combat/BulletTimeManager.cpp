/*
 * Keeps one gauge, curValue, that is either filling or draining. EarnEnergy raises it while no
 * bullet time runs and sets canTrigger once it reaches fullValue. TriggerBulletTime uses up that
 * flag and sets isTriggering, after which Update drains the gauge and ends the run at zero.
 * EndTriggerBulletTime cuts a run short. The hub is told of each start, end and new ratio, while
 * the screen effects and the camera message follow half a second after a start or a natural end.
 */
#include "combat/BulletTimeManager.h"

#include "level/MessageCenter.h"
#include "platform/Fields.h"
#include "platform/LogOnce.h"
#include "platform/Time.h"
#include "platform/render/Camera.h"

namespace game {

void BulletTimeManager::fields(platform::Fields& f) {
    Base::fields(f);
    f("fullValue", fullValue);
    f("lastTime", lastTime);
    f("timeLine", timeLine);
    f("timePlane", timePlane);
}

void BulletTimeManager::Start() { ShowEffects(false); }

// A fullValue of zero or less gives 0 instead of a division by zero.
float BulletTimeManager::Ratio() const { return fullValue > 0.0f ? curValue / fullValue : 0.0f; }

void BulletTimeManager::EarnEnergy(float energy) {
    // Energy earned during a run is dropped, so it cannot lengthen the drain.
    if (isTriggering) return;
    curValue += energy;
    MessageCenter& hub = MessageCenter::Instance();
    if (curValue >= fullValue) {
        // The surplus is lost: with fullValue 200, a gauge of 195 that earns 10 is stored as 200,
        // not 205, and the ratio stays at 1.
        curValue = fullValue;
        canTrigger = true;
        hub.ShowBulletTimeNotice(true);
    } else if (platform::belowSmallestPositive(curValue)) {
        hub.ShowBulletTimeNotice(false);
    }
    hub.UpdateAP(Ratio());
}

void BulletTimeManager::TriggerBulletTime() {
    if (!canTrigger) return;
    MessageCenter& hub = MessageCenter::Instance();
    hub.StartBulletTime();
    canTrigger = false;
    isTriggering = true;
    hub.ShowBulletTimeNotice(false);
    // The handle is kept so that EndTriggerBulletTime can stop the sequence during its half-second
    // wait.
    starting = startSequence(StartEffects());
}

platform::Sequence BulletTimeManager::StartEffects() {
    co_await platform::wait_seconds(0.5f);
    ShowEffects(true);
    TellCamera("StartBulletTime");
}

platform::Sequence BulletTimeManager::EndEffects() {
    co_await platform::wait_seconds(0.5f);
    ShowEffects(false);
    TellCamera("EndBulletTime");
}

void BulletTimeManager::Update() {
    if (!isTriggering) return;
    // A gauge without a lasting time ends in its first running frame.
    curValue = lastTime > 0.0f ? curValue - platform::Time::deltaTime() * (fullValue / lastTime) : 0.0f;
    if (curValue <= 0.0f) {
        // The hub gets false when the gauge runs out and true when EndTriggerBulletTime ends the
        // run.
        MessageCenter::Instance().EndBulletTime(false);
        curValue = 0.0f;
        isTriggering = false;
        startSequence(EndEffects());
    }
    MessageCenter::Instance().UpdateAP(Ratio());
}

void BulletTimeManager::EndTriggerBulletTime() {
    MessageCenter::Instance().EndBulletTime(true);
    isTriggering = false;
    curValue = 0.0f;
    // An emptied gauge cannot be triggered, and a pending start must not show the effects later.
    canTrigger = false;
    stopSequence(starting);
    ShowEffects(false);
    TellCamera("EndBulletTime");
}

void BulletTimeManager::SetCurAPRatio(float ratio) {
    curValue = fullValue * ratio;
    // Adding nothing reuses the clamp, the notice and the hub update of EarnEnergy.
    EarnEnergy(0.0f);
    // EarnEnergy can set canTrigger but does not clear it, so a lowered gauge has to be checked
    // here: ratio 0.5 of 200 gives 100 and false.
    canTrigger = curValue >= fullValue;
}

void BulletTimeManager::ShowEffects(bool on) {
    for (const auto* effect : {&timeLine, &timePlane})
        if (platform::GameObject* o = effect->get()) o->setActive(on);
}

void BulletTimeManager::TellCamera(const char* message) {
    platform::Camera* cam = platform::Camera::main();
    if (!cam) {
        platform::logOnce(*this, platform::LogLevel::Warning,
                          std::string("BulletTimeManager: no main camera, \"") + message + "\" skipped");
        return;
    }
    cam->gameObject().sendMessage(message);
}

}  // namespace game
