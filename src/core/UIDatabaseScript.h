#pragma once
// The one owner of the player's saved progress and settings. A scene component whose state and
// nearly all operations are class-wide: the rest of the game calls it without an instance, and the
// state outlives scene changes for the whole process. The instance loads the store when it is
// created and runs the quit handler.
#include <array>
#include <cstddef>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Object.h"

namespace game {

// A map that walks in insertion order; lookups never insert.
template <typename V>
class OrderedMap {
public:
    using Item = std::pair<std::string, V>;

    bool contains(const std::string& key) const { return index_.find(key) != index_.end(); }
    const V* find(const std::string& key) const {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &items_[it->second].second;
    }
    V* find(const std::string& key) {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &items_[it->second].second;
    }
    // Adds a new key at the end; answers false (and changes nothing) when the key is there.
    bool add(const std::string& key, V value) {
        if (contains(key)) return false;
        index_.emplace(key, items_.size());
        items_.emplace_back(key, std::move(value));
        return true;
    }
    // Replaces the value of a key, or adds it at the end.
    void set(const std::string& key, V value) {
        if (V* v = find(key))
            *v = std::move(value);
        else
            add(key, std::move(value));
    }
    void clear() {
        items_.clear();
        index_.clear();
    }
    std::size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }
    typename std::vector<Item>::const_iterator begin() const { return items_.begin(); }
    typename std::vector<Item>::const_iterator end() const { return items_.end(); }

private:
    std::vector<Item> items_;
    std::unordered_map<std::string, std::size_t> index_;
};

class UIDatabaseScript : public platform::Behaviour {
    PLATFORM_COMPONENT(UIDatabaseScript, platform::Behaviour)
public:
    // --- editor data, read only by init ---
    std::vector<platform::Ref<platform::GameObject>> weapons;     // names are weapon ids, in bought-table order
    std::vector<platform::Ref<platform::GameObject>> toolkits;    // names are toolkit ids; never "grenades"
    std::vector<platform::Ref<platform::GameObject>> characters;  // the first is owned from the start
    std::vector<int> smallWaveLen;                                // buttons per region level list

    void fields(platform::Fields& f) override;
    void Awake() override;
    void OnApplicationQuit() override;
    // The tutorial wipe must see every other quit step's saves, so it runs last.
    int quitOrder() const override { return std::numeric_limits<int>::max(); }

    // --- class-wide state, one copy per process; defaults are the class defaults ---
    struct State {
        float currentMoney = 2500;
        float EverMoney = 0;
        float incrementalMoney = 0;
        int currentLevelNum = 1;
        float lastEmpiricalValue = 0.2f;
        // Empty text means no id.
        std::string equipId, viceEquipId, handEquip, characterId;
        std::optional<std::array<int, 2>> currentSelectWeaponNum;
        std::optional<std::array<float, 2>> equipAttack;

        // Rebuilt by every init; empty before the first.
        OrderedMap<bool> buy_weapons;
        OrderedMap<bool> buy_characters;
        OrderedMap<int> buy_ToolkitNum;

        // Store tables, keyed by the full saved key. A table exists once its flag is cleared.
        OrderedMap<float> objectPrice, objecFireRate, objectDefence, _equipAttack, toolkitAttribute;
        OrderedMap<int> objectLevelNum;
        bool initObjectPrice = true;
        bool initObjectLevelNum = true;
        bool initObjectDefence = true;
        bool initObjecFireRate = true;
        bool initequipAttack = true;
        bool initeToolkitAttribute = true;

        float addPlayerAttack = 0, addPlayerHP = 0, addPlayerSpeed = 0;

        int wavesLength = 7;
        std::optional<std::vector<bool>> waveUnlockStatus;
        std::optional<std::vector<std::vector<bool>>> newWaveUnlockStatus;
        int bigWaveNum = 0, smallWaveNum = 0;
        std::optional<std::vector<int>> missionComplete;     // 13 levels
        std::optional<std::vector<bool>> levelUnlockStatus;  // 12 levels, derived, never saved
        std::optional<std::vector<int>> highScore;           // 13 levels
        int totalScore = 0;
        std::optional<std::vector<int>> noticeAppear;  // 21 achievements

        int enemyKilled = 0, headShot = 0, grenadeUsed = 0, bombRemoved = 0, markVIIKillEnemy = 0, m134KillEnemy = 0,
            carDestroyed = 0, barrelExploed = 0, rpgKillEnemy = 0, killBlewMan = 0, killGrenadeSoldier = 0;
        int gameCompleted = 0, complete25Wave = 0;

