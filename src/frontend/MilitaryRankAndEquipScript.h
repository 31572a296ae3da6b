#pragma once
// The store's equipment preview: the chosen character model holding the weapon of the edited bar,
// playing the idle clip that suits it, with markers for the weapons on the two bars. It owns the
// equip rules (a weapon onto the main or the second bar, swapping when it stands on the other one,
// one taken off, the character chosen) and stores their results in the data store. Beside it the
// model's turn by drag or by the two hold buttons.
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/math.h"

namespace platform {
class Animation;
}

namespace game {

class ButtonScript;
class SelectLevel_Store_Weapon_PreviewScript;
class SelectLevel_Store_Character_PreviewScript;

class MilitaryRankAndEquipScript : public platform::Behaviour {
    PLATFORM_COMPONENT(MilitaryRankAndEquipScript, platform::Behaviour)
public:
    // --- editor data ---
    std::vector<platform::Ref<platform::Transform>> character;  // the models, named by character id
    platform::Ref<platform::Transform> equipFence, viceEquipFence;  // marker containers, markers named by weapon id
    platform::Ref<platform::Transform> militaryRank;
    std::string equipPosition = "Bip01 R Hand";

    // --- state ---
    bool initEquipjudge = true;
    std::string equipId = "Gatling", viceEquipId, handEquip, characterId;
    std::vector<platform::Ref<platform::Transform>> equips;  // the hand bone first, then what lies under it
    // Each container first, then every transform under it, inactive ones included.
    std::vector<platform::Ref<platform::Transform>> equipFences, viceEquipFences;
    platform::Ref<platform::Transform> currentCharacterTransfrom;
    platform::Quaternion characteQuaternion{1.0f, 0.0f, 0.0f, 0.0f};
    bool viceEquipFence_judge = false;
    bool turnOffOrTurnOnStore = false;
    platform::Ref<SelectLevel_Store_Weapon_PreviewScript> weapon_buy;
    platform::Ref<SelectLevel_Store_Character_PreviewScript> character_buy;
    std::string militaryRankId;
    platform::Ref<ButtonScript> button;

    void fields(platform::Fields& f) override;
    void Start() override;
    // Each opening of the store sets the preview up once: title, model, markers.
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
    void setMilitaryRank(bool judge, platform::Transform* t);

    // Shows the model named `id` (every other one hidden) with the hand weapon.
    void replaceCharacter(const std::string& id);
    // Shows the weapon model named `id` under the hand bone; none for the empty id.
    void replaceEquip(const std::string& id);
    void previewCharacter(const std::string& id) { replaceCharacter(id); }
    void previewEquip(const std::string& id) { replaceEquip(id); }
    void playWaitAni(const std::string& id);
    void replaceAni(const std::string& id);
    // Only the marker named `id` shown (none for an id without one); the containers stay active.
    void setEquipFence(const std::string& id);
    void setViceEquipFence(const std::string& id);
    void init();

    // The idle clip of a weapon: "HandGun" "handgun", "LaserGun" "lasergun", "RGP" "RPG", else the id.
    static std::string idleClip(const std::string& weaponId);

private:
    // The weapon or character preview button of the category; the wrong kind is logged.
    bool take(platform::Component* o, int n, std::string& id);
    // The first model's name, or empty (logged) when there is none.
    std::string firstModelName();
    void gatherMarkers();
    void showMarker(const std::vector<platform::Ref<platform::Transform>>& markers, const std::string& id);
    platform::Animation* currentAnimation();
};

// Turns the preview model: a drag over `JudgeRotateCharacter` once the tutorial is complete, or
// the two hold buttons at 4 degrees a frame.
class RotateCharacterScript : public platform::Behaviour {
    PLATFORM_COMPONENT(RotateCharacterScript, platform::Behaviour)
public:
    // --- editor data ---
    platform::Ref<platform::Transform> target;
    platform::Ref<platform::GameObject> JudgeRotateCharacter;

    // Set by the hold buttons; cleared at every start.
    static bool left, right, startRoatation;

    void fields(platform::Fields& f) override;
    void Start() override;
    void OnEnable() override;
    void Update() override;

    virtual void setMouseEventJudge(bool judge) { mouseEventJudge = judge; }
    // No `t` keeps the old target.
    void setTarget(platform::Transform* t);
    // `target` turns by speed × -20 degrees about this object's up axis.
    void rotateCharacter(float speed);
    void mouseEvent();
    void init();

    bool dragging() const { return rotateJudge_2; }

private:
    bool mouseEventJudge = false;
    bool rotateJudge = false;
    bool rotateJudge_2 = false;
};

// A hold button of the preview turn: `name` "left" holds the left turn, any other the right one.
class LeftAndRightRotationScript : public platform::Behaviour {
    PLATFORM_COMPONENT(LeftAndRightRotationScript, platform::Behaviour)
public:
    std::string name = "left";
    float t = 0.0f;
    bool press = false;

    void fields(platform::Fields& f) override;
    void Awake() override;
    void OnPress(bool pressed);
    static std::vector<platform::Method> byName();
};

}  // namespace game
