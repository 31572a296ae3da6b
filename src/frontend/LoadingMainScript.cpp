#include "frontend/LoadingMainScript.h"

#include "core/UIDatabaseScript.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/World.h"

namespace game {

namespace {
constexpr const char* kFallbackScene = "StartMenu";
}

void LoadingMainScript::Awake() {
    // A level left from its pause screen must not stay frozen.
    platform::Time::setTimeScale(1.0f);
    name = UIDatabaseScript::getEnterSceneName();
    if (name.empty()) name = kFallbackScene;
}

void LoadingMainScript::Start() {
    if (!platform::SceneManager::canLoad(name)) {
        platform::Log::error("Loading: scene \"" + name + "\" cannot be loaded; going to \"" + kFallbackScene + "\"");
        name = kFallbackScene;
    }
    platform::SceneManager::loadScene(name);
}

}  // namespace game
