/*
 * Replaces the panels of the main menu with subclasses that write their switch calls into one
 * shared list, so a test can compare what the state machine did and in which order. Most doubles
 * have empty frame methods, which keeps the record to calls made from outside. Some also pass the
 * call on to the real class, so its fields can be read afterwards. A test builds a Menu in its
 * world, steps the world and then reads the list, clearing it between phases. At the end stands a
 * similar recorder for interstitial requests.
 */
#pragma once
// The main menu's components for tests: recording doubles of the panels the state machine drives,
// and a menu of the state machine, its relay and the doubles, built in code.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameRegistry.h"
#include "frontend/AchievementScript.h"
#include "frontend/BuyObjectScript.h"
#include "frontend/ButtonScript.h"
#include "frontend/MainMenuUIManagerScript.h"
#include "frontend/MenuPanels.h"
#include "frontend/MilitaryRankAndEquipScript.h"
#include "frontend/OptionScript.h"
#include "frontend/SelectWaveScript.h"
#include "frontend/StoreScript.h"
#include "platform/GameObject.h"
#include "platform/ui/Label.h"
#include "support/TestWorld.h"

namespace menu_test {

// Every switch call of the doubles, in order: "store(true)", "list0(false)" ...
inline std::vector<std::string>& calls() {
    // One list for the whole test program, created at the first call. It outlives a test, so Menu
    // clears it when it is built.
    static std::vector<std::string> lines;
    return lines;
}
// Writes the switch as text, so record("store", true) adds "store(true)". The overload below adds
// its text unchanged.
inline void record(const std::string& what, bool on) { calls().push_back(what + (on ? "(true)" : "(false)")); }
inline void record(const std::string& what) { calls().push_back(what); }

class RecList : public game::SelectWaveScript {
public:
    // Tells several lists apart in the record. Menu sets it right after adding the component.
    std::string label = "list";
    void Start() override {}
    void Update() override {}
    void setActivateSelectWave(bool on) override {
        record(label, on);
        // The real setter runs after the entry is written, so calls it makes to other recorded
        // setters would follow this one in the record.
        SelectWaveScript::setActivateSelectWave(on);
    }
    void setLeftArrow(bool on) override {
        record(label + ".left", on);
        SelectWaveScript::setLeftArrow(on);
    }
    void setRightArrow(bool on) override {
        record(label + ".right", on);
        SelectWaveScript::setRightArrow(on);
    }
};

// The comma operator in these setters records first and then calls the real class, which keeps
// fields such as turnOffOrTurnOnWeapon up to date for the tests.
class RecStore : public game::StoreScript {
public:
    void Start() override {}
    void Update() override {}
    void setTurnOffOrTurnOnStore(bool on) override { record("store", on), StoreScript::setTurnOffOrTurnOnStore(on); }
    void setTurnOffOrTurnOnWeapon(bool on) override { record("weapon", on), StoreScript::setTurnOffOrTurnOnWeapon(on); }
    void setTurnOffOrTurnOnToolkit(bool on) override { record("toolkit", on), StoreScript::setTurnOffOrTurnOnToolkit(on); }
    void setTurnOffOrTurnOnCharacter(bool on) override {
        record("character", on), StoreScript::setTurnOffOrTurnOnCharacter(on);
    }
    void setUpArrow(bool on) override { record("store.up", on), StoreScript::setUpArrow(on); }
    void setDownArrow(bool on) override { record("store.down", on), StoreScript::setDownArrow(on); }
};

// Only the panel switch reaches the real class. The aim, music and sound switches end in the
// record and change no setting.
class RecOption : public game::OptionScript {
public:
    void setTurnOffTurnOnOption(bool on) override { record("option", on), OptionScript::setTurnOffTurnOnOption(on); }
    void setTurnOffTurnOnAutoAim(bool on) override { record("autoAim", on); }
    void setTurnOffTurnOnMusic(bool on) override { record("music", on); }
    void setTurnOffTurnOnSound(bool on) override { record("sound", on); }
};

// The switch is recorded and goes no further, so the state of the base class does not follow it
// and a test has to look at the record.
class RecAchievement : public game::AchievementScript {
public:
    void Start() override {}
    void LateUpdate() override {}
    void setTurnOffTurnOnAchievement(bool on) override { record("achievement", on); }
};

// The empty Update keeps the map's transform out of play, so tests of the state machine need not
// assign one.
class RecMap : public game::MapScript {
public:
    void Update() override {}
    void setTurnOffTurnOnMap(bool on) override { record("map", on), MapScript::setTurnOffTurnOnMap(on); }
};

class RecMission : public game::MissionScript {
public:
    void Update() override {}
    void setTurnOffOrTurnOnMission(bool on) override { record("mission", on); }
};

class RecBuy : public game::BuyObjectScript {
public:
    void Start() override {}
    void Update() override {}
    void setTurnOffOrTurnOnBuyWindow(bool on) override { record("buyWindow", on), BuyObjectScript::setTurnOffOrTurnOnBuyWindow(on); }
    void getBuyObject_prObject(platform::Component* o, int n, bool toolkit) override {
        // Notes the name of the object that carries the component, or "none" for a null pointer,
        // then the number and the flag, as in "record(BuyObjectScript,2,true)".
        record("record(" + std::string(o ? o->gameObject().name() : "none") + "," + std::to_string(n) + "," +
               (toolkit ? "true" : "false") + ")");
    }
    void click_BuyWindwow_Buy() override { record("buy"); }
    bool updateObject(const std::string& id) override {
        record("update(" + id + ")");
        // The result is true for whatever id comes in, so a caller that returns it can be seen to
        // pass it on.
        return true;
    }
};

class RecEquip : public game::MilitaryRankAndEquipScript {
public:
    void Start() override {}
    void setTurnOffOrTurnOnStore(bool on) override { record("equipStore", on); }
    // Here and in the next two methods only the number is recorded. The component is ignored and
    // may be null.
    void setAnalysisObject(platform::Component*, int n) override { record("equip(" + std::to_string(n) + ")"); }
    void setPreviewObject(platform::Component*, int n) override { record("preview(" + std::to_string(n) + ")"); }
    void setUnEquipAnalysisObject(platform::Component*, int n) override { record("unequip(" + std::to_string(n) + ")"); }
    void setClickEquipBar(const std::string& id) override;
};

class RecRotate : public game::RotateCharacterScript {
public:
    void Start() override {}
    void setMouseEventJudge(bool on) override { record("rotate", on); }
};

// The state machine on "MainMenuUIManagerScript", the relay on "ButtonScript" and a double for
// every panel; `lists` level lists named list0, list1 ...
struct Menu {
    // With `realBuy` the buy window is the real one on "BuyObjectScript", with a window and a label.
    explicit Menu(testing_support::TestWorld& w, int lists = 1, bool realBuy = false);

