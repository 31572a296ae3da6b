#pragma once
// The ad manager on the ads stand-ins, whose fill, latency and show results come from the
// project's settings as the shipped game reads them; a manual clock of 0.25 s frames.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/GameObject.h"
#include "platform/World.h"
#include "platform/ui/UiText.h"
#include "services/AdmobScript.h"
#include "services/BubbleInfoUGUI.h"
#include "services/QmGlobals.h"
#include "support/TestWorld.h"

namespace ads_testing {

// The five identifiers, each Base64 of a readable text; `overrides` replaces some.
inline nlohmann::json adsProject(const nlohmann::json& standIn, const nlohmann::json& overrides = nlohmann::json::object()) {
    using game::QmGlobals;
    nlohmann::json ads = {{"appId", QmGlobals::StringToBase64("app-1")},
                          {"adBarUnitId", QmGlobals::StringToBase64("unit-banner")},
                          {"adInterstitialUnitId", QmGlobals::StringToBase64("unit-interstitial")},
                          {"adRewardVideoUnitId", QmGlobals::StringToBase64("unit-rewarded")},
                          {"gameId", QmGlobals::StringToBase64("game-1")}};
    for (auto it = overrides.begin(); it != overrides.end(); ++it) ads[it.key()] = it.value();
    ads["standIn"] = standIn;
    nlohmann::json p = testing_support::TestWorld::defaultProject();
    p["settings"] = {{"ads", ads}};
    return p;
}

// A registered toast whose text the tests read.
inline platform::ui::UiText& makeToast(testing_support::TestWorld& w) {
    platform::GameObject& root = w.make("Toast");
    platform::GameObject& text = w.make("Text", &root, false);
    auto& label = text.addComponent<platform::ui::UiText>();
    root.addComponent<game::BubbleInfoUGUI>().m_Text = &label;
    return label;
}

// The game's rewarded-video callback, recording what it was given.
struct Results {
    std::vector<bool> got;
    game::AdmobScript::OnCloseAdCallback callback() {
        return [this](bool ok) { got.push_back(ok); };
    }
};

struct AdsWorld {
    testing_support::TestWorld w;
    game::AdmobScript* ads = nullptr;

    // From adsProject(...).
    explicit AdsWorld(const nlohmann::json& project) : w(project) {}

    // The object "admob" with the ad manager, set up in the first frame (real time 0).
    AdsWorld& start() {
        ads = &w.make("admob").addComponent<game::AdmobScript>();
        w.step();
        return *this;
    }
    double now() { return w.clock().now(); }
    // Frames until real time reaches `t`.
    void until(double t) {
        while (now() < t) w.step();
    }
};

}  // namespace ads_testing
