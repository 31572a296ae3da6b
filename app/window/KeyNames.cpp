/*
 * Turns an SDL key name into the engine's by trying a table of whole names, then the digit
 * patterns, and finally by dropping the spaces.
 */
#include "KeyNames.h"

#include <array>
#include <utility>

namespace app::window {

std::string engineKeyName(std::string_view sdl) {
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 14> renamed{{
        {"Left Ctrl", "LeftControl"},
        {"Right Ctrl", "RightControl"},
        {"Left Alt", "LeftAlt"},
        {"Right Alt", "RightAlt"},
        {"Left Shift", "LeftShift"},
        {"Right Shift", "RightShift"},
        {"Up", "UpArrow"},
        {"Down", "DownArrow"},
        {"Left", "LeftArrow"},
        {"Right", "RightArrow"},
        {"Return", "Return"},
        {"Escape", "Escape"},
        {"Backspace", "Backspace"},
        {"Space", "Space"},
    }};
    // Whole names are compared, so "Left" becomes the arrow and leaves "Left Ctrl" alone.
    for (const auto& [from, to] : renamed)
        if (sdl == from) return std::string(to);
    if (sdl.size() == 1 && sdl[0] >= '0' && sdl[0] <= '9') return "Alpha" + std::string(sdl);
    // "Keypad 1" has eight characters with the digit at index 7.
    if (sdl.size() == 8 && sdl.starts_with("Keypad ") && sdl[7] >= '0' && sdl[7] <= '9')
        return "Keypad" + std::string(1, sdl[7]);
    // For example, "Keypad Enter" becomes "KeypadEnter".
    std::string out;
    for (const char c : sdl)
        if (c != ' ') out += c;
    return out;
}

}  // namespace app::window
