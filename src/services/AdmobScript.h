#pragma once
// The ad manager's static entry points. Screens call them whether or not the ad manager exists;
// without one nothing is shown and no action runs. The manager itself is filled in with the ad
// services; until then its instance operations do nothing.
#include <functional>

#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/Published.h"

namespace game {

class AdmobScript : public platform::Behaviour {
    PLATFORM_COMPONENT(AdmobScript, platform::Behaviour)
public:
    using Action = std::function<void()>;

    // The live ad manager; every static call checks it.
    static inline platform::Published<AdmobScript> Instance;
    // The banner is wanted on screen.
    static bool sbBarStatus;

    // true: s_ShowBannerView; false: s_HideBannerView.
    static void AdsBannerShow(bool bShow);
    static void s_ShowBannerView();
    static void s_HideBannerView();
    static void s_ShowInterstitial(float time, Action action, bool bForce);

    virtual void ShowBannerView() {}
    virtual void HideBannerView() {}
    virtual void ShowInterstitial(float /*time*/, Action /*action*/, bool /*bForce*/) {}
};

}  // namespace game
