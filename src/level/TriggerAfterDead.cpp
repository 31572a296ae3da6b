#include "level/TriggerAfterDead.h"

#include "level/Level.h"
#include "level/MessageCenter.h"
#include "platform/Fields.h"
#include "platform/World.h"

namespace game {

std::vector<platform::Method> TriggerAfterDead::byName() {
    return {platform::method("WinAfterDead", &TriggerAfterDead::WinAfterDead)};
}

void TriggerAfterDead::fields(platform::Fields& f) {
    Base::fields(f);
    f("interval", interval);
}

void TriggerAfterDead::WinAfterDead() {
    // This win is the attempt's one end: a later loss or a second event must not follow it.
    if (Level* level = platform::findFirst<Level>()) {
        if (level->ended) return;
        level->ended = true;
    } else {
        if (fired) return;
        fired = true;
    }
    startSequence(WinSequence());
}

platform::Sequence TriggerAfterDead::WinSequence() {
    co_await platform::wait_seconds(interval);
    MessageCenter::Instance().GameComplete();
}

}  // namespace game
