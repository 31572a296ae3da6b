/*
 * Guards one list of callbacks with one mutex, which is held only while the list is touched and
 * not while a handler runs.
 */
#include "platform/ads/AdEvents.h"

#include <deque>
#include <exception>
#include <mutex>

#include "platform/Log.h"

namespace platform::ads {

namespace {
struct Queue {
    std::mutex mutex;
    std::deque<std::function<void()>> events;
};

Queue& queue() {
    static Queue q;
    return q;
}
}  // namespace

void AdEvents::post(std::function<void()> event) {
    std::lock_guard<std::mutex> lock(queue().mutex);
    queue().events.push_back(std::move(event));
}

std::size_t AdEvents::drain() {
    std::deque<std::function<void()>> batch;
    {
        // The swap empties the shared list and the lock ends with this block, before the handlers
        // run. A handler may therefore call `post`, which would otherwise lock the same mutex
        // twice.
        std::lock_guard<std::mutex> lock(queue().mutex);
        batch.swap(queue().events);
    }
    for (auto& e : batch) {
        try {
            e();
        } catch (const std::exception& ex) {
            Log::error(std::string("Fault in an ad event handler: ") + ex.what());
        } catch (...) {
            Log::error("Fault in an ad event handler: unknown exception");
        }
    }
    return batch.size();
}

std::size_t AdEvents::pending() {
    std::lock_guard<std::mutex> lock(queue().mutex);
    return queue().events.size();
}

void AdEvents::reset() {
    std::lock_guard<std::mutex> lock(queue().mutex);
    queue().events.clear();
}

}  // namespace platform::ads
