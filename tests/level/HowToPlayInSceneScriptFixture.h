#pragma once
// The tutorial level built in code: a hub double that records the tutorial's calls, the key
// pump, a main camera that logs its aim-circle messages, every prompt, hint and target a plain
// object, stub enemy templates, an oil barrel with its prop, and the player's collider.
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "combat/Explosive.h"
#include "combat/GameInput.h"
#include "combat/ShooterGameCamera.h"
#include "level/HowToPlayInSceneScript.h"
#include "level/HowToPlayManagerScript.h"
#include "level/HowToPlaySteps.h"
#include "level/InGameUIMain.h"
#include "level/MessageCenter.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/World.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/Singleton.h"
#include "support/RecordingHub.h"
#include "support/UIDatabaseScriptFixture.h"
#include "support/PhysicsFixture.h"
#include "support/TestWorld.h"

namespace how_to_play_test {

using game::HowToPlayInSceneScript;
using game::HowToPlayManagerScript;
using game::InGameUIMain;
using platform::GameObject;
using platform::KeyCode;

// The hub double: the level flow, the HUD state and the radar calls the tutorial makes are
// recorded and stand in for the real steps; the combat calls are recorded and dropped; money
// reaches the purse as the real hub pays it.
inline const testing_support::HubRoles kTutorialRoles{
    .stub = {"AddNoticePoint", "RemoveNoticePoint", "SetPlayerHPRatio", "SetPlayerAPRatio", "GameShowTime", "Resume",
             "Pause", "MissionComplete", "GameComplete", "ThrowGrenade", "SwitchWeapon", "ChangeBullet",
             "TriggerBulletTime", "EnemyBirth", "ClearBody", "EnemyDeath", "EnemyBlew", "HeadShoot",
             "PlayerGrenadeAttack", "EnemyGrenadeAttack", "AddExplo", "RemoveExplo", "GetHPBag", "GetShield",
             "StartBulletTime", "EndBulletTime", "ShowBulletTimeNotice", "UpdateAP", "NoticeAppear"},
    .watch = {"EarnMoney"}};

class TutorialHub : public testing_support::RecordingHub {
public:
    TutorialHub() : RecordingHub(kTutorialRoles) {}
    InGameUIMain::UI_STATUS status = InGameUIMain::UI_INGAME;

    InGameUIMain::UI_STATUS GetUIStatus() override { return status; }
    // As the HUD switches: off in every state but in-game.
    void GameShowTime() override {
        RecordingHub::GameShowTime();
        status = InGameUIMain::UI_NONE;
        game::GameInput::Instance().Enable(false);
    }
    void Resume() override {
        RecordingHub::Resume();
        platform::Time::setTimeScale(1.0f);
        status = InGameUIMain::UI_INGAME;
        game::GameInput::Instance().Enable(true);
    }
    void Pause() override {
        RecordingHub::Pause();
        status = InGameUIMain::UI_PAUSE;
        game::GameInput::Instance().Enable(false);
    }
    int missionZeroAtHubCall = -1;  // level 0's won flag when the hub heard of the win
    void MissionComplete() override {
        RecordingHub::MissionComplete();
        missionZeroAtHubCall = game::UIDatabaseScript::IsMissionComplete(0);
    }
};

// The level manager's key pump.
class KeyPump : public platform::Behaviour {
    PLATFORM_COMPONENT(KeyPump, platform::Behaviour)
public:
    void Update() override { game::GameInput::Instance().Update(); }
};

// Writes down the by-name messages the main camera gets.
class CameraMessages : public platform::Behaviour {
    PLATFORM_COMPONENT(CameraMessages, platform::Behaviour)
public:
    std::vector<std::string> log;
    static std::vector<platform::Method> byName() {
        return {platform::method("HideAimCircle", &CameraMessages::Hide),
                platform::method("ShowAimCircle", &CameraMessages::Show)};
    }
    void Hide() { log.push_back("HideAimCircle"); }
    void Show() { log.push_back("ShowAimCircle"); }
};

struct TutorialWorld {
    testing_support::TestWorld w;
    TutorialHub hub;
    HowToPlayInSceneScript* tutorial = nullptr;
    CameraMessages* cameraLog = nullptr;
    game::ShooterGameCamera* camera = nullptr;
    game::Explosive* drum = nullptr;
    game::HowToPlay_Thirteen_Step_oilBarrelScript* drumScript = nullptr;
    platform::CharacterController* player = nullptr;
    std::unique_ptr<platform::Material> drumPaint;

