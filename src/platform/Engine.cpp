/*
 * Registers the component types of the platform's subsystems in one fixed order and, separately,
 * returns process-wide state to its starting point.
 */
#include "platform/Engine.h"

#include "platform/Content.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/Process.h"
#include "platform/Services.h"
#include "platform/World.h"

namespace platform {

void installServices() {
    installPhysics();
    installNavigation();
    installAnimation();
    installAudio();
    installInput();
    installRendering();
    installDevice();
    installUi();
    installAds();
}

void registerPlatformTypes() { installServices(); }

void resetProcess(bool clearPrefs) {
    Process::reset();
    Log::resetOnceKeys();
    // Runs in either case, so preferences are wiped or read again on each reset.
    if (clearPrefs)
        Prefs::clearAll();
    else
        Prefs::reloadFromStore();
}

}  // namespace platform
