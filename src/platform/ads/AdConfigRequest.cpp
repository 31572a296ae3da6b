/*
 * Counts each start and queues the callback on AdEvents, so `done` runs in a later drain and not
 * inside `start` itself.
 */
#include "platform/ads/AdConfigRequest.h"

#include "platform/ads/AdEvents.h"

namespace platform::ads {

namespace {
int& starts() {
    static int n = 0;
    return n;
}
}  // namespace

void AdConfigRequest::start(Done done) {
    ++starts();
    AdEvents::post([done = std::move(done)] {
        if (done) done(std::nullopt);
    });
}

int AdConfigRequest::startCount() { return starts(); }

void AdConfigRequest::reset() { starts() = 0; }

}  // namespace platform::ads
