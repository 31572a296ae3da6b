// The hub's level flow: starts, ends, retry, the ways out, bullet time and the HUD relays.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MessageCenterFlowFixture.h"
#include "combat/GameInput.h"
#include "core/AssetBundleManager.h"
#include "core/UIDatabaseScript.h"
#include "frontend/SelectWaveScript.h"
#include "level/Direct.h"
#include "level/Sence.h"
#include "level/SpawnPoint.h"
#include "platform/Prefs.h"
#include "platform/Singleton.h"
#include "platform/Time.h"
#include "platform/render/Camera.h"
#include "support/UIDatabaseScriptFixture.h"
#include "support/PhysicsFixture.h"

using namespace flow_testing;
using namespace testing_support;
using game::InGameUIMain;
using game::MessageCenter;
using game::SelectWaveScript;
using platform::GameObject;
using platform::LogLevel;
using platform::Prefs;
using DB = game::UIDatabaseScript;

namespace {

// Replaces just `ClearZoom`; the keyboard switch `Enable` stays the real one, which
// `HudStateTable` reads back.
class RecInput : public game::GameInput {
public:
    void ClearZoom() override { trace.push_back("input.ClearZoom"); }
};

// Records and then runs the real method, so a test can check both the order of calls and the
// `start` and `completed` flags they leave. The entry goes in first, ahead of whatever the base
// call records.
class RecPoint : public game::SpawnPointOrder {
public:
    void Init() override {
        trace.push_back(gameObject().name() + ".Init");
        SpawnPointOrder::Init();
    }
    void Stop() override {
        trace.push_back(gameObject().name() + ".Stop");
        SpawnPointOrder::Stop();
    }
};

class RecSence : public game::Sence {
public:
    void Init() override {
        trace.push_back(gameObject().name() + ".SenceInit");
        Sence::Init();
    }
    void Stop() override {
        trace.push_back(gameObject().name() + ".SenceStop");
        Sence::Stop();
    }
};

// Slowing it clears the hub's list under the walk.
class GreedyEnemy : public FlowEnemy {
public:
    void StartBulletTime() override {
        FlowEnemy::StartBulletTime();
        // Drops the hub's references, not the enemies themselves, which still belong to the world
        // and can still be called.
        MessageCenter::Instance().enemies.clear();
    }
};

// Holds the world and the doubles for one test. A test usually calls `build`, adds points, sences
// or waves, clears the trace if that setup recorded something, and then acts. `build` may run
// again within a test, as the loops over levels and scenes do, and it then points the members at
// the new objects.
class MessageCenterFlowTest : public ::testing::Test {
protected:
    MessageCenterFlowTest() { GameInput_install(); }
    // The destructor body runs before the members go, so the singleton lets go of `input` while it
    // still exists.
    ~MessageCenterFlowTest() override { platform::Singleton<game::GameInput>::install(nullptr); }

    void GameInput_install() { platform::Singleton<game::GameInput>::install(&input); }

    // A level scene named `scene` with the data store, the level manager's components, the HUD,
    // the radar, a main camera, the player, two listed enemies and an enemy bullet.
    void build(const std::string& scene = "Map(3)") {
        w.addScene("Loading", nlohmann::json{{"objects", nlohmann::json::array()}});
        loadDatabase(w, scene);
        addGround(w);
        hub = &MessageCenter::Instance();
        GameObject& lmo = w.make("LevelManager");
        lm = &lmo.addComponent<RecLevelManager>();
        combo = &lmo.addComponent<RecCombo>();
        btm = &lmo.addComponent<RecBulletTime>();
        ui = &w.make("InGameUI").addComponent<RecUI>();
        radar = &w.make("Radar").addComponent<RecRadar>();
        GameObject& cam = w.make("Main Camera");
        cam.setTag("MainCamera");
        cam.addComponent<platform::Camera>();
        cam.addComponent<InitPosCounter>();
        player = &w.make("Player").addComponent<FlowPlayer>();
        // The doubles' `Awake` and `Start` are empty and register nothing, so the hub's links are
        // set by hand. `waveManager` is not among them; a test that needs waves sets it itself.
        hub->levelManager = lm;
        hub->comboManager = combo;
        hub->bulletTimeManager = btm;
        hub->inGameUIMain = ui;
        hub->radar = radar;
        hub->player = player;
        // List order is visible in the results: the expected sequences name E1, E2 and then B1.
        for (const char* n : {"E1", "E2"}) hub->enemies.emplace_back(&w.make(n).addComponent<FlowEnemy>());
        hub->bullets.emplace_back(&w.make("B1").addComponent<FlowBullet>());
        trace.clear();
    }

