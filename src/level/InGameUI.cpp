/*
 * Drives the widgets of the in-game screen. Callers push values into InGameUI, which shows, hides
 * or fills widgets at once, while effects that take time are kept as factors from 0 to 1 and moved
 * by frame time in Update. Scene references may be empty, so they are tested at use, and Awake
 * only logs what is absent. Init returns the screen to its resting look and then applies the
 * weapon and notice state kept in fields. FlashComponent and SpriteAnimation animate on their own
 * once started, the first by a direct call, the second by its methods Init and Hide.
 */
#include "level/InGameUI.h"

#include <string>

#include "core/Source.h"
#include "core/UIDatabaseScript.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/LogOnce.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Widget.h"

namespace game {

using platform::GameObject;
using platform::Ref;

namespace {

// An empty reference is skipped, which is what lets the weapon lists hold gaps.
void setActive(const Ref<GameObject>& o, bool on) {
    if (GameObject* g = o.get()) g->setActive(on);
}

// The parent object of a component's object, or none.
GameObject* parentOf(const platform::Component* c) {
    // Null is accepted so that callers can pass an unset reference straight in; a component on a
    // top-level object gives null as well.
    if (!c) return nullptr;
    platform::Transform* p = c->transform().parent();
    return p ? &p->gameObject() : nullptr;
}

void missingData(const platform::Component& owner, const char* field) {
    platform::logOnce(owner, platform::LogLevel::Warning,
                      std::string(owner.className()) + " on \"" + owner.gameObject().name() + "\": missing scene data \"" +
                          field + "\"");
}

}  // namespace

// --- FlashComponent -------------------------------------------------------------------------------

void FlashComponent::Awake() {
    widget = gameObject().getComponent<platform::ui::Widget>();
    if (!widget) missingData(*this, "widget");
    // Only x is read, as the badge is scaled alike in x and y. A scene scale of 1 gives a peak of
    // 1.5 and a settled size of 0.8 * 1.5 = 1.2. The sizes are 0 until this has run.
    flashOrignScale = transform().localScale().x;
    flashDestScale = 1.5f * flashOrignScale;
    flashUnexpandScale = 0.8f * flashDestScale;
    flashOrginTrans = platform::Color(1.0f, 1.0f, 1.0f, 1.0f);
    flashDestTrans = platform::Color(1.0f, 1.0f, 1.0f, 0.0f);
}

void FlashComponent::setScale(float s) { transform().setLocalScale({s, s, 1.0f}); }

// Starts over even while an earlier flash is running: phase, factors, scale and opacity all return
// to their first values.
void FlashComponent::Flash() {
    isFlash = true;
    flashState = Expand;
    // InGameUI::Init switches this parent off, so the flash has to switch it on again.
    if (GameObject* parent = parentOf(this)) parent->setActive(true);
    flashExpandFactor = 0.0f;
    flashUnexpandFactor = 0.0f;
    flashTransFactor = 0.0f;
    setScale(flashOrignScale);
    if (platform::ui::Widget* w = widget.get()) w->setColor(flashOrginTrans);
}

void FlashComponent::Update() {
    if (!isFlash) return;
    const float dt = platform::Time::deltaTime();
    switch (flashState) {
        case Expand:
            // At speed 7 the factor reaches 1 after about 0.14 seconds. The clamp makes the last
            // step land exactly on the peak size and lets the test for 1 succeed however long the
            // frame was.
            flashExpandFactor = platform::clamp01(flashExpandFactor + dt * flashExpandSpeed);
            setScale(platform::lerp(flashOrignScale, flashDestScale, flashExpandFactor));
            // The next phase begins in the next Update; time left over in this frame is not
            // carried into it.
            if (flashExpandFactor >= 1.0f) flashState = Unexpand;
            break;
        case Unexpand:
            flashUnexpandFactor = platform::clamp01(flashUnexpandFactor + dt * flashUnexpandSpeed);
            setScale(platform::lerp(flashDestScale, flashUnexpandScale, flashUnexpandFactor));
            if (flashUnexpandFactor >= 1.0f) flashState = Trans;
            break;
        case Trans:
            flashTransFactor = platform::clamp01(flashTransFactor + dt * flashTransSpeed);
            if (platform::ui::Widget* w = widget.get())
                w->setColor(platform::lerp(flashOrginTrans, flashDestTrans, flashTransFactor));
            // The parent stays active with the badge at alpha 0, and Update returns early until
            // the next Flash.
            if (flashTransFactor >= 1.0f) isFlash = false;
            break;
    }
}

// --- SpriteAnimation ------------------------------------------------------------------------------

void SpriteAnimation::fields(platform::Fields& f) {
    Behaviour::fields(f);
    f("frameRate", frameRate);
    f("sprites", sprites);
}

std::vector<platform::Method> SpriteAnimation::byName() {
    return {platform::method("Init", &SpriteAnimation::Init), platform::method("Hide", &SpriteAnimation::Hide)};
}

// Shows nothing by itself: clearing the flag lets the next Update light the sprites.
void SpriteAnimation::Init() {
    index = 0;
    hide = false;
}

void SpriteAnimation::Hide() {
    // The flag is needed besides switching the sprites off, as Update would otherwise light them
    // again in the next frame.
    hide = true;
    for (const auto& s : sprites) setActive(s, false);
}

void SpriteAnimation::Update() {
    if (hide || sprites.empty()) return;
    // All sprites are lit first and one is darkened at the end, so the previous dark one need not
    // be remembered.
    for (const auto& s : sprites) setActive(s, true);
    timer += platform::Time::deltaTime();
    // A rate of 0 or less keeps the dark sprite where it is.
    if (frameRate > 0.0f && timer > 1.0f / frameRate) {
        ++index;
        if (index >= static_cast<int>(sprites.size())) index = 0;
        // Restarts from 0 instead of subtracting one period. At a rate of 4 the index moves once
        // more than 0.25 seconds have gathered, and a frame of a whole second still moves it by
        // one.
        timer = 0.0f;
    }
    // Both index and sprites are public and can change between frames, so the range is checked
    // again right before the access.
    if (index < 0 || index >= static_cast<int>(sprites.size())) index = 0;
    setActive(sprites[static_cast<std::size_t>(index)], false);
}

// --- InGameUI -------------------------------------------------------------------------------------

void InGameUI::fields(platform::Fields& f) {
    Behaviour::fields(f);
    f("HPBar", HPBar);
    f("APBar", APBar);
    f("RBBar", RBBar);
    f("enemyHPBar", enemyHPBar);
    f("heatwave", heatwave);
    f("APBarNotice", APBarNotice);
    f("pressENotice", pressENotice);
    f("bulletSprite", bulletSprite);
    f("weaponNonequiped", weaponNonequiped);
    f("screenBloodBack", screenBloodBack);
    f("screenBloodRight", screenBloodRight);
    f("screenBloodLeft", screenBloodLeft);
    f("weaponsBig", weaponsBig);
    f("weaponsSmall", weaponsSmall);
    f("weaponEquiped", weaponEquiped);
    f("infiniteLabel", infiniteLabel);
    f("infiniteLabel2", infiniteLabel2);
    f("weaponEquipedPos", weaponEquipedPos);
    f("weaponNonequipedPos", weaponNonequipedPos);
    f("startMat", startMat);
    f("endMat", endMat);
    f("grenadeNum", grenadeNum);
    f("bulletNum", bulletNum);
    f("headShoot", headShoot);
    f("timeBomb", timeBomb);
    f("missionState", missionState);
    f("moneyEarned", moneyEarned);
    f("hpBagGot", hpBagGot);
    f("atkUp", atkUp);
    f("shieldGot", shieldGot);
    f("startBulletTimeSource", startBulletTimeSource);
    f("endBulletTimeSource", endBulletTimeSource);
}

void InGameUI::Awake() {
    // Logs and carries on; the methods below still test each reference they use.
    auto require = [&](bool present, const char* field) {
        if (!present) missingData(*this, field);
    };
    require(static_cast<bool>(HPBar), "HPBar");
    require(static_cast<bool>(APBar), "APBar");
    require(static_cast<bool>(RBBar), "RBBar");
    // A bar at the top of the hierarchy counts as missing too, because showing and hiding go
    // through its parent. The two badges further down follow the same rule.
    require(enemyHPBar && parentOf(enemyHPBar.get()), "enemyHPBar");
    require(heatwave && heatwave->getComponent<platform::Renderer>(), "heatwave");
    require(static_cast<bool>(APBarNotice), "APBarNotice");
    require(static_cast<bool>(pressENotice), "pressENotice");
    require(static_cast<bool>(bulletSprite), "bulletSprite");
    require(static_cast<bool>(weaponNonequiped), "weaponNonequiped");
    require(static_cast<bool>(screenBloodBack), "screenBloodBack");
    require(!screenBloodRight.empty(), "screenBloodRight");
    require(!screenBloodLeft.empty(), "screenBloodLeft");
    require(!weaponsBig.empty(), "weaponsBig");
    require(!weaponsSmall.empty(), "weaponsSmall");
    require(static_cast<bool>(weaponEquiped), "weaponEquiped");
    require(static_cast<bool>(infiniteLabel), "infiniteLabel");
    require(static_cast<bool>(infiniteLabel2), "infiniteLabel2");
    require(!weaponEquipedPos.empty(), "weaponEquipedPos");
    require(!weaponNonequipedPos.empty(), "weaponNonequipedPos");
    require(static_cast<bool>(startMat), "startMat");
    require(static_cast<bool>(endMat), "endMat");
    require(static_cast<bool>(grenadeNum), "grenadeNum");
    require(static_cast<bool>(bulletNum), "bulletNum");
    require(headShoot && parentOf(headShoot.get()), "headShoot");
    require(timeBomb && parentOf(timeBomb.get()), "timeBomb");
    require(static_cast<bool>(missionState), "missionState");
    require(static_cast<bool>(moneyEarned), "moneyEarned");
    require(static_cast<bool>(hpBagGot), "hpBagGot");
    require(static_cast<bool>(atkUp), "atkUp");
    require(static_cast<bool>(shieldGot), "shieldGot");
    require(static_cast<bool>(startBulletTimeSource), "startBulletTimeSource");
    require(static_cast<bool>(endBulletTimeSource), "endBulletTimeSource");
}

// Fills the grenade label from the stored count, so that it does not wait for the first
// UpdateGrenade call.
void InGameUI::Start() { UpdateGrenade(UIDatabaseScript::getGrenadesNum()); }

void InGameUI::applyBlood() {
    if (platform::ui::Widget* w = screenBloodBack.get()) w->setColor(bloodBackColor);
    for (const auto& r : screenBloodRight)
        if (platform::ui::Widget* w = r.get()) w->setColor(bloodRightColor);
    for (const auto& l : screenBloodLeft)
        if (platform::ui::Widget* w = l.get()) w->setColor(bloodLeftColor);
}

void InGameUI::Init() {
    // The factors stay: a hit just before a pause still fades after it.
    bloodRightColor = bloodLeftColor = bloodBackColor = platform::Color(1.0f, 1.0f, 1.0f, 0.0f);
    // The wave is hidden without touching its factor; beginHeatWave sets that to 0 before the next
    // sweep.
    setActive(heatwave, false);
    setActive(infiniteLabel, false);
    setActive(infiniteLabel2, false);
    if (GameObject* p = parentOf(headShoot.get())) p->setActive(false);
    if (GameObject* p = parentOf(timeBomb.get())) p->setActive(false);
    if (platform::ui::Slider* s = RBBar.get()) s->gameObject().setActiveRecursively(false);
    if (GameObject* p = parentOf(enemyHPBar.get())) p->setActiveRecursively(false);
    // Has to follow the colour reset above; it clears the overlays now instead of at the next
    // Update.
    applyBlood();
    if (MissionState* list = missionState.get()) list->Init();
    // The weapon icons come back from the two stored indexes, and the notice below from
    // showBulletTimeNotice, so neither is lost by running Init again.
    UpdateWeaponUI();
    UpdateBulletTimeNotice();
}

void InGameUI::Update() {
    const float dt = platform::Time::deltaTime();
    // Alpha is the factor itself. A hit sets the factor to 1, and at a bloodSpeed of 1 the overlay
    // is clear after one second; after half a second its alpha is 0.5.
    auto fade = [&](float& factor, platform::Color& color) {
        factor = platform::clamp01(factor - dt * bloodSpeed);
        color.a = factor;
    };
    fade(bloodBackFactor, bloodBackColor);
    fade(bloodRightFactor, bloodRightColor);
    fade(bloodLeftFactor, bloodLeftColor);
    applyBlood();

    GameObject* wave = heatwave.get();
    // Code placed after this return runs only while the wave is active.
    if (!wave || !wave->activeSelf()) return;
    // With the time scale at 0 the wave would stand still on the screen, so its renderer is off
    // until time runs again. The object stays active and the sweep goes on from the same factor.
    if (platform::Renderer* r = wave->getComponent<platform::Renderer>())
        r->setEnabled(platform::Time::timeScale() != 0.0f);
    heatWaveFactor = platform::clamp01(heatWaveFactor + dt * heatWaveSpeed);
    // Goes from 8 to 180: at a factor of 0.5 the scale is 8 + 172 * 0.5 = 94. With heatWaveSpeed
    // at 0.5 the full sweep takes two seconds.
    const float s = heatWaveOrginScale + (heatWaveDestScale - heatWaveOrginScale) * heatWaveFactor;
    wave->transform().setLocalScale({s, 1.0f, s});
    if (heatWaveFactor >= 1.0f) wave->setActive(false);
}

void InGameUI::SetHPBar(float value) {
    if (platform::ui::Slider* s = HPBar.get()) s->setValue(value);
}

void InGameUI::SetAPBar(float value) {
    if (platform::ui::Slider* s = APBar.get()) s->setValue(value);
}

void InGameUI::UpdateBulletNum(int num) {
    // -1: no magazine to show; -2 and below: an endless magazine.
    const bool icon = num != -1;
    // For 30 the icon and the text 30 show, and for 0 the text is 0. For -1 the icon and the text
    // go. For -2 the icon stays, the text is empty and infiniteLabel takes the place of
    // infiniteLabel2.
    const bool endless = num <= -2;
    setActive(bulletSprite, icon);
    if (platform::ui::Label* l = bulletNum.get()) l->setText(num >= 0 ? std::to_string(num) : std::string());
    setActive(infiniteLabel, endless);
    setActive(infiniteLabel2, !endless);
}

void InGameUI::UpdateGrenade(int num) {
    if (platform::ui::Label* l = grenadeNum.get()) l->setText(std::to_string(num));
}

// The icons are placed before posIndex flips, so the first call uses slot 0, the second slot 1 and
// the third slot 0 again. The flip happens on every call, even when the index is the same as
// before.
void InGameUI::UpdateEquipWeaponUI(int index) {
    curEquipIndex = index;
    UpdateWeaponUI();
    UpdateWeaponUIPos();
    // The two icon slots swap places on every switch.
    posIndex = posIndex == 0 ? 1 : 0;
}

// Leaves posIndex alone, so changing the weapon that is not in hand does not swap the slots.
void InGameUI::UpdateUnequipWeaponUI(int index) {
    curUnEquipIndex = index;
    UpdateWeaponUI();
}

void InGameUI::UpdateWeaponUI() {
    // An index of -1, or one past the end, matches no entry and turns the whole row off.
    for (std::size_t i = 0; i < weaponsBig.size(); ++i) setActive(weaponsBig[i], static_cast<int>(i) == curEquipIndex);
    for (std::size_t i = 0; i < weaponsSmall.size(); ++i)
        setActive(weaponsSmall[i], static_cast<int>(i) == curUnEquipIndex);
}

void InGameUI::UpdateWeaponUIPos() {
    // A negative posIndex becomes a huge unsigned number here and fails both range tests. A list
    // too short for the slot leaves its icon where it was.
    const auto slot = static_cast<std::size_t>(posIndex);
    if (GameObject* o = weaponEquiped.get(); o && slot < weaponEquipedPos.size())
        o->transform().setLocalPosition(weaponEquipedPos[slot]);
    if (GameObject* o = weaponNonequiped.get(); o && slot < weaponNonequipedPos.size())
        o->transform().setLocalPosition(weaponNonequipedPos[slot]);
}

void InGameUI::UpdateEnemyHPProgress(float ratio, float x, float y, float z) {
    platform::ui::Slider* bar = enemyHPBar.get();
    GameObject* parent = parentOf(bar);
    if (!bar || !parent) return;
    // The negated comparison also catches a ratio that is not a number, which a plain test for 0
    // or less would let through.
    if (!(ratio > 0.0f) || HideEnemyHPProgressFlag) {
        parent->setActiveRecursively(false);
        return;
    }
    // Asks for the state in the hierarchy, not the bar's own flag, because hiding switches the
    // parent.
    if (!bar->gameObject().activeInHierarchy()) {
        parent->setActiveRecursively(true);
        bar->setValue(0.0f);
    }
    bar->setValue(ratio);
    bar->transform().setLocalPosition({x, y, z});
}

// Hides the bar for either flag value. Passing false only lifts the block, and the bar returns
// with the next UpdateEnemyHPProgress whose ratio is above 0.
void InGameUI::HideEnemyHPProgress(bool hideFlag) {
    HideEnemyHPProgressFlag = hideFlag;
    if (GameObject* p = parentOf(enemyHPBar.get())) p->setActiveRecursively(false);
}

void InGameUI::UpdateRemoveBombProgress(float ratio) {
    platform::ui::Slider* bar = RBBar.get();
    if (!bar) return;
    // Full, empty or not a number: no bar.
    if (ratio >= 1.0f || !(ratio > 0.0f)) {
        // Switches the bar's own object, unlike the enemy bar, which goes through its parent. A
        // ratio of 0.4 shows the bar at 0.4; a ratio of 1 hides it.
        bar->gameObject().setActiveRecursively(false);
        return;
    }
    if (!bar->gameObject().activeInHierarchy()) {
        bar->gameObject().setActiveRecursively(true);
        bar->setValue(0.0f);
    }
    bar->setValue(ratio);
}

// Both waves share one object and one factor, so starting one during the other begins the sweep
// again at the small scale. Without a material the wave keeps the one it has; without a sound it
// runs silently.
void InGameUI::beginHeatWave(platform::Material* material, SoundSource* sound) {
    if (GameObject* wave = heatwave.get()) {
        // Update skips an inactive wave and switches it off at the end of each sweep, so every
        // start has to activate it.
        wave->setActive(true);
        wave->transform().setLocalScale({heatWaveOrginScale, 1.0f, heatWaveOrginScale});
        if (platform::Renderer* r = wave->getComponent<platform::Renderer>(); r && material) r->setMaterial(material);
    }
    heatWaveFactor = 0.0f;
    if (sound) sound->Play();
}

void InGameUI::StartHeatWave() { beginHeatWave(startMat.get(), startBulletTimeSource.get()); }
void InGameUI::EndHeatWave() { beginHeatWave(endMat.get(), endBulletTimeSource.get()); }

void InGameUI::ShowBulletTimeNotice(bool b) {
    showBulletTimeNotice = b;
    UpdateBulletTimeNotice();
}

void InGameUI::UpdateBulletTimeNotice() {
    // These are the names SpriteAnimation registers in byName; renaming its methods means changing
    // them here as well.
    const char* message = showBulletTimeNotice ? "Init" : "Hide";
    if (GameObject* o = APBarNotice.get()) o->sendMessage(message);
    if (GameObject* o = pressENotice.get()) o->sendMessage(message);
}

void InGameUI::HeadShoot() {
    if (FlashComponent* badge = headShoot.get()) badge->Flash();
}

void InGameUI::RemoveTimeBomb() {
    if (FlashComponent* badge = timeBomb.get()) badge->Flash();
}

void InGameUI::UpdateMissionState(const std::string& name, int complete, int total) {
    if (MissionState* list = missionState.get()) list->UpdateMissionState(name, complete, total);
}

void InGameUI::ResetMissionState() {
    if (MissionState* list = missionState.get()) list->ResetMissionState();
}

void InGameUI::EarnMoney(float num) {
    if (NoticeManager* n = moneyEarned.get()) n->ShowNotice(num);
}

// The health-bag notice always reads 200, whatever the bag healed.
void InGameUI::GetHPBag() {
    if (NoticeManager* n = hpBagGot.get()) n->ShowNotice(200.0f);
}

// This notice and the one in AtkUp carry no number, unlike those for money and the health bag.
void InGameUI::GetShield() {
    if (NoticeManager* n = shieldGot.get()) n->ShowNotice();
}

void InGameUI::AtkUp() {
    if (NoticeManager* n = atkUp.get()) n->ShowNotice();
}

}  // namespace game
