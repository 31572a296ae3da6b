#pragma once
// Input: touches, keys, mouse, named buttons and axes, sampled once at the start of every frame
// from a feed that the host (a window, an input script) or a test fills. Every reader in a frame
// sees the same snapshot; "pressed" and "released" hold for the frame of the change only.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math.h"

namespace platform {

// The keys the game and the host use. Main-keyboard digits and keypad digits are distinct, and so
// are the left and right modifiers. Escape is the desktop's back key.
enum class KeyCode {
    None,
    Tab, Space, Escape, Return, Backspace,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Keypad0, Keypad1, Keypad2, Keypad3, Keypad4, Keypad5, Keypad6, Keypad7, Keypad8, Keypad9,
    LeftControl, RightControl, LeftAlt, RightAlt, LeftShift, RightShift,
    UpArrow, DownArrow, LeftArrow, RightArrow,
    Mouse0, Mouse1, Mouse2,  // the mouse buttons, as bindings of named buttons
    Count
};

const char* toString(KeyCode k);
// "Space", "Q", "Alpha1", "LeftControl", "Mouse1"...; none for an unknown name.
std::optional<KeyCode> keyCodeFromName(std::string_view name);

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };
const char* toString(TouchPhase p);
std::optional<TouchPhase> touchPhaseFromName(std::string_view name);

struct Touch {
    int fingerId = 0;
    Vector2 position{0.0f, 0.0f};       // pixels, origin at the lower left
    Vector2 deltaPosition{0.0f, 0.0f};  // since the last frame; 0 in the frame it began
    TouchPhase phase = TouchPhase::Began;
};

class Input {
public:
    // --- touches, in the order they began; an ended touch is listed in its last frame ---
    static int touchCount();
    static const std::vector<Touch>& touches();
    // The touch at `index`; an index past the list answers a default touch and logs once.
    static Touch GetTouch(int index);
    // On a touch screen touch 0 drives the pointer (and mouse button 0). A setting.
    static bool touchSupported();

    // --- keys ---
    static bool GetKey(KeyCode k);
    static bool GetKeyDown(KeyCode k);
    static bool GetKeyUp(KeyCode k);

    // --- mouse and pointer: 0 primary, 1 secondary, 2 middle ---
    // The pointer position: the mouse, or on a touch screen the last position of touch 0.
    static Vector3 mousePosition();
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);

    // --- named buttons: "Fire2" (the secondary mouse button unless the settings bind it) and any
    // button the settings or the feed name ---
    static bool GetButton(const std::string& name);
    static bool GetButtonDown(const std::string& name);
    static bool GetButtonUp(const std::string& name);
    // Replaces a button's bindings (keys and mouse buttons); an empty list keeps only the feed's.
    static void bindButton(const std::string& name, std::vector<KeyCode> bindings);

    // --- axes: "Mouse X" (the pointer's horizontal motion this frame in pixels × the axis scale) ---
    static float GetAxis(const std::string& name);

    // --- settings (also read from project settings "input": touchSupported, mouseAxisScale,
    // buttons {name: [key names]}) ---
    static void setTouchSupported(bool on);
    static float mouseAxisScale();
    static void setMouseAxisScale(float s);

    // Engine use: takes the queued feed into this frame's snapshot.
    static void sample();
};

// The feed: events queued now are seen from the next frame's snapshot on. Thread-safe. A key,
// button or touch that changes twice before a frame shows both changes, one frame after another,
// so a tap is never lost; a touch's movement in the frame it began shows in the frame after.
// Positions are pixels with the origin at the screen's lower left.
class InputFeed {
public:
    // `contact` names the host's finger; the touch gets the lowest free finger id when it begins.
    // A contact that is already down ignores another down; a move or up of an unknown contact is
    // ignored.
    static void touchDown(int contact, float x, float y);
    static void touchMove(int contact, float x, float y);
    static void touchUp(int contact, float x, float y);
    static void touchCancel(int contact, float x, float y);
    // The general form: Began, Moved/Stationary, Ended/Canceled as above.
    static void touch(int contact, TouchPhase phase, float x, float y);

    static void keyDown(KeyCode k);
    static void keyUp(KeyCode k);
    static void key(KeyCode k, bool down);
    // By key name ("Space", "Q", "Alpha1", "LeftControl"); false, and nothing queued, for an
    // unknown name.
    static bool keyDown(std::string_view name);
    static bool keyUp(std::string_view name);
    static bool key(std::string_view name, bool down);

    static void mouseMove(float x, float y);
    // 0 primary, 1 secondary, 2 middle; false, and nothing queued, for another number.
    static bool mouseButton(int button, bool down);
    // Holds a named button ("Fire2") directly, whatever its bindings.
    static void button(const std::string& name, bool down);

    // Drops everything queued and releases everything held (a lost window focus).
    static void releaseAll();
    static std::size_t pending();
};

enum class CursorLockMode { None, Locked, Confined };

// The cursor's lock; headless it is recorded state.
class Cursor {
public:
    static CursorLockMode lockState();
    static void setLockState(CursorLockMode m);
};

}  // namespace platform
