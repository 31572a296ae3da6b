#include "frontend/MenuSupport.h"

#include "core/MusicAndSoundManagerScript.h"
#include "frontend/ButtonScript.h"
#include "frontend/MainMenuUIManagerScript.h"
#include "platform/Text.h"
#include "platform/ui/Button.h"
#include "platform/ui/Sprite.h"

namespace game::menu {

ButtonScript* findRelay() { return findOn<ButtonScript>("ButtonScript"); }
MainMenuUIManagerScript* findManager() { return findOn<MainMenuUIManagerScript>("MainMenuUIManagerScript"); }
MusicAndSoundManagerScript* findSoundManager() {
    return findOn<MusicAndSoundManagerScript>("MusicAndSoundManagerScript");
}

std::optional<int> truncated(float v) {
    if (!(v > -2147483648.0f && v < 2147483648.0f)) return std::nullopt;
    return static_cast<int>(v);
}

int percent(int a, int b) {
    if (b == 0) return 0;
    const float ratio = static_cast<float>(a) / static_cast<float>(b);
    const float scaled = ratio * 100.0f;
    return truncated(scaled).value_or(0);
}

std::string titled(const std::string& title, const std::string& value, const std::string& separator) {
    return title + (platform::contains(title, ':') ? " " : separator) + value;
}

void showOnButton(platform::ui::ImageButton* button, platform::ui::Sprite* sprite, const std::string& name) {
    if (button) button->normalSprite = button->hoverSprite = button->pressedSprite = name;
    if (sprite) {
        sprite->setSpriteName(name);
        sprite->MakePixelPerfect();
    }
}

}  // namespace game::menu
