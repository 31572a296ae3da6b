/*
 * Turns touches into a stick deflection. Start or JoystickAdjust fixes the knob's rest rectangle
 * and limits; Update then latches a finger that hits the knob, moves the knob with it and derives
 * position from the knob's offset. The static list lets a stick that takes a finger release it
 * from the others. Ending the touch, or having no touches at all, puts the knob back to rest.
 */
#include "combat/Joystick.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/LogOnce.h"
#include "platform/Process.h"
#include "platform/Transform.h"
#include "platform/World.h"
#include "platform/device/Screen.h"
#include "platform/input/Input.h"

namespace game {

using platform::Screen;

std::vector<platform::Ref<Joystick>> Joystick::joysticks;
bool Joystick::enumeratedJoysticks = false;

namespace {

// Both statics go together: a set flag with an empty list would leave the sticks unable to find
// each other.
platform::ResetHook resetHook("Joystick", [] {
    Joystick::joysticks.clear();
    Joystick::enumeratedJoysticks = false;
});

// The knob moves half its size each way; a zero size has no travel, so no deflection.
float deflection(float offsetFromCentre, float halfSize) {
    // With a half size of 40, an offset of 20 gives 0.5.
    return halfSize != 0.0f ? offsetFromCentre / halfSize : 0.0f;
}

}  // namespace

void Joystick::Start() {
    // The stick area may already have placed the knob in pixels; then it must not be scaled again.
    if (setUp_) return;
    gui = getComponent<platform::ScreenTexture>();
    // Set even when the texture is missing, so setup is not tried again by a second Start.
    setUp_ = true;
    if (!gui) {
        platform::Log::error("Joystick on \"" + gameObject().name() + "\" has no ScreenTexture");
        return;
    }
    // Scaling comes first, because restRectangle takes the rectangle as it then stands for the
    // rest position.
    AdjustGuiTexture(gui.get());
    restRectangle();
}

void Joystick::Update() {
    // The search of the world runs once and its result is kept until the flag is cleared.
    if (!enumeratedJoysticks) {
        joysticks.clear();
        for (Joystick* j : platform::World::get().findAll<Joystick>()) joysticks.emplace_back(j);
        enumeratedJoysticks = true;
    }
    platform::ScreenTexture* knob = gui.get();
    if (!knob) return;

    const auto& touches = platform::Input::touches();
    if (touches.empty()) {
        ResetJoystick();
    } else {
        for (const platform::Touch& touch : touches) {
            // The lower-left corner that puts the knob's centre under the finger.
            const platform::Vector2 p = touch.position - guiTouchOffset;
            // A different finger touching the knob takes over even while another holds it; the
            // finger already latched does not latch again.
            if (knob->hitTest(touch.position) && (lastFingerId == -1 || lastFingerId != touch.fingerId)) {
                lastFingerId = touch.fingerId;
                // One finger drives one stick: any other stick that was following it returns to
                // rest.
                for (const auto& other : joysticks) {
                    Joystick* j = other.get();
                    if (j && j != this && j->lastFingerId == touch.fingerId) j->ResetJoystick();
                }
            }
            if (lastFingerId == touch.fingerId) {
                // The finger may leave the square but the knob may not. A knob 80 wide resting at
                // x = 100 moves between 60 and 140, which bounds the deflection to -1 and 1.
                knob->pixelRect.x = platform::clamp(p.x, guiBoundary.ZuiXiao.x, guiBoundary.ZuiDa.x);
                knob->pixelRect.y = platform::clamp(p.y, guiBoundary.ZuiXiao.y, guiBoundary.ZuiDa.y);
                if (touch.phase == platform::TouchPhase::Ended || touch.phase == platform::TouchPhase::Canceled)
                    ResetJoystick();
            }
        }
    }
    // Worked out after the touches, so a reset in this frame reads as zero. For the knob resting
    // at 100 with width 80, a corner at 120 gives (120 + 40 - 140) / 40 = 0.5.
    position.x = deflection(knob->pixelRect.x + guiTouchOffset.x - guiCenter.x, guiTouchOffset.x);
    position.y = deflection(knob->pixelRect.y + guiTouchOffset.y - guiCenter.y, guiTouchOffset.y);
}

void Joystick::JoystickAdjust() {
    if (!gui) {
        // Adjusted before its first frame (the knob started inactive): the rectangle is in pixels.
        gui = getComponent<platform::ScreenTexture>();
        setUp_ = true;
        if (!gui) {
            platform::logOnce(*this, platform::LogLevel::Error, "Joystick on \"" + gameObject().name() + "\" has no ScreenTexture");
            return;
        }
    }
    restRectangle();
}

void Joystick::restRectangle() {
    platform::ScreenTexture* knob = gui.get();
    if (!knob) return;
    defaultRect = knob->pixelRect;
    platform::Transform& t = transform();
    platform::Vector3 placed = t.position();
    // The object's placement is a fraction of the screen: 0.1 on a width of 800 adds 80 pixels. It
    // is zeroed below once folded in, so a later call does not add it twice.
    defaultRect.x += placed.x * static_cast<float>(Screen::width());
    defaultRect.y += placed.y * static_cast<float>(Screen::height());
    placed.x = 0.0f;
    placed.y = 0.0f;
    t.setPosition(placed);
    guiTouchOffset = {defaultRect.width * 0.5f, defaultRect.height * 0.5f};
    guiCenter = platform::Vector2(defaultRect.x, defaultRect.y) + guiTouchOffset;
    guiBoundary.ZuiXiao = {defaultRect.x - guiTouchOffset.x, defaultRect.y - guiTouchOffset.y};
    guiBoundary.ZuiDa = {defaultRect.x + guiTouchOffset.x, defaultRect.y + guiTouchOffset.y};
}

void Joystick::ResetJoystick() {
    // Finger and deflection are cleared even when there is no texture to move.
    if (platform::ScreenTexture* knob = gui.get()) knob->pixelRect = defaultRect;
    lastFingerId = -1;
    position = {0.0f, 0.0f};
}

void Joystick::AdjustGuiTexture(platform::ScreenTexture* texture) {
    if (!texture) return;
    // Only the position is scaled, not the size: on a screen 1600 wide, x = 50 becomes 100. The
    // change is made in place, so a second call would scale it again.
    texture->pixelRect.x *= static_cast<float>(Screen::width()) / 800.0f;
    texture->pixelRect.y *= static_cast<float>(Screen::height()) / 480.0f;
}

bool Joystick::IsFingerDown() { return lastFingerId != -1; }

void Joystick::LatchedFinger(int fingerId) {
    // Releases the stick if it was following this finger; a stick held by another finger is left
    // alone.
    if (lastFingerId == fingerId) ResetJoystick();
}

void Joystick::Disable() {
    gameObject().setActive(false);
    // The next Update of any stick gathers the list afresh.
    enumeratedJoysticks = false;
}

}  // namespace game
