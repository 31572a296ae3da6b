// The data store's money, rank, equipment ids and level loadout.
#include <string_view>
#include <utility>

#include "core/AchievementManager.h"
#include "core/UIDatabaseScript.h"
#include "platform/Prefs.h"
#include "platform/World.h"

namespace game {

using platform::Prefs;

namespace {

// A carried weapon is the index of its template in the level's weapon list.
constexpr std::pair<std::string_view, int> kWeaponNumbers[] = {
    {"MP9", 0}, {"M-16", 1},       {"Gatling", 2}, {"DJ", 3},       {"RGP", 4},
    {"AWP", 5}, {"Gatlingmk2", 6}, {"HandGun", 7}, {"LaserGun", 8}, {"RPG2", 9},
};

// Asks for the active scene on each call, so the answer changes as soon as the active scene does.
bool inTutorialLevel() { return platform::SceneManager::activeSceneName() == "HowToPlay"; }

}  // namespace

// --- money ---------------------------------------------------------------------------

float UIDatabaseScript::GetCurrentMoney() { return state.currentMoney; }

// Replaces the balance. A value of 0 or more is also saved and fed into the earned total; a
// negative one stays in memory and leaves both the saved balance and the earned total as they
// were.
void UIDatabaseScript::setCurrentMoney(float n) {
    state.currentMoney = n;
    if (n >= 0) {
        Prefs::setFloat("currentMoney", n);
        calculateIncrenmentalMoney();
    }
}

// Adds to the balance in memory without saving it or updating the earned total. The next
// setCurrentMoney with a non-negative value picks the gain up, because EverMoney still holds the
// older balance.
void UIDatabaseScript::EarnMoney(float dollar) {
    state.currentMoney += dollar;
    // Once notice 3 is marked as shown, the rule for it is no longer run.
    if (IsNoticeAppeared(3) == 0) AchievementManager::Instance().Has10000Money();
}

// Adds gains to the earned total and ignores spending. EverMoney is the balance at the last call:
// going from 500 to 800 adds 300, dropping to 200 adds nothing, and rising to 350 adds 150.
void UIDatabaseScript::calculateIncrenmentalMoney() {
    if (state.currentMoney >= state.EverMoney) state.incrementalMoney += state.currentMoney - state.EverMoney;
    // Must follow the comparison above and must also run after spending, or later gains would be
    // measured from an old, higher balance.
    state.EverMoney = state.currentMoney;
    Prefs::setFloat("setIncrementalMoney", state.incrementalMoney);
    Prefs::setFloat("EverMoney", state.EverMoney);
}

// Returns the saved total rather than the field in state; calculateIncrenmentalMoney keeps that
// saved value up to date.
float UIDatabaseScript::getIncrementalMoney() { return Prefs::getFloat("setIncrementalMoney"); }

void UIDatabaseScript::setIncrementalMoney(float n) { Prefs::setFloat("setIncrementalMoney", n); }

void UIDatabaseScript::setEverMoney(float n) { Prefs::setFloat("EverMoney", n); }

// --- rank ----------------------------------------------------------------------------

int UIDatabaseScript::getCurrentLevelNum() { return state.currentLevelNum; }

void UIDatabaseScript::setCurrentLevelNum(int n) {
    state.currentLevelNum = n;
    Prefs::setInt("currentLevelNum", n);
}

float UIDatabaseScript::getLastEmpiricalValue() { return state.lastEmpiricalValue; }

void UIDatabaseScript::setLastEmpiricalValue(float n) {
    state.lastEmpiricalValue = n;
    Prefs::setFloat("lastEmpiricalValue", n);
}

// --- equipment ids -------------------------------------------------------------------

std::string UIDatabaseScript::getCurrectEquipId() { return state.equipId; }

// Stores the id without checking it. getCurrentSelectWeaponNum turns it into a weapon number
// later, and the attack and fire rate lookups use it as it stands.
void UIDatabaseScript::setCurrectEquipId(const std::string& id) {
    state.equipId = id;
    Prefs::setString("currentEquip", id);
}

std::string UIDatabaseScript::getCurrentViceEquipId() { return state.viceEquipId; }

void UIDatabaseScript::setCurrentViceEquipId(const std::string& id) {
    state.viceEquipId = id;
    Prefs::setString("currentViceEquipId", id);
}

std::string UIDatabaseScript::getHandEquip() { return state.handEquip; }

void UIDatabaseScript::setHandEquip(const std::string& id) {
    state.handEquip = id;
    Prefs::setString("handEquip", id);
}

std::string UIDatabaseScript::getCurrectCharacterId() { return state.characterId; }

void UIDatabaseScript::setCurrectCharacterId(const std::string& id) {
    state.characterId = id;
    Prefs::setString("currentCharacter", id);
}

std::string UIDatabaseScript::getSelectEquipBar() { return Prefs::getString("selectEquipBar"); }

// Only "main" and "vice" are stored as given; an empty or unknown name is saved as "main", so this
// setter never writes a third value.
void UIDatabaseScript::setSelectEquipBar(const std::string& name) {
    Prefs::setString("selectEquipBar", (name == "main" || name == "vice") ? name : "main");
}

// --- level loadout -------------------------------------------------------------------

void UIDatabaseScript::setCurrentSelectWeaponNum(int fence, const std::string& id) {
    if (fence < 0 || fence > 1) {
        guardLog("weapon slot " + std::to_string(fence) + " does not exist");
        return;
    }
    if (!state.currentSelectWeaponNum) {
        guardLog("weapon slots set before the store was loaded");
        return;
    }
    int number = -1;
    if (!id.empty()) {
        bool known = false;
        for (const auto& [name, n] : kWeaponNumbers)
            if (name == id) {
                number = n;
                known = true;
            }
        // An unknown id leaves the slot with the number it had before.
        if (!known) return;
    }
    (*state.currentSelectWeaponNum)[static_cast<std::size_t>(fence)] = number;
}

// Rebuilds both slots from the equipped ids on each call, so a change of equipment needs no extra
// step. Before the slots are loaded it answers 0 and 1, the numbers of "MP9" and "M-16".
std::array<int, 2> UIDatabaseScript::getCurrentSelectWeaponNum() {
    if (!state.currentSelectWeaponNum) return {0, 1};
    setCurrentSelectWeaponNum(0, state.equipId);
    setCurrentSelectWeaponNum(1, state.viceEquipId);
    // Runs after the equipped ids so that it wins: the tutorial gets numbers 1 and 2, while the
    // player's own equipment ids stay unchanged.
    if (inTutorialLevel()) {
        setCurrentSelectWeaponNum(0, "M-16");
        setCurrentSelectWeaponNum(1, "Gatling");
    }
    return *state.currentSelectWeaponNum;
}

// Any id other than "FutureSoldier", the empty one included, gives 0.
int UIDatabaseScript::getCurrentSelectCharacterNum() { return state.characterId == "FutureSoldier" ? 1 : 0; }

// Reads the same key that setToolkitSelected writes for the id "grenades". In the tutorial a fixed
// large count is returned and the saved one is not touched.
int UIDatabaseScript::getGrenadesNum() {
    if (inTutorialLevel()) return 100000000;
    return Prefs::getInt("toolkits_grenades");
}

void UIDatabaseScript::setGrenadesNum(int n) { Prefs::setInt("toolkits_grenades", n); }

}  // namespace game
