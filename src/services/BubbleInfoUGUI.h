#pragma once
// A toast text that rises and fades. The first toast of the process to wake registers itself;
// once it is destroyed a later toast may register.
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/Published.h"

namespace platform {
class GameObject;
namespace ui {
class UiText;
}
}  // namespace platform

namespace game {

class BubbleInfoUGUI : public platform::Behaviour {
    PLATFORM_COMPONENT(BubbleInfoUGUI, platform::Behaviour)
public:
    static inline platform::Published<BubbleInfoUGUI> Instance;
    // A toast has registered and is still alive.
    static bool bInit;

    platform::Ref<platform::ui::UiText> m_Text;
    std::vector<platform::Ref<platform::GameObject>> m_TextAndIcons;

    void fields(platform::Fields& f) override;
    void Awake() override;
    void OnDestroy() override;

    // On the registered toast; dropped silently when none is registered.
    static void s_ShowText(const std::string& text);

    void ShowText(const std::string& text);
    // The same rise and fade on the text-and-icon objects, with the text "+" and the amount.
    void ShowTextAndIcon(int amount);

    static std::vector<platform::Method> byName();

private:
    static constexpr float kRise = 80.0f;
    static constexpr float kDuration = 1.0f;
    static constexpr float kHideAfter = 1.05f;

    void rise(platform::GameObject& object);
    platform::Sequence HideAfter(std::vector<platform::Ref<platform::GameObject>> objects);
};

}  // namespace game