    RecPoint& listedPoint(const std::string& name) {
        RecPoint& p = w.make(name).addComponent<RecPoint>();
        hub->spawnPoints.emplace_back(&p);
        return p;
    }
    RecSence& listedSence(const std::string& name) {
        RecSence& s = w.make(name).addComponent<RecSence>();
        hub->sences.emplace_back(&s);
        return s;
    }

    RecInput input;
    TestWorld w;
    // Borrowed pointers, null until `build`; the test that starts without `build` fetches `hub`
    // itself.
    MessageCenter* hub = nullptr;
    RecLevelManager* lm = nullptr;
    RecCombo* combo = nullptr;
    RecBulletTime* btm = nullptr;
    RecUI* ui = nullptr;
    RecRadar* radar = nullptr;
    FlowPlayer* player = nullptr;
};

std::string sw(InGameUIMain::UI_STATUS s) { return "ui.Switch(" + std::to_string(static_cast<int>(s)) + ")"; }

TEST_F(MessageCenterFlowTest, MissionStartStartsTheGoalsThenEachDirectPointInOrder) {
    build();
    for (const char* n : {"D1", "D2"}) {
        RecPoint& p = listedPoint(n);
        // The hub's list holds the `Direct`, while the entry comes from the `RecPoint` on the same
        // object; "D1.Init" therefore shows that the hub got from one to the other.
        hub->directs.emplace_back(&p.gameObject().addComponent<game::Direct>());
    }
    hub->MissionStart();
    EXPECT_EQ(trace, (std::vector<std::string>{"lm.MissionStart", "D1.Init", "D2.Init"}));
}

TEST_F(MessageCenterFlowTest, MissionCompleteOnTheLastStoryLevel) {
    build("Map(9)");
    RecPoint& p = listedPoint("P");
    // Started beforehand, so the later check that `start` is false shows the effect of `Stop`.
    p.Init();
    listedSence("S");
    hub->CurLevel(9);
    trace.clear();
    hub->MissionComplete();
    w.expectLog(LogLevel::Error, "Achievement is Null8");  // the campaign achievement has no reward set here
    EXPECT_EQ(DB::IsGameCompleted(), 1);
    EXPECT_EQ(DB::IsMissionComplete(9), 1);
    // By the time "btm.EndTrigger" calls back into the hub, both lists are empty, so of the bullet
    // time receivers just the player is told. Ending it before the clearing would add
    // EndBulletTime entries for E1, E2 and B1.
    EXPECT_EQ(trace, (std::vector<std::string>{"input.ClearZoom", "ui.NoticeAppear(8)", "P.Stop", "S.SenceStop", "E1.Clear", "E2.Clear",
                                               "B1.Clear", "radar.Clear", "btm.EndTrigger", "player.EndBulletTime",
                                               "lm.StopBGMusic"}))
        << "bullet time ends after the clearing, so no cleared enemy is touched";
    EXPECT_FALSE(p.start);
    EXPECT_TRUE(hub->enemies.empty());
    EXPECT_TRUE(hub->bullets.empty());
}

TEST_F(MessageCenterFlowTest, MissionCompleteWithALevelIndexOutOfRangeRunsEveryOtherStep) {
    for (int level : {-1, 13}) {
        SCOPED_TRACE(level);
        // A fresh level for each value, since the previous pass emptied the enemy list; it also
        // clears the trace, which keeps the counts below at 1.
        build();
        hub->CurLevel(level);
        hub->MissionComplete();
        w.expectLog(LogLevel::Error, "MessageCenter.MissionComplete: level index " + std::to_string(level) +
                                         " is outside 0..12; the level is not marked complete");
        EXPECT_EQ(count("lm.StopBGMusic"), 1);
        EXPECT_EQ(count("btm.EndTrigger"), 1);
        EXPECT_TRUE(hub->enemies.empty());
    }
}

TEST_F(MessageCenterFlowTest, MissionFailedKeepsTheBattlefieldAndStopsSpawnersAndWaves) {
    build();
    listedPoint("P");
    listedSence("S");
    auto& waves = w.make("WaveManager").addComponent<RecWaves>();
    hub->waveManager = &waves;
    hub->WaveMode(true);
    hub->CurLevel(4);
    hub->MissionFailed();
    EXPECT_EQ(DB::IsMissionComplete(4), 0);
    EXPECT_EQ(hub->enemies.size(), 2u) << "the enemies stay until the retry";
    // No Clear entries appear. The lists are still full when "btm.EndTrigger" calls back, so E1,
    // E2 and B1 are told that bullet time ended, ahead of the player, and the spawners stop after
    // that.
    EXPECT_EQ(trace, (std::vector<std::string>{"input.ClearZoom", "btm.EndTrigger", "E1.EndBulletTime",
                                               "E2.EndBulletTime", "B1.EndBulletTime", "player.EndBulletTime",
                                               "P.Stop", "S.SenceStop", "waves.Retry", "lm.StopBGMusic"}));
}

TEST_F(MessageCenterFlowTest, RetryCleansUpAfterALossAndRestartsInOrder) {
    build();
    RecPoint& order = listedPoint("Order");
    hub->directs.emplace_back(&order.gameObject().addComponent<game::Direct>());
    game::SpawnPointFixed& fixed = w.make("Fixed").addComponent<game::SpawnPointFixed>();
    hub->spawnPoints.emplace_back(&fixed);
    game::SpawnPointPartolSub& route = w.make("Route").addComponent<game::SpawnPointPartolSub>();
    hub->spawnPoints.emplace_back(&route);
    RecSence& sence = listedSence("Gate");
    for (const char* n : {"Barrel", "Car"}) {
        RecExplosive& e = w.make(n).addComponent<RecExplosive>();
        hub->explos.emplace_back(&e);
    }
    // The coin and the two fires are put in none of the hub's lists here, so `Retry` has to find
    // them in the scene; the fires carry nothing but a name and a tag.
    w.make("Coin").addComponent<RecItem>();
    w.make("Fire1").setTag("CarFire");
    w.make("Fire2").setTag("CarFire");
    // Lets the new components go through their first frame before the flags below are forced, so
    // startup code cannot overwrite them.
    w.step();
    // Forced to true so that false afterwards shows the work of the retry. The route point's flag
    // is not touched here, yet it is expected to be true.
    order.completed = fixed.completed = true;
    sence.Stop();
    // Starts from the opposite of the expected results: false must become true, and the loss
    // screen must give way to the in-game one.
    hub->OrginStart(false);
    ui->SwitchUIStatus(InGameUIMain::UI_LOSS);
    // The empty first hint: the level reset starts the goals and the direct points at once.
    lm->onRetry = [&] {
        player->transform().setPosition({1.0f, 0.0f, 1.0f});
        // Re-enters the hub while `Retry` is still running and starts "Order" again. If the spawn
        // points were stopped after this instead of before, the restarted point would be stopped
        // too.
        hub->MissionStart();
    };
    trace.clear();

    hub->Retry();
    EXPECT_TRUE(hub->OrginStart());
    EXPECT_EQ(ui->GetUIStatus(), InGameUIMain::UI_INGAME);
    EXPECT_TRUE(hub->enemies.empty());
    EXPECT_TRUE(hub->bullets.empty());
    EXPECT_TRUE(hub->explos.empty());
    EXPECT_FALSE(hub->removeingTimeBomb);
    EXPECT_FALSE(fixed.completed);
    EXPECT_TRUE(route.completed) << "route points stay completed";
    EXPECT_FALSE(sence.entered);
    EXPECT_TRUE(order.start) << "the timed point started inside the reset keeps running";
    EXPECT_FALSE(order.completed);
    EXPECT_EQ(count("Barrel.Reset"), 1);
    EXPECT_EQ(count("Car.Reset"), 1);
    EXPECT_EQ(count("Coin.Clear"), 1);
    EXPECT_EQ(count("combo.ResetCombo"), 1);
    EXPECT_EQ(count("btm.SetCurAPRatio(0)"), 1);
    // Order: clearing, spawn points stopped, sences armed, level reset, then the camera.
    const std::vector<std::string> order_ = {sw(InGameUIMain::UI_INGAME), "E1.Clear", "radar.Clear", "Order.Stop",
                                             "Gate.SenceInit", "lm.Retry", "lm.MissionStart", "Order.Init",
                                             "combo.ResetCombo", "btm.SetCurAPRatio(0)", "camera.InitPos",
                                             "Barrel.Reset", "Coin.Clear"};
    // Compares neighbours, which is enough to order the whole list; entries not named here may lie
    // in between. `at` returns the first match, and an entry missing after the first reads -1 and
    // fails against the one before it.
    for (std::size_t i = 1; i < order_.size(); ++i) EXPECT_LT(at(order_[i - 1]), at(order_[i])) << order_[i];
    w.step();
    EXPECT_EQ(GameObject::find("Coin"), nullptr);
    EXPECT_EQ(GameObject::find("Fire1"), nullptr);
    EXPECT_EQ(GameObject::find("Fire2"), nullptr);
    EXPECT_EQ(GameObject::find("E1"), nullptr);
}

TEST_F(MessageCenterFlowTest, ContinueRoutes) {
    // One row per way out. In "HowToPlay" at level 0 the `completeHowToPlay` key decides: without
    // it the hub requests "CutSceneStart", moves to level 1 and sets `enterLevel`; with it the
    // target is "MainMenu" and the level stays 0.
    struct Case {
        const char* scene;
        int level;
        bool walkthroughDone;
        const char* target;
        int levelAfter;
        bool enterLevel;
        bool tutorialMark;
    };
    const Case cases[] = {
        {"Map(9)", 9, false, "CutSceneEnd", 9, false, false},
        {"HowToPlay", 0, false, "CutSceneStart", 1, true, true},
        {"HowToPlay", 0, true, "MainMenu", 0, false, false},
        {"Map(3)", 3, false, "MainMenu", 3, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene + std::string(c.walkthroughDone ? " done" : ""));
        build(c.scene);
        // Keeps the rows independent: the second one writes `completeHowToPlay_1` and the third
        // expects it to be absent.
        Prefs::deleteKey("completeHowToPlay");
        Prefs::deleteKey("completeHowToPlay_1");
        if (c.walkthroughDone) Prefs::setInt("completeHowToPlay", 1);
        SelectWaveScript::gameFailed = true;
        SelectWaveScript::enterLevel = false;
        hub->CurLevel(c.level);
        // Begins slowed and with time stopped, so the checks for normal speed and no bullet time
        // have something to undo.
        hub->StartBulletTime();
        platform::Time::setTimeScale(0.0f);
        std::vector<bool> markedAtUnload;
        // Notes at each unload whether the tutorial key exists yet. The expected {false, false}
        // means two unloads happened, both before the key was written.
        game::AssetBundleManager::Instance().unloadListener = [&] {
            markedAtUnload.push_back(Prefs::hasKey("completeHowToPlay_1"));
        };
        trace.clear();

        hub->Continue();
        EXPECT_EQ(DB::getEnterSceneName(), c.target);
        EXPECT_EQ(hub->CurLevel(), c.levelAfter);
        EXPECT_EQ(SelectWaveScript::enterLevel, c.enterLevel);
        EXPECT_FALSE(SelectWaveScript::gameFailed);
        EXPECT_EQ(platform::Time::timeScale(), 1.0f);
        EXPECT_FALSE(hub->isBulletTiming);
        EXPECT_TRUE(hub->enemies.empty());
        // The reverse of `MissionComplete`: here bullet time ends while the enemies are still
        // listed, and the clearing follows.
        EXPECT_LT(at("btm.EndTrigger"), at("E1.Clear"));
        EXPECT_EQ(Prefs::hasKey("completeHowToPlay_1"), c.tutorialMark);
        if (c.tutorialMark) {
            EXPECT_EQ(Prefs::getInt("completeHowToPlay_1"), 1);
            EXPECT_EQ(markedAtUnload, (std::vector<bool>{false, false})) << "written after the scene request";
        }
        // The listener holds a reference to this row's `markedAtUnload`, which dies at the end of
        // the loop body.
        game::AssetBundleManager::Instance().unloadListener = nullptr;
    }
}

TEST_F(MessageCenterFlowTest, QuitWithTheWalkthroughDoneGoesToTheMainMenu) {
    build();
    // With this key set, `Quit` goes to the main menu and leaves `gameFailed` true; the next test
    // removes it and gets the result of `Continue` instead.
    Prefs::setInt("completeHowToPlay", 1);
    hub->StartBulletTime();
    platform::Time::setTimeScale(0.0f);
    trace.clear();
    hub->Quit();
    EXPECT_EQ(DB::getEnterSceneName(), "MainMenu");
    EXPECT_TRUE(SelectWaveScript::gameFailed);
    EXPECT_EQ(platform::Time::timeScale(), 1.0f);
    EXPECT_FALSE(hub->isBulletTiming);
    EXPECT_TRUE(hub->enemies.empty());
}

TEST_F(MessageCenterFlowTest, QuitBeforeTheWalkthroughTakesTheContinueRoadAndEndsBulletTime) {
    build("HowToPlay");
    Prefs::deleteKey("completeHowToPlay");
    hub->Pause();
    hub->StartBulletTime();
    platform::Time::setTimeScale(0.0f);
    hub->Quit();
    EXPECT_EQ(DB::getEnterSceneName(), "CutSceneStart");
    EXPECT_FALSE(SelectWaveScript::gameFailed);
    EXPECT_FALSE(hub->isBulletTiming) << "the next level's enemies are born unslowed";
    EXPECT_EQ(platform::Time::timeScale(), 1.0f);
    EXPECT_EQ(Prefs::getInt("completeHowToPlay_1"), 1);
}

TEST_F(MessageCenterFlowTest, HudStateTable) {
    build();
    auto& waves = w.make("WaveManager").addComponent<RecWaves>();
    hub->waveManager = &waves;
    // Pairs one hub call with the complete sequence it may record, so an extra call fails the row
    // as well as a missing one.
    struct Case {
        const char* name;
        std::function<void()> call;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {"NextWave", [&] { hub->NextWave(); }, {sw(InGameUIMain::UI_INGAME), "lm.NextWave"}},
        {"WaveEnd", [&] { hub->WaveEnd(); }, {sw(InGameUIMain::UI_WAVE), "ui.InitWaveUI(3)", "lm.WaveEnd"}},
        {"GameComplete", [&] { hub->GameComplete(); }, {sw(InGameUIMain::UI_WIN), "ui.InitWinUI"}},
        {"GameFailed", [&] { hub->GameFailed(); }, {sw(InGameUIMain::UI_LOSS), "ui.InitLossUI"}},
        {"GameShowTime", [&] { hub->GameShowTime(); }, {sw(InGameUIMain::UI_NONE)}},
        {"Pause", [&] { hub->Pause(); }, {sw(InGameUIMain::UI_PAUSE), "ui.InitPauseUI"}},
        {"Resume", [&] { hub->Resume(); }, {sw(InGameUIMain::UI_INGAME)}},
        {"QuitWarning", [&] { hub->QuitWarning(); }, {sw(InGameUIMain::UI_WARNING)}},
        {"PlayerDeath", [&] { hub->PlayerDeath(); }, {"lm.LevelFailed"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        trace.clear();
        SelectWaveScript::gameFailed = false;
        // A scale of 0 lets `Resume` prove that it sets 1 and shows that the other calls leave the
        // scale at 0.
        platform::Time::setTimeScale(0.0f);
        // On before each call, so a row that expects the keyboard off needs the call itself to
        // turn it off.
        game::GameInput::Instance().Enable(true);
        c.call();
        EXPECT_EQ(trace, c.expected);
        EXPECT_EQ(SelectWaveScript::gameFailed, std::string(c.name) == "GameFailed");
        EXPECT_EQ(platform::Time::timeScale(), std::string(c.name) == "Resume" ? 1.0f : 0.0f);
        // The keyboard is on only in the in-game screen; a player's death turns it off too.
        const bool inGame = std::string(c.name) == "NextWave" || std::string(c.name) == "Resume";
        EXPECT_EQ(game::GameInput::Instance().Enable(), inGame);
    }
}

TEST_F(MessageCenterFlowTest, BulletTimeForwarding) {
    build();
    hub->StartBulletTime();
    EXPECT_TRUE(hub->isBulletTiming);
    EXPECT_EQ(trace, (std::vector<std::string>{"E1.StartBulletTime", "E2.StartBulletTime", "B1.StartBulletTime",
                                               "ui.StartHeatWave", "player.StartBulletTime"}));
    trace.clear();
    // With `true` the HUD gets no "ui.EndHeatWave"; `false`, called next with bullet time already
    // over, still sends it.
    hub->EndBulletTime(true);
    EXPECT_FALSE(hub->isBulletTiming);
    EXPECT_EQ(count("ui.EndHeatWave"), 0);
    trace.clear();
    hub->EndBulletTime(false);
    EXPECT_EQ(count("ui.EndHeatWave"), 1);
    EXPECT_EQ(trace.back(), "player.EndBulletTime");

    EXPECT_TRUE(hub->IsBulletTime() == false);
    EXPECT_TRUE(w.log().take(LogLevel::Info, "False"));
}

TEST_F(MessageCenterFlowTest, ACalleeEmptyingTheListsDuringTheWalkCausesNoFault) {
    build();
    // Placed first, so the list is emptied at the very start of the walk. E1 and E2 are still
    // expected, which a walk over the live list could not deliver.
    hub->enemies.insert(hub->enemies.begin(), platform::Ref<game::Enemy>(&w.make("G").addComponent<GreedyEnemy>()));
    hub->StartBulletTime();
    EXPECT_EQ(trace, (std::vector<std::string>{"G.StartBulletTime", "E1.StartBulletTime", "E2.StartBulletTime",
                                               "B1.StartBulletTime", "ui.StartHeatWave", "player.StartBulletTime"}));
}

TEST_F(MessageCenterFlowTest, HudRelaysPassTheirArguments) {
    build();
    hub->UpdateHP(0.5f);
    hub->UpdateAP(0.25f);
    hub->InitGrenade(3);
    hub->UpdateBulletNum(30);
    hub->UpdateEnemyHPProgress(0.5f, {1.0f, 2.0f, 3.0f});
    hub->ShowBulletTimeNotice(true);
    hub->NoticeAppear(7);
    hub->SetPlayerAPRatio(1.0f);
    hub->TriggerBulletTime();
    // Some relays change the name on the way, such as `InitGrenade` to "ui.UpdateGrenade", and the
    // position vector arrives as three separate numbers.
    EXPECT_EQ(trace, (std::vector<std::string>{"ui.SetHp(0.5)", "ui.SetAp(0.25)", "ui.UpdateGrenade(3)",
                                               "ui.UpdateBulletNum(30)", "ui.UpdateEnemyHPProgress(0.5,1,2,3)",
                                               "ui.Notice(1)", "ui.NoticeAppear(7)", "btm.SetCurAPRatio(1)",
                                               "btm.Trigger"}));
    EXPECT_EQ(hub->GetMissionHint(), "hint");
}

TEST_F(MessageCenterFlowTest, RelaysWithoutALiveTargetAreSkipped) {
    // No `build` here, so the hub has neither HUD nor level manager and must answer with neutral
    // values: `UI_NONE` and an empty hint.
    hub = &MessageCenter::Instance();
    hub->NoticeAppear(3);  // outside a level: no HUD, no log
    hub->UpdateBulletNum(5);
    // Repeated to show that the warning is given once; `expectLog` uses up that one and `take`
    // then finds no second.
    hub->UpdateBulletNum(6);
    EXPECT_EQ(hub->GetUIStatus(), InGameUIMain::UI_NONE);
    EXPECT_EQ(hub->GetMissionHint(), "");
    w.expectLog(LogLevel::Warning, "MessageCenter.UpdateBulletNum: no HUD, skipped");
    EXPECT_FALSE(w.log().take(LogLevel::Warning, "MessageCenter.UpdateBulletNum: no HUD, skipped")) << "once";
    w.expectLog(LogLevel::Warning, "MessageCenter.GetUIStatus: no HUD, skipped");
    w.expectLog(LogLevel::Warning, "MessageCenter.GetMissionHint: no LevelManager, skipped");

    // The HUD and radar of a scene that is gone read as absent.
    build();
    // Leaves the hub with references to objects of the scene before. `Flag` is made afterwards so
    // that the transform passed in is live and the missing part is the radar.
    w.loadScene("Map(3)");
    GameObject& flag = w.make("Flag");
    trace.clear();
    hub->NoticeAppear(4);
    hub->AddNoticePoint(&flag.transform());
    EXPECT_TRUE(trace.empty());
    w.expectLog(LogLevel::Warning, "MessageCenter.AddNoticePoint: no Radar, skipped");
}

}  // namespace
