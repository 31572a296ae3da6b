#pragma once
// The UI's pointer feed and routing.
//
// Each frame, in the UI pointer-routing step, the toolkit reads one sample per pointer (the mouse,
// where there is one, and each touch by finger id) and delivers, by method name, to the components
// of the one object hit:
//   "OnHover"(bool)  mouse only, when the object under it changes (false to the old one first);
//   "OnPress"(bool)  true when the pointer goes down, false when it goes up (to the pressed object
//                    wherever the pointer is; nothing when that object is gone or inactive);
//   "OnClick"()      right after press(false), when the pointer is still over the pressed object.
// A pointer target is an active object with an enabled WidgetCollider under a UI root; the highest
// widget depth wins, then the nearest, then the object made last.
//
// The engine's own collider events, independent of the toolkit, follow the mouse (or touch 0 where
// there is no mouse) over the nearest collider: "OnMouseEnter", "OnMouseOver" (every frame while
// over, the enter frame included), "OnMouseUpAsButton" (a press released over the collider it
// began on) and "OnMouseExit" (when it leaves or the touch ends; after the click in a release frame).
#include <functional>
#include <vector>

#include <glm/glm.hpp>

#include "platform/Object.h"

namespace platform {
class GameObject;
}

namespace platform::ui {

struct PointerSample {
    int id = 0;             // finger id, or Pointer::kMouse
    glm::vec2 position{0};  // screen pixels, origin bottom-left
    bool down = false;
};

class Pointer {
public:
    static constexpr int kMouse = -1;

    // --- the scripted feed (tests, the headless host) ---
    // The mouse: present from the first call on.
    static void inject(const glm::vec2& position, bool down);
    static void removeMouse();
    // A touch: down = false ends it after the next routing step.
    static void injectTouch(int finger, const glm::vec2& position, bool down);

    // --- the hook for the input service: read once per frame in place of the scripted feed. A
    // touch that ends is reported once with down = false; a pointer that vanishes is released
    // without a click. ---
    using Source = std::function<std::vector<PointerSample>()>;
    static void setSource(Source source);
    static void clearSource();

    // What the routing step reads this frame (mouse first, then touches by finger id).
    static std::vector<PointerSample> samples();

    // --- inside a delivered pointer event ---
    // The pointer of the event being delivered; none outside one.
    static const PointerSample* current();
    static bool currentIsMouse();
    // The object under the current pointer.
    static GameObject* currentOver();

    // The toolkit's target under the mouse now (none without a mouse).
    static GameObject* hovered();

    // The collider picker of the engine's collider events: answers the collider object under a
    // screen point. The default takes the nearest WidgetCollider of the UI roots; the physics and
    // camera services can replace it.
    using ColliderPicker = std::function<GameObject*(const glm::vec2& screen)>;
    static void setColliderPicker(ColliderPicker picker);

    // --- engine use ---
    static void route();
    static void reset();
};

// The toolkit's hit test at a screen point: the object that would get the pointer's events.
GameObject* hitTest(const glm::vec2& screen);
// The default collider picker.
GameObject* nearestWidgetCollider(const glm::vec2& screen);

}  // namespace platform::ui
