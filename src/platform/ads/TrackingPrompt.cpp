/*
 * Answers tracking requests from the script by posting a SetResult call to the named object. An
 * answer due soon is posted straight from request; a later one waits in a pending list that
 * onFrameEnd counts down.
 */
#include "platform/ads/TrackingPrompt.h"

#include <vector>

#include "platform/World.h"
#include "platform/ads/AdsStandIn.h"

namespace platform::ads {

namespace {
struct Pending {
    std::string receiver;
    std::string result;
    int framesLeft = 0;
};

struct PromptState {
    std::vector<Pending> pending;
    int asks = 0;
};

PromptState& state() {
    static PromptState s;
    return s;
}

// Posted calls run at the start of the next frame.
void answer(const std::string& receiver, const std::string& result) {
    World::get().scheduler().postCallByName(receiver, "SetResult", result);
}
}  // namespace

bool TrackingPrompt::isAvailable() { return AdsStandIn::script().tracking.prompt; }

bool TrackingPrompt::request(const std::string& receiverObject) {
    // The result is copied into the waiting entry, so changing the script later does not alter an
    // answer already under way.
    const TrackingScript& t = AdsStandIn::script().tracking;
    // Counted before the checks, so unsupported and failed requests count as well.
    ++state().asks;
    if (!t.prompt) {
        answer(receiverObject, kUnsupported);
        return true;
    }
    // Reached only when the script has a prompt; without one, the error setting has no effect.
    if (t.error) return false;
    if (t.frames <= 1) answer(receiverObject, t.result);
    else state().pending.push_back({receiverObject, t.result, t.frames - 1});
    return true;
}

int TrackingPrompt::askCount() { return state().asks; }

void TrackingPrompt::onFrameEnd() {
    auto& list = state().pending;
    for (auto it = list.begin(); it != list.end();) {
        if (--it->framesLeft <= 0) {
            answer(it->receiver, it->result);
            // erase gives the entry after the removed one, so the loop must not step forward here.
            it = list.erase(it);
        } else {
            ++it;
        }
    }
}

void TrackingPrompt::reset() { state() = PromptState{}; }

}  // namespace platform::ads
