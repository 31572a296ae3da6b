// The tutorials' shared state and the main menu's store walkthrough: the wake, the first frame,
// the steps 17 to 27 with their companions, the done flags, the guided buttons' blink, the hint
// arrow and the hint labels.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HowToPlayManagerScriptFixture.h"
#include "core/UIDatabaseScript.h"
#include "level/HowToPlayWalkthrough.h"
#include "level/MessageCenter.h"
#include "platform/Prefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

using namespace walkthrough_test;
using game::HowToPlayWalkthroughButton;
using platform::LogLevel;
using platform::Prefs;
using Names = std::vector<std::string>;

// Two rounds differ only in the step counter at the moment of waking: with 16 the entry "0_1" is
// saved as "True", with 0 as "False". The other three results must be the same in both rounds.
TEST(HowToPlayManagerScriptTest, WakingOffTheGuidedModeAndUnlocksTheSecondLevelAfterTheTutorialLevel) {
    for (int counter : {16, 0}) {
        SCOPED_TRACE("counter " + std::to_string(counter));
        WalkthroughWorld t(
            [&] {
                // These values are set inside the callback because the fixture runs it while the
                // manager's object is still inactive. Set after construction, they would come too
                // late for the wake.
                HowToPlayManagerScript::setCurrentSteps(counter);
                game::MessageCenter::enterHowToPlay = true;
            },
            "", false);
        // The constructor was told not to run a frame, so these results come from the wake alone.
        EXPECT_EQ(Prefs::getInt("HowToPlay", 0), 1);
        EXPECT_FALSE(HowToPlayManagerScript::getEnterHowToPlay());
        EXPECT_FALSE(game::MessageCenter::enterHowToPlay);
        // Entry 1 of the region list last shown (0).
        EXPECT_EQ(Prefs::getString("0_1"), counter == 16 ? "True" : "False");
    }
}

// Each row pairs the saved done flag with whether a level was entered in this run. Only the
// combination of both, done and first entry, leaves the level list open; either one alone is not
// enough.
TEST(HowToPlayManagerScriptTest, TheFirstFrameOpensTheStoreUntilTheWalkthroughIsDone) {
    struct Row {
        const char* what;
        bool done;        // "completeHowToPlay" saved
        bool firstEnter;  // no level entered in this run
        bool relay;       // the store tab opened
        int steps;
    };
    const Row rows[] = {{"a new walkthrough", false, true, true, 17},
                        {"done, first entry", true, true, false, 16},
                        {"done, after a level", true, false, true, 16}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        WalkthroughWorld t([&] {
            HowToPlayManagerScript::firstEnterGame = r.firstEnter;
            if (r.done) Prefs::setInt("completeHowToPlay", 1);
        });
        EXPECT_EQ(t.steps(), r.steps);
        // The fixture leaves the menu at state 2, tab 0. Values of 1 and 1 therefore prove that
        // the relay was called, while 2 and 0 prove that it was not.
        EXPECT_EQ(t.menu->getCurrentState(), r.relay ? 1 : 2);
        EXPECT_EQ(t.menu->getCurrentSelectLevelStates(), r.relay ? 1 : 0);
        // The constructor has already run the first frame; the displays are read after a second
        // one.
        t.frame();
        EXPECT_EQ(t.showing(), r.done ? Names{} : (Names{"seventeen_Step_Display", "seventeen_Step_DisplayPrompt"}));
    }
}

