/*
 * Feeds simulated taps, touches and mouse moves to the UI pointer router and compares the ordered
 * log of events that recorder components write. Toolkit events (hover, press, click) and collider
 * events (enter, over, exit, upAsButton) are routed side by side and filtered apart. Bindings and
 * button messages carry a click or a value change on to methods found by name, and the scene cases
 * build the same chain from JSON. The log is shared and keeps growing, so a case clears it before
 * checking a second action. Fixture positions are measured from the centre of the screen.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventBinding.h"
#include "platform/ui/Pointer.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/WidgetCollider.h"
#include "support/TestWorld.h"
#include "support/UiFixture.h"

using namespace platform;
using namespace testing_support;
using Lines = std::vector<std::string>;

namespace {
// Filters for the event log: the toolkit's own events and, separately, the collider events that
// run beside them.
const std::vector<std::string> kToolkit{"hover", "press", "click"};
const std::vector<std::string> kCollider{"enter", "over", "exit", "upAsButton"};
}  // namespace

TEST(PointerRouting, TopDepthTakesTheWholeTap) {
    TestWorld w;
    UiFixture ui(w);
    ui.target("Low", {0, 0}, {100, 100}, 5);
    ui.target("High", {20, 0}, {100, 100}, 10);
    // High covers x from -30 to 70 and Low from -50 to 50, so both lie under x = 10. Depth
    // decides, 10 over 5, and Low gets nothing, not even the press.
    ui.tap({10, 0});
    EXPECT_EQ(uiEventsOf(kToolkit), (Lines{"High.press(true)", "High.press(false)", "High.click"}));
    uiEvents().clear();
    ui.tap({-40, 0});  // only Low is there
    EXPECT_EQ(uiEventsOf(kToolkit), (Lines{"Low.press(true)", "Low.press(false)", "Low.click"}));
}

TEST(PointerRouting, EnabledIsolationBoxSwallowsClicksBehindIt) {
    TestWorld w;
    UiFixture ui(w);
    ui.target("MenuButton", {0, 0}, {100, 40}, 1);
    // The box covers the screen at depth 50, between MenuButton at 1 and WindowButton at 100, so
    // it takes taps meant for the first but not for the second.
    GameObject& isolation = ui.target("Isolation", {0, 0}, {960, 640}, 50);
    ui.target("WindowButton", {0, -100}, {100, 40}, 100);

    ui.tap({0, 0});
    EXPECT_EQ(uiEventsOf({"click"}), Lines{"Isolation.click"});
    uiEvents().clear();
    ui.tap({0, -100});
    EXPECT_EQ(uiEventsOf({"click"}), Lines{"WindowButton.click"});

    uiEvents().clear();
    isolation.getComponent<ui::WidgetCollider>()->setEnabled(false);
    ui.tap({0, 0});
    EXPECT_EQ(uiEventsOf({"click"}), Lines{"MenuButton.click"});
}

TEST(PointerRouting, SecondFingerTapsWhileFirstHolds) {
    TestWorld w;
    UiFixture ui(w);
    ui.target("Stick", {-300, -200}, {200, 200}, 1);
    ui.target("Fire", {300, -200}, {100, 100}, 1);
    // Finger 0 stays down while finger 1 taps: the pressed object is kept per finger, so the tap
    // does not end the hold.
    ui.touch({-300, -200}, true, 0);
    ui.tap({300, -200}, 1);
    EXPECT_EQ(uiEventsOf(kToolkit), (Lines{"Stick.press(true)", "Fire.press(true)", "Fire.press(false)", "Fire.click"}));
    uiEvents().clear();
    // The finger has moved 50 to the right, but Stick reaches from -400 to -200, so this is still
    // a release on the pressed object and clicks.
    ui.touch({-250, -200}, false, 0);
    EXPECT_EQ(uiEventsOf(kToolkit), (Lines{"Stick.press(false)", "Stick.click"}));
}

TEST(PointerRouting, ReleaseCases) {
    struct Case {
        const char* name;
        bool deactivate;
        bool releaseOverB;
        Lines expected;
    };
    // A click needs press and release on the same object. A press that ends elsewhere still gets
    // its press(false), while an object deactivated in between gets nothing more.
    const Case cases[] = {
        {"release over the pressed object", false, false, {"A.press(true)", "A.press(false)", "A.click"}},
        {"released over another object", false, true, {"A.press(true)", "A.press(false)"}},
        {"pressed object deactivated meanwhile", true, false, {"A.press(true)"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestWorld w;
        UiFixture ui(w);
        GameObject& a = ui.target("A", {-100, 0}, {100, 100}, 1);
        ui.target("B", {100, 0}, {100, 100}, 1);
        ui.touch({-100, 0}, true);
        if (c.deactivate) a.setActive(false);
        ui.touch(c.releaseOverB ? glm::vec2(100, 0) : glm::vec2(-100, 0), false);
        // Activated again after the release, then a tap on empty space: a press(false) held back
        // for the object would show up in the list.
        if (c.deactivate) a.setActive(true);
        ui.touch({0, 300}, true);  // nowhere
        ui.touch({0, 300}, false);
        EXPECT_EQ(uiEventsOf(kToolkit), c.expected);
    }
}

TEST(PointerRouting, DisabledComponentsStillReceiveAndClicksAreSeenNextFrame) {
    TestWorld w;
    UiFixture ui(w);
    GameObject& b = ui.target("B", {0, 0}, {100, 100}, 1);
    auto& off = b.addComponent<EventRecorder>();
    off.label = "disabled";
    off.setEnabled(false);
    w.step();
    ui.touch({0, 0}, true);
    ui.touch({0, 0}, false);
    EXPECT_EQ(uiEventsOf({"click", "update"}), (Lines{"B.click", "disabled.click"}))
        << "delivered after every update of the frame";
    w.step();
    EXPECT_EQ(uiEventsOf({"click", "update"}), (Lines{"B.click", "disabled.click", "B.update saw click"}))
        << "the enabled one acts in the next frame; the disabled one has no per-frame step";
}

namespace {
struct FaultyClick : Behaviour {
    PLATFORM_COMPONENT(FaultyClick, Behaviour)
public:
    static std::vector<Method> byName() { return {method("OnClick", &FaultyClick::OnClick)}; }
    void OnClick() { throw MissingReference("gone"); }
};
}  // namespace

TEST(PointerRouting, AFaultInAHandlerIsLoggedAsAnEventAndTheNextStillReceives) {
    TestWorld w;
    UiFixture ui(w);
    GameObject& b = ui.target("B", {0, 0}, {100, 100}, 1);
    b.addComponent<FaultyClick>();
    // Added after FaultyClick, and so later in the receiving order; its line shows that delivery
    // goes on past the exception.
    b.addComponent<EventRecorder>().label = "after";
    ui.tap({0, 0});
    w.expectLog(LogLevel::Error, "Fault in event of FaultyClick on \"B\": gone");
    EXPECT_EQ(uiEventsOf({"click"}), (Lines{"B.click", "after.click"}));
}

TEST(PointerRouting, MouseHoverMovesAndTouchesNeverHover) {
    TestWorld w;
    UiFixture ui(w);
    ui.target("A", {-100, 0}, {100, 100}, 1);
    ui.target("B", {100, 0}, {100, 100}, 1);
    // The old object's hover(false) comes before the new one's hover(true), and moving onto empty
    // space ends hover without a new start.
    ui.mouse({-100, 0});
    ui.mouse({100, 0});
    ui.mouse({0, 300});
    EXPECT_EQ(uiEventsOf({"hover"}), (Lines{"A.hover(true)", "A.hover(false)", "B.hover(true)", "B.hover(false)"}));
    ui::Pointer::removeMouse();
    uiEvents().clear();
    ui.tap({-100, 0});
    ui.tap({100, 0});
    EXPECT_TRUE(uiEventsOf({"hover"}).empty());
}

TEST(PointerRouting, ColliderEventsOfATappedLabelBesideToolkitEvents) {
    TestWorld w;
    UiFixture ui(w);
    ui.target("NewGame", {0, 0}, {200, 50}, 1);
    ui.touch({0, 0}, true);
    ui.touch({0, 0}, false);
    ui.touch({0, 200}, true);  // elsewhere: nothing more for the label
    ui.touch({0, 200}, false);
    // A touch has no hover, so the collider takes the finger's landing as enter and its lifting as
    // exit. On release the toolkit's press(false) and click come ahead of upAsButton and exit.
    EXPECT_EQ(uiEventsOf({"press", "click", "enter", "over", "exit", "upAsButton"}),
              (Lines{"NewGame.press(true)", "NewGame.enter", "NewGame.over", "NewGame.press(false)", "NewGame.click",
                     "NewGame.upAsButton", "NewGame.exit"}));
}

TEST(PointerRouting, MouseColliderEventsEnterOverExit) {
    TestWorld w;
    UiFixture ui(w);
    ui.target("Tip", {0, 0}, {100, 100}, 1);
    // Call by call: arriving gives enter and over, pressing gives over, releasing inside gives
    // upAsButton and over, leaving gives exit. Unlike a lifted finger, the mouse stays over the
    // object after the release.
    ui.mouse({0, 0});
    ui.mouse({0, 0}, true);
    ui.mouse({10, 0}, false);
    ui.mouse({0, 300});
    EXPECT_EQ(uiEventsOf(kCollider),
              (Lines{"Tip.enter", "Tip.over", "Tip.over", "Tip.upAsButton", "Tip.over", "Tip.exit"}));
}

TEST(Bindings, CallByNameWithArgumentsAndErrors) {
    TestWorld w;
    GameObject& target = w.make("Target");
    target.addComponent<EventRecorder>();
    GameObject& other = w.make("Other");
    GameObject& gone = w.make("Gone");
    using ui::EventBinding;
    struct Case {
        EventBinding binding;
        Lines calls;
        std::string error;
        LogLevel level = LogLevel::Error;
    };
    // The binding is made while Gone exists; after the destroy and the step it refers to a dead
    // object, which the report marks as destroyed, unlike a target that was never set.
    EventBinding toGone = EventBinding::to(gone, "Hit");
    destroy(&gone);
    w.step();
    // The fourth argument limits the search to one component class. Argument types must match: the
    // text true is not converted to a bool. A binding without a live target logs a warning, the
    // other failures an error.
    const Case cases[] = {
        {EventBinding::to(target, "Hit"), {"Target.Hit()"}, ""},
        {EventBinding::to(target, "HitInt", 7), {"Target.Hit(7)"}, ""},
        {EventBinding::to(target, "HitText", std::string("a")), {"Target.Hit(\"a\")"}, ""},
        {EventBinding::to(target, "HitBool", true), {"Target.Hit(true)"}, ""},
        {EventBinding::to(target, "HitObject", Ref<GameObject>(&other)), {"Target.Hit(Other)"}, ""},
        {EventBinding::to(target, "Hit", {}, "EventRecorder"), {"Target.Hit()"}, ""},
        {EventBinding::to(target, "HitBool", std::string("true")),
         {},
         "Binding \"HitBool\" on \"Target\" does not take a string argument"},
        {EventBinding::to(target, "Missing"), {}, "Binding \"Missing\" has no receiver on \"Target\""},
        {EventBinding::to(target, "Hit", {}, "Slider"), {}, "Binding \"Hit\": no component \"Slider\" on \"Target\""},
        {toGone, {}, "Binding \"Hit\" has no target (destroyed)", LogLevel::Warning},
        {EventBinding{}, {}, "Binding \"\" has no target", LogLevel::Warning},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.binding.method);
        uiEvents().clear();
        ui::runBindings({c.binding});
        EXPECT_EQ(uiEvents(), c.calls);
        if (!c.error.empty()) w.expectLog(c.level, c.error);
    }
}

TEST(Bindings, ButtonMessageSendsItsFunctionToItsTarget) {
    TestWorld w;
    UiFixture ui(w);
    GameObject& key = ui.target("KeyE", {0, 0}, {50, 50}, 1, false);
    GameObject& panel = w.make("Panel");
    panel.addComponent<EventRecorder>();
    auto& message = key.addComponent<ui::ButtonMessage>();
    message.functionName = "Hit";
    message.target = &panel;
    ui.tap({0, 0});
    EXPECT_EQ(uiEvents(), Lines{"Panel.Hit()"});
    // The name is looked up when the click arrives, so it can be changed between taps, and a name
    // without a receiver is logged as an error then.
    message.functionName = "ClickE";
    ui.tap({0, 0});
    w.expectLog(LogLevel::Error, "Message \"ClickE\" has no receiver on \"Panel\"");
}

// A small menu as scene data: root, panel, background sprite, title label, a button whose click is
// bound to a method with an int, and a slider bound to a method without arguments.
TEST(UiScene, LoadsFromJsonAndRoutesAClickToABoundMethod) {
    TestWorld w;
    UiFixture ui(w);
    // The pressed sprite differs in size from the normal one, which lets the test see that
    // swapping sprites also rescales the face.
    ui::Atlas::define("UI", {{"btn", {120, 40}}, {"btn_hover", {120, 40}}, {"btn_down", {110, 36}}, {"bg", {960, 640}}});
    // With automatic sizing off and the height fixed at 320 units, a unit is two pixels. The
    // bindings refer to Receiver by name; argType says which argument field is passed, here
    // intArg, and without it the method is called with none.
    w.addScene("Menu", nlohmann::json::parse(R"({
      "objects": [
        {"name": "Receiver", "components": [{"type": "EventRecorder"}]},
        {"name": "UI Root", "components": [{"type": "UiRoot", "automaticSizing": false, "manualHeight": 320},
                                            {"type": "Panel"}],
         "children": [
          {"name": "Background", "transform": {"scale": [960, 640, 1]},
           "components": [{"type": "Sprite", "spriteName": "bg", "depth": 0}]},
          {"name": "Title", "transform": {"position": [0, 120, 0], "scale": [20, 20, 1]},
           "components": [{"type": "Label", "text": "[ffcc00]Start[-] game", "lineWidth": 400, "depth": 2}]},
          {"name": "Play", "transform": {"position": [0, -60, 0]},
           "components": [
             {"type": "WidgetCollider", "size": [120, 40, 0]},
             {"type": "ImageButton", "normalSprite": "btn", "hoverSprite": "btn_hover", "pressedSprite": "btn_down",
              "onClick": [{"target": {"ref": "Receiver"}, "method": "HitInt", "argType": "int", "intArg": 7}]}],
           "children": [{"name": "Face", "components": [{"type": "Sprite", "spriteName": "btn", "depth": 3}]}]},
          {"name": "Volume", "transform": {"position": [0, -120, 0]},
           "components": [{"type": "WidgetCollider", "size": [200, 20, 0]},
                          {"type": "Slider", "value": 0.25,
                           "onChange": [{"target": {"ref": "Receiver"}, "method": "Hit"}]}]}
        ]}
      ]})"));
    ASSERT_TRUE(w.loadScene("Menu"));
    w.step();
    // 320 units fill 640 pixels: the button at (0, -60) units is at pixel (480, 200).
    ui::Pointer::injectTouch(0, {480, 200}, true);
    // An injected touch is acted on in the next frame, so the press and the release need a step of
    // their own.
    w.step();
    auto* face = GameObject::find("UI Root/Play/Face")->getComponent<ui::Sprite>();
    EXPECT_EQ(face->spriteName(), "btn_down");
    EXPECT_EQ(face->transform().localScale(), glm::vec3(110, 36, 1));
    ui::Pointer::injectTouch(0, {480, 200}, false);
    w.step();
    EXPECT_EQ(uiEventsOf({"Hit"}), Lines{"Receiver.Hit(7)"});
    EXPECT_EQ(face->spriteName(), "btn") << "a touch leaves no hover look";

    // Dragging the slider to its right end (100 units right of its centre = pixel 680).
    uiEvents().clear();
    // The slider's centre is at pixel (480, 320 - 240) = (480, 80), and half its 200 units is 200
    // pixels to the right. Touching there takes the value from 0.25 to 1 and reports one change.
    ui::Pointer::injectTouch(0, {680, 80}, true);
    w.step();
    ui::Pointer::injectTouch(0, {680, 80}, false);
    w.step();
    EXPECT_FLOAT_EQ(GameObject::find("UI Root/Volume")->getComponent<ui::Slider>()->value(), 1.0f);
    EXPECT_EQ(uiEventsOf({"Hit"}), Lines{"Receiver.Hit()"});
}

TEST(UiScene, BadBindingDataIsALoadError) {
    TestWorld w;
    // The error names the entry by its index, onClick[0], so one bad binding in a long list can be
    // found; the scene is refused.
    w.addScene("Bad", nlohmann::json::parse(R"({"objects": [{"name": "B", "components": [
        {"type": "Button", "onClick": [{"method": "Hit", "argType": "vector"}]}]}]})"));
    EXPECT_FALSE(w.loadScene("Bad"));
    w.expectLog(LogLevel::Error,
                "scene Bad: object \"B\", field \"Button.onClick[0]\": argType must be none, int, float, bool, "
                "string or object");
}

// The input service feeds the router through a source; a finger that vanishes from it is released
// without a click. The collider picker can be replaced (physics casts) without touching the toolkit.
TEST(PointerRouting, SourceFeedAndReplacedColliderPicker) {
    TestWorld w;
    UiFixture ui(w);
    ui.target("A", {0, 0}, {100, 100}, 1);
    GameObject& world3d = w.make("Crate");
    world3d.addComponent<EventRecorder>();
    std::vector<ui::PointerSample> feed;
    // The source is asked for the present samples, so changing feed changes what the next step
    // sees. It refers to locals of this test, hence clearSource() at the end.
    ui::Pointer::setSource([&] { return feed; });
    GameObject* picked = nullptr;
    ui::Pointer::setColliderPicker([&](const glm::vec2&) { return picked; });

    feed = {{3, UiFixture::screen({0, 0}), true}};
    w.step();
    feed.clear();  // the finger is gone without an "up"
    w.step();
    EXPECT_EQ(uiEventsOf(kToolkit), (Lines{"A.press(true)", "A.press(false)"}));
    EXPECT_TRUE(uiEventsOf(kCollider).empty()) << "only touch 0 or the mouse drives collider events";

    uiEvents().clear();
    picked = &world3d;
    // This point lies outside A, and Crate has no widget collider: the collider events follow what
    // the picker returns, whatever the position.
    feed = {{0, UiFixture::screen({300, 300}), true}};
    w.step();
    feed = {{0, UiFixture::screen({300, 300}), false}};
    w.step();
    EXPECT_EQ(uiEventsOf(kCollider), (Lines{"Crate.enter", "Crate.over", "Crate.upAsButton", "Crate.exit"}));
    ui::Pointer::clearSource();
}
