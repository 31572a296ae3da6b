// The data store's store tables, owned items, toolkits and bought bonuses.
#include <climits>
#include <string>

#include "core/UIDatabaseScript.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/Text.h"

namespace game {

using platform::Log;
using platform::Prefs;

namespace {

// The first call creates the table. A value saved by an earlier run wins when the widget registers.
template <typename V, typename ReadSaved>
void setTableEntry(OrderedMap<V>& table, bool& flag, const std::string& key, V n, bool init, ReadSaved readSaved) {
    // A true flag means the table has not been created yet. The first registration empties it and
    // drops the flag, after which the getters start to search it.
    if (flag) {
        table.clear();
        flag = false;
    }
    // With init set, a saved value beats n: registering 500 while 700 is saved puts 700 in the
    // table. Without init, or with nothing saved, n is used. Nothing is written to the preferences
    // here.
    if (init && Prefs::hasKey(key)) {
        table.set(key, readSaved(key));
        return;
    }
    table.set(key, n);
}

// These two give setTableEntry a reader that matches the table's value type.
float savedFloat(const std::string& key) { return Prefs::getFloat(key); }
int savedInt(const std::string& key) { return Prefs::getInt(key); }

// Counts owned entries up to the first one that is not owned.
int ownedPrefix(const OrderedMap<bool>& items, bool logIds) {
    // For the flags true, true, false, true the result is 2, while ownedCount gives 3. The result
    // equals the table size exactly when no entry is unowned, which is how the setters below
    // detect a full collection.
    int n = 0;
    for (const auto& [id, owned] : items) {
        if (logIds) Log::info("kvp.name = " + id);
        // The break comes after the log line, so the first unowned id is still logged.
        if (!owned) break;
        ++n;
    }
    return n;
}

// Counts owned entries wherever they stand in the table, which suits a progress display better
// than the prefix count.
int ownedCount(const OrderedMap<bool>& items) {
    int n = 0;
    for (const auto& [id, owned] : items)
        if (owned) ++n;
    return n;
}

}  // namespace

// --- store tables --------------------------------------------------------------------

void UIDatabaseScript::setObjectPrice(const std::string& id, float n, bool init) {
    // The prefix is part of the table key as well as the preference key, so the getters must build
    // the same "Price" + id string. The other five setters follow this pattern, each with its own
    // table, flag and prefix.
    setTableEntry(state.objectPrice, state.initObjectPrice, "Price" + id, n, init, savedFloat);
}

void UIDatabaseScript::setObjectLevelNum(const std::string& id, int n, bool init) {
    setTableEntry(state.objectLevelNum, state.initObjectLevelNum, "Level" + id, n, init, savedInt);
}

void UIDatabaseScript::setObjectDefence(const std::string& id, float n, bool init) {
    setTableEntry(state.objectDefence, state.initObjectDefence, "defence" + id, n, init, savedFloat);
}

void UIDatabaseScript::setObjecFireRate(const std::string& id, float n, bool init) {
    setTableEntry(state.objecFireRate, state.initObjecFireRate, "FireRate" + id, n, init, savedFloat);
}

void UIDatabaseScript::setEquipAttack(const std::string& id, float n, bool init) {
    setTableEntry(state._equipAttack, state.initequipAttack, "Attack" + id, n, init, savedFloat);
}

void UIDatabaseScript::setToolkitAttribute(const std::string& id, float n, bool init) {
    setTableEntry(state.toolkitAttribute, state.initeToolkitAttribute, "toolkitAttribute" + id, n, init, savedFloat);
}

// Tells two misses apart in the log: no price was registered at all, or this id has none. Both
// return 0, so a caller cannot tell a missing price from a free item.
float UIDatabaseScript::getObjectPrice(const std::string& id) {
    if (state.initObjectPrice) {
        Log::info("objectPrice == null ");
        return 0;
    }
    // The lookup returns a pointer into the table, or null when the key is absent, so a miss does
    // not add an entry.
    if (const float* v = state.objectPrice.find("Price" + id)) return *v;
    guardLog("no price registered for \"" + id + "\"");
    return 0;
}

int UIDatabaseScript::getObjectLevelNum(const std::string& id) {
    if (state.initObjectLevelNum) {
        Log::info("objectLevelNum == null ");
        return 0;
    }
    if (const int* v = state.objectLevelNum.find("Level" + id)) return *v;
    guardLog("no upgrade level registered for \"" + id + "\"");
    return 0;
}

float UIDatabaseScript::getObjecFireRate(const std::string& id) {
    if (state.initObjecFireRate) {
        Log::info("objecFireRate == null ");
        return 0;
    }
    if (const float* v = state.objecFireRate.find("FireRate" + id)) return *v;
    guardLog("no fire rate registered for \"" + id + "\"");
    return 0;
}

float UIDatabaseScript::getObjectDefence(const std::string& id) {
    // Before any registration this returns 0 without logging, unlike the price, level and fire
    // rate getters; the toolkit getter does the same.
    if (state.initObjectDefence) return 0;
    if (const float* v = state.objectDefence.find("defence" + id)) return *v;
    guardLog("no defence registered for \"" + id + "\"");
    return 0;
}

float UIDatabaseScript::getToolkitAttribute(const std::string& id) {
    if (state.initeToolkitAttribute) return 0;
    if (const float* v = state.toolkitAttribute.find("toolkitAttribute" + id)) return *v;
    guardLog("no toolkit bonus registered for \"" + id + "\"");
    return 0;
}

float UIDatabaseScript::getEquipAttack(const std::string&) { return 0; }

// The underscore getters skip the tables and read the preferences directly. The two can disagree,
// because the table setters do not save what they register.
float UIDatabaseScript::_getObjectPrice(const std::string& id) { return Prefs::getFloat("Price" + id); }
int UIDatabaseScript::_getObjectLevelNum(const std::string& id) { return Prefs::getInt("Level" + id); }
float UIDatabaseScript::_getObjectDefence(const std::string& id) { return Prefs::getFloat("defence" + id); }
float UIDatabaseScript::_getObjecFireRate(const std::string& id) { return Prefs::getFloat("FireRate" + id); }
float UIDatabaseScript::_getEquipAttack(const std::string& id) { return Prefs::getFloat("Attack" + id); }
float UIDatabaseScript::_getToolkitAttribute(const std::string& id) { return Prefs::getFloat("toolkitAttribute" + id); }

// Rebuilt on each call, main weapon first and vice weapon second, so it follows the currently
// equipped ids.
std::array<float, 2> UIDatabaseScript::getCurrentEquipAttack() {
    state.equipAttack = std::array<float, 2>{getCurrentMainEquipAttack(), getCurrentViceEquipAttack()};
    return *state.equipAttack;
}

// The id is taken from state at the time of the call, so these getters follow equipment changes
// without being told.
float UIDatabaseScript::getCurrentMainEquipAttack() { return getEquipAttack(state.equipId); }
float UIDatabaseScript::getCurrentViceEquipAttack() { return getEquipAttack(state.viceEquipId); }
float UIDatabaseScript::getCurrentMainEquipFireRate() { return getObjecFireRate(state.equipId); }
float UIDatabaseScript::getCurrentViceEquipFireRate() { return getObjecFireRate(state.viceEquipId); }
float UIDatabaseScript::getCurrentCharacterDefence() { return getObjectDefence(state.characterId); }
float UIDatabaseScript::getATKAttribute() { return getToolkitAttribute("Atk"); }
float UIDatabaseScript::getHpAttribute() { return getToolkitAttribute("Hp"); }
float UIDatabaseScript::getMoveSpeedAttribute() { return getToolkitAttribute("moveSpeed"); }

// --- owned weapons and characters -----------------------------------------------------

bool UIDatabaseScript::getWeaponselected(const std::string& id) {
    if (const bool* owned = state.buy_weapons.find(id)) return *owned;
    guardLog("unknown weapon \"" + id + "\"");
    return false;
}

// Stores and saves one weapon's owned flag, adding the id if the table does not have it, then
// checks whether the collection is complete.
void UIDatabaseScript::setWeaponselected(const std::string& id, bool v) {
    state.buy_weapons.set(id, v);
    Prefs::setString("weapons_" + id, platform::boolToText(v));
    // The table was updated above, so this check includes the weapon just bought. The saved
    // achievement is only ever switched on here; setting a weapon back to false later does not
    // withdraw it.
    if (ownedPrefix(state.buy_weapons, false) == static_cast<int>(state.buy_weapons.size())) {
        Achievement_SetAllWeapon(true);
        Log::info("Weapon Achievement unlock");
    }
}

int UIDatabaseScript::getWeaponNum() { return static_cast<int>(state.buy_weapons.size()); }

// Together with getWeaponNum this feeds the "owned / total" bar of the weapon collection
// achievement.
int UIDatabaseScript::getCurrentUnlcokWeaponNum() { return ownedCount(state.buy_weapons); }

bool UIDatabaseScript::getCharacterSelected(const std::string& id) {
    if (const bool* owned = state.buy_characters.find(id)) return *owned;
    guardLog("unknown character \"" + id + "\"");
    return false;
}

// Works like setWeaponselected for characters, but passes true for the log flag, so ids are logged
// up to and including the first unowned one.
void UIDatabaseScript::setCharacterSelected(const std::string& id, bool v) {
    state.buy_characters.set(id, v);
    Prefs::setString("character_" + id, platform::boolToText(v));
    const int n = ownedPrefix(state.buy_characters, true);
    Log::info("n = " + std::to_string(n));
    if (n == static_cast<int>(state.buy_characters.size())) {
        Achievement_SetAllCharacter(true);
        Log::info("Character Achievement unlock");
    }
}

int UIDatabaseScript::getCharacterNum() { return static_cast<int>(state.buy_characters.size()); }

int UIDatabaseScript::getCurrentCharacterUnlockNum() { return ownedCount(state.buy_characters); }

// Text other than "False" counts as achieved. When the key is missing or holds "False" the method
// writes "False", so asking the question creates the key. The achievement panel asks on each
// LateUpdate, so this path runs often until the collection is complete.
bool UIDatabaseScript::Achievement_GetAllWeapon() {
    if (Prefs::hasKey("Achievement_GetAllWeapon") && Prefs::getString("Achievement_GetAllWeapon") != "False")
        return true;
    Prefs::setString("Achievement_GetAllWeapon", "False");
    return false;
}

bool UIDatabaseScript::Achievement_GetAllCharacter() {
    if (Prefs::hasKey("Achievement_GetAllCharacter") && Prefs::getString("Achievement_GetAllCharacter") != "False")
        return true;
    Prefs::setString("Achievement_GetAllCharacter", "False");
    return false;
}

// Writes the flag that Achievement_GetAllWeapon reads back; boolToText must therefore turn false
// into exactly "False" for the two to agree.
void UIDatabaseScript::Achievement_SetAllWeapon(bool v) {
    Prefs::setString("Achievement_GetAllWeapon", platform::boolToText(v));
}

void UIDatabaseScript::Achievement_SetAllCharacter(bool v) {
    Prefs::setString("Achievement_GetAllCharacter", platform::boolToText(v));
}

// --- toolkits and bought bonuses -----------------------------------------------------

int UIDatabaseScript::getToolkitSelected(const std::string& id) {
    if (const int* count = state.buy_ToolkitNum.find(id)) return *count;
    guardLog("unknown toolkit \"" + id + "\"");
    return 0;
}

// Adds n to the owned count instead of replacing it, despite the name: with 3 owned, n = 2 stores
// 5 and a negative n takes items away. There is no floor at zero, so the caller must not take more
// than is owned.
void UIDatabaseScript::setToolkitSelected(const std::string& id, int n) {
    int* count = state.buy_ToolkitNum.find(id);
    // An id that is not in the table is refused rather than created, and nothing is saved for it.
    if (!count) {
        guardLog("unknown toolkit \"" + id + "\" not bought");
        return;
    }
    // The sum is done in a wider type and then clamped, since adding two large ints directly could
    // overflow.
    const long long total = static_cast<long long>(*count) + n;
    *count = total > INT_MAX ? INT_MAX : total < INT_MIN ? INT_MIN : static_cast<int>(total);
    Prefs::setInt("toolkits_" + id, *count);
}

// Adds n to the bonus bought so far and saves the new total: 0.5 followed by 0.25 leaves 0.75.
// Calling it to restore a saved total would therefore count that total on top of what is already
// held. The health and speed setters work the same way.
void UIDatabaseScript::setAddPlayerAttack(float n) {
    state.addPlayerAttack += n;
    Prefs::setFloat("addPlayerAttack", state.addPlayerAttack);
    Log::info("addPlayerAttack = " + platform::floatToText(state.addPlayerAttack));
}

void UIDatabaseScript::setAddPlayerHp(float n) {
    state.addPlayerHP += n;
    Prefs::setFloat("addPlayerHP", state.addPlayerHP);
    Log::info("addPlayerHP = " + platform::floatToText(state.addPlayerHP));
}

void UIDatabaseScript::setAddPlayerSpeed(float n) {
    state.addPlayerSpeed += n;
    Prefs::setFloat("addPlayerSpeed", state.addPlayerSpeed);
    Log::info("addPlayerSpeed = " + platform::floatToText(state.addPlayerSpeed));
}

float UIDatabaseScript::getAddPlayerAttack() { return state.addPlayerAttack; }
float UIDatabaseScript::getAddPlayerHp() { return state.addPlayerHP; }
float UIDatabaseScript::getAddPlayerSpeed() { return state.addPlayerSpeed; }

}  // namespace game
