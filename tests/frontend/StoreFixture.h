/*
 * Builds a reduced store scene as JSON, loads it into a TestWorld and hands out references to the
 * live components. scene() extends the data store's own objects and joins components by path, so a
 * name given to obj and the path given to ref have to agree. load() registers the clip and sprites
 * and then loads the scene; it must run before manager(), store() or on(), which dereference what
 * they find without a check. visible() then reports which buttons of a category are switched on.
 */
#pragma once
// The store cut out of the main menu: the data store, a state machine without its panels (its
// tab, store category and activation set by the tests), the relay, the store with ten weapon,
// seven toolkit and two character buttons, the four category tabs with the coin panel, the page
// arrows, the store tab, the equip-bar swap button and the equip sound.
#include <string>

#include "SceneJson.h"
#include "frontend/MainMenuUIManagerScript.h"
#include "frontend/StoreScript.h"
#include "platform/GameObject.h"
#include "platform/audio/Resources.h"
#include "platform/ui/Sprite.h"
#include "support/UIDatabaseScriptFixture.h"
#include "support/TestWorld.h"

namespace store_test {

using namespace scene_json;

// How many buttons each category gets. A test can pass other numbers to scene() or load() to try
// shorter or longer lists.
struct Counts {
    int weapons = 10, toolkits = 7, characters = 2;
};

// Names count from 0 and the buttons stand 10 units apart, so weapon_0 is at x = 0 and weapon_9 at
// x = 90. An n of 0 gives an empty array, and obj then leaves out the children key.
inline json buttons(const std::string& prefix, int n, float y) {
    json out = json::array();
    for (int i = 0; i < n; ++i) out.push_back(obj(prefix + std::to_string(i), json::array(), json::array(), at(i * 10.0f, y)));
    return out;
}

// A tab is an image button plus the script named by `type`, with the picture on a child called
// "sprite". WeaponTab, for example, uses WeaponTab_n, WeaponTab_h and WeaponTab_p and starts on
// the first. load() registers sprites under the same scheme, so a change to the suffixes has to be
// made in both places.
inline json tab(const std::string& name, const std::string& type, json fields = json::object()) {
    return obj(name,
               json::array({comp("ImageButton", {{"normalSprite", name + "_n"}, {"hoverSprite", name + "_h"},
                                                  {"pressedSprite", name + "_p"}}),
                            comp(type, std::move(fields))}),
               json::array({obj("sprite", json::array({comp("Sprite", {{"spriteName", name + "_n"}})}))}));
}

inline json scene(const Counts& c = {}) {
    json objects = testing_support::databaseScene()["objects"];
    objects.push_back(obj("MainMenuUIManagerScript",
                          json::array({comp("MainMenuUIManagerScript", {{"totalScore", scene_json::ref("Score")},
                                                                        {"selectLevelStore", scene_json::ref("StoreScript")}})})));
    objects.push_back(obj("Score", json::array({comp("Label")})));
    objects.push_back(
        obj("ButtonScript", json::array({comp("ButtonScript", {{"changeState", scene_json::ref("MainMenuUIManagerScript")}})})));
    objects.push_back(obj("MusicAndSoundManagerScript",
                          json::array({comp("MusicAndSoundManagerScript", {{"Equip_Weapon", scene_json::ref("EquipSound")}})})));
    objects.push_back(obj("EquipSound", json::array({comp("SoundSource", {{"name", "equip"}, {"playOnAwake", false}})})));
    // The script refers to objects below itself, and those paths start at the root object. The
    // three rows of buttons differ in y (0, -100 and -200), so a button's position tells its
    // category.
    objects.push_back(obj("StoreScript",
                          json::array({comp("StoreScript", {{"store", scene_json::ref("StoreScript/store")},
                                                            {"storeTitle", scene_json::ref("StoreScript/title")},
                                                            {"weapon", scene_json::ref("StoreScript/store/weapons")},
                                                            {"toolkit", scene_json::ref("StoreScript/store/toolkits")},
                                                            {"character", scene_json::ref("StoreScript/store/characters")}})}),
                          json::array({obj("title"),
                                       obj("store", json::array(),
                                           json::array({obj("weapons", json::array(), buttons("weapon_", c.weapons, 0)),
                                                        obj("toolkits", json::array(), buttons("toolkit_", c.toolkits, -100)),
                                                        obj("characters", json::array(),
                                                            buttons("character_", c.characters, -200))}))})));
    // Labels and references are filled in the same loop, so entry i of attributeNums points to the
    // label amount i.
    json coinLabels = json::array();
    json coinRefs = json::array();
    for (int i = 0; i < 4; ++i) {
        coinLabels.push_back(obj("amount" + std::to_string(i), json::array({comp("Label")})));
        // The argument is a std::string, so an unqualified call would also consider std::ref
        // through argument-dependent lookup. Naming the namespace rules that out.
        coinRefs.push_back(scene_json::ref("CoinPanel/amount" + std::to_string(i)));
    }
    objects.push_back(obj("CoinPanel", json::array(), coinLabels));
    objects.push_back(obj("Right"));
    objects.push_back(tab("WeaponTab", "SelectLevel_WeaponScript"));
    objects.push_back(tab("ToolkitTab", "SelectLevel_ToolkitScript"));
    objects.push_back(tab("CharacterTab", "SelectLevel_CharacteScript"));
    objects.push_back(tab("CoinTab", "SelectLevel_CoinScript",
                          {{"attributeNums", coinRefs}, {"coinPanel", scene_json::ref("CoinPanel")}, {"right", scene_json::ref("Right")}}));
    objects.push_back(tab("StoreTab", "SelectLevel_StoreScript"));
    // Up and Down stand at y = 100 and y = -100. Only Up is given the page number label.
    objects.push_back(obj("Up", json::array({comp("SelectLevel_UpScript", {{"pageNum", scene_json::ref("PageNum")}})}),
                          json::array(), at(0, 100)));
    objects.push_back(obj("PageNum", json::array({comp("Label")})));
    objects.push_back(obj("Down", json::array({comp("SelectLevel_DownScript")}), json::array(), at(0, -100)));
    objects.push_back(obj("Replace",
                          json::array({comp("ImageButton"), comp("SelectLevel_EquipReplacecript",
                                                                 {{"uiLabel", scene_json::ref("Replace/label")}})}),
                          json::array({obj("sprite", json::array({comp("Sprite")})), obj("label", json::array({comp("Label")}))})));
    return json{{"objects", objects}};
}

// The clip and sprites are registered before the scene is loaded, so components can already look
// them up while they start. A failed load returns from this function alone, and the calling test
// goes on.
inline void load(testing_support::TestWorld& w, const Counts& c = {}) {
    platform::Resources::addAudioClip("audio/equip", 0.25f);
    // Five tabs with three suffixes make the fifteen sprite names that tab() writes into the
    // scene.
    for (const char* t : {"WeaponTab", "ToolkitTab", "CharacterTab", "CoinTab", "StoreTab"})
        for (const char* k : {"_n", "_h", "_p"}) platform::ui::Atlas::add("UI", std::string(t) + k, 40, 20);
    for (const char* id : {"MP9", "MP9_light", "HandGun", "HandGun_light"}) platform::ui::Atlas::add("UI", id, 60, 30);
    w.addScene("Store", scene(c));
    ASSERT_TRUE(w.loadScene("Store"));
}

inline game::MainMenuUIManagerScript& manager() {
    return *platform::GameObject::find("MainMenuUIManagerScript")->getComponent<game::MainMenuUIManagerScript>();
}
inline game::StoreScript& store() { return *platform::GameObject::find("StoreScript")->getComponent<game::StoreScript>(); }
template <typename T>
T& on(const std::string& object) {
    return *platform::GameObject::find(object)->getComponent<T>();
}

// Indexes of the category's buttons that are active.
inline std::vector<int> visible(const game::StoreScript::Buttons& buttons) {
    std::vector<int> out;
    // Empty references are skipped but keep their index. The test uses the button's own active
    // flag, so a button counts even while its category object is hidden.
    for (std::size_t i = 0; i < buttons.size(); ++i)
        if (buttons[i] && buttons[i]->gameObject().activeSelf()) out.push_back(static_cast<int>(i));
    return out;
}

}  // namespace store_test
