// The data store's start-up, first-run defaults, load, save points and quit handler.
#include "core/UIDatabaseScript.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/Fields.h"
#include "platform/Log.h"
#include "platform/LogOnce.h"
#include "platform/PrefArray.h"
#include "platform/Prefs.h"
#include "platform/Process.h"
#include "platform/Text.h"

namespace game {

using platform::Log;
using platform::LogLevel;
using platform::PrefArray;
using platform::Prefs;

namespace {

// State is static and outlives every component instance, so the hook gets a way to put it back to
// its defaults without needing one.
platform::ResetHook resetHook("UIDatabaseScript", [] { UIDatabaseScript::resetClassState(); });

// The store's operations are class-wide, so its guard is too.
platform::OnceLog classLog;

// The 13 counter keys, in the order both the first run and the save point write them.
constexpr const char* kCounterKeys[] = {"enemyKilled",      "headShot",      "grenadeUsed",   "bombRemoved",
                                        "markVIIKillEnemy", "gameCompleted", "m134KillEnemy", "carDestroyed",
                                        "barrelExploed",    "rpgKillEnemy",  "killBlewMan",   "killGrenadeSoldier",
                                        "complete25Wave"};

// Pairs with kCounterKeys by position: item k here is saved under key k there. State declares the
// counters in a different order, so copying that order here would load one counter's value into
// another. A new counter needs an entry at the same place in both lists. The pointers lead into s
// and are good only while it lives.
std::array<int*, 13> counterFields(UIDatabaseScript::State& s) {
    return {&s.enemyKilled,   &s.headShot,           &s.grenadeUsed,   &s.bombRemoved,   &s.markVIIKillEnemy,
            &s.gameCompleted, &s.m134KillEnemy,      &s.carDestroyed,  &s.barrelExploed, &s.rpgKillEnemy,
            &s.killBlewMan,   &s.killGrenadeSoldier, &s.complete25Wave};
}

// Builds the saved key of one level button from zero-based indexes, so button 3 of region 2 is
// "2_3".
std::string waveKey(std::size_t i, std::size_t j) { return fmt::format("{}_{}", i, j); }

}  // namespace

UIDatabaseScript::State UIDatabaseScript::state;

// Replaces the whole state at once: the tables become empty, the optional arrays go back to none
// and the store flags to true. Until the next init, readers have to cope with arrays that are
// absent.
void UIDatabaseScript::resetClassState() { state = State{}; }

// --- editor data and lifecycle -------------------------------------------------------

void UIDatabaseScript::fields(platform::Fields& f) {
    Base::fields(f);
    f("weapons", weapons);
    f("toolkits", toolkits);
    f("characters", characters);
    f("smallWaveLen", smallWaveLen);
}

// Each new instance reloads the shared state from the preferences, so a value held only in memory
// at that moment is replaced by the saved one.
void UIDatabaseScript::Awake() { init(); }

void UIDatabaseScript::OnApplicationQuit() {
    if (!Prefs::hasKey("completeHowToPlay")) {
        // The main-menu tutorial is unfinished: the next launch starts over, in the same language.
        const std::string language = state.currentSelectLanguage;
        // This removes "init" as well, which is what makes the next launch run the first-run
        // defaults. The three writes have to follow it or they would be wiped too; the language
        // comes from memory, not from the preferences.
        Prefs::deleteAll();
        Prefs::setString("New Game", "1");
        Prefs::setInt("completeHowToPlay_1", 1);
        Prefs::setString("setCurrentSelectLanguage", language);
    } else if (Prefs::hasKey("C")) {
        // "C" is written as the last step of init, so the tables are saved only for a store that
        // has been through a full start-up since the last wipe.
        SaveMainMenuData();
    }
}

// --- helpers -----------------------------------------------------------------------

void UIDatabaseScript::guardLog(const std::string& text) { classLog.warning("UIDatabaseScript: " + text); }

// An empty result is padded to zeros without a warning, as nothing was saved yet. Otherwise a
// length that differs is logged and corrected: 10 saved items read as 13 gain three zeros at the
// end, and 15 lose their last two. Callers can then index up to length - 1.
std::vector<int> UIDatabaseScript::loadIntArray(const std::string& key, std::size_t length) {
    std::vector<int> values = PrefArray::getIntArray(key);
    if (!values.empty() && values.size() != length)
        guardLog(fmt::format("\"{}\" holds {} items, read as {}", key, values.size(), length));
    values.resize(length, 0);
    return values;
}

std::vector<bool> UIDatabaseScript::loadBoolArray(const std::string& key, std::size_t length) {
    std::vector<bool> values = PrefArray::getBoolArray(key);
    if (!values.empty() && values.size() != length)
        guardLog(fmt::format("\"{}\" holds {} items, read as {}", key, values.size(), length));
    values.resize(length, false);
    return values;
}

// The match is exact, so an empty text or "False" also counts as owned.
bool UIDatabaseScript::ownedText(const std::string& key) { return Prefs::getString(key) != "false"; }

// --- start-up ------------------------------------------------------------------------

void UIDatabaseScript::init() {
    // The tables are emptied first because OrderedMap::add refuses a key it already holds: a
    // second init would otherwise keep the old values and report every item as listed twice.
    state.buy_weapons.clear();
    state.buy_characters.clear();
    state.buy_ToolkitNum.clear();
    // Has to come before the loading steps below, which read back the keys it writes.
    if (!Prefs::hasKey("init")) initPlayerPrefs();
    initDictionary_weapons();
    initDictionary_Toolkits();
    initDictionary_Charactes();
    initPerData();
    // Without a saved id, initPerData has just left viceEquipId empty, so the HandGun is marked as
    // owned and chosen here.
    if (!Prefs::hasKey("currentViceEquipId")) {
        setWeaponselected("HandGun", true);
        setCurrentViceEquipId("HandGun");
    }
    // The mark the quit handler looks for before it saves the store tables.
    Prefs::setString("C", "1");
}

void UIDatabaseScript::resetStoreTables() {
    // A new game starts from the store widgets' editor values and no chosen character.
    for (auto* table :
         {&state.objectPrice, &state.objecFireRate, &state.objectDefence, &state._equipAttack, &state.toolkitAttribute})
        table->clear();
    state.objectLevelNum.clear();
    // With its flag set, a table is skipped by SaveMainMenuData, so an emptied table is not
    // mistaken for one that the store has filled.
    state.initObjectPrice = state.initObjectLevelNum = state.initObjectDefence = true;
    state.initObjecFireRate = state.initequipAttack = state.initeToolkitAttribute = true;
    state.characterId.clear();
}

// Writes the defaults to the preferences and sets part of the in-memory state as well; init then
// loads from the preferences, so a default given only in memory can be lost to that load.
void UIDatabaseScript::initPlayerPrefs() {
    state.currentMoney = 2500;
    state.EverMoney = 2500;
    state.currentLevelNum = 1;
    state.lastEmpiricalValue = 0.2f;

    resetStoreTables();

    for (const auto& w : weapons) {
        if (!w) continue;
        const std::string& id = w->name();
        // The two starting weapons are the ones used as fallback ids elsewhere: "MP9" for the main
        // and hand equipment in initPerData, "HandGun" for the second weapon in init.
        Prefs::setString("weapons_" + id, (id == "MP9" || id == "HandGun") ? "true" : "false");
    }
    bool first = true;
    for (const auto& c : characters) {
        if (!c) continue;
        // The flag drops only after a filled entry, so an empty slot at the head of the list
        // passes the free character on to the next one.
        Prefs::setString("character_" + c->name(), first ? "true" : "false");
        first = false;
    }
    Prefs::setInt("toolkits_Hp", 0);
    Prefs::setInt("toolkits_grenades", 5);
    // listedToolkits leaves out an entry named "grenades"; with the raw list, such an entry would
    // set the 5 grenades above back to 0.
    for (const auto& t : listedToolkits())
        if (t) Prefs::setInt("toolkits_" + t->name(), 0);

    Prefs::setFloat("currentMoney", 2500);
    setEverMoney(2500);
    Prefs::setInt("currentLevelNum", 1);
    Prefs::setFloat("lastEmpiricalValue", 0.2f);
    // The key init tests: once it is there, later launches skip these defaults and keep the
    // player's progress.
    Prefs::setString("init", "true");

    // The clamp comes before the cast, since a negative length would turn into a huge unsigned
    // size. With the default length of 7, the first wave is open and six are closed; a length of 0
    // gives an empty list, hence the test before waves[0].
    std::vector<bool> waves(static_cast<std::size_t>(std::max(state.wavesLength, 0)), false);
    if (!waves.empty()) waves[0] = true;
    state.waveUnlockStatus = waves;
    PrefArray::setBoolArray("waveStates", waves);

    state.newWaveUnlockStatus.emplace();
    for (int len : smallWaveLen) {
        if (len < 0) guardLog(fmt::format("a region list of {} buttons counts as empty", len));
        // A negative length still adds an empty region, so later regions keep their index: lengths
        // 3, -1, 2 give regions of 3, 0 and 2 buttons.
        state.newWaveUnlockStatus->emplace_back(static_cast<std::size_t>(std::max(len, 0)), false);
    }
    // Goes through every button, so each is set explicitly: only button 0 of region 0 starts open.
    for (std::size_t i = 0; i < state.newWaveUnlockStatus->size(); ++i)
        for (std::size_t j = 0; j < (*state.newWaveUnlockStatus)[i].size(); ++j)
            setNewWaveUnlockStatus(static_cast<int>(i), static_cast<int>(j), i == 0 && j == 0);

    state.addPlayerAttack = state.addPlayerHP = state.addPlayerSpeed = 0;
    Prefs::setFloat("addPlayerAttack", 0);
    Prefs::setFloat("addPlayerHP", 0);
    Prefs::setFloat("addPlayerSpeed", 0);

    Prefs::setString("selectEquipBar", "main");
    // Only the saved counters are zeroed here; the in-memory ones follow when initPerData reads
    // these keys.
    for (const char* key : kCounterKeys) Prefs::setInt(key, 0);

    state.noticeAppear = std::vector<int>(kNoticeCount, 0);
    PrefArray::setIntArray("noticeAppear", *state.noticeAppear);
    state.missionComplete = std::vector<int>(kLevelCount, 0);
    PrefArray::setIntArray("missionComplete", *state.missionComplete);
    state.highScore = std::vector<int>(kLevelCount, 0);
    PrefArray::setIntArray("highScore", *state.highScore);

    Prefs::setFloat("sensitivityRatio", 0.5f);
    Prefs::setInt("SoundLevel", 1);
    Prefs::setInt("MusicLevel", 1);
}

namespace {
// Adds one entry per listed item, read under its name; empty and repeated entries are skipped.
template <typename List, typename Table, typename Read>
void addListed(const List& list, Table& table, const std::string& kind, Read read,
               void (*guardLog)(const std::string&)) {
    // Keeps the editor list's order, because the table walks in insertion order. The caller's read
    // function turns an id into the stored value.
    for (const auto& item : list) {
        if (!item) {
            guardLog("an empty entry in the " + kind + " list is skipped");
            continue;
        }
        const std::string& id = item->name();
        // A repeated name is read again, but add refuses it and the first value stays.
        if (!table.add(id, read(id)))
            guardLog("the " + kind + " \"" + id + "\" is listed twice; the first entry is kept");
    }
}
}  // namespace

void UIDatabaseScript::initDictionary_weapons() {
    // guardLog is private, so the free function gets it as a pointer from inside the class, where
    // it can be named.
    addListed(weapons, state.buy_weapons, "weapon",
              [](const std::string& id) { return ownedText("weapons_" + id); }, &guardLog);
}

void UIDatabaseScript::initDictionary_Toolkits() {
    // Grenades have no list entry of their own and are added by hand, which also makes them the
    // table's first item.
    state.buy_ToolkitNum.add("grenades", Prefs::getInt("toolkits_grenades"));
    addListed(listedToolkits(), state.buy_ToolkitNum, "toolkit",
              [](const std::string& id) { return Prefs::getInt("toolkits_" + id); }, &guardLog);
}

std::vector<platform::Ref<platform::GameObject>> UIDatabaseScript::listedToolkits() {
    std::vector<platform::Ref<platform::GameObject>> out;
    for (const auto& t : toolkits) {
        // Empty entries are let through on purpose: addListed reports them, and initPlayerPrefs
        // tests for them itself.
        if (t && t->name() == "grenades") {
            // A first run calls this method twice, from initPlayerPrefs and from
            // initDictionary_Toolkits, so a plain log would repeat the message.
            platform::logOnce(*this, LogLevel::Error,
                              "UIDatabaseScript on \"" + gameObject().name() +
                                  "\": the toolkit list may not hold \"grenades\" (the grenade count keeps that name); "
                                  "the entry is refused");
            continue;
        }
        out.push_back(t);
    }
    return out;
}

void UIDatabaseScript::initDictionary_Charactes() {
    addListed(characters, state.buy_characters, "character",
              [](const std::string& id) { return ownedText("character_" + id); }, &guardLog);
}

// Loads the saved values over the in-memory ones. It relies on the defaults being written already,
// and on smallWaveLen for the shape of the level lists, which is not saved itself.
void UIDatabaseScript::initPerData() {
    state.currentMoney = Prefs::getFloat("currentMoney");
    state.currentLevelNum = Prefs::getInt("currentLevelNum");
    state.lastEmpiricalValue = Prefs::getFloat("lastEmpiricalValue");
    state.currentSelectLanguage = Prefs::getString("setCurrentSelectLanguage");
    state.waveUnlockStatus = loadBoolArray("waveStates", static_cast<std::size_t>(std::max(state.wavesLength, 0)));
    state.currentSelectWeaponNum = std::array<int, 2>{0, 0};
    // The key is tested first so that a missing id becomes a starting weapon, while the second
    // weapon below stays empty for init to fill.
    state.handEquip = Prefs::hasKey("handEquip") ? Prefs::getString("handEquip") : "MP9";
    state.equipId = Prefs::hasKey("currentEquip") ? Prefs::getString("currentEquip") : "MP9";
    state.viceEquipId = Prefs::hasKey("currentViceEquipId") ? Prefs::getString("currentViceEquipId") : "";

    state.newWaveUnlockStatus.emplace();
    for (int len : smallWaveLen) {
        if (len < 0) guardLog(fmt::format("a region list of {} buttons counts as empty", len));
        state.newWaveUnlockStatus->emplace_back(static_cast<std::size_t>(std::max(len, 0)), false);
    }
    // Only the buttons the editor lengths allow are looked up, so keys saved for a longer list are
    // ignored. A button is open only on the exact text "True"; anything else, "true" included,
    // leaves it locked.
    for (std::size_t i = 0; i < state.newWaveUnlockStatus->size(); ++i)
        for (std::size_t j = 0; j < (*state.newWaveUnlockStatus)[i].size(); ++j)
            setNewWaveUnlockStatus(static_cast<int>(i), static_cast<int>(j), Prefs::getString(waveKey(i, j)) == "True");

    state.addPlayerAttack = Prefs::getFloat("addPlayerAttack");
    state.addPlayerHP = Prefs::getFloat("addPlayerHP");
    state.addPlayerSpeed = Prefs::getFloat("addPlayerSpeed");

    const auto counters = counterFields(state);
    // The key and the field share index k, as in SaveAchievementData, so both directions stay in
    // step.
    for (std::size_t k = 0; k < counters.size(); ++k) *counters[k] = Prefs::getInt(kCounterKeys[k]);

    state.noticeAppear = loadIntArray("noticeAppear", kNoticeCount);
    state.missionComplete = loadIntArray("missionComplete", kLevelCount);
    state.highScore = loadIntArray("highScore", kLevelCount);

    // The array has to exist before the unlocks are derived. Levels 0 and 1 are set after that
    // step, so they are open whatever it decides.
    state.levelUnlockStatus = std::vector<bool>(kUnlockableLevelCount, false);
    deriveLevelUnlocks();
    (*state.levelUnlockStatus)[0] = true;
    (*state.levelUnlockStatus)[1] = true;

    state.sensitivityRatio = Prefs::getFloat("sensitivityRatio");
    state.EverMoney = Prefs::getFloat("EverMoney");
    state.incrementalMoney = Prefs::getFloat("setIncrementalMoney");
    calculateIncrenmentalMoney();
    state.soundStatus = Prefs::getInt("SoundLevel");
    state.musicStatus = Prefs::getInt("MusicLevel");
}

// --- save points ---------------------------------------------------------------------

void UIDatabaseScript::SaveMainMenuData() {
    // The tables are keyed by the full saved key, so each entry is written under its key
    // unchanged. A table whose flag is still set is skipped and its saved values stay as they are.
    if (!state.initObjectPrice)
        for (const auto& [key, v] : state.objectPrice) Prefs::setFloat(key, v);
    if (!state.initObjectLevelNum)
        for (const auto& [key, v] : state.objectLevelNum) Prefs::setInt(key, v);
    if (!state.initObjectDefence)
        for (const auto& [key, v] : state.objectDefence) Prefs::setFloat(key, v);
    if (!state.initObjecFireRate)
        for (const auto& [key, v] : state.objecFireRate) Prefs::setFloat(key, v);
    if (!state.initequipAttack)
        for (const auto& [key, v] : state._equipAttack) Prefs::setFloat(key, v);
    if (!state.initeToolkitAttribute)
        for (const auto& [key, v] : state.toolkitAttribute) Prefs::setFloat(key, v);
    // The array is none until an init has run; writing nothing then leaves the saved one alone.
    if (state.noticeAppear) PrefArray::setIntArray("noticeAppear", *state.noticeAppear);
    // Level entry marks some levels won outside a level; they must survive the next load.
    if (state.missionComplete) PrefArray::setIntArray("missionComplete", *state.missionComplete);
    Prefs::setString("setCurrentSelectLanguage", state.currentSelectLanguage);
}

void UIDatabaseScript::SaveAchievementData() {
    // A negative amount is logged and left out, so the last saved money stays: at -50 after a
    // saved 2500, the next load gives 2500. The counters and arrays below are saved either way.
    if (state.currentMoney >= 0)
        Prefs::setFloat("currentMoney", state.currentMoney);
    else
        Log::warning("UIDatabaseScript: negative money " + platform::floatToText(state.currentMoney) + " not saved");
    const auto counters = counterFields(state);
    for (std::size_t k = 0; k < counters.size(); ++k) Prefs::setInt(kCounterKeys[k], *counters[k]);
    if (state.noticeAppear) PrefArray::setIntArray("noticeAppear", *state.noticeAppear);
    if (state.missionComplete) PrefArray::setIntArray("missionComplete", *state.missionComplete);
    calculateIncrenmentalMoney();
}

}  // namespace game
