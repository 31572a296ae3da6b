#pragma once
// The store's item widgets: each registers its item's editor defaults in the data store's store
// tables, shows price, statistics and upgrade stars, buys the item when it is not owned and raises
// its upgrade level when it is. Beside them stand the preview buttons, the toolkit count label and
// the two equip-bar selectors.
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Object.h"

namespace platform::ui {
class ImageButton;
class Label;
class Localize;
class Sprite;
}  // namespace platform::ui

namespace game {

class ButtonScript;
class ButtonSound;
class MainMenuUIManagerScript;
class MusicAndSoundManagerScript;
class SelectLevel_Store_Weapon_PreviewScript;
class SelectLevel_Store_Character_PreviewScript;

// What the three item widgets share: the id, the per-level prices, the stars, the found
// components and the texts put on the button.
class StoreItemWidget : public platform::Behaviour {
    PLATFORM_COMPONENT(StoreItemWidget, platform::Behaviour)
public:
    // --- editor data ---
    platform::Ref<platform::Transform> objectTransform;  // when set, its object's name is the id
    std::string objectName;
    std::vector<float> objectPrice;  // entry L: the price from level L to L + 1; its length is the top level
    platform::Ref<platform::ui::Label> displayPrice;
    std::vector<platform::Ref<platform::ui::Sprite>> star;

    // --- state ---
    int initLevel = 0;
    bool checkUpgrade_UpdateKey = false, checkStar_UpdateKey = false, checkEquip_UpdateKey = false;
    bool replaceSound = false;

    void fields(platform::Fields& f) override;
    void OnEnable() override;
    static std::vector<platform::Method> byName();

    std::string id() const;
    int topLevel() const { return static_cast<int>(objectPrice.size()); }
    platform::ui::Localize* localize() const { return uiLocalize_.get(); }
    ButtonSound* buttonSound() const { return buttonSound_.get(); }
    virtual void OnClick() {}

    // The first min(L, star count) stars lit.
    void updateDisplayStarNum();
    // Every star's name holds "light" (true without stars).
    bool allStarsLit() const;
    // Once: the button sound replaced by the invalid-click one.
    void replaceButtonSound();

protected:
    // The data store's editor-side finds, at creation.
    void findParts();
    // The manager and relay, before the first frame.
    void findMenu();
    bool active() const;
    void putKey(bool& done, const std::string& key);
    // Pays for the next level through the relay; false when nothing was paid.
    bool payUpgrade();
    // One level up, paid through the relay; a saved level at or above the top pays nothing.
    void upgrade();
    // Buys at `price` through the relay; true when the item is owned afterwards, its price then the
    // first upgrade's and its labels refreshed (a refused purchase must not look like a bought one).
    bool buyItem(float price, bool (*owned)(const std::string&));
    // The owned button's text: the upgrade text, or at the top the maximum text and the invalid sound.
    void ownedText();
    // The equipped marker: `font`'s parent, `font` and `frame` shown while equipped, its text once.
    void equippedMarker(const platform::Ref<platform::Transform>& font, const platform::Ref<platform::Transform>& frame,
                        bool equipped);
    virtual void levelUpdate() {}
    virtual void labels() {}
    // The price of the next level into the store table, or the price kept at the top.
    void priceForLevel(int level, float& price);
    // `values[level - 1]` into `stat` and `write`, when the array has the entry.
    void statForLevel(const std::vector<float>& values, int level, float& stat, void (*write)(const std::string&, float, bool));

    platform::Ref<MainMenuUIManagerScript> manager_;
    platform::Ref<ButtonScript> button_;
    platform::Ref<MusicAndSoundManagerScript> sounds_;
    platform::Ref<ButtonSound> buttonSound_;
    platform::Ref<platform::ui::Localize> uiLocalize_;
    std::string hoverSprite_, pressedSprite_;  // remembered, not used
};

class SelectLevel_Store_Weapon_BuyScript : public StoreItemWidget {
    PLATFORM_COMPONENT(SelectLevel_Store_Weapon_BuyScript, StoreItemWidget)
public:
    float initObjectPrice = 100, initObjectAttack = 100, initObjectFireRate = 100;
    bool have = false;
    std::vector<float> objectAttack, objectFireRate;
    platform::Ref<platform::ui::Label> displayAttack, displayFireRate;
    platform::Ref<platform::Transform> lockFont, lockFrame, needToMoeny;
    platform::Ref<SelectLevel_Store_Weapon_PreviewScript> selectLevel_Store_Weapon_PreviewScript;

    void fields(platform::Fields& f) override;
    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnClick() override;

    void initUIDatabase();
    void init();
    void updateAttackAndPriceUILabel();
    void updateObjectAttackAndPrice();
    void initButton();
    void unlock(bool) {}
    void updateObject();
    void setHave(bool judge) { have = judge; }

protected:
    void levelUpdate() override { updateObjectAttackAndPrice(); }
    void labels() override { updateAttackAndPriceUILabel(); }
};

class SelectLevel_Store_Character_BuyScript : public StoreItemWidget {
    PLATFORM_COMPONENT(SelectLevel_Store_Character_BuyScript, StoreItemWidget)
public:
    float objectMoney = 100, initObjectDefence = 100;
    bool have = false;
    std::vector<float> objectDefence;
    platform::Ref<platform::ui::Label> displayDefence;
    platform::Ref<platform::Transform> lockFont, lockFrame;
    platform::Ref<SelectLevel_Store_Character_PreviewScript> selectLevel_Store_Character_PreviewScript;

