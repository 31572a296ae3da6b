#pragma once
// The store's equip rules: a weapon onto the main or the second bar (swapping when it stands on
// the other one), one taken off, the character chosen; the results go to the data store. Each
// opening of the store shows its title. The preview model and its markers are not drawn yet: the
// display steps do nothing.
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Object.h"

namespace game {

class SelectLevel_Store_Weapon_PreviewScript;
class SelectLevel_Store_Character_PreviewScript;

class MilitaryRankAndEquipScript : public platform::Behaviour {
    PLATFORM_COMPONENT(MilitaryRankAndEquipScript, platform::Behaviour)
public:
    // --- editor data ---
    std::vector<platform::Ref<platform::Transform>> character;  // preview models named by character id

    // --- state ---
    std::string equipId = "Gatling", viceEquipId, handEquip, characterId;
    bool viceEquipFence_judge = false;
    bool turnOffOrTurnOnStore = false;
    bool initEquipjudge = true;
    platform::Ref<SelectLevel_Store_Weapon_PreviewScript> weapon_buy;
    platform::Ref<SelectLevel_Store_Character_PreviewScript> character_buy;

    void fields(platform::Fields& f) override;
    void Start() override;
    // Each opening of the store shows its title (with its children) once.
    void Update() override;

    // Category 0 weapons, 2 characters; `o` is the preview button handled.
    virtual void setAnalysisObject(platform::Component* o, int n);
    virtual void setPreviewObject(platform::Component* o, int n);
    virtual void setUnEquipAnalysisObject(platform::Component* o, int n);
    virtual void setClickEquipBar(const std::string& id);
    virtual void setTurnOffOrTurnOnStore(bool judge) { turnOffOrTurnOnStore = judge; }

    void setEquip(bool judge, const std::string& id);
    void setUnEquip(bool judge, const std::string& id);
    void setCharacter(bool judge, const std::string& id);
    // The preview display: nothing drawn yet.
    void replaceCharacter(const std::string& id);
    void replaceEquip(const std::string& id);

private:
    // The weapon or character preview button of the category; the wrong kind is logged.
    bool take(platform::Component* o, int n, std::string& id);
};

// Turns the preview model; only the switch the main menu sets stands so far.
class RotateCharacterScript : public platform::Behaviour {
    PLATFORM_COMPONENT(RotateCharacterScript, platform::Behaviour)
public:
    bool mouseEventJudge = false;

    virtual void setMouseEventJudge(bool judge) { mouseEventJudge = judge; }
};

}  // namespace game
