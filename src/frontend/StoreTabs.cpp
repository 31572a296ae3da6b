/*
 * Keeps the store's tabs, page arrows and equip-bar button in step with shared menu state. Click
 * handlers hand the request to the ButtonScript relay or to StoreScript and change static flags;
 * the per-frame methods then read those flags and the MainMenuUIManagerScript state to set
 * sprites, labels and positions. The category tabs exclude one another through their static
 * selectStatusJudge flags, and the arrows move only while their startUpdateButtonPosition flags
 * are set. The tabs and arrows record their resting positions in Awake(), which has to run first
 * because later methods overwrite the live values and restore them from those records.
 */
#include "frontend/StoreTabs.h"

#include "core/MusicAndSoundManagerScript.h"
#include "core/UIDatabaseScript.h"
#include "frontend/ButtonScript.h"
#include "frontend/MainMenuUIManagerScript.h"
#include "frontend/StoreScript.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/Process.h"
#include "platform/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "services/AdmobScript.h"

namespace game {

using platform::method;
using platform::Vector3;
using platform::ui::ImageButton;
using platform::ui::Sprite;
using M = MainMenuUIManagerScript;

namespace {
// These statics belong to no instance, so destroying the components does not restore them; the
// hook puts back their initial values. The weapon tab's flag also goes to false here and becomes
// true again in its Awake().
platform::ResetHook resetHook("StoreTabs", [] {
    SelectLevel_StoreScript::adCount = 0;
    SelectLevel_WeaponScript::selectStatusJudge = false;
    SelectLevel_ToolkitScript::selectStatusJudge = false;
    SelectLevel_CharacteScript::selectStatusJudge = false;
    SelectLevel_CoinScript::selectStatusJudge = false;
    SelectLevel_UpScript::startUpdateButtonPosition = false;
    SelectLevel_DownScript::startUpdateButtonPosition = false;
    SelectLevel_EquipReplacecript::replaceJudge = false;
});

const Vector3 kUp(0, 1, 0), kDown(0, -1, 0);

void moveTo(platform::Transform& t, const Vector3& p) { t.setLocalPosition(p); }

}  // namespace

// A category other than the three paged ones gives the default page {0, 1, 0}. With it both arrows
// take their far positions, since 0 - 1 <= 0 holds and 0 < 0 does not, and the label reads "1/1".
StorePage storePage(const StoreScript& store, int category) {
    switch (category) {
        case M::characterAttributeStates::weapon:
            return {store.getCurrentDisplayWeaponButtonNum(), store.getDisplayWeaponButtonNum(), store.getWeaponsLen()};
        case M::characterAttributeStates::toolkit:
            return {store.getCurrentDisplayToolkitButtonNum(), store.getDisplayToolkitButtonNum(),
                    store.getToolkitsLen()};
        case M::characterAttributeStates::selectCharacter:
            return {store.getCurrentDisplayCharacterButtonNum(), store.getDisplayCharacterButtonNum(),
                    store.getCharactersLen()};
        default:
            return {};
    }
}

// With cursor 8, page size 4 and length 10, p is 8 / 4 = 2 and t is (10 + 3) / 4 = 3, giving
// "2/3". Adding d - 1 before the division is what counts the partly filled last page.
std::string pageLabel(const StorePage& page) {
    // A page size of 0 would divide by zero, so anything below 1 counts as 1.
    const int d = page.pageSize > 0 ? page.pageSize : 1;
    int p = page.cursor / d;
    int t = (page.length + d - 1) / d;
    if (p == 0) p = 1;
    if (t == 0) t = 1;
    return std::to_string(p) + "/" + std::to_string(t);
}

// --- the store tab ---------------------------------------------------------------------

int SelectLevel_StoreScript::adCount = 0;

void SelectLevel_StoreScript::fields(platform::Fields& f) {
    Base::fields(f);
    f("icon", icon);
    f("font", font);
    f("move_y", move_y);
}

std::vector<platform::Method> SelectLevel_StoreScript::byName() {
    return {method("OnPress", &SelectLevel_StoreScript::OnPress), method("OnClick", &SelectLevel_StoreScript::OnClick)};
}

void SelectLevel_StoreScript::Awake() {
    manager_ = menu::findManager();
    button_ = menu::findRelay();
    imageButton_ = getComponent<ImageButton>();
    sprite_ = gameObject().getComponentInChildren<Sprite>(true);
    // Saved because LateUpdate() overwrites the button's normalSprite while the store is open;
    // this copy is the only way back to the idle image.
    if (ImageButton* b = imageButton_.get()) normalImage = b->normalSprite;
    if (platform::Transform* i = icon.get()) {
        iconStartPoint = i->localPosition();
        // End points are computed once from the starting position, so LateUpdate() can assign them
        // every frame without the offset adding up.
        iconEndPoint = iconStartPoint + kUp * move_y;
    }
    if (platform::Transform* t = font.get()) {
        fontStarePoint = t->localPosition();
        fontEndPoint = fontStarePoint + kUp * move_y;
    }
    gameObject_startPoint = transform().localPosition();
    gameObject_endPoint = gameObject_startPoint + kDown * 6.2f;
}

// The highlighted look is applied again on every frame the store is open. The idle look is
// restored once, on the first frame after leaving, with selectStatusJudge remembering that a
// restore is due.
void SelectLevel_StoreScript::LateUpdate() {
    M* manager = manager_.get();
    if (!manager) {
        menu::warnOnce(*this, "SelectLevel_StoreScript: no \"MainMenuUIManagerScript\"");
        return;
    }
    ImageButton* b = imageButton_.get();
    Sprite* s = sprite_.get();
    if (manager->getCurrentSelectLevelStates() == M::selectLevelStates::store) {
        if (b && s) {
            s->setSpriteName(b->pressedSprite);
            // The button's own normal sprite changes too, so that a return to its normal state
            // still shows the pressed image.
            b->normalSprite = b->pressedSprite;
            // The sizing follows the name change because it has to fit the sprite just chosen.
            s->MakePixelPerfect();
        }
        if (platform::Transform* i = icon.get()) {
            moveTo(*i, iconEndPoint);
            menu::highlightIcon(i, true);
        }
        if (platform::Transform* t = font.get()) moveTo(*t, fontEndPoint);
        selectStatusJudge = true;
        moveTo(transform(), gameObject_endPoint);
    } else if (selectStatusJudge) {
        if (b) b->normalSprite = normalImage;
        if (s) {
            s->setSpriteName(normalImage);
            s->MakePixelPerfect();
        }
        selectStatusJudge = false;
        if (platform::Transform* i = icon.get()) {
            moveTo(*i, iconStartPoint);
            menu::highlightIcon(i, false);
        }
        if (platform::Transform* t = font.get()) moveTo(*t, fontStarePoint);
        moveTo(transform(), gameObject_startPoint);
    }
}

// Marks the tab as needing a restore even if the press never opens the store: the next
// LateUpdate() under another tab then puts the idle sprite and positions back.
void SelectLevel_StoreScript::OnPress(bool pressed) {
    if (pressed) selectStatusJudge = true;
}

void SelectLevel_StoreScript::OnClick() {
    M* manager = manager_.get();
    ButtonScript* relay = button_.get();
    if (!manager || !relay) {
        menu::warnOnce(*this, "SelectLevel_StoreScript: no relay or state machine; the click is skipped");
        return;
    }
    // A click refused here does not count towards the interstitial.
    if (!manager->getActivateSelectLevelButton()) return;
    relay->selectWave_Back();
    relay->selectLevel_Store();
    // The counter runs 1, 2, 3; at 3 it returns to 0 and the interstitial is requested. Being
    // static, it is shared by all instances.
    if (++adCount > 2) {
        adCount = 0;
        AdmobScript::s_ShowInterstitial(0.2f, nullptr, false);
    }
}

// --- the category tabs -------------------------------------------------------------------

bool SelectLevel_WeaponScript::selectStatusJudge = false;
bool SelectLevel_ToolkitScript::selectStatusJudge = false;
bool SelectLevel_CharacteScript::selectStatusJudge = false;
bool SelectLevel_CoinScript::selectStatusJudge = false;

void StoreCategoryTab::fields(platform::Fields& f) {
    Base::fields(f);
    f("target", target);
    f("gameObjectEndPoint_y", gameObjectEndPoint_y);
}

std::vector<platform::Method> StoreCategoryTab::byName() { return {method("OnClick", &StoreCategoryTab::OnClick)}; }

void StoreCategoryTab::Awake() {
    manager_ = menu::findManager();
    button_ = menu::findRelay();
    imageButton_ = getComponent<ImageButton>();
    sprite_ = gameObject().getComponentInChildren<Sprite>(true);
    // A target already assigned is kept; otherwise the tab's own sprite is the one resized.
    if (!target) target = sprite_;
    if (ImageButton* b = imageButton_.get()) {
        // All three names are copied because the looks below rewrite the button's normal, hover
        // and pressed sprites, and later choices must come from the original names.
        normalImage = b->normalSprite;
        hoverImage = b->hoverSprite;
        pressImage = b->pressedSprite;
    }
    initButtonImage = true;
    gameObejctStartPoint = transform().localPosition();
    gameObjectEndPoint = gameObejctStartPoint + kUp * gameObjectEndPoint_y;
}

// Clears all four flags before setting this tab's through selected(), so exactly one is set
// afterwards. The deselected tabs are not redrawn here; each notices its cleared flag in its own
// LateUpdate().
void StoreCategoryTab::selectOnly() {
    SelectLevel_WeaponScript::selectStatusJudge = false;
    SelectLevel_ToolkitScript::selectStatusJudge = false;
    SelectLevel_CharacteScript::selectStatusJudge = false;
    SelectLevel_CoinScript::selectStatusJudge = false;
    selected() = true;
}

bool StoreCategoryTab::pressedLook() {
    M* manager = manager_.get();
    return manager && manager->getCurrentCharacterAttributeState() == storeCategory();
}

// Runs on every frame the store is closed. Resetting the category to weapon makes the store open
// on weapons next time, and initButtonImage keeps the idle look being reapplied.
void StoreCategoryTab::outsideStore() {
    selected() = false;
    initButtonImage = true;
    if (M* manager = manager_.get()) manager->setCurrentCharacterAttributeState(M::characterAttributeStates::weapon);
}

void StoreCategoryTab::selectedLook() {
    if (Sprite* s = sprite_.get()) s->setSpriteName(pressImage);
    // Hover gets the pressed image as well, so pointing at the open tab does not change its look.
    if (ImageButton* b = imageButton_.get()) b->normalSprite = b->hoverSprite = pressImage;
    if (Sprite* t = target.get()) t->MakePixelPerfect();
    moveTo(transform(), gameObjectEndPoint);
}

void StoreCategoryTab::normalLook() {
    if (Sprite* s = sprite_.get()) s->setSpriteName(normalImage);
    if (ImageButton* b = imageButton_.get()) {
        b->normalSprite = normalImage;
        b->hoverSprite = hoverImage;
    }
    if (Sprite* t = target.get()) t->MakePixelPerfect();
}

// Chooses between the selected look, applied every frame, and the idle look, applied once per
// initButtonImage request. A selected tab returns before that request is consumed, so it stays
// pending: when another tab's click clears the flag, the next frame draws the idle look and moves
// this tab back to its start.
void StoreCategoryTab::LateUpdate() {
    M* manager = manager_.get();
    if (!manager) {
        menu::warnOnce(*this, std::string(className()) + ": no \"MainMenuUIManagerScript\"");
        return;
    }
    if (!manager->getActivateSelectLevelButton()) return;
    // Evaluated before anything else because the coin tab's pressedLook() also requests the idle
    // look, which the end of this method consumes in the same frame.
    if (ImageButton* b = imageButton_.get()) b->pressedSprite = pressedLook() ? pressImage : hoverImage;
    const bool inStore = manager->getCurrentSelectLevelStates() == M::selectLevelStates::store;
    if (!inStore) outsideStore();
    if (inStore && selected()) {
        selectedLook();
        return;
    }
    // Reached by the weapon tab, whose outsideStore() keeps it selected while the store is closed;
    // its looks are left untouched until the store opens.
    if (!inStore && selected()) return;
    if (initButtonImage) {
        normalLook();
        initButtonImage = false;
        moveTo(transform(), gameObejctStartPoint);
    }
}

// With both flags off, followed() yields no page, so the arrows and the page label keep their last
// state.
void StoreCategoryTab::clearArrowsFollow() {
    SelectLevel_UpScript::startUpdateButtonPosition = false;
    SelectLevel_DownScript::startUpdateButtonPosition = false;
}

void StoreCategoryTab::OnClick() { click(); }

// Shared path of the three paged tabs. The order matters: the store's flags are sampled before the
// relay can change them, the arrows are paused, the guards run, and only then are the tab, the
// relay, the store flags and the coin panel updated.
void StoreCategoryTab::categoryClick(void (ButtonScript::*select)(), int category, bool showRight) {
    StoreScript* store = StoreScript::Instance();
    // A click on the category already open and shown finds no reset to restart the arrows.
    bool stillShown = false;
    if (store) {
        switch (category) {
            case M::characterAttributeStates::weapon: stillShown = store->turnOffOrTurnOnWeapon && !store->firstTurnOnWeapon; break;
            case M::characterAttributeStates::toolkit: stillShown = store->turnOffOrTurnOnToolkit && !store->firstTurnOnToolkit; break;
            default: stillShown = store->turnOffOrTurnOnCharacter && !store->firstTurnOnCharacter; break;
        }
    }
    clearArrowsFollow();
    M* manager = manager_.get();
    ButtonScript* relay = button_.get();
    if (!manager || !relay) {
        menu::warnOnce(*this, std::string(className()) + ": no relay or state machine; the click is skipped");
        return;
    }
    if (!manager->getActivateSelectLevelButton()) return;
    SelectLevel_CoinScript* coin = SelectLevel_CoinScript::instance.get();
    if (!coin) menu::warnOnce(*this, std::string(className()) + ": no coin tab; its panel is left alone");
    selectOnly();
    // Undoes the coin tab's click, which hides this object.
    if (showRight && coin && coin->right) coin->right->setActive(true);
    // Left pending while the tab is selected, so the idle look is drawn once when another tab
    // takes over.
    initButtonImage = true;
    (relay->*select)();
    if (store) {
        // Three comparisons with one category leave exactly one of the flags true.
        store->turnOffOrTurnOnWeapon = category == M::characterAttributeStates::weapon;
        store->turnOffOrTurnOnToolkit = category == M::characterAttributeStates::toolkit;
        store->turnOffOrTurnOnCharacter = category == M::characterAttributeStates::selectCharacter;
    } else {
        menu::warnOnce(*this, std::string(className()) + ": no \"StoreScript\"");
    }
    if (coin && coin->coinPanel) coin->coinPanel->setActive(false);
    // Reverses the pause made by clearArrowsFollow() above, once the category has been set again.
    if (stillShown) SelectLevel_UpScript::startUpdateButtonPosition = SelectLevel_DownScript::startUpdateButtonPosition = true;
}

void SelectLevel_WeaponScript::Awake() {
    StoreCategoryTab::Awake();
    selectStatusJudge = true;
}
// Replaces the base version so that weapons stay the preselected tab while the store is closed.
// The base version would clear the flag, and the store would open with no tab selected.
void SelectLevel_WeaponScript::outsideStore() {
    selectStatusJudge = true;
    initButtonImage = true;
}
void SelectLevel_WeaponScript::click() { categoryClick(&ButtonScript::selectLevel_Weapon, M::characterAttributeStates::weapon, true); }

void SelectLevel_ToolkitScript::Awake() {
    StoreCategoryTab::Awake();
    selectStatusJudge = false;
}
void SelectLevel_ToolkitScript::click() { categoryClick(&ButtonScript::selectLevel_Toolkit, M::characterAttributeStates::toolkit, false); }

void SelectLevel_CharacteScript::Awake() {
    StoreCategoryTab::Awake();
    selectStatusJudge = false;
}
void SelectLevel_CharacteScript::click() {
    categoryClick(&ButtonScript::selectLevel_SelectCharacter, M::characterAttributeStates::selectCharacter, false);
}

void SelectLevel_CoinScript::fields(platform::Fields& f) {
    Base::fields(f);
    f("coins", coins);
    f("attributeNums", attributeNums);
    f("coinPanel", coinPanel);
    f("right", right);
}

// Publishes itself so that the other tabs can reach coinPanel and right. Each amount label is
// paired with the pack at the same index, so the defaults give "X 1000" for index 0; a null label
// entry is skipped without shifting the others.
void SelectLevel_CoinScript::Awake() {
    StoreCategoryTab::Awake();
    instance.publish(*this);
    for (std::size_t i = 0; i < attributeNums.size(); ++i) {
        platform::GameObject* o = attributeNums[i].get();
        if (!o) continue;
        if (i >= coins.size()) {
            menu::warnOnce(*this, "SelectLevel_CoinScript: fewer coin packs than amount labels");
            break;
        }
        if (auto* label = o->getComponent<platform::ui::Label>()) label->setText("X " + std::to_string(coins[i]));
    }
}

void SelectLevel_CoinScript::OnDestroy() { instance.withdraw(*this); }

// The coin tab has no store category to compare, so its own flag decides. Its click() does not
// request the idle look, so that is done here on each frame the tab is not selected.
bool SelectLevel_CoinScript::pressedLook() {
    if (!selectStatusJudge) initButtonImage = true;
    return selectStatusJudge;
}

void SelectLevel_CoinScript::outsideStore() {
    selectStatusJudge = false;
    initButtonImage = true;
}

// Coins are not a category of the state machine, so no relay is called and the manager's category
// stays as it was. The three store flags are cleared and the other pages turned off before the
// coin panel is shown.
void SelectLevel_CoinScript::click() {
    clearArrowsFollow();
    selectOnly();
    if (right) right->setActive(false);
    if (StoreScript* store = StoreScript::Instance()) {
        store->turnOffOrTurnOnWeapon = store->turnOffOrTurnOnToolkit = store->turnOffOrTurnOnCharacter = false;
        store->turnOffCharacter();
        store->turnOffToolkit();
        store->turnOffWeapon();
    } else {
        menu::warnOnce(*this, "SelectLevel_CoinScript: no \"StoreScript\"");
    }
    if (Sprite* t = target.get()) t->MakePixelPerfect();
    moveTo(transform(), gameObejctStartPoint);
    if (coinPanel) coinPanel->setActive(true);
}

// --- the arrows ---------------------------------------------------------------------------

bool SelectLevel_UpScript::startUpdateButtonPosition = false;
bool SelectLevel_DownScript::startUpdateButtonPosition = false;

std::vector<platform::Method> StorePageArrow::byName() { return {method("OnClick", &StorePageArrow::OnClick)}; }

void StorePageArrow::Awake() {
    button_ = menu::findRelay();
    store_ = menu::findOn<StoreScript>("StoreScript");
    manager_ = menu::findManager();
    startPoint = transform().localPosition();
    // away() differs per arrow: the up arrow's far position lies 1000 units to the left, the down
    // arrow's 1000 to the right.
    endPoint = startPoint + away();
    initButtonJudge = true;
}

// An empty result means "leave the arrow where it is", not "hide it"; callers return without
// moving anything.
std::optional<StorePage> StorePageArrow::followed(bool follow) {
    if (!follow) return std::nullopt;
    M* manager = manager_.get();
    StoreScript* store = store_.get();
    if (!manager || !store) {
        menu::warnOnce(*this, std::string(className()) + ": no store or state machine");
        return std::nullopt;
    }
    if (manager->getCurrentSelectLevelStates() != M::selectLevelStates::store) return std::nullopt;
    return storePage(*store, manager->getCurrentCharacterAttributeState());
}

void StorePageArrow::OnClick() {
    if (ButtonScript* relay = button_.get()) click(*relay);
}

void SelectLevel_UpScript::fields(platform::Fields& f) {
    Base::fields(f);
    f("pageNum", pageNum);
}

void SelectLevel_UpScript::LateUpdate() {
    const auto page = followed(startUpdateButtonPosition);
    if (!page) return;
    // Hidden on the first page: with page size 4, cursor 4 gives 0 and moves the arrow away, while
    // cursor 8 gives 4 and shows it.
    moveTo(transform(), page->cursor - page->pageSize <= 0 ? endPoint : startPoint);
    if (platform::ui::Label* label = pageNum.get()) label->setText(pageLabel(*page));
}

void SelectLevel_UpScript::click(ButtonScript& relay) { relay.selectLevelStore_UpArrow(); }

void SelectLevel_DownScript::Update() {
    const auto page = followed(startUpdateButtonPosition);
    if (!page) return;
    // The cursor counts entries up to the end of the current page, so 8 of 10 leaves more to show,
    // while reaching the length hides the arrow.
    moveTo(transform(), page->cursor < page->length ? startPoint : endPoint);
}

void SelectLevel_DownScript::click(ButtonScript& relay) { relay.selectLevelStore_DownArrow(); }

// --- the equip-bar swap --------------------------------------------------------------------

bool SelectLevel_EquipReplacecript::replaceJudge = false;

void SelectLevel_EquipReplacecript::fields(platform::Fields& f) {
    Base::fields(f);
    f("uiLabel", uiLabel);
}

std::vector<platform::Method> SelectLevel_EquipReplacecript::byName() {
    return {method("OnClick", &SelectLevel_EquipReplacecript::OnClick)};
}

void SelectLevel_EquipReplacecript::Awake() {
    button_ = menu::findRelay();
    sprite_ = gameObject().getComponentInChildren<Sprite>(true);
    imageButton_ = getComponent<ImageButton>();
    sounds_ = menu::findSoundManager();
    // Requests a first refresh, so the button shows the current weapon without waiting for a
    // click.
    replaceJudge = true;
}

// Redraws only on request. Any code that changes the equipped weapon or the edited bar has to set
// replaceJudge for this button to follow.
void SelectLevel_EquipReplacecript::LateUpdate() {
    if (!replaceJudge) return;
    const bool main = UIDatabaseScript::getSelectEquipBar() == "main";
    const std::string id = main ? UIDatabaseScript::getCurrectEquipId() : UIDatabaseScript::getCurrentViceEquipId();
    if (ImageButton* b = imageButton_.get()) {
        b->normalSprite = b->pressedSprite = id;
        // The hover image is found by name, so each equip id needs a matching sprite ending in
        // "_light".
        b->hoverSprite = id + "_light";
    }
    if (Sprite* s = sprite_.get()) {
        s->setSpriteName(id);
        s->MakePixelPerfect();
    }
    if (platform::ui::Label* label = uiLabel.get()) label->setText(main ? "1" : "2");
    replaceJudge = false;
}

void SelectLevel_EquipReplacecript::OnClick() {
    if (ButtonScript* relay = button_.get()) {
        // The opposite bar is requested together with the id equipped in it: while "main" is
        // edited, the vice bar is selected, and the reverse otherwise.
        if (UIDatabaseScript::getSelectEquipBar() == "main")
            relay->selectLevel_Store_ClickViceEquipBar(UIDatabaseScript::getCurrentViceEquipId());
        else
            relay->selectLevel_Store_ClickMainEquipBar(UIDatabaseScript::getCurrectEquipId());
    } else {
        menu::warnOnce(*this, "SelectLevel_EquipReplacecript: no \"ButtonScript\"");
    }
    // Kept as the game has it: the sound and the refresh even when the relay ignored the click.
    replaceJudge = true;
    if (MusicAndSoundManagerScript* s = sounds_.get()) s->turnOnEquipWeapon();
}

}  // namespace game
