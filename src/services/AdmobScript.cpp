#include "services/AdmobScript.h"

#include <utility>

#include "platform/Process.h"

namespace game {

bool AdmobScript::sbBarStatus = false;

namespace {
platform::ResetHook resetHook("AdmobScript", [] { AdmobScript::sbBarStatus = false; });
}  // namespace

void AdmobScript::AdsBannerShow(bool bShow) {
    if (bShow) s_ShowBannerView();
    else s_HideBannerView();
}

void AdmobScript::s_ShowBannerView() {
    if (sbBarStatus) return;
    sbBarStatus = true;
    if (AdmobScript* ads = Instance.get()) ads->ShowBannerView();
}

void AdmobScript::s_HideBannerView() {
    if (!sbBarStatus) return;
    sbBarStatus = false;
    if (AdmobScript* ads = Instance.get()) ads->HideBannerView();
}

void AdmobScript::s_ShowInterstitial(float time, Action action, bool bForce) {
    if (AdmobScript* ads = Instance.get()) ads->ShowInterstitial(time, std::move(action), bForce);
}

}  // namespace game
