#pragma once
// Buttons: bindings run on click, press and hover; the image button also shows a sprite per
// state; the button-message component sends a message by name on click. Each ignores pointer
// events while it is disabled.
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/ui/EventBinding.h"
#include "platform/ui/Sprite.h"

namespace platform::ui {

class Button : public Behaviour {
    PLATFORM_COMPONENT(Button, Behaviour)
public:
    std::vector<EventBinding> onClick;
    std::vector<EventBinding> onPress;    // press down
    std::vector<EventBinding> onRelease;  // press up
    std::vector<EventBinding> onHoverIn;
    std::vector<EventBinding> onHoverOut;

    void fields(Fields& f) override;

    virtual void OnClick();
    virtual void OnPress(bool pressed);
    virtual void OnHover(bool over);

    static std::vector<Method> byName() {
        return {method("OnClick", &Button::OnClick), method("OnPress", &Button::OnPress),
                method("OnHover", &Button::OnHover)};
    }
};

// Sprite looks: hover(true) hoverSprite, hover(false) normalSprite, press(true) pressedSprite,
// press(false) hoverSprite while the mouse is still over it (else normalSprite), enable
// normalSprite; each made pixel-perfect. Writing the names from code does not repaint the target.
class ImageButton : public Button {
    PLATFORM_COMPONENT(ImageButton, Button)
public:
    Ref<Sprite> target;  // unset: the first sprite on the object or below it, in pre-order
    std::string normalSprite;
    std::string hoverSprite;
    std::string pressedSprite;

    void fields(Fields& f) override;
    void Awake() override;
    void OnEnable() override;
    void OnPress(bool pressed) override;
    void OnHover(bool over) override;

private:
    void show(const std::string& name);
};

// On a click of its object, sends `functionName` without an argument to `target` (none: its own
// object); a missing receiver is an error, as for every by-name message.
class ButtonMessage : public Behaviour {
    PLATFORM_COMPONENT(ButtonMessage, Behaviour)
public:
    Ref<GameObject> target;
    std::string functionName;

    void fields(Fields& f) override;
    void OnClick();

    static std::vector<Method> byName() { return {method("OnClick", &ButtonMessage::OnClick)}; }
};

}  // namespace platform::ui
