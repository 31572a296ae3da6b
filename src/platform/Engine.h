#pragma once
// Start-up and process reset of the engine as a whole.
#include <memory>
#include <string>

namespace platform {

class Content;
class Clock;

// Registers the platform's own component types with the scene-data loader (idempotent).
void registerPlatformTypes();

// Back to "a new process": every registered reset runs (statics, singletons, the world, random,
// log-once keys). Saved preferences stay unless `clearPrefs`.
void resetProcess(bool clearPrefs = false);

}  // namespace platform
