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

}  // namespace menu
}  // namespace game
