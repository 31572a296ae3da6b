// The parts the store's item widgets share, the preview buttons, the count label and the
// equip-bar selectors.
#include "frontend/StoreItems.h"

#include <algorithm>

#include "core/ButtonSound.h"
#include "core/MusicAndSoundManagerScript.h"
#include "core/UIDatabaseScript.h"
#include "frontend/ButtonScript.h"
#include "frontend/MainMenuUIManagerScript.h"
#include "frontend/MenuSupport.h"
#include "frontend/SelectLanguageScript.h"
#include "frontend/StoreTabs.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/Text.h"
#include "platform/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Localization.h"
#include "platform/ui/Sprite.h"

namespace game {

using platform::method;
using platform::ui::Localize;
using platform::ui::Sprite;
using DB = UIDatabaseScript;

// --- the shared widget ---------------------------------------------------------------------

void StoreItemWidget::fields(platform::Fields& f) {
    Base::fields(f);
    f("objectTransform", objectTransform);
    f("objectName", objectName);
    f("objectPrice", objectPrice);
    f("displayPrice", displayPrice);
    f("star", star);
}

std::vector<platform::Method> StoreItemWidget::byName() { return {method("OnClick", &StoreItemWidget::OnClick)}; }

// This is the key for the item's database records. The scene object's own name wins over
// objectName, so renaming that object points the widget at other records.
std::string StoreItemWidget::id() const {
    if (platform::Transform* t = objectTransform.get()) return t->gameObject().name();
    return objectName;
}

// Does nothing until findParts has filled sounds_.
void StoreItemWidget::OnEnable() {
    if (MusicAndSoundManagerScript* s = sounds_.get()) s->UpdateSound();
}

void StoreItemWidget::findParts() {
    if (auto* b = getComponent<platform::ui::ImageButton>()) {
        hoverSprite_ = b->hoverSprite;
        pressedSprite_ = b->pressedSprite;
    }
    sounds_ = menu::findSoundManager();
    uiLocalize_ = gameObject().getComponentInChildren<Localize>(true);
    buttonSound_ = getComponent<ButtonSound>();
}

void StoreItemWidget::findMenu() {
    manager_ = menu::findManager();
    button_ = menu::findRelay();
}

// Without a manager the answer is false, so a missing manager blocks clicks instead of crashing
// them.
bool StoreItemWidget::active() const {
    MainMenuUIManagerScript* m = manager_.get();
    if (!m) menu::warnOnce(*this, std::string(className()) + ": no \"MainMenuUIManagerScript\"; clicks are skipped");
    return m && m->getActivateSelectLevelButton();
}

// Binds the label's text key on the first call only. The flag belongs to the caller, so separate
// states keep separate latches and can be asked for repeatedly at little cost.
void StoreItemWidget::putKey(bool& done, const std::string& key) {
    if (done) return;
    done = true;
    SelectLanguageScript::Instance().updateKey(uiLocalize_.get(), key);
}

// Lights stars from the first one on, capped by the number of stars: level 2 of 3 lights the first
// two, and level 5 still lights three. Stars already lit are not dimmed again.
void StoreItemWidget::updateDisplayStarNum() {
    const int lit = std::min(initLevel, static_cast<int>(star.size()));
    for (int i = 0; i < lit; ++i)
        if (Sprite* s = star[static_cast<std::size_t>(i)].get()) s->setSpriteName("lightStar");
}

// Judges by the sprite names, which updateDisplayStarNum sets to "lightStar", not by the level. A
// missing star gives false, while an empty list gives true.
bool StoreItemWidget::allStarsLit() const {
    for (const auto& s : star)
        if (!s || !platform::contains(s->spriteName(), "light")) return false;
    return true;
}

// Runs once per widget. The new component takes over buttonSound_, so the member does not keep
// pointing at the destroyed one.
void StoreItemWidget::replaceButtonSound() {
    if (replaceSound) return;
    replaceSound = true;
    if (ButtonSound* old = buttonSound_.get()) platform::destroy(old);
    ButtonSound& fresh = gameObject().addComponent<ButtonSound>();
    fresh.hoverAudioName = "BookMark_touch";
    fresh.clickAudioName = "ButtonInvalid";
    buttonSound_ = &fresh;
}

// Returns true only when the relay accepts the upgrade, and callers must not raise the level
// otherwise. A missing sound manager merely drops the sound; it does not undo the payment.
bool StoreItemWidget::payUpgrade() {
    ButtonScript* relay = button_.get();
    if (!relay) {
        menu::warnOnce(*this, std::string(className()) + ": no \"ButtonScript\"; the upgrade is skipped");
        return false;
    }
    if (!relay->selectLevel_Update(id())) {
        relay->selectLevel_Store_DoNotBuy();
        return false;
    }
    if (MusicAndSoundManagerScript* s = sounds_.get()) s->turnOnUpgradeSound();
    return true;
}

void StoreItemWidget::upgrade() {
    // The top level is tested before payment, so a fully upgraded item costs nothing when clicked.
    if (initLevel >= topLevel()) return;
    if (!payUpgrade()) return;
    DB::setObjectLevelNum(id(), DB::getObjectLevelNum(id()) + 1, false);
    // The level is read back from the database instead of being counted up locally, so levelUpdate
    // works with what was actually stored.
    initLevel = DB::getObjectLevelNum(id());
    levelUpdate();
}

// Buys the item through the relay and returns true only once it is owned. The owned argument is
// the ownership query for this kind of item, which lets different widgets share the same steps.
bool StoreItemWidget::buyItem(float price, bool (*owned)(const std::string&)) {
    ButtonScript* relay = button_.get();
    if (!relay) {
        menu::warnOnce(*this, std::string(className()) + ": no \"ButtonScript\"; the click is skipped");
        return false;
    }
    // Only a price above the balance is refused: with 500 in hand, an item at 500 can be bought
    // and one at 501 cannot.
    if (price > DB::GetCurrentMoney()) {
        relay->selectLevel_Store_DoNotBuy();
        return false;
    }
    relay->selectLevel_Store_Buy(this, false);
    relay->selectLevel_Store_BuyWindow_Buy();
    // The outcome is judged by asking for ownership after both relay calls, so a purchase that did
    // not go through leaves the price and labels alone.
    if (!owned(id())) return false;
    if (!objectPrice.empty()) DB::setObjectPrice(id(), objectPrice[0], false);
    labels();
    return true;
}

// The two keys have separate latches, so a label already switched to "97" can still move on to
// "101" when the last star lights up. After that neither key is bound again.
void StoreItemWidget::ownedText() {
    if (!allStarsLit()) {
        putKey(checkUpgrade_UpdateKey, "97");
        return;
    }
    replaceButtonSound();
    putKey(checkStar_UpdateKey, "101");
}

void StoreItemWidget::equippedMarker(const platform::Ref<platform::Transform>& font,
                                     const platform::Ref<platform::Transform>& frame, bool equipped) {
    platform::Transform* f = font.get();
    platform::Transform* r = frame.get();
    // Both parts are needed; with either one missing, nothing is switched, not even the parent.
    if (!f || !r) return;
    if (platform::Transform* parent = f->parent()) parent->gameObject().setActive(equipped);
    f->gameObject().setActive(equipped);
    r->gameObject().setActive(equipped);
    // The text key is bound the first time the item is equipped and is kept through later changes.
    if (equipped && !checkEquip_UpdateKey) {
        checkEquip_UpdateKey = true;
        SelectLanguageScript::Instance().updateKey(f->gameObject().getComponent<Localize>(), "100");
    }
}

// Stores the price of the next step from the given level: level 0 takes objectPrice[0] and level 1
// takes objectPrice[1]. At the top level there is no next step, so price and the database keep
// their values. The level must not be negative, and objectPrice needs at least topLevel() entries.
void StoreItemWidget::priceForLevel(int level, float& price) {
    if (level < topLevel()) {
        price = objectPrice[static_cast<std::size_t>(level)];
        DB::setObjectPrice(id(), price, false);
    }
}

void StoreItemWidget::statForLevel(const std::vector<float>& values, int level, float& stat,
                                   void (*write)(const std::string&, float, bool)) {
    // Stats are indexed one below the level, unlike prices. At level 2 of 3 the stat is values[1]
    // while the next price is objectPrice[2]; a level above 3 still uses values[2]. Level 0 gives
    // -1, and nothing is written.
    const int at = std::min(level, topLevel()) - 1;
    if (at < 0) return;
    // A short array leaves both the caller's stat and the stored one as they were.
    if (at >= static_cast<int>(values.size())) {
        menu::warnOnce(*this, std::string(className()) + " \"" + id() + "\": a per-level array is shorter than its prices");
        return;
    }
    stat = values[static_cast<std::size_t>(at)];
    write(id(), stat, false);
}

// --- the count label ------------------------------------------------------------------------

void SelectLevel_Store_Toolkit_NumScript::fields(platform::Fields& f) {
    Base::fields(f);
    f("objectTransform", objectTransform);
    f("objectName", objectName);
    f("grenadesNum", grenadesNum);
    f("objectMoney", objectMoney);
}

void SelectLevel_Store_Toolkit_NumScript::show() {
    platform::ui::Label* label = grenadesNum.get();
    if (!label) return;
    const std::string item = objectTransform ? objectTransform->gameObject().name() : objectName;
    const int count = DB::getToolkitSelected(item);
    // A count of 99 is not written, so the label keeps the text it already had.
    if (count != 99) label->setText(std::to_string(count));
}

void SelectLevel_Store_Toolkit_NumScript::Start() { show(); }
// The count is read again every frame, so a change made elsewhere appears without this label being
// told.
void SelectLevel_Store_Toolkit_NumScript::Update() { show(); }

// --- the preview buttons ----------------------------------------------------------------------

void StorePreviewButton::fields(platform::Fields& f) {
    Base::fields(f);
    f("objectName", objectName);
}

std::vector<platform::Method> StorePreviewButton::byName() { return {method("OnClick", &StorePreviewButton::OnClick)}; }

void StorePreviewButton::Awake() {
    button_ = menu::findRelay();
    sounds_ = menu::findSoundManager();
    uiLocalize_ = gameObject().getComponentInChildren<Localize>(true);
}

void StorePreviewButton::Start() { have = owned(); }

// Ownership is polled, so a purchase made through another widget also turns the label to its owned
// text. The latch limits the rebinding to once, and the text does not turn back.
void StorePreviewButton::LateUpdate() {
    have = owned();
    if (have && !checkUpdateKey) {
        checkUpdateKey = true;
        SelectLanguageScript::Instance().updateKey(uiLocalize_.get(), "98");
    }
}

void StorePreviewButton::OnEnable() {
    if (MusicAndSoundManagerScript* s = sounds_.get()) s->UpdateSound();
}

void StorePreviewButton::OnClick() {
    // Ownership is read afresh because it decides between equipping and previewing, and it may
    // have changed since the last LateUpdate.
    have = owned();
    if (ButtonScript* relay = button_.get()) {
        if (have)
            relay->selectLevel_Store_Equipe(this);
        else
            relay->selectLevel_Store_Preview(this);
    } else {
        menu::warnOnce(*this, std::string(className()) + ": no \"ButtonScript\"");
    }
    // Runs after an equip, after a preview and even when no relay was found.
    afterClick();
}

void SelectLevel_Store_Weapon_PreviewScript::fields(platform::Fields& f) {
    Base::fields(f);
    f("objectTransform", objectTransform);
}

std::string SelectLevel_Store_Weapon_PreviewScript::id() const {
    return objectTransform ? objectTransform->gameObject().name() : objectName;
}
bool SelectLevel_Store_Weapon_PreviewScript::owned() const { return DB::getWeaponselected(id()); }
void SelectLevel_Store_Weapon_PreviewScript::afterClick() {
    // This static flag is shared by the whole selector class, and it is raised for previews as
    // well as for equips.
    SelectLevel_EquipReplacecript::replaceJudge = true;
    if (MusicAndSoundManagerScript* s = sounds_.get()) s->turnOnEquipWeapon();
}

void SelectLevel_Store_Character_PreviewScript::fields(platform::Fields& f) {
    Base::fields(f);
    f("objectTranform", objectTranform);
}

std::string SelectLevel_Store_Character_PreviewScript::id() const {
    return objectTranform ? objectTranform->gameObject().name() : objectName;
}
bool SelectLevel_Store_Character_PreviewScript::owned() const { return DB::getCharacterSelected(id()); }
// Unlike the weapon version, this plays a sound without raising the replace flag.
void SelectLevel_Store_Character_PreviewScript::afterClick() {
    if (MusicAndSoundManagerScript* s = sounds_.get()) s->turnOnEquipCharacter();
}

// --- the equip-bar selectors ------------------------------------------------------------------

std::vector<platform::Method> StoreEquipBarSelector::byName() { return {method("OnClick", &StoreEquipBarSelector::OnClick)}; }

void StoreEquipBarSelector::Awake() {
    sprite_ = gameObject().getComponentInChildren<Sprite>(true);
    imageButton_ = getComponent<platform::ui::ImageButton>();
    button_ = menu::findRelay();
    // The scene's sprite name must be captured before LateUpdate puts "Equip_2" over it, since it
    // is what the bar returns to when deselected.
    if (Sprite* s = sprite_.get()) spriteName_ = s->spriteName();
}

void StoreEquipBarSelector::LateUpdate() {
    const std::string name = DB::getSelectEquipBar() == bar() ? "Equip_2" : spriteName_;
    if (Sprite* s = sprite_.get(); s && s->spriteName() != name) s->setSpriteName(name);
    // The three button states get the same name, so hovering or pressing cannot bring back a
    // picture that contradicts the selection.
    if (auto* b = imageButton_.get()) b->normalSprite = b->pressedSprite = b->hoverSprite = name;
}

void StoreEquipBarSelector::OnClick() {
    ButtonScript* relay = button_.get();
    if (!relay) {
        menu::warnOnce(*this, std::string(className()) + ": no \"ButtonScript\"");
        return;
    }
    // Any bar name other than "main" is handled as the vice bar. The click passes on the id
    // currently equipped in that bar.
    if (std::string(bar()) == "main")
        relay->selectLevel_Store_ClickMainEquipBar(DB::getCurrectEquipId());
    else
        relay->selectLevel_Store_ClickViceEquipBar(DB::getCurrentViceEquipId());
}

}  // namespace game