    // Names of the tutorial's plain objects, each a field of the tutorial.
    static constexpr const char* kPlain[] = {
        "startMission", "three_step_controlPrompt", "four_step_Destination", "four_step_DestinationArrow",
        "four_step_npcPromptWriting", "five_step_ChangeWeapon", "QIcon", "QIcon_2", "six_step_npcPromptWriting",
        "seven_step_bloodBlock", "seven_step_npcPrompt", "eight_step_npcPrompt", "space", "ten_step_npcPrompt",
        "eleven_step_npcPrompt", "eleven_step_SP", "twelve_step_npcPrompt", "thirteen_step_npcPrompt",
        "fourteen_step_npcPrompt", "allStep_Ok", "coinGameObject", "E", "GrenadeNum", "NewGrenadeNumIcon", "R",
        "R_Event_NpcPrompt"};

    // `pumpFirst`: the key pump's object comes before the tutorial's. `realHub`: the process's
    // own hub, never set up by a level manager, stands in place of the double.
    explicit TutorialWorld(bool pumpFirst = false, bool realHub = false) {
        if (realHub) platform::Singleton<game::MessageCenter>::install(nullptr);
        w.frameLength = 0.125;
        testing_support::loadDatabase(w);
        w.addTemplates({{"Melee", templ("Melee", "CloseSoldier", true)},
                        {"Rifle", templ("Rifle", "GunSoldier", false)},
                        {"Plain", templ("Plain", "Enemy", false)},
                        {"Crate", nlohmann::json{{"name", "Crate"}}}});
        if (pumpFirst) w.make("LevelManager").addComponent<KeyPump>();
        GameObject& cam = w.make("Main Camera");
        cam.setTag("MainCamera");
        cam.addComponent<platform::Camera>();
        camera = &cam.addComponent<game::ShooterGameCamera>();
        cameraLog = &cam.addComponent<CameraMessages>();
        w.make("AimTarget").setTag("AimTarget");
        player = &testing_support::addController(w, "Player", {0, 0, 0});

        GameObject& root = w.make("HowToPlay", nullptr, false);
        tutorial = &root.addComponent<HowToPlayInSceneScript>();
        for (const char* name : kPlain) *field(name) = &w.make(name);
        // Authored hidden, as the panels are in the scene.
        object("allStep_Ok").setActive(false);
        object("three_step_controlPrompt").setActive(false);
        script<game::HowToPlay_AllSteps_OkScript>(object("allStep_Ok"));
        script<game::HowToPlay_One_OKScript>(object("three_step_controlPrompt"));
        tutorial->six_step_enemy = templ("Melee");
        tutorial->six_step_enemyPostion = &place("SixPlace", {1, 0, 20});
        for (int i = 0; i < 3; ++i) {
            tutorial->nine_step_enemy.emplace_back(templ("Rifle"));
            tutorial->nine_step_enemyPosition.emplace_back(&place("Nine" + std::to_string(i), {float(i), 0, 30}));
        }
        tutorial->eleven_step_enemy = {templ("Rifle")};
        tutorial->eleven_step_enemyPosition = {&place("Eleven0", {0, 0, 40})};
        tutorial->twelve_step_enemy = {templ("Rifle"), templ("Rifle")};
        tutorial->twelve_step_enemyPosition = {&place("Twelve0", {-1, 0, 50}), &place("Twelve1", {1, 0, 50})};
        makeDrum();
        tutorial->oilBarrel_GameObject = &drum->gameObject();
        if (!pumpFirst) w.make("LevelManager").addComponent<KeyPump>();
        root.setActive(true);
        w.step();  // the tutorial's first frame: its start
    }

    // A stub enemy of `kind`, kept still (disabled): a skeleton for its spine and an idle clip.
    static nlohmann::json templ(const std::string& name, const std::string& kind, bool drop) {
        using nlohmann::json;
        json enemy = {{"type", kind}, {"enabled", false}, {"attackForce", 5}};
        if (kind != "Enemy") enemy["idleAnimations"] = json::array({"Idle"});
        json comps = json::array({{{"type", "NavMeshAgent"}},
                                  {{"type", "Animation"}, {"clips", json::array({{{"name", "Idle"}, {"length", 1.0}}})}},
                                  enemy});
        if (drop) comps.push_back({{"type", "DropItem"}});
        json bone = {{"name", "Bip01 Spine1"}};
        for (const char* b : {"Bip01 Spine", "Bip01 Pelvis", "Bip01"}) bone = {{"name", b}, {"children", json::array({bone})}};
        return {{"name", name}, {"components", comps}, {"children", json::array({bone})}};
    }
    GameObject* templ(const std::string& name) { return w.content().findTemplate(name); }
    platform::Transform& place(const std::string& name, const platform::Vector3& at) {
        platform::Transform& t = w.make(name).transform();
        t.setPosition(at);
        return t;
    }

