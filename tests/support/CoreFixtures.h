#pragma once
// Fixtures for the saved-progress tests: the data store's scene, a recording event hub, a
// "showMsg" listener and readable dumps of the saved preferences.
#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include <nlohmann/json.hpp>

#include "combat/Enemy.h"
#include "core/Messenger.h"
#include "core/AssetBundleManager.h"
#include "core/UIDatabaseScript.h"
#include "level/MessageCenter.h"
#include "platform/Engine.h"
#include "platform/Prefs.h"
#include "platform/Text.h"
#include "support/TestWorld.h"
#include "platform/Singleton.h"

namespace testing_support {

struct DatabaseLists {
    std::vector<std::string> weapons{"MP9", "M-16", "HandGun"};
    std::vector<std::string> toolkits{"Atk", "Hp"};
    std::vector<std::string> characters{"SpecialForces", "FutureSoldier"};
    std::vector<int> smallWaveLen{3, 2};
};

// A scene whose object "Database" carries the data store, with one child object per listed item.
inline nlohmann::json databaseScene(const DatabaseLists& lists = {}) {
    using nlohmann::json;
    json children = json::array();
    json component{{"type", "UIDatabaseScript"}, {"smallWaveLen", lists.smallWaveLen}};
    auto group = [&](const char* groupName, const char* field, const std::vector<std::string>& names) {
        json items = json::array();
        json refs = json::array();
        for (const auto& n : names) {
            items.push_back(json{{"name", n}});
            refs.push_back(json{{"ref", std::string("Database/") + groupName + "/" + n}});
        }
        children.push_back(json{{"name", groupName}, {"children", items}});
        component[field] = refs;
    };
    group("Weapons", "weapons", lists.weapons);
    group("Toolkits", "toolkits", lists.toolkits);
    group("Characters", "characters", lists.characters);
    return json{
        {"objects",
         json::array({json{{"name", "Database"}, {"children", children}, {"components", json::array({component})}}})}};
}

// Adds the scene (once) and loads it; answers the store's component.
inline game::UIDatabaseScript& loadDatabase(TestWorld& w, const std::string& sceneName = "DB",
                                            const DatabaseLists& lists = {}) {
    w.addScene(sceneName, databaseScene(lists));
    EXPECT_TRUE(w.loadScene(sceneName));
    auto* db = platform::GameObject::find("Database")->getComponent<game::UIDatabaseScript>();
    EXPECT_NE(db, nullptr);
    return *db;
}

// A relaunch: what was stored survives, the class-wide state starts over, and the scene loads again.
inline game::UIDatabaseScript& relaunch(TestWorld& w, const std::string& sceneName = "DB") {
    platform::Prefs::save();
    platform::resetProcess();
    EXPECT_TRUE(w.loadScene(sceneName));
    return *platform::GameObject::find("Database")->getComponent<game::UIDatabaseScript>();
}

// Stands in for the hub while alive: records what reaches it and passes money on to the purse,
// as the hub does. The combat calls are also written to `calls` in order, as "Name(arg, ...)";
// the player queries answer the fields below.
class RecordingHub : public platform::StandIn<game::MessageCenter> {
public:

    void NoticeAppear(int index) override { notices.push_back(index); }
    void EarnMoney(float num, bool showInUI, bool dataCollect) override {
        earnings.emplace_back(num, showInUI, dataCollect);
        record("EarnMoney", {num, showInUI ? 1.0f : 0.0f, dataCollect ? 1.0f : 0.0f});
        game::UIDatabaseScript::EarnMoney(num);
    }

    std::vector<int> notices;
    std::vector<std::tuple<float, bool, bool>> earnings;

    // --- combat ---
    std::vector<std::string> calls;
    game::Player* player = nullptr;
    platform::Vector3 playerPos{0.0f, 0.0f, 0.0f};
    platform::Vector3 spinePos{0.0f, 0.0f, 0.0f};
    int enemyCount = 0;  // births less cleared bodies

