/*
 * Keeps one popup at a time in showIndex, showNotice and timer. Both NoticeAppear() forms go
 * through show(), which resets that state and starts the board, and then write the reward label.
 * Update() fills in text and picture while showNotice is set and takes the popup down at the end.
 * A notice arriving while another is up replaces it.
 */
#include "frontend/AchievementUI.h"

#include "core/Source.h"
#include "core/UIDatabaseScript.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/animation/Animation.h"
#include "platform/ui/Label.h"
#include "platform/ui/Localization.h"

namespace game {

void AchievementUI::fields(platform::Fields& f) {
    Base::fields(f);
    f("label", label);
    f("reward", reward);
    f("sprites", sprites);
    f("descriptions", descriptions);
    f("board", board);
}

platform::Animation* AchievementUI::boardAnimation() {
    // The lookup repeats on each call until it succeeds; the result is null while there is no
    // board, so callers check it.
    if (!anim)
        if (platform::GameObject* b = board.get()) anim = b->getComponent<platform::Animation>();
    return anim.get();
}

// A notice shown before this has run goes without sound, as show() skips a null ptrSS.
void AchievementUI::Start() { ptrSS = getComponent<Source>(); }

platform::GameObject* AchievementUI::picture(int index) {
    if (index < 0 || index >= static_cast<int>(sprites.size())) return nullptr;
    return sprites[static_cast<std::size_t>(index)].get();
}

void AchievementUI::Init() {
    for (const auto& s : sprites)
        if (platform::GameObject* o = s.get()) o->setActive(false);
    if (platform::ui::Label* l = label.get()) l->setText("");
    if (platform::GameObject* b = board.get()) b->setActive(false);
}

void AchievementUI::NoticeAppear(int index) {
    show(index);
    // The stored reward is asked for only when there is a label to show it.
    if (platform::ui::Label* r = reward.get())
        r->setText("+" + std::to_string(UIDatabaseScript::getAchievementPrice(std::to_string(index))));
}

void AchievementUI::NoticeAppear(int index, int amount) {
    show(index);
    if (platform::ui::Label* r = reward.get()) r->setText("+" + std::to_string(amount));
}

void AchievementUI::show(int index) {
    // Update() hides only the picture at the current showIndex, so the one of a notice cut short
    // has to go here.
    for (const auto& s : sprites)
        if (platform::GameObject* o = s.get()) o->setActive(false);
    timer = 0.0f;
    if (platform::GameObject* b = board.get()) b->setActive(true);
    showIndex = index;
    showNotice = true;
    if (platform::Animation* a = boardAnimation()) a->Play("achivementAnimShow");
    if (Source* s = ptrSS.get()) s->Play();
}

void AchievementUI::Update() {
    if (!showNotice) return;
    if (platform::ui::Label* l = label.get()) {
        l->setText("");
        if (showIndex >= 0 && showIndex < static_cast<int>(descriptions.size())) {
            const std::string& key = descriptions[static_cast<std::size_t>(showIndex)];
            if (auto* localize = l->getComponent<platform::ui::Localize>()) localize->setKey(key);
            using platform::ui::Localization;
            l->setText("[ffff00]" + Localization::Get(key) + " " + Localization::Get("164"));
        }
    }
    platform::GameObject* shown = picture(showIndex);
    if (shown) shown->setActive(true);
    if (platform::GameObject* b = board.get()) b->setActive(true);
    timer += platform::Time::deltaTime();
    // The later limit is tested first, since a timer above 5.0 is also above 4.5 and would
    // otherwise never reach the takedown. A long frame from 4.4 to 5.2 skips the hide clip and
    // closes the popup directly.
    if (timer > appearTime) {
        if (shown) shown->setActive(false);
        if (platform::GameObject* b = board.get()) b->setActive(false);
        if (platform::ui::Label* l = label.get()) l->setText("");
        showNotice = false;
    } else if (timer > hideTime) {
        if (platform::Animation* a = boardAnimation()) a->Play("achivementAnimHide");
    }
}

}  // namespace game
