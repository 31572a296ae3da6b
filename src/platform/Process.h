#pragma once
// Process-wide state: every class-wide static and lazily created singleton registers a reset here,
// so a test can start from "a new process" while the saved preferences stay, as a relaunch does.
#include <functional>
#include <string>

namespace platform {

class Process {
public:
    // Registers `reset` under `name`; registering the same name again replaces it.
    static void registerReset(const std::string& name, std::function<void()> reset);
    // Runs every registered reset, in registration order.
    static void reset();
};

// Registers a reset at static-initialisation time: `static ResetHook hook("X", [] { ... });`
struct ResetHook {
    ResetHook(const std::string& name, std::function<void()> reset) { Process::registerReset(name, std::move(reset)); }
};

}  // namespace platform
