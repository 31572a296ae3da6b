#pragma once
// A fresh game process for a benchmark: preferences in memory, every component type registered,
// the host's services connected, and the world on a manual clock (answered, for stepping).
#include <memory>

#include "../app/Game.h"
#include "platform/Engine.h"
#include "platform/Prefs.h"
#include "platform/Time.h"
#include "platform/World.h"

namespace bench {

inline std::shared_ptr<platform::ManualClock> freshProcess() {
    platform::Prefs::useMemory();
    platform::resetProcess(true);
    app::registerAllTypes();
    app::connectHostServices();
    auto clock = std::make_shared<platform::ManualClock>();
    platform::World::get().setClock(clock);
    return clock;
}

}  // namespace bench
