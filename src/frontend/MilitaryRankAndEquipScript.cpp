/*
 * Shows the chosen character with a weapon in its hand in the store, marks the weapons on the main
 * and vice bars, and lets the player turn the model. Store clicks pass through a type check, then
 * change the ids here and in the database, and end in the functions that switch models, weapons
 * and markers on and off. Update rebuilds the whole preview once each time the store switch goes
 * on. Turning is separate: the arrow buttons set static flags that the rotating component reads
 * every frame, beside its own mouse drag.
 */
#include "frontend/MilitaryRankAndEquipScript.h"

#include "core/UIDatabaseScript.h"
#include "frontend/ButtonScript.h"
#include "frontend/MenuSupport.h"
#include "frontend/StoreItems.h"
#include "frontend/StoreScript.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/Process.h"
#include "platform/Transform.h"
#include "platform/animation/Animation.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"

namespace game {

using DB = UIDatabaseScript;
using platform::Log;
using platform::Ref;
using platform::Transform;

namespace {
platform::ResetHook resetHook("RotateCharacterScript", [] {
    RotateCharacterScript::left = RotateCharacterScript::right = RotateCharacterScript::startRoatation = false;
});

// The container first, then every transform under it, inactive ones included.
std::vector<Ref<Transform>> markersUnder(const Ref<Transform>& container) {
    std::vector<Ref<Transform>> out;
    // An unset container gives an empty list, which showMarker takes as nothing to show. Its loop
    // skips index 0, so the container has to stay in front.
    if (Transform* c = container.get())
        for (Transform* t : c->walk(true, true)) out.emplace_back(t);
    return out;
}
}  // namespace

// --- the preview ---------------------------------------------------------------------------------

void MilitaryRankAndEquipScript::fields(platform::Fields& f) {
    Base::fields(f);
    f("character", character);
    f("equipFence", equipFence);
    f("viceEquipFence", viceEquipFence);
    f("militaryRank", militaryRank);
    f("equipPosition", equipPosition);
}

std::string MilitaryRankAndEquipScript::firstModelName() {
    // Only the first slot is tried. An empty result means there is no default character, and
    // callers must not store it as an id.
    if (!character.empty() && character[0]) return character[0]->gameObject().name();
    menu::warnOnce(*this, "MilitaryRankAndEquipScript: no first character model; no character is chosen");
    return {};
}

void MilitaryRankAndEquipScript::Start() {
    for (const auto& model : character) {
        Transform* m = model.get();
        if (!m) continue;
        characteQuaternion = m->rotation();
        if (auto* anim = m->gameObject().getComponent<platform::Animation>()) anim->playAutomatically = true;
    }
    // A saved choice wins over the first model. When neither gives a name, the database keeps the
    // character it has.
    characterId = platform::Prefs::hasKey("currentCharacter") ? platform::Prefs::getString("currentCharacter")
                                                             : firstModelName();
    if (!characterId.empty()) DB::setCurrectCharacterId(characterId);
    init();
    button = menu::findRelay();
}

void MilitaryRankAndEquipScript::init() {
    equipId = DB::getCurrectEquipId();
    viceEquipId = DB::getCurrentViceEquipId();
    gatherMarkers();
    initEquipjudge = true;
    // True when the vice bar is filled or the main bar is empty: with only a main weapon it is
    // false, with both bars empty it is true. setUnEquip restores the same rule after clearing a
    // bar.
    viceEquipFence_judge = !viceEquipId.empty() || equipId.empty();
    handEquip = DB::getHandEquip();
}

void MilitaryRankAndEquipScript::gatherMarkers() {
    equipFences = markersUnder(equipFence);
    viceEquipFences = markersUnder(viceEquipFence);
}

void MilitaryRankAndEquipScript::Update() {
    if (!turnOffOrTurnOnStore) {
        // Arms the rebuild while the store is off, so each opening runs the steps below once and
        // later frames skip them. Changes made while the store is open must therefore update the
        // preview themselves, as setEquip and setCharacter do.
        initEquipjudge = true;
        return;
    }
    if (!initEquipjudge) return;
    if (StoreScript* store = StoreScript::Instance()) {
        if (Transform* title = store->storeTitle.get(); title && !title->gameObject().activeSelf())
            title->gameObject().setActiveRecursively(true);
    } else {
        menu::warnOnce(*this, "MilitaryRankAndEquipScript: no store in the scene; its title is not shown");
    }
    replaceCharacter(characterId);
    // The markers are collected again before the two calls below, which search only these lists.
    gatherMarkers();
    setEquipFence(equipId);
    setViceEquipFence(viceEquipId);
    initEquipjudge = false;
}

// Checks that the clicked button fits the category (0 for weapons, 2 for characters) and hands
// back its id. Both references are cleared first, so at most one is set afterwards and a refused
// click leaves neither. Other categories are refused silently; a wrong or null button in a known
// category is logged.
bool MilitaryRankAndEquipScript::take(platform::Component* o, int n, std::string& id) {
    weapon_buy.reset();
    character_buy.reset();
    if (n == 0) {
        if (auto* w = dynamic_cast<SelectLevel_Store_Weapon_PreviewScript*>(o)) {
            weapon_buy = w;
            id = w->id();
            return true;
        }
    } else if (n == 2) {
        if (auto* c = dynamic_cast<SelectLevel_Store_Character_PreviewScript*>(o)) {
            character_buy = c;
            id = c->id();
            return true;
        }
    } else {
        return false;
    }
    menu::warnOnce(*this, "MilitaryRankAndEquipScript: a " + std::string(o ? o->className() : "missing button") +
                              " does not fit store category " + std::to_string(n));
    return false;
}

void MilitaryRankAndEquipScript::setAnalysisObject(platform::Component* o, int n) {
    std::string id;
    if (!take(o, n, id)) return;
    if (n == 2)
        setCharacter(true, id);
    else
        setEquip(true, id);
}

// Changes only what the model shows. Neither characterId, the bars nor the database is written, so
// the next opening of the store brings the chosen character back.
void MilitaryRankAndEquipScript::setPreviewObject(platform::Component* o, int n) {
    if (n == 2) {
        if (auto* c = dynamic_cast<SelectLevel_Store_Character_PreviewScript*>(o)) return replaceCharacter(c->id());
    } else if (n == 0) {
        if (auto* w = dynamic_cast<SelectLevel_Store_Weapon_PreviewScript*>(o)) return replaceEquip(w->id());
    } else {
        return;
    }
    menu::warnOnce(*this, "MilitaryRankAndEquipScript: a " + std::string(o ? o->className() : "missing button") +
                              " cannot be previewed in store category " + std::to_string(n));
}

void MilitaryRankAndEquipScript::setUnEquipAnalysisObject(platform::Component* o, int n) {
    std::string id;
    if (!take(o, n, id)) return;
    if (n == 2) {
        // A character cannot be taken off without a replacement, so the first model is chosen
        // instead; without one the choice stays as it is.
        if (const std::string first = firstModelName(); !first.empty()) setCharacter(true, first);
    } else {
        setUnEquip(false, id);
    }
}

void MilitaryRankAndEquipScript::setClickEquipBar(const std::string& id) {
    DB::setHandEquip(id);
    handEquip = DB::getHandEquip();
    replaceEquip(handEquip);
}

void MilitaryRankAndEquipScript::setEquip(bool judge, const std::string& id) {
    // Compared with the id remembered from before, ahead of the refresh below: choosing the main
    // weapon again puts the stored hand weapon back on the model, for instance after a preview.
    if (id == equipId) replaceEquip(DB::getHandEquip());
    equipId = DB::getCurrectEquipId();
    viceEquipId = DB::getCurrentViceEquipId();
    // Every value other than "main" is handled as the vice bar.
    const bool mainBar = DB::getSelectEquipBar() == "main";
    bool swapped = false;
    // Keeps one weapon from standing on both bars. With main A and vice B, choosing B on the main
    // bar gives main B and vice A. Choosing A there gives A twice, which means it is already in
    // place, and the function returns. With an empty vice bar, choosing A for it moves A over and
    // leaves main empty.
    if (id == equipId || id == viceEquipId) {
        // The swap is worked out aside: an id already on the edited bar stores nothing.
        std::string main = equipId, second = viceEquipId;
        if (mainBar) {
            second = main;
            main = id;
        } else {
            main = second;
            second = id;
        }
        Log::info("equipId = " + main);
        Log::info("viceEquipId = " + second);
        if (main == second) return;
        equipId = main;
        viceEquipId = second;
        DB::setCurrectEquipId(equipId);
        DB::setCurrentViceEquipId(viceEquipId);
        swapped = true;
    }
    // The edited bar is stored here also after a swap, which writes the same id once more; for a
    // weapon new to both bars this is the only place it is stored.
    if (judge) {
        Log::info("setEquip");
        DB::setHandEquip(id);
        handEquip = DB::getHandEquip();
        replaceEquip(handEquip);
        if (mainBar) {
            equipId = id;
            DB::setCurrectEquipId(equipId);
            setEquipFence(equipId);
            viceEquipFence_judge = false;
        } else {
            viceEquipId = id;
            DB::setCurrentViceEquipId(viceEquipId);
            setViceEquipFence(viceEquipId);
            viceEquipFence_judge = true;
        }
    }
    // The weapon that moved to the other bar shows there at once.
    if (swapped) {
        setEquipFence(equipId);
        setViceEquipFence(viceEquipId);
    }
}

// Clears the bar that holds the id, looking at the vice bar first; the bool is ignored. An id on
// neither bar clears nothing, and only the closing check on the flag runs.
void MilitaryRankAndEquipScript::setUnEquip(bool, const std::string& id) {
    if (id == DB::getCurrentViceEquipId()) {
        viceEquipId.clear();
        // The hand is emptied only if the cleared bar is the selected one; otherwise the model
        // keeps the weapon it shows.
        if (DB::getSelectEquipBar() == "vice") replaceEquip("");
        DB::setCurrentViceEquipId("");
        setViceEquipFence("");
        viceEquipFence_judge = false;
        Log::info("name = " + id);
    } else if (id == DB::getCurrectEquipId()) {
        equipId.clear();
        if (DB::getSelectEquipBar() == "main") replaceEquip("");
        DB::setCurrectEquipId("");
        setEquipFence("");
        viceEquipFence_judge = true;
        Log::info("name = " + id);
    }
    // An empty main bar gives true even when the vice bar is empty as well; a lone main weapon
    // gives false. With both bars filled the flag keeps its value.
    if (DB::getCurrectEquipId().empty())
        viceEquipFence_judge = true;
    else if (DB::getCurrentViceEquipId().empty())
        viceEquipFence_judge = false;
}

void MilitaryRankAndEquipScript::setCharacter(bool judge, const std::string& id) {
    if (!judge) return;
    characterId = id;
    replaceCharacter(id);
    DB::setCurrectCharacterId(id);
}

void MilitaryRankAndEquipScript::setMilitaryRank(bool judge, Transform* t) {
    if (judge && t) militaryRank = t;
}

// Shows the model whose object name equals the id and hides the others, then puts the stored hand
// weapon on it. If no name matches, every model ends up hidden and the weapon list is emptied, so
// later weapon changes find nothing to switch.
void MilitaryRankAndEquipScript::replaceCharacter(const std::string& id) {
    Transform* shown = nullptr;
    for (const auto& model : character) {
        Transform* m = model.get();
        if (!m) continue;
        if (m->gameObject().name() != id) {
            m->gameObject().setActiveRecursively(false);
            continue;
        }
        // This also turns on every weapon object below the model, so the replaceEquip call at the
        // end is needed to leave just one visible.
        m->gameObject().setActiveRecursively(true);
        m->setLocalRotation(characteQuaternion);
        shown = m;
        // Each model carries its own weapon objects under the node named by equipPosition, so the
        // list must be rebuilt for the new model. Without such a node it stays empty.
        equips.clear();
        if (Transform* hand = m->findDescendant(equipPosition))
            for (Transform* t : hand->walk(true, true)) equips.emplace_back(t);
    }
    // Set before replaceEquip, because the idle clip is played on the model this reference names.
    currentCharacterTransfrom = shown;
    if (!shown) {
        equips.clear();
        menu::warnOnce(*this, "MilitaryRankAndEquipScript: no character model named \"" + id + "\"; none is shown");
        return;
    }
    handEquip = DB::getHandEquip();
    replaceEquip(handEquip);
}

// Leaves one weapon visible in the hand. The hand node stands first in the list, and hiding it
// recursively switches off everything below it, so the entries after the match are already off. An
// empty id matches no named object: the hand stays hidden and the current animation goes on.
void MilitaryRankAndEquipScript::replaceEquip(const std::string& id) {
    for (const auto& e : equips) {
        Transform* t = e.get();
        if (!t) continue;
        if (t->gameObject().name() != id) {
            t->gameObject().setActiveRecursively(false);
            continue;
        }
        // The first pass hid the hand node itself, so the weapon's direct parent has to be
        // switched on again or the weapon would stay unseen.
        if (Transform* parent = t->parent()) parent->gameObject().setActive(true);
        t->gameObject().setActiveRecursively(true);
        // Stopping here matters: the weapon's own children come later in the list and would be
        // hidden again.
        break;
    }
    if (!id.empty()) playWaitAni(id);
}

platform::Animation* MilitaryRankAndEquipScript::currentAnimation() {
    Transform* model = currentCharacterTransfrom.get();
    if (!model) return nullptr;
    auto* anim = model->gameObject().getComponent<platform::Animation>();
    if (!anim)
        menu::warnOnce(*this, "MilitaryRankAndEquipScript: the model \"" + model->gameObject().name() + "\" has no animation");
    return anim;
}

void MilitaryRankAndEquipScript::playWaitAni(const std::string& id) {
    if (platform::Animation* anim = currentAnimation()) {
        anim->SyncLayer(0);
        replaceAni(id);
    }
}

// Translates weapon ids whose clip is spelled differently, such as "RGP" to "RPG"; other ids serve
// as the clip name unchanged. The comparison is case-sensitive, so a new weapon needs a line here
// unless its clip has exactly the same name.
std::string MilitaryRankAndEquipScript::idleClip(const std::string& weaponId) {
    if (weaponId == "HandGun") return "handgun";
    if (weaponId == "LaserGun") return "lasergun";
    if (weaponId == "RGP") return "RPG";
    return weaponId;
}

void MilitaryRankAndEquipScript::replaceAni(const std::string& id) {
    platform::Animation* anim = currentAnimation();
    if (!anim) return;
    const std::string clip = idleClip(id);
    bool found = false;
    // The clip is looked for by name first, because the state fetched below is used without a null
    // test.
    for (platform::AnimationState* s : anim->states()) found = found || s->name() == clip;
    if (!found) {
        menu::warnOnce(*this, "MilitaryRankAndEquipScript: the model \"" + anim->gameObject().name() +
                                  "\" has no idle clip \"" + clip + "\"");
        return;
    }
    platform::AnimationState* state = anim->GetState(clip);
    state->wrapMode = platform::WrapMode::Loop;
    // The idle loops at 0.4 of its normal speed, and the zero fade time below switches to it at
    // once instead of blending.
    state->speed = 0.4f;
    anim->CrossFade(clip, 0.0f);
}

void MilitaryRankAndEquipScript::showMarker(const std::vector<Ref<Transform>>& markers, const std::string& id) {
    // The container (first) stays active: a marker shown inside a hidden one would stay unseen.
    Transform* shown = nullptr;
    // The first marker with the right name is remembered and the rest, later duplicates included,
    // are hidden. An empty id hides them all.
    for (std::size_t i = 1; i < markers.size(); ++i) {
        Transform* t = markers[i].get();
        if (!t) continue;
        if (!shown && t->gameObject().name() == id && !id.empty())
            shown = t;
        else
            t->gameObject().setActiveRecursively(false);
    }
    // Done after the loop because the loop also hides the chosen marker's children; the recursive
    // call turns them back on.
    if (shown) shown->gameObject().setActiveRecursively(true);
}

void MilitaryRankAndEquipScript::setEquipFence(const std::string& id) { showMarker(equipFences, id); }
void MilitaryRankAndEquipScript::setViceEquipFence(const std::string& id) { showMarker(viceEquipFences, id); }

// --- turning the preview -------------------------------------------------------------------------

bool RotateCharacterScript::left = false;
bool RotateCharacterScript::right = false;
bool RotateCharacterScript::startRoatation = false;

void RotateCharacterScript::fields(platform::Fields& f) {
    Base::fields(f);
    f("target", target);
    f("JudgeRotateCharacter", JudgeRotateCharacter);
}

void RotateCharacterScript::Start() {
    if (!target) {
        menu::warnOnce(*this, "target = null");
    } else {
        // Update asks for this before it turns the model by the arrow buttons; dragging does not
        // depend on it.
        mouseEventJudge = true;
        auto* anim = getComponent<platform::Animation>();
        bool hasClip = false;
        if (anim)
            for (platform::AnimationState* s : anim->states()) hasClip = hasClip || s->name() == "DJ";
        // hasClip can be true only when the animation component exists, so the pointer needs no
        // second test.
        if (hasClip)
            anim->GetState("DJ")->wrapMode = platform::WrapMode::Loop;
        else
            menu::warnOnce(*this, "RotateCharacterScript: no clip \"DJ\" on its object");
    }
    init();
}

void RotateCharacterScript::init() {
    left = right = startRoatation = false;
    rotateJudge_2 = false;
}

void RotateCharacterScript::OnEnable() {
    // The stored components (0, 212.7862, 0, w) are no unit rotation: normalised before use.
    const platform::Quaternion q = transform().localRotation();
    // With w = 1 the length is about 212.7885, so the result is w ≈ 0.0047 and y ≈ 1, a turn of
    // about 179.5 degrees about the y axis. Any unit rotation therefore ends up almost half a turn
    // round, and its x and z parts are dropped.
    transform().setLocalRotation(glm::normalize(platform::Quaternion(q.w, 0.0f, 212.7862f, 0.0f)));
}

void RotateCharacterScript::setTarget(Transform* t) {
    if (!t) {
        menu::warnOnce(*this, " target = null ");
        return;
    }
    target = t;
}

void RotateCharacterScript::rotateCharacter(float speed) {
    Transform* t = target.get();
    if (!t) {
        menu::warnOnce(*this, "target = null");
        return;
    }
    // The axis is this object's up direction, not the target's. A speed of -0.2 gives a step of 4
    // and 0.2 gives -4; the step is applied per call, without scaling by frame time.
    t->rotate(transform().up(), speed * -20.0f, Transform::Space::World);
}

void RotateCharacterScript::mouseEvent() {
    using platform::Input;
    if (Input::GetMouseButtonDown(0)) {
        platform::Camera* camera = platform::Camera::main();
        platform::GameObject* judge = JudgeRotateCharacter.get();
        if (!camera || !judge) {
            menu::warnOnce(*this, camera ? "RotateCharacterScript: JudgeRotateCharacter is not set; no drag starts"
                                         : "RotateCharacterScript: no main camera; no drag starts");
        } else if (auto hit = platform::Physics::raycast(camera->screenPointToRay(Input::mousePosition()))) {
            platform::GameObject* o = hit->gameObject();
            // Objects are compared by name, so a hit on any object that shares the name starts the
            // drag. From then on the pointer may leave it; only the button's release ends the
            // turning.
            if (o && o->name() == judge->name()) rotateJudge_2 = true;
        }
    }
    // Tested after the press, so a press and release within one frame leave no drag running.
    if (Input::GetMouseButtonUp(0)) rotateJudge_2 = false;
    if (rotateJudge_2) rotateCharacter(Input::GetAxis("Mouse X"));
}

void RotateCharacterScript::Update() {
    // Only the presence of the key counts, not its value; until it exists, the model can be turned
    // by the arrow buttons alone.
    if (platform::Prefs::hasKey("completeHowToPlay")) mouseEvent();
    if (mouseEventJudge && startRoatation) {
        rotateJudge = true;
        // Left wins when both flags are set, so holding both arrows turns the model one way
        // instead of stopping it.
        if (left)
            rotateCharacter(-0.2f);
        else if (right)
            rotateCharacter(0.2f);
    }
}

void LeftAndRightRotationScript::fields(platform::Fields& f) {
    Base::fields(f);
    f("name", name);
}

std::vector<platform::Method> LeftAndRightRotationScript::byName() {
    return {platform::method("OnPress", &LeftAndRightRotationScript::OnPress)};
}

void LeftAndRightRotationScript::Awake() {
    t = 0.0f;
    press = false;
}

void LeftAndRightRotationScript::OnPress(bool pressed) {
    // Any name other than "left" acts as the right arrow. The flags are shared by both buttons, so
    // releasing either one stops the turning even if the other is still held.
    if (pressed) {
        (name == "left" ? RotateCharacterScript::left : RotateCharacterScript::right) = true;
        RotateCharacterScript::startRoatation = true;
    } else {
        RotateCharacterScript::left = RotateCharacterScript::right = RotateCharacterScript::startRoatation = false;
    }
}

}  // namespace game
