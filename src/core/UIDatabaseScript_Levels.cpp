// The data store's level lists, level unlocks, scores, achievement counters, settings and scene
// hand-over.
#include <climits>
#include <string>

#include "core/AchievementManager.h"
#include "core/AssetBundleManager.h"
#include "core/UIDatabaseScript.h"
#include "platform/Log.h"
#include "platform/PrefArray.h"
#include "platform/Prefs.h"
#include "platform/Text.h"
#include "platform/World.h"

namespace game {

using platform::Log;
using platform::PrefArray;
using platform::Prefs;

namespace {

// The separator keeps the two numbers apart: region 1, button 12 gives "1_12" while region 11,
// button 2 gives "11_2". The result is both the preference key of a level button and its name in
// log lines, so changing the format would orphan saved unlocks.
std::string waveKey(int i, int j) { return std::to_string(i) + "_" + std::to_string(j); }

// The sign is tested first, so a negative index never reaches the cast to the unsigned size type.
bool inRange(int index, std::size_t size) { return index >= 0 && static_cast<std::size_t>(index) < size; }

// Lifetime counters stop at the largest int rather than wrap.
void bump(int& counter) {
    // Testing before the increment matters because signed overflow is undefined in C++; a counter
    // at INT_MAX simply stays there.
    if (counter < INT_MAX) ++counter;
}

// Adds at most count leading values, or fewer when the list is shorter, and clamps the result to
// the int range. Two scores of 2000000000 add up to 4000000000 in the wide sum and come back as
// INT_MAX.
int clampedSum(const std::vector<int>& values, std::size_t count) {
    long long sum = 0;
    for (std::size_t i = 0; i < count && i < values.size(); ++i) sum += values[i];
    if (sum > INT_MAX) return INT_MAX;
    if (sum < INT_MIN) return INT_MIN;
    return static_cast<int>(sum);
}

AchievementManager& rules() { return AchievementManager::Instance(); }

}  // namespace

// --- level lists ---------------------------------------------------------------------

std::vector<bool> UIDatabaseScript::getWaveUnlockStatus() {
    // Hands out a copy, so a caller's edits do not reach the store; before the list is loaded the
    // result is empty.
    return state.waveUnlockStatus ? *state.waveUnlockStatus : std::vector<bool>{};
}

// Copies the button flags of region i. An empty result stands both for a list that is not loaded
// and for a region that does not exist, but the second case is also logged.
std::vector<bool> UIDatabaseScript::getNewWaveUnlockStatus(int i) {
    if (!state.newWaveUnlockStatus) return {};
    if (!inRange(i, state.newWaveUnlockStatus->size())) {
        guardLog("region list " + std::to_string(i) + " does not exist");
        return {};
    }
    return (*state.newWaveUnlockStatus)[static_cast<std::size_t>(i)];
}

std::vector<std::vector<bool>> UIDatabaseScript::getNewWaveUnlockStatus() {
    return state.newWaveUnlockStatus ? *state.newWaveUnlockStatus : std::vector<std::vector<bool>>{};
}

// Selects the region that UnlockWave and the one-argument setNewWaveUnlockStatus work on. The
// number is not checked here; those methods check it against the list when they use it.
void UIDatabaseScript::setBigWaveNum(int n) { state.bigWaveNum = n; }

// Sets one button in memory and saves just that button under its own key, for example "2_5" for
// region 2, button 5. A button outside the loaded lists is logged and nothing is saved.
void UIDatabaseScript::setNewWaveUnlockStatus(int i, int j, bool v) {
    // The order of these tests matters: the list must exist and i must be valid before the inner
    // list's size can be read.
    if (!state.newWaveUnlockStatus || !inRange(i, state.newWaveUnlockStatus->size()) ||
        !inRange(j, (*state.newWaveUnlockStatus)[static_cast<std::size_t>(i)].size())) {
        guardLog("level button " + waveKey(i, j) + " does not exist");
        return;
    }
    (*state.newWaveUnlockStatus)[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] = v;
    Prefs::setString(waveKey(i, j), platform::boolToText(v));
}

// Works on the button picked by setBigWaveNum and setSmallWaveNum, so both must be set first. The
// change goes to memory; this overload writes no preference itself.
void UIDatabaseScript::setNewWaveUnlockStatus(bool v) {
    if (!state.newWaveUnlockStatus || !inRange(state.bigWaveNum, state.newWaveUnlockStatus->size()) ||
        !inRange(state.smallWaveNum, (*state.newWaveUnlockStatus)[static_cast<std::size_t>(state.bigWaveNum)].size())) {
        guardLog("level button " + waveKey(state.bigWaveNum, state.smallWaveNum) + " does not exist");
        return;
    }
    (*state.newWaveUnlockStatus)[static_cast<std::size_t>(state.bigWaveNum)]
                                [static_cast<std::size_t>(state.smallWaveNum)] = v;
}

void UIDatabaseScript::setSmallWaveNum(int n) { state.smallWaveNum = n; }

// Opens a level in two places that are checked independently: the flat wave list at index, and the
// button at index in the currently selected region. With region 1 selected, index 3 sets wave 3
// and button 3 of region 1, saved as "1_3". One place can succeed while the other only logs a
// warning, because their sizes may differ.
void UIDatabaseScript::UnlockWave(int index) {
    if (!state.waveUnlockStatus) {
        Log::warning("Can't unlock wave!");
        return;
    }
    const bool waveInRange = inRange(index, state.waveUnlockStatus->size());
    if (waveInRange)
        (*state.waveUnlockStatus)[static_cast<std::size_t>(index)] = true;
    else
        Log::warning("Can't unlock wave!");
    // Short-circuit evaluation guards each step: the inner size is read once the lists exist and
    // the selected region is valid.
    const bool buttonInRange =
        state.newWaveUnlockStatus && inRange(state.bigWaveNum, state.newWaveUnlockStatus->size()) &&
        inRange(index, (*state.newWaveUnlockStatus)[static_cast<std::size_t>(state.bigWaveNum)].size());
    if (buttonInRange) {
        auto& region = (*state.newWaveUnlockStatus)[static_cast<std::size_t>(state.bigWaveNum)];
        region[static_cast<std::size_t>(index)] = true;
        Prefs::setString(waveKey(state.bigWaveNum, index), "True");
    } else {
        Log::warning("Can't unlock wave!");
    }
    // The flat list is saved whole, so it is skipped when the wave index was out of range and
    // nothing in it changed.
    if (waveInRange) PrefArray::setBoolArray("waveStates", *state.waveUnlockStatus);
}

// --- levels, missions and scores ---------------------------------------------------------

bool UIDatabaseScript::getLevelUnlockStatus(int n) {
    // The limit is cast to int to keep the comparison signed. Otherwise a negative n would convert
    // to a huge unsigned value and end in this branch instead of the check for negative levels
    // below.
    if (n >= static_cast<int>(kUnlockableLevelCount)) {
        Log::info(" n >= levelUnlockStatus.Length ");
        return false;
    }
    if (n < 0) {
        guardLog("level " + std::to_string(n) + " does not exist");
        return false;
    }
    // A list that has not been loaded reads as locked.
    return state.levelUnlockStatus && (*state.levelUnlockStatus)[static_cast<std::size_t>(n)];
}

// Stores 1 as the won flag, the exact value deriveLevelUnlocks compares with when it opens the
// following level. The method changes memory and does not save or derive unlocks itself.
void UIDatabaseScript::MissionComplete(int index) {
    if (!state.missionComplete) return;
    if (!inRange(index, state.missionComplete->size())) {
        guardLog("level " + std::to_string(index) + " cannot be marked won");
        return;
    }
    (*state.missionComplete)[static_cast<std::size_t>(index)] = 1;
}

// Returns the stored flag, and 0 both when the list is not loaded and when the index is bad, so a
// caller cannot tell these from a level not yet won.
int UIDatabaseScript::IsMissionComplete(int index) {
    if (!state.missionComplete) return 0;
    if (!inRange(index, state.missionComplete->size())) {
        guardLog("level " + std::to_string(index) + " has no won flag");
        return 0;
    }
    return (*state.missionComplete)[static_cast<std::size_t>(index)];
}

// Keeps the best score of a level, saves the whole score array and then lets the achievement rule
// run on the updated data.
void UIDatabaseScript::UpdateHighScore(int index, int score) {
    if (!state.highScore) {
        Log::error("highScore array is null");
        return;
    }
    if (!inRange(index, state.highScore->size())) {
        Log::error("High Score Index is out of range!");
        return;
    }
    int& best = (*state.highScore)[static_cast<std::size_t>(index)];
    // An equal score passes this test. With a best of 500, a score of 499 returns here, while 500
    // goes on to save the array and run the rule again.
    if (score < best) return;
    best = score;
    PrefArray::setIntArray("highScore", *state.highScore);
    rules().MoreThan30WScore();
}

int UIDatabaseScript::GetHighScore(int index) {
    if (!state.highScore) {
        Log::error("highScore array is null");
        return 0;
    }
    if (!inRange(index, state.highScore->size())) {
        Log::error("High Score Index is out of range!");
        return 0;
    }
    return (*state.highScore)[static_cast<std::size_t>(index)];
}

// Opens each level whose predecessor is won: a won flag of 1 at index 2 opens level 3. Flags are
// only ever set to true here, so a level opened earlier stays open, and level 0 is not touched.
// The total is then rebuilt from the scores of the unlockable levels.
void UIDatabaseScript::deriveLevelUnlocks() {
    for (std::size_t i = 1; i < kUnlockableLevelCount; ++i) {
        const bool previousWon = state.missionComplete && (*state.missionComplete)[i - 1] == 1;
        if (previousWon && state.levelUnlockStatus) (*state.levelUnlockStatus)[i] = true;
    }
    state.totalScore = state.highScore ? clampedSum(*state.highScore, kUnlockableLevelCount) : 0;
}

// Reloads the scores from the preferences before summing, so it replaces the array in memory. It
// also refreshes the level unlocks and opens level 1 regardless of the won flags. Its name differs
// from GetTotalScore by one capital, but that one has none of these side effects.
int UIDatabaseScript::getTotalScore() {
    state.highScore = loadIntArray("highScore", kLevelCount);
    deriveLevelUnlocks();
    if (state.levelUnlockStatus) (*state.levelUnlockStatus)[1] = true;
    return state.totalScore;
}

// Sums the whole score array held in memory, whereas getTotalScore stops at kUnlockableLevelCount.
// Both store their result in totalScore, so that field holds whichever sum ran last.
int UIDatabaseScript::GetTotalScore() {
    state.totalScore = state.highScore ? clampedSum(*state.highScore, state.highScore->size()) : 0;
    return state.totalScore;
}

// --- achievement counters ------------------------------------------------------------

void UIDatabaseScript::EnemyKilled() {
    // The count rises before the rules are called, so a rule that reads GetEnemyKilledNum already
    // sees this kill. The counter methods below follow the same order.
    bump(state.enemyKilled);
    rules().Kill50Enemies();
    rules().Kill100Enemies();
    rules().Kill1000Enemies();
}

// This counter has no achievement rule to run.
void UIDatabaseScript::HeadShot() { bump(state.headShot); }

void UIDatabaseScript::GrenadeUsed() {
    bump(state.grenadeUsed);
    rules().Use10Grenade();
    rules().Use50Grenade();
}

void UIDatabaseScript::BombRemoved() {
    bump(state.bombRemoved);
    rules().Remove10Bomb();
}

void UIDatabaseScript::CarDestroyed() {
    bump(state.carDestroyed);
    rules().Destroy10Car();
    rules().Destroy30Car();
}

void UIDatabaseScript::BarrelExploed() {
    bump(state.barrelExploed);
    rules().Explo10Barrel();
    rules().Explo30Barrel();
}

void UIDatabaseScript::MarkVIIKillEnemy() {
    bump(state.markVIIKillEnemy);
    rules().MarkVIIKillEnemy();
}

void UIDatabaseScript::M134KillEnemy() {
    bump(state.m134KillEnemy);
    rules().M134KillEnemy();
}

void UIDatabaseScript::RPGKillEnemy() {
    bump(state.rpgKillEnemy);
    rules().RPGKillEnemy();
}

void UIDatabaseScript::KillBlewMan() {
    bump(state.killBlewMan);
    rules().Kill25BlewMan();
}

void UIDatabaseScript::KillGrenadeSoldier() {
    bump(state.killGrenadeSoldier);
    rules().Kill25GrenadeSoldier();
}

// Sets a flag rather than counting, so repeated calls leave it at 1, though the rule runs on each
// call. GameCompleted works the same way.
void UIDatabaseScript::Complete25Wave() {
    state.complete25Wave = 1;
    rules().Complete25Wave();
}

void UIDatabaseScript::GameCompleted() {
    state.gameCompleted = 1;
    rules().GameCompleted();
}

// The achievement panel stores several of these getters as plain function pointers in its entry
// table, so they need to stay static, take no arguments and return int.
int UIDatabaseScript::GetEnemyKilledNum() { return state.enemyKilled; }
int UIDatabaseScript::GetHeadShotNum() { return state.headShot; }
int UIDatabaseScript::GetGrenadeUsedNum() { return state.grenadeUsed; }
int UIDatabaseScript::GetBombRemovedNum() { return state.bombRemoved; }
int UIDatabaseScript::GetCarDestroyedNum() { return state.carDestroyed; }
int UIDatabaseScript::GetBarrelExploedNum() { return state.barrelExploed; }
int UIDatabaseScript::GetMarkVIIKillEnemyNum() { return state.markVIIKillEnemy; }
int UIDatabaseScript::GetM134KillEnemyNum() { return state.m134KillEnemy; }
int UIDatabaseScript::GetRPGKillEnemyNum() { return state.rpgKillEnemy; }
int UIDatabaseScript::GetKillBlewManNum() { return state.killBlewMan; }
int UIDatabaseScript::GetKillGrenadeSoldierNum() { return state.killGrenadeSoldier; }
int UIDatabaseScript::Is25WaveComplete() { return state.complete25Wave; }
int UIDatabaseScript::IsGameCompleted() { return state.gameCompleted; }

// --- achievements shown and their rewards --------------------------------------------

int UIDatabaseScript::IsNoticeAppeared(int index) {
    if (!state.noticeAppear) return 0;
    if (!inRange(index, state.noticeAppear->size())) {
        guardLog("achievement " + std::to_string(index) + " does not exist");
        return 0;
    }
    return (*state.noticeAppear)[static_cast<std::size_t>(index)];
}

// Marks an achievement as shown in memory. Nothing is written here, which is why
// AchievementScript::award calls SaveMainMenuData after it.
void UIDatabaseScript::NoticeAppear(int index) {
    if (!state.noticeAppear) return;
    if (!inRange(index, state.noticeAppear->size())) {
        guardLog("achievement " + std::to_string(index) + " cannot be marked shown");
        return;
    }
    (*state.noticeAppear)[static_cast<std::size_t>(index)] = 1;
}

// The id is whatever the caller uses as key. The achievement entries pass their notice index: the
// entry with notice 3 writes "Achievement_id_3", the key read when the money popup pays out.
void UIDatabaseScript::setAchievementPrice(const std::string& id, int money) {
    Prefs::setInt("Achievement_id_" + id, money);
}

int UIDatabaseScript::getAchievementPrice(const std::string& id) {
    const std::string key = "Achievement_id_" + id;
    // The key test separates a reward that was never registered, which is logged, from one
    // registered as 0.
    if (!Prefs::hasKey(key)) {
        Log::error("Achievement is Null" + id);
        return 0;
    }
    return Prefs::getInt(key);
}

// --- settings ------------------------------------------------------------------------

int UIDatabaseScript::getSoundStatus() { return state.soundStatus; }

// Memory and preference are written together, so the getter needs no preference read. The music
// and sensitivity setters do the same.
void UIDatabaseScript::setSoundStatus(int n) {
    state.soundStatus = n;
    Prefs::setInt("SoundLevel", n);
}

int UIDatabaseScript::getMusicStatus() { return state.musicStatus; }

void UIDatabaseScript::setMusicStatus(int n) {
    state.musicStatus = n;
    Prefs::setInt("MusicLevel", n);
}

// Read from the preferences on each call with no copy in state; -1 tells the caller that no
// quality has been chosen yet.
int UIDatabaseScript::getQuality() { return Prefs::hasKey("GameQuality") ? Prefs::getInt("GameQuality") : -1; }

void UIDatabaseScript::setQuality(int n) { Prefs::setInt("GameQuality", n); }

float UIDatabaseScript::GetSensitivityRatio() { return state.sensitivityRatio; }

void UIDatabaseScript::SetSensitivityRatio(float s) {
    state.sensitivityRatio = s;
    Prefs::setFloat("sensitivityRatio", s);
}

std::string UIDatabaseScript::getCurrentSelectLanguage() { return state.currentSelectLanguage; }

// Changes the language in memory and logs it; the setter itself writes no preference.
void UIDatabaseScript::setCurrentSelectLanguage(const std::string& code) {
    Log::info("language = " + code);
    state.currentSelectLanguage = code;
}

bool UIDatabaseScript::getTurnOnOrTurnOffAutoAim() { return state.turnOnOrTurnOffAutoAim; }
bool UIDatabaseScript::getTurnOnOrTurnOffMusic() { return state.turnOnOrTurnOffMusic; }
bool UIDatabaseScript::getTurnOnOrTurnOffSound() { return state.turnOnOrTurnOffSound; }
void UIDatabaseScript::setTurnOnOrTurnOffAutoAim(bool v) { state.turnOnOrTurnOffAutoAim = v; }
void UIDatabaseScript::setTurnOnOrTurnOffMusic(bool v) { state.turnOnOrTurnOffMusic = v; }
void UIDatabaseScript::setTurnOnOrTurnOffSound(bool v) { state.turnOnOrTurnOffSound = v; }

// --- scene hand-over -----------------------------------------------------------------

void UIDatabaseScript::setEnterSceneName(const std::string& name) {
    // An empty name leaves the current scene running, with nothing saved or unloaded.
    if (name.empty()) return;
    state.enterSceneName = name;
    // Saving comes before the bundles are unloaded and the scene is replaced, so the menu data is
    // stored while the current scene is still in place.
    SaveMainMenuData();
    AssetBundleManager::Instance().UnLoadAll();
    platform::SceneManager::loadScene("Loading");
}

std::string UIDatabaseScript::getEnterSceneName() { return state.enterSceneName; }

// --- kept values without a reader ------------------------------------------------------

void UIDatabaseScript::setCurretnCoin(float n) { state.currentCoin = n; }
float UIDatabaseScript::getCurrentCoin() { return state.currentCoin; }
void UIDatabaseScript::setDifficultyLevel(int n) { state.difficultyLevel = n; }
int UIDatabaseScript::getDifficultyLevel() { return state.difficultyLevel; }
void UIDatabaseScript::setCurrentSelectWaveNum(int n) { state.currentSelectWaveNum = n; }

// Logs on each read, so calling it every frame would flood the log.
int UIDatabaseScript::getCurrentSelectWaveNum() {
    Log::info("currentSelectWaveNum = " + std::to_string(state.currentSelectWaveNum));
    return state.currentSelectWaveNum;
}

int UIDatabaseScript::getWavesLength() { return state.wavesLength; }

}  // namespace game