        int soundStatus = 0, musicStatus = 0;
        float sensitivityRatio = 0.5f;
        std::string currentSelectLanguage = "us";
        bool turnOnOrTurnOffAutoAim = true, turnOnOrTurnOffMusic = true, turnOnOrTurnOffSound = true;
        std::string enterSceneName;
        int currentSelectWaveNum = 0, difficultyLevel = 0;
        float currentCoin = 0;
    };
    static const State& classState() { return state; }
    // Back to the class defaults (a new process); saved preferences are not touched.
    static void resetClassState();

    // Array lengths the first run gives; a load brings saved arrays to them.
    static constexpr std::size_t kNoticeCount = 21;
    static constexpr std::size_t kLevelCount = 13;
    static constexpr std::size_t kUnlockableLevelCount = 12;

    // --- start-up, load and save points ---
    void init();
    void initPlayerPrefs();
    void initDictionary_weapons();
    void initDictionary_Toolkits();
    void initDictionary_Charactes();
    void initPerData();
    // The six store tables emptied, their creation flags set again and no chosen character: the
    // part of the first-run defaults that needs no component.
    static void resetStoreTables();
    static void SaveMainMenuData();
    static void SaveAchievementData();

    // --- money ---
    static float GetCurrentMoney();
    static void setCurrentMoney(float n);
    // Memory only; the level's save point writes it.
    static void EarnMoney(float dollar);
    static void calculateIncrenmentalMoney();
    // The saved lifetime total, not the in-memory one.
    static float getIncrementalMoney();
    static void setIncrementalMoney(float n);
    static void setEverMoney(float n);

    // --- rank ---
    static int getCurrentLevelNum();
    static void setCurrentLevelNum(int n);
    static float getLastEmpiricalValue();
    static void setLastEmpiricalValue(float n);

    // --- equipment ids ---
    static std::string getCurrectEquipId();
    static void setCurrectEquipId(const std::string& id);
    static std::string getCurrentViceEquipId();
    static void setCurrentViceEquipId(const std::string& id);
    static std::string getHandEquip();
    static void setHandEquip(const std::string& id);
    static std::string getCurrectCharacterId();
    static void setCurrectCharacterId(const std::string& id);
    static std::string getSelectEquipBar();
    static void setSelectEquipBar(const std::string& name);

    // --- level loadout ---
    static void setCurrentSelectWeaponNum(int fence, const std::string& id);
    // A copy: a later init replaces the stored array.
    static std::array<int, 2> getCurrentSelectWeaponNum();
    static int getCurrentSelectCharacterNum();
    static int getGrenadesNum();
    static void setGrenadesNum(int n);

    // --- store tables (init true: a saved value wins over n) ---
    static void setObjectPrice(const std::string& id, float n, bool init);
    static void setObjectLevelNum(const std::string& id, int n, bool init);
    static void setObjectDefence(const std::string& id, float n, bool init);
    static void setObjecFireRate(const std::string& id, float n, bool init);
    static void setEquipAttack(const std::string& id, float n, bool init);
    static void setToolkitAttribute(const std::string& id, float n, bool init);
    static float getObjectPrice(const std::string& id);
    static int getObjectLevelNum(const std::string& id);
    static float getObjecFireRate(const std::string& id);
    static float getObjectDefence(const std::string& id);
    static float getToolkitAttribute(const std::string& id);
    // Always 0: weapons keep their template attack.
    static float getEquipAttack(const std::string& id);
    // The saved values themselves.
    static float _getObjectPrice(const std::string& id);
    static int _getObjectLevelNum(const std::string& id);
    static float _getObjectDefence(const std::string& id);
    static float _getObjecFireRate(const std::string& id);
    static float _getEquipAttack(const std::string& id);
    static float _getToolkitAttribute(const std::string& id);

    static std::array<float, 2> getCurrentEquipAttack();
    static float getCurrentMainEquipAttack();
    static float getCurrentViceEquipAttack();
    static float getCurrentMainEquipFireRate();
    static float getCurrentViceEquipFireRate();
    static float getCurrentCharacterDefence();
    static float getATKAttribute();
    static float getHpAttribute();
    static float getMoveSpeedAttribute();

    // --- owned weapons and characters ---
    static bool getWeaponselected(const std::string& id);
    static void setWeaponselected(const std::string& id, bool v);
    static int getWeaponNum();
    static int getCurrentUnlcokWeaponNum();
    static bool getCharacterSelected(const std::string& id);
    static void setCharacterSelected(const std::string& id, bool v);
    static int getCharacterNum();
    static int getCurrentCharacterUnlockNum();
    static bool Achievement_GetAllWeapon();
    static bool Achievement_GetAllCharacter();
    static void Achievement_SetAllWeapon(bool v);
    static void Achievement_SetAllCharacter(bool v);

