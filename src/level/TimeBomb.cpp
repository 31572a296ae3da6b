/*
 * Runs a bomb that the player defuses by staying inside its trigger, and the goal that counts
 * defused bombs. The goal's Init activates its bomb objects and sends them "Init", which resets
 * the timer, shows the bomb and registers its notice point. OnTriggerStay adds up the time and
 * reports progress and success to the MessageCenter. The goal moves on only through Removed, which
 * has to be called once for each defused bomb.
 */
#include "level/TimeBomb.h"

#include <string>

#include "combat/GameInput.h"
#include "core/Source.h"
#include "level/MessageCenter.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/LogOnce.h"
#include "platform/Time.h"
#include "platform/physics/Collider.h"
#include "platform/render/Renderer.h"

namespace game {

namespace {

void play(const platform::Ref<SoundSource>& s) {
    if (SoundSource* source = s.get()) source->Play();
}

}  // namespace

// --- TimeBomb -------------------------------------------------------------------------------------

void TimeBomb::fields(platform::Fields& f) {
    Behaviour::fields(f);
    f("removeTime", removeTime);
    f("didaSource", didaSource);
    f("startRemoveSource", startRemoveSource);
    f("removedSource", removedSource);
}

std::vector<platform::Method> TimeBomb::byName() {
    // RemoveTimeBomb::Init reaches the bomb by this name, so the string must stay the same in both
    // places.
    return {platform::method("Init", static_cast<void (TimeBomb::*)()>(&TimeBomb::Init))};
}

void TimeBomb::Awake() {
    renderers.clear();
    for (platform::Renderer* r : gameObject().getComponentsInChildren<platform::Renderer>(true)) renderers.emplace_back(r);
}

void TimeBomb::ShowRenderers(bool on) {
    // Only the renderers are switched; the object itself stays active after the bomb vanishes from
    // view.
    for (const auto& r : renderers)
        if (platform::Renderer* renderer = r.get()) renderer->setEnabled(on);
}

void TimeBomb::Init() {
    timer = 0.0f;
    triggered = false;
    ShowRenderers(true);
    MessageCenter::Instance().AddNoticePoint(&transform());
    play(didaSource);
}

void TimeBomb::OnTriggerEnter(platform::Collider& other) {
    if (other.compareTag("Player") && !triggered) play(startRemoveSource);
}

void TimeBomb::OnTriggerStay(platform::Collider& other) {
    if (!other.compareTag("Player") || triggered) return;
    GameInput::Instance().ClearZoom();
    MessageCenter& hub = MessageCenter::Instance();
    // Inside the physics step the frame time is the fixed step.
    timer += platform::Time::deltaTime();
    // A bomb without a defuse time is done in the first step: a full bar, never 0 / 0.
    hub.UpdateRemoveBombProgress(removeTime > 0.0f ? timer / removeTime : 1.0f, this);
    // The bar is updated before this check, so the last step sends slightly more than 1. With a
    // removeTime of 5, a timer of 2 shows as 0.4, and exactly 5 is not yet enough.
    if (!(timer > removeTime)) return;
    // Ends the work of the later physics steps, so one bomb is reported as removed once per Init.
    triggered = true;
    ShowRenderers(false);
    hub.RemoveNoticePoint(&transform());
    hub.RemoveTimeBomb();
    timer = 0.0f;
    play(removedSource);
    if (SoundSource* s = didaSource.get()) s->Stop();
}

void TimeBomb::OnTriggerExit(platform::Collider& other) {
    if (!other.compareTag("Player")) return;
    // Leaving the trigger costs all progress; the next attempt starts from 0.
    timer = 0.0f;
    MessageCenter::Instance().UpdateRemoveBombProgress(0.0f, this);
}

// Leaves `triggered` alone, so a player still inside begins again from 0 with the next step. Stop,
// in contrast, blocks the bomb until Init.
void TimeBomb::Interrupt() {
    timer = 0.0f;
    MessageCenter::Instance().UpdateRemoveBombProgress(0.0f, this);
}

void TimeBomb::Stop() {
    triggered = true;
    MessageCenter::Instance().UpdateRemoveBombProgress(0.0f, this);
}

// --- RemoveTimeBomb -------------------------------------------------------------------------------

void RemoveTimeBomb::fields(platform::Fields& f) {
    Base::fields(f);
    f("timeBombs", timeBombs);
}

void RemoveTimeBomb::Count() {
    num = 0;
    // Empty slots do not count: 4 slots with one unset make a goal of 3.
    for (const auto& b : timeBombs) num += b ? 1 : 0;
}

void RemoveTimeBomb::Start() { Count(); }

void RemoveTimeBomb::Init() {
    // Counted again here, so the total is right even when Init runs before Start.
    Count();
    for (const auto& ref : timeBombs) {
        platform::GameObject* bomb = ref.get();
        if (!bomb) continue;
        // The first activation runs the bomb's creation step, so it has its renderers before "Init".
        bomb->setActiveRecursively(true);
        bomb->sendMessage("Init");
    }
    curNum = 0;
    completed = false;
    MessageCenter::Instance().UpdateMissionState("TimeBomb", 0, num);
    if (num == 0) {
        platform::logOnce(*this, platform::LogLevel::Warning,
                          "RemoveTimeBomb \"" + gameObject().name() + "\": no time bombs set; the goal is complete at once");
        completed = true;
    }
}

void RemoveTimeBomb::MyReset() {
    for (const auto& ref : timeBombs)
        if (platform::GameObject* bomb = ref.get()) bomb->setActiveRecursively(false);
}

void RemoveTimeBomb::Removed() {
    // Further calls after the last bomb change nothing, so curNum cannot pass num.
    if (completed) return;
    ++curNum;
    MessageCenter::Instance().UpdateMissionState("TimeBomb", curNum, num);
    if (curNum == num) completed = true;
}

}  // namespace game
