/*
 * Turns what the player does in the tutorial level into progress: key presses, clicks and trigger
 * entries move the shared step counter of HowToPlayManagerScript, call the tutorial object, or
 * both. Handlers reach that object through tutorial(), which looks it up on first need and keeps
 * it, and they test for its absence. The counter is static and several scripts here read and write
 * it, so the order of reading, reporting and raising it within a handler matters. The oil barrel
 * differs: it is held disabled until startThirteenStep is called, and it reports through the
 * static oilBarrel count.
 */
#include "level/HowToPlaySteps.h"

#include "combat/Explosive.h"
#include "combat/GameInput.h"
#include "core/MusicAndSoundManagerScript.h"
#include "level/HowToPlayInSceneScript.h"
#include "level/HowToPlayManagerScript.h"
#include "level/MessageCenter.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/LogOnce.h"
#include "platform/World.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"

namespace game {

using platform::Input;
using platform::KeyCode;
using Steps = HowToPlayManagerScript;

namespace {

// The two place blocks ignore colliders on other layers; the coin tests the tag "Player" instead.
constexpr int kPlayerLayer = 8;

// The menu sound manager of the scene; none in a scene without one, and during teardown.
MusicAndSoundManagerScript* sounds() {
    // Nothing is kept between calls: the object is searched by name each time, and callers must
    // test the result.
    platform::GameObject* o = platform::GameObject::find("MusicAndSoundManagerScript");
    return o ? o->getComponent<MusicAndSoundManagerScript>() : nullptr;
}

}  // namespace

void HowToPlayStepScript::fields(platform::Fields& f) {
    Base::fields(f);
    f("howToPlayInSceneScript", howToPlayInSceneScript);
}

// A reference set in the scene wins; the search by name runs only while the reference is empty, so
// a scene without the object is searched again on every call.
HowToPlayInSceneScript* HowToPlayStepScript::tutorial() {
    if (!howToPlayInSceneScript)
        if (platform::GameObject* o = platform::GameObject::find("HowToPlay"))
            howToPlayInSceneScript = o->getComponent<HowToPlayInSceneScript>();
    HowToPlayInSceneScript* t = howToPlayInSceneScript.get();
    if (!t) platform::logOnce(*this, platform::LogLevel::Warning,
            std::string(className()) + " on \"" + gameObject().name() + "\": no tutorial to report to");
    return t;
}

// --- the OK panel ---------------------------------------------------------------------------------

std::vector<platform::Method> HowToPlay_AllSteps_OkScript::byName() {
    return {platform::method("OnClick", &HowToPlay_AllSteps_OkScript::OnClick)};
}

void HowToPlay_AllSteps_OkScript::OnEnable() {
    if (MusicAndSoundManagerScript* s = sounds()) {
        s->turnOnEnterPrompt();
        s->turnOnTypeSound();
    }
}

void HowToPlay_AllSteps_OkScript::OnDisable() {
    if (MusicAndSoundManagerScript* s = sounds()) s->turnOffCancelPrompt();
}

void HowToPlay_AllSteps_OkScript::Update() {
    // GetKeyDown holds only in the frame the key goes down, so keeping Space pressed confirms
    // once.
    if (!Input::GetKeyDown(KeyCode::Space)) return;
    OnClick();
    // The press confirms; it must not throw a grenade too.
    GameInput::Instance().DisableGrenade();
}

// Shared by the Space key and by a click, which arrives by method name. The prompt is switched off
// before the step is set running.
void HowToPlay_AllSteps_OkScript::OnClick() {
    if (HowToPlayInSceneScript* t = tutorial()) {
        t->setDisplayNpcPrompt(false);
        t->setRunStep(true);
    }
}

// --- the controls picture -------------------------------------------------------------------------

std::vector<platform::Method> HowToPlay_One_OKScript::byName() {
    return {platform::method("OnClick", &HowToPlay_One_OKScript::OnClick)};
}

void HowToPlay_One_OKScript::Update() {
    // GetKey holds for as long as Space is down, so a key already held when the step becomes 3
    // counts too. OnClick moves the counter to 4, which makes this test fail on the next frame.
    if (Steps::getCurrentSteps() == 3 && Input::GetKey(KeyCode::Space)) OnClick();
}

void HowToPlay_One_OKScript::OnClick() {
    // Setting 3 first makes the result 4 whatever the counter held: a click at step 2 gives 3 and
    // then 4. The tutorial is told only after that, with the counter already moved.
    Steps::setCurrentSteps(3);
    Steps::setCurrentSteps(Steps::getCurrentSteps() + 1);
    if (HowToPlayInSceneScript* t = tutorial()) t->end_Three_Step();
    GameInput::Instance().DisableGrenade();
}

// --- the place blocks -----------------------------------------------------------------------------

void HowToPlay_Four_EnterBlockScript::OnTriggerEnter(platform::Collider& other) {
    if (other.layer() != kPlayerLayer) return;
    HowToPlayInSceneScript* t = tutorial();
    // The test for 4 reads the counter before the raise, the test for 8 after it. Entering at 7
    // raises it to 8 and so ends step 7; entering at 5 only leaves 6.
    if (Steps::getCurrentSteps() == 4 && t) t->end_Four_Step();
    Steps::setCurrentSteps(Steps::getCurrentSteps() + 1);
    if (Steps::getCurrentSteps() == 8 && t) t->end_Seven_Step();
}

void HowToPlay_Seven_EnterBloodBlockScript::OnTriggerEnter(platform::Collider& other) {
    if (other.layer() != kPlayerLayer) return;
    // The raise has no step check. The block then destroys itself, so walking over the same spot
    // later does not raise the counter again.
    Steps::setCurrentSteps(Steps::getCurrentSteps() + 1);
    platform::destroy(&gameObject());
}

// --- the coin -------------------------------------------------------------------------------------

void HowToPlay_CoinScript::OnTriggerEnter(platform::Collider& other) {
    // A second entry must not strand step 10 below zero.
    if (other.compareTag("Player") && HowToPlayInSceneScript::coin > 0) --HowToPlayInSceneScript::coin;
}

// --- the oil barrel -------------------------------------------------------------------------------

platform::Collider* HowToPlay_Thirteen_Step_oilBarrelScript::barrelCollider() {
    // For the places where a missing collider deserves the one-time warning; lock() and LateUpdate
    // read collider_ directly.
    platform::Collider* c = collider_.get();
    if (!c) platform::logOnce(*this, platform::LogLevel::Warning,
            "HowToPlay_Thirteen_Step_oilBarrelScript on \"" + gameObject().name() + "\": no collider");
    return c;
}

platform::Renderer* HowToPlay_Thirteen_Step_oilBarrelScript::barrelRenderer() {
    platform::Renderer* r = renderer_.get();
    if (!r) platform::logOnce(*this, platform::LogLevel::Warning,
            "HowToPlay_Thirteen_Step_oilBarrelScript on \"" + gameObject().name() + "\": no renderer");
    return r;
}

void HowToPlay_Thirteen_Step_oilBarrelScript::Awake() {
    explosive_ = getComponent<Explosive>();
    // The prop's own collider: the one its reset turns back on.
    collider_ = getComponent<platform::Collider>();
    renderer_ = getComponent<platform::Renderer>();
    if (!explosive_) platform::logOnce(*this, platform::LogLevel::Warning,
            "HowToPlay_Thirteen_Step_oilBarrelScript on \"" + gameObject().name() + "\": no Explosive");
    if (platform::Renderer* r = barrelRenderer())
        if (platform::Material* m = r->material()) {
            // lock() paints this colour back. The flag keeps it from painting the white default
            // when no material was found.
            lockColor_ = m->color();
            colorTaken_ = true;
        }
    // Switched off here so that the enable that counts is the one in startThirteenStep.
    if (Explosive* e = explosive_.get()) e->setEnabled(false);
    if (platform::Collider* c = barrelCollider()) c->setEnabled(false);
}

// Takes back what a re-arming sets up: prop and collider go off, the message center drops the
// prop, and the colour saved in Awake returns. A missing component skips its own part only.
void HowToPlay_Thirteen_Step_oilBarrelScript::lock() {
    Explosive* e = explosive_.get();
    if (e) e->setEnabled(false);
    if (platform::Collider* c = collider_.get()) c->setEnabled(false);
    if (e) MessageCenter::Instance().RemoveExplo(e);
    if (platform::Renderer* r = renderer_.get(); r && colorTaken_)
        if (platform::Material* m = r->material()) m->setColor(lockColor_);
}

void HowToPlay_Thirteen_Step_oilBarrelScript::LateUpdate() {
    // Awake left the collider off, so finding it on before the step starts means the prop was
    // armed again. LateUpdate comes after the frame's Update calls and so catches a change made in
    // them.
    if (!started)
        if (platform::Collider* c = collider_.get(); c && c->enabled()) lock();
    // The explosion is read from the renderer being off. The count is set to 0 rather than
    // lowered, so repeating this each frame changes nothing more.
    if (platform::Renderer* r = renderer_.get(); r && !r->enabled()) HowToPlayInSceneScript::oilBarrel = 0;
}

void HowToPlay_Thirteen_Step_oilBarrelScript::startThirteenStep() {
    // Must be set before the collider comes on, or the next LateUpdate would lock the barrel
    // again.
    started = true;
    // Its first enable runs the prop's first-frame step: colour taken, reset, listed with the hub.
    if (Explosive* e = explosive_.get()) e->setEnabled(true);
    if (platform::Collider* c = barrelCollider()) c->setEnabled(true);
}

// --- the resume widget ----------------------------------------------------------------------------

std::vector<platform::Method> HowToPlay_ResumeScript::byName() {
    return {platform::method("OnPress", &HowToPlay_ResumeScript::OnPress)};
}

void HowToPlay_ResumeScript::Awake() {
    // When the object exists, this replaces a reference set in the scene; if none results,
    // tutorial() searches again at the press.
    if (platform::GameObject* o = platform::GameObject::find("HowToPlay"))
        howToPlayInSceneScript = o->getComponent<HowToPlayInSceneScript>();
}

// The flag is ignored, so true and false both set the value 1.
void HowToPlay_ResumeScript::OnPress(bool) {
    if (HowToPlayInSceneScript* t = tutorial()) t->setESCNum(1);
}

}  // namespace game
