#pragma once
// The main menu's walkthrough built in code: the data store, the state machine and its relay,
// the level list's named object, the store button `M16` under a page, and a plain object for
// every display and prompt of steps 17 to 26.
#include <functional>
#include <string>
#include <vector>

#include "frontend/ButtonScript.h"
#include "frontend/MainMenuUIManagerScript.h"
#include "level/HowToPlayManagerScript.h"
#include "platform/GameObject.h"
#include "support/UIDatabaseScriptFixture.h"
#include "support/TestWorld.h"

namespace walkthrough_test {

using game::HowToPlayManagerScript;
using platform::GameObject;

struct WalkthroughWorld {
    using Field = HowToPlayManagerScript::Object HowToPlayManagerScript::*;
    static constexpr std::pair<const char*, Field> kDisplays[] = {
        {"seventeen_Step_Display", &HowToPlayManagerScript::seventeen_Step_Display},
        {"eightteen_Step_Display", &HowToPlayManagerScript::eightteen_Step_Display},
        {"nineteen_Step_Display", &HowToPlayManagerScript::nineteen_Step_Display},
        {"twenty_Step_Display", &HowToPlayManagerScript::twenty_Step_Display},
        {"twentyOne_Step_Display", &HowToPlayManagerScript::twentyOne_Step_Display},
        {"twentyTwo_Step_Display", &HowToPlayManagerScript::twentyTwo_Step_Display},
        {"twentyThree_Step_Display", &HowToPlayManagerScript::twentyThree_Step_Display},
        {"twentyFour_Step_Display", &HowToPlayManagerScript::twentyFour_Step_Display},
        {"twentyFive_Step_Display", &HowToPlayManagerScript::twentyFive_Step_Display},
        {"twentySix_Step_Display", &HowToPlayManagerScript::twentySix_Step_Display},
        {"seventeen_Step_DisplayPrompt", &HowToPlayManagerScript::seventeen_Step_DisplayPrompt},
        {"nineteen_Step_DisplayPrompt", &HowToPlayManagerScript::nineteen_Step_DisplayPrompt},
        {"twenty_Step_DisplayPrompt", &HowToPlayManagerScript::twenty_Step_DisplayPrompt},
        {"twentyOne_Step_DisplayPrompt", &HowToPlayManagerScript::twentyOne_Step_DisplayPrompt},
        {"twentyTwo_Step_DisplayPrompt", &HowToPlayManagerScript::twentyTwo_Step_DisplayPrompt},
        {"twentyThree_Step_DisplayPrompt", &HowToPlayManagerScript::twentyThree_Step_DisplayPrompt},
        {"twentySix_Step_DisplayPrompt", &HowToPlayManagerScript::twentySix_Step_DisplayPrompt}};

    testing_support::TestWorld w;
    game::MainMenuUIManagerScript* menu = nullptr;
    HowToPlayManagerScript* manager = nullptr;
    GameObject* page = nullptr;
    GameObject* m16 = nullptr;

    // `before` runs just before the manager wakes; `leave`: a field left unset (a missing display);
    // `start` runs its first frame.
    explicit WalkthroughWorld(const std::function<void()>& before = {}, const std::string& leave = "", bool start = true) {
        w.frameLength = 0.125;
        testing_support::loadDatabase(w);
        menu = &w.make("MainMenuUIManagerScript").addComponent<game::MainMenuUIManagerScript>();
        w.make("ButtonScript").addComponent<game::ButtonScript>().changeState = menu;
        w.make("SelectWave0Script");
        page = &w.make("WeaponPage");
        m16 = &w.make("M16", page);
        GameObject& root = w.make("HowToPlayManagerScript", nullptr, false);
        manager = &root.addComponent<HowToPlayManagerScript>();
        manager->M16 = m16;
        for (const auto& [name, field] : kDisplays)
            if (name != leave) manager->*field = &w.make(name);
        // A state the relay's calls visibly change: the level list open on the map tab.
        menu->currentState = 2;
        menu->currentSelectLevelStates = 0;
        if (before) before();
        root.setActive(true);
        if (start) w.step();
    }

    bool shown(const std::string& name) {
        GameObject* o = GameObject::find(name);
        return o && o->activeSelf();
    }
    // Every display and prompt shown, by name.
    std::vector<std::string> showing() {
        std::vector<std::string> out;
        for (const auto& [name, field] : kDisplays)
            if (GameObject* o = (manager->*field).get(); o && o->activeSelf()) out.emplace_back(name);
        return out;
    }
    int steps() const { return HowToPlayManagerScript::getCurrentSteps(); }
    void frame(int n = 1) { w.step(n); }
};

}  // namespace walkthrough_test
