/*
 * Gathers the numbered item buttons of three categories and shows one category at a time, a page
 * per request. Setters only raise flags; Update() reads them each frame, picks the category and
 * lets displayButton() consume the arrow flags. Each category keeps a cursor that stands one past
 * its visible page and moves by whole pages. The buttons' starting positions become the page
 * slots, so they must be collected before any paging moves a button. Closing the store hides every
 * collected button and sends the categories back to their first page.
 */
#include "frontend/StoreScript.h"

#include <algorithm>

#include "frontend/StoreTabs.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"

namespace game {

using platform::Transform;

void StoreScript::fields(platform::Fields& f) {
    Base::fields(f);
    f("store", store);
    f("storeTitle", storeTitle);
    f("weapon", weapon);
    f("toolkit", toolkit);
    f("character", character);
    f("militaryRank", militaryRank);
    f("equip", equip);
}

void StoreScript::Awake() { _instance.publish(*this); }
void StoreScript::OnDestroy() { _instance.withdraw(*this); }

// The order matters: init() zeroes the lengths that initArray() fills, and initStore() can hide
// only buttons already collected.
void StoreScript::Start() {
    init();
    initArray();
    initStore();
}

void StoreScript::init() {
    turnOffOrTurnOnStore = turnOffOrTurnOnWeapon = turnOffOrTurnOnToolkit = turnOffOrTurnOnCharacter = false;
    firstTurnOnWeapon = firstTurnOnToolkit = firstTurnOnCharacter = true;
    upArrow = downArrow = false;
    // Set while the store is closed and already reset, so Update() does not run initStore() again
    // until the store has been open.
    firstInitStore = true;
    currentDisplayWeaponButtonNum = currentDisplayToolkitButtonNum = currentDisplayCharacterButtonNum = 0;
    weaponsLen = toolkitsLen = charactersLen = 0;
}

// The number sought is the count found so far and grows within a pass. With weapon_1 listed before
// weapon_0, the first pass takes weapon_0 and the second weapon_1. A second weapon_0 is passed
// over, as the search has moved on to 1.
StoreScript::Buttons StoreScript::collectNumbered(Transform& container, const std::string& prefix) {
    const std::vector<Transform*> all = container.walk(true, true);
    Buttons out;
    // count - 1 passes, each taking every name that carries the next number.
    for (std::size_t pass = 0; pass + 1 < all.size(); ++pass)
        for (Transform* t : all)
            if (t->gameObject().name() == prefix + std::to_string(out.size())) out.emplace_back(t);
    return out;
}

void StoreScript::collect(const platform::Ref<Transform>& container, const char* prefix, Buttons& out, int& len,
                          std::vector<platform::Vector3>& slots, int pageSize) {
    // Sized before the container is tested, so there is a slot for each place on the page even
    // without one; slots with no button stay at zero.
    slots.assign(static_cast<std::size_t>(pageSize), platform::Vector3(0.0f));
    Transform* c = container.get();
    if (!c) return;
    out = collectNumbered(*c, prefix);
    len = static_cast<int>(out.size());
    for (std::size_t i = 0; i < slots.size() && i < out.size(); ++i)
        if (Transform* b = out[i].get()) slots[i] = b->position();
}

void StoreScript::initArray() {
    collect(weapon, "weapon_", weapons, weaponsLen, weaponStartPoint, displayWeaponButtonNum);
    collect(toolkit, "toolkit_", toolkits, toolkitsLen, toolkitStartPoint, displayToolkitButtonNum);
    collect(character, "character_", characters, charactersLen, characterStartPoint, displayCharacterButtonNum);
}

void StoreScript::turnOffButton(Buttons& buttons, int len) {
    for (int i = 0; i < len && i < static_cast<int>(buttons.size()); ++i)
        if (Transform* b = buttons[static_cast<std::size_t>(i)].get()) b->gameObject().setActiveRecursively(false);
}

void StoreScript::resetCategory(Buttons& buttons, int len, int& cursor, bool& firstShow) {
    turnOffButton(buttons, len);
    cursor = 0;
    // Makes the next turnOn() run the category's init step again, which asks for the first page.
    firstShow = true;
}

void StoreScript::turnOffWeapon() {
    resetCategory(weapons, weaponsLen, currentDisplayWeaponButtonNum, firstTurnOnWeapon);
}
void StoreScript::turnOffToolkit() {
    resetCategory(toolkits, toolkitsLen, currentDisplayToolkitButtonNum, firstTurnOnToolkit);
}
void StoreScript::turnOffCharacter() {
    resetCategory(characters, charactersLen, currentDisplayCharacterButtonNum, firstTurnOnCharacter);
}

void StoreScript::initCharacterEquip() {
    if (Transform* t = storeTitle.get()) t->gameObject().setActiveRecursively(false);
}

void StoreScript::initTitle() {
    if (Transform* t = storeTitle.get()) t->gameObject().setActiveRecursively(true);
}

void StoreScript::initStore() {
    initCharacterEquip();
    if (Transform* s = store.get()) s->gameObject().setActive(true);
    currentDisplayWeaponButtonNum = currentDisplayToolkitButtonNum = currentDisplayCharacterButtonNum = 0;
    turnOffCharacter();
    turnOffToolkit();
    turnOffWeapon();
}

void StoreScript::initWeapon() {
    // Opening a category is a page request: with the cursor at 0, a step down shows the first
    // page. The other two are reset, so they reopen at their first page.
    downArrow = true;
    turnOffCharacter();
    turnOffToolkit();
}
void StoreScript::initToolkit() {
    downArrow = true;
    turnOffCharacter();
    turnOffWeapon();
}
void StoreScript::initCharacter() {
    downArrow = true;
    turnOffToolkit();
    turnOffWeapon();
}

// `followAfterPaging` chooses when the two position flags are raised: false on the first show
// only, true after each request handed to the pager.
void StoreScript::turnOn(bool& firstShow, void (StoreScript::*initCategory)(), Buttons& buttons, int len,
                         const std::vector<platform::Vector3>& slots, int& cursor, int pageSize, bool followAfterPaging) {
    if (firstShow) {
        (this->*initCategory)();
        firstShow = false;
        if (!followAfterPaging) SelectLevel_UpScript::startUpdateButtonPosition = SelectLevel_DownScript::startUpdateButtonPosition = true;
    }
    if (!upArrow && !downArrow) return;
    displayButton(buttons, len, slots, cursor, pageSize, upArrow, downArrow);
    if (followAfterPaging) SelectLevel_UpScript::startUpdateButtonPosition = SelectLevel_DownScript::startUpdateButtonPosition = true;
}

void StoreScript::turnOnWeapon() {
    turnOn(firstTurnOnWeapon, &StoreScript::initWeapon, weapons, weaponsLen, weaponStartPoint,
           currentDisplayWeaponButtonNum, displayWeaponButtonNum, false);
}
void StoreScript::turnOnToolkit() {
    turnOn(firstTurnOnToolkit, &StoreScript::initToolkit, toolkits, toolkitsLen, toolkitStartPoint,
           currentDisplayToolkitButtonNum, displayToolkitButtonNum, false);
}
void StoreScript::turnOnCharacter() {
    turnOn(firstTurnOnCharacter, &StoreScript::initCharacter, characters, charactersLen, characterStartPoint,
           currentDisplayCharacterButtonNum, displayCharacterButtonNum, true);
}

void StoreScript::perFrameOpen() {
    // Done even while the store is closed; closing hides the buttons, not their containers.
    for (auto* c : {&weapon, &toolkit, &character})
        if (Transform* t = c->get()) t->gameObject().setActive(true);
}

void StoreScript::Update() {
    perFrameOpen();
    if (turnOffOrTurnOnStore) {
        if (turnOffOrTurnOnWeapon)
            turnOnWeapon();
        else if (turnOffOrTurnOnToolkit)
            turnOnToolkit();
        else if (turnOffOrTurnOnCharacter)
            turnOnCharacter();
        firstInitStore = false;
    } else if (!firstInitStore) {
        // Once per closing; the flag set below stops a repeat on the next frame.
        initStore();
        firstInitStore = true;
    }
}

// With 10 buttons and pages of 4, steps down move the cursor 0, 4, 8, 12; the last shows buttons 8
// and 9 and hides 4 to 7. Another step down is refused, as 12 is past the end. A step up from 12
// shows 4 to 7 again and leaves 8; at 4 it is refused. If both flags are set, one is handled and
// the other waits for the next call.
void StoreScript::displayButton(Buttons& target, int targetLen, const std::vector<platform::Vector3>& targetPoint,
                                int& currentDisplayNum, int displayNum, bool& up, bool& down) {
    // Copies, because the loops move the cursor while they still compute indices from its old
    // value.
    const int c = currentDisplayNum;
    const int d = displayNum;
    const int n = std::min(targetLen, static_cast<int>(target.size()));
    auto button = [&](int i) -> Transform* { return target[static_cast<std::size_t>(i)].get(); };
    auto show = [&](int i, int slot) {
        Transform* b = button(i);
        if (!b) return;
        b->gameObject().setActiveRecursively(true);
        if (slot < static_cast<int>(targetPoint.size())) b->setPosition(targetPoint[static_cast<std::size_t>(slot)]);
    };
    auto hide = [&](int i) {
        if (Transform* b = button(i)) b->gameObject().setActiveRecursively(false);
    };
    if (c >= n && down) {
        down = false;
        return;
    }
    if (c - d <= 0) {
        if (up) {
            up = false;
            return;
        }
    } else if (up) {
        for (int i = 0; i < d; ++i) {
            if (c - 2 * d + i >= 0) show(c - 2 * d + i, i);
            if (c - d + i < n) hide(c - d + i);
            // Counted for empty places too, so the cursor stays a multiple of the page size after
            // a short last page.
            --currentDisplayNum;
        }
        up = false;
        return;
    }
    if (!down) return;
    for (int i = 0; i < d; ++i) {
        if (c + i < n) show(c + i, i);
        if (c + i - d >= 0 && c + i - d < n) hide(c + i - d);
        ++currentDisplayNum;
    }
    down = false;
}

}  // namespace game
