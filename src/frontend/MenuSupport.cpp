/*
 * Gathers the lookups, number conversions, texts and sprite changes that the menu classes share.
 * The functions keep no state of their own, and those that take pointers accept null and skip that
 * part, so lookup results can be passed straight in. Conversions that could divide by zero or
 * leave the range of int give none or 0 instead.
 */
#include "frontend/MenuSupport.h"

#include "core/MusicAndSoundManagerScript.h"
#include "frontend/ButtonScript.h"
#include "frontend/MainMenuUIManagerScript.h"
#include "platform/Text.h"
#include "platform/Transform.h"
#include "platform/device/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/Sprite.h"

namespace game::menu {

ButtonScript* findRelay() { return findOn<ButtonScript>("ButtonScript"); }
MainMenuUIManagerScript* findManager() { return findOn<MainMenuUIManagerScript>("MainMenuUIManagerScript"); }
MusicAndSoundManagerScript* findSoundManager() {
    return findOn<MusicAndSoundManagerScript>("MusicAndSoundManagerScript");
}

std::optional<int> truncated(float v) {
    // Written as a negation so that NaN, which fails both comparisons, is refused too. The test
    // must come before the cast, which is undefined for values int cannot hold.
    if (!(v > -2147483648.0f && v < 2147483648.0f)) return std::nullopt;
    return static_cast<int>(v);
}

int percent(int a, int b) {
    if (b == 0) return 0;
    // For 2 of 3 the ratio 0.6666667 scales to about 66.67 and gives 66; 30000000 of 1 scales to
    // 3e9, beyond int, and gives 0.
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

std::string highlighted(const std::string& name, bool on) {
    for (const char* plain : {"achievement", "map", "shop"}) {
        // Both names are matched whole, so repeating a call changes nothing: "mapHighLight" stays
        // as it is when on and becomes "map" when off.
        const std::string light = std::string(plain) + "HighLight";
        if (on && name == plain) return light;
        if (!on && name == light) return plain;
    }
    return name;
}

void highlightIcon(platform::Transform* icon, bool on) {
    if (!icon) return;
    if (auto* s = icon->gameObject().getComponent<platform::ui::Sprite>()) {
        const std::string next = highlighted(s->spriteName(), on);
        if (next != s->spriteName()) s->setSpriteName(next);
    }
}

void restAndRaised(platform::Transform* t, float rise, platform::Vector3& rest, platform::Vector3& raised,
                   platform::Ref<platform::ui::Sprite>* sprite) {
    if (!t) return;
    rest = t->localPosition();
    raised = rest + platform::Vec3::up * rise;
    if (sprite) *sprite = t->gameObject().getComponent<platform::ui::Sprite>();
}

std::optional<platform::Vector2> tooltipPoint(const platform::Vector3& pointer) {
    const float halfW = static_cast<float>(platform::Screen::width()) / 2.0f;
    const float halfH = static_cast<float>(platform::Screen::height()) / 2.0f;
    if (halfW <= 0.0f || halfH <= 0.0f) return std::nullopt;
    // On an 800 by 600 screen a pointer at (600, 300) gives (200 × 350 / 400, 0) = (175, 0).
    // Nothing is clamped, so a pointer outside the screen lands beyond the edges.
    return platform::Vector2((pointer.x - halfW) * 350.0f / halfW, (pointer.y - halfH) * 255.0f / halfH);
}

}  // namespace game::menu
