/*
 * Turns keys into hub commands once per frame and answers polls for fire, zoom and movement.
 * Update first handles the two cases that must work while the game is stopped, closing a hint and
 * leaving the pause screen, and only then applies the time and keyboard checks. Two short locks,
 * one for grenades and one for fire, hold back input for deferTime. The fire button and the stick
 * are read through shared instances, and a missing one counts as no input.
 */
#include "combat/GameInput.h"

#include "combat/JoystickEvent.h"
#include "combat/MyFire.h"
#include "level/InGameUIMain.h"
#include "level/MessageCenter.h"
#include "platform/Time.h"
#include "platform/input/Input.h"

namespace game {

using platform::Input;
using platform::KeyCode;
using platform::Time;

GameInput::GameInput() = default;
GameInput::~GameInput() = default;


void GameInput::Update() {
    MessageCenter& hub = MessageCenter::Instance();
    const bool stopped = Time::timeScale() == 0.0f;
    // A hint that stopped time is closed by holding Space.
    if (stopped && Input::GetKey(KeyCode::Space) && hub.GetUIStatus() == InGameUIMain::UI_INGAME) {
        hub.HideHint();
        // Leaves at once, so the Space press that closed the hint does not also throw a grenade in
        // this frame.
        return;
    }
    // Tab in the pause screen resumes, and must not pause again in the same frame.
    if (hub.GetUIStatus() == InGameUIMain::UI_PAUSE && Input::GetKeyUp(KeyCode::Tab)) {
        hub.Resume();
        return;
    }
    if (stopped || !enableKB) return;

    if (disableGrenade) {
        time += Time::deltaTime();
        // Checked before the keys, so a held Space can throw in the very frame the lock ends. With
        // frames of 0.25 seconds that is the second one, as 0.5 exceeds 0.3.
        if (time > deferTime) disableGrenade = false;
    }
    if (Input::GetKeyUp(KeyCode::Q)) {
        isZooming = false;
        hub.SwitchWeapon();
    }
    if (Input::GetKeyUp(KeyCode::E)) hub.TriggerBulletTime();
    if (Input::GetKeyUp(KeyCode::R)) hub.ChangeBullet();
    if (Input::GetKeyUp(KeyCode::Tab)) hub.Pause();
    // Sent on every frame Space is held, unlike the keys above, which act on release.
    if (Input::GetKey(KeyCode::Space) && !isZooming && !disableGrenade) hub.ThrowGrenade();
    if (Input::GetButtonDown("Fire2")) isZooming = !isZooming;
}

// Polling is what runs the fire lock down, so two callers per frame end it in about half the time.
// The call that ends the lock still answers false.
bool GameInput::Fire() {
    if (Time::timeScale() == 0.0f || !enableKB) return false;
    if (ingoreFireDown) {
        // Counts once per call, not once per frame.
        timer += Time::deltaTime();
        if (timer > deferTime) {
            ingoreFireDown = false;
            timer = 0.0f;
        }
        return false;
    }
    const MyFire* button = MyFire::instance.get();
    return button && button->fire;
}

bool GameInput::Zoom() { return Time::timeScale() != 0.0f && enableKB && isZooming; }

platform::Vector2 GameInput::GetAxis() {
    if (!enableKB) return {0.0f, 0.0f};
    const JoystickEvent* stick = JoystickEvent::instance.get();
    const Joystick* knob = stick ? stick->JoystickS.get() : nullptr;
    if (!knob) return {0.0f, 0.0f};
    // A knob at x = 0.2, y = 1 gives (1, 0.2).
    return {knob->position.y, knob->position.x};
}

void GameInput::ClearZoom() { isZooming = false; }

void GameInput::DisableGrenade() {
    disableGrenade = true;
    // A repeated call starts the full lock again.
    time = 0.0f;
}

// Leaves `timer` alone, so a repeated call does not prolong a running lock; Fire zeroes it when
// the lock ends.
void GameInput::IngoreFireDown() { ingoreFireDown = true; }

void GameInput::ClickQ() {
    isZooming = false;
    MessageCenter::Instance().SwitchWeapon();
}

void GameInput::ClickE() { MessageCenter::Instance().TriggerBulletTime(); }
void GameInput::ClickR() { MessageCenter::Instance().ChangeBullet(); }
void GameInput::ClickTab() { MessageCenter::Instance().Pause(); }
// Goes straight to the hub, so neither zooming nor the grenade lock holds it back.
void GameInput::ClickPause() { MessageCenter::Instance().ThrowGrenade(); }

}  // namespace game
