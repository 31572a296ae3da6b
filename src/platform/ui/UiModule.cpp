// The widget toolkit's registration and its two frame hooks: tweens in the animation step,
// pointer events in the UI pointer-routing step.
#include "platform/Content.h"
#include "platform/Process.h"
#include "platform/Services.h"
#include "platform/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Localization.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Pointer.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Tween.h"
#include "platform/ui/UiRoot.h"
#include "platform/ui/UiScreen.h"
#include "platform/ui/UiText.h"
#include "platform/ui/WidgetCollider.h"

namespace platform {

namespace {
// Holds no state of its own: it only passes the two frame hooks on to the static tween and pointer
// code.
class UiSubsystem final : public Subsystem {
public:
    void onAnimate() override { ui::Tweens::advance(); }
    void onPointerRouting() override { ui::Pointer::route(); }
};

// The subsystem is a function-local static, so the pointer given to the world in installUi stays
// valid for the rest of the process and names the same object on each call.
UiSubsystem& subsystem() {
    static UiSubsystem s;
    return s;
}
}  // namespace

void installUi() {
    using namespace ui;
    ComponentRegistry::add<UiRoot>();
    ComponentRegistry::add<Widget>();
    ComponentRegistry::add<Sprite>();
    ComponentRegistry::add<Label>();
    ComponentRegistry::add<WidgetCollider>();
    ComponentRegistry::add<Button>();
    ComponentRegistry::add<ImageButton>();
    ComponentRegistry::add<ButtonMessage>();
    ComponentRegistry::add<Slider>();
    ComponentRegistry::add<Panel>();
    ComponentRegistry::add<Tween>();
    ComponentRegistry::add<UiText>();
    ComponentRegistry::add<Localization>();
    ComponentRegistry::add<Localize>();
    // These classes keep their state in statics, which would otherwise carry over a reset. The
    // hook is only registered here, not run. Clearing UiScreen also drops a fixed size or live
    // source, so a host has to set it again after a reset to avoid the settings' size.
    Process::registerReset("ui", [] {
        Pointer::reset();
        Tweens::reset();
        Localization::reset();
        Atlas::clear();
        UiScreen::clear();
    });
    Content::addNameList(Fields::Named::Sprite, Atlas::spriteNames);
    World::get().addSubsystem(&subsystem());
}

}  // namespace platform