    game::Player* GetPlayer() override { return player; }
    platform::Vector3 GetPlayerPos() override { return playerPos; }
    platform::Vector3 GetPlayerSpinePos() override { return spinePos; }
    int GetCurEnemyNum() override { return enemyCount; }
    void EnemyBirth(game::Enemy* e, bool notice) override {
        ++enemyCount;
        // As the hub does: one born during bullet time starts slowed.
        if (isBulletTiming && e) e->StartBulletTime();
        record("EnemyBirth", {notice ? 1.0f : 0.0f});
    }
    void ClearBody(game::Enemy*) override {
        --enemyCount;
        record("ClearBody");
    }
    void EnemyDeath(game::Enemy*) override { record("EnemyDeath"); }
    void EnemyBlew(game::Enemy*) override { record("EnemyBlew"); }
    void HeadShoot() override { record("HeadShoot"); }
    void PlayerGrenadeAttack(const platform::Vector3& pos, float range, float damage, const std::string& name) override {
        record("PlayerGrenadeAttack", {pos.x, pos.y, pos.z, range, damage}, name);
    }
    void EnemyGrenadeAttack(const platform::Vector3& pos, float range, float damage) override {
        record("EnemyGrenadeAttack", {pos.x, pos.y, pos.z, range, damage});
    }
    void AddExplo(game::Explosive*) override { record("AddExplo"); }
    void RemoveExplo(game::Explosive*) override { record("RemoveExplo"); }
    void GetHPBag() override { record("GetHPBag"); }
    void GetShield() override { record("GetShield"); }
    void StartBulletTime() override { record("StartBulletTime"); }
    void EndBulletTime(bool ingoreUI) override { record("EndBulletTime", {ingoreUI ? 1.0f : 0.0f}); }
    void ShowBulletTimeNotice(bool b) override { record("ShowBulletTimeNotice", {b ? 1.0f : 0.0f}); }
    void UpdateAP(float ratio) override { record("UpdateAP", {ratio}); }

    // The recorded calls whose name is `name`, in order.
    std::vector<std::string> callsOf(const std::string& name) const {
        std::vector<std::string> out;
        for (const auto& c : calls)
            if (c.rfind(name + "(", 0) == 0) out.push_back(c);
        return out;
    }

protected:
    void record(const std::string& name, std::initializer_list<float> args = {}, const std::string& text = {}) {
        std::string line = name + "(";
        bool first = true;
        for (float a : args) {
            line += (first ? "" : ", ") + platform::floatToText(a);
            first = false;
        }
        if (!text.empty() || name == "PlayerGrenadeAttack") line += std::string(first ? "" : ", ") + "\"" + text + "\"";
        calls.push_back(line + ")");
    }
};

// Watches the asset cache's UnLoadAll while alive.
class AssetCacheSpy {
public:
    explicit AssetCacheSpy(std::function<void()> onUnload) {
        game::AssetBundleManager::Instance().unloadListener = std::move(onUnload);
    }
    ~AssetCacheSpy() { game::AssetBundleManager::Instance().unloadListener = nullptr; }
    AssetCacheSpy(const AssetCacheSpy&) = delete;
    AssetCacheSpy& operator=(const AssetCacheSpy&) = delete;
};

// Captures every "showMsg" text.
class ShowMsgListener {
public:
    ShowMsgListener()
        : id_(game::Messenger::AddListener("showMsg", [this](const std::string& t) { texts.push_back(t); })) {}
    ~ShowMsgListener() { game::Messenger::RemoveListener("showMsg", id_); }
    ShowMsgListener(const ShowMsgListener&) = delete;
    ShowMsgListener& operator=(const ShowMsgListener&) = delete;
    std::vector<std::string> texts;

private:
    int id_;
};

// "key = int 5", "key = float 0.2", "key = text \"x\"", one line per saved value, sorted by key.
inline std::string describe(const platform::PrefValue& v) {
    switch (v.index()) {
        case 0:
            return "int " + std::to_string(std::get<int>(v));
        case 1:
            return "float " + platform::floatToText(std::get<float>(v));
        default:
            return "text \"" + std::get<std::string>(v) + "\"";
    }
}

inline std::vector<std::string> describePrefs(const std::vector<platform::PrefEntry>& entries) {
    std::vector<std::string> out;
    for (const auto& e : entries) out.push_back(e.key + " = " + describe(e.value));
    return out;
}

inline std::vector<std::string> savedPrefs() { return describePrefs(platform::Prefs::entries()); }

inline std::vector<std::string> describePrefs(const std::map<std::string, platform::PrefValue>& table) {
    std::vector<std::string> out;
    for (const auto& [k, v] : table) out.push_back(k + " = " + describe(v));
    return out;
}

// Saved keys that start with `prefix`.
inline std::vector<std::string> keysStartingWith(const std::string& prefix) {
    std::vector<std::string> out;
    for (const auto& e : platform::Prefs::entries())
        if (e.key.rfind(prefix, 0) == 0) out.push_back(e.key);
    return out;
}

// A reward for every achievement, so raising one never logs a missing reward.
inline void registerRewards(int base = 100) {
    for (int i = 0; i <= 20; ++i) game::UIDatabaseScript::setAchievementPrice(std::to_string(i), base + i);
}

}  // namespace testing_support
