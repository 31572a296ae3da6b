#pragma once
// The mission countdown of the HUD, in minutes and seconds, with its alarm for the last 20 s.
// It sits outside the in-game screen, so the wave banner (which hides that screen) leaves it running.
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/Sequence.h"

namespace platform::ui {
class Label;
}

namespace game {

class Timer : public platform::Behaviour {
    PLATFORM_COMPONENT(Timer, platform::Behaviour)
public:
    // --- editor data ---
    platform::Ref<platform::ui::Label> label;
    platform::Ref<platform::GameObject> alarm;      // the static alarm icon
    platform::Ref<platform::GameObject> alarmAnim;  // the animated alarm of the last 20 s

    // --- state ---
    int curSecond = 0;
    int minuteNum = 0;
    int secondNum = 0;
    bool startTimer = false;  // a countdown was started and not stopped
    bool timeUpSent = false;  // this countdown already reported its end

    static constexpr int alarmSeconds = 20;

    void fields(platform::Fields& f) override;
    void Awake() override;

    virtual void Init(int sec);
    virtual void Show();
    virtual void Hide();
    virtual void Stop();

    void ConvertFormat();
    // "m:ss" of a second count; never negative.
    static std::string Format(int seconds);

    static std::vector<platform::Method> byName();

private:
    platform::Sequence Countdowning();
};

}  // namespace game
