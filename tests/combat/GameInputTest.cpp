// The input layer: the key pump into hub commands, the polls, the on-screen key panel and the
// fire button.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/ButtonType.h"
#include "combat/GameInput.h"
#include "combat/Joystick.h"
#include "combat/JoystickEvent.h"
#include "combat/MyFire.h"
#include "level/MessageCenter.h"
#include "platform/Prefs.h"
#include "platform/Singleton.h"
#include "platform/Time.h"
#include "platform/World.h"
#include "platform/input/Input.h"
#include "platform/render/ScreenTexture.h"
#include "platform/ui/Button.h"
#include "platform/ui/WidgetCollider.h"
#include "support/RecordingHub.h"
#include "support/TestWorld.h"
#include "support/UiFixture.h"

using namespace game;
using platform::InputFeed;
using platform::KeyCode;
using platform::LogLevel;
using testing_support::TestWorld;
using Calls = std::vector<std::string>;

namespace {

// The hub as the input layer reaches it: the commands the keys give are recorded and stop there.
const testing_support::HubRoles kInputHubRoles{
    .stub = {"HideHint", "Resume", "Pause", "SwitchWeapon", "TriggerBulletTime", "ChangeBullet", "ThrowGrenade"}};

// Runs the key pump once a frame, as the level manager does.
class KeyPump : public platform::Behaviour {
    PLATFORM_COMPONENT(KeyPump, platform::Behaviour)
public:
    // GameInput is a singleton and not a component, so without this object in the scene no key
    // would reach the hub.
    void Update() override { GameInput::Instance().Update(); }
};

// A scene in play with the key pump running and the hub recording, so that a test feeds a key,
// steps the world and compares the calls. Everything goes through the one GameInput instance,
// which input() returns.
struct InputWorld {
    TestWorld w;
    testing_support::RecordingHub hub{kInputHubRoles};
    InputWorld() {
        w.frameLength = 0.125;
        // Tab and Space act according to the screen the hub reports, so tests begin in play.
        hub.uiStatus = InGameUIMain::UI_INGAME;
        w.make("LevelManager").addComponent<KeyPump>();
        w.step();
    }
    GameInput& input() { return GameInput::Instance(); }
};

}  // namespace

