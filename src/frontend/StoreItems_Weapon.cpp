// The weapon widget, told in full; the character widget follows it with its differences.
#include "core/UIDatabaseScript.h"
#include "frontend/ButtonScript.h"
#include "frontend/MenuSupport.h"
#include "frontend/SelectLanguageScript.h"
#include "frontend/StoreItems.h"
#include "platform/ui/Localization.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/Text.h"
#include "platform/ui/Label.h"

namespace game {

using DB = UIDatabaseScript;

namespace {
void setText(const platform::Ref<platform::ui::Label>& label, float value) {
    if (platform::ui::Label* l = label.get()) l->setText(platform::floatToText(value));
}
}  // namespace

void SelectLevel_Store_Weapon_BuyScript::fields(platform::Fields& f) {
    Base::fields(f);
    f("initObjectPrice", initObjectPrice);
    f("initObjectAttack", initObjectAttack);
    f("initObjectFireRate", initObjectFireRate);
    f("have", have);
    f("objectAttack", objectAttack);
    f("objectFireRate", objectFireRate);
    f("displayAttack", displayAttack);
    f("displayFireRate", displayFireRate);
    f("lockFont", lockFont);
    f("lockFrame", lockFrame);
    f("needToMoeny", needToMoeny);
    f("selectLevel_Store_Weapon_PreviewScript", selectLevel_Store_Weapon_PreviewScript);
}

void SelectLevel_Store_Weapon_BuyScript::Awake() { initUIDatabase(); }

void SelectLevel_Store_Weapon_BuyScript::initUIDatabase() {
    const std::string item = id();
    DB::setObjectLevelNum(item, 0, true);
    // Without prices the attack and fire rate are not registered either, only the level.
    if (!objectPrice.empty()) {
        // A new game owns these two: their first price is the first upgrade.
        const bool owned = item == "HandGun" || item == "MP9";
        DB::setObjectPrice(item, owned ? objectPrice[0] : initObjectPrice, true);
        DB::setEquipAttack(item, initObjectAttack, true);
        DB::setObjecFireRate(item, initObjectFireRate, true);
    }
    findParts();
}

void SelectLevel_Store_Weapon_BuyScript::Start() { init(); }

void SelectLevel_Store_Weapon_BuyScript::init() {
    findMenu();
    have = DB::getWeaponselected(id());
    initLevel = DB::getObjectLevelNum(id());
    // The saved level decides what the labels show: at level 0 the editor defaults stand, above it
    // the per-level arrays replace them.
    if (initLevel > 0)
        updateObjectAttackAndPrice();
    else
        updateAttackAndPriceUILabel();
    // The done flags are cleared before initButton(), so a repeated init() starts the button's
    // texts afresh.
    checkUpgrade_UpdateKey = checkStar_UpdateKey = checkEquip_UpdateKey = false;
    initButton();
}

// The price comes from the store table, attack and fire rate from this widget's fields, so both
// sources must be up to date before the call. Without a price label none of the three is drawn.
void SelectLevel_Store_Weapon_BuyScript::updateAttackAndPriceUILabel() {
    if (!displayPrice) return;
    setText(displayPrice, DB::getObjectPrice(id()));
    setText(displayAttack, initObjectAttack);
    setText(displayFireRate, initObjectFireRate);
}

// The init fields double as the current values: those of the level reached overwrite them, and the
// labels are drawn afterwards. With three prices, level 1 takes objectPrice[1] as the next price
// and objectAttack[0] as the attack; at level 3 there is no next price and the old one is kept.
void SelectLevel_Store_Weapon_BuyScript::updateObjectAttackAndPrice() {
    const int level = initLevel;
    if (level < 1) return;
    priceForLevel(level, initObjectPrice);
    statForLevel(objectAttack, level, initObjectAttack, &DB::setEquipAttack);
    statForLevel(objectFireRate, level, initObjectFireRate, &DB::setObjecFireRate);
    updateAttackAndPriceUILabel();
    updateDisplayStarNum();
}

void SelectLevel_Store_Weapon_BuyScript::initButton() {
    if (have) ownedText();
}

void SelectLevel_Store_Weapon_BuyScript::LateUpdate() {
    // Checked each frame, so a setHave(true) from outside reaches the button text by the next
    // LateUpdate().
    if (have) initButton();
    const std::string item = id();
    equippedMarker(lockFont, lockFrame, item == DB::getCurrentViceEquipId() || item == DB::getCurrectEquipId());
}

void SelectLevel_Store_Weapon_BuyScript::OnClick() {
    if (!active()) return;
    if (have) {
        updateObject();
        return;
    }
    // At level 0 initObjectPrice is still the editor's purchase price. A refused purchase ends
    // here, so the preview button is not clicked for a weapon the player does not own.
    if (!buyItem(initObjectPrice, &DB::getWeaponselected)) return;
    // The same call replaceEquip() makes, so a bought weapon goes on as if its preview button had
    // been clicked.
    if (SelectLevel_Store_Weapon_PreviewScript* preview = selectLevel_Store_Weapon_PreviewScript.get()) preview->OnClick();
}

void SelectLevel_Store_Weapon_BuyScript::updateObject() {
    upgrade();
}

// --- the character widget ----------------------------------------------------------------------

void SelectLevel_Store_Character_BuyScript::fields(platform::Fields& f) {
    Base::fields(f);
    f("objectMoney", objectMoney);
    f("initObjectDefence", initObjectDefence);
    f("have", have);
    f("objectDefence", objectDefence);
    f("displayDefence", displayDefence);
    f("lockFont", lockFont);
    f("lockFrame", lockFrame);
    f("selectLevel_Store_Character_PreviewScript", selectLevel_Store_Character_PreviewScript);
}

void SelectLevel_Store_Character_BuyScript::Awake() { initUIDatabase(); }

void SelectLevel_Store_Character_BuyScript::initUIDatabase() {
    const std::string item = id();
    DB::setObjectLevelNum(item, 0, true);
    // The defence array, not the price array, decides whether price and defence are registered.
    // "SpecialForces" starts with its first upgrade price, the others with the purchase price in
    // objectMoney.
    if (!objectDefence.empty()) {
        if (item != "SpecialForces")
            DB::setObjectPrice(item, objectMoney, true);
        else if (!objectPrice.empty())
            DB::setObjectPrice(item, objectPrice[0], true);
        DB::setObjectDefence(item, initObjectDefence, true);
    }
    findParts();
}

void SelectLevel_Store_Character_BuyScript::Start() { init(); }

void SelectLevel_Store_Character_BuyScript::init() {
    findMenu();
    have = DB::getCharacterSelected(id());
    initLevel = DB::getObjectLevelNum(id());
    if (have) {
        if (initLevel > 0)
            updateObjectAttackAndPrice();
        else
            updateAttackAndPriceUILabel();
    } else if (initLevel == 0) {
        updateAttackAndPriceUILabel();
    }
    checkUpgrade_UpdateKey = checkStar_UpdateKey = checkEquip_UpdateKey = false;
    initButton();
}

// Unlike the weapon's, each label is drawn on its own, so a missing price label does not hold back
// the defence.
void SelectLevel_Store_Character_BuyScript::updateAttackAndPriceUILabel() {
    setText(displayPrice, DB::getObjectPrice(id()));
    if (displayDefence) setText(displayDefence, initObjectDefence);
}

void SelectLevel_Store_Character_BuyScript::updateObjectAttackAndPrice() {
    const int level = initLevel;
    if (level < 1) return;
    // A local, so objectMoney stays the purchase price; the label takes the new price from the
    // store table.
    float price = 0;
    priceForLevel(level, price);
    statForLevel(objectDefence, level, initObjectDefence, &DB::setObjectDefence);
    updateAttackAndPriceUILabel();
    updateDisplayStarNum();
}

void SelectLevel_Store_Character_BuyScript::initButton() {
    // Ownership is read anew on each call. LateUpdate() comes here only while `have` is set, so it
    // notices a loss of ownership but not a gain.
    have = DB::getCharacterSelected(id());
    if (have) ownedText();
}

void SelectLevel_Store_Character_BuyScript::LateUpdate() {
    if (have) initButton();
    equippedMarker(lockFont, lockFrame, id() == DB::getCurrectCharacterId());
}

void SelectLevel_Store_Character_BuyScript::OnClick() {
    if (!active()) return;
    if (have) {
        updateObject();
        return;
    }
    // The price passed is objectMoney, which no level changes. On a refusal the preview is not
    // clicked.
    if (!buyItem(objectMoney, &DB::getCharacterSelected)) return;
    if (SelectLevel_Store_Character_PreviewScript* preview = selectLevel_Store_Character_PreviewScript.get())
        preview->OnClick();
}

void SelectLevel_Store_Character_BuyScript::updateObject() {
    upgrade();
}

}  // namespace game
