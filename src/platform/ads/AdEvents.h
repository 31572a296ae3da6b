#pragma once
// The one queue between the ad stand-ins and game code. SDK and service events are queued here,
// from any thread, and reach game code only when the main thread drains the queue (the ad
// manager does so at the top of its update).
#include <cstddef>
#include <functional>

namespace platform::ads {

class AdEvents {
public:
    // Thread-safe.
    static void post(std::function<void()> event);
    // Main thread: runs the events queued before the call, in arrival order, and answers how many
    // ran. Events queued meanwhile wait for the next drain. A handler that throws is logged and
    // the others still run.
    static std::size_t drain();
    static std::size_t pending();
    static void reset();
};

}  // namespace platform::ads
