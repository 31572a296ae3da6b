/*
 * Builds a complete menu in a test world, without a scene file. The constructor registers the game
 * types and empties the shared record, then creates the manager, the relay and one object per
 * panel, and finally stores the panels in the manager's fields. No frame runs in between, so the
 * manager is fully wired when the test takes its first step.
 */
#include "MenuFixtures.h"

#include "core/UIDatabaseScript.h"

namespace menu_test {

void RecEquip::setClickEquipBar(const std::string& id) {
    // Reads the bar at the time of the call, which shows whether the caller stores its new bar
    // before or after forwarding the click.
    record("clickEquipBar(" + id + ") with bar " + game::UIDatabaseScript::getSelectEquipBar());
}

Menu::Menu(testing_support::TestWorld& w, int lists, bool withRealBuy) {
    game::registerGameTypes();
    calls().clear();
    platform::GameObject& m = w.make("MainMenuUIManagerScript");
    manager = &m.addComponent<game::MainMenuUIManagerScript>();
    platform::GameObject& r = w.make("ButtonScript");
    relay = &r.addComponent<game::ButtonScript>();
    relay->changeState = manager;
    for (int i = 0; i < lists; ++i) {
        RecList& l = w.make("list" + std::to_string(i)).addComponent<RecList>();
        l.label = "list" + std::to_string(i);
        list.push_back(&l);
        // The position in this vector is the region number, so region 1 opens list1.
        manager->selectWave.emplace_back(&l);
    }
    platform::GameObject& s = w.make("StoreScript");
    store = &s.addComponent<RecStore>();
    storeTitle = &w.make("storeTitle", &s);
    store->storeTitle = &storeTitle->transform();
    option = &w.make("Option").addComponent<RecOption>();
    achievement = &w.make("Achievement").addComponent<RecAchievement>();
    map = &w.make("Map").addComponent<RecMap>();
    mission = &w.make("Mission").addComponent<RecMission>();
    if (withRealBuy) {
        // Created inactive so that the window and the label are set before the component wakes.
        // Activating it comes last for that reason.
        platform::GameObject& b = w.make("BuyObjectScript", nullptr, false);
        realBuy = &b.addComponent<game::BuyObjectScript>();
        buyWindow = &w.make("BuyWindow", &b);
        realBuy->buyWindow = &buyWindow->transform();
        realBuy->label_money = &w.make("Money", &b).addComponent<platform::ui::Label>();
        b.setActive(true);
    } else {
        buy = &w.make("BuyObjectScript").addComponent<RecBuy>();
    }
    equip = &w.make("Equip").addComponent<RecEquip>();
    rotate = &w.make("Rotate").addComponent<RecRotate>();
    noise = &w.make("CameraNoise");
    security = &w.make("CameraSecurity");
    manager->selectLevelStore = store;
    manager->selectLevelOption = option;
    manager->selectLevelAchievement = achievement;
    manager->selectLevelMap = map;
    manager->selectLevelMission = mission;
    // Exactly one of the two pointers is set, depending on withRealBuy.
    if (buy)
        manager->buyObject = buy;
    else
        manager->buyObject = realBuy;
    manager->militaryRankAndEquip = equip;
    manager->rotateChange = rotate;
    manager->CameraNoise = noise;
    manager->CameraSecurity = security;
    manager->totalScore = &w.make("totalScore").addComponent<platform::ui::Label>();
}

}  // namespace menu_test
