#pragma once
// Fixtures for the saved-progress tests: the data store's scene, the hub's roles for them, a
// "showMsg" listener and readable dumps of the saved preferences.
#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/AssetBundleManager.h"
#include "core/Messenger.h"
#include "core/UIDatabaseScript.h"
#include "platform/Engine.h"
#include "platform/Prefs.h"
#include "platform/Singleton.h"
#include "platform/Text.h"
#include "support/RecordingHub.h"
#include "support/TestWorld.h"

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

// The hub as the achievement rules reach it: the popup recorded, the payment recorded and made.
inline const RecordingHub::Roles kAchievementRoles{.stub = {"NoticeAppear"}, .watch = {"EarnMoney"}};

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
