#pragma once
// Sizes the UI root on its object for the screen's shape, against a 960 x 640 design.
#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/ui/UiRoot.h"

namespace game {

class UIRatio : public platform::Behaviour {
    PLATFORM_COMPONENT(UIRatio, platform::Behaviour)
public:
    static constexpr int BASE_SCREEN_WIDTH = 960;
    static constexpr int BASE_SCREEN_HEIGHT = 640;

    enum class Type { None = 0, AutoOnlyGreaterThanBase = 1, AutoOnlyLessThanBase = 2, Auto = 3 };

    platform::Ref<platform::ui::UiRoot> root;
    Type fixedType = Type::None;
    bool refresh = false;
    bool autoRefresh = true;  // kept; nothing reads it
    int screenWidth = 0;      // the screen size at creation; kept, nothing reads it
    int screenHeight = 0;

    void fields(platform::Fields& f) override;
    void Awake() override;
    void Update() override;

    void CalculateRatio();
    // (w / h) x height; no caller.
    float CalculateWidth(float height) const;
};

}  // namespace game
