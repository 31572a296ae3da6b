#pragma once
// What the menu classes share: the "check, log once, skip" guard, published scene instances, the
// process singleton, the scene lookups by name the menus make, and the texts they build.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Object.h"
#include "platform/Process.h"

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
void warnOnce(const platform::Component& owner, std::string_view text);
// The same for class-wide code: once per process and text.
void warnOnce(std::string_view text);

// A component of the loaded scene reached through a class-wide field: set when it wakes, cleared
// when that one is destroyed, empty once its target is gone and after the process reset.
template <typename T>
class Published {
public:
    T* get() const { return current_.get(); }
    explicit operator bool() const { return current_.isSet(); }
    void publish(T& component) {
        if (!registered_) {
            registered_ = true;
            platform::Process::registerReset(std::string("published ") + typeid(T).name() + "@" +
                                                 std::to_string(reinterpret_cast<std::uintptr_t>(this)),
                                             [this] { current_.reset(); });
        }
        current_ = &component;
    }
    void withdraw(const T& component) {
        if (current_ == &component) current_.reset();
    }

private:
    platform::Ref<T> current_;
    bool registered_ = false;
};

// A plain class made on first use and kept until the process reset.
template <typename T>
class Singleton {
public:
    static T& get() {
        [[maybe_unused]] static const bool registered =
            (platform::Process::registerReset(std::string("singleton ") + typeid(T).name(), [] { instance_.reset(); }),
             true);
        if (!instance_) instance_ = std::make_unique<T>();
        return *instance_;
    }

private:
    static inline std::unique_ptr<T> instance_;
};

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