// Each row sets up one state, holds or releases keys and expects the exact list of calls. An extra
// call fails a row just as a missing one does: Tab in the pause screen must give Resume without a
// Pause behind it in the same frame.
TEST(GameInputTest, FrameInputsGiveTheHubCallsInOrder) {
    struct Row {
        const char* what;
        InGameUIMain::UI_STATUS status;
        float timeScale;
        bool enable;
        bool zoomed;
        // Space acts while it is down, the keys in the next field when they are let go, so the two
        // are fed differently.
        bool spaceHeld;
        std::vector<KeyCode> released;
        Calls expected;
    };
    const auto PAUSE = InGameUIMain::UI_PAUSE;
    const auto INGAME = InGameUIMain::UI_INGAME;
    // The last row releases R, E and Q but expects the calls for Q, E and R: the order comes from
    // the pump, not from the order of the key events.
    const std::vector<Row> rows{
        {"Tab in the pause screen resumes only", PAUSE, 1, true, false, false, {KeyCode::Tab}, {"Resume"}},
        {"Tab in play pauses", INGAME, 1, true, false, false, {KeyCode::Tab}, {"Pause"}},
        {"Space closes a time-stopping hint", INGAME, 0, true, false, true, {}, {"HideHint"}},
        {"Space while paused does nothing", PAUSE, 0, true, false, true, {}, {}},
        {"Space held asks for a grenade", INGAME, 1, true, false, true, {}, {"ThrowGrenade"}},
        {"no grenade while zoomed", INGAME, 1, true, true, true, {}, {}},
        {"keys are ignored at time scale 0", INGAME, 0, true, false, false, {KeyCode::Q, KeyCode::Tab}, {}},
        {"input off: keys ignored", INGAME, 1, false, false, true, {KeyCode::Q, KeyCode::E, KeyCode::Tab}, {}},
        {"input off: Tab still resumes", PAUSE, 1, false, false, false, {KeyCode::Tab}, {"Resume"}},
        {"input off: Space still closes a hint", INGAME, 0, false, false, true, {}, {"HideHint"}},
        {"Q, E and R in one frame, in order", INGAME, 1, true, false, false, {KeyCode::R, KeyCode::E, KeyCode::Q},
         {"SwitchWeapon", "TriggerBulletTime", "ChangeBullet"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // A new world for each row, so that no held key or recorded call carries over.
        InputWorld iw;
        iw.hub.uiStatus = row.status;
        iw.input().Enable(row.enable);
        iw.input().isZooming = row.zoomed;
        platform::Time::setTimeScale(row.timeScale);
        for (KeyCode k : row.released) InputFeed::keyDown(k);
        if (row.spaceHeld) InputFeed::keyDown(KeyCode::Space);
        iw.w.step();
        // Drops what the frame with the keys going down gave. The comparison covers the release
        // frame alone, in which a held Space must still act.
        iw.hub.clear();
        for (KeyCode k : row.released) InputFeed::keyUp(k);
        iw.w.step();
        EXPECT_EQ(iw.hub.calls(), row.expected);
    }
}

TEST(GameInputTest, SpaceHeldThrowsEveryFrame) {
    InputWorld iw;
    InputFeed::keyDown(KeyCode::Space);
    iw.w.step(3);
    // The hub's ThrowGrenade is a stub, so nothing limits the throws here; the input layer asks
    // again in each of the three frames.
    EXPECT_EQ(iw.hub.calls(), Calls(3, "ThrowGrenade"));
}

TEST(GameInputTest, QReleaseTurnsTheZoomOffAndFire2Toggles) {
    InputWorld iw;
    InputFeed::button("Fire2", true);
    iw.w.step();
    EXPECT_TRUE(iw.input().isZooming);
    InputFeed::button("Fire2", false);
    iw.w.step();
    EXPECT_TRUE(iw.input().isZooming) << "only the press toggles";
    InputFeed::button("Fire2", true);
    iw.w.step();
    EXPECT_FALSE(iw.input().isZooming);

    // Switched on directly, so that the Q release has a zoom to turn off.
    iw.input().isZooming = true;
    InputFeed::keyDown(KeyCode::Q);
    iw.w.step();
    InputFeed::keyUp(KeyCode::Q);
    iw.w.step();
    EXPECT_FALSE(iw.input().isZooming);
    // Toggling the zoom is no hub command; the weapon switch on the release of Q is the one call.
    EXPECT_EQ(iw.hub.calls(), Calls{"SwitchWeapon"});
}

TEST(GameInputTest, GrenadeLockLastsMoreThanDeferTime) {
    InputWorld iw;
    // The lock is timed by the pump's own updates, so stepping the world is enough to clear it.
    iw.input().DisableGrenade();
    InputFeed::keyDown(KeyCode::Space);
    std::vector<std::size_t> throwsAfterFrame;
    for (int frame = 1; frame <= 3; ++frame) {
        iw.w.step();
        // A running total, so 0, 0, 1 means that the one throw came in the third frame.
        throwsAfterFrame.push_back(iw.hub.calls().size());
    }
    // 0.125 and 0.25 s are within the lock; at 0.375 s it clears and the throw is in that frame.
    EXPECT_EQ(throwsAfterFrame, (std::vector<std::size_t>{0, 0, 1}));
    EXPECT_FALSE(iw.input().disableGrenade);
}

TEST(GameInputTest, FireFollowsTheButtonWhileInputIsLive) {
    InputWorld iw;
    GameInput& in = iw.input();
    EXPECT_FALSE(in.Fire()) << "no fire button in the scene";
    auto& button = iw.w.make("Fire").addComponent<MyFire>();
    // Set directly, without a touch, to test the polling apart from the button's own press
    // handling.
    button.fire = true;
    EXPECT_TRUE(in.Fire());
    in.Enable(false);
    EXPECT_FALSE(in.Fire());
    in.Enable(true);
    platform::Time::setTimeScale(0.0f);
    EXPECT_FALSE(in.Fire());
    // Needed before the next part: the fire lock counts scaled time and would not move at scale 0.
    platform::Time::setTimeScale(1.0f);

    // The fire lock counts scaled frame time once per call, and the call that clears it is false.
    iw.w.step();  // a 0.125 s frame
    in.IngoreFireDown();
    EXPECT_FALSE(in.Fire());  // 0.125
    EXPECT_FALSE(in.Fire());  // 0.25
    EXPECT_FALSE(in.Fire());  // 0.375: clears
    EXPECT_FALSE(in.ingoreFireDown);
    EXPECT_EQ(in.timer, 0.0f);
    EXPECT_TRUE(in.Fire());

    // The button is destroyed with its fire flag still set, so a stale reference would go on
    // firing.
    iw.w.world().destroy(&button.gameObject());
    iw.w.step();
    EXPECT_FALSE(in.Fire()) << "a destroyed fire button holds nothing";
}

TEST(GameInputTest, ZoomNeedsTimeInputAndTheToggle) {
    InputWorld iw;
    GameInput& in = iw.input();
    EXPECT_FALSE(in.Zoom());
    in.isZooming = true;
    EXPECT_TRUE(in.Zoom());
    platform::Time::setTimeScale(0.0f);
    EXPECT_FALSE(in.Zoom());
    platform::Time::setTimeScale(1.0f);
    in.Enable(false);
    EXPECT_FALSE(in.Zoom());
    in.Enable(true);
    // The toggle is still on and input is live again, so Zoom() would be true here; the false that
    // follows comes from this call.
    in.ClearZoom();
    EXPECT_FALSE(in.Zoom());
}

TEST(GameInputTest, GetAxisAnswersForwardThenSideways) {
    InputWorld iw;
    GameInput& in = iw.input();
    EXPECT_EQ(in.GetAxis(), platform::Vector2(0, 0)) << "no stick in the scene";

    auto& knob = iw.w.make("Knob");
    knob.addComponent<platform::ScreenTexture>().pixelRect = {100, 100, 64, 64};
    auto& stick = knob.addComponent<Joystick>();
    auto& area = iw.w.make("StickArea").addComponent<JoystickEvent>();
    area.JoystickS = &stick;
    area.JoystickBgImg = &iw.w.make("Base").addComponent<platform::ScreenTexture>();
    area.JoyStickImg = knob.getComponent<platform::ScreenTexture>();
    iw.w.step();

    struct Row {
        // The axis is the stick with its parts swapped and their signs kept: (0.5, -0.5) becomes
        // (-0.5, 0.5).
        platform::Vector2 stick, axis;
    };
    for (const Row& row : std::vector<Row>{{{0, 1}, {1, 0}}, {{1, 0}, {0, 1}}, {{0.5f, -0.5f}, {-0.5f, 0.5f}}}) {
        // Written and read with no frame in between, so the stick's own update cannot replace the
        // value.
        stick.position = row.stick;
        EXPECT_EQ(in.GetAxis(), row.axis);
    }
    in.Enable(false);
    EXPECT_EQ(in.GetAxis(), platform::Vector2(0, 0));
    in.Enable(true);

    area.JoystickS = nullptr;
    EXPECT_EQ(in.GetAxis(), platform::Vector2(0, 0)) << "no knob";
    // Put back, so that the zero after the scene change is due to the unloaded scene and not to
    // the missing knob.
    area.JoystickS = &stick;

    iw.w.addScene("Next", nlohmann::json{{"objects", nlohmann::json::array()}});
    iw.w.loadScene("Next");
    EXPECT_EQ(JoystickEvent::instance.get(), nullptr);
    EXPECT_EQ(in.GetAxis(), platform::Vector2(0, 0)) << "the stick of an unloaded scene";
}

// The Click methods do what the keys do but skip the checks, so they give their commands even with
// input off and time stopped.
TEST(GameInputTest, TwinsIgnoreInputSwitchAndTimeScale) {
    InputWorld iw;
    GameInput& in = iw.input();
    in.Enable(false);
    platform::Time::setTimeScale(0.0f);
    in.isZooming = true;
    // Like the release of Q, this drops the zoom as well as switching the weapon.
    in.ClickQ();
    EXPECT_FALSE(in.isZooming);
    in.ClickE();
    in.ClickR();
    in.ClickTab();
    // Despite its name this gives ThrowGrenade; the Pause in the expected list comes from
    // ClickTab.
    in.ClickPause();
    EXPECT_EQ(iw.hub.calls(), (Calls{"SwitchWeapon", "TriggerBulletTime", "ChangeBullet", "Pause", "ThrowGrenade"}));
}

namespace {

// The key panel of the HUD with five keys; the grenade key's button-message component sits on its
// icon, a child of the key.
struct KeyPanel {
    ButtonType* panel = nullptr;

    KeyPanel(TestWorld& w, testing_support::UiFixture& ui, bool withQMessage = true) {
        // Inactive until the five buttons are assigned, because the panel wires their messages
        // when it wakes.
        auto& holder = w.make("KeyPanel", nullptr, false);
        auto& bt = holder.addComponent<ButtonType>();
        const std::pair<const char*, const char*> keyTable[] = {
            {"E", "ClickE"}, {"Q", "ClickQ"}, {"Tab", "ClickTab"}, {"R", "ClickR"}, {"Space", "ClickSpace"}};
        std::map<std::string, platform::GameObject*> keys;
        float x = -300;
        for (const auto& [key, message] : keyTable) {
            const std::string name = std::string("Key") + key;
            platform::GameObject* hitBox = nullptr;
            if (std::string(key) == "Space") {
                // The key is a plain object and its child takes the touch, so the panel has to
                // find the message component below the key.
                keys[key] = &w.make(name, &ui.root());
                hitBox = &ui.target("Icon", {x, 0}, {50, 50}, 1, false, keys[key]);
            } else {
                hitBox = keys[key] = &ui.target(name, {x, 0}, {50, 50}, 1, false);
            }
            // Moved on before the skip below, so that the other keys keep their places when Q has
            // no message.
            x += 100;
            if (std::string(key) == "Q" && !withQMessage) continue;
            // Sent to the hit object itself until the panel wakes and takes the messages.
            hitBox->addComponent<platform::ui::ButtonMessage>().functionName = message;
        }
        bt.buttonE = keys["E"];
        bt.buttonQ = keys["Q"];
        bt.buttonTab = keys["Tab"];
        bt.buttonR = keys["R"];
        bt.buttonSpace = keys["Space"];
        holder.setActive(true);
        panel = &bt;
    }
};

}  // namespace

TEST(ButtonTypeTest, AClickIsHandledOnTheNextFrameInKeyOrder) {
    InputWorld iw;
    testing_support::UiFixture ui(iw.w);
    KeyPanel keys(iw.w, ui);
    iw.w.step();

    ui.tap({-100, 0});  // Tab: press one frame, release and click the next
    EXPECT_TRUE(iw.hub.calls().empty()) << "the click is delivered after the per-frame steps";
    iw.w.step();
    // The click set a flag in the frame that ended the tap; the panel turns it into a command in
    // this one.
    EXPECT_EQ(iw.hub.calls(), Calls{"Pause"});
    iw.hub.clear();

    // Pending in one frame: handled E, Q, Tab, R, Space.
    keys.panel->ClickSpace();
    keys.panel->ClickR();
    keys.panel->ClickTab();
    keys.panel->ClickQ();
    keys.panel->ClickE();
    iw.w.step();
    EXPECT_EQ(iw.hub.calls(),
              (Calls{"TriggerBulletTime", "SwitchWeapon", "Pause", "ChangeBullet", "ThrowGrenade"}));
    // A flag left set would send its command again here and bring the count above 5.
    iw.w.step();
    EXPECT_EQ(iw.hub.calls().size(), 5u) << "each flag is cleared";
}

TEST(ButtonTypeTest, FirstQAndRWriteTheTutorialKeysOnce) {
    InputWorld iw;
    testing_support::UiFixture ui(iw.w);
    KeyPanel keys(iw.w, ui);
    // Switches off the keyboard path, so that the calls at the end can come from the panel alone.
    iw.input().Enable(false);
    iw.w.step();
    EXPECT_FALSE(platform::Prefs::hasKey("Five_Step"));
    keys.panel->ClickQ();
    keys.panel->ClickR();
    iw.w.step();
    EXPECT_EQ(platform::Prefs::getInt("Five_Step"), 1);
    EXPECT_EQ(platform::Prefs::getInt("R_Event"), 1);
    // 7 is not what the panel writes, so a second write of 1 would show.
    platform::Prefs::setInt("Five_Step", 7);
    platform::Prefs::setInt("R_Event", 7);
    keys.panel->ClickQ();
    keys.panel->ClickR();
    iw.w.step();
    EXPECT_EQ(platform::Prefs::getInt("Five_Step"), 7);
    EXPECT_EQ(platform::Prefs::getInt("R_Event"), 7);
    EXPECT_EQ(iw.hub.calls(), (Calls{"SwitchWeapon", "ChangeBullet", "SwitchWeapon", "ChangeBullet"}))
        << "the keys work with keyboard input off";
}

// A key that cannot be wired is logged as an error, and the panel must go on to the keys after it,
// not stop there.
TEST(ButtonTypeTest, AKeyWithoutAMessageComponentLeavesTheOthersWired) {
    InputWorld iw;
    testing_support::UiFixture ui(iw.w);
    KeyPanel keys(iw.w, ui, false);
    iw.w.expectLog(LogLevel::Error, "ButtonType on \"KeyPanel\": buttonQ \"KeyQ\" has no ButtonMessage");
    iw.w.step();
    ui.tap({-300, 0});  // E
    ui.tap({0, 0});     // R
    ui.tap({-200, 0});  // Q: nothing
    ui.tap({100, 0});   // Space, on the key's icon
    // The last tap's click still waits for the panel's next frame.
    iw.w.step();
    EXPECT_EQ(iw.hub.calls(), (Calls{"TriggerBulletTime", "ChangeBullet", "ThrowGrenade"}));
}

TEST(MyFireTest, PressHoldsAndHidingLetsGo) {
    InputWorld iw;
    testing_support::UiFixture ui(iw.w);
    auto& fireKey = ui.target("Fire", {200, 0}, {80, 80}, 1, false);
    auto& fire = fireKey.addComponent<MyFire>();
    EXPECT_EQ(MyFire::instance.get(), &fire) << "published when created";
    iw.w.step();

    ui.touch({200, 0}, true);
    EXPECT_TRUE(fire.fire);
    // The press reaches GameInput through the published instance, with no further wiring.
    EXPECT_TRUE(iw.input().Fire());
    ui.touch({200, 0}, false);
    EXPECT_FALSE(fire.fire);

    // Hidden while held: the release never comes, so hiding lets go.
    ui.touch({200, 0}, true);
    EXPECT_TRUE(fire.fire);
    fireKey.setActive(false);
    EXPECT_FALSE(fire.fire);
    EXPECT_FALSE(iw.input().Fire());
    // Lifts the finger while the button is hidden, so that the next touch counts as a new press.
    ui.touch({200, 0}, false);
    fireKey.setActive(true);

    ui.touch({200, 0}, true);
    // The object stays active this time: switching off the component alone must let go too.
    fire.setEnabled(false);
    EXPECT_FALSE(fire.fire);
    ui.touch({200, 0}, false);
    ui.touch({200, 0}, true);
    EXPECT_FALSE(fire.fire) << "a disabled button takes no press";
}