    void makeDrum() {
        auto& box = testing_support::addBox(w, "Drum", {0, 0, 60}, {1, 2, 1});
        GameObject& o = box.gameObject();
        o.setActive(false);
        drumPaint = platform::Material::create("DrumPaint");
        drumPaint->setColor({0.7f, 0.2f, 0.1f, 1.0f});
        o.addComponent<platform::MeshRenderer>().setSharedMaterial(drumPaint.get());
        drum = &o.addComponent<game::Explosive>();
        drum->HP = 10.0f;
        drum->attackedColor = {1, 1, 1, 1};
        drumScript = &o.addComponent<game::HowToPlay_Thirteen_Step_oilBarrelScript>();
        o.setActive(true);
    }

    HowToPlayInSceneScript::Object* field(const std::string& name) {
        auto& t = *tutorial;
        const std::pair<const char*, HowToPlayInSceneScript::Object*> all[] = {
            {"startMission", &t.startMission}, {"three_step_controlPrompt", &t.three_step_controlPrompt},
            {"four_step_Destination", &t.four_step_Destination},
            {"four_step_DestinationArrow", &t.four_step_DestinationArrow},
            {"four_step_npcPromptWriting", &t.four_step_npcPromptWriting},
            {"five_step_ChangeWeapon", &t.five_step_ChangeWeapon}, {"QIcon", &t.QIcon}, {"QIcon_2", &t.QIcon_2},
            {"six_step_npcPromptWriting", &t.six_step_npcPromptWriting},
            {"seven_step_bloodBlock", &t.seven_step_bloodBlock}, {"seven_step_npcPrompt", &t.seven_step_npcPrompt},
            {"eight_step_npcPrompt", &t.eight_step_npcPrompt}, {"space", &t.space},
            {"ten_step_npcPrompt", &t.ten_step_npcPrompt}, {"eleven_step_npcPrompt", &t.eleven_step_npcPrompt},
            {"eleven_step_SP", &t.eleven_step_SP}, {"twelve_step_npcPrompt", &t.twelve_step_npcPrompt},
            {"thirteen_step_npcPrompt", &t.thirteen_step_npcPrompt},
            {"fourteen_step_npcPrompt", &t.fourteen_step_npcPrompt}, {"allStep_Ok", &t.allStep_Ok},
            {"coinGameObject", &t.coinGameObject}, {"E", &t.E}, {"GrenadeNum", &t.GrenadeNum},
            {"NewGrenadeNumIcon", &t.NewGrenadeNumIcon}, {"R", &t.R}, {"R_Event_NpcPrompt", &t.R_Event_NpcPrompt}};
        for (const auto& [n, f] : all)
            if (name == n) return f;
        ADD_FAILURE() << "no field " << name;
        return nullptr;
    }
    GameObject& object(const std::string& name) { return *field(name)->get(); }
    bool shown(const std::string& name) { return object(name).activeSelf(); }

    // Adds `component` to the object `name` (made for it), as the scene places the small scripts.
    template <typename T>
    T& script(GameObject& o) {
        T& s = o.addComponent<T>();
        s.howToPlayInSceneScript = tutorial;
        return s;
    }

    void frame(int n = 1) { w.step(n); }
    // A key pressed for one frame and released in the next.
    void tap(KeyCode k) {
        platform::InputFeed::keyDown(k);
        frame();
        platform::InputFeed::keyUp(k);
        frame();
    }
    int steps() const { return HowToPlayManagerScript::getCurrentSteps(); }
    // Moves the tutorial to the start of `n` as the step before it ends it: its prompt wanted.
    void goTo(int n) {
        HowToPlayManagerScript::setCurrentSteps(n);
        tutorial->wantNpcPrompt = true;
        tutorial->runStep = false;
    }
    // The prompt shown, then OK given by a click on the panel.
    void confirm() {
        frame();
        tutorial->setDisplayNpcPrompt(false);
        tutorial->setRunStep(true);
        frame();
    }
    std::vector<std::string> calls(const std::string& name) const { return hub.callsTo(name); }
    bool keyboard() const { return game::GameInput::Instance().Enable(); }
};

}  // namespace how_to_play_test
