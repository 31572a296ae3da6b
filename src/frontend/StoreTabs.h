#pragma once
// The store's buttons around its pages: the store tab on the level-select screen, the four
// category tabs with the coin panel, the page arrows with the page label, and the button that
// swaps the edited equip bar.
#include <optional>
#include <string>
#include <vector>

#include "frontend/MenuSupport.h"
#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/Published.h"
#include "platform/math.h"

namespace platform::ui {
class ImageButton;
class Label;
class Sprite;
}  // namespace platform::ui

namespace game {

class ButtonScript;
class MainMenuUIManagerScript;
class MusicAndSoundManagerScript;
class StoreScript;

// The store's category (0 weapons, 1 toolkits, 2 characters): cursor, page size and length.
struct StorePage {
    int cursor = 0, pageSize = 1, length = 0;
};
StorePage storePage(const StoreScript& store, int category);
// "p/t": p = cursor / page size and t = ceil(length / page size), each 1 when it comes out 0.
std::string pageLabel(const StorePage& page);

// The store's tab on the level-select screen: highlighted while the store is the tab; every third
// allowed click asks for an interstitial.
class SelectLevel_StoreScript : public platform::Behaviour {
    PLATFORM_COMPONENT(SelectLevel_StoreScript, platform::Behaviour)
public:
    platform::Ref<platform::Transform> icon, font;
    float move_y = 0.5f;
    platform::Vector3 iconStartPoint{0.0f}, iconEndPoint{0.0f}, fontStarePoint{0.0f}, fontEndPoint{0.0f},
        gameObject_startPoint{0.0f}, gameObject_endPoint{0.0f};
    std::string normalImage;
    bool selectStatusJudge = false;
    static int adCount;

    void fields(platform::Fields& f) override;
    void Awake() override;
    void LateUpdate() override;
    void OnPress(bool pressed);
    void OnClick();
    static std::vector<platform::Method> byName();

private:
    platform::Ref<MainMenuUIManagerScript> manager_;
    platform::Ref<ButtonScript> button_;
    platform::Ref<platform::ui::ImageButton> imageButton_;
    platform::Ref<platform::ui::Sprite> sprite_;
};

// What the four category tabs share: the remembered sprite names, the selected and normal looks,
// the start and end positions.
class StoreCategoryTab : public platform::Behaviour {
    PLATFORM_COMPONENT(StoreCategoryTab, platform::Behaviour)
public:
    platform::Ref<platform::ui::Sprite> target;  // made pixel-perfect; default the first sprite below
    float gameObjectEndPoint_y = 1.8f;
    std::string normalImage, hoverImage, pressImage;
    bool initButtonImage = true;
    platform::Vector3 gameObejctStartPoint{0.0f}, gameObjectEndPoint{0.0f};

    void fields(platform::Fields& f) override;
    void Awake() override;
    void LateUpdate() override;
    void OnClick();
    static std::vector<platform::Method> byName();

    // All four tabs' selected flags cleared but this one's.
    void selectOnly();

protected:
    virtual bool& selected() = 0;
    // The store category the tab opens (-1: none).
    virtual int storeCategory() const { return -1; }
    // The pressed sprite shows the pressed name (else the hover name).
    virtual bool pressedLook();
    virtual void outsideStore();
    virtual void click() = 0;
    // A weapon, toolkit or character click: the relay's category, the store's flags, the coin panel.
    void categoryClick(void (ButtonScript::*select)(), int category, bool showRight);
    void clearArrowsFollow();
    void selectedLook();
    void normalLook();

