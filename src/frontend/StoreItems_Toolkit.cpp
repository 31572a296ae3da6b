// The toolkit widget: an upgrade of a player bonus, or with `needToSpendMoney` the grenade count.
#include "core/UIDatabaseScript.h"
#include "frontend/ButtonScript.h"
#include "frontend/MenuSupport.h"
#include "frontend/StoreItems.h"
#include "core/MusicAndSoundManagerScript.h"
#include "platform/Fields.h"
#include "platform/Text.h"
#include "platform/ui/Label.h"

namespace game {

using DB = UIDatabaseScript;

namespace {
constexpr int kGrenadeLimit = 99;

// Labels are optional editor links, so an empty one is passed over.
void setText(const platform::Ref<platform::ui::Label>& label, const std::string& text) {
    if (platform::ui::Label* l = label.get()) l->setText(text);
}
}  // namespace

void SelectLevel_Store_Toolkit_BuyScript::fields(platform::Fields& f) {
    Base::fields(f);
    f("objectMoney", objectMoney);
    f("initAttribute", initAttribute);
    f("needToSpendMoney", needToSpendMoney);
    f("objectAttribute", objectAttribute);
    f("displayAttribute", displayAttribute);
    f("displayObjectNum", displayObjectNum);
}

void SelectLevel_Store_Toolkit_BuyScript::Awake() { initUIDatabase(); }

void SelectLevel_Store_Toolkit_BuyScript::initUIDatabase() {
    // In grenade mode nothing is registered: the price stays in objectMoney and the count is read
    // from the data store when needed.
    if (!needToSpendMoney) {
        const std::string item = id();
        DB::setObjectLevelNum(item, 0, true);
        if (!objectPrice.empty()) DB::setObjectPrice(item, objectPrice[0], true);
        DB::setToolkitAttribute(item, initAttribute, true);
        // A first text only: init() writes the price label again from the store table.
        setText(displayPrice, platform::floatToText(objectMoney));
        setText(displayAttribute, platform::floatToText(initAttribute));
    }
    findParts();
}

void SelectLevel_Store_Toolkit_BuyScript::Start() { init(); }

void SelectLevel_Store_Toolkit_BuyScript::init() {
    findMenu();
    if (needToSpendMoney) {
        showGrenades();
        // A saved count of 99 puts the button in its maximum state from the start, without waiting
        // for a click.
        if (DB::getGrenadesNum() >= kGrenadeLimit) maximum();
        return;
    }
    initLevel = DB::getObjectLevelNum(id());
    // Level L reads entry L - 1 of objectAttribute, so level 0 has none and the default is shown
    // as it is.
    if (initLevel > 0)
        updateobjectAttributeAndPrice();
    else
        updateAttackAndPriceUILabel();
}

void SelectLevel_Store_Toolkit_BuyScript::showGrenades() {
    setText(displayObjectNum, "X" + std::to_string(DB::getGrenadesNum()));
}

void SelectLevel_Store_Toolkit_BuyScript::maximum() {
    replaceButtonSound();
    putKey(checkStar_UpdateKey, "101");
}

void SelectLevel_Store_Toolkit_BuyScript::updateAttackAndPriceUILabel() {
    // Without a price label the attribute label is left alone too.
    if (!displayPrice) return;
    setText(displayPrice, platform::floatToText(DB::getObjectPrice(id())));
    setText(displayAttribute, (id() == "Atk" ? "+" : "") + platform::floatToText(initAttribute));
}

// The price goes to the store table, so the local copy can be dropped and the label reads it back
// from there. The labels must follow statForLevel(), which changes initAttribute, and the star
// test must follow the lighting of the stars. At level 2 the attribute is objectAttribute[1].
void SelectLevel_Store_Toolkit_BuyScript::updateobjectAttributeAndPrice() {
    const int level = initLevel;
    if (level < 1) return;
    float price = 0;
    priceForLevel(level, price);
    statForLevel(objectAttribute, level, initAttribute, &DB::setToolkitAttribute);
    updateAttackAndPriceUILabel();
    updateDisplayStarNum();
    if (allStarsLit()) maximum();
}

void SelectLevel_Store_Toolkit_BuyScript::OnClick() {
    if (!active()) return;
    if (!needToSpendMoney) {
        updateObject();
        return;
    }
    ButtonScript* relay = button_.get();
    if (!relay) {
        menu::warnOnce(*this, "SelectLevel_Store_Toolkit_BuyScript: no \"ButtonScript\"; the click is skipped");
        return;
    }
    // Kept as the game has it: the money is tested before the limit.
    if (objectMoney > DB::GetCurrentMoney()) {
        relay->selectLevel_Store_DoNotBuy();
        return;
    }
    // A count of 98 passes this test and 99 does not; the relay is not called then, so nothing is
    // paid.
    if (DB::getGrenadesNum() > kGrenadeLimit - 1) {
        maximum();
        return;
    }
    if (MusicAndSoundManagerScript* s = sounds_.get()) s->turnOnUpgradeSound();
    relay->selectLevel_Store_Buy(this, true);
    relay->selectLevel_Store_BuyWindow_Buy();
    // Read again after the relay's calls, so the label shows the count they left in the data
    // store.
    showGrenades();
}

void SelectLevel_Store_Toolkit_BuyScript::updateObject() {
    upgrade();
}

}  // namespace game
