#include "platform/Engine.h"

#include "platform/Content.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/Process.h"
#include "platform/World.h"

namespace platform {

void registerPlatformTypes() {}

void resetProcess(bool clearPrefs) {
    Process::reset();
    Log::resetOnceKeys();
    if (clearPrefs)
        Prefs::clearAll();
    else
        Prefs::reloadFromStore();
}

}  // namespace platform