    platform::Ref<MainMenuUIManagerScript> manager_;
    platform::Ref<ButtonScript> button_;
    platform::Ref<platform::ui::ImageButton> imageButton_;
    platform::Ref<platform::ui::Sprite> sprite_;
};

class SelectLevel_WeaponScript : public StoreCategoryTab {
    PLATFORM_COMPONENT(SelectLevel_WeaponScript, StoreCategoryTab)
public:
    static bool selectStatusJudge;
    void Awake() override;

protected:
    bool& selected() override { return selectStatusJudge; }
    int storeCategory() const override { return 0; }
    void outsideStore() override;
    void click() override;
};

class SelectLevel_ToolkitScript : public StoreCategoryTab {
    PLATFORM_COMPONENT(SelectLevel_ToolkitScript, StoreCategoryTab)
public:
    static bool selectStatusJudge;
    void Awake() override;

protected:
    bool& selected() override { return selectStatusJudge; }
    int storeCategory() const override { return 1; }
    void click() override;
};

class SelectLevel_CharacteScript : public StoreCategoryTab {
    PLATFORM_COMPONENT(SelectLevel_CharacteScript, StoreCategoryTab)
public:
    static bool selectStatusJudge;
    SelectLevel_CharacteScript() { gameObjectEndPoint_y = 5.0f; }
    void Awake() override;

protected:
    bool& selected() override { return selectStatusJudge; }
    int storeCategory() const override { return 2; }
    void click() override;
};

// The coin tab: its panel of four coin packs, and the `right` object it hides.
class SelectLevel_CoinScript : public StoreCategoryTab {
    PLATFORM_COMPONENT(SelectLevel_CoinScript, StoreCategoryTab)
public:
    std::vector<int> coins{1000, 2000, 3000, 4000};
    std::vector<platform::Ref<platform::GameObject>> attributeNums;
    platform::Ref<platform::GameObject> coinPanel, right;
    static bool selectStatusJudge;
    static inline platform::Published<SelectLevel_CoinScript> instance;

    void fields(platform::Fields& f) override;
    void Awake() override;
    void OnDestroy() override;

protected:
    bool& selected() override { return selectStatusJudge; }
    bool pressedLook() override;
    void outsideStore() override;
    void click() override;
};

// What the two page arrows share: the store, the relay, the state machine, the place they stand
// and the place 1000 units off screen.
class StorePageArrow : public platform::Behaviour {
    PLATFORM_COMPONENT(StorePageArrow, platform::Behaviour)
public:
    platform::Vector3 startPoint{0.0f}, endPoint{0.0f};
    bool initButtonJudge = false;

    void Awake() override;
    void OnClick();
    static std::vector<platform::Method> byName();

protected:
    virtual platform::Vector3 away() const = 0;
    virtual void click(ButtonScript& relay) = 0;
    // The open category's page while the arrow follows (`follow` set) on the store tab.
    std::optional<StorePage> followed(bool follow);

    platform::Ref<StoreScript> store_;
    platform::Ref<ButtonScript> button_;
    platform::Ref<MainMenuUIManagerScript> manager_;
};

class SelectLevel_UpScript : public StorePageArrow {
    PLATFORM_COMPONENT(SelectLevel_UpScript, StorePageArrow)
public:
    platform::Ref<platform::ui::Label> pageNum;
    static bool startUpdateButtonPosition;

    void fields(platform::Fields& f) override;
    void LateUpdate() override;

protected:
    platform::Vector3 away() const override { return {-1000.0f, 0.0f, 0.0f}; }
    void click(ButtonScript& relay) override;
};

class SelectLevel_DownScript : public StorePageArrow {
    PLATFORM_COMPONENT(SelectLevel_DownScript, StorePageArrow)
public:
    static bool startUpdateButtonPosition;

    void Update() override;

protected:
    platform::Vector3 away() const override { return {1000.0f, 0.0f, 0.0f}; }
    void click(ButtonScript& relay) override;
};

// Shows the weapon of the edited equip bar; a click makes the other bar the edited one.
class SelectLevel_EquipReplacecript : public platform::Behaviour {
    PLATFORM_COMPONENT(SelectLevel_EquipReplacecript, platform::Behaviour)
public:
    platform::Ref<platform::ui::Label> uiLabel;
    static bool replaceJudge;

    void fields(platform::Fields& f) override;
    void Awake() override;
    void LateUpdate() override;
    void OnClick();
    static std::vector<platform::Method> byName();

private:
    platform::Ref<ButtonScript> button_;
    platform::Ref<platform::ui::Sprite> sprite_;
    platform::Ref<platform::ui::ImageButton> imageButton_;
    platform::Ref<MusicAndSoundManagerScript> sounds_;
};


}  // namespace game
