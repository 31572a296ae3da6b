#pragma once
// The store's pages: the item buttons of the three categories (weapons, toolkits, characters)
// collected by their numbered names and shown a page at a time. Its pager also pages the level
// lists.
#include <string>
#include <vector>

#include "frontend/MenuSupport.h"
#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/Published.h"
#include "platform/math.h"

namespace game {

class StoreScript : public platform::Behaviour {
    PLATFORM_COMPONENT(StoreScript, platform::Behaviour)
public:
    using Buttons = std::vector<platform::Ref<platform::Transform>>;

    // --- editor data ---
    platform::Ref<platform::Transform> store, storeTitle;
    platform::Ref<platform::Transform> weapon, toolkit, character;  // the category containers
    platform::Ref<platform::Transform> militaryRank, equip;         // not used

    // --- state ---
    Buttons weapons, toolkits, characters;
    int weaponsLen = 0, toolkitsLen = 0, charactersLen = 0;
    std::vector<platform::Vector3> weaponStartPoint, toolkitStartPoint, characterStartPoint;
    int displayWeaponButtonNum = 4, displayToolkitButtonNum = 3, displayCharacterButtonNum = 2;
    int currentDisplayWeaponButtonNum = 1, currentDisplayToolkitButtonNum = 1, currentDisplayCharacterButtonNum = 1;
    bool turnOffOrTurnOnStore = false;
    bool turnOffOrTurnOnWeapon = false, turnOffOrTurnOnToolkit = false, turnOffOrTurnOnCharacter = false;
    bool upArrow = false, downArrow = false;
    bool firstTurnOnWeapon = true, firstTurnOnToolkit = true, firstTurnOnCharacter = true;
    bool firstInitStore = true;
    std::string militaryRank_id, equip_id;

    static inline platform::Published<StoreScript> _instance;
    static StoreScript* Instance() { return _instance.get(); }

    void fields(platform::Fields& f) override;
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void init();
    void initArray();
    void initStore();
    void initWeapon();
    void initToolkit();
    void initCharacter();
    void initCharacterEquip();
    void initTitle();
    void perFrameOpen();
    void turnOnWeapon();
    void turnOnToolkit();
    void turnOnCharacter();
    void turnOffWeapon();
    void turnOffToolkit();
    void turnOffCharacter();
    // Deactivates the first `len` buttons with their children.
    static void turnOffButton(Buttons& buttons, int len);

    virtual void setTurnOffOrTurnOnStore(bool judge) { turnOffOrTurnOnStore = judge; }
    virtual void setTurnOffOrTurnOnWeapon(bool judge) { turnOffOrTurnOnWeapon = judge; }
    virtual void setTurnOffOrTurnOnToolkit(bool judge) { turnOffOrTurnOnToolkit = judge; }
    virtual void setTurnOffOrTurnOnCharacter(bool judge) { turnOffOrTurnOnCharacter = judge; }
    virtual void setUpArrow(bool judge) { upArrow = judge; }
    virtual void setDownArrow(bool judge) { downArrow = judge; }

    int getWeaponsLen() const { return weaponsLen; }
    int getToolkitsLen() const { return toolkitsLen; }
    int getCharactersLen() const { return charactersLen; }
    int getCurrentDisplayWeaponButtonNum() const { return currentDisplayWeaponButtonNum; }
    int getCurrentDisplayToolkitButtonNum() const { return currentDisplayToolkitButtonNum; }
    int getCurrentDisplayCharacterButtonNum() const { return currentDisplayCharacterButtonNum; }
    int getDisplayWeaponButtonNum() const { return displayWeaponButtonNum; }
    int getDisplayToolkitButtonNum() const { return displayToolkitButtonNum; }
    int getDisplayCharacterButtonNum() const { return displayCharacterButtonNum; }
    void setMilitaryRank(const std::string&) {}
    void setEquip(const std::string&) {}

    // The pager: serves one page request (`up` or `down`, each cleared when served or refused).
    // The visible page is the buttons from `currentDisplayNum` - `displayNum` to
    // `currentDisplayNum` - 1. Touches no store state.
    static void displayButton(Buttons& target, int targetLen, const std::vector<platform::Vector3>& targetPoint,
                              int& currentDisplayNum, int displayNum, bool& up, bool& down);

    // The buttons named `prefix` + 0, 1, 2 ... under `container` (inactive ones included), up to
    // the first missing number.
    static Buttons collectNumbered(platform::Transform& container, const std::string& prefix);

private:
    void collect(const platform::Ref<platform::Transform>& container, const char* prefix, Buttons& out, int& len,
                 std::vector<platform::Vector3>& slots, int pageSize);
    // Deactivates a category's buttons, its cursor 0 and its first-show flag set.
    void resetCategory(Buttons& buttons, int len, int& cursor, bool& firstShow);
    void turnOn(bool& firstShow, void (StoreScript::*initCategory)(), Buttons& buttons, int len,
                const std::vector<platform::Vector3>& slots, int& cursor, int pageSize, bool followAfterPaging);
};

}  // namespace game
