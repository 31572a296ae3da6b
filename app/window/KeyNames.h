#pragma once
// SDL's key names ("Q", "Space", "Left Ctrl", "Keypad 1", "1") as the engine's ("Q", "Space",
// "LeftControl", "Keypad1", "Alpha1"). Keys the engine does not name are passed on by their own
// name, so the input feed decides.
#include <string>
#include <string_view>

namespace app::window {

std::string engineKeyName(std::string_view sdlName);

}  // namespace app::window
