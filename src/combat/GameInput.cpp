#include "combat/GameInput.h"

#include "platform/Process.h"

namespace game {

GameInput* GameInput::m_instance = nullptr;

namespace {

GameInput* installed = nullptr;

platform::ResetHook resetHook("GameInput", [] {
    installed = nullptr;
    GameInput::resetInstance();
});

}  // namespace

GameInput::GameInput() = default;
GameInput::~GameInput() = default;

GameInput& GameInput::Instance() {
    if (installed) return *installed;
    if (!m_instance) m_instance = new GameInput();
    return *m_instance;
}

void GameInput::install(GameInput* input) { installed = input; }

void GameInput::resetInstance() {
    delete m_instance;
    m_instance = nullptr;
}

void GameInput::Update() {}
bool GameInput::Fire() { return false; }
bool GameInput::Zoom() { return false; }
platform::Vector2 GameInput::GetAxis() { return {0.0f, 0.0f}; }
void GameInput::ClearZoom() { isZooming = false; }
void GameInput::DisableGrenade() {}
void GameInput::IngoreFireDown() {}

void GameInput::ClickQ() {}
void GameInput::ClickE() {}
void GameInput::ClickR() {}
void GameInput::ClickTab() {}
void GameInput::ClickPause() {}

}  // namespace game
