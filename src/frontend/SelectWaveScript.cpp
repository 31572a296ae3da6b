#include "frontend/SelectWaveScript.h"

#include "platform/Process.h"

namespace game {

bool SelectWaveScript::gameFailed = false;
bool SelectWaveScript::enterLevel = false;
bool SelectWaveScript::firstEnterGame = false;

namespace {
platform::ResetHook resetHook("SelectWaveScript", [] {
    SelectWaveScript::gameFailed = false;
    SelectWaveScript::enterLevel = false;
    SelectWaveScript::firstEnterGame = false;
});
}  // namespace

}  // namespace game
