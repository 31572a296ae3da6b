#include "frontend/MilitaryRankAndEquipScript.h"

#include "core/UIDatabaseScript.h"
#include "frontend/MenuSupport.h"
#include "frontend/StoreItems.h"
#include "frontend/StoreScript.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/Transform.h"

namespace game {

using DB = UIDatabaseScript;
using platform::Log;

void MilitaryRankAndEquipScript::fields(platform::Fields& f) {
    Base::fields(f);
    f("character", character);
}

void MilitaryRankAndEquipScript::Start() {
    if (platform::Prefs::hasKey("currentCharacter"))
        characterId = platform::Prefs::getString("currentCharacter");
    else if (!character.empty() && character[0])
        characterId = character[0]->gameObject().name();
    if (!characterId.empty()) DB::setCurrectCharacterId(characterId);
    equipId = DB::getCurrectEquipId();
    viceEquipId = DB::getCurrentViceEquipId();
    initEquipjudge = true;
    viceEquipFence_judge = !viceEquipId.empty() || equipId.empty();
    handEquip = DB::getHandEquip();
}

void MilitaryRankAndEquipScript::Update() {
    if (!turnOffOrTurnOnStore) {
        initEquipjudge = true;
        return;
    }
    if (!initEquipjudge) return;
    if (StoreScript* store = StoreScript::Instance())
        if (platform::Transform* title = store->storeTitle.get(); title && !title->gameObject().activeSelf())
            title->gameObject().setActiveRecursively(true);
    replaceCharacter(characterId);
    initEquipjudge = false;
}

bool MilitaryRankAndEquipScript::take(platform::Component* o, int n, std::string& id) {
    weapon_buy.reset();
    character_buy.reset();
    if (n == 0) {
        if (auto* w = dynamic_cast<SelectLevel_Store_Weapon_PreviewScript*>(o)) {
            weapon_buy = w;
            id = w->id();
            return true;
        }
    } else if (n == 2) {
        if (auto* c = dynamic_cast<SelectLevel_Store_Character_PreviewScript*>(o)) {
            character_buy = c;
            id = c->id();
            return true;
        }
    } else {
        return false;
    }
    menu::warnOnce(*this, "MilitaryRankAndEquipScript: a " + std::string(o ? o->className() : "missing button") +
                              " does not fit store category " + std::to_string(n));
    return false;
}

void MilitaryRankAndEquipScript::setAnalysisObject(platform::Component* o, int n) {
    std::string id;
    if (!take(o, n, id)) return;
    if (n == 2)
        setCharacter(true, id);
    else
        setEquip(true, id);
}

void MilitaryRankAndEquipScript::setPreviewObject(platform::Component* o, int n) {
    std::string id;
    if (n == 2) {
        if (auto* c = dynamic_cast<SelectLevel_Store_Character_PreviewScript*>(o)) replaceCharacter(c->id());
    } else if (n == 0) {
        if (auto* w = dynamic_cast<SelectLevel_Store_Weapon_PreviewScript*>(o)) replaceEquip(w->id());
    }
}

void MilitaryRankAndEquipScript::setUnEquipAnalysisObject(platform::Component* o, int n) {
    std::string id;
    if (!take(o, n, id)) return;
    if (n == 2) {
        if (!character.empty() && character[0]) setCharacter(true, character[0]->gameObject().name());
    } else {
        setUnEquip(false, id);
    }
}

void MilitaryRankAndEquipScript::setClickEquipBar(const std::string& id) {
    DB::setHandEquip(id);
    handEquip = DB::getHandEquip();
    replaceEquip(handEquip);
}

void MilitaryRankAndEquipScript::setEquip(bool judge, const std::string& id) {
    if (id == equipId) replaceEquip(DB::getHandEquip());
    std::string main = DB::getCurrectEquipId();
    std::string second = DB::getCurrentViceEquipId();
    const bool mainBar = DB::getSelectEquipBar() == "main";
    if (id == main || id == second) {
        if (mainBar) {
            second = main;
            main = id;
        } else {
            main = second;
            second = id;
        }
        Log::info("equipId = " + main);
        Log::info("viceEquipId = " + second);
        if (main == second) return;
        DB::setCurrectEquipId(main);
        DB::setCurrentViceEquipId(second);
    }
    equipId = main;
    viceEquipId = second;
    if (!judge) return;
    Log::info("setEquip");
    DB::setHandEquip(id);
    handEquip = DB::getHandEquip();
    replaceEquip(handEquip);
    if (mainBar) {
        equipId = id;
        DB::setCurrectEquipId(equipId);
        viceEquipFence_judge = false;
    } else {
        viceEquipId = id;
        DB::setCurrentViceEquipId(viceEquipId);
        viceEquipFence_judge = true;
    }
}

void MilitaryRankAndEquipScript::setUnEquip(bool, const std::string& id) {
    if (id == DB::getCurrentViceEquipId()) {
        viceEquipId.clear();
        if (DB::getSelectEquipBar() == "vice") replaceEquip("");
        DB::setCurrentViceEquipId("");
        viceEquipFence_judge = false;
        Log::info("name = " + id);
    } else if (id == DB::getCurrectEquipId()) {
        equipId.clear();
        if (DB::getSelectEquipBar() == "main") replaceEquip("");
        DB::setCurrectEquipId("");
        viceEquipFence_judge = true;
        Log::info("name = " + id);
    }
    if (DB::getCurrectEquipId().empty())
        viceEquipFence_judge = true;
    else if (DB::getCurrentViceEquipId().empty())
        viceEquipFence_judge = false;
}

void MilitaryRankAndEquipScript::setCharacter(bool judge, const std::string& id) {
    if (!judge) return;
    characterId = id;
    replaceCharacter(id);
    DB::setCurrectCharacterId(id);
}

void MilitaryRankAndEquipScript::replaceCharacter(const std::string&) { handEquip = DB::getHandEquip(); }
void MilitaryRankAndEquipScript::replaceEquip(const std::string&) {}

}  // namespace game