    // The pointers below do not own anything: the objects are made in the TestWorld given to the
    // constructor, so a Menu must not be used after that world is gone.
    game::MainMenuUIManagerScript* manager = nullptr;
    game::ButtonScript* relay = nullptr;
    std::vector<RecList*> list;
    RecStore* store = nullptr;
    RecOption* option = nullptr;
    RecAchievement* achievement = nullptr;
    RecMap* map = nullptr;
    RecMission* mission = nullptr;
    // Null when the menu is built with the real buy window. Otherwise realBuy and buyWindow are
    // the null ones.
    RecBuy* buy = nullptr;
    game::BuyObjectScript* realBuy = nullptr;
    platform::GameObject* buyWindow = nullptr;
    RecEquip* equip = nullptr;
    RecRotate* rotate = nullptr;
    platform::GameObject* noise = nullptr;
    platform::GameObject* security = nullptr;
    platform::GameObject* storeTitle = nullptr;

    // True only if both are on, so false means that at least one is off, not that both are.
    bool overlaysActive() const { return noise->activeSelf() && security->activeSelf(); }
};

}  // namespace menu_test

#include "services/AdmobScript.h"

namespace menu_test {

// Stands in for the ad manager: records the interstitial requests.
class AdsSpy : public game::AdmobScript {
public:
    std::vector<std::string> requests;
    void ShowInterstitial(float time, Action action, bool force) override {
        // The time is cut to three characters: 2.5 becomes "2.500000" and then "2.5", but 10.5
        // becomes "10.". The action is only tested for being set and is not run.
        requests.push_back("interstitial(" + std::to_string(time).substr(0, 3) + "," + (action ? "action" : "none") +
                           "," + (force ? "forced" : "not forced") + ")");
    }
};

// Makes `ads` the live ad manager.
inline void installAds(game::AdmobScript& ads) { game::AdmobScript::Instance.publish(ads); }

}  // namespace menu_test
