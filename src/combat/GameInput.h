#pragma once
// The input layer every other part asks: the keyboard pump into hub commands, the zoom toggle,
// the stick, fire and zoom polls, and the touch twins of the keys. Lives for the process; its
// flags carry over from one level scene to the next.
#include "platform/Singleton.h"
#include "platform/math.h"

namespace game {

class GameInput {
public:
    GameInput();
    virtual ~GameInput();
    GameInput(const GameInput&) = delete;
    GameInput& operator=(const GameInput&) = delete;

    static GameInput& Instance() { return platform::Singleton<GameInput>::get(); }

    // The key pump, once per frame from the level manager.
    virtual void Update();
    virtual bool Fire();
    virtual bool Zoom();
    // (forward, sideways): the stick's vertical deflection first, then its horizontal one.
    virtual platform::Vector2 GetAxis();
    virtual void ClearZoom();
    virtual void DisableGrenade();
    virtual void IngoreFireDown();

    bool Enable() const { return enableKB; }
    void Enable(bool on) { enableKB = on; }
    bool EnableMouse() const { return enableMouse; }
    void EnableMouse(bool on) { enableMouse = on; }

    // Touch twins of the keys; they ignore `enableKB` and the time scale.
    virtual void ClickQ();
    virtual void ClickE();
    virtual void ClickR();
    // The pause key.
    virtual void ClickTab();
    // The grenade key.
    virtual void ClickPause();

    static constexpr float deferTime = 0.3f;  // length of the grenade lock and of the fire lock
    bool disableGrenade = false;
    bool enableKB = true;
    bool enableMouse = false;
    bool ingoreFireDown = false;
    bool isZooming = false;
    float time = 0.0f;   // scaled seconds counted during the grenade lock
    float timer = 0.0f;  // scaled seconds counted during the fire lock
};

}  // namespace game
