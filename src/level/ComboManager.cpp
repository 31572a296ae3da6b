/*
 * Counts kills into a text label and pulses that label. Combo raises the count, writes the text
 * and may set state to Expand; Update then moves the label's scale up to destScale and back to
 * orginScale, both measured in Start, until state is Static again. CheckComboNumber sits on the
 * same label object: it compares the text with the one it last saw, plays an animation on a
 * change, and holds the two Russian words that Combo reads for the first kill.
 */
#include "level/ComboManager.h"

#include <string>

#include "core/UIDatabaseScript.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/LogOnce.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/animation/Animation.h"
#include "platform/ui/Label.h"
#include "platform/ui/Localization.h"

namespace game {

// --- ComboManager ---------------------------------------------------------------------------------

void ComboManager::fields(platform::Fields& f) {
    Behaviour::fields(f);
    f("textCombo", textCombo);
    f("comboPerLevel", comboPerLevel);
    f("killed", killed);
}

void ComboManager::Start() {
    const std::string where = "ComboManager on \"" + gameObject().name() + "\": ";
    if (!killed) {
        platform::GameObject* kill = platform::GameObject::find(killPath);
        if (kill) killed = kill->getComponent<platform::ui::Label>();
        if (!killed)
            platform::logOnce(*this, platform::LogLevel::Warning,
                              where + "no kill label at \"" + killPath + "\"; the kill word is not shown");
    }
    if (!textCombo) platform::logOnce(*this, platform::LogLevel::Warning, where + "missing scene data \"textCombo\"");
    ResetCombo();
    state = Static;
    // The resting size comes from the scene, so it must be read before any pulse has changed it. A
    // label at scale 40 gets a peak of 52; at 50 units per second that is about 0.24 s each way.
    if (platform::ui::Label* t = textCombo.get()) orginScale = t->transform().localScale().x;
    destScale = 1.3f * orginScale;
}

void ComboManager::setCounterScale(float x) {
    if (platform::ui::Label* t = textCombo.get()) t->transform().setLocalScale({x, x, 1.0f});
}

void ComboManager::Update() {
    platform::ui::Label* t = textCombo.get();
    if (!t || state == Static) return;
    const float step = platform::Time::deltaTime() * scaleSpeed;
    float x = t->transform().localScale().x;
    // Both ends are clamped, so a long frame cannot overshoot, and the shrink lands exactly on
    // orginScale. A pulse started while shrinking grows again from the current size.
    if (state == Expand) {
        x += step;
        if (x > destScale) {
            x = destScale;
            state = UnExpand;
        }
    } else {
        x -= step;
        if (x < orginScale) {
            x = orginScale;
            state = Static;
        }
    }
    setCounterScale(x);
}

void ComboManager::Combo() {
    ++comboNum;
    if (platform::ui::Label* k = killed.get()) k->gameObject().setActive(true);
    if (platform::ui::Label* t = textCombo.get()) {
        std::string text = std::to_string(comboNum) + " ";
        // The first kill takes the singular word, later ones the plural under key "65". In Russian
        // the 1 stands between two words, so that text replaces the "1 " prefix instead of
        // extending it.
        if (comboNum < 2) {
            const CheckComboNumber* words = t->gameObject().getComponent<CheckComboNumber>();
            const bool ru = UIDatabaseScript::getCurrentSelectLanguage() == "ru";
            if (ru && !words)
                platform::logOnce(*this, platform::LogLevel::Warning,
                                  "ComboManager on \"" + gameObject().name() +
                                      "\": the counter has no CheckComboNumber; the first kill reads key \"64\"");
            if (ru && words) {
                const platform::ui::Label* ru1 = words->combo_ru_1.get();
                const platform::ui::Label* ru2 = words->combo_ru_2.get();
                text = (ru1 ? ru1->text() : std::string()) + " 1 " + (ru2 ? ru2->text() : std::string());
            } else {
                text += platform::ui::Localization::Get("64");
            }
        } else {
            text += platform::ui::Localization::Get("65");
        }
        t->setText(text);
    }
    // A level of 0 or less never pulses.
    if (comboPerLevel > 0 && comboNum % comboPerLevel == 0) state = Expand;
}

// Leaves state and scale alone: a pulse under way still runs to its end in Update.
void ComboManager::ResetCombo() {
    comboNum = 0;
    if (platform::ui::Label* t = textCombo.get()) t->setText("");
    if (platform::ui::Label* k = killed.get()) {
        k->setText("");
        k->gameObject().setActive(false);
    }
}

// --- CheckComboNumber -----------------------------------------------------------------------------

void CheckComboNumber::fields(platform::Fields& f) {
    Behaviour::fields(f);
    f("combo_ru_1", combo_ru_1);
    f("combo_ru_2", combo_ru_2);
}

void CheckComboNumber::Start() {
    label = gameObject().getComponent<platform::ui::Label>();
    anim = gameObject().getComponent<platform::Animation>();
    if (platform::ui::Label* l = label.get()) preText = l->text();
    if (!label || !anim)
        platform::logOnce(*this, platform::LogLevel::Warning,
                          "CheckComboNumber on \"" + gameObject().name() + "\": needs a Label and an Animation beside it");
}

// The two words are kept inactive and serve as text storage for Combo. While the label is
// disabled, preText is not updated, so a change made then plays once the label is enabled.
// Clearing the text counts as a change too.
void CheckComboNumber::Update() {
    if (platform::ui::Label* w = combo_ru_1.get()) w->gameObject().setActive(false);
    if (platform::ui::Label* w = combo_ru_2.get()) w->gameObject().setActive(false);
    platform::ui::Label* l = label.get();
    if (!l || !l->enabled() || l->text() == preText) return;
    if (platform::Animation* a = anim.get()) a->Play();
    preText = l->text();
}

}  // namespace game
