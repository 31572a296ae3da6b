#include "level/InLevelScreens.h"

#include "combat/GameInput.h"
#include "level/InGameUIMain.h"
#include "level/MessageCenter.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/LogOnce.h"
#include "platform/Time.h"
#include "platform/render/Camera.h"
#include "platform/ui/Label.h"

namespace game {

void PauseUI::Init() { platform::Time::setTimeScale(0.0f); }

void Prompt::fields(platform::Fields& f) {
    Behaviour::fields(f);
    f("head", head);
    f("label", label);
    f("lable2", lable2);
    f("bg", bg);
}

std::vector<platform::Method> Prompt::byName() {
    return {platform::method("AppearAnimEnd", &Prompt::AppearAnimEnd),
            platform::method("DisAppearAnimEnd", &Prompt::DisAppearAnimEnd),
            platform::method("OnClick", &Prompt::OnClick)};
}

void Prompt::showParts(bool on) {
    if (platform::GameObject* o = head.get()) o->setActive(on);
    if (platform::GameObject* o = lable2.get()) o->setActive(on);
    if (platform::GameObject* o = bg.get()) o->setActive(on);
    if (platform::ui::Label* l = label.get()) l->gameObject().setActive(on);
}

void Prompt::Init(const std::string& str, bool /*orginStart*/) {
    showParts(false);
    if (platform::ui::Label* l = label.get()) l->setText(str);
    transform().setLocalPosition(platform::Vector3(0.0f));
}

void Prompt::AppearAnimEnd() { showParts(true); }

void Prompt::DisAppearAnimEnd() {
    // Input comes back only to play: a hint closed under the pause screen, the quit warning or an
    // end orbit leaves it off.
    if (MessageCenter::Instance().GetUIStatus() == InGameUIMain::UI_INGAME) {
        GameInput::Instance().Enable(true);
        GameInput::Instance().EnableMouse(false);
        if (platform::Camera* cam = platform::Camera::main())
            cam->gameObject().sendMessage("ShowAimCircle");
        else
            platform::logOnce(*this, platform::LogLevel::Warning, "Prompt: no main camera for \"ShowAimCircle\"");
    }
    gameObject().setActiveRecursively(false);
    showParts(false);
}

void Prompt::OnClick() { MessageCenter::Instance().HideHint(); }

void PromptClick::OnClick() { MessageCenter::Instance().HideHint(); }

}  // namespace game
