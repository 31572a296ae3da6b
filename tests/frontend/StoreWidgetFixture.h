/*
 * Builds store widgets in code and places them beside a menu that has the real buy window. A
 * widget is configured while its object is inactive and switched on afterwards, so activation
 * meets complete data. World loads the database first, then builds the menu and steps once; tests
 * add their widgets after that. A purchase goes from the menu's relay to the buy window, which
 * works on the item recorded just before.
 */
#pragma once
// Store widgets made in code beside a menu whose buy window is the real one.
#include <functional>
#include <optional>
#include <string>

#include "MenuFixtures.h"
#include "core/UIDatabaseScript.h"
#include "frontend/BuyObjectScript.h"
#include "frontend/StoreItems.h"
#include "platform/GameObject.h"
#include "support/UIDatabaseScriptFixture.h"
#include "support/TestWorld.h"

namespace store_widgets {

using game::BuyObjectScript;
using menu_test::Menu;
using platform::GameObject;
using testing_support::TestWorld;

// The name is the object's; the id that the store uses is set separately in the callback.
template <typename T>
T& widget(TestWorld& w, const std::string& name, const std::function<void(T&)>& set) {
    GameObject& o = w.make(name, nullptr, false);
    T& c = o.addComponent<T>();
    set(c);
    o.setActive(true);
    return c;
}

// Three upgrade prices give the weapon three levels above its initial price.
inline game::SelectLevel_Store_Weapon_BuyScript& weapon(TestWorld& w, const std::string& id, float price) {
    return widget<game::SelectLevel_Store_Weapon_BuyScript>(w, id, [&](auto& c) {
        c.objectName = id;
        c.initObjectPrice = price;
        c.objectPrice = {100, 200, 300};
    });
}
inline game::SelectLevel_Store_Toolkit_BuyScript& toolkit(TestWorld& w, const std::string& id, float price) {
    return widget<game::SelectLevel_Store_Toolkit_BuyScript>(w, id, [&](auto& c) {
        c.objectName = id;
        c.objectMoney = price;
    });
}
inline game::SelectLevel_Store_Character_BuyScript& character(TestWorld& w, const std::string& id, float price) {
    return widget<game::SelectLevel_Store_Character_BuyScript>(w, id, [&](auto& c) {
        c.objectName = id;
        c.objectMoney = price;
    });
}

// The data store knows these toolkits besides the grenades.
inline testing_support::DatabaseLists lists() {
    testing_support::DatabaseLists l;
    l.toolkits = {"Atk", "Hp", "Attack", "Speed"};
    return l;
}

struct World {
    // Declared before the menu, so it is destroyed after it: the menu's objects stay valid while
    // the menu is torn down.
    TestWorld w;
    std::optional<Menu> built;
    Menu* menu = nullptr;
    World() {
        testing_support::loadDatabase(w, "DB", lists());
        menu = &built.emplace(w, 1, true);
        w.step();
    }
    BuyObjectScript& buy() { return *menu->realBuy; }
    std::string label() { return buy().label_money->text(); }
    // Records and buys at once, as the item widgets do.
    void purchase(platform::Component& widget, int category, bool toolkitFlag) {
        // The category has to be set before the record, because the window refuses an item that
        // does not fit the open category.
        menu->manager->setCurrentCharacterAttributeState(category);
        menu->relay->selectLevel_Store_Buy(&widget, toolkitFlag);
        menu->relay->selectLevel_Store_BuyWindow_Buy();
    }
};

}  // namespace store_widgets
