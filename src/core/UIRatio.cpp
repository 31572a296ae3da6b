/*
 * Sets the UI root's manual height from the screen's shape, so the interface can keep its design
 * width on screens of other proportions. The work is done once at Awake and again on an Update
 * that finds refresh set. The fixedType field decides whether the height is fitted to the screen
 * or stays at the design value.
 */
#include "core/UIRatio.h"

#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/LogOnce.h"
#include "platform/ui/UiScreen.h"

namespace game {

using platform::ui::UiScreen;

void UIRatio::fields(platform::Fields& f) {
    Base::fields(f);
    f("fixedType", fixedType);
    f("refresh", refresh);
    f("autoRefresh", autoRefresh);
}

void UIRatio::Awake() {
    CalculateRatio();
    screenWidth = UiScreen::width();
    screenHeight = UiScreen::height();
}

void UIRatio::Update() {
    if (!refresh) return;
    // Cleared before the call, because CalculateRatio sets it again when the screen has no size
    // yet.
    refresh = false;
    CalculateRatio();
}

void UIRatio::CalculateRatio() {
    root = getComponent<platform::ui::UiRoot>();
    platform::ui::UiRoot* r = root.get();
    if (!r) {
        platform::Log::info("it hasn't UIRoot");
        return;
    }
    const int w = UiScreen::width();
    const int h = UiScreen::height();
    if (w <= 0 || h <= 0) {
        // A minimised or headless window: leave the root alone and try again on a later frame.
        platform::logOnce(*this, platform::LogLevel::Warning, "UIRatio: the screen has no size yet");
        refresh = true;
        return;
    }
    r->automaticSizing = false;
    const float aspect = static_cast<float>(w) / static_cast<float>(h);
    const float baseAspect = static_cast<float>(BASE_SCREEN_WIDTH) / static_cast<float>(BASE_SCREEN_HEIGHT);
    // The height at which 960 units span the screen width: 1280 x 720 gives 540 and 1024 x 768
    // gives 720. The product is widened to avoid int overflow.
    const int fitted = static_cast<int>(static_cast<long long>(h) * BASE_SCREEN_WIDTH / w);
    switch (fixedType) {
        case Type::None: r->manualHeight = BASE_SCREEN_HEIGHT; break;
        case Type::AutoOnlyGreaterThanBase: r->manualHeight = aspect > baseAspect ? fitted : BASE_SCREEN_HEIGHT; break;
        case Type::AutoOnlyLessThanBase: r->manualHeight = aspect < baseAspect ? fitted : BASE_SCREEN_HEIGHT; break;
        case Type::Auto: r->manualHeight = fitted; break;
    }
}

float UIRatio::CalculateWidth(float height) const {
    const int w = UiScreen::width();
    const int h = UiScreen::height();
    if (h <= 0) return 0.0f;
    return static_cast<float>(w) / static_cast<float>(h) * height;
}

}  // namespace game