// Drives one manager from 17 to 27 by calling the companions directly. The counter takes the path
// 17, 18, 19, 20, 22, 23, 27: the purchase at 20 jumps over 21, and the choice at 23 jumps to the
// end. Step 18 has no click; it waits for `M16` to become visible.
TEST(HowToPlayManagerScriptTest, TheWalkthroughFollowsTheStoreButtonsToItsEnd) {
    WalkthroughWorld t;
    // `M16` sits under this page, so hiding the page keeps step 18 from passing before the test
    // allows it.
    t.page->setActive(false);
    // The companion only moves the shared counter; the frame after it lets the manager see the new
    // value and switch the displays. Generic because every companion is a type of its own.
    auto click = [&](auto& companion) {
        companion.OnClick();
        t.frame();
    };
    game::HowToPlay_M9_BuyScript m9;
    game::HowToPlay_ReplaceScript replace;
    game::HowToPlay_M16_BuyScript buy;
    game::HowToPlay_PowerScript power;
    game::HowToPlay_Power_HpScript hp;

    t.frame();
    click(m9);
    EXPECT_EQ(t.steps(), 18);
    EXPECT_EQ(t.showing(), Names{"eightteen_Step_Display"});
    t.m16->setActive(true);  // its own flag on, its page still hidden
    // The counter staying at 18 shows that the manager looks at visibility through the parents and
    // not just at the object's own flag.
    t.frame(2);
    EXPECT_EQ(t.steps(), 18);
    t.page->setActive(true);
    // Two frames leave room for the counter to move on and for the displays to follow it.
    t.frame(2);
    EXPECT_EQ(t.steps(), 19);
    // The objects named twenty belong to counter 19, and those named nineteen to counter 20 below.
    // Go by the counter, not by the object names, when changing either.
    EXPECT_EQ(t.showing(), (Names{"twenty_Step_Display", "twenty_Step_DisplayPrompt"}));
    click(replace);
    t.frame();
    EXPECT_EQ(t.steps(), 20);
    EXPECT_EQ(t.showing(), (Names{"nineteen_Step_Display", "nineteen_Step_DisplayPrompt"}));
    click(buy);
    t.frame();
    EXPECT_EQ(t.steps(), 22);
    EXPECT_EQ(t.showing(), (Names{"twentyTwo_Step_Display", "twentyTwo_Step_DisplayPrompt"}));
    click(power);
    t.frame();
    EXPECT_EQ(t.showing(), (Names{"twentyThree_Step_Display", "twentyThree_Step_DisplayPrompt"}));
    // A single frame after this click does all the closing work: the mission query is logged,
    // every display is hidden and the done flag is saved.
    click(hp);
    EXPECT_EQ(t.steps(), 27);
    t.w.expectLog(LogLevel::Info, "UIDatabaseScript.IsMissionComplete( 1 ) = 0");
    EXPECT_EQ(t.showing(), Names{});
    EXPECT_EQ(Prefs::getInt("completeHowToPlay", 0), 1);
    // Done: the next frames run nothing, whatever the counter says.
    HowToPlayManagerScript::setCurrentSteps(17);
    // The counter is back at a step that has displays, so an empty screen can only come from the
    // finished state.
    t.frame(2);
    EXPECT_EQ(t.showing(), Names{});
}

TEST(HowToPlayManagerScriptTest, AMissingDisplayIsLoggedOnceAndTheWalkthroughGoesOn) {
    WalkthroughWorld t({}, "eightteen_Step_Display");  // hidden at the start, shown at 18, hidden at 19
    game::HowToPlay_M9_BuyScript().OnClick();
    // Page and `M16` are both active here, so step 18 passes without help and the counter reaches
    // 19. The walkthrough thus goes through both the showing and the hiding of the missing
    // display.
    t.frame(3);
    EXPECT_EQ(t.steps(), 19);
    t.w.expectLog(LogLevel::Warning, "HowToPlayManagerScript: eightteen_Step_Display is not set; skipped");
}

// Every companion is clicked three times: one step too early, at its step with the walkthrough
// done, and at its step with the walkthrough open. Only the last click may move the counter.
TEST(HowToPlayManagerScriptTest, EachCompanionMovesTheCounterOnlyAtItsOwnStep) {
    struct Row {
        HowToPlayWalkthroughButton* button;
        int step;
        int next;
    };
    game::HowToPlay_M9_BuyScript m9;
    game::HowToPlay_ReplaceScript replace;
    game::HowToPlay_M16_BuyScript buy;
    game::HowToPlay_M16_EquipScript equip;
    game::HowToPlay_PowerScript power;
    game::HowToPlay_Power_HpScript hp;
    game::HowToPlay_Power_AttackScript attack;
    game::HowToPlay_Power_SpeedScript speed;
    game::HowToPlay_MissionScript mission;
    // Two companions lead to 22, from 20 and from 21, and two lead to 27, from 23 and from 26.
    // Steps 24 to 26 still have working buttons although the jump from 23 passes over them.
    const Row rows[] = {{&m9, 17, 18},     {&replace, 19, 20}, {&buy, 20, 22},   {&equip, 21, 22},   {&power, 22, 23},
                        {&hp, 23, 27},     {&attack, 24, 25},  {&speed, 25, 26}, {&mission, 26, 27}};
    // No manager is created: the companions need nothing but the static counter and the saved
    // preference.
    testing_support::TestWorld w;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.button->className());
        HowToPlayManagerScript::setCurrentSteps(r.step - 1);
        r.button->OnClick();
        EXPECT_EQ(HowToPlayManagerScript::getCurrentSteps(), r.step - 1) << "another step";
        HowToPlayManagerScript::setCurrentSteps(r.step);
        Prefs::setInt("completeHowToPlay", 1);
        r.button->OnClick();
        EXPECT_EQ(HowToPlayManagerScript::getCurrentSteps(), r.step) << "the walkthrough done";
        // Without this the click below would still count as done and leave the counter at r.step.
        Prefs::deleteKey("completeHowToPlay");
        r.button->OnClick();
        EXPECT_EQ(HowToPlayManagerScript::getCurrentSteps(), r.next);
    }
}

