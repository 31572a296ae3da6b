#pragma once
// Stand-in for the download of the ad configuration. The game starts it once per process; the
// stand-in fetches nothing and ends the request at once: its answer, no configuration, is queued
// on AdEvents like every other ad event.
#include <functional>
#include <optional>
#include <string>

namespace platform::ads {

class AdConfigRequest {
public:
    using Done = std::function<void(const std::optional<std::string>& configuration)>;
    static void start(Done done);
    static int startCount();
    static void reset();
};

}  // namespace platform::ads
