#pragma once
// Asks the platform's tracking-permission prompt once at launch; once the platform has answered
// (by the by-name call SetResult), creates the ad manager's object "admob". Its object survives
// scene loads. A second one does nothing.
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/Published.h"

namespace game {

class iOSTracking : public platform::Behaviour {
    PLATFORM_COMPONENT(iOSTracking, platform::Behaviour)
public:
    static inline platform::Published<iOSTracking> instance;

    // The permission result; empty until known.
    std::string m_result;

    void Awake() override;
    void SetResult(const std::string& result);

    static std::vector<platform::Method> byName();

private:
    platform::Sequence StartAdsWhenAnswered();
};

}  // namespace game
