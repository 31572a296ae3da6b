#pragma once
// The loss screen under the HUD root: the same results as the win screen, with retry and quit.
#include <vector>

#include "level/WinUI.h"
#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/Sequence.h"

namespace platform::ui {
class ImageButton;
}

namespace game {

class LossUI : public platform::Behaviour {
    PLATFORM_COMPONENT(LossUI, platform::Behaviour)
public:
    ResultLabels labels;
    platform::Ref<platform::ui::ImageButton> retry;

    void fields(platform::Fields& f) override;
    void Start() override;

    virtual void Init();
    virtual void Retry();
    virtual void Quit();

    platform::Sequence Show();

    static std::vector<platform::Method> byName();
};

}  // namespace game
