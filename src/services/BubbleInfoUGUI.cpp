#include "services/BubbleInfoUGUI.h"

#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/Process.h"
#include "platform/Text.h"
#include "platform/Transform.h"
#include "platform/ui/Tween.h"
#include "platform/ui/UiText.h"
#include "platform/ui/Widget.h"
#include "platform/LogOnce.h"

namespace game {

using platform::GameObject;
using platform::Ref;
namespace ui = platform::ui;

bool BubbleInfoUGUI::bInit = false;

namespace {
platform::ResetHook resetHook("BubbleInfoUGUI", [] { BubbleInfoUGUI::bInit = false; });
}  // namespace

void BubbleInfoUGUI::fields(platform::Fields& f) {
    Behaviour::fields(f);
    f("m_Text", m_Text);
    f("m_TextAndIcons", m_TextAndIcons);
}

std::vector<platform::Method> BubbleInfoUGUI::byName() {
    return {platform::method("ShowText", &BubbleInfoUGUI::ShowText),
            platform::method("ShowTextAndIcon", &BubbleInfoUGUI::ShowTextAndIcon)};
}

void BubbleInfoUGUI::Awake() {
    if (bInit) return;
    Instance.publish(*this);
    bInit = true;
}

void BubbleInfoUGUI::OnDestroy() {
    // Cleared with the instance, so a later toast can register.
    if (!(Instance == this)) return;
    Instance.withdraw(*this);
    bInit = false;
}

void BubbleInfoUGUI::s_ShowText(const std::string& text) {
    if (BubbleInfoUGUI* toast = Instance.get()) toast->ShowText(text);
}

void BubbleInfoUGUI::rise(GameObject& object) {
    ui::TweenOptions move;
    move.ease = ui::Ease::InCubic;
    move.ignoreTimeScale = true;
    ui::Tweens::moveLocal(object.transform(), {0.0f, kRise, 0.0f}, kDuration, move);
    if (ui::UiText* t = object.getComponent<ui::UiText>()) ui::Tweens::fade(*t, 0.0f, kDuration);
    if (ui::Widget* w = object.getComponent<ui::Widget>()) ui::Tweens::fade(*w, 0.0f, kDuration);
}

void BubbleInfoUGUI::ShowText(const std::string& text) {
    ui::UiText* label = m_Text.get();
    if (!label) {
        platform::logOnce(*this, platform::LogLevel::Error,
                          "BubbleInfoUGUI on \"" + gameObject().name() + "\": m_Text is not set; the toast is skipped");
        return;
    }
    GameObject& object = label->gameObject();
    object.transform().setLocalPosition({0.0f, 0.0f, 0.0f});
    object.setActive(true);
    stopAllSequences();
    label->setText(text);
    label->setAlpha(1.0f);
    rise(object);
    startSequence(HideAfter({Ref<GameObject>(object)}));
}

void BubbleInfoUGUI::ShowTextAndIcon(int amount) {
    // Appended rather than concatenated: GCC 12 at -O3 raises a false -Wrestrict on "literal" + string.
    std::string text = "+";
    text += platform::intToText(amount);
    std::vector<Ref<GameObject>> shown;
    for (const Ref<GameObject>& ref : m_TextAndIcons) {
        GameObject* object = ref.get();
        if (!object) continue;
        object->transform().setLocalPosition({0.0f, 0.0f, 0.0f});
        object->setActive(true);
        shown.push_back(ref);
    }
    stopAllSequences();
    for (const Ref<GameObject>& ref : shown) {
        GameObject& object = *ref;
        if (ui::UiText* t = object.getComponent<ui::UiText>()) {
            t->setText(text);
            t->setAlpha(1.0f);
        }
        if (ui::Widget* w = object.getComponent<ui::Widget>()) w->setAlpha(1.0f);
        rise(object);
    }
    startSequence(HideAfter(std::move(shown)));
}

platform::Sequence BubbleInfoUGUI::HideAfter(std::vector<Ref<GameObject>> objects) {
    co_await platform::wait_real_seconds(kHideAfter);
    for (const Ref<GameObject>& ref : objects)
        if (GameObject* o = ref.get()) o->setActive(false);
}

}  // namespace game