// Covers the list of flags in three conditions: absent, created by the first write, and set up by
// the start method. Reads outside the list give false instead of failing.
TEST(HowToPlayManagerScriptTest, DoneFlagsExistOnlyWhereSetAndGrowOnDemand) {
    testing_support::TestWorld w;
    EXPECT_FALSE(HowToPlayManagerScript::getFinishStepJudge(1)) << "before any set-up";
    // The list does not exist yet, so this write creates it just long enough for index 2: three
    // entries, the last one true.
    HowToPlayManagerScript::setFinishStepJudge(2);
    ASSERT_TRUE(HowToPlayManagerScript::finishStep);
    EXPECT_EQ(*HowToPlayManagerScript::finishStep, (std::vector<bool>{false, false, true}));
    HowToPlayManagerScript::setFinishStepJudge(-1);
    EXPECT_EQ(HowToPlayManagerScript::finishStep->size(), 3u) << "a negative step is ignored";
    EXPECT_FALSE(HowToPlayManagerScript::getFinishStepJudge(-1));
    EXPECT_FALSE(HowToPlayManagerScript::getFinishStepJudge(99));

    // Drops the list so that the start method has to build it again.
    HowToPlayManagerScript::finishStep.reset();
    w.make("Walkthrough").addComponent<HowToPlayManagerScript>().howToPlay_Start();
    w.expectLog(LogLevel::Info, "HowToplay");
    EXPECT_TRUE(HowToPlayManagerScript::getEnterHowToPlay());
    HowToPlayManagerScript::setFinishStepJudge(5);
    HowToPlayManagerScript::setFinishStepJudge(20);
    ASSERT_EQ(HowToPlayManagerScript::finishStep->size(), 21u);
    // Indices 5 and 20 must be the only true ones, which shows that growing the list keeps earlier
    // flags and fills the gap with false.
    for (int i = 0; i < 21; ++i) EXPECT_EQ(HowToPlayManagerScript::getFinishStepJudge(i), i == 5 || i == 20) << i;

    HowToPlayManagerScript::setEnterHowToPlay(true);
    w.expectLog(LogLevel::Info, "enterHowToPlay = True");
    HowToPlayManagerScript::setEnterHowToPlay(false);
    w.expectLog(LogLevel::Info, "enterHowToPlay = False");
    HowToPlayManagerScript::setCurrentStatus(3);
    w.expectLog(LogLevel::Info, "CurrentStatus = 3");
}

namespace {

// A region button with its background sprite as a child. The references are initialised in
// declaration order, so the object must stay declared before the components that are added to it.
struct GuidedButton {
    testing_support::TestWorld& w;
    platform::GameObject& o;
    platform::ui::ImageButton& image;
    platform::ui::Sprite& sprite;
    game::howToPlayButtoncript& blink;

    explicit GuidedButton(testing_support::TestWorld& world)
        : w(world), o(w.make("Region0")), image(o.addComponent<platform::ui::ImageButton>()),
          sprite(w.make("bg", &o).addComponent<platform::ui::Sprite>()),
          blink(o.addComponent<game::howToPlayButtoncript>()) {
        // Three different names let a check tell from the name alone which look is on.
        image.normalSprite = "region";
        image.hoverSprite = "region_light";
        image.pressedSprite = "region_press";
        sprite.setSpriteName("region");
        blink.setStep(1);
    }
    // Pairs the sprite being drawn with the button's own normal sprite, so a blink that changes
    // only one of them fails the comparison.
    std::pair<std::string, std::string> look() const { return {sprite.spriteName(), image.normalSprite}; }
};

}  // namespace

