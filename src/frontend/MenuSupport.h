#pragma once
// What the menu classes share: the "check, log once, skip" guard, the scene lookups by name the
// menus make, and the texts and numbers they build.
#include <optional>
#include <string>
#include <string_view>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Object.h"
#include "platform/LogOnce.h"
#include "platform/math.h"

namespace platform::ui {
class Localize;
class Sprite;
class ImageButton;
}  // namespace platform::ui

namespace game {

class ButtonScript;
class MainMenuUIManagerScript;
class MusicAndSoundManagerScript;

namespace menu {

// Check, log once, skip: one warning per component instance and text.
inline void warnOnce(const platform::Component& owner, std::string_view text) {
    platform::logOnce(owner, platform::LogLevel::Warning, text);
}

// The component of `T` on the active object named `name`, or none.
template <typename T>
T* findOn(const std::string& name) {
    platform::GameObject* o = platform::GameObject::find(name);
    return o ? o->getComponent<T>() : nullptr;
}

// The relay on "ButtonScript", the state machine on "MainMenuUIManagerScript" and the sound
// manager on "MusicAndSoundManagerScript".
ButtonScript* findRelay();
MainMenuUIManagerScript* findManager();
MusicAndSoundManagerScript* findSoundManager();

// The whole part of `v`, cut toward zero; none for NaN, infinities and values outside int.
std::optional<int> truncated(float v);
// The integer percentage a / b × 100 in single precision, each step rounded to float (0 when b is 0).
int percent(int a, int b);

// `title` + (" " when it holds ":", else `separator`) + `value`.
std::string titled(const std::string& title, const std::string& value, const std::string& separator = ": ");

// The sprite and the image button's three names all set to `name`, made pixel-perfect.
void showOnButton(platform::ui::ImageButton* button, platform::ui::Sprite* sprite, const std::string& name);

// A tab icon's highlight name: "achievement", "map" and "shop" gain "HighLight" when `on` and
// lose it when not; any other name is left alone.
std::string highlighted(const std::string& name, bool on);
// The sprite on `icon`'s object renamed by `highlighted`; written only when the name changes.
void highlightIcon(platform::Transform* icon, bool on);

// `t`'s local position as its rest point and `rise` above it as its raised point, with the sprite
// on its object when asked; nothing when `t` is none.
void restAndRaised(platform::Transform* t, float rise, platform::Vector3& rest, platform::Vector3& raised,
                   platform::Ref<platform::ui::Sprite>* sprite = nullptr);

// The local tooltip point for a pointer in screen pixels: the screen's centre maps to (0, 0) and
// its edges to ±350 across and ±255 up; none while the screen has no width or height.
std::optional<platform::Vector2> tooltipPoint(const platform::Vector3& pointer);

}  // namespace menu
}  // namespace game