    void fields(platform::Fields& f) override;
    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnClick() override;

    void initUIDatabase();
    void init();
    void updateAttackAndPriceUILabel();
    void updateObjectAttackAndPrice();
    void initButton();
    void unlock(bool) {}
    void updateObject();
    void setHave(bool judge) { have = judge; }

protected:
    void levelUpdate() override { updateObjectAttackAndPrice(); }
    void labels() override { updateAttackAndPriceUILabel(); }
};

// A toolkit upgrade, or with `needToSpendMoney` the grenade count (each costs `objectMoney`,
// at most 99).
class SelectLevel_Store_Toolkit_BuyScript : public StoreItemWidget {
    PLATFORM_COMPONENT(SelectLevel_Store_Toolkit_BuyScript, StoreItemWidget)
public:
    float objectMoney = 100, initAttribute = 10;
    bool needToSpendMoney = true;
    std::vector<float> objectAttribute;
    platform::Ref<platform::ui::Label> displayAttribute, displayObjectNum;

    void fields(platform::Fields& f) override;
    void Awake() override;
    void Start() override;
    void OnClick() override;

    void initUIDatabase();
    void init();
    void updateAttackAndPriceUILabel();
    void updateobjectAttributeAndPrice();
    void updateObject();
    void showGrenades();

protected:
    void levelUpdate() override { updateobjectAttributeAndPrice(); }
    void labels() override { updateAttackAndPriceUILabel(); }

private:
    void maximum();
};

class SelectLevel_Store_Toolkit_NumScript : public platform::Behaviour {
    PLATFORM_COMPONENT(SelectLevel_Store_Toolkit_NumScript, platform::Behaviour)
public:
    platform::Ref<platform::Transform> objectTransform;
    std::string objectName;
    platform::Ref<platform::ui::Label> grenadesNum;
    float objectMoney = 100;  // not used

    void fields(platform::Fields& f) override;
    void Start() override;
    void Update() override;
    void initButton() {}

private:
    void show();
};

// What the two preview buttons share: the id, the owned flag and the equip text.
class StorePreviewButton : public platform::Behaviour {
    PLATFORM_COMPONENT(StorePreviewButton, platform::Behaviour)
public:
    std::string objectName;
    bool have = false;
    bool checkUpdateKey = false;

    void fields(platform::Fields& f) override;
    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnEnable() override;
    void OnClick();
    static std::vector<platform::Method> byName();

    virtual std::string id() const { return objectName; }

protected:
    virtual bool owned() const = 0;
    virtual void afterClick() = 0;

    platform::Ref<ButtonScript> button_;
    platform::Ref<MusicAndSoundManagerScript> sounds_;
    platform::Ref<platform::ui::Localize> uiLocalize_;
};

class SelectLevel_Store_Weapon_PreviewScript : public StorePreviewButton {
    PLATFORM_COMPONENT(SelectLevel_Store_Weapon_PreviewScript, StorePreviewButton)
public:
    platform::Ref<platform::Transform> objectTransform;

    void fields(platform::Fields& f) override;
    std::string id() const override;
    void replaceEquip() { OnClick(); }

protected:
    bool owned() const override;
    void afterClick() override;
};

class SelectLevel_Store_Character_PreviewScript : public StorePreviewButton {
    PLATFORM_COMPONENT(SelectLevel_Store_Character_PreviewScript, StorePreviewButton)
public:
    platform::Ref<platform::Transform> objectTranform;

    void fields(platform::Fields& f) override;
    std::string id() const override;
    void replaceCharacter() { OnClick(); }

protected:
    bool owned() const override;
    void afterClick() override;
};

// The two equip-bar selectors: "Equip_2" while their bar is the edited one.
class StoreEquipBarSelector : public platform::Behaviour {
    PLATFORM_COMPONENT(StoreEquipBarSelector, platform::Behaviour)
public:
    void Awake() override;
    void LateUpdate() override;
    void OnClick();
    static std::vector<platform::Method> byName();

protected:
    virtual const char* bar() const = 0;

    std::string spriteName_;
    platform::Ref<platform::ui::Sprite> sprite_;
    platform::Ref<platform::ui::ImageButton> imageButton_;
    platform::Ref<ButtonScript> button_;
};

class SelectLevel_Store_MainEquipBarSelectScript : public StoreEquipBarSelector {
    PLATFORM_COMPONENT(SelectLevel_Store_MainEquipBarSelectScript, StoreEquipBarSelector)

protected:
    const char* bar() const override { return "main"; }
};

class SelectLevel_Store_ViceEquipBarSelectScript1 : public StoreEquipBarSelector {
    PLATFORM_COMPONENT(SelectLevel_Store_ViceEquipBarSelectScript1, StoreEquipBarSelector)

protected:
    const char* bar() const override { return "vice"; }
};

}  // namespace game
