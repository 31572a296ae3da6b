/*
 * Runs a HUD notice from Init to End: Begin rewinds the travelled distance and sets the state to
 * Start, and each Update adds to that distance and derives opacity and position from it. A notice
 * rests in End, where Update moves nothing and its owner may start it again. The kinds differ in
 * what Init fills in, except the attack-up one, which replaces Update and ends by a timer instead
 * of by distance.
 */
#include "level/Notice.h"

#include <string>

#include "combat/ShooterGameCamera.h"
#include "core/Source.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/LogOnce.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/ui/Label.h"
#include "platform/ui/Widget.h"

namespace game {

void Notice::fields(platform::Fields& f) {
    Behaviour::fields(f);
    f("sprite1", sprite1);
    f("sprite2", sprite2);
    f("orginPos", orginPos);
}

void Notice::Awake() { TakeParts(); }

void Notice::TakeParts() {
    if (partsTaken) return;
    // Set before the check, so a missing sprite is not looked for again; the label then stays
    // unset and the colour white. One reading is also needed because SetAlpha overwrites the
    // sprite's colour: a reused notice would take its faded alpha for the full one.
    partsTaken = true;
    platform::ui::Widget* s1 = sprite1.get();
    if (!s1) {
        platform::logOnce(*this, platform::LogLevel::Warning,
                          std::string(className()) + " on \"" + gameObject().name() + "\": missing scene data \"sprite1\"");
        return;
    }
    label = s1->gameObject().getComponent<platform::ui::Label>();
    orginColor = s1->color();
}

void Notice::Begin(ShooterGameCamera* camera) {
    TakeParts();
    curDis = 0.0f;
    state = Start;
    ptrCamera = camera;
}

float Notice::Fov() const {
    ShooterGameCamera* cam = ptrCamera.get();
    return cam ? cam->GetFOV() : defaultFov;
}

float Notice::Pitch() const {
    ShooterGameCamera* cam = ptrCamera.get();
    return cam ? cam->GetAngleV() : 0.0f;
}

platform::Vector3 Notice::Placed(float rise) const {
    // With a field of view of 50 and a pitch of 2 the notice shifts by (50 - 70) * 1.5 = -30
    // sideways and by -12 vertically.
    return {orginPos.x + (Fov() - defaultFov) * 1.5f, orginPos.y - 6.0f * Pitch() + rise, orginPos.z};
}

void Notice::SetAlpha(const platform::Ref<platform::ui::Widget>& sprite, float alpha) {
    // Both sprites get the colour read from sprite1; only the alpha varies.
    if (platform::ui::Widget* w = sprite.get()) w->setColor({orginColor.r, orginColor.g, orginColor.b, alpha});
}

void Notice::Update() {
    // A pause drops a notice in flight.
    if (platform::Time::timeScale() == 0.0f) {
        SetAlpha(sprite1, 0.0f);
        SetAlpha(sprite2, 0.0f);
        // Ending it here means the notice does not resume after the pause, and one started during
        // the pause is dropped too.
        state = End;
        return;
    }
    if (state == End) return;
    curDis += platform::Time::deltaTime() * speed;
    // Length of each fade. With distance 30 it is 9: alpha climbs over the first 9 units, holds
    // the original value up to 21 and falls to 0 at 30, which takes 1.5 s at speed 20.
    const float b = 0.3f * distance;
    float alpha = orginColor.a;
    // Without any distance to travel the divisions below would be by zero, so the notice ends at
    // once, invisible.
    if (b <= 0.0f) {
        alpha = 0.0f;
        state = End;
    } else if (curDis < b) {
        alpha = curDis / b;
    } else if (curDis > 0.7f * distance) {
        alpha = (distance - curDis) / b;
        if (alpha <= 0.0f) state = End;
    }
    SetAlpha(sprite1, alpha);
    SetAlpha(sprite2, alpha);
    // Placed afresh on each frame, so a notice in flight follows changes of zoom and pitch.
    transform().setLocalPosition(Placed(curDis));
}

// --- kinds ----------------------------------------------------------------------------------------

void HPGotNotice::Init(int num, ShooterGameCamera* camera) {
    Begin(camera);
    if (platform::ui::Label* l = label.get()) l->setText(std::to_string(num));
}

void ShieldGotNotice::Init(ShooterGameCamera* camera) { Begin(camera); }

void MoneyEarnedNotice::fields(platform::Fields& f) {
    Notice::fields(f);
    f("getCoinSource", getCoinSource);
}

void MoneyEarnedNotice::Init(int num, ShooterGameCamera* camera) {
    Begin(camera);
    if (platform::ui::Label* l = label.get()) {
        // Appended: GCC 12 at -O3 raises a false -Wrestrict on "literal" + string.
        std::string text = "+";
        text += std::to_string(num);
        l->setText(text);
    }
    // A reused notice would otherwise stay where its last flight ended until the next Update.
    transform().setLocalPosition(Placed(0.0f));
    if (SoundSource* s = getCoinSource.get()) s->Play();
}

void AtUpNotice::Init(ShooterGameCamera* camera) {
    Begin(camera);
    speed = 16.0f;
    distance = 25.0f;
    timer = 0.0f;
    // The rest position of the rising part, once: a reused notice would otherwise start where the last one ended.
    if (!restTaken) {
        restTaken = true;
        if (platform::ui::Widget* s2 = sprite2.get()) orginChildPos = s2->transform().localPosition();
    }
}

// Two clocks run side by side: sprite2 rises and fades by distance, done after 25 / 16 = 1.56 s,
// while sprite1 fades by time and alone decides when the notice ends.
void AtUpNotice::Update() {
    // The time scale is not tested: under the pause screen the badge stands still and stays visible.
    if (state == End) return;
    const float dt = platform::Time::deltaTime();
    curDis += dt * speed;
    const float b = 0.3f * distance;
    float alpha2 = orginColor.a;
    if (curDis < b)
        alpha2 = curDis / b;
    else if (curDis > 0.7f * distance)
        alpha2 = (distance - curDis) / b;
    SetAlpha(sprite2, alpha2);

    timer += dt;
    constexpr float fade = 0.3f;
    float alpha1 = orginColor.a;
    if (timer < fade) {
        // Half opaque at 0.15 s, full from 0.3 s to 2.7 s, half again at 2.85 s, ended at 3 s.
        alpha1 = timer / fade;
    } else if (timer > lifeTime - fade) {
        alpha1 = (lifeTime - timer) / fade;
        if (alpha1 <= 0.0f) state = End;
    }
    SetAlpha(sprite1, alpha1);

    // The notice itself does not rise; only sprite2 is lifted, from its stored rest position.
    transform().setLocalPosition(Placed(0.0f));
    if (platform::ui::Widget* s2 = sprite2.get())
        s2->transform().setLocalPosition({orginChildPos.x, orginChildPos.y + curDis, orginChildPos.z});
}

}  // namespace game
