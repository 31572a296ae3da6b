#include "level/WinUI.h"

#include "platform/Process.h"

namespace game {

bool WinUI::isWinUI = false;

namespace {
platform::ResetHook resetHook("WinUI", [] { WinUI::isWinUI = false; });
}  // namespace

}  // namespace game
