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

// The equipped marker: `lockFont`'s parent, `lockFont` and `lockFrame` shown or hidden.
void showMarker(platform::Transform& lockFont, platform::Transform& lockFrame, bool on) {
    if (platform::Transform* parent = lockFont.parent()) parent->gameObject().setActive(on);
    lockFont.gameObject().setActive(on);
    lockFrame.gameObject().setActive(on);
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
    if (initLevel > 0)
        updateObjectAttackAndPrice();
    else
        updateAttackAndPriceUILabel();
    checkUpgrade_UpdateKey = checkStar_UpdateKey = checkEquip_UpdateKey = false;
    initButton();
}

void SelectLevel_Store_Weapon_BuyScript::updateAttackAndPriceUILabel() {
    if (!displayPrice) return;
    setText(displayPrice, DB::getObjectPrice(id()));
    setText(displayAttack, initObjectAttack);
    setText(displayFireRate, initObjectFireRate);
}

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
    if (!have) return;
    if (!allStarsLit()) {
        putKey(checkUpgrade_UpdateKey, "97");
        return;
    }
    replaceButtonSound();
    putKey(checkStar_UpdateKey, "101");
}

void SelectLevel_Store_Weapon_BuyScript::LateUpdate() {
    if (have) initButton();
    platform::Transform* font = lockFont.get();
    platform::Transform* frame = lockFrame.get();
    if (!font || !frame) return;
    const std::string item = id();
    const bool equipped = item == DB::getCurrentViceEquipId() || item == DB::getCurrectEquipId();
    showMarker(*font, *frame, equipped);
    if (equipped && !checkEquip_UpdateKey) {
        checkEquip_UpdateKey = true;
        SelectLanguageScript::Instance().updateKey(font->gameObject().getComponent<platform::ui::Localize>(), "100");
    }
}

void SelectLevel_Store_Weapon_BuyScript::OnClick() {
    if (!active()) return;
    if (have) {
        updateObject();
        return;
    }
    ButtonScript* relay = button_.get();
    if (!relay) {
        menu::warnOnce(*this, "SelectLevel_Store_Weapon_BuyScript: no \"ButtonScript\"; the click is skipped");
        return;
    }
    if (initObjectPrice > DB::GetCurrentMoney()) {
        relay->selectLevel_Store_DoNotBuy();
        return;
    }
    relay->selectLevel_Store_Buy(this, false);
    relay->selectLevel_Store_BuyWindow_Buy();
    // A refused purchase must not look like a bought one.
    if (!DB::getWeaponselected(id())) return;
    if (!objectPrice.empty()) DB::setObjectPrice(id(), objectPrice[0], false);
    updateAttackAndPriceUILabel();
    if (SelectLevel_Store_Weapon_PreviewScript* preview = selectLevel_Store_Weapon_PreviewScript.get()) preview->OnClick();
}

void SelectLevel_Store_Weapon_BuyScript::updateObject() {
    // A saved level above the top counts as the top: nothing is paid.
    if (initLevel >= topLevel()) return;
    if (!payUpgrade()) return;
    DB::setObjectLevelNum(id(), DB::getObjectLevelNum(id()) + 1, false);
    initLevel = DB::getObjectLevelNum(id());
    updateObjectAttackAndPrice();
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

void SelectLevel_Store_Character_BuyScript::updateAttackAndPriceUILabel() {
    setText(displayPrice, DB::getObjectPrice(id()));
    if (displayDefence) setText(displayDefence, initObjectDefence);
}

void SelectLevel_Store_Character_BuyScript::updateObjectAttackAndPrice() {
    const int level = initLevel;
    if (level < 1) return;
    float price = 0;
    priceForLevel(level, price);
    statForLevel(objectDefence, level, initObjectDefence, &DB::setObjectDefence);
    updateAttackAndPriceUILabel();
    updateDisplayStarNum();
}

void SelectLevel_Store_Character_BuyScript::initButton() {
    have = DB::getCharacterSelected(id());
    if (!have) return;
    if (!allStarsLit()) {
        putKey(checkUpgrade_UpdateKey, "97");
        return;
    }
    replaceButtonSound();
    putKey(checkStar_UpdateKey, "101");
}

void SelectLevel_Store_Character_BuyScript::LateUpdate() {
    if (have) initButton();
    platform::Transform* font = lockFont.get();
    platform::Transform* frame = lockFrame.get();
    if (!font || !frame) return;
    const bool equipped = id() == DB::getCurrectCharacterId();
    showMarker(*font, *frame, equipped);
    if (equipped && !checkEquip_UpdateKey) {
        checkEquip_UpdateKey = true;
        SelectLanguageScript::Instance().updateKey(font->gameObject().getComponent<platform::ui::Localize>(), "100");
    }
}

void SelectLevel_Store_Character_BuyScript::OnClick() {
    if (!active()) return;
    if (have) {
        updateObject();
        return;
    }
    ButtonScript* relay = button_.get();
    if (!relay) {
        menu::warnOnce(*this, "SelectLevel_Store_Character_BuyScript: no \"ButtonScript\"; the click is skipped");
        return;
    }
    if (objectMoney > DB::GetCurrentMoney()) {
        relay->selectLevel_Store_DoNotBuy();
        return;
    }
    relay->selectLevel_Store_Buy(this, false);
    relay->selectLevel_Store_BuyWindow_Buy();
    if (!DB::getCharacterSelected(id())) return;
    if (!objectPrice.empty()) DB::setObjectPrice(id(), objectPrice[0], false);
    updateAttackAndPriceUILabel();
    if (SelectLevel_Store_Character_PreviewScript* preview = selectLevel_Store_Character_PreviewScript.get())
        preview->OnClick();
}

void SelectLevel_Store_Character_BuyScript::updateObject() {
    if (initLevel >= topLevel()) return;
    if (!payUpgrade()) return;
    DB::setObjectLevelNum(id(), DB::getObjectLevelNum(id()) + 1, false);
    initLevel = DB::getObjectLevelNum(id());
    updateObjectAttackAndPrice();
}

}  // namespace game