// Follows one button through being taken, blinking, pausing at another step, finishing, and a
// second take with the guided mode off.
TEST(HowToPlayManagerScriptTest, TheGuidedButtonBlinksAtItsStepAndKeepsItsLookWhenDone) {
    using Look = std::pair<std::string, std::string>;
    testing_support::TestWorld w;
    w.frameLength = 0.25;
    HowToPlayManagerScript::setCurrentSteps(1);
    GuidedButton b(w);
    w.step();  // its first frame, which has no time; nothing is taken yet
    b.blink.initHowToplay();
    EXPECT_EQ(b.look(), (Look{"region_light", "region_light"}));
    const Look pressed{"region_press", "region_press"}, normal{"region", "region"};
    // Before each frame's update t is 0, 0.25, 0.5, 0.75, 1.0, 1.25 (reset), 0, ...
    const std::vector<Look> expected{pressed, pressed, pressed, normal, normal, normal, pressed};
    // Times up to 0.5 give the pressed look and 0.75 to 1.25 the normal one, so a cycle lasts six
    // frames. The seventh entry proves that the time starts over. Quarter seconds are exact in
    // binary, so no rounding error can shift the change.
    for (std::size_t i = 0; i < expected.size(); ++i) {
        w.step();
        EXPECT_EQ(b.look(), expected[i]) << "frame " << i;
    }
    HowToPlayManagerScript::setCurrentSteps(2);
    // The last frame of the loop left the pressed look, so this shows that the blink freezes where
    // it is and does not fall back to normal.
    const Look now = b.look();
    w.step(3);
    EXPECT_EQ(b.look(), now) << "another step";

    b.blink.finish_HowToPlay();
    EXPECT_EQ(b.look(), normal);
    EXPECT_EQ(b.image.hoverSprite, "region_press");
    EXPECT_EQ(b.image.pressedSprite, "region_light");
    EXPECT_TRUE(HowToPlayManagerScript::getFinishStepJudge(1));

    HowToPlayManagerScript::setEnterHowToPlay(false);
    w.expectLog(LogLevel::Info, "enterHowToPlay = False");
    // The counter is put back to the button's own step, which leaves the guided mode as the only
    // thing that can stop the blink.
    HowToPlayManagerScript::setCurrentSteps(1);
    b.blink.initHowToplay();
    w.expectLog(LogLevel::Info, "False");
    w.step(3);
    EXPECT_EQ(b.look(), normal) << "no blink outside the guided mode";
}

// finish_HowToPlay is called without initHowToplay before it. The look must survive, and the flag
// must be stored under the step given by setStep, here 2.
TEST(HowToPlayManagerScriptTest, AGuidedButtonNeverTakenDoesNotBreakItsFinish) {
    testing_support::TestWorld w;
    GuidedButton b(w);
    b.blink.setStep(2);
    b.blink.finish_HowToPlay();
    EXPECT_EQ(b.look(), (std::pair<std::string, std::string>{"region", "region"}));
    EXPECT_TRUE(HowToPlayManagerScript::getFinishStepJudge(2));
}

TEST(HowToPlayManagerScriptTest, TheHintArrowBobsWhileItsObjectIsOn) {
    testing_support::TestWorld w;
    w.frameLength = 0.125;
    w.step();
    // Created inactive so that its position is in place before the script starts and takes its
    // resting height.
    platform::GameObject& o = w.make("Arrow", nullptr, false);
    o.transform().setLocalPosition({10, 20, 0});
    o.addComponent<game::HowToPlay_Arrow_moveScript>();
    o.setActive(true);
    auto y = [&] { return o.transform().localPosition().y; };
    EXPECT_FLOAT_EQ(y(), 20.0f);
    // Two frames of 0.125 s raise the arrow by 5, from 20 to 25; the next two bring it back down.
    w.step(2);
    EXPECT_FLOAT_EQ(y(), 25.0f) << "after 0.25 s";
    w.step(2);
    EXPECT_FLOAT_EQ(y(), 20.0f) << "after 0.5 s";
    w.step();
    // Disabling has to leave the arrow at its starting height, not wherever the bob was
    // interrupted.
    o.getComponent<game::HowToPlay_Arrow_moveScript>()->setEnabled(false);
    w.step(6);
    EXPECT_FLOAT_EQ(y(), 20.0f) << "stopped";
}

TEST(HowToPlayManagerScriptTest, HintLabelsPointAtTheRegionThenItsFirstLevelInGuidedMode) {
    struct Row {
        int state;
        int tab;
        bool guided;
        bool region;
        bool level;
    };
    const Row rows[] = {{1, 0, true, true, false}, {2, 0, true, false, true}, {1, 0, false, false, false},
                        {2, 1, true, false, false}, {3, 0, true, false, false}};
    testing_support::TestWorld w;
    auto& menu = w.make("Menu").addComponent<game::MainMenuUIManagerScript>();
    auto& labels = w.make("Labels").addComponent<game::NPCWritingDisplayScript>();
    labels.mainMenuUIManager = &menu;
    labels.indicateClickWaveButton = &w.make("Region").addComponent<platform::ui::Label>();
    labels.indicateClickWaveOneButton = &w.make("Level").addComponent<platform::ui::Label>();
    w.step();
    // The rows share one world, so each also checks that a label shown by the row before is
    // switched off: the region label from the first row must be gone in the second.
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(r.state) + "/" + std::to_string(r.tab) + (r.guided ? " guided" : ""));
        menu.currentState = r.state;
        menu.currentSelectLevelStates = r.tab;
        // Written directly, because the setter would add a log line for every row.
        HowToPlayManagerScript::enterHowToPlay = r.guided;
        w.step();
        EXPECT_EQ(labels.indicateClickWaveButton->gameObject().activeSelf(), r.region);
        EXPECT_EQ(labels.indicateClickWaveOneButton->gameObject().activeSelf(), r.level);
    }
}