    // --- toolkits and bought bonuses ---
    static int getToolkitSelected(const std::string& id);
    static void setToolkitSelected(const std::string& id, int n);
    static void setAddPlayerAttack(float n);
    static void setAddPlayerHp(float n);
    static void setAddPlayerSpeed(float n);
    static float getAddPlayerAttack();
    static float getAddPlayerHp();
    static float getAddPlayerSpeed();

    // --- level lists ---
    static std::vector<bool> getWaveUnlockStatus();
    static std::vector<bool> getNewWaveUnlockStatus(int i);
    static std::vector<std::vector<bool>> getNewWaveUnlockStatus();
    static void setBigWaveNum(int n);
    static void setNewWaveUnlockStatus(int i, int j, bool v);
    static void setNewWaveUnlockStatus(bool v);
    static void setSmallWaveNum(int n);
    static void UnlockWave(int index);

    // --- levels, missions and scores ---
    static bool getLevelUnlockStatus(int n);
    // Memory only; both save points write it.
    static void MissionComplete(int index);
    static int IsMissionComplete(int index);
    static void UpdateHighScore(int index, int score);
    static int GetHighScore(int index);
    // The first 12 levels. Re-reads the saved best scores and re-derives the level unlocks.
    static int getTotalScore();
    // All 13 levels, no side effect beyond the cached sum.
    static int GetTotalScore();

    // --- achievement counters (memory only; each asks its rules) ---
    static void EnemyKilled();
    static void HeadShot();
    static void GrenadeUsed();
    static void BombRemoved();
    static void CarDestroyed();
    static void BarrelExploed();
    static void MarkVIIKillEnemy();
    static void M134KillEnemy();
    static void RPGKillEnemy();
    static void KillBlewMan();
    static void KillGrenadeSoldier();
    static void Complete25Wave();
    static void GameCompleted();
    static int GetEnemyKilledNum();
    static int GetHeadShotNum();
    static int GetGrenadeUsedNum();
    static int GetBombRemovedNum();
    static int GetCarDestroyedNum();
    static int GetBarrelExploedNum();
    static int GetMarkVIIKillEnemyNum();
    static int GetM134KillEnemyNum();
    static int GetRPGKillEnemyNum();
    static int GetKillBlewManNum();
    static int GetKillGrenadeSoldierNum();
    static int Is25WaveComplete();
    static int IsGameCompleted();

    // --- achievements shown and their rewards ---
    static int IsNoticeAppeared(int index);
    static void NoticeAppear(int index);
    static void setAchievementPrice(const std::string& id, int money);
    static int getAchievementPrice(const std::string& id);

    // --- settings ---
    static int getSoundStatus();
    static void setSoundStatus(int n);
    static int getMusicStatus();
    static void setMusicStatus(int n);
    static int getQuality();
    static void setQuality(int n);
    static float GetSensitivityRatio();
    static void SetSensitivityRatio(float s);
    static std::string getCurrentSelectLanguage();
    static void setCurrentSelectLanguage(const std::string& code);
    static bool getTurnOnOrTurnOffAutoAim();
    static bool getTurnOnOrTurnOffMusic();
    static bool getTurnOnOrTurnOffSound();
    static void setTurnOnOrTurnOffAutoAim(bool v);
    static void setTurnOnOrTurnOffMusic(bool v);
    static void setTurnOnOrTurnOffSound(bool v);

    // --- scene hand-over ---
    static void setEnterSceneName(const std::string& name);
    static std::string getEnterSceneName();

    // --- kept values without a reader ---
    static void setCurretnCoin(float n);
    static float getCurrentCoin();
    static void setDifficultyLevel(int n);
    static int getDifficultyLevel();
    static void setCurrentSelectWaveNum(int n);
    static int getCurrentSelectWaveNum();
    static int getWavesLength();

private:
    static State state;

    // `toolkits` without an entry named "grenades", which would overwrite the grenade count.
    std::vector<platform::Ref<platform::GameObject>> listedToolkits();

    // Check-log-skip for indexes and ids the callers should not hand in: one warning per text
    // (class-wide, like the store's state).
    static void guardLog(const std::string& text);
    // A saved array brought to `length` items (padded with 0/false, extra items dropped).
    static std::vector<int> loadIntArray(const std::string& key, std::size_t length);
    static std::vector<bool> loadBoolArray(const std::string& key, std::size_t length);
    // The owned test of the first-run texts: owned unless exactly "false".
    static bool ownedText(const std::string& key);
    static void deriveLevelUnlocks();
};

}  // namespace game
