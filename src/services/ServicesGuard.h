#pragma once
// "Check, log once, skip" for this folder: once per component instance and reason.
#include <string>
#include <string_view>

#include "platform/Component.h"
#include "platform/Log.h"

namespace game {

inline void logOncePer(const platform::Component& c, std::string_view reason, platform::LogLevel level,
                       std::string_view text) {
    platform::Log::once(std::string(c.className()) + "#" + std::to_string(c.instanceId()) + "." + std::string(reason),
                        level, text);
}

}  // namespace game
