/*
 * Counts seconds down, shows them on the label and tells the Level when 0 is reached. Init sets
 * the count and calls Show, which starts the sequence. Hide ends the sequence but keeps the
 * seconds left, so a later Show goes on from there. Stop also clears startTimer, and Show then
 * does nothing until the next Init.
 */
#include "level/Timer.h"

#include <algorithm>

#include "level/Level.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/LogOnce.h"
#include "platform/World.h"
#include "platform/ui/Label.h"

namespace game {

namespace {

// Registering, starting, querying and stopping the sequence all go by this one name.
constexpr const char* kCountdown = "Countdowning";

void setActive(const platform::Ref<platform::GameObject>& o, bool on, bool recursively) {
    platform::GameObject* g = o.get();
    if (!g) return;
    if (recursively)
        g->setActiveRecursively(on);
    else
        g->setActive(on);
}

}  // namespace

void Timer::fields(platform::Fields& f) {
    Behaviour::fields(f);
    f("label", label);
    f("alarm", alarm);
    f("alarmAnim", alarmAnim);
}

std::vector<platform::Method> Timer::byName() { return {platform::method(kCountdown, &Timer::Countdowning)}; }

void Timer::Awake() {
    auto require = [&](bool present, const char* field) {
        if (!present)
            platform::logOnce(*this, platform::LogLevel::Warning,
                              "Timer on \"" + gameObject().name() + "\": missing scene data \"" + field + "\"");
    };
    // A missing reference is only reported; the code that uses these fields checks them again and
    // does without.
    require(static_cast<bool>(label), "label");
    require(static_cast<bool>(alarm), "alarm");
    require(static_cast<bool>(alarmAnim), "alarmAnim");
}

std::string Timer::Format(int seconds) {
    const int s = std::max(seconds, 0);
    const int minutes = s / 60;
    const int rest = s % 60;
    // The padding keeps two digits for the seconds: 125 gives "2:05", and -3 gives "0:00".
    return std::to_string(minutes) + ":" + (rest < 10 ? "0" : "") + std::to_string(rest);
}

void Timer::ConvertFormat() {
    const int s = std::max(curSecond, 0);
    minuteNum = s / 60;
    secondNum = s % 60;
    if (platform::ui::Label* l = label.get()) l->setText(Format(s));
}

void Timer::Init(int sec) {
    startTimer = true;
    // Must be cleared before Show, which starts nothing once the end was reported. If a countdown
    // is still running, it carries on with the new seconds.
    timeUpSent = false;
    curSecond = sec;
    ConvertFormat();
    Show();
}

void Timer::Show() {
    if (!startTimer) return;
    if (platform::ui::Label* l = label.get()) l->setEnabled(true);
    setActive(alarm, true, false);
    // The animated alarm is off after each Show; if 20 seconds or less are left, the next tick
    // brings it back.
    setActive(alarmAnim, false, true);
    // One countdown at most; a finished one is not started again from 0.
    if (timeUpSent || isRunning(kCountdown)) return;
    // A countdown cannot run on an inactive object; the next Show starts it.
    if (!gameObject().activeInHierarchy()) return;
    startSequence(kCountdown);
}

void Timer::Hide() {
    if (platform::ui::Label* l = label.get()) l->setEnabled(false);
    setActive(alarm, false, false);
    setActive(alarmAnim, false, true);
    stopSequence(kCountdown);
}

void Timer::Stop() {
    startTimer = false;
    Hide();
}

platform::Sequence Timer::Countdowning() {
    // Waiting first leaves the starting value on the label for a full second.
    co_await platform::wait_seconds(1.0f);
    while (true) {
        --curSecond;
        // A start value of 0 would go to -1; held at 0, it ends the countdown on this first tick.
        if (curSecond <= 0) curSecond = 0;
        if (curSecond <= alarmSeconds) {
            platform::GameObject* anim = alarmAnim.get();
            // Switches the icons once instead of activating the animation anew with each tick.
            if (anim && !anim->activeSelf()) {
                setActive(alarm, false, false);
                anim->setActiveRecursively(true);
            }
        }
        ConvertFormat();
        if (curSecond > 0) {
            co_await platform::wait_seconds(1.0f);
            continue;
        }
        if (!timeUpSent) {
            // Set before the call, so a Show made from inside TimeUp cannot start another
            // countdown.
            timeUpSent = true;
            if (Level* level = platform::findFirst<Level>()) level->TimeUp();
        }
        co_return;
    }
}

}  // namespace game
