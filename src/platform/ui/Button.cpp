/*
 * Turns pointer events into binding runs, sprite changes and by-name messages. ImageButton sets
 * its look first and then hands the event to Button, so bindings run with the new sprite already
 * in place.
 */
#include "platform/ui/Button.h"

#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/World.h"
#include "platform/ui/Pointer.h"

namespace platform::ui {

void Button::fields(Fields& f) {
    Base::fields(f);
    f("onClick", onClick);
    f("onPress", onPress);
    f("onRelease", onRelease);
    f("onHoverIn", onHoverIn);
    f("onHoverOut", onHoverOut);
}

void Button::OnClick() {
    if (enabled()) runBindings(onClick);
}

void Button::OnPress(bool pressed) {
    if (enabled()) runBindings(pressed ? onPress : onRelease);
}

void Button::OnHover(bool over) {
    if (enabled()) runBindings(over ? onHoverIn : onHoverOut);
}

void ImageButton::fields(Fields& f) {
    Base::fields(f);
    f("target", target);
    f("normalSprite", normalSprite);
    f("hoverSprite", hoverSprite);
    f("pressedSprite", pressedSprite);
}

void ImageButton::Awake() {
    if (!target) target = gameObject().getComponentInChildren<Sprite>();
}

void ImageButton::OnEnable() { show(normalSprite); }

void ImageButton::OnPress(bool pressed) {
    if (!enabled()) return;
    if (pressed) {
        show(pressedSprite);
    } else {
        // Only a mouse can still hover after a release; any other pointer goes back to the normal
        // sprite.
        const bool mouseOver = Pointer::currentIsMouse() && Pointer::currentOver() == &gameObject();
        show(mouseOver ? hoverSprite : normalSprite);
    }
    Button::OnPress(pressed);
}

void ImageButton::OnHover(bool over) {
    if (!enabled()) return;
    show(over ? hoverSprite : normalSprite);
    Button::OnHover(over);
}

void ImageButton::show(const std::string& name) {
    if (name.empty()) return;  // a button without looks leaves its sprite alone
    // Searches again while no target was ever set, for a sprite added after Awake. A target that
    // was set and then destroyed keeps its id and is not replaced.
    if (!target && target.id() == 0) target = gameObject().getComponentInChildren<Sprite>();
    Sprite* s = target.get();
    if (!s) return;
    s->setSpriteName(name);
    s->MakePixelPerfect();
}

void ButtonMessage::fields(Fields& f) {
    Base::fields(f);
    f("target", target);
    f("functionName", functionName);
}

// The button's own object receives the message only when no target was set, not when the target
// has been destroyed.
void ButtonMessage::OnClick() {
    if (!enabled() || functionName.empty()) return;
    GameObject* to = target.get();
    if (!to) {
        if (target.id() != 0) return;  // its target was destroyed
        to = &gameObject();
    }
    World::get().sendMessage(*to, functionName, Arg{}, true);
}

}  // namespace platform::ui
