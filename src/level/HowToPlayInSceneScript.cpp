#include "level/HowToPlayInSceneScript.h"

#include "platform/Process.h"

namespace game {

int HowToPlayInSceneScript::enemyNum = 0;

namespace {
platform::ResetHook resetHook("HowToPlayInSceneScript", [] { HowToPlayInSceneScript::enemyNum = 0; });
}  // namespace

}  // namespace game
